#include "platform/clock_posix/posix_rule.h"

#include <chrono>
#include <exception>

#include <date/ptz.h>

namespace solunex::platform {

struct PosixRule::Evaluator {
  Posix::time_zone zone;
};

PosixRule::PosixRule(std::shared_ptr<const Evaluator> evaluator)
    : evaluator_(std::move(evaluator)) {}

std::optional<PosixRule> PosixRule::Parse(const std::string& text) {
  try {
    return PosixRule(std::make_shared<const Evaluator>(Evaluator{Posix::time_zone(text)}));
  } catch (const std::exception&) {  // how the library refuses a text
    return std::nullopt;
  }
}

ZoneSpan PosixRule::SpanAt(std::int64_t instantUtc) const {
  using std::chrono::seconds;
  const date::sys_info info = evaluator_->zone.get_info(date::sys_seconds{seconds{instantUtc}});
  const auto offset = static_cast<std::int32_t>(info.offset.count());
  // A rule without daylight time gives one span over all time and leaves its save unset.
  const bool constant = info.end == date::sys_days{date::year::max() / date::December / date::last};
  const auto save = constant ? 0 : static_cast<std::int32_t>(seconds{info.save}.count());
  return {info.begin.time_since_epoch().count(), info.end.time_since_epoch().count(), offset,
          offset - save, save != 0};
}

}  // namespace solunex::platform
