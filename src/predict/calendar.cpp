#include "predict/calendar.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <utility>

#include "astronomy/angles.h"
#include "astronomy/illumination.h"
#include "astronomy/moon_transit.h"
#include "astronomy/twilight.h"
#include "core/chart_span.h"

namespace solunex::predict {
namespace {

using astronomy::DayNumber;

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kMinuteSeconds = 60;
// The window's day the row is of: the prediction's date.
constexpr std::size_t kRowDay = 1;
constexpr std::size_t kBestTimesShown = 3;
// A curve period further than this from the event it is matched with belongs to another.
constexpr std::int64_t kMatchReachSeconds = 3 * 3600;

LocalInstant LocalAt(const ZoneRule& zone, std::int64_t utc) {
  return {utc, zone.UtcOffsetSeconds(utc)};
}

std::optional<LocalInstant> FoundEvent(const ZoneRule& zone, const LocalEvent& event) {
  if (!event.found) return std::nullopt;
  return LocalAt(zone, static_cast<std::int64_t>(std::floor(event.instantUtc)));
}

std::int64_t RoundedToMinute(double utc) {
  return static_cast<std::int64_t>(std::llround(utc / kMinuteSeconds)) * kMinuteSeconds;
}

// The observer of the astronomy: the place to the whole arc minute.
astronomy::Observer ObserverOfPlace(const Place& place) {
  return astronomy::ObserverAt(
      astronomy::Radians(DegreesOfPacked(PackedOfDegrees(place.latitude))),
      astronomy::Radians(DegreesOfPacked(PackedOfDegrees(place.longitude))));
}

// Everything the row's parts read: the place, the prediction and the local day.
struct RowContext {
  const ZoneRule& zone;
  const Prediction& prediction;
  astronomy::Observer observer;
  std::int64_t days;  // the date as days since 1970-01-01
  DaySpan span;
};

std::int64_t ColumnStart(const RowContext& row, int column) {
  return core::ColumnInstant(row.prediction.chartStart, column);
}

// The first and last columns whose instants lie in the local day.
std::pair<int, int> ColumnsOfDay(const RowContext& row) {
  const std::int64_t chartStart = row.prediction.chartStart;
  const auto columnAt = [chartStart](std::int64_t instant) {
    return 1 + static_cast<int>((instant - chartStart) / core::kColumnSeconds);
  };
  const int first = columnAt(row.span.start + core::kColumnSeconds - 1);
  const int last = columnAt(row.span.end - 1);
  return {first, last};
}

// Civil dawn and dusk, each searched in every clock the day needs and placed by instant
// as the Sun's rise and set are (the twilight search stands as the Sun's, no Moon).
void AddTwilight(const RowContext& row, CalendarDay& day) {
  const double noonZoneHours = row.prediction.fourDays.outcomes[kRowDay].zoneHours;
  // 14h24 UT of the date, the base of its searches.
  const DayNumber dayBase =
      astronomy::DayNumberFromDate(static_cast<std::int16_t>(row.prediction.date.month + 1),
                                   row.prediction.date.day,
                                   static_cast<std::int16_t>(row.prediction.date.year)) +
      0.6;
  std::vector<DaySearch> searches;
  for (const double zoneHours : SearchClocksOfDay(row.zone, row.span, noonZoneHours)) {
    const astronomy::DayTwilight twilight =
        astronomy::CivilTwilightOfDay(row.observer, dayBase, zoneHours);
    searches.push_back({{twilight.dawn, twilight.dusk, 0.0, 24.0},
                        {twilight.outcome, astronomy::kNeverRises, zoneHours}});
  }
  const DayLocalEvents placed = PlaceDayEvents(row.zone, row.days, row.span, searches);
  day.civilDawn = FoundEvent(row.zone, placed.sunrise);
  day.civilDusk = FoundEvent(row.zone, placed.sunset);
}

// The curve's period of the factor whose centre column is nearest the instant, if one
// lies within kMatchReachSeconds of it.
const Bump* MatchingBump(const RowContext& row, Factor factor, std::int64_t instant) {
  const Bump* best = nullptr;
  std::int64_t bestDistance = kMatchReachSeconds + 1;
  for (const Bump& bump : row.prediction.periods) {
    if (bump.factor != factor) continue;
    const std::int64_t distance = std::llabs(ColumnStart(row, bump.centre) - instant);
    if (distance < bestDistance) {
      best = &bump;
      bestDistance = distance;
    }
  }
  return best;
}

// A period centred on the instant with the span of the matching curve period: its
// columns before the centre column and after it, the last one whole. Without a match
// (a period the window's sweep cannot close), the span every Moon period has.
CalendarPeriod PeriodAt(const RowContext& row, PeriodKind kind, Factor factor,
                        std::int64_t centre) {
  int before = kMoonBumpBefore;
  int after = kMoonBumpAfter;
  if (const Bump* bump = MatchingBump(row, factor, centre)) {
    before = bump->centre - bump->first;
    after = bump->last - bump->centre;
  }
  return {kind, LocalAt(row.zone, centre),
          LocalAt(row.zone, centre - std::int64_t{before} * core::kColumnSeconds),
          LocalAt(row.zone, centre + std::int64_t{after + 1} * core::kColumnSeconds)};
}

// The Moon's transits of the kind whose instants, to the minute, lie in the day.
std::vector<std::int64_t> TransitsOfDay(const RowContext& row, astronomy::Culmination which) {
  std::vector<std::int64_t> transits;
  // Searched from a minute before the day so that a transit rounding up to its start
  // counts, and every transit falls in exactly one day.
  DayNumber from = astronomy::DayNumberOfInstant(static_cast<double>(row.span.start - kMinuteSeconds));
  for (;;) {
    const DayNumber transit = astronomy::NextMoonTransit(row.observer, from, which);
    const std::int64_t minute = RoundedToMinute(astronomy::InstantOfDayNumber(transit));
    if (minute >= row.span.end) break;
    if (minute >= row.span.start) transits.push_back(minute);
    from = transit + 0.5;
  }
  return transits;
}

void AddPeriods(const RowContext& row, CalendarDay& day) {
  for (const std::int64_t t : TransitsOfDay(row, astronomy::Culmination::kUpper))
    day.majors.push_back(PeriodAt(row, PeriodKind::kMajorOverhead, Factor::kMoonOverhead, t));
  for (const std::int64_t t : TransitsOfDay(row, astronomy::Culmination::kLower))
    day.majors.push_back(PeriodAt(row, PeriodKind::kMajorUnderfoot, Factor::kMoonUnderfoot, t));
  if (day.moonrise)
    day.minors.push_back(
        PeriodAt(row, PeriodKind::kMinorMoonrise, Factor::kMoonrise, day.moonrise->utc));
  if (day.moonset)
    day.minors.push_back(
        PeriodAt(row, PeriodKind::kMinorMoonset, Factor::kMoonset, day.moonset->utc));
  const auto byCentre = [](const CalendarPeriod& a, const CalendarPeriod& b) {
    return a.centre.utc < b.centre.utc;
  };
  std::sort(day.majors.begin(), day.majors.end(), byCentre);
  std::sort(day.minors.begin(), day.minors.end(), byCentre);
}

// The phase and the illumination at the local noon (the instant the day's clock reads
// 12:00 in the offset in force at its middle).
void AddMoon(const RowContext& row, CalendarDay& day) {
  day.phase = MoonPhaseOfDay(astronomy::DayNumberOfInstant(static_cast<double>(row.span.start)),
                             astronomy::DayNumberOfInstant(static_cast<double>(row.span.end)));
  const std::int64_t middle = row.span.start + (row.span.end - row.span.start) / 2;
  const std::int64_t noon = row.days * kDaySeconds + 12 * 3600 - row.zone.UtcOffsetSeconds(middle);
  day.illumination = astronomy::IlluminationPercent(astronomy::DayNumberOfInstant(static_cast<double>(noon)));
}

// High and low waters of the day, heights with the station's percentage applied as the
// report applies it.
void AddTides(const RowContext& row, CalendarDay& day) {
  if (!row.prediction.tideSource) return;
  const float scale = row.prediction.tideSource->heightPercent / 100.0f;
  for (const tides::TideTurn& turn : row.prediction.tide.turns) {
    const std::int64_t at = ColumnStart(row, turn.column);
    if (at >= row.span.start && at < row.span.end)
      day.tides.push_back({LocalAt(row.zone, at), turn.high, turn.height * scale});
  }
}

// The rating and the best times, both from the mode-free rating curve.
void AddRatingAndBestTimes(const RowContext& row, CalendarDay& day) {
  const Curve ratingCurve = SmoothedSums(row.prediction.rawCurve);
  const auto [first, last] = ColumnsOfDay(row);
  day.ratingScore = DayRatingScore(ratingCurve, first, last);
  day.rating = DayRatingOf(day.ratingScore);
  for (const CurvePeak& peak : CurvePeaks(ratingCurve)) {
    if (peak.column < first || peak.column > last) continue;
    day.bestTimes.push_back({LocalAt(row.zone, ColumnStart(row, peak.column)), peak.value});
    if (day.bestTimes.size() == kBestTimesShown) break;
  }
}

}  // namespace

PlotMode CalendarPlotMode(const Place& place) {
  return IsTideStation(place) ? PlotMode::kCoastalLegend : PlotMode::kInlandLegend;
}

CalendarDay CalendarDayOf(const Place& place, const Prediction& prediction) {
  assert(place.zone != nullptr);
  const CivilDate date = prediction.date;
  const RowContext row{*place.zone, prediction, ObserverOfPlace(place),
                       core::DaysFromCivil(date.year, date.month, date.day),
                       {prediction.dayStarts[kRowDay], prediction.dayStarts[kRowDay + 1]}};
  CalendarDay day;
  day.date = date;
  day.dayStart = LocalAt(row.zone, row.span.start);
  day.dayEnd = LocalAt(row.zone, row.span.end);
  const DayLocalEvents& events = prediction.localEvents[kRowDay];
  day.sunrise = FoundEvent(row.zone, events.sunrise);
  day.sunset = FoundEvent(row.zone, events.sunset);
  day.moonrise = FoundEvent(row.zone, events.moonrise);
  day.moonset = FoundEvent(row.zone, events.moonset);
  AddTwilight(row, day);
  AddPeriods(row, day);
  AddMoon(row, day);
  AddTides(row, day);
  AddRatingAndBestTimes(row, day);
  return day;
}

std::vector<CalendarDay> CalendarDays(const Place& place, CivilDate first, int count) {
  assert(count >= 0 && count <= 400);
  std::vector<CalendarDay> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (const Prediction& prediction :
       PredictDays(place, first, count, CalendarPlotMode(place), kCalendarScreen))
    rows.push_back(CalendarDayOf(place, prediction));
  return rows;
}

}  // namespace solunex::predict
