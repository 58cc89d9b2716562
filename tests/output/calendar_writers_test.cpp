// The calendar's writers on hand-made rows: the text's columns and lines, CSV read back
// by Python's csv module, the JSON document, and the iCalendar file read by libical's
// parser, by Python's icalendar and by calcurse, each against the rows' own instants.

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "output/calendar_csv.h"
#include "output/calendar_ics.h"
#include "output/calendar_json.h"
#include "output/calendar_text.h"
#include "output/calendar_fixture.h"
#include "output/calendar_words.h"
#include "output/local_time_text.h"
#include "support/command_output.h"
#include "support/file_helpers.h"
#include "support/scratch_directory.h"

namespace solunex::output {
namespace {

using predict::CalendarDay;

// Three July rows and then the changeover day. The tests index this order directly: kDays[0] is 1
// July and the JSON days[3] is 1 November.
const std::vector<CalendarDay> kDays = fixture::Days();
const predict::Place kPlace = fixture::OldMystic();

// Splits at line feeds alone, so a carriage return stays on its line. A final line feed adds no
// empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Characters of UTF-8 text (its lead bytes).
std::size_t Characters(const std::string& line) {
  std::size_t count = 0;
  // A continuation byte has 10 as its top two bits, so the mask leaves 0x80. An em dash is three
  // bytes, of which just the first is counted.
  for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// "HH:MM" of the instant in UTC, its seconds dropped, as calcurse lists times.
std::string UtcClock(std::int64_t utc) {
  // ClockText rounds to the nearest minute, so the seconds have to go first: 05:20:30 would
  // otherwise read 05:21. The subtraction rounds down for instants from 1970 on, which all the
  // rows' are.
  return ClockText({utc - utc % 60, 0});
}

TEST(LocalTimeText, ReadsTheInstantInItsOffset) {
  const struct {
    predict::LocalInstant at;
    // Keeps the seconds that the clock text rounds away: one second before 1970 is 23:59:59 here
    // but 00:00 on the clock, with no date to show that it wrapped.
    const char* iso;
    const char* clock;
    // Taken from the unrounded time: 19230 seconds are 5 hours and 20.5 minutes, although the
    // clock text says 05:21.
    double hours;
  } cases[] = {
      {fixture::At(2026, 7, 1, 5, 21, fixture::kEdt), "2026-07-01T05:21:00-04:00", "05:21", 5.35},
      {fixture::At(2026, 11, 1, 1, 30, fixture::kEst), "2026-11-01T01:30:00-05:00", "01:30", 1.5},
      // The clock text to the nearest minute, as the report rounds its times.
      {{-1, 0}, "1969-12-31T23:59:59+00:00", "00:00", 23.0 + 59.0 / 60 + 59.0 / 3600},
      {{-31, 0}, "1969-12-31T23:59:29+00:00", "23:59", 23.0 + 59.0 / 60 + 29.0 / 3600},
      {{19229, 0}, "1970-01-01T05:20:29+00:00", "05:20", 5.0 + 20.0 / 60 + 29.0 / 3600},
      {{19230, 0}, "1970-01-01T05:20:30+00:00", "05:21", 5.0 + 20.5 / 60},
      {{0, 19800}, "1970-01-01T05:30:00+05:30", "05:30", 5.5},
      {{1800, -34200}, "1969-12-31T15:00:00-09:30", "15:00", 15.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsoLocalTime(c.at), c.iso);
    EXPECT_EQ(ClockText(c.at), c.clock) << c.iso;
    // The tolerance of 1e-9 hours is under four microseconds, so a value rounded to whole seconds
    // or minutes would fail wherever the case has seconds to lose.
    EXPECT_NEAR(DecimalHours(c.at), c.hours, 1e-9) << c.iso;
  }
  // Half a minute is the boundary: 89.9 seconds go down to 60, and 90.0 go up to 120. The offset
  // passes through unchanged.
  EXPECT_EQ(ToNearestMinute(89.9, -14400), (predict::LocalInstant{60, -14400}));
  EXPECT_EQ(ToNearestMinute(90.0, 0), (predict::LocalInstant{120, 0}));
}

TEST(CalendarText, OneLineADayWithinEightyColumnsAndNoBoxArt) {
  const std::string text = CalendarText(kPlace, kDays);
  const std::vector<std::string> lines = Lines(text);
  for (const std::string& line : lines) {
    // The limit is on characters, not bytes, so a letter outside ASCII takes one column here.
    EXPECT_LE(Characters(line), 80u) << line;
    EXPECT_EQ(line.find("\u2500"), std::string::npos) << line;  // no box drawing
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
  // Each day's line: date, weekday, sun, twilight, moon, two majors, two minors, phase,
  // rating, in that order.
  const struct {
    // Compared whole, padding included. A missing moonrise or second minor keeps its column as a
    // dash, and the two 01:30s of 11-01 look alike although they are an hour apart.
    const char* line;
  } dayLines[] = {
      {"07-01 Wed 05:21 20:27 04:48 21:00 19:02 04:12 11:40 23:10 04:12 19:02 WXG Good"},
      {"07-02 Thu 05:41 20:47 05:08 21:20 19:22 04:32 12:00 23:30 04:32 19:22 FM  Best"},
      {"07-03 Fri 06:01 21:07 05:28 21:40 19:42 04:52 12:20 23:50 04:52 19:42 FM  Poor"},
      {"11-01 Sun 06:23 16:39 05:54 17:08   -   14:02 01:30 13:58 01:30   -   LQ  Fair"},
  };
  // Exactly one match is wanted, so a day printed twice fails as well as one left out.
  for (const auto& d : dayLines)
    EXPECT_EQ(std::count(lines.begin(), lines.end(), d.line), 1) << d.line;
  // This is the first day's tide line. The next two days have the same tides 20 and 40 minutes
  // later, so their lines differ and the count stays at one.
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "          tide high 03:10, low 09:25, high 15:40, low 21:50"),
            1);
  // Two months, each with its heading and its best days, highest score first.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "July 2026"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "November 2026"), 1);
  const auto best = std::find(lines.begin(), lines.end(), "Best days of July 2026:");
  // If the heading is absent, best is the end iterator and the distance is 0. Stopping here keeps
  // best[1] to best[3] from reading past the end.
  ASSERT_GE(lines.end() - best, 4);
  // The days follow their scores, 0.83, 0.61 and 0.12, not their dates. The times within a day
  // keep the row's order, highest score first: 11:30, 19:05 and 04:20, each 20 minutes later on
  // this day.
  EXPECT_EQ(best[1], "  07-02 Thu Best, best times 11:50 19:25 04:40");
  EXPECT_EQ(best[2], "  07-01 Wed Good, best times 11:30 19:05 04:20");
  EXPECT_EQ(best[3], "  07-03 Fri Poor, best times 12:10 19:45 05:00");
  EXPECT_NE(text.find("Legend:"), std::string::npos);
}

TEST(CalendarText, PeriodsPastTwoGoOnTheLineUnder) {
  CalendarDay day = kDays[0];
  // Without tides there is no tide line under the day, which leaves the third major as the subject
  // of the test.
  day.tides.clear();
  // The row already has majors at 11:40 and 23:10, which fill the two columns of the day's line,
  // so this third one has to go below.
  day.majors.push_back(fixture::Period(predict::PeriodKind::kMajorOverhead,
                                       fixture::At(2026, 7, 1, 23, 58, fixture::kEdt)));
  const std::vector<std::string> lines = Lines(CalendarText(kPlace, std::vector{day}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "          major 23:58 (Moon overhead)"), 1);
}

TEST(CsvField, QuotesOnlyWhatRfc4180Needs) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {{"plain", "plain"},       {"", ""},
               {"a,b", "\"a,b\""},       {"say \"hi\"", "\"say \"\"hi\"\"\""},
               {"two\nlines", "\"two\nlines\""}, {"cr\r", "\"cr\r\""}};
  // A comma, a quote, a line feed or a lone carriage return each bring on the quoting, and inner
  // quotes are doubled. An empty field stays empty, without quotes.
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

TEST(CalendarCsv, PythonsCsvModuleReadsTheHeadersColumnsOnEveryRow) {
  const testing::ScratchDirectory scratch;
  testing::Write(scratch.Path() / "days.csv", CalendarCsv(kDays));
  // Row lengths, then the date, sunrise, moonrise and first major's centre of each row.
  const std::string read = testing::RunCommand(
      "/usr/bin/python3 -c \"import csv,sys\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
      "h = rows[0]\n"
      "print(' '.join(str(len(r)) for r in rows))\n"
      "for r in rows[1:]: print(r[h.index('date')], r[h.index('sunrise')], "
      "r[h.index('moonrise')] or '-', r[h.index('major_1_centre')])\" '" +
      (scratch.Path() / "days.csv").string() + "'");
  const std::vector<std::string> lines = Lines(read);
  // The script prints one line of row lengths and then one line for each day, five in all. The
  // check must stop the test, because lines[4] is read further down.
  ASSERT_EQ(lines.size(), 1 + kDays.size()) << read;
  // The width comes from the writer's maximum numbers of periods, tides and best times, not from
  // what a day has. The changeover day, with one minor and no tides, must therefore still fill
  // every column.
  const std::size_t columns = 8 + 4 * (kCsvMajors + kCsvMinors) + 2 + 3 * kCsvTides +
                              2 * kCsvBestTimes + 2;
  std::string counts;
  // Runs to kDays.size() inclusive because the header row is counted too, giving the same number
  // five times.
  for (std::size_t i = 0; i <= kDays.size(); ++i)
    counts += (i > 0 ? " " : "") + std::to_string(columns);
  EXPECT_EQ(lines[0], counts);
  EXPECT_EQ(lines[1], "2026-07-01 2026-07-01T05:21:00-04:00 2026-07-01T19:02:00-04:00 "
                      "2026-07-01T11:40:00-04:00");
  // The script prints a dash for the empty moonrise field. One row carries both offsets: sunrise
  // is after the change, at -05:00, and the first major is before it, at -04:00.
  EXPECT_EQ(lines[4], "2026-11-01 2026-11-01T06:23:00-05:00 - 2026-11-01T01:30:00-04:00");
  // CR LF line ends, as RFC 4180 has them.
  const std::string csv = CalendarCsv(kDays);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), std::count(csv.begin(), csv.end(), '\r'));
}

