#include "predict/local_days.h"

#include <algorithm>
#include <cmath>

namespace solunex::predict {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
// Every zone's offset lies within 15 hours of UTC, so a date's midnight lies within
// this many seconds of that date's 00:00 UTC.
constexpr std::int64_t kMidnightReach = 15 * 3600;

std::int64_t LocalSecondsAt(const ZoneRule& zone, std::int64_t instantUtc) {
  return instantUtc + zone.UtcOffsetSeconds(instantUtc);
}

// The first instant whose local clock reads the date `days` or later.
std::int64_t LocalMidnight(const ZoneRule& zone, std::int64_t days) {
  const std::int64_t midnight = days * kDaySeconds;
  const std::int32_t early = zone.UtcOffsetSeconds(midnight - kMidnightReach);
  const std::int32_t late = zone.UtcOffsetSeconds(midnight + kMidnightReach);
  // The clock reads 00:00 at midnight - offset for the offsets in force there; the
  // earlier such instant starts the day when 00:00 comes twice.
  std::int64_t first = midnight + kMidnightReach;
  bool readsMidnight = false;
  for (const std::int32_t offset : {early, late}) {
    const std::int64_t t = midnight - offset;
    if (zone.UtcOffsetSeconds(t) == offset) {
      first = std::min(first, t);
      readsMidnight = true;
    }
  }
  if (readsMidnight) return first;
  // 00:00 is skipped: the day starts at the change, found by halving.
  std::int64_t before = midnight - std::max(early, late);  // reads the day before
  std::int64_t after = midnight - std::min(early, late);   // reads the date
  while (after - before > 1) {
    const std::int64_t middle = before + (after - before) / 2;
    (LocalSecondsAt(zone, middle) >= midnight ? after : before) = middle;
  }
  return after;
}

// Which event of the day, and how a search tells it was found.
struct EventKind {
  double core::DayEvents::*time;
  bool rise;
  bool moon;
};

LocalEvent PlaceEvent(const ZoneRule& zone, std::int64_t days, const DaySpan& span,
                      const std::vector<DaySearch>& searches, const EventKind& kind) {
  const double dayHours = static_cast<double>(span.end - span.start) / 3600.0;
  for (const DaySearch& search : searches) {
    const std::int16_t outcome = kind.moon ? search.outcome.moon : search.outcome.sun;
    if (!(kind.rise ? astronomy::RiseFound(outcome) : astronomy::SetFound(outcome))) continue;
    const double clock = search.events.*(kind.time);
    // 00:00 of the search's clock on the day's date, and its distance from the day's
    // start: zero on a day whose clock does not change, so that the event's hours stay
    // those of the search to the bit.
    const std::int64_t searchSeconds = std::llround(search.outcome.zoneHours * 3600.0);
    const std::int64_t clockStart = days * kDaySeconds + searchSeconds;
    const double elapsed = clock + static_cast<double>(clockStart - span.start) / 3600.0;
    if (elapsed < 0.0 || elapsed >= dayHours) continue;
    LocalEvent event;
    event.found = true;
    event.instantUtc = static_cast<double>(clockStart) + clock * 3600.0;
    event.utcOffsetSeconds =
        zone.UtcOffsetSeconds(static_cast<std::int64_t>(std::floor(event.instantUtc)));
    event.clockHours = clock + static_cast<double>(event.utcOffsetSeconds + searchSeconds) / 3600.0;
    event.elapsedHours = elapsed;
    return event;
  }
  LocalEvent missing;
  if (kind.rise) {
    missing.instantUtc = static_cast<double>(span.start);
    missing.utcOffsetSeconds = zone.UtcOffsetSeconds(span.start);
    missing.clockHours = 0.0;
    missing.elapsedHours = 0.0;
  } else {
    missing.instantUtc = static_cast<double>(span.end);
    missing.utcOffsetSeconds = zone.UtcOffsetSeconds(span.end - 1);
    missing.clockHours = 24.0;
    missing.elapsedHours = dayHours;
  }
  return missing;
}

}  // namespace

DaySpan LocalDaySpan(const ZoneRule& zone, std::int64_t days) {
  return {LocalMidnight(zone, days), LocalMidnight(zone, days + 1)};
}

double ZoneHoursWest(const ZoneRule& zone, std::int64_t instantUtc) {
  return -zone.UtcOffsetSeconds(instantUtc) / 3600.0;
}

std::vector<double> SearchClocksOfDay(const ZoneRule& zone, const DaySpan& span,
                                      double noonZoneHours) {
  std::vector<double> clocks{noonZoneHours};
  for (const std::int64_t instant : {span.start, span.end - 1}) {
    const double hours = ZoneHoursWest(zone, instant);
    if (std::find(clocks.begin(), clocks.end(), hours) == clocks.end()) clocks.push_back(hours);
  }
  return clocks;
}

DayLocalEvents PlaceDayEvents(const ZoneRule& zone, std::int64_t days, const DaySpan& span,
                              const std::vector<DaySearch>& searches) {
  using core::DayEvents;
  return {PlaceEvent(zone, days, span, searches, {&DayEvents::sunrise, true, false}),
          PlaceEvent(zone, days, span, searches, {&DayEvents::sunset, false, false}),
          PlaceEvent(zone, days, span, searches, {&DayEvents::moonrise, true, true}),
          PlaceEvent(zone, days, span, searches, {&DayEvents::moonset, false, true})};
}

namespace {

std::int16_t FlagsAsPlaced(std::int16_t flags, bool riseFound, bool setFound,
                           std::int16_t riseOutOfDay, std::int16_t setOutOfDay) {
  using namespace astronomy;
  if ((flags & (kNeverRises | kNeverSetsOrUndefined)) != 0) return flags;
  const auto place = [&flags](bool found, std::int16_t none, std::int16_t outOfDay) {
    if (found)
      flags = static_cast<std::int16_t>(flags & ~none);
    else if ((flags & (none | outOfDay)) == 0)
      flags = static_cast<std::int16_t>(flags | none);
  };
  place(riseFound, kRiseNotConverged, riseOutOfDay);
  place(setFound, kSetNotConverged, setOutOfDay);
  return flags;
}

}  // namespace

astronomy::DaySearchOutcome OutcomeAsPlaced(const astronomy::DaySearchOutcome& searched,
                                            const DayLocalEvents& placed) {
  astronomy::DaySearchOutcome outcome = searched;
  outcome.sun = FlagsAsPlaced(searched.sun, placed.sunrise.found, placed.sunset.found,
                              astronomy::kSunRiseOutOfDay, astronomy::kSunSetOutOfDay);
  outcome.moon = FlagsAsPlaced(searched.moon, placed.moonrise.found, placed.moonset.found, 0, 0);
  return outcome;
}

}  // namespace solunex::predict
