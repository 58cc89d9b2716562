/*
 * Turns driver templates and image data into the bytes a printer receives. ExpandTemplate copies
 * plain characters and replaces placeholders of the form "<", value letter, format letter, ">":
 * ValueOf supplies the number and AppendFormatted writes it. ExpandPositioning splits the margin
 * template into parts, works out a position for each and passes the part to ExpandTemplate. Data
 * bytes go through EncodeDataByte, and so do the numbers and letters of the palette definitions.
 * Output is appended to the caller's vector, so bytes written before an unknown format remain
 * there.
 */
#include "printing/template_expansion.h"

#include <array>
#include <cassert>
#include <cctype>

#include "printing/rounding.h"

namespace solunex::printing {
namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kLineFeed = 0x0A;
constexpr int kPaletteEntries = 16;
// The digit formats run from '1' to '5' and give the minimum number of digits.
constexpr int kWidestPaddedField = 5;

// Component values (A, B, C) of palette indices 0-7; indices 8-15 repeat them.
constexpr std::array<std::array<int, 3>, 8> kPaletteComponents = {{{90, 88, 85},
                                                                   {5, 6, 36},
                                                                   {30, 53, 16},
                                                                   {12, 39, 73},
                                                                   {53, 8, 14},
                                                                   {65, 19, 43},
                                                                   {89, 85, 19},
                                                                   {4, 4, 6}}};

// Mirrors the low width bits and drops those above them: C1h with width 6 keeps 000001 and gives
// 100000, which is 20h.
std::uint8_t ReverseBits(std::uint8_t value, int width) {
  std::uint8_t reversed = 0;
  for (int bit = 0; bit < width; ++bit)
    if (value & (1u << bit)) reversed |= static_cast<std::uint8_t>(1u << (width - 1 - bit));
  return reversed;
}

// Digits are found lowest first, so they are collected and then written backwards. The minimum
// pads but never cuts: with 3 digits, 7 gives "007" and 1234 stays "1234". The do loop runs once
// even for 0, which gives "0".
void AppendDecimal(int value, int minimumDigits, std::vector<std::uint8_t>& out) {
  assert(value >= 0);
  char digits[16];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int pad = count; pad < minimumDigits; ++pad) out.push_back('0');
  while (count > 0) out.push_back(static_cast<std::uint8_t>(digits[--count]));
}

// A palette number as the definitions write it: the tens digit only when there is one,
// then the units digit, each encoded.
void AppendEncodedNumber(const DriverHeader& header, int value, std::vector<std::uint8_t>& out) {
  assert(value >= 0 && value < 100);
  if (value >= 10) AppendDataByte(header, static_cast<std::uint8_t>('0' + value / 10), out);
  AppendDataByte(header, static_cast<std::uint8_t>('0' + value % 10), out);
}

// Each definition is three component commands and one index command. The introducer goes out raw,
// while the numbers and letters pass through the driver's encoding. Index 9 uses components 1, so
// with an encoding that changes nothing it sends 5A, 6B, 36C and 9I, each after its own
// introducer.
void AppendPaletteDefinitions(const DriverHeader& header, std::vector<std::uint8_t>& out) {
  const auto introducer = [&out] {
    out.push_back(kEscape);
    out.push_back('*');
    out.push_back('v');
  };
  for (int index = 0; index < kPaletteEntries; ++index) {
    const std::array<int, 3>& components = kPaletteComponents[index % kPaletteComponents.size()];
    for (int c = 0; c < 3; ++c) {
      introducer();
      AppendEncodedNumber(header, components[c], out);
      AppendDataByte(header, static_cast<std::uint8_t>('A' + c), out);
    }
    introducer();
    AppendEncodedNumber(header, index, out);
    AppendDataByte(header, 'I', out);
  }
}