TEST(CalendarJson, EveryTimeAlsoInDecimalHours) {
  // parse throws on malformed JSON, which fails the test at once. The document is const, so []
  // cannot add a missing key, and a key must exist before it is read this way.
  const nlohmann::json document = nlohmann::json::parse(CalendarJson(kPlace, kDays));
  EXPECT_EQ(document["place"], "Old Mystic");
  EXPECT_TRUE(document["tideStation"]);
  // Stops the test on a wrong length, since the loop and the later checks index the array up to
  // days[3].
  ASSERT_EQ(document["days"].size(), kDays.size());
  for (std::size_t i = 0; i < kDays.size(); ++i) {
    const nlohmann::json& day = document["days"][i];
    const CalendarDay& row = kDays[i];
    EXPECT_EQ(day["date"], IsoDate(row.date));
    // Each fixture row sets its sunrise, so the optional can be dereferenced. Moonrise could not
    // be handled like this, as the changeover day has none.
    EXPECT_EQ(day["sunrise"]["iso"], IsoLocalTime(*row.sunrise));
    // A tolerance of 1e-12 needs the number written with nearly all the digits of a double; a few
    // decimals would not pass.
    EXPECT_NEAR(day["sunrise"]["hours"].get<double>(), DecimalHours(*row.sunrise), 1e-12);
    EXPECT_EQ(day["sunrise"]["utc"], row.sunrise->utc);
    EXPECT_EQ(day["majors"].size(), row.majors.size());
    EXPECT_EQ(day["minors"].size(), row.minors.size());
    EXPECT_EQ(day["tides"].size(), row.tides.size());
    EXPECT_EQ(day["bestTimes"].size(), row.bestTimes.size());
    EXPECT_EQ(day["rating"], DayRatingName(row.rating));
  }
  const nlohmann::json& july = document["days"][0];
  EXPECT_EQ(july["majors"][0]["kind"], "overhead");
  EXPECT_NEAR(july["majors"][0]["centre"]["hours"].get<double>(), 11.0 + 40.0 / 60, 1e-12);
  EXPECT_EQ(july["tides"][0]["kind"], "high");
  EXPECT_EQ(july["phase"], "waxing gibbous");
  // A day without a moonrise has the key with a null value, so readers find the same keys on each
  // day.
  EXPECT_TRUE(document["days"][3]["moonrise"].is_null());
  // The offset is what tells this 01:30 from the major's 01:30 at -04:00 on the same day.
  EXPECT_EQ(document["days"][3]["minors"][0]["centre"]["iso"], "2026-11-01T01:30:00-05:00");
}

