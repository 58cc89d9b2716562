/*
 * Turns the parsed options into one printed calendar: it settles the place, then the span of days,
 * then for iCalendar the event list, and computes the days after those checks have passed. A
 * refused place, span or event list ends with one line on standard error and status 2, before
 * anything goes to standard output. Otherwise the status is WriteOutput's.
 */
#include "cli/calendar_command.h"

#include <cstdio>
#include <vector>

#include "cli/chosen_place.h"
#include "cli/standard_output.h"
#include "locations/profile.h"
#include "output/calendar_csv.h"
#include "output/calendar_json.h"
#include "output/calendar_text.h"
#include "platform/clock.h"
#include "predict/calendar.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& error) {
  std::fprintf(stderr, "solunex calendar: %s\n", error.c_str());
  return kUsageError;
}

}  // namespace

int RunCalendarCommand(const CalendarOptions& options, const DateRules& dates,
                       const IcsWriter& icsWriter) {
  std::string error;
  output::IcsSettings ics;
  ChosenPlace chosen;
  // The station is tested apart because Given() looks at latitude and longitude alone; without
  // that test, --station with no --place would get the profile's place.
  if (options.place.empty() && !options.freePlace.Given() && !options.freePlace.station) {
    locations::LoadProfile();  // the profile's place, as the screen starts with
    chosen = ChosenPlaceOfSelection();
  } else if (!ChoosePlace(options.place, options.freePlace, chosen, error)) {
    return UsageError(error);
  }
  const std::optional<output::CalendarSpan> span =
      output::CalendarSpanOf(options.span, dates, error);
  if (!span) return UsageError(error);
  // The format is tested first, so that parseEvents, null unless the program links the writer, is
  // called for kIcs alone.
  if (options.format == CalendarFormat::kIcs && !icsWriter.parseEvents(options.events, ics.events, error))
    return UsageError("--events: " + error);
  const predict::Place& place = chosen.place;
  if (!chosen.notice.empty()) std::fprintf(stderr, "solunex calendar: %s\n", chosen.notice.c_str());
  const std::vector<predict::CalendarDay> days =
      predict::CalendarDays(place, span->first, span->count);
  switch (options.format) {
    case CalendarFormat::kCsv:
      return WriteOutput(output::CalendarCsv(days));
    case CalendarFormat::kJson:
      return WriteOutput(output::CalendarJson(place, days, chosen.tideStation));
    case CalendarFormat::kIcs:
      ics.zoneName = chosen.zoneName;
      ics.alarmMinutes = options.alarmMinutes;
      ics.stampUtc = platform::NowSeconds();
      return WriteOutput(icsWriter.write(place, days, ics));
    // Text leaves the switch and is written by the return below.
    case CalendarFormat::kText:
      break;
  }
  return WriteOutput(output::CalendarText(place, days, chosen.tideStation));
}

}  // namespace solunex::cli