// Appends 18 raw bytes, not encoded as data bytes are; only the third varies, with the plane
// count.
void AppendConfiguration(int planes, std::vector<std::uint8_t>& out) {
  const std::array<std::uint8_t, 18> bytes = {0x00, 0x00, static_cast<std::uint8_t>(planes),
                                              0x08, 0x08, 0x08,
                                              0x00, 0x5A, 0x00,
                                              0x58, 0x00, 0x55,
                                              0x00, 0x04, 0x00,
                                              0x04, 0x00, 0x06};
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// Expects an upper-case letter; ExpandTemplate converts it first.
int ValueOf(char letter, const DriverHeader& header, const TemplateValues& values) {
  switch (letter) {
    case 'C':
      return values.columns;
    case 'W':
      return values.dataBytes;
    case 'P':
      // Data bytes turned back into dot columns: 1440 bytes of 8 bits at 24 rows per pass make
      // 1440 * 8 / 24 = 480. The product is taken in 64 bits so that it cannot overflow an int.
      return static_cast<int>(RoundedDivide(
          static_cast<std::int64_t>(values.dataBytes) * header.bitsPerByte, header.rowsPerPass));
    case 'H':
    case 'R':
      return header.horizontalDpi;
    case 'V':
      return header.verticalDpi;
    case 'X':
      return values.x;
    case 'Y':
      return values.y;
    case 'U':
      return values.modePlanes;
    default:
      // Any other character stands for its own code, which lets a template send a literal "<":
      // "<<C>" gives the single byte 3Ch.
      return static_cast<unsigned char>(letter);
  }
}

// Appends a value in a format; false for an unknown format letter.
bool AppendFormatted(int value, char format, std::vector<std::uint8_t>& out) {
  // For the value 640 (280h), L sends 80h 02h, H sends 02h 80h, and C only the low byte 80h. F
  // sends as many line feeds as the value says, none for 0.
  switch (format) {
    case 'L':
      out.push_back(static_cast<std::uint8_t>(value & 0xFF));
      out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
      return true;
    case 'H':
      out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
      out.push_back(static_cast<std::uint8_t>(value & 0xFF));
      return true;
    case 'C':
      out.push_back(static_cast<std::uint8_t>(value & 0xFF));
      return true;
    case 'F':
      out.insert(out.end(), static_cast<std::size_t>(value), kLineFeed);
      return true;
    case '0':
    // A ">" in the format's place means none was given, so "<C>" writes the column count as plain
    // decimal.
    case '>':
    case 'A':
      AppendDecimal(value, 0, out);
      return true;
    default:
      if (format >= '1' && format <= '0' + kWidestPaddedField) {
        AppendDecimal(value, format - '0', out);
        return true;
      }
      return false;
  }
}

// Where a placeholder's text ends: after the ">" that closes it, or the template's end.
std::size_t SkipPastClose(std::string_view text, std::size_t from) {
  const std::size_t close = text.find('>', from);
  return close == std::string_view::npos ? text.size() : close + 1;
}

// The value letter (upper case) of the first X or Y placeholder in a command; 0 if none.
char PositionLetter(std::string_view command) {
  // The first X or Y found decides the axis for the whole command, even if the other letter
  // follows later.
  for (std::size_t i = 0; i + 1 < command.size(); ++i) {
    if (command[i] != '<') continue;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(command[i + 1])));
    if (letter == 'X' || letter == 'Y') return letter;
  }
  return 0;
}

}  // namespace

EncodedByte EncodeDataByte(const DriverHeader& header, std::uint8_t data) {
  std::uint32_t value = data;
  if (header.reversal == BitReversal::kEightBits) value = ReverseBits(data, 8);
  if (header.reversal == BitReversal::kDataBits) value = ReverseBits(data, header.bitsPerByte);
  // The order matters: the reversed bits are shifted, then ORed, then added to. Data 01h reversed
  // in 6 bits is 20h, and an add of 3Fh makes it 5Fh.
  value = ((value << header.shift) | header.orMask) + header.add;
  value &= 0xFFFF;
  // The comparison uses the value before it is cut to 8 bits: FFh plus an add of 1 is 100h, which
  // sends 00h once. Testing for 0 keeps an escape of 0 meaning that nothing is doubled.
  return {static_cast<std::uint8_t>(value & 0xFF), value != 0 && value == header.escape};
}

