/*
 * Declares the program's options and commands to CLI11 and turns a command line into a
 * ParseResult. Each option is bound to a variable that parsing fills; relations between options
 * are declared with needs and excludes where CLI11 can express them and checked by hand after the
 * parse where it cannot. A command's own options are copied into the result once that command was
 * given and its checks passed. Help, version and errors meet in the catch clauses, which set the
 * exit flag and status.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/standard_output.h"
#include "core/year_tables.h"
#include "output/calendar_ics.h"
#include "output/calendar_span.h"
#include "output/message_text.h"
#include "output/text_forms.h"
#include "platform/clock.h"
#include "printing/model_names.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;
// SOLUNEX_VERSION is the CMake project's version.
const char* const kVersion = "solunex " SOLUNEX_VERSION " (Connecticut, release 'H')";
// The end of --help: what the manual page's EXIT STATUS, ENVIRONMENT and FILES say.
const char* const kHelpFooter =
    "Exit status: 0 success; 1 failure (profile, graphics, output, no place found, display\n"
    "lost); 2 usage error (bad option, place, date or key script; --window without a\n"
    "display; a helper program missing); 128+N ended by signal N.\n"
    "Environment: TZ (time zone: America/New_York or a POSIX rule; default EST5EDT),\n"
    "DISPLAY and WAYLAND_DISPLAY (for --window), XDG_CONFIG_HOME and HOME (where the\n"
    "profile is), TERM, NO_COLOR.\n"
    "Files: userpro.fil in the working directory when there is one, else\n"
    "$XDG_CONFIG_HOME/solunex/userpro.fil (default ~/.config/solunex/userpro.fil): the\n"
    "place, printer and special places; /usr/share/xtide/*.tcd: the tide stations\n"
    "(--harmonics), their index kept in $XDG_CACHE_HOME/solunex (~/.cache/solunex).\n"
    "More in solunex(1).";
const char* const kDateHelp =
    "MM-DD of the prediction year, YYYY-MM-DD (sets the year), today or tomorrow";

// A whole number from first to last (0 <= first <= last) in decimal digits alone. It
// gives the number back without leading zeros, which CLI11 would read as octal.
CLI::Validator DecimalInRange(int first, int last) {
  const std::string range = std::to_string(first) + " to " + std::to_string(last);
  // The captures are copies because the validator runs during the parse, after this function has
  // returned. ParseDecimal gets the upper bound and the lambda tests the lower one. With 0 to 123,
  // "007" is accepted and handed on as "7".
  return CLI::Validator(
      [first, last, range](std::string& text) -> std::string {
        int value = 0;
        if (output::ParseDecimal(text, last, value) && value >= first) {
          text = std::to_string(value);
          // To CLI11 an empty string means the text is accepted; any other string is the reason
          // for refusing it.
          return "";
        }
        return "expected a whole number from " + range + " in decimal digits, got '" + text + "'";
      },
      "INT " + range);
}

// The parse error as one line: CLI11 quotes the arguments as they were given, so each
// of them, and each value after an '=', is escaped and cut.
std::string ParseErrorLine(const CLI::ParseError& error, int argc, const char* const* argv) {
  // These are views into argv, so nothing is copied and argv has to outlive the call.
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    arguments.push_back(argument);
    // The part after the first '=' is listed by itself because a message may quote the value
    // without its option: "--month=2026-13" adds "2026-13" too, and "--name=a=b" adds "a=b".
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) arguments.push_back(argument.substr(equals + 1));
  }
  return output::MessageWithUserTexts(error.what(), arguments);
}

// Prints the help or the version CLI11 made for the request: 0, or 1 when it could not
// be written.
int PrintedHelp(const CLI::App& app, const CLI::ParseError& request) {
  std::ostringstream text;
  // Both of exit's streams are the same buffer, so the text goes out through WriteOutput wherever
  // CLI11 sends it. The status exit returns is dropped in favour of WriteOutput's, which knows
  // whether the writing worked.
  app.exit(request, text, text);
  return WriteOutput(text.str());
}

// Adds --lat, --lon, --zone, --name and --station to a command, a free place or a
// published tide station in place of --place (which they exclude).
void AddFreePlaceOptions(CLI::App& command, CLI::Option* place, FreePlaceOptions& free) {
  // CLI11 keeps references to the fields of free and writes them during the parse, so the struct
  // must still exist then; ParseOptions keeps each one as a local for that reason.
  CLI::Option* latitude = command.add_option(
      "--lat", free.latitude,
      "latitude of a free place instead of --place: decimal degrees, north positive "
      "(41.3554), or degrees and minutes (41\u00B021'N, \"41 21 N\")");
  CLI::Option* longitude = command.add_option(
      "--lon", free.longitude,
      "longitude of a free place: decimal degrees, east positive (-71.9659), or degrees and "
      "minutes (71\u00B058'W, \"71 58 W\")");
  // Needing each other makes the pair all or nothing: --lat alone is a parse error. This is what
  // lets FreePlaceOptions::Given() be content with either of the two. An exclusion works in both
  // directions, so --place needs no matching call.
  latitude->needs(longitude)->excludes(place);
  longitude->needs(latitude)->excludes(place);
  CLI::Option* station =
      command
          .add_option("--station", free.station,
                      "a tide station (reference or subordinate) of the harmonics database instead of --place: "
                      "its name or words of it (\"Boston\"), or its NOAA id (8443970)")
          ->excludes(place)
          ->excludes(latitude)
          ->excludes(longitude);
  // Needing the latitude is enough to get both coordinates, since the latitude needs the
  // longitude. The word is matched exactly, so "Nearest" is refused.
  CLI::Option* tide =
      command
          .add_option("--tide", free.tide,
                      "with --lat and --lon, 'nearest': the tide of the nearest height station "
                      "of the harmonics database, within 50 km")
          ->check(CLI::IsMember({"nearest"}))
          ->needs(latitude);
  // No needs() here or on --zone: needs() asks for every option it names, while these two go with
  // one of several. RequireZonePlace makes that check after the parse.
  command.add_option("--harmonics", free.harmonics,
                     "the harmonics database file of --station or --tide (default: the first "
                     "*.tcd in /usr/share/xtide)");
  tide->excludes(station);
  command.add_option("--zone", free.zone,
                     "time zone of the free place or the station, from the system's database "
                     "(America/New_York; default: TZ's, or the station's own)");
  command.add_option("--name", free.name, "name of the free place (default: its coordinates)")
      ->needs(latitude);
}

// --zone belongs to a free place or a station, --harmonics to a station or a nearest tide.
void RequireZonePlace(const FreePlaceOptions& free) {
  // These errors must be thrown inside ParseOptions' try block, whose catch turns them into one
  // line on standard error and status 2.
  if (free.zone && !free.Given() && !free.station)
    throw CLI::ValidationError("--zone requires --lat and --lon, or --station");
  if (free.harmonics && !free.station && !free.tide)
    throw CLI::ValidationError("--harmonics requires --station or --tide");
}

// A command that predicts for a place needs --place, --lat and --lon, or --station.
void RequirePlace(const std::string& command, const std::string& place,
                  const FreePlaceOptions& free) {
  RequireZonePlace(free);
  // The text is tested and not whether the option was given, so an empty --place counts as none.
  if (place.empty() && !free.Given() && !free.station)
    throw CLI::ValidationError(command, "give --place, --lat and --lon, or --station");
}

}  // namespace

// Called once for the program and once each for report, chart and calendar, always with the same
// year variable, so a later value would overwrite an earlier one; ParseOptions therefore counts
// the uses. The limits in the help and in the validator come from the same constants and cannot
// drift apart.
CLI::Option* AddYearOption(CLI::App& app, std::optional<int>& year) {
  const std::string first = std::to_string(core::kFirstPredictionYear);
  const std::string last = std::to_string(core::kLastPredictionYear);
  const std::string help = "year of the predictions, " + first + " to " + last +
                           " (default: the clock's year, or " +
                           std::to_string(core::kPredictionYear) + " outside " + first + " to " +
                           last + ")";
  // It has to be transform and not check, because CLI11 drops the changes a validator makes to the
  // text under check. The same holds for the other uses of DecimalInRange: "--days 010" arrives as
  // 10, where the octal reading would give 8.
  return app.add_option("--year", year, help)
      ->transform(DecimalInRange(core::kFirstPredictionYear, core::kLastPredictionYear));
}

ParseResult ParseOptions(int argc, const char* const* argv) {
  ParseResult result;
  // A reference into the result, so options are written there while the parse runs; after an error
  // some may already be set, and the exit flag has to be looked at first.
  Options& options = result.options;
  CLI::App app{"Fishing and wildlife-activity predictions for Connecticut.", "solunex"};
  app.set_version_flag("--version", kVersion);
  app.footer(kHelpFooter);
  // No command or one; a second command is an error.
  app.require_subcommand(0, 1);
  // Kept as text during the parse; its form is checked and its value made afterwards.
  std::string now;

  // Throw makes a second --headless an error. The pointer is kept because the options below refer
  // to it.
  auto* headless =
      app.add_flag("--headless", options.headless, "run without a screen, keys from a script")
          ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_flag("--window", options.window, "run in a desktop window instead of the terminal")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
      ->excludes(headless);
  // Excluded by --keys below, so a script comes from the text or from a file, not from both.
  CLI::Option* keysText =
      app.add_option("--keys-text", options.keysText, "key script text, e.g. \"Down Enter Esc\"")
          ->needs(headless);
  app.add_option("--keys", options.keysFile, "key script file (headless)")
      ->check(CLI::ExistingFile)
      ->needs(headless)
      ->excludes(keysText);
  app.add_option("--screens", options.screensDirectory,
                 "directory for a record of the screen at every wait for a key")
      ->needs(headless);
  app.add_option("--png", options.pngFile, "write the last graphics screen to this PNG file")
      ->needs(headless);
  // The initial value is the default when --screen is not given, and it also has to be one of the
  // names compared after the parse.
  std::string screen = "vga";
  // With ignore_case, transform replaces the text by the list's own spelling: "EGA" becomes "ega",
  // which the plain comparisons after the parse rely on.
  app.add_option("--screen", screen,
                 "graphics mode the chart finds: vga (640 x 480), "
                 "ega (640 x 350) or cga (640 x 200)")
      ->transform(CLI::IsMember({"vga", "ega", "cga"}, CLI::ignore_case));
  CLI::Option* nowOption = app.add_option(
      "--now", now, "fixed local clock, e.g. 2026-06-20T09:00 or 2026-06-20T09:00:30");
  // The null places are filled as the three commands are declared. All four must be set before the
  // parse, since count() is then called on each.
  CLI::Option* years[] = {AddYearOption(app, options.year), nullptr, nullptr, nullptr};

  ReportOptions report;
  CLI::App* reportCommand =
      app.add_subcommand("report", "print the prediction for a place and date, no screen");
  CLI::Option* reportPlace = reportCommand->add_option(
      "--place", report.place,
      "\"Hartford, Hartford F-H\" as the name search lists it, or letters \"A K O\"");
  AddFreePlaceOptions(*reportCommand, reportPlace, report.freePlace);
  // The date is required but stays text here; SelectDate reads it later against the run's date
  // rules, where the year and today are known.
  reportCommand->add_option("--date", report.date, kDateHelp)->required();
  years[1] = AddYearOption(*reportCommand, options.year);
  reportCommand->add_flag("--json", report.json, "JSON instead of text")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);

  ChartOptions chart;
  CLI::App* chartCommand =
      app.add_subcommand("chart",
                         "draw the chart for a place and date to a PNG file or as printer "
                         "output to a file, no screen");
  // --screen and --now may follow the command.
  chartCommand->fallthrough();
  AddFreePlaceOptions(*chartCommand,
                      chartCommand->add_option("--place", chart.place, "a place as for report"),
                      chart.freePlace);
  chartCommand->add_option("--date", chart.date, kDateHelp)->required();
  years[2] = AddYearOption(*chartCommand, options.year);
  chartCommand->add_option("--png", chart.pngFile, "the PNG file to write");
  CLI::Option* print = chartCommand->add_option(
      "--print", chart.printFile, "the file to write the printer output to, as 'P' sends it");
  // Left unset when not given, and RunChartCommand then takes the profile's model, so the default
  // cannot be filled in here.
  chartCommand
      ->add_option("--model", chart.modelRow,
                   "printer model row 0-123 for --print (default: the profile's)")
      ->transform(DecimalInRange(0, printing::kPrinterModelCount - 1))
      ->needs(print);
  // RunChartCommand casts this number to a PlotMode, so the range set here keeps the cast within
  // the modes. Whether a tide mode suits the place is decided there, once the place is known.
  chartCommand
      ->add_option("--mode", chart.mode,
                   "plot mode: 3 tide, 2 coastal legend (tide stations), 0 inland legend, "
                   "1 no legend; the chart's own choice by default")
      ->transform(DecimalInRange(0, 3));

  CalendarOptions calendar;
  CLI::App* calendarCommand = app.add_subcommand(
      "calendar", "print the calendar of a place for a month, a run of days or a year, no screen");
  // As for chart, so "calendar --now 2026-06-20T09:00" works. A command's own options are looked
  // up first, so --year after the command is still the command's.
  calendarCommand->fallthrough();
  AddFreePlaceOptions(*calendarCommand,
                      calendarCommand->add_option(
                          "--place", calendar.place,
                          "a place as for report (default: the profile's)"),
                      calendar.freePlace);
  // A month stands against --from and --days, which may be given together or singly;
  // CalendarSpanOf makes the days out of whichever are set.
  CLI::Option* month = calendarCommand->add_option(
      "--month", calendar.span.month, "YYYY-MM, or MM of the year (default: the current month)");
  calendarCommand->add_option("--from", calendar.span.from, "first date, as --date for report")
      ->excludes(month);
  calendarCommand
      ->add_option("--days", calendar.span.days,
                   "how many days from --from (default 1; from today without --from)")
      ->transform(DecimalInRange(1, output::kMaxCalendarDays))
      ->excludes(month);
  years[3] = AddYearOption(*calendarCommand, options.year);
  // Added to the shared help text because a year with nothing else has a meaning of its own for
  // this command.
  years[3]->description(years[3]->get_description() +
                        "; alone, the calendar of that whole year");
  // One bool for each flag, as CLI11 binds them singly; they become one CalendarFormat after the
  // parse.
  bool csvFlag = false, jsonFlag = false, icsFlag = false;
  CLI::Option* csv = calendarCommand->add_flag("--csv", csvFlag, "CSV (RFC 4180) instead of text");
  CLI::Option* json =
      calendarCommand->add_flag("--json", jsonFlag, "JSON instead of text")->excludes(csv);
  // Each format excludes those declared before it, and as exclusion works both ways, that covers
  // every pair.
  CLI::Option* ics = calendarCommand->add_flag("--ics", icsFlag, "iCalendar instead of text")
                         ->excludes(csv)
                         ->excludes(json);
  for (CLI::Option* format : {csv, json, ics})
    format->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  // The default list is the initial value in CalendarOptions and needs no --ics; the condition
  // applies when the option is given. The words are not checked here: RunCalendarCommand has them
  // parsed and reports a bad one as a usage error.
  calendarCommand
      ->add_option("--events", calendar.events,
                   "the iCalendar events: a list of major, minor, best, tide, phase "
                   "(default major,minor,best)")
      ->needs(ics);
  calendarCommand
      ->add_option("--ics-alarm", calendar.alarmMinutes,
                   "an alarm this many minutes before each timed event")
      ->transform(DecimalInRange(0, output::kMaxAlarmMinutes))
      ->needs(ics);

  // Named for --help only: Run hands "serve" to the server program before any parsing.
  app.add_subcommand("serve",
                     "serve the predictions as web pages and a JSON API (solunex serve --help)");

  PlacesOptions places;
  CLI::App* placesCommand = app.add_subcommand(
      "places", "list the places a text names (all without one), as --place takes them");
  // Without leading dashes the name declares a positional argument, so the words follow the
  // command directly.
  placesCommand->add_option("text", places.text,
                            "words of the name, in any case, with or without accents");
  placesCommand->add_option("--near", places.near,
                            "LAT,LON in decimal degrees (north and east positive): nearest first");
  CLI::Option* stationsFlag =
      placesCommand
          ->add_flag("--stations", places.stations,
                     "the published height stations too, as --station takes them")
          ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  // Here a single option is the condition, so needs() can state it, unlike for the --harmonics of
  // a free place.
  placesCommand
      ->add_option("--harmonics", places.harmonics,
                   "the harmonics database file of --stations (default: the first *.tcd in "
                   "/usr/share/xtide)")
      ->needs(stationsFlag);
  placesCommand->add_flag("--json", places.json, "JSON instead of text")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  // For the shell's completion of --place; an empty group keeps it out of --help.
  placesCommand->add_option("--complete", places.complete, "the place texts that begin so")
      ->group("");

  try {
    // What follows reads counts and values that exist once this has returned, and its throws end
    // in the catch clauses below. CLI11 limits each --year by itself, so the sum catches one
    // before and one after a command: "--year 2026 report --year 2027" counts two.
    app.parse(argc, argv);
    // The program and its commands each have a --year; all write the one year.
    if (years[0]->count() + years[1]->count() + years[2]->count() + years[3]->count() > 1)
      throw CLI::ValidationError("--year", "given more than once");
    if (nowOption->count() > 0) {
      // The shape is tested before the value. A text of another shape, and one of the right shape
      // that ParseLocalDateTime gives nothing for, meet in the same error.
      if (output::HasShape(now, output::kIsoMinuteShape) ||
          output::HasShape(now, output::kIsoSecondShape))
        options.now = platform::ParseLocalDateTime(now);
      if (!options.now)
        throw CLI::ValidationError(
            "--now", "expected YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, got '" + now + "'");
    }
    // The copy is made after the check, so options.report is set by this command alone.
    if (reportCommand->parsed()) {
      RequirePlace("report", report.place, report.freePlace);
      options.report = report;
    }
    if (chartCommand->parsed()) {
      RequirePlace("chart", chart.place, chart.freePlace);
      // Either file will do, or both, which needs() cannot say. Without the test the chart would
      // be drawn and written nowhere.
      if (chart.pngFile.empty() && chart.printFile.empty())
        throw CLI::ValidationError("chart", "give --png FILE, --print FILE or both");
      options.chart = chart;
    }
    if (calendarCommand->parsed()) {
      // Only the zone and harmonics rules apply, not RequirePlace, because a calendar without a
      // place uses the profile's.
      RequireZonePlace(calendar.freePlace);
      // At most one flag is true, as the three exclude each other, so the order of the tests does
      // not matter; none means text.
      calendar.format = csvFlag    ? CalendarFormat::kCsv
                        : jsonFlag ? CalendarFormat::kJson
                        : icsFlag  ? CalendarFormat::kIcs
                                   : CalendarFormat::kText;
      options.calendar = calendar;
    }
    if (placesCommand->parsed()) options.places = places;
    // IsMember let through three names in lower case, so what is neither cga nor ega is vga.
    options.screen = screen == "cga"   ? platform::graphics::ScreenMode::kCga
                     : screen == "ega" ? platform::graphics::ScreenMode::kEga
                                       : platform::graphics::ScreenMode::kVga;
  } catch (const CLI::Success& helpOrVersion) {
    // CLI11 reports --help and --version by throwing too. Success derives from ParseError, so this
    // clause has to stand before the next one, or a request for help would end as a usage error.
    result.exit = true;
    result.exitStatus = PrintedHelp(app, helpOrVersion);
  } catch (const CLI::ParseError& e) {
    // Takes both CLI11's own errors and those thrown above, so every refusal has the same form and
    // status.
    std::fprintf(stderr, "solunex: %s\n", ParseErrorLine(e, argc, argv).c_str());
    result.exit = true;
    result.exitStatus = kUsageError;
  }
  return result;
}

}  // namespace solunex::cli