TEST(ParseIcsEvents, ReadsAListOfKnownKindsOnce) {
  const struct {
    const char* list;
    bool accepted;
    IcsEvents events;
  } cases[] = {
      {"major,minor,best", true, {true, true, true, false, false}},
      {"tide", true, {false, false, false, true, false}},
      {"phase,major", true, {true, false, false, false, true}},
      {"major,minor,best,tide,phase", true, {true, true, true, true, true}},
      {"", false, {}},
      {"major,", false, {}},
      {",major", false, {}},
      {"major, minor", false, {}},
      {"Major", false, {}},
      {"tides", false, {}},
      {"best,best", false, {}},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so that a rejected list can be seen to leave the defaults alone and
    // nothing carries over from the case before.
    IcsEvents events;
    std::string error;
    EXPECT_EQ(ParseIcsEvents(c.list, events, error), c.accepted) << c.list;
    // The error text is filled exactly when the list is refused.
    EXPECT_EQ(error.empty(), c.accepted) << c.list << ": " << error;
    EXPECT_EQ(events, c.accepted ? c.events : IcsEvents{}) << c.list;  // untouched on error
  }
  IcsEvents events;
  std::string error;
  ParseIcsEvents("major,x\x1b", events, error);
  // The escape character comes out as the four visible characters \x1b, both in the quoted kind
  // and in the quoted list, so the message cannot send control codes to a terminal.
  EXPECT_EQ(error, "unknown event kind 'x\\x1b' in 'major,x\\x1b' (expected a list of major, "
                   "minor, best, tide, phase)");
}

