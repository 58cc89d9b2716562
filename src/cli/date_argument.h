// The year and today's date a run reads dates against, and the date the command line
// names put into the selection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output/date_argument.h"

namespace solunex::cli {

using output::DateOfArgument;
using output::DateRules;

// The rules of this run: the year --year gives, when given, and today's date by the
// platform's clock.
DateRules DateRulesFromClock(std::optional<int> givenYear);

// Sets the selection's year, month, day and first weekday to the date the text names
// (DateOfArgument); false with its reason otherwise, the selection untouched.
bool SelectDate(std::string_view text, const DateRules& rules, std::string& error);

}  // namespace solunex::cli
