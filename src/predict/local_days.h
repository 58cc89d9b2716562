// Local days as spans of time and their rises and sets as instants. A local day runs
// from its local midnight to the next one: 24 hours, or 23 and 25 on the days the
// clock changes. The astronomy searches a day in one fixed clock; an event a search
// finds belongs to the local day whose span holds its instant and is read in the
// offset in force at that instant. Functions over values.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "astronomy/four_days.h"
#include "predict/place.h"

namespace solunex::predict {

// A local day: seconds since 1970 UTC of its start (inclusive) and of its end (the next
// day's start).
struct DaySpan {
  std::int64_t start = 0;
  std::int64_t end = 0;
};

// The span of the local day `days` days after 1970-01-01 (day count of the calendar):
// from the first instant the zone's clock reads that date (its 00:00, or the change
// that skips 00:00) to the same instant of the next date.
DaySpan LocalDaySpan(const ZoneRule& zone, std::int64_t days);

// One rise or set of a local day, placed by its instant.
struct LocalEvent {
  bool found = false;  // a search found it inside the day; else the substitute below
  // Seconds since 1970 UTC; a missing rise the day's start, a missing set its end.
  double instantUtc = 0.0;
  // The local clock's offset at the instant (for a missing set, at the day's last
  // second), seconds, east positive.
  std::int32_t utcOffsetSeconds = 0;
  // The local clock at the instant, hours of the day's date (0 <= h < 24); a missing
  // rise 0.0, a missing set 24.0.
  double clockHours = 0.0;
  // Hours from the day's start; a missing rise 0.0, a missing set the day's length.
  double elapsedHours = 0.0;
  bool operator==(const LocalEvent&) const = default;
};

struct DayLocalEvents {
  LocalEvent sunrise;
  LocalEvent sunset;
  LocalEvent moonrise;
  LocalEvent moonset;
  bool operator==(const DayLocalEvents&) const = default;
};

// One search of a local day: what it found and the clock it searched in (hours west;
// its clock hours plus these give UT, counted from 00:00 UT of the day's date).
struct DaySearch {
  core::DayEvents events;
  astronomy::DaySearchOutcome outcome;
};

// The clocks a day must be searched in so that the searches' windows (00:00 to 24:00
// of each clock on the day's date) cover its span: the clock of its noon
// (noonZoneHours) first, then the clocks at its start and at its last second where they
// differ from those before. Hours west, as ZoneHoursAt gives them.
std::vector<double> SearchClocksOfDay(const ZoneRule& zone, const DaySpan& span,
                                      double noonZoneHours);

// The day's events from its searches (the noon clock's first): for each of the four,
// the first found whose instant lies in the span. `days` is the day's date as a day
// count since 1970-01-01; every search is of that date.
DayLocalEvents PlaceDayEvents(const ZoneRule& zone, std::int64_t days, const DaySpan& span,
                              const std::vector<DaySearch>& searches);

// A day's search flags made to agree with the events as placed: a rise or set that lies
// in the day (whichever search found it) clears its "holds no" bit, and one the day
// lacks sets it unless a bit already tells why (out of the day, never rises or sets).
// zoneHours is kept.
astronomy::DaySearchOutcome OutcomeAsPlaced(const astronomy::DaySearchOutcome& searched,
                                            const DayLocalEvents& placed);

// The hours west of Greenwich of the zone's clock at an instant (ZoneHoursAt).
double ZoneHoursWest(const ZoneRule& zone, std::int64_t instantUtc);

}  // namespace solunex::predict