IcsSettings AllEvents(const char* zone) {
  IcsSettings settings;
  settings.zoneName = zone;
  settings.events = {true, true, true, true, true};
  settings.alarmMinutes = 45;
  // Midnight UTC on 21 June 2026, the DTSTAMP looked for below. A fixed stamp makes the file the
  // same on each run.
  settings.stampUtc = 1782000000;
  return settings;
}

// Owns a parsed calendar, and its destructor frees the whole tree with the events in it. It must
// not be copied, as both copies would free the same tree.
struct Component {
  icalcomponent* component;
  ~Component() { icalcomponent_free(component); }
};

// Every event's UID and its start, in UTC seconds, as libical reads them (a TZID through
// the file's own VTIMEZONE).
std::map<std::string, std::int64_t> StartsThroughTheFilesZone(const std::string& file) {
  const Component calendar{icalparser_parse_string(file.c_str())};
  std::map<std::string, std::int64_t> starts;
  // Text that libical cannot parse gives an empty map, so the caller's comparison fails instead of
  // a null component being walked.
  if (calendar.component == nullptr) return starts;
  icalcomponent* vtimezone =
      icalcomponent_get_first_component(calendar.component, ICAL_VTIMEZONE_COMPONENT);
  icaltimezone* zone = nullptr;
  if (vtimezone != nullptr) {
    zone = icaltimezone_new();
    // The zone takes ownership of the component it is given. The VTIMEZONE still belongs to the
    // calendar, so the zone gets a clone; sharing it would free it twice.
    icaltimezone_set_component(zone, icalcomponent_new_clone(vtimezone));
  }
  for (icalcomponent* event =
           icalcomponent_get_first_component(calendar.component, ICAL_VEVENT_COMPONENT);
       event != nullptr;
       event = icalcomponent_get_next_component(calendar.component, ICAL_VEVENT_COMPONENT)) {
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype time = icalproperty_get_dtstart(start);
    // A TZID on the start means local time, to be read through the file's zone. A start without
    // one is read as UTC, which also puts an all-day date at midnight UTC.
    const bool local = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER) != nullptr;
    // Keyed by UID, so two events with the same UID would leave one entry. The uniqueness check
    // further down relies on this.
    starts[icalcomponent_get_uid(event)] = icaltime_as_timet_with_zone(
        time, local ? zone : icaltimezone_get_utc_timezone());
  }
  // The 1 asks for the structure itself to be freed along with its contents.
  if (zone != nullptr) icaltimezone_free(zone, 1);
  return starts;
}

