// Free places in clocks from 14 hours east of Greenwich to 12 hours west: each local
// day's rises and sets are that day's, against astronomy-engine (SearchRiseSet, upper
// limb with 34' of refraction; tools/astronomy/far_zone_reference.js) within a minute.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/year_tables.h"
#include "predict/prediction.h"
#include "sample_places.h"

namespace solunex::predict {
namespace {

// The numeric values, 0 for sunrise to 3 for moonset, appear in the failure messages. A new kind
// also needs its own case in EventOf, which would otherwise answer with the moonset.
enum class Event { kSunrise, kSunset, kMoonrise, kMoonset };
using enum Event;

// Applies to either side of the reference instant. It gives no slack at midnight: the bounds of
// the day are checked separately and exactly, so an event 10 seconds past the day's end fails even
// when it is within this budget.
constexpr double kBudgetSeconds = 60.0;

// One row asks for one event of one local date. The zone sets the date and the coordinates set the
// sky, and the two need not agree: the Kiritimati rows lie at 157 degrees west yet run 14 hours
// ahead of UTC. Their first sunrise, 1773074235, is 16:37:15 UTC on 9 March but 06:37:15 on 10
// March there.
struct Reference {
  const char* zone;
  int latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes;  // east positive
  const char* date;        // the local date
  Event event;
  // A date can lack a moonrise or moonset because these usually come later from day to day. At
  // Kiritimati the Moon rises at 23:47:04 on 10 March and next at 00:38:16 on 12 March, which
  // leaves 11 March with -1.
  std::int64_t instantUtc;  // seconds since 1970; -1: the day has none
};

// From tools/astronomy/far_zone_reference.js.
constexpr Reference kReferences[] = {
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-20", kSunrise, 1781902782},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-20", kSunset, 1781938414},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-20", kMoonrise, 1781917043},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-20", kMoonset, 1781959018},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-21", kSunrise, 1781989197},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-21", kSunset, 1782024826},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-21", kMoonrise, 1782005097},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-21", kMoonset, 1782049131},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-22", kSunrise, 1782075610},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-22", kSunset, 1782111240},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-22", kMoonrise, 1782093052},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-06-22", kMoonset, -1},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-14", kSunrise, 1768330710},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-14", kSunset, 1768381752},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-14", kMoonrise, 1768315306},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-14", kMoonset, 1768368880},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-15", kSunrise, 1768417167},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-15", kSunset, 1768468138},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-15", kMoonrise, 1768404051},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-15", kMoonset, 1768458726},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-16", kSunrise, 1768503624},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-16", kSunset, 1768554522},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-16", kMoonrise, 1768493190},
    {"Australia/Sydney", -33, 52, 151, 13, "2026-01-16", kMoonset, 1768548384},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-03", kSunrise, 1783020871},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-03", kSunset, 1783055750},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-03", kMoonrise, 1783066234},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-03", kMoonset, 1783028317},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-04", kSunrise, 1783107264},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-04", kSunset, 1783142179},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-04", kMoonrise, 1783156334},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-04", kMoonset, 1783116363},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-05", kSunrise, 1783193655},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-05", kSunset, 1783228610},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-05", kMoonrise, 1783246432},
    {"Pacific/Auckland", -36, 51, 174, 46, "2026-07-05", kMoonset, 1783204263},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-10", kSunrise, 1773074235},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-10", kSunset, 1773117762},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-10", kMoonrise, 1773136024},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-10", kMoonset, 1773090822},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-11", kSunrise, 1773160617},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-11", kSunset, 1773204150},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-11", kMoonrise, -1},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-11", kMoonset, 1773180210},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-12", kSunrise, 1773246998},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-12", kSunset, 1773290537},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-12", kMoonrise, 1773225496},
    {"Pacific/Kiritimati", 1, 52, -157, 24, "2026-03-12", kMoonset, 1773269697},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-01", kSunrise, 1788284544},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-01", kSunset, 1788328149},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-01", kMoonrise, 1788342175},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-01", kMoonset, 1788297341},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-02", kSunrise, 1788370925},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-02", kSunset, 1788414530},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-02", kMoonrise, 1788431962},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-02", kMoonset, 1788386998},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-03", kSunrise, 1788457306},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-03", kSunset, 1788500909},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-03", kMoonrise, 1788521994},
    {"Etc/GMT+12", 0, 12, -176, 29, "2026-09-03", kMoonset, 1788476918},
};

