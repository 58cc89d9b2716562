/*
 * Gives the fixed words for period kinds, phases and tides, mostly from constant tables indexed by
 * the enum's value; the views returned point at string literals and so stay valid for the whole
 * run.
 */
#include "output/calendar_words.h"

namespace solunex::output {
namespace {

struct PeriodWords {
  std::string_view title, centre, key;
};

// By PeriodKind.
constexpr PeriodWords kPeriodWords[] = {
    {"Major period (Moon overhead)", "Moon overhead", "overhead"},
    {"Major period (Moon underfoot)", "Moon underfoot", "underfoot"},
    {"Minor period (moonrise)", "moonrise", "moonrise"},
    {"Minor period (moonset)", "moonset", "moonset"},
};

// The index is not checked: a kind added to or moved in PeriodKind needs its row at the same
// position in the table.
const PeriodWords& WordsOf(predict::PeriodKind kind) {
  return kPeriodWords[static_cast<int>(kind)];
}

}  // namespace

std::string_view PeriodTitle(predict::PeriodKind kind) {
  return WordsOf(kind).title;
}

std::string_view PeriodCentre(predict::PeriodKind kind) {
  return WordsOf(kind).centre;
}

std::string_view PeriodKey(predict::PeriodKind kind) {
  return WordsOf(kind).key;
}

std::string_view PhaseCode(predict::MoonPhase phase) {
  // In MoonPhase's order, from new moon round to waning crescent. The text calendar pads these to
  // three characters, so a longer code would shift its ratings.
  static constexpr std::string_view kCodes[] = {"NM", "WXC", "FQ", "WXG",
                                                "FM", "WNG", "LQ", "WNC"};
  return kCodes[static_cast<int>(phase)];
}

std::string_view TideKey(const predict::CalendarTide& tide) {
  return tide.high ? "high" : "low";
}

}  // namespace solunex::output
