// The words the calendar's documents use for its periods, phases and tides.
#pragma once

#include <string_view>

#include "predict/calendar.h"

namespace solunex::output {

// "Major period (Moon overhead)", "Major period (Moon underfoot)", "Minor period
// (moonrise)", "Minor period (moonset)".
std::string_view PeriodTitle(predict::PeriodKind kind);
// What the period is centred on: "Moon overhead", "Moon underfoot", "moonrise", "moonset".
std::string_view PeriodCentre(predict::PeriodKind kind);
// A document's key for the kind: "overhead", "underfoot", "moonrise", "moonset".
std::string_view PeriodKey(predict::PeriodKind kind);
// The text form's short code of a phase: NM, WXC, FQ, WXG, FM, WNG, LQ, WNC.
std::string_view PhaseCode(predict::MoonPhase phase);
// "high" or "low".
std::string_view TideKey(const predict::CalendarTide& tide);

}  // namespace solunex::output
