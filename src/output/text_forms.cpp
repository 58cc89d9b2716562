/*
 * Checks typed text character by character against ASCII ranges, so the locale plays no part.
 */
#include "output/text_forms.h"

namespace solunex::output {
namespace {

constexpr char kDigitMark = '9';

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (shape[i] == kDigitMark ? !IsDigit(text[i]) : text[i] != shape[i]) return false;
  return true;
}

bool ParseDecimal(std::string_view text, int maxValue, int& value) {
  if (text.empty()) return false;
  long long sum = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    // Testing the limit after each digit keeps sum far below overflow: with maxValue 59, "60"
    // fails at its second digit, while "00059" gives 59.
    sum = sum * 10 + (c - '0');
    if (sum > maxValue) return false;
  }
  value = static_cast<int>(sum);
  return true;
}

}  // namespace solunex::output
