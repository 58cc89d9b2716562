// A POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0", "UTC0", "<+04>-4"): a standard offset
// and, when the rule has one, a yearly daylight span. Zone files end with such a rule
// for the years past their listed changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace solunex::platform {

// One stretch of a zone's local time. Offsets are seconds to add to UTC, east positive.
struct ZoneSpan {
  std::int64_t begin = 0;  // seconds since 1970 UTC, inclusive
  std::int64_t end = 0;    // seconds since 1970 UTC, exclusive
  std::int32_t utcOffsetSeconds = 0;       // the local clock's offset
  std::int32_t standardOffsetSeconds = 0;  // the offset without daylight time
  bool daylight = false;                   // daylight time in force
};

class PosixRule {
 public:
  // The rule the text states; nothing when the text is not a POSIX TZ rule (names of
  // fewer than three letters, a missing offset, a daylight name without both dates,
  // trailing characters).
  static std::optional<PosixRule> Parse(const std::string& text);

  // The span holding an instant (seconds since 1970 UTC). A rule without daylight time
  // has one span over all time. Safe to call from many threads at once.
  ZoneSpan SpanAt(std::int64_t instantUtc) const;

 private:
  struct Evaluator;
  explicit PosixRule(std::shared_ptr<const Evaluator> evaluator);
  std::shared_ptr<const Evaluator> evaluator_;
};

}  // namespace solunex::platform
