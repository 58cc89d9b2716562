/*
 * Builds whole HTML pages as strings: small helpers turn one day's predictions into phrases and
 * tables, and the page functions join them in reading order and hand the body to HtmlPage.
 * PlaceTitle, BestTimes, Rating and ChartAltText return plain text, which is escaped through E
 * where it enters the markup; PlaceLines, the tables and ChoiceForm return finished HTML that must
 * not be escaped again. Months count from 0 in the dates and are shifted to 1-based only when
 * MonthText writes them. No state is kept between calls.
 */
#include "web/pages.h"

#include "core/year_tables.h"
#include "output/calendar_words.h"
#include "output/tide_station_note.h"
#include "output/day_summary.h"
#include "output/local_time_text.h"
#include "output/message_text.h"
#include "output/tide_station_note.h"
#include "predict/day_rating.h"
#include "predict/moon_phase.h"
#include "web/html.h"

namespace solunex::web {
namespace {

// Serves both element text and double-quoted attribute values, so HtmlEscaped has to cover quotes
// as well as angle brackets and ampersands.
std::string E(std::string_view text) { return HtmlEscaped(text); }

// The sun and moon times may be missing from a day; an empty one reads "none" so that its cell
// still says something.
std::string Clock(const std::optional<predict::LocalInstant>& at) {
  return at ? output::ClockText(*at) : "none";
}

std::string LongDate(const predict::CivilDate& date) {
  // date.month counts from 0 and so indexes MonthNames directly: year 2026, month 6, day 4 gives
  // "Saturday, July 4, 2026".
  return std::string(output::WeekdayName(date)) + ", " + core::MonthNames[date.month] + " " +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

std::string MonthText(int year, int month) {
  char text[32];
  // Adds 1 to the 0-based month: year 2026, month 6 gives "2026-07", the text the month links
  // carry.
  std::snprintf(text, sizeof text, "%04d-%02d", year, month + 1);
  return text;
}

std::string PlaceTitle(const predict::Place& place) {
  // A place without an area gets its bare name, so no comma is left hanging.
  return place.area.empty() ? place.name : place.name + ", " + place.area;
}

std::string BestTimes(const predict::CalendarDay& day) {
  std::string times;
  // The separator goes before each time but the first, which is recognised by times still being
  // empty. The order of day.bestTimes is kept, so the text need not run in clock order.
  for (const predict::CalendarBestTime& best : day.bestTimes)
    times += (times.empty() ? "" : ", ") + output::ClockText(best.at);
  return times.empty() ? "none" : times;
}

std::string Rating(const predict::CalendarDay& day) {
  return std::string(predict::DayRatingName(day.rating));
}

// Goes through a serial day number, so month ends, leap days and year ends need no special case:
// month 11, day 31 of 2026 plus 1 gives month 0, day 1 of 2027. A negative count goes back.
predict::CivilDate DayAfter(const predict::CivilDate& date, int days) {
  int year = 0, month = 0, day = 0;
  core::CivilFromDays(core::DaysFromCivil(date.year, date.month, date.day) + days, year, month,
                      day);
  return {year, month, day};
}

std::string PlaceLines(const output::ResolvedPlace& found) {
  std::string html;
  // Both lines are optional: an empty notice or a missing tide station adds no element at all, not
  // an empty paragraph.
  if (!found.notice.empty()) html += "<p class=\"notice\">" + E(found.notice) + "</p>\n";
  if (found.tideStation)
    html += "<p class=\"station\">" + E(output::TideStationLine(*found.tideStation)) + "</p>\n";
  return html;
}

std::string PeriodsTable(const predict::CalendarDay& day) {
  std::string html =
      "<table class=\"periods\">\n<caption>Major and minor periods</caption>\n<thead><tr>"
      "<th scope=\"col\">Period</th><th scope=\"col\">Centre</th><th scope=\"col\">From</th>"
      "<th scope=\"col\">To</th></tr></thead>\n<tbody>\n";
  // One lambda draws both lists, appending to the html it captures by reference, so major and
  // minor rows cannot differ in layout. The majors come first whatever their times.
  const auto rows = [&](const std::vector<predict::CalendarPeriod>& periods) {
    for (const predict::CalendarPeriod& p : periods)
      html += "<tr><th scope=\"row\">" + E(output::PeriodTitle(p.kind)) + "</th><td>" +
              output::ClockText(p.centre) + "</td><td>" + output::ClockText(p.start) +
              "</td><td>" + output::ClockText(p.end) + "</td></tr>\n";
  };
  rows(day.majors);
  rows(day.minors);
  // Shown only when both lists are empty; the colspan must match the four columns of the header.
  if (day.majors.empty() && day.minors.empty())
    html += "<tr><td colspan=\"4\">No periods centred in this day.</td></tr>\n";
  return html + "</tbody>\n</table>\n";
}

std::string BestTable(const predict::CalendarDay& day) {
  std::string html =
      "<table class=\"best\">\n<caption>Best times</caption>\n<thead><tr><th scope=\"col\">"
      "Time</th><th scope=\"col\">Activity</th></tr></thead>\n<tbody>\n";
  for (const predict::CalendarBestTime& best : day.bestTimes) {
    // Two decimals, so 0.756 shows as 0.76; snprintf cuts the text at the buffer's size instead of
    // writing past it.
    char value[32];
    std::snprintf(value, sizeof value, "%.2f", best.value);
    html += "<tr><th scope=\"row\">" + output::ClockText(best.at) + "</th><td>" + value +
            "</td></tr>\n";
  }
  if (day.bestTimes.empty()) html += "<tr><td colspan=\"2\">None.</td></tr>\n";
  return html + "</tbody>\n</table>\n";
}

// DayPage adds this table only for a view with a tide station. Unlike PeriodsTable and BestTable
// it has no row for an empty list, so a day without tides shows the header alone.
std::string TideTable(const predict::CalendarDay& day) {
  std::string html =
      "<table class=\"tides\">\n<caption>High and low waters</caption>\n<thead><tr>"
      "<th scope=\"col\">Tide</th><th scope=\"col\">Time</th><th scope=\"col\">Height (ft)</th>"
      "</tr></thead>\n<tbody>\n";
  for (const predict::CalendarTide& tide : day.tides) {
    // One decimal with the sign kept: a low water of -0.34 feet shows as -0.3.
    char feet[32];
    std::snprintf(feet, sizeof feet, "%.1f", tide.heightFeet);
    html += std::string("<tr><th scope=\"row\">") + (tide.high ? "High" : "Low") + "</th><td>" +
            output::ClockText(tide.at) + "</td><td>" + feet + "</td></tr>\n";
  }
  return html + "</tbody>\n</table>\n";
}

std::string SkyTable(const predict::CalendarDay& day) {
  char lit[32];
  // The illumination is printed as a percentage already, without scaling: 49.6 gives "50%", the
  // doubled percent sign in the format standing for one.
  std::snprintf(lit, sizeof lit, "%.0f%%", day.illumination);
  return "<table class=\"sky\">\n<caption>Sun and Moon</caption>\n<thead><tr>"
         "<th scope=\"col\">Body</th><th scope=\"col\">Rises</th><th scope=\"col\">Sets</th>"
         "</tr></thead>\n<tbody>\n<tr><th scope=\"row\">Sun</th><td>" +
         Clock(day.sunrise) + "</td><td>" + Clock(day.sunset) +
         "</td></tr>\n<tr><th scope=\"row\">Moon</th><td>" + Clock(day.moonrise) + "</td><td>" +
         Clock(day.moonset) + "</td></tr>\n</tbody>\n</table>\n<p>Moon: " +
         E(predict::MoonPhaseName(day.phase)) + ", " + lit + " lit.</p>\n";
}

// Escapes both value and label itself, so callers pass plain text; chosen marks the entry the
// browser shows at first.
std::string Option(std::string_view value, std::string_view label, bool chosen) {
  return "<option value=\"" + E(value) + "\"" + (chosen ? " selected" : "") + ">" + E(label) +
         "</option>";
}

// The form that draws the chart again in another display or screen; the place's
// parameters and the date ride along as hidden fields.
std::string ChoiceForm(const DayView& view, const std::vector<std::pair<std::string, std::string>>& hidden) {
  // Submitting a GET form replaces the query with the form's own fields, so place and date would
  // be lost on a redraw without the hidden ones. The hidden list must not hold mode or screen,
  // because the selects send those and ParseQuery refuses a name given twice.
  std::string html = "<form class=\"choice\" action=\"/day\" method=\"get\">\n";
  for (const auto& [name, value] : hidden)
    html += "<input type=\"hidden\" name=\"" + E(name) + "\" value=\"" + E(value) + "\">\n";
  // The enum's numbers are the values of the mode parameter, which ReadChartChoice casts back;
  // renumbering PlotMode would change what existing links mean.
  const int mode = static_cast<int>(view.choice.mode);
  html += "<label for=\"mode\">Display</label> <select id=\"mode\" name=\"mode\">";
  // Modes 2 and 3 are listed only for a tide station, in line with ReadChartChoice, which refuses
  // coastal modes elsewhere.
  if (view.tideStation)
    html += Option("3", "Tide curve", mode == 3) + Option("2", "Coastal species", mode == 2);
  else
    html += Option("0", "Inland species", mode == 0) + Option("1", "No legend", mode == 1);
  html += "</select>\n<label for=\"screen\">Screen</label> <select id=\"screen\" name=\"screen\">";
  const predict::ScreenClass screen = view.choice.screen;
  // These values are the words ReadChartChoice accepts and ScreenName writes, so a new screen
  // needs a change in all three places.
  html += Option("vga", "VGA 640 x 480", screen == predict::ScreenClass::kVga) +
          Option("ega", "EGA 640 x 350", screen == predict::ScreenClass::kEga) +
          Option("cga", "CGA 640 x 200", screen == predict::ScreenClass::kCga);
  return html + "</select>\n<button type=\"submit\">Redraw</button>\n</form>\n";
}

std::string ScreenName(predict::ScreenClass screen) {
  // Anything but kCga and kEga becomes "vga", which is also ReadChartChoice's default.
  return screen == predict::ScreenClass::kCga   ? "cga"
         : screen == predict::ScreenClass::kEga ? "ega"
                                                : "vga";
}

}  // namespace

// Returns unescaped text, which DayPage passes through E before it enters the alt attribute. A day
// without best times ends in "best times none."
std::string ChartAltText(const predict::Place& place, const predict::CalendarDay& day) {
  return "Activity chart for " + PlaceTitle(place) + " on " + LongDate(day.date) + ": a " +
         Rating(day) + " day; best times " + BestTimes(day) + ".";
}

std::string IndexPage(const predict::CivilDate& today) {
  // The field names are the parameters the form sends to /day. An unticked tide box sends nothing,
  // so ReadPlace sees tide either absent or as "nearest", the one value it takes. The kilometres
  // shown come from the constant AddNearestTide tests against, with any fraction dropped. The date
  // box's min and max act only in the browser, so the server still has to check the date.
  const std::string body =
      "<h1>When to fish</h1>\n"
      "<form class=\"ask\" action=\"/day\" method=\"get\">\n"
      "<div class=\"field\"><label for=\"place\">Place</label>\n"
      "<input id=\"place\" name=\"place\" type=\"text\" required autocomplete=\"off\" "
      "spellcheck=\"false\" aria-describedby=\"place-help\" aria-autocomplete=\"list\" "
      "aria-controls=\"place-suggestions\" placeholder=\"Old Mystic\">\n"
      "<ul id=\"place-suggestions\" class=\"suggestions\" role=\"listbox\" "
      "aria-label=\"Places that match\"></ul>\n"
      "<p id=\"place-help\" class=\"help\">A town or tide station (\"Old Mystic\", "
      "\"Noank, Mystic River entry\"), or a latitude and longitude (\"41.3554, -71.9659\").</p>"
      "</div>\n<div class=\"field check\"><input id=\"tide\" name=\"tide\" type=\"checkbox\" "
      "value=\"nearest\"> <label for=\"tide\">For a latitude and longitude: the tide of the "
      "nearest published station (within " +
      std::to_string(static_cast<int>(output::kNearestTideKilometres)) + " km)</label></div>\n"
      "<div class=\"field\"><label for=\"date\">Date</label>\n"
      "<input id=\"date\" name=\"date\" type=\"date\" min=\"1901-01-01\" max=\"2099-12-31\" "
      "value=\"" + output::IsoDate(today) + "\"></div>\n"
      "<button id=\"show\" type=\"submit\">Show the day</button>\n</form>\n"
      "<p class=\"help\">The same predictions for programs: JSON, iCalendar and CSV under "
      "<code>/api/v1/</code> (<a href=\"/api/v1/places?q=mystic\">places</a>).</p>\n";
  return HtmlPage("Solunex", body);
}

std::string DayPage(const DayView& view) {
  const predict::CalendarDay& day = view.day;
  const predict::Place& place = view.place.place;
  const std::string date = output::IsoDate(day.date);
  // Kept unescaped and passed through E at each use. The "&amp;" pieces in the links below are
  // written outside E, since their ampersand would otherwise be escaped a second time.
  const std::string placeQuery = QueryOf(view.placeParameters);
  // The separators here are bare ampersands because the whole string is escaped in one go when it
  // becomes the image's src.
  const std::string chartQuery = placeQuery + "&date=" + date +
                                 "&mode=" + std::to_string(static_cast<int>(view.choice.mode)) +
                                 "&screen=" + ScreenName(view.choice.screen);
  // MaxYOf gives the index of the last row, so the height is one more: 479 + 1 = 480 for the VGA
  // screen.
  const int height = predict::MaxYOf(view.choice.screen) + 1;
  const predict::CivilDate before = DayAfter(day.date, -1), after = DayAfter(day.date, 1);
  std::string body = "<h1>" + E(PlaceTitle(place)) + "</h1>\n<p class=\"date\">" +
                     E(LongDate(day.date)) + "</p>\n" + PlaceLines(view.place);
  // These links carry the place's parameters but neither mode nor screen, so another day opens
  // with the default display.
  body += "<nav class=\"days\" aria-label=\"Other days\"><a rel=\"prev\" href=\"/day?" +
          E(placeQuery) + "&amp;date=" + output::IsoDate(before) + "\">&larr; " +
          output::IsoDate(before) + "</a> <a href=\"/month?" + E(placeQuery) +
          "&amp;month=" + MonthText(day.date.year, day.date.month) + "\" id=\"month-link\">" +
          E(core::MonthNames[day.date.month]) + " " + std::to_string(day.date.year) +
          "</a> <a rel=\"next\" href=\"/day?" + E(placeQuery) + "&amp;date=" +
          output::IsoDate(after) + "\">" + output::IsoDate(after) + " &rarr;</a></nav>\n";
  body += "<p class=\"rating\">Rating: <strong id=\"rating\">" + E(Rating(day)) +
          "</strong>; best times " + E(BestTimes(day)) + ".</p>\n";
  // The browser fetches the chart in a request of its own, so all it depends on must be in
  // chartQuery. The stated width and height let the browser reserve the room before the image
  // arrives.
  body += "<figure><img id=\"chart\" src=\"/api/v1/chart.png?" + E(chartQuery) +
          "\" width=\"640\" height=\"" + std::to_string(height) + "\" alt=\"" +
          E(ChartAltText(place, day)) + "\"></figure>\n";
  // Copied because view is const and the date has to join the place's parameters among the form's
  // hidden fields.
  std::vector<std::pair<std::string, std::string>> hidden = view.placeParameters;
  hidden.emplace_back("date", date);
  body += ChoiceForm(view, hidden);
  body += "<section aria-labelledby=\"summary-title\"><h2 id=\"summary-title\">The day</h2>\n";
  std::string summary = output::DaySummaryText(day);
  // Each line of the summary becomes a paragraph. For "A\nB" the first round finds end 1 and moves
  // to 2; the second finds no newline, so substr runs to the end of the text and at becomes the
  // size, 3, which ends the loop. A newline at the very end adds no empty paragraph.
  for (std::size_t at = 0; at < summary.size();) {
    const std::size_t end = summary.find('\n', at);
    body += "<p>" + E(summary.substr(at, end - at)) + "</p>\n";
    at = end == std::string::npos ? summary.size() : end + 1;
  }
  body += "</section>\n" + PeriodsTable(day) + BestTable(day);
  // Decided by the view's flag, not by whether day.tides holds anything.
  if (view.tideStation) body += TideTable(day);
  body += SkyTable(day);
  body += "<p class=\"downloads\"><a href=\"/api/v1/prediction?" + E(placeQuery) +
          "&amp;date=" + date + "\">This day as JSON</a></p>\n";
  return HtmlPage(PlaceTitle(place) + " — " + date, body);
}

// The rows come from days alone, while the title, the neighbouring months and the downloads come
// from span, so the caller must pass the days of that same span. placeQuery is expected unescaped,
// without a leading '?' or a trailing '&'.
std::string MonthPage(const output::ResolvedPlace& found, const std::string& placeQuery,
                      const output::CalendarSpan& span,
                      std::span<const predict::CalendarDay> days) {
  const predict::Place& place = found.place;
  // The span's shape decides, not how it was asked for: 31 days from July 1 are a whole month, 30
  // days from July 1 are not.
  const bool wholeMonth = span.first.day == 1 &&
                          span.count == core::MonthLength(span.first.year, span.first.month);
  const std::string title =
      wholeMonth ? std::string(core::MonthNames[span.first.month]) + " " +
                       std::to_string(span.first.year)
                 : output::IsoDate(span.first) + ", " + std::to_string(span.count) + " days";
  // Repeats the page's span in the parameters ReadSpan reads, such as "month=2026-07" or
  // "from=2026-07-10&days=14", so the downloads cover the same days as the table. The bare
  // ampersand is escaped later, together with placeQuery.
  const std::string spanQuery =
      wholeMonth ? "month=" + MonthText(span.first.year, span.first.month)
                 : "from=" + output::IsoDate(span.first) + "&days=" + std::to_string(span.count);
  std::string body = "<h1>" + E(PlaceTitle(place)) + "</h1>\n<p class=\"date\">" + E(title) +
                     "</p>\n" + PlaceLines(found);
  // Any other span has no month before or after it to offer, so the navigation is left out.
  if (wholeMonth) {
    const int month = span.first.month, year = span.first.year;
    // The year turns over by hand because months count from 0: before month 0 of 2026 comes
    // "2025-12", and after month 11 of 2026 comes "2027-01".
    const std::string before = month == 0 ? MonthText(year - 1, 11) : MonthText(year, month - 1);
    const std::string after = month == 11 ? MonthText(year + 1, 0) : MonthText(year, month + 1);
    body += "<nav class=\"days\" aria-label=\"Other months\"><a rel=\"prev\" href=\"/month?" +
            E(placeQuery) + "&amp;month=" + before + "\">&larr; " + before +
            "</a> <a rel=\"next\" href=\"/month?" + E(placeQuery) + "&amp;month=" + after +
            "\">" + after + " &rarr;</a></nav>\n";
  }
  body += "<p class=\"downloads\">Download: <a id=\"ics-link\" href=\"/api/v1/calendar.ics?" +
          E(placeQuery + "&" + spanQuery) + "\" download>calendar (.ics)</a> <a id=\"csv-link\" "
          "href=\"/api/v1/calendar.csv?" + E(placeQuery + "&" + spanQuery) +
          "\" download>table (.csv)</a></p>\n";
  body +=
      "<div class=\"wide\"><table class=\"month\">\n<caption>Days of " + E(title) +
      "</caption>\n<thead><tr><th scope=\"col\">Day</th><th scope=\"col\">Rating</th>"
      "<th scope=\"col\">Best times</th><th scope=\"col\">Sun</th><th scope=\"col\">Moon</th>"
      "</tr></thead>\n<tbody>\n";
  for (const predict::CalendarDay& day : days) {
    const std::string date = output::IsoDate(day.date);
    // The weekday is cut to three letters, so July 4, 2026 reads "Sat 4". The link carries the
    // full date, as a span may run into another month where the day number alone would be
    // ambiguous.
    body += "<tr><th scope=\"row\"><a href=\"/day?" + E(placeQuery) + "&amp;date=" + date +
            "\">" + E(output::WeekdayName(day.date).substr(0, 3)) + " " +
            std::to_string(day.date.day) + "</a></th><td>" + E(Rating(day)) + "</td><td>" +
            E(BestTimes(day)) + "</td><td>" + Clock(day.sunrise) + "–" + Clock(day.sunset) +
            "</td><td>" + E(predict::MoonPhaseName(day.phase)) + "</td></tr>\n";
  }
  body += "</tbody>\n</table></div>\n";
  return HtmlPage(PlaceTitle(place) + " — " + title, body);
}

std::string FaultPage(int status, const ParameterFault& fault, const std::string& suggestionBase) {
  std::string body = "<h1>That did not work</h1>\n<p class=\"fault\">";
  // A fault of the query as a whole names no parameter, so the prefix is dropped. The name may
  // come straight from the request: EscapedForMessage shortens it for display, and E is still
  // needed for the markup.
  if (!fault.parameter.empty())
    body += "<code>" + E(output::EscapedForMessage(fault.parameter, 40)) + "</code>: ";
  body += E(fault.message) + "</p>\n";
  if (!fault.suggestions.empty()) {
    body += "<p>Did you mean:</p>\n<ul class=\"meant\">\n";
    // The order of the escapes matters: the place is first encoded as a URL value, then the whole
    // link is escaped as an attribute. The visible text needs only the second step.
    for (const std::string& place : fault.suggestions)
      body += "<li><a href=\"" + E(suggestionBase + UrlEncoded(place)) + "\">" + E(place) +
              "</a></li>\n";
    body += "</ul>\n";
  }
  body += "<p><a href=\"/\">Ask again</a></p>\n";
  // The status goes into the page's title only; setting the response's own status is left to the
  // caller.
  return HtmlPage("Error " + std::to_string(status), body);
}

}  // namespace solunex::web