// The UTC starts the rows give each timed event, by the UIDs' kind and number.
std::map<std::string, std::int64_t> ExpectedStarts() {
  std::map<std::string, std::int64_t> starts;
  for (const CalendarDay& day : kDays) {
    char key[40];
    // The row's month counts from 0, hence the + 1. The date is the local one: the tide at 21:50
    // EDT on 1 July is 01:50 UTC on the 2nd but keeps the key 20260701.
    std::snprintf(key, sizeof key, "%04d%02d%02d", day.date.year, day.date.month + 1, day.date.day);
    // The number runs over all the majors of the day, whatever their kind, and starts again for
    // each group: overhead-1, underfoot-2, then moonset-1.
    int n = 0;
    for (const auto& p : day.majors)
      starts[std::string(key) + "-major-" + (p.kind == predict::PeriodKind::kMajorOverhead ? "overhead-" : "underfoot-") + std::to_string(++n)] = p.start.utc;
    n = 0;
    for (const auto& p : day.minors)
      starts[std::string(key) + "-minor-" + (p.kind == predict::PeriodKind::kMinorMoonrise ? "moonrise-" : "moonset-") + std::to_string(++n)] = p.start.utc;
    n = 0;
    for (const auto& b : day.bestTimes) starts[std::string(key) + "-best-" + std::to_string(++n)] = b.at.utc;
    // High and low waters share one count, so a summer day gives high-1, low-2, high-3 and low-4.
    n = 0;
    for (const auto& t : day.tides)
      starts[std::string(key) + (t.high ? "-high-" : "-low-") + std::to_string(++n)] = t.at.utc;
  }
  return starts;
}

TEST(CalendarIcs, LibicalReadsEveryEventAtItsInstantThroughTheFilesOwnZone) {
  // A zone name with a slash, one without, no name at all, and a name that is no zone. The last
  // two must give a file without a VTIMEZONE.
  for (const char* zoneName : {"America/New_York", "EST5EDT", "", "No/Such_Zone"}) {
    const std::string file = CalendarIcs(kPlace, kDays, AllEvents(zoneName));
    const bool zoned = std::string(zoneName).find('/') != std::string::npos
                           ? std::string(zoneName) == "America/New_York"
                           : !std::string(zoneName).empty();
    EXPECT_EQ(file.find("BEGIN:VTIMEZONE\r\nTZID:" + std::string(zoneName) + "\r\n") !=
                  std::string::npos,
              zoned)
        << zoneName;
    EXPECT_EQ(file.find(";TZID=" + std::string(zoneName) + ":") != std::string::npos, zoned)
        << zoneName;
    // libical puts this word in the TZIDs of its built-in zones. The file has to carry the plain
    // name it was asked for instead.
    EXPECT_EQ(file.find("freeassociation"), std::string::npos) << zoneName;
    std::map<std::string, std::int64_t> read;
    for (const auto& [uid, start] : StartsThroughTheFilesZone(file)) {
      if (uid.find("-phase-") != std::string::npos) continue;  // all-day
      // Cuts off the place and the host, leaving keys like those of ExpectedStarts. If the suffix
      // is not found, the whole UID stays and the comparison fails.
      read[uid.substr(0, uid.find("-4123N07158W@solunex"))] = start;
    }
    // The expected instants are the same for all four names: the zone may change how a time is
    // written, never when it is.
    EXPECT_EQ(read, ExpectedStarts()) << zoneName;
  }
}

