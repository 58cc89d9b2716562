/*
 * Checks the strict readers of typed numbers and dates: ParseDecimal takes bare digits up to a
 * limit, and HasShape compares a text with a pattern position by position. Neither skips spaces or
 * accepts a sign.
 */
#include "output/text_forms.h"

#include <gtest/gtest.h>

namespace solunex::output {
namespace {

TEST(ParseDecimal, TakesDecimalDigitsAloneUpToTheLimit) {
  struct Case {
    const char* text;
    bool taken;
    int value;
  };
  // The limit is included: 9999 passes and 10000 does not. A leading zero does not mean octal, so
  // "02026" is 2026, and a number too long for an int is refused rather than wrapped.
  const Case cases[] = {
      {"2000", true, 2000},  {"0", true, 0},
      {"02026", true, 2026}, {"9999", true, 9999},
      {"10000", false, 0},   {"0x7d0", false, 0},
      {" 1994", false, 0},   {"1994 ", false, 0},
      {"+1994", false, 0},   {"-1", false, 0},
      {"", false, 0},        {"1e3", false, 0},
      {"19.5", false, 0},    {"99999999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    int value = -1;
    EXPECT_EQ(ParseDecimal(c.text, 9999, value), c.taken) << c.text;
    // The value is compared only after success; what a refusal leaves in it is not laid down here.
    if (c.taken) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(HasShape, DigitsWhereTheShapeHasNinesAndItsOwnCharactersElsewhere) {
  struct Case {
    const char* text;
    std::string_view shape;
    bool has;
  };
  // The length must agree too, so a missing zero or a trailing space fails.
  const Case cases[] = {
      {"06-20", kMonthDayShape, true},
      {"6-20", kMonthDayShape, false},
      {" 6-20", kMonthDayShape, false},
      {"+6-20", kMonthDayShape, false},
      {"06/20", kMonthDayShape, false},
      {"06-20 ", kMonthDayShape, false},
      {"1994-06-20", kIsoDateShape, true},
      {"1994-6-20", kIsoDateShape, false},
      {"1994-06-20T09:00", kIsoMinuteShape, true},
      {"1994-06-20T9:00", kIsoMinuteShape, false},
      {"1994-06-20 09:00", kIsoMinuteShape, false},
      {"1994-06-20T09:00:30", kIsoSecondShape, true},
      {"", kMonthDayShape, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasShape(c.text, c.shape), c.has) << c.text;
}

}  // namespace
}  // namespace solunex::output