// The minutes carry the value away from zero on the side the degrees are on: -33, 52 gives
// -33.867, where plain addition would give -32.133. Zero degrees counts as positive, so 0, 12 is
// 0.2 and an angle between -1 and 0 cannot be written.
double DegreesOf(int degrees, int minutes) {
  return degrees < 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0;
}

// Reads fixed positions, so the text must be YYYY-MM-DD with its leading zeros. Months count from
// 0 in the result: 2026-06-20 becomes {2026, 5, 20}. Malformed text is not reported, as atoi gives
// 0 where it finds no digits.
CivilDate DateOf(const std::string& iso) {
  return {std::atoi(iso.substr(0, 4).c_str()), std::atoi(iso.substr(5, 2).c_str()) - 1,
          std::atoi(iso.substr(8, 2).c_str())};
}

// The result refers into the given day and is valid only as long as the Prediction that holds it.
const LocalEvent& EventOf(const DayLocalEvents& day, Event event) {
  switch (event) {
    case kSunrise:
      return day.sunrise;
    case kSunset:
      return day.sunset;
    case kMoonrise:
      return day.moonrise;
    case kMoonset:
      // Leaves the switch for the final return, so the function ends in a return without a default
      // label that would keep the compiler from warning about an unhandled Event.
      break;
  }
  return day.moonset;
}

// Each row gets a prediction of its own, centred on its date, and checks a single event of it, so
// rows can be added or reordered freely.
TEST(FarZones, EachLocalDayHoldsItsOwnRisesAndSets) {
  for (const Reference& r : kReferences) {
    const Place place{.name = r.zone,
                      .area = "",
                      .latitude = DegreesOf(r.latitudeDegrees, r.latitudeMinutes),
                      .longitude = DegreesOf(r.longitudeDegrees, r.longitudeMinutes),
                      .zone = testing::ZoneNamed(r.zone),
                      .tide = std::nullopt};
    // Day 1 of the window is the date itself.
    const Prediction p =
        Predict(place, DateOf(r.date), PlotMode::kInlandLegend, ScreenClass::kVga);
    const LocalEvent& found = EventOf(p.localEvents[1], r.event);
    const std::string what = std::string(r.zone) + " " + r.date + " event " +
                             std::to_string(static_cast<int>(r.event));
    // A row without an event passes only if the day reports none, so one borrowed from a
    // neighbouring date fails here. There is no instant to compare after that.
    if (r.instantUtc < 0) {
      EXPECT_FALSE(found.found) << what;
      continue;
    }
    // ASSERT leaves the whole test at the first missing event, so later rows are not run, while a
    // failed EXPECT lets the loop go on. It also keeps the checks below from reading the instant
    // of an event that was not found.
    ASSERT_TRUE(found.found) << what;
    EXPECT_NEAR(found.instantUtc, static_cast<double>(r.instantUtc), kBudgetSeconds) << what;
    // The event lies in the local day the window gives the date.
    EXPECT_GE(found.instantUtc, static_cast<double>(p.dayStarts[1])) << what;
    // The end is exclusive: an event exactly on the next midnight belongs to the next date, so two
    // neighbouring days cannot both claim it.
    EXPECT_LT(found.instantUtc, static_cast<double>(p.dayStarts[2])) << what;
  }
}

}  // namespace
}  // namespace solunex::predict