TEST(CalendarIcs, TheAmbiguousHourIsWrittenInUtcAndTheRestLocally) {
  // The first major is centred on 05:30 UTC and runs from 04:30 to 06:30. Its start reads 00:30,
  // which the clock shows once, so it can be local; its end reads 01:30, which needs UTC to be
  // clear.
  const std::string file = CalendarIcs(kPlace, kDays, AllEvents("America/New_York"));
  // The changeover day's major: 00:30 EDT to 01:30 EST (06:30 UTC, a reading shown twice).
  EXPECT_NE(file.find("DTSTART;TZID=America/New_York:20261101T003000\r\nDTEND:20261101T063000Z\r\n"),
            std::string::npos);
  // The first July major is centred on 11:40, an hour each side. Neither end is ambiguous, so both
  // are local.
  EXPECT_NE(file.find("DTSTART;TZID=America/New_York:20260701T104000\r\n"
                      "DTEND;TZID=America/New_York:20260701T124000\r\n"),
            std::string::npos);
}

TEST(CalendarIcs, EventsSummariesUidsAlarmsAndChoices) {
  IcsSettings settings = AllEvents("America/New_York");
  const std::string all = CalendarIcs(kPlace, kDays, settings);
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  std::size_t periods = 0, best = 0, tides = 0;
  for (const CalendarDay& day : kDays) {
    // With these rows the sums are 15 periods, 10 best times and 12 tides, 37 timed events. The
    // phases bring the file to 40.
    periods += day.majors.size() + day.minors.size();
    best += day.bestTimes.size();
    tides += day.tides.size();
  }
  // Phases: the first day and each change (waxing gibbous, full, last quarter).
  EXPECT_EQ(count(all, "BEGIN:VEVENT"), periods + best + tides + 3);
  // Phase events have no alarm, so the 3 added to the events and the stamps is absent here.
  EXPECT_EQ(count(all, "BEGIN:VALARM"), periods + best + tides);
  EXPECT_EQ(count(all, "TRIGGER:-PT45M"), periods + best + tides);
  EXPECT_EQ(count(all, "DTSTAMP:20260621T000000Z"), periods + best + tides + 3);
  EXPECT_EQ(count(all, "SUMMARY:Major period (Moon overhead) \u2014 Good day\r\n"), 1u);
  // The changeover day is the one fair day, and its single minor is a moonset.
  EXPECT_EQ(count(all, "SUMMARY:Minor period (moonset) \u2014 Fair day\r\n"), 1u);
  EXPECT_EQ(count(all, "SUMMARY:Best time \u2014 Best day\r\n"), 3u);
  // iCalendar text needs its commas escaped with a backslash. The height of 3.12 is shown to one
  // decimal, and each of the three summer days has one such tide.
  EXPECT_EQ(count(all, "SUMMARY:High water\\, 3.1 ft\r\n"), 3u);
  // The second day's 90 + 2 percent. The third day is full too, but the phase has not changed, so
  // it adds no event.
  EXPECT_EQ(count(all, "SUMMARY:Moon: full (92% lit)\r\nLOCATION"), 1u);
  // The end date of an all-day event is exclusive, so a single day ends on the next date.
  EXPECT_EQ(count(all, "DTSTART;VALUE=DATE:20261101\r\nDTEND;VALUE=DATE:20261102\r\n"), 1u);
  // UIDs: unique, and the same in a later export (a re-import updates).
  const std::map<std::string, std::int64_t> starts = StartsThroughTheFilesZone(all);
  EXPECT_EQ(starts.size(), count(all, "BEGIN:VEVENT"));
  // Just the stamp moves, by a day. The UIDs and starts must not depend on it, or a second import
  // would duplicate the events.
  settings.stampUtc += 86400;
  EXPECT_EQ(StartsThroughTheFilesZone(CalendarIcs(kPlace, kDays, settings)), starts);
  // The default choice: periods and best times only, no alarm.
  IcsSettings plain;
  plain.zoneName = "America/New_York";
  const std::string chosen = CalendarIcs(kPlace, kDays, plain);
  EXPECT_EQ(count(chosen, "BEGIN:VEVENT"), periods + best);
  EXPECT_EQ(count(chosen, "BEGIN:VALARM"), 0u);
  plain.events = {false, false, false, true, false};
  EXPECT_EQ(count(CalendarIcs(kPlace, kDays, plain), "BEGIN:VEVENT"), tides);
}

