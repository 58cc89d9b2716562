#include "output/coordinate_argument.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "output/message_text.h"

namespace solunex::output {
namespace {

constexpr int kMostParts = 3;  // degrees, minutes, seconds

// The marks that may end each part: degrees, minutes, seconds.
constexpr std::array<std::array<std::string_view, 2>, kMostParts> kPartMarks = {{
    {"\u00B0", "\u00BA"},  // the degree sign, and the ordinal sign keyboards give for it
    {"'", "\u2032"},
    {"\"", "\u2033"},
}};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// Digits, optionally a point and more digits, taken off the front of text.
std::optional<double> TakeNumber(std::string_view& text, bool& hasFraction) {
  std::size_t end = 0;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == 0) return std::nullopt;
  hasFraction = end < text.size() && text[end] == '.';
  if (hasFraction) {
    const std::size_t fractionStart = ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end == fractionStart) return std::nullopt;
  }
  const std::string digits(text.substr(0, end));
  text.remove_prefix(end);
  return std::strtod(digits.c_str(), nullptr);
}

bool TakeMark(std::string_view& text, int part) {
  for (const std::string_view mark : kPartMarks[static_cast<std::size_t>(part)])
    if (text.starts_with(mark)) {
      text.remove_prefix(mark.size());
      return true;
    }
  return false;
}

// +1 or -1 for the hemisphere letter of the axis, 0 for no letter of it.
int HemisphereSign(char letter, CoordinateAxis axis) {
  const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (axis == CoordinateAxis::kLatitude) return upper == 'N' ? 1 : upper == 'S' ? -1 : 0;
  return upper == 'E' ? 1 : upper == 'W' ? -1 : 0;
}

CoordinateAxis OtherAxis(CoordinateAxis axis) {
  return axis == CoordinateAxis::kLatitude ? CoordinateAxis::kLongitude : CoordinateAxis::kLatitude;
}

const char* AxisName(CoordinateAxis axis) {
  return axis == CoordinateAxis::kLatitude ? "latitude" : "longitude";
}

std::string FormError(std::string_view text, CoordinateAxis axis) {
  const bool latitude = axis == CoordinateAxis::kLatitude;
  return std::string("expected a ") + AxisName(axis) + " in decimal degrees (" +
         (latitude ? "41.3554, -33.86" : "-71.9659, 151.2") + ") or in degrees and minutes (" +
         (latitude ? "41\u00B021'N, 41 21 N" : "71\u00B058'W, 71 58 W") + "), got " +
         QuotedForMessage(text);
}

// The degrees of the parts read so far: degrees + minutes / 60 + seconds / 3600.
double DegreesOfParts(const std::array<double, kMostParts>& parts) {
  return parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
}

}  // namespace

std::optional<double> CoordinateOfArgument(std::string_view text, CoordinateAxis axis,
                                           std::string& error) {
  std::string_view rest = text;
  SkipSpaces(rest);
  double sign = 1.0;
  const bool signed_ = !rest.empty() && (rest.front() == '-' || rest.front() == '+');
  if (signed_) {
    if (rest.front() == '-') sign = -1.0;
    rest.remove_prefix(1);
  }
  std::array<double, kMostParts> parts{};
  int count = 0;
  bool lastHadFraction = false;
  while (count < kMostParts) {
    if (count > 0) SkipSpaces(rest);
    if (rest.empty() || !IsDigit(rest.front())) break;
    if (lastHadFraction) break;  // only the last part may have a fraction
    const std::optional<double> number = TakeNumber(rest, lastHadFraction);
    if (!number) break;
    parts[static_cast<std::size_t>(count)] = *number;
    // What follows a part without its mark is checked as the rest of the text.
    TakeMark(rest, count);
    ++count;
  }
  SkipSpaces(rest);
  if (count > 0 && rest.size() == 1 && !signed_) {
    if (HemisphereSign(rest.front(), axis) != 0) {
      sign = HemisphereSign(rest.front(), axis);
      rest.remove_prefix(1);
    } else if (HemisphereSign(rest.front(), OtherAxis(axis)) != 0) {
      error = std::string("a ") + AxisName(axis) + " takes " +
              (axis == CoordinateAxis::kLatitude ? "N or S" : "E or W") + ", got " +
              QuotedForMessage(text);
      return std::nullopt;
    }
  }
  SkipSpaces(rest);
  if (count == 0 || !rest.empty() || parts[1] >= 60.0 || parts[2] >= 60.0) {
    error = FormError(text, axis);
    return std::nullopt;
  }
  const double degrees = sign * DegreesOfParts(parts);
  const double limit = axis == CoordinateAxis::kLatitude ? 90.0 : 180.0;
  if (!(std::fabs(degrees) <= limit)) {
    error = std::string(AxisName(axis)) + " " + QuotedForMessage(text) + " lies outside " +
            (axis == CoordinateAxis::kLatitude ? "-90 to 90" : "-180 to 180") + " degrees";
    return std::nullopt;
  }
  return degrees;
}

}  // namespace solunex::output
