/*
 * Runs the rise and set search on the civil twilight body and returns its rise as dawn, its set as
 * dusk.
 */
#include "astronomy/twilight.h"

#include "astronomy/rise_set.h"

namespace solunex::astronomy {

DayTwilight CivilTwilightOfDay(const Observer& observer, DayNumber dayBase, double zoneHours) {
  EventSearch search = SearchOfDay(kCivilTwilightBody, observer, dayBase, zoneHours);
  FindRiseSet(search);
  return {search.riseTime, search.setTime, search.outcome};
}

}  // namespace solunex::astronomy
