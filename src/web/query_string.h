// A request's query string ("place=Old%20Mystic&date=2026-07-04") read into its
// parameters, strictly: each parameter known to the page it is for and given once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solunex::web {

// The most parameters, and the most bytes of one decoded value, a query may hold.
constexpr std::size_t kMostParameters = 16;
constexpr std::size_t kLongestValue = 512;

struct QueryParameters {
  std::vector<std::pair<std::string, std::string>> values;  // in the query's order
  // The value of a parameter, or none when the query does not give it.
  std::optional<std::string_view> Find(std::string_view name) const;
};

// A query that cannot be read: the parameter at fault (empty when the fault is the
// query's as a whole) and one line on it, user texts escaped and cut.
struct QueryFault {
  std::string parameter;
  std::string message;
};

// The parameters of raw (what follows '?', without it). Pairs are split at '&', names
// from values at the first '='; a pair without '=' has an empty value; empty pairs are
// skipped. '+' stands for a blank, "%HH" (either case) for the byte HH. Refused, with
// the fault: a '%' not followed by two hex digits; a decoded name or value that is no
// valid UTF-8 or holds a control character (U+0000-U+001F, U+007F); a name not among
// allowed; a name given twice; more than kMostParameters parameters; a value longer
// than kLongestValue bytes.
std::optional<QueryParameters> ParseQuery(std::string_view raw,
                                          std::span<const std::string_view> allowed,
                                          QueryFault& fault);

}  // namespace solunex::web
