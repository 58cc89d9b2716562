/*
 * Builds a Prediction in two stages: the astronomy of four local days, from the day before the
 * date to two days after it, and then Complete, which derives the tide, column clocks, curve,
 * peaks and species. ChartStart fixes the instant of column 1, InputRecord uses it to put the
 * place into the tables' units, and that record supplies the arguments of the day searches.
 * Predict does this for one date; PredictDays does it for a run of dates and carries computed days
 * from one window to the next. The zone is asked again for each column, so a clock change inside
 * the chart is followed.
 */
#include "predict/prediction.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <map>

#include "astronomy/time_scale.h"
#include "core/selection.h"
#include "core/year_tables.h"

namespace solunex::predict {
namespace {

// Kept in 64 bits because day counts are multiplied by it: from day 24856, in January 2038, the
// product no longer fits in 32 bits, and dates run to 2099.
constexpr std::int64_t kDaySeconds = 86400;
// Hours after local midnight of the chart's first instant, on the day before the date.
constexpr int kChartStartHour = 24 - core::kChartLeadHours;

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

// What the astronomy and the tide read: the place in the tables' terms (packed
// degrees-minutes, west longitude, whole hours west) and the date.
core::Selection InputRecord(const Place& place, CivilDate date, std::int64_t chartStart) {
  assert(place.zone != nullptr);
  core::Selection record;
  record.year = static_cast<std::int16_t>(date.year);
  record.month = static_cast<std::int16_t>(date.month);
  record.day = static_cast<std::int16_t>(date.day);
  record.latitude = PackedOfDegrees(place.latitude);
  // The record counts west as positive, so the sign is turned before packing: -73.45 becomes 7327.
  record.longitude = PackedOfDegrees(-place.longitude);
  // An offset of -18000 gives 5. The division drops a part hour toward zero, so 19800 gives -5.
  record.timeZone =
      static_cast<std::int16_t>(-place.zone->StandardOffsetSeconds(chartStart) / 3600);
  // For a place without a tide the record's tide fields keep their defaults.
  if (IsTideStation(place)) {
    record.tideConstants = place.tide->constants;
    record.tideTimeOffset = place.tide->timeOffset;
    record.tideHeightPercent = place.tide->heightPercent;
  }
  return record;
}

// 16:00 local standard time of the day before the date.
std::int64_t ChartStart(const ZoneRule& zone, CivilDate date) {
  // On the first of a month date.day - 1 is 0, which DaysFromCivil has to take as the last day of
  // the month before.
  const std::int64_t localStart =
      core::DaysFromCivil(date.year, date.month, date.day - 1) * kDaySeconds +
      kChartStartHour * 3600;
  // The offset is local minus UTC, so it is subtracted: with -18000, 16:00 local is 21:00 UTC. It
  // is the standard offset in summer too, so under an hour of daylight time column 1 reads 17:00.
  return localStart - zone.StandardOffsetSeconds(localStart);
}

// One local day of the astronomy: the search in the clock of its noon, its events
// placed by instant, and the "Working" toggles of all its searches.
struct AstronomyDay {
  astronomy::DayAstronomy day;
  DayLocalEvents events;
  // Stored with the day so that one reused by PredictDays still gives Complete the same number of
  // display events.
  int toggles = 0;
};
using AstronomyWindow = std::array<AstronomyDay, 4>;

// The record holds a single standard-time zone, so the callback lets the hours west be asked for
// at any instant; the answers end up in zoneHours, one per day.
astronomy::FourDayArguments WindowArguments(const core::Selection& record, const ZoneRule& zone) {
  return astronomy::FourDayArgumentsOf(
      record, [&zone](std::int64_t instantUtc) { return ZoneHoursWest(zone, instantUtc); });
}

// The local day of the window's day k (its date `days` since 1970-01-01), searched in
// every clock its span needs.
AstronomyDay ComputeAstronomyDay(const astronomy::FourDayArguments& arguments, std::size_t k,
                                 const ZoneRule& zone, std::int64_t days) {
  AstronomyDay result;
  // One counter serves all the searches of the day, so a day searched in two clocks reports the
  // toggles of both.
  const auto toggle = [&result] { ++result.toggles; };
  const DaySpan span = LocalDaySpan(zone, days);
  std::vector<DaySearch> searches;
  for (const double zoneHours : SearchClocksOfDay(zone, span, arguments.zoneHours[k])) {
    const astronomy::DayAstronomy day =
        astronomy::ComputeDay(arguments.observer, arguments.dayBases[k], zoneHours, toggle);
    // Only the first search becomes the day's own result, so SearchClocksOfDay must list the noon
    // clock first. The test has to come before the push_back that makes the list non-empty.
    if (searches.empty()) result.day = day;
    searches.push_back({day.events, day.outcome});
  }
  // All searches are handed over together, because on a day whose clock changes an event may have
  // to come from the second one.
  result.events = PlaceDayEvents(zone, days, span, searches);
  return result;
}

std::int64_t FirstDayOfWindow(CivilDate date) {
  return core::DaysFromCivil(date.year, date.month, date.day) - 1;
}

// The four days of the chart of the date, each with its toggles.
AstronomyWindow ComputeWindow(const astronomy::FourDayArguments& arguments, const ZoneRule& zone,
                              CivilDate date) {
  AstronomyWindow window;
  for (std::size_t k = 0; k < window.size(); ++k)
    window[k] = ComputeAstronomyDay(arguments, k, zone,
                                    FirstDayOfWindow(date) + static_cast<std::int64_t>(k));
  return window;
}

// Local clock seconds since 1970 as whole days and the seconds of the day (0..86399).
struct LocalSeconds {
  std::int64_t days;
  std::int64_t secondOfDay;
};

// C++ division truncates toward zero, so a negative remainder is moved into the day before: -1
// becomes day -1, second 86399. Instants before 1970 therefore split correctly.
LocalSeconds SplitLocal(std::int64_t local) {
  std::int64_t days = local / kDaySeconds;
  std::int64_t rest = local % kDaySeconds;
  if (rest < 0) {
    rest += kDaySeconds;
    --days;
  }
  return {days, rest};
}

// The calendar fields of a local day counted from 1970-01-01; the time fields zero.
ColumnClock DateOfDays(std::int64_t days) {
  ColumnClock clock;
  core::CivilFromDays(days, clock.year, clock.month, clock.day);
  clock.weekday = core::WeekdayOfDays(days);
  // Months count from 0, so this subtracts January 1 and yearDay starts at 0.
  clock.yearDay = static_cast<int>(days - core::DaysFromCivil(clock.year, 0, 1));
  return clock;
}

ColumnClock ClockOf(ColumnClock date, std::int64_t secondOfDay, bool daylight) {
  date.hour = static_cast<int>(secondOfDay / 3600);
  date.minute = static_cast<int>(secondOfDay / 60 % 60);
  date.daylight = daylight;
  return date;
}

// The local clock of every column; the calendar is worked out once per local day, as
// the columns step through a day at a time.
void FillClocks(const ZoneRule& zone, std::int64_t chartStart,
                std::array<ColumnClock, core::kChartColumns>& clocks) {
  std::int64_t dateDays = 0;
  ColumnClock date;
  for (int k = 0; k < core::kChartColumns; ++k) {
    const std::int64_t instant = core::ColumnInstant(chartStart, k);
    const std::int32_t offset = zone.UtcOffsetSeconds(instant);
    const LocalSeconds local = SplitLocal(instant + offset);
    // The k == 0 test is needed because dateDays starts at 0, itself a real day (1970-01-01);
    // without it a chart starting there would keep an empty date.
    if (k == 0 || local.days != dateDays) {
      dateDays = local.days;
      date = DateOfDays(dateDays);
    }
    clocks[At(k)] =
        ClockOf(date, local.secondOfDay, offset != zone.StandardOffsetSeconds(instant));
  }
}

// The four values go by position, so their order must match that of core::DayEvents; ClockHoursOf
// depends on the same order.
core::DayEvents ElapsedHoursOf(const DayLocalEvents& e) {
  return {e.sunrise.elapsedHours, e.sunset.elapsedHours, e.moonrise.elapsedHours,
          e.moonset.elapsedHours};
}

core::DayEvents ClockHoursOf(const DayLocalEvents& e) {
  return {e.sunrise.clockHours, e.sunset.clockHours, e.moonrise.clockHours, e.moonset.clockHours};
}

// Everything after the astronomy: instants, tide, sweep, smoothing, peaks, species.
Prediction Complete(const Place& place, CivilDate date, PlotMode mode, ScreenClass screen,
                    std::int64_t chartStart, const core::Selection& record,
                    const AstronomyWindow& window) {
  // This also covers the tide branch further down, which reads place.tide without testing it.
  assert(!IsCoastalMode(mode) || IsTideStation(place));
  Prediction p;
  p.placeName = place.name;
  p.areaName = place.area;
  p.date = date;
  p.mode = mode;
  p.screen = screen;
  p.chartStart = chartStart;
  for (std::size_t k = 0; k < window.size(); ++k) {
    p.fourDays.events[k] = window[k].day.events;
    p.fourDays.illumination[k] = window[k].day.illumination;
    p.fourDays.nearness[k] = window[k].day.nearness;
    p.fourDays.outcomes[k] = window[k].day.outcome;
    // These events go in before the sweep and the smoothing add theirs, since display is kept in
    // the order the chart shows it.
    for (int t = 0; t < window[k].toggles; ++t)
      p.display.push_back({.step = DisplayStep::kAstronomyWorking});
  }
  for (std::size_t k = 0; k < window.size(); ++k) p.localEvents[k] = window[k].events;
  // There are five starts for four days: the last, k = 4, is the start of the following day and so
  // the end of day 3.
  for (std::size_t k = 0; k < p.dayStarts.size(); ++k)
    p.dayStarts[k] = LocalDaySpan(*place.zone, FirstDayOfWindow(date) + static_cast<std::int64_t>(k)).start;
  // Must run before BuildActivityCurve, whose clock callback reads p.clocks, and before legendDay
  // is taken from them.
  FillClocks(*place.zone, chartStart, p.clocks);
  p.tideSource = place.tide;
  // A source with corrections is a subordinate station and goes through its reference's high and
  // low waters; its turn rule is not passed on.
  if (IsTideStation(place))
    p.tide = place.tide->corrections
                 ? tides::PredictSubordinateChartTide(record, *place.tide->corrections)
                 : tides::PredictChartTide(record, place.tide->turns);
  p.scale = VerticalScaleFor(mode, IsTideStation(place) ? &*place.tide : nullptr, screen);

  // The inputs hold a reference to p and, in tide mode, a pointer to its heights, so they must not
  // be used after p has moved or gone.
  SweepInputs inputs;
  for (std::size_t k = 0; k < p.localEvents.size(); ++k) {
    inputs.days.events[k] = ElapsedHoursOf(p.localEvents[k]);
    inputs.days.clockEvents[k] = ClockHoursOf(p.localEvents[k]);
  }
  inputs.days.illumination = p.fourDays.illumination;
  inputs.days.nearness = p.fourDays.nearness;
  inputs.days.dayStarts = p.dayStarts;
  inputs.chartStart = chartStart;
  // Turns an instant back into its column. chartStart is column 1, hence the + 1: one step before
  // it gives column 0. The instant must lie exactly on a column, as the division would otherwise
  // pick a neighbour.
  inputs.clock = [&p, chartStart](std::int64_t instantUtc) {
    const std::int64_t offset = instantUtc - chartStart;
    assert(offset % core::kColumnSeconds == 0);
    return p.clocks[At(static_cast<int>(offset / core::kColumnSeconds) + 1)];
  };
  // Heights are given to the sweep only in tide mode; a tide station shown with the legend still
  // has p.tide filled, but its curve is built without it. The factor needs p.scale, so the scale
  // is set first.
  if (mode == PlotMode::kTide)
    inputs.tide = {&p.tide.heights,
                   TidePixelsPerFoot(p.scale, place.tide->heightPercent, MaxYOf(screen))};
  p.bumps = BuildActivityCurve(mode, inputs, p.rawCurve, p.display);
  p.curve = SmoothActivityCurve(p.rawCurve, mode, CurveScaleOf(screen), [&p] {
    p.display.push_back({.step = DisplayStep::kSmoothingWorking});
  });
  // Sorting a copy leaves bumps in sweep order.
  p.periods = p.bumps;
  std::stable_sort(p.periods.begin(), p.periods.end(),
                   [](const Bump& a, const Bump& b) { return a.centre < b.centre; });
  p.bestTimes = CurvePeaks(p.curve);
  // yearDay starts at 0, so January 1 gives 2, the lowest day SpeciesValue accepts, and December
  // 31 of a leap year gives 367. The date is that of the last swept column, not p.date.
  p.legendDay = p.clocks[At(core::kLastSweptColumn)].yearDay + 2;
  p.speciesGroup = SpeciesGroupOf(mode);
  p.species = RankSpecies(p.speciesGroup, p.legendDay);
  return p;
}

// Only the end of a is checked, so both curves must have the same length. The comparison is exact,
// with no tolerance, and a NaN makes the curves unequal.
bool SameFloats(const Curve& a, const Curve& b) {
  return std::equal(a.begin(), a.end(), b.begin());
}

// Passing both ends makes lists of different length unequal instead of reading past the shorter
// one.
bool SameBumps(const std::vector<Bump>& a, const std::vector<Bump>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Bump& x, const Bump& y) {
    return x.factor == y.factor && x.centre == y.centre && x.first == y.first &&
           x.last == y.last && x.amount == y.amount;
  });
}