TEST(CalendarIcs, PythonsIcalendarReadsTheSameInstants) {
  const testing::ScratchDirectory scratch;
  testing::Write(scratch.Path() / "days.ics", CalendarIcs(kPlace, kDays, AllEvents("America/New_York")));
  // An all-day DTSTART decodes to a plain date, not a datetime, and is skipped, which leaves out
  // the phases. timestamp() turns the zoned times into UTC seconds.
  const std::string read = testing::RunCommand(
      "/usr/bin/python3 -c \"import icalendar,sys,datetime\n"
      "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
      "for e in cal.walk('VEVENT'):\n"
      "  s = e.decoded('DTSTART')\n"
      "  if isinstance(s, datetime.datetime): print(str(e['UID']).split('-4123N')[0], int(s.timestamp()))\n"
      "\" '" + (scratch.Path() / "days.ics").string() + "'");
  std::map<std::string, std::int64_t> read_starts;
  std::istringstream in(read);
  // Takes the output as pairs of UID and seconds. This works because the UIDs contain no spaces.
  for (std::string uid; in >> uid;) in >> read_starts[uid];
  EXPECT_EQ(read_starts, ExpectedStarts()) << read;
}

// calcurse's listing under TZ=UTC, after importing the file: " - HH:MM -> HH:MM", a line
// end, a tab and the summary for each appointment.
std::string CalcurseListing(const std::string& file, const char* from, int days) {
  const testing::ScratchDirectory scratch;
  testing::Write(scratch.Path() / "days.ics", file);
  // A data directory of its own keeps the import apart from any calendar the user has. Both
  // commands below must name the same one.
  std::filesystem::create_directory(scratch.Path() / "calcurse");
  const std::string directory = (scratch.Path() / "calcurse").string();
  testing::RunCommand("calcurse -D '" + directory + "' -i '" +
                      (scratch.Path() / "days.ics").string() + "' >/dev/null 2>&1");
  // Error output is kept in the result, so a failed query shows its reason in the test's message.
  return testing::RunCommand("TZ=UTC calcurse -D '" + directory + "' -Q --from " + from +
                             " --days " + std::to_string(days) + " 2>&1");
}

TEST(CalendarIcs, CalcurseImportsThePeriodsAtTheirUtcTimes) {
  const std::string file = CalendarIcs(kPlace, kDays, AllEvents("America/New_York"));
  // Seven days leave room for periods that fall on a later UTC date: the third day's last major
  // starts at 22:50 EDT, which is 02:50 UTC on 4 July.
  const std::string july = CalcurseListing(file, "07/01/2026", 7);
  const std::string november = CalcurseListing(file, "11/01/2026", 1);
  // Without the first day's heading the import or the listing has failed, and each search below
  // would fail for the same reason.
  ASSERT_NE(july.find("07/01/26:"), std::string::npos) << july;
  for (const CalendarDay& day : kDays) {
    // Months count from 0, so 6 is July.
    const std::string& listing = day.date.month == 6 ? july : november;
    for (const auto* periods : {&day.majors, &day.minors})
      for (const predict::CalendarPeriod& p : *periods) {
        // One that ends on the next UTC day shows "..:.." for its end on its first.
        const bool sameDay = p.start.utc / 86400 == p.end.utc / 86400;
        // The third day's moonrise period runs from 23:12 to 00:12 UTC, so its entry reads "23:12
        // -> ..:..".
        const std::string appointment = " - " + UtcClock(p.start.utc) + " -> " +
                                        (sameDay ? UtcClock(p.end.utc) : "..:..") + "\n\t" +
                                        std::string(PeriodTitle(p.kind));
        EXPECT_NE(listing.find(appointment), std::string::npos)
            << IsoDate(day.date) << " " << appointment << "\n" << listing;
      }
  }
}

}  // namespace
}  // namespace solunex::output
