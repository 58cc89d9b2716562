#include "locations/profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cstdio>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/packed_offset.h"
#include "locations/resolve.h"
#include "locations/special_places.h"
#include "printing/model_names.h"
#include "printing/printer_choice.h"
#include "ui/screen.h"

namespace solunex::locations {

const char* const kProfileFileName = "userpro.fil";

namespace {

const char* const kHeaderLine = "........NAME........ ##,## ###,## ##";
const char* const kDefaultPort = "LPT1";
constexpr int kPortFieldLength = 9;
// The longest line the format can use (a hand-edited name runs past its 20 columns at
// most this far); the rest of a longer line is dropped as it is read.
constexpr std::size_t kLongestLine = 256;

// Reads fields from one line the way the profile's scan formats do: a character, white
// space, a decimal number, or a fixed run of characters. Numbers saturate instead of
// overflowing.
class LineScanner {
 public:
  explicit LineScanner(std::string_view line) : line_(line) {}

  bool Character(char& c) {
    if (at_ >= line_.size()) return false;
    c = line_[at_++];
    return true;
  }
  void SkipBlanks() {
    while (at_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[at_]))) ++at_;
  }
  bool Number(int& value) {
    SkipBlanks();
    std::size_t at = at_;
    bool negative = false;
    if (at < line_.size() && (line_[at] == '+' || line_[at] == '-')) negative = line_[at++] == '-';
    const std::size_t digits = at;
    long long n = 0;
    while (at < line_.size() && std::isdigit(static_cast<unsigned char>(line_[at]))) {
      if (n < INT_MAX) n = n * 10 + (line_[at] - '0');
      ++at;
    }
    if (at == digits) return false;
    at_ = at;
    if (n > INT_MAX) n = INT_MAX;
    value = static_cast<int>(negative ? -n : n);
    return true;
  }
  bool Run(std::size_t length, std::string_view& run) {
    if (line_.size() - at_ < length) return false;
    run = line_.substr(at_, length);
    at_ += length;
    return true;
  }
  bool AtEndBeforeBlanks() {
    SkipBlanks();
    return at_ == line_.size();
  }
  bool Literal(char c) {
    if (at_ >= line_.size() || line_[at_] != c) return false;
    ++at_;
    return true;
  }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

// "%c %c %c %d %9c": the three index letters, the printer model row and the port.
void ReadSettingsLine(std::string_view line) {
  core::Selection& s = core::TheSelection();
  LineScanner scan(line);
  char letter;
  if (!scan.Character(letter)) return;
  s.regionIndex = static_cast<std::int16_t>(letter - 'A');
  scan.SkipBlanks();
  if (!scan.Character(letter)) return;
  s.areaIndex = static_cast<std::int16_t>(letter - 'A');
  scan.SkipBlanks();
  if (!scan.Character(letter)) return;
  s.placeIndex = static_cast<std::int16_t>(letter - 'A');
  int model;
  if (!scan.Number(model)) return;
  printing::SetPrinterModel(model);  // a row outside the table becomes the default
  scan.SkipBlanks();
  std::string_view port;
  if (!scan.Run(kPortFieldLength, port)) return;
  const std::string trimmed = ui::TrimText(port);
  printing::SetOutputPort(printing::IsOfferedPortName(trimmed) ? trimmed : kDefaultPort);
}

struct PlaceFields {
  int latDegrees, latMinutes, lonDegrees, lonMinutes, zone;
};

// " %d,%d %d,%d %d" from the scanner's position.
bool ReadPlaceNumbers(LineScanner& scan, PlaceFields& f) {
  return scan.Number(f.latDegrees) && scan.Literal(',') && scan.Number(f.latMinutes) &&
         scan.Number(f.lonDegrees) && scan.Literal(',') && scan.Number(f.lonMinutes) &&
         scan.Number(f.zone);
}

// The numbers of a hand-edited line whose name runs past 20 characters: the numbers
// are the line's tail, after the first blank from which they read to the line's end.
bool ReadPlaceNumbersAfterLongName(std::string_view line, PlaceFields& f) {
  for (std::size_t at = kSpecialNameLength; at < line.size(); ++at) {
    if (!std::isspace(static_cast<unsigned char>(line[at]))) continue;
    LineScanner scan(line.substr(at));
    if (ReadPlaceNumbers(scan, f) && scan.AtEndBeforeBlanks()) return true;
  }
  return false;
}

// "%20c %d,%d %d,%d %d" into the next free entry; counts only when whole and valid.
void ReadPlaceLine(std::string_view line) {
  LineScanner scan(line);
  std::string_view name;
  PlaceFields f{};
  if (!scan.Run(kSpecialNameLength, name)) return;
  if (!ReadPlaceNumbers(scan, f) && !ReadPlaceNumbersAfterLongName(line, f)) return;
  const long latitude = f.latDegrees * 100L + f.latMinutes;
  const long longitude = f.lonDegrees * 100L + f.lonMinutes;
  if (!InsideStateBounds(static_cast<int>(std::clamp(latitude, -100000L, 100000L)),
                         static_cast<int>(std::clamp(longitude, -100000L, 100000L))) ||
      f.zone < 5 || f.zone > 10)
    return;
  SpecialPlace& place = SpecialPlaceAt(SpecialPlaceCount());
  // A name holding a zero byte ends there, as the stored name would.
  SetSpecialPlaceName(place, ui::TrimText(name.substr(0, name.find('\0'))));
  place.latitude = static_cast<std::int16_t>(latitude);
  place.longitude = static_cast<std::int16_t>(longitude);
  place.timeZone = static_cast<std::int16_t>(f.zone);
  SetSpecialPlaceCount(SpecialPlaceCount() + 1);
}

int AreaCountOf(int region) {
  return region == core::RegionCount() ? core::CoastalAreaCount()
                                       : core::RegionAt(region).areaCount;
}

void ValidateIndices() {
  core::Selection& s = core::TheSelection();
  if (s.areaIndex < 0) s.areaIndex = 0;
  if (s.regionIndex < 0 || s.regionIndex > core::RegionCount()) s.regionIndex = 0;
  if (s.regionIndex == core::RegionCount() && core::CoastalAreaCount() == 0) s.regionIndex = 0;
  if (s.areaIndex > AreaCountOf(s.regionIndex)) s.areaIndex = 0;

  const int itemCount = static_cast<int>(AreaItemNames(s.regionIndex, s.areaIndex).size());
  if (s.placeIndex < 0 || s.placeIndex >= itemCount) s.placeIndex = 0;
  // Step past entries a menu could not offer (disabled or separator marks).
  const int usable = FirstUsableItem(s.regionIndex, s.areaIndex, s.placeIndex);
  if (usable < 0) {
    s.areaIndex = s.placeIndex = 0;
  } else {
    s.placeIndex = static_cast<std::int16_t>(usable);
  }
}

bool WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the new profile beside the old one and renames it into place.
bool ReplaceProfile(const std::string& text, bool& couldCreate) {
  std::string temporary = std::string(kProfileFileName) + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  couldCreate = descriptor >= 0;
  if (!couldCreate) return false;
  const bool ok = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (ok && closed && std::rename(temporary.c_str(), kProfileFileName) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

bool WriteInPlace(std::FILE* stream, const std::string& text) {
  if (stream == nullptr) return false;
  const int descriptor = ::fileno(stream);
  return ::ftruncate(descriptor, 0) == 0 && ::lseek(descriptor, 0, SEEK_SET) == 0 &&
         WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
}

// Takes the profile's lines in order, each cut to kLongestLine (a carriage return
// before the line feed is kept and read as white space); false once no later line can
// add anything.
bool TakeLine(std::size_t index, std::string_view line) {
  assert(line.size() <= kLongestLine);
  if (index == 0) ReadSettingsLine(line);
  if (index >= 2) ReadPlaceLine(line);
  return index < 2 || SpecialPlaceCount() < kSpecialPlaceCapacity;
}

// Reads the profile's lines from a source of bytes, next() giving one byte (0-255) or a
// negative value at the end, or when the source cannot be read further.
template <typename NextByte>
void ReadLines(NextByte next) {
  std::string line;
  for (std::size_t index = 0;; ++index) {
    int c = next();
    if (c < 0) break;
    line.clear();
    for (; c >= 0 && c != '\n'; c = next())
      if (line.size() < kLongestLine) line.push_back(static_cast<char>(c));
    if (!TakeLine(index, line)) break;
  }
  ValidateIndices();
  ResolveSelection();
}

}  // namespace

void LoadProfileText(std::string_view text) {
  std::size_t at = 0;
  ReadLines([&] { return at < text.size() ? static_cast<unsigned char>(text[at++]) : -1; });
}

void LoadProfile() {
  core::Selection& s = core::TheSelection();
  s.regionIndex = s.areaIndex = s.placeIndex = 0;
  printing::ResetPrinterChoice();
  ResetSpecialPlaces();

  std::FILE* file = std::fopen(kProfileFileName, "rb");
  if (file == nullptr) {
    ReadLines([] { return -1; });
    return;
  }
  ReadLines([file] { return std::getc(file); });  // EOF at the end and on a read error
  std::fclose(file);
}

std::string FormatProfile() {
  const core::Selection& s = core::TheSelection();
  char line[128];
  std::snprintf(line, sizeof line, "%c %c %c %3d %-12s%-7s%-5s%-9s\r\n", 'A' + s.regionIndex,
                'A' + s.areaIndex, 'A' + s.placeIndex, printing::PrinterModel(),
                printing::OutputPort().c_str(), "LAT", "LON", "TimeZone");
  std::string text = line;
  text += kHeaderLine;
  text += "\r\n";
  for (int i = 0; i < SpecialPlaceCount(); ++i) {
    const SpecialPlace& p = SpecialPlaceAt(i);
    std::snprintf(line, sizeof line, "%-20s %2d,%02d %3d,%02d %2d\r\n", p.name, p.latitude / 100,
                  p.latitude % 100, p.longitude / 100, p.longitude % 100, p.timeZone);
    text += line;
  }
  return text;
}

bool SaveProfile(std::FILE* stream) {
  const std::string text = FormatProfile();
  bool couldCreate = false;
  bool ok = ReplaceProfile(text, couldCreate);
  if (!ok && !couldCreate) ok = WriteInPlace(stream, text);
  if (stream != nullptr && std::fclose(stream) != 0 && !couldCreate) ok = false;
  return ok;
}

}  // namespace solunex::locations
