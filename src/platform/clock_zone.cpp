#include "platform/clock_zone.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "output/message_text.h"
#include "platform/clock_posix/posix_rule.h"
#include "platform/zone_file.h"

namespace solunex::platform {

struct TimeZone::Spans {
  std::vector<std::int64_t> begins;  // ascending; the first is the lowest instant
  std::vector<ZoneOffset> offsets;   // one per begin
  // The span holding the start of each bucket of 2^kBucketBits seconds from kTableStart,
  // so that a lookup steps over a change or two instead of searching (a zone has some
  // hundreds of spans in those years, two a year at most under a rule).
  std::vector<std::uint16_t> spanOfBucket;
  std::optional<PosixRule> beyond;   // for instants from kTableEnd on
  std::string warning;
  std::string name;  // the database's name of the zone; empty for a rule
};

namespace {

// 1800-01-01 and 2200-01-01 00:00 UTC, seconds since 1970.
constexpr std::int64_t kTableStart = -5364662400;
constexpr std::int64_t kTableEnd = 7258118400;
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr int kBucketBits = 20;  // about 12 days

// The present United States rules, for a system without the database.
constexpr const char* kDefaultRule = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kZoneFolder = "/usr/share/zoneinfo/";

void Append(TimeZone::Spans& spans, std::int64_t begin, const ZoneOffset& offset) {
  spans.begins.push_back(spans.begins.empty() ? kLowest : begin);
  spans.offsets.push_back(offset);
}

ZoneOffset OffsetOfSpan(const ZoneSpan& span) {
  return {span.utcOffsetSeconds, span.standardOffsetSeconds, span.daylight};
}

// Appends the rule's spans from an instant to kTableEnd.
void AppendRule(TimeZone::Spans& spans, const PosixRule& rule, std::int64_t from) {
  for (std::int64_t at = from; at < kTableEnd;) {
    const ZoneSpan span = rule.SpanAt(at);
    Append(spans, at, OffsetOfSpan(span));
    at = span.end;
  }
}

// The POSIX rule on the last line of a zone file's text (TZif version 2 and later), if any.
std::optional<PosixRule> FooterRule(const std::string& text) {
  if (text.size() < 2 || text.back() != '\n') return std::nullopt;
  const std::size_t lineStart = text.rfind('\n', text.size() - 2);
  if (lineStart == std::string::npos) return std::nullopt;
  return PosixRule::Parse(text.substr(lineStart + 1, text.size() - lineStart - 2));
}

// The database marks daylight spans only by a flag: their standard offset is that of
// the nearest span before them (else after them) that is not daylight time.
void SetStandardOffsetsOfDaylight(std::vector<ZoneOffset>& offsets) {
  const auto n = static_cast<std::ptrdiff_t>(offsets.size());
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    if (!offsets[i].daylight) continue;
    std::ptrdiff_t j = i - 1;
    while (j >= 0 && offsets[j].daylight) --j;
    if (j < 0)
      for (j = i + 1; j < n && offsets[j].daylight; ++j) {
      }
    if (j < n) offsets[i].standardOffsetSeconds = offsets[j].utcOffsetSeconds;
  }
}

// The spans of a zone of the database, nothing when it has no such zone: read from that
// zone's file alone, so that naming a zone never looks at the others.
std::optional<TimeZone::Spans> DatabaseSpans(std::string_view name) {
  const std::string path = kZoneFolder + std::string(name);
  std::error_code error;
  if (!IsZoneName(name) || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  const std::optional<ZoneFile> file = ParseZoneFile(text);
  if (!file) return std::nullopt;
  // From the span that holds kTableStart on; the last listed span runs on for ever.
  const auto& at = file->transitions;
  std::size_t first = static_cast<std::size_t>(
      std::upper_bound(at.begin(), at.end(), kTableStart) - at.begin());
  TimeZone::Spans spans;
  const auto append = [&](std::int64_t begin, const ZoneType& type) {
    Append(spans, begin, {type.utcOffsetSeconds, type.utcOffsetSeconds, type.daylight});
  };
  if (first == 0) append(kLowest, file->initial);
  for (std::size_t i = first == 0 ? 0 : first - 1; i < at.size() && at[i] < kTableEnd; ++i)
    append(at[i], file->typeFrom[i]);
  SetStandardOffsetsOfDaylight(spans.offsets);
  spans.name = std::string(name);
  // Past the last listed span's start the file's rule takes over.
  if (std::optional<PosixRule> rule = file->hasFooter ? FooterRule(text) : std::nullopt) {
    const std::int64_t lastBegin = spans.begins.back();
    spans.begins.pop_back();
    spans.offsets.pop_back();
    AppendRule(spans, *rule, std::max(lastBegin, kTableStart));
    spans.beyond = std::move(rule);
  }
  return spans;
}

TimeZone::Spans RuleSpans(PosixRule rule) {
  TimeZone::Spans spans;
  AppendRule(spans, rule, kTableStart);
  spans.beyond = std::move(rule);
  return spans;
}

TimeZone::Spans DefaultSpans(std::string warningStart) {
  if (std::optional<TimeZone::Spans> spans = DatabaseSpans(kDefaultZoneName)) {
    if (!warningStart.empty()) spans->warning = warningStart + "using " + kDefaultZoneName;
    return *std::move(spans);
  }
  TimeZone::Spans spans = RuleSpans(*PosixRule::Parse(kDefaultRule));
  spans.warning = warningStart + "no time zone database (" + kZoneFolder + "): using the rule " +
                  kDefaultRule;
  return spans;
}

TimeZone::Spans SpansOfText(const char* text) {
  std::string_view tz = text != nullptr ? text : "";
  if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
  if (tz.empty()) return DefaultSpans("");
  if (std::optional<TimeZone::Spans> spans = DatabaseSpans(tz)) return *std::move(spans);
  if (std::optional<PosixRule> rule = PosixRule::Parse(std::string(tz)))
    return RuleSpans(*std::move(rule));
  return DefaultSpans("TZ " + output::QuotedForMessage(text) + " names no time zone: ");
}

}  // namespace

TimeZone::TimeZone(std::shared_ptr<const Spans> spans) : spans_(std::move(spans)) {}

ZoneOffset TimeZone::OffsetAt(std::int64_t instantUtc) const {
  const std::vector<std::int64_t>& begins = spans_->begins;
  if (instantUtc >= kTableStart && instantUtc < kTableEnd) {
    std::size_t span = spans_->spanOfBucket[(instantUtc - kTableStart) >> kBucketBits];
    while (span + 1 < begins.size() && begins[span + 1] <= instantUtc) ++span;
    return spans_->offsets[span];
  }
  if (instantUtc >= kTableEnd && spans_->beyond)
    return OffsetOfSpan(spans_->beyond->SpanAt(instantUtc));
  const auto after = std::upper_bound(begins.begin(), begins.end(), instantUtc);
  return spans_->offsets[after - begins.begin() - 1];
}

std::int64_t TimeZone::InstantOfLocal(std::int64_t localSeconds) const {
  // The offsets a day either side; a zone changes at most once within two days.
  constexpr std::int64_t kDay = 86400;
  const std::int32_t before = OffsetAt(localSeconds - kDay).utcOffsetSeconds;
  const std::int32_t after = OffsetAt(localSeconds + kDay).utcOffsetSeconds;
  const std::int64_t withBefore = localSeconds - before;
  const std::int64_t withAfter = localSeconds - after;
  const bool beforeHolds = OffsetAt(withBefore).utcOffsetSeconds == before;
  const bool afterHolds = OffsetAt(withAfter).utcOffsetSeconds == after;
  if (beforeHolds && afterHolds) return std::min(withBefore, withAfter);
  if (afterHolds) return withAfter;
  return withBefore;  // the reading holds with the earlier offset, or is skipped
}

const std::string& TimeZone::Warning() const {
  return spans_->warning;
}

const std::string& TimeZone::Name() const {
  return spans_->name;
}

TimeZone ParseTimeZone(const char* text) {
  TimeZone::Spans spans = SpansOfText(text);
  std::size_t span = 0;
  for (std::int64_t at = kTableStart; at < kTableEnd; at += std::int64_t{1} << kBucketBits) {
    while (span + 1 < spans.begins.size() && spans.begins[span + 1] <= at) ++span;
    spans.spanOfBucket.push_back(static_cast<std::uint16_t>(span));
  }
  return TimeZone(std::make_shared<const TimeZone::Spans>(std::move(spans)));
}

}  // namespace solunex::platform
