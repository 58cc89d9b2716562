// A request's parameters checked by the same code as the command line's options
// (output/): the place, the date, the plot mode and screen, the calendar's span and
// its iCalendar choices. Pure over values: safe from many threads at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output/calendar_ics.h"
#include "output/calendar_span.h"
#include "output/date_argument.h"
#include "output/place_resolver.h"
#include "predict/plot_mode.h"
#include "predict/screen_class.h"
#include "web/query_string.h"

namespace solunex::web {

// A parameter refused: which, why (one line, user texts escaped and cut) and, for an
// unknown or ambiguous place, the places meant ("Old Mystic, Mystic River").
struct ParameterFault {
  std::string parameter;
  std::string message;
  std::vector<std::string> suggestions;
};

// The parameters that name a place: place, or lat and lon with zone, name and tide.
inline constexpr std::string_view kPlaceParameters[] = {"place", "lat",  "lon",
                                                        "zone",  "name", "tide"};

// The place of the parameters (output::ResolvePlace). A place text of two coordinates
// split by a comma ("41.3554, -71.9659") is read as lat and lon. "tide=nearest", for a
// free place only, gives it the tide of the catalogue's published height station nearest
// its position (great-circle distance), within output::kNearestTideKilometres, as the
// command line's --tide nearest does: the station's tide run in universal time by the
// place's own zone, the station's note with its distance, and the place's name
// output::NameWithNearestTide; refused (parameter "tide") with no station that near,
// none installed, or any other value.
bool ReadPlace(const output::PlaceCatalogue& catalogue, const QueryParameters& query,
               output::ResolvedPlace& found, ParameterFault& fault);

// The day's date: "date" as output::DateOfArgument reads it, today (rules.today) when
// not given.
bool ReadDate(const QueryParameters& query, const output::DateRules& rules,
              predict::CivilDate& date, ParameterFault& fault);

struct ChartChoice {
  predict::PlotMode mode = predict::PlotMode::kInland;
  predict::ScreenClass screen = predict::ScreenClass::kVga;
};

// "mode": 0..3 (predict::PlotMode; 2 and 3 only for a tide station), the place's own
// (predict::DefaultPlotMode) when not given; "screen": vga, ega or cga (640 x 480, 350,
// 200), vga when not given.
bool ReadChartChoice(const QueryParameters& query, const predict::Place& place, ChartChoice& choice,
                     ParameterFault& fault);

// The calendar's days: "month" (YYYY-MM or MM), or "from" (a date) and "days"
// (1..output::kMaxCalendarDays), as output::CalendarSpanOf reads them; the current month
// when none is given.
bool ReadSpan(const QueryParameters& query, const output::DateRules& rules,
              output::CalendarSpan& span, ParameterFault& fault);

// The iCalendar file's choices: "events" (output::ParseIcsEvents; major,minor,best when
// not given) and "alarm" (minutes before, 0..output::kMaxAlarmMinutes; none when not
// given).
bool ReadIcsChoice(const QueryParameters& query, output::IcsSettings& settings,
                   ParameterFault& fault);

}  // namespace solunex::web
