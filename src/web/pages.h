// The HTML pages: the form that asks for a place and a date, a day, a month, and the
// page of a refused request. Each works without the script, which only adds place
// suggestions while typing.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "output/calendar_span.h"
#include "output/place_resolver.h"
#include "predict/calendar.h"
#include "web/request_checks.h"

namespace solunex::web {

// "/": a labelled place box (with the suggestions' list the script fills), a date box
// holding today and a button; the form asks /day.
std::string IndexPage(const predict::CivilDate& today);

struct DayView {
  const output::ResolvedPlace& place;
  // The place's parameters as the request gave them (decoded), for every link and form.
  std::vector<std::pair<std::string, std::string>> placeParameters;
  const predict::CalendarDay& day;
  ChartChoice choice;
  bool tideStation = false;
};

// "/day": the chart (its alt text naming the day's rating and best times), the day in
// words, the rating, the periods, best times and high and low waters as tables with
// header cells, the sun and moon, links to the day before and after and to the month,
// and a form choosing the chart's display and screen.
std::string DayPage(const DayView& view);

// "/month": a table of the span's days, each linked to its day, with the rating, best
// times, sun, moon and periods; links to the months before and after and to the .ics and
// .csv downloads.
std::string MonthPage(const output::ResolvedPlace& place, const std::string& placeQuery,
                      const output::CalendarSpan& span,
                      std::span<const predict::CalendarDay> days);

// A refused request's page: the status line's words, the parameter and the problem, and
// the suggested places, each a link to the same page with that place (suggestionBase
// ends in "place=").
std::string FaultPage(int status, const ParameterFault& fault, const std::string& suggestionBase);

// The text of the chart's alt attribute: "Activity chart for Old Mystic, Mystic River
// on Saturday, July 4, 2026: a Best day; best times 05:18, 17:06, 10:48."
std::string ChartAltText(const predict::Place& place, const predict::CalendarDay& day);

}  // namespace solunex::web
