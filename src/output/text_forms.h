// Strict forms of numbers and dates as users type them on a command line or in a query.
#pragma once

#include <string_view>

namespace solunex::output {

// The shapes HasShape checks: '9' stands for one ASCII digit, any other character for
// itself.
constexpr std::string_view kMonthDayShape = "99-99";                 // MM-DD
constexpr std::string_view kIsoDateShape = "9999-99-99";             // YYYY-MM-DD
constexpr std::string_view kIsoMinuteShape = "9999-99-99T99:99";     // YYYY-MM-DDTHH:MM
constexpr std::string_view kIsoSecondShape = "9999-99-99T99:99:99";  // ...:SS

// True when the text is as long as the shape and has an ASCII digit wherever the shape
// has '9' and the shape's own character everywhere else.
bool HasShape(std::string_view text, std::string_view shape);

// The value of a text of one or more ASCII decimal digits and nothing else (no sign,
// space, prefix or exponent), when it is at most maxValue (maxValue >= 0); false for any
// other text, and for a value above maxValue however many digits it has.
bool ParseDecimal(std::string_view text, int maxValue, int& value);

}  // namespace solunex::output