void AppendDataByte(const DriverHeader& header, std::uint8_t data, std::vector<std::uint8_t>& out) {
  const EncodedByte encoded = EncodeDataByte(header, data);
  out.push_back(encoded.value);
  if (encoded.twice) out.push_back(encoded.value);
}

ExpansionResult ExpandTemplate(std::string_view text, const DriverHeader& header,
                               const TemplateValues& values, std::vector<std::uint8_t>& out) {
  ExpansionResult result;
  std::size_t i = 0;
  while (i < text.size() && text[i] != kTemplateEnd) {
    if (text[i] != '<') {
      out.push_back(static_cast<std::uint8_t>(text[i++]));
      continue;
    }
    if (i + 1 >= text.size()) break;  // a lone "<" at the end sends nothing
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    std::size_t next = i + 2;
    // S, T and Z take no format letter; whatever stands between them and the closing ">" is
    // skipped.
    switch (letter) {
      case 'S':
        out.push_back(values.lastPlane ? 'W' : 'V');
        break;
      case 'T':
        AppendPaletteDefinitions(header, out);
        break;
      case 'Z':
        AppendConfiguration(values.modePlanes, out);
        break;
      default: {
        if (next >= text.size()) return result;  // the template ends before the format
        const char format = text[next++];
        if (!AppendFormatted(ValueOf(letter, header, values), format, out)) {
          result.status = ExpansionStatus::kUnknownFormat;
          return result;
        }
        // Tells the caller that the template announced a plane count, so the job has to send that
        // many planes.
        if (letter == 'U') result.setsPlaneCount = true;
        // The ">" read as the format has already closed the placeholder. Searching for another
        // would lose text: in "<C>A<W>" the "A" and the whole second placeholder would be skipped.
        if (format == '>') {
          i = next;
          continue;
        }
        break;
      }
    }
    i = SkipPastClose(text, next);
  }
  return result;
}

// The template is a list of parts split by "||", each a number, a colon and a command. For a
// command with an X or Y placeholder the number is the printer's units per inch; for any other it
// only decides whether the command is sent. The values are a private copy, so a position set by
// one part is still there for later parts but does not reach the caller.
ExpansionResult ExpandPositioning(std::string_view text, const DriverHeader& header,
                                  TemplateValues values, int horizontal, int vertical,
                                  std::vector<std::uint8_t>& out) {
  assert(horizontal >= 0 && vertical >= 0);
  ExpansionResult result;
  // With both margins 0 nothing is sent, not even the parts without a position.
  if (horizontal == 0 && vertical == 0) return result;
  const std::size_t end = text.find(kTemplateEnd);
  if (end != std::string_view::npos) text = text.substr(0, end);
  while (!text.empty()) {
    const std::size_t split = text.find("||");
    std::string_view part = text.substr(0, split);
    text = split == std::string_view::npos ? std::string_view{} : text.substr(split + 2);

    int units = 0;
    while (!part.empty() && part.front() >= '0' && part.front() <= '9') {
      units = units * 10 + (part.front() - '0');
      part.remove_prefix(1);
    }
    if (!part.empty() && part.front() == ':') part.remove_prefix(1);

    int value = units;
    const char letter = PositionLetter(part);
    if (letter != 0) {
      const int position = letter == 'X' ? horizontal : vertical;
      // Margins are in hundredths of an inch, hence the 100: 72 units at a position of 55 give
      // 39.6, rounded to 40.
      value = static_cast<int>(RoundedDivide(static_cast<std::int64_t>(units) * position, 100));
      (letter == 'X' ? values.x : values.y) = value;
    }
    // Skips an axis whose position comes to 0, and also a part with no X or Y whose number is 0 or
    // absent.
    if (value == 0) continue;
    const ExpansionResult partResult = ExpandTemplate(part, header, values, out);
    // One part with a U placeholder is enough, so a later part without one must not clear the
    // flag.
    result.setsPlaneCount = result.setsPlaneCount || partResult.setsPlaneCount;
    if (partResult.status != ExpansionStatus::kOk) {
      result.status = partResult.status;
      return result;
    }
  }
  return result;
}

}  // namespace solunex::printing
