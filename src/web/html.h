// The pieces every page is made of: escaped text, encoded links and the page's frame.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solunex::web {

// The text with & < > " ' written as character references, fit for an element's text
// or a quoted attribute.
std::string HtmlEscaped(std::string_view text);

// The text percent-encoded for a query's name or value: every byte but the letters,
// digits and - . _ ~ as %HH (a blank too).
std::string UrlEncoded(std::string_view text);

// "name=value&name=value", each part UrlEncoded.
std::string QueryOf(const std::vector<std::pair<std::string, std::string>>& parameters);

// A whole page in English: the title, the style sheet and the suggestion script (both
// served by this program), a header linking home, then body (already HTML).
std::string HtmlPage(std::string_view title, std::string_view body);

}  // namespace solunex::web