// Compares field by field, so a field added to the day's events or outcomes must be added here
// too, or operator== will not notice it.
bool SameAstronomy(const astronomy::FourDays& a, const astronomy::FourDays& b) {
  for (std::size_t k = 0; k < 4; ++k) {
    const core::DayEvents& x = a.events[k];
    const core::DayEvents& y = b.events[k];
    if (x.sunrise != y.sunrise || x.sunset != y.sunset || x.moonrise != y.moonrise ||
        x.moonset != y.moonset || a.illumination[k] != b.illumination[k] ||
        a.nearness[k] != b.nearness[k] || a.outcomes[k].sun != b.outcomes[k].sun ||
        a.outcomes[k].moon != b.outcomes[k].moon ||
        a.outcomes[k].zoneHours != b.outcomes[k].zoneHours)
      return false;
  }
  return true;
}

bool SameTide(const tides::ChartTide& a, const tides::ChartTide& b) {
  return SameFloats(a.heights, b.heights) &&
         std::equal(a.turns.begin(), a.turns.end(), b.turns.begin(), b.turns.end(),
                    [](const tides::TideTurn& x, const tides::TideTurn& y) {
                      return x.column == y.column && x.high == y.high && x.height == y.height;
                    });
}

}  // namespace

// Takes the same steps as FillClocks for a single instant. Instant 0 at offset -18000 is local
// second -18000, which splits into day -1 and 68400, or 19:00 on December 31, 1969.
ColumnClock LocalClockAt(const ZoneRule& zone, std::int64_t instantUtc) {
  const std::int32_t offset = zone.UtcOffsetSeconds(instantUtc);
  const LocalSeconds local = SplitLocal(instantUtc + offset);
  return ClockOf(DateOfDays(local.days), local.secondOfDay,
                 offset != zone.StandardOffsetSeconds(instantUtc));
}

Prediction Predict(const Place& place, CivilDate date, PlotMode mode, ScreenClass screen) {
  // Comes first because InputRecord reads the standard offset at this instant.
  const std::int64_t chartStart = ChartStart(*place.zone, date);
  const core::Selection record = InputRecord(place, date, chartStart);
  return Complete(place, date, mode, screen, chartStart, record,
                  ComputeWindow(WindowArguments(record, *place.zone), *place.zone, date));
}

std::vector<Prediction> PredictDays(const Place& place, CivilDate first, int count, PlotMode mode,
                                    ScreenClass screen) {
  assert(count >= 0);
  // The local days computed so far, by day count since 1970, with the base and clock
  // they were computed from: a later window takes a day only where both are the same to
  // the bit, so that every prediction equals Predict of its date.
  struct Known {
    astronomy::DayNumber dayBase;
    double zoneHours;
    AstronomyDay day;
  };
  // Holds at most the four days of the current window. When bases and clocks agree, each date
  // after the first computes one new day, so ten dates take 13 day computations instead of 40.
  std::map<std::int64_t, Known> known;
  std::vector<Prediction> predictions;
  predictions.reserve(static_cast<std::size_t>(count));
  CivilDate date = first;
  for (int i = 0; i < count; ++i, date = core::NextDay(date)) {
    const std::int64_t chartStart = ChartStart(*place.zone, date);
    const core::Selection record = InputRecord(place, date, chartStart);
    const astronomy::FourDayArguments arguments = WindowArguments(record, *place.zone);
    const std::int64_t firstDay = FirstDayOfWindow(date);
    AstronomyWindow window;
    for (std::size_t k = 0; k < window.size(); ++k) {
      const std::int64_t localDay = firstDay + static_cast<std::int64_t>(k);
      const auto found = known.find(localDay);
      // Doubles are compared exactly on purpose: a day computed from a slightly different base
      // could differ in its last bits and break equality with Predict.
      if (found != known.end() && found->second.dayBase == arguments.dayBases[k] &&
          found->second.zoneHours == arguments.zoneHours[k]) {
        window[k] = found->second.day;
      } else {
        window[k] = ComputeAstronomyDay(arguments, k, *place.zone, localDay);
        // Replaces an entry whose base or clock did not match, so the next window is compared with
        // the latest computation.
        known[localDay] = {arguments.dayBases[k], arguments.zoneHours[k], window[k]};
      }
    }
    predictions.push_back(Complete(place, date, mode, screen, chartStart, record, window));
    // The next window starts at firstDay + 1, so only the day before that is dropped and three
    // remain.
    known.erase(known.begin(), known.lower_bound(firstDay + 1));
  }
  return predictions;
}

PlotMode DefaultPlotMode(const Place& place) {
  return IsTideStation(place) ? PlotMode::kTide : PlotMode::kInlandLegend;
}

SpeciesGroup SpeciesGroupOf(PlotMode mode) {
  return IsCoastalMode(mode) ? SpeciesGroup::kCoastal : SpeciesGroup::kInland;
}

bool operator==(const Prediction& a, const Prediction& b) {
  const auto sameSpecies = [](const RankedSpecies& x, const RankedSpecies& y) {
    // The names are C strings, so a plain == would compare addresses; going through string_view
    // compares the text.
    return std::string_view(x.name) == y.name && x.value == y.value;
  };
  const auto samePeak = [](const CurvePeak& x, const CurvePeak& y) {
    return x.column == y.column && x.value == y.value;
  };
  return a.placeName == b.placeName && a.areaName == b.areaName && a.date == b.date &&
         a.mode == b.mode && a.screen == b.screen && a.chartStart == b.chartStart &&
         SameAstronomy(a.fourDays, b.fourDays) && a.dayStarts == b.dayStarts &&
         a.localEvents == b.localEvents &&
         SameTide(a.tide, b.tide) && a.tideSource == b.tideSource && a.scale == b.scale &&
         SameFloats(a.rawCurve, b.rawCurve) &&
         SameFloats(a.curve, b.curve) && SameBumps(a.bumps, b.bumps) &&
         SameBumps(a.periods, b.periods) &&
         std::equal(a.bestTimes.begin(), a.bestTimes.end(), b.bestTimes.begin(), b.bestTimes.end(),
                    samePeak) &&
         a.legendDay == b.legendDay && a.speciesGroup == b.speciesGroup &&
         std::equal(a.species.begin(), a.species.end(), b.species.begin(), b.species.end(),
                    sameSpecies) &&
         a.clocks == b.clocks && a.display == b.display;
}

}  // namespace solunex::predict
