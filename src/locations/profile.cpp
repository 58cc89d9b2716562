#include "locations/profile.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/packed_offset.h"
#include "locations/profile_place.h"
#include "locations/resolve.h"
#include "locations/special_places.h"
#include "platform/file_replace.h"
#include "platform/file_target.h"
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
// most this far); of a longer line only these first bytes and the last kLineTail bytes,
// where its numbers stand, are kept as it is read.
constexpr std::size_t kLongestLine = 256;
constexpr std::size_t kLineTail = 64;
// More than any profile the program writes (two lines and 21 places of about 40 bytes):
// a file longer than this differs from the profile text of any state.
constexpr std::size_t kLongestProfile = 4096;

// The profile file the run loaded whole: its absolute path, and its bytes as they were
// read (none when it was missing, unreadable or longer than kLongestProfile), so that an
// unchanged profile is not written again.
struct LoadedProfile {
  std::string path;
  std::optional<std::string> text;
};
LoadedProfile loaded;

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

// The numbers of a hand-edited line whose name runs past 20 characters: they end the
// text, after the first blank at or past `from` from which they read to its end.
bool ReadPlaceNumbersAfterLongName(std::string_view text, std::size_t from, PlaceFields& f) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (!std::isspace(static_cast<unsigned char>(text[at]))) continue;
    LineScanner scan(text.substr(at));
    if (ReadPlaceNumbers(scan, f) && scan.AtEndBeforeBlanks()) return true;
  }
  return false;
}

// "%20c %d,%d %d,%d %d" into the next free entry; counts only when whole and valid. For a
// line longer than kLongestLine, line is its start and tail its last bytes (else empty).
void ReadPlaceLine(std::string_view line, std::string_view tail) {
  LineScanner scan(line);
  std::string_view name;
  PlaceFields f{};
  if (!scan.Run(kSpecialNameLength, name)) return;
  const bool numbers = ReadPlaceNumbers(scan, f) ||
                       (tail.empty() ? ReadPlaceNumbersAfterLongName(line, kSpecialNameLength, f)
                                     : ReadPlaceNumbersAfterLongName(tail, 0, f));
  if (!numbers) return;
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

// What a read takes from the profile: all of it, or the special places alone (the
// selection and the printer choice left as they are).
enum class ProfilePart { kWhole, kSpecialPlaces };

// Takes the profile's lines in order, each cut to kLongestLine, with the last kLineTail
// bytes of a line that was longer (else an empty tail); a carriage return before the line
// feed is kept and read as white space. False once no later line can add anything.
bool TakeLine(ProfilePart part, std::size_t index, std::string_view line,
              std::string_view tail) {
  assert(line.size() <= kLongestLine && tail.size() <= kLineTail);
  if (index == 0 && part == ProfilePart::kWhole) ReadSettingsLine(line);
  if (index >= 2) ReadPlaceLine(line, tail);
  return index < 2 || SpecialPlaceCount() < kSpecialPlaceCapacity;
}

// Reads the profile's lines from a source of bytes, next() giving one byte (0-255) or a
// negative value at the end, or when the source cannot be read further.
template <typename NextByte>
void ReadLines(ProfilePart part, NextByte next) {
  std::string line, tail;
  for (std::size_t index = 0;; ++index) {
    int c = next();
    if (c < 0) break;
    line.clear();
    tail.clear();
    std::size_t length = 0;
    for (; c >= 0 && c != '\n'; c = next(), ++length) {
      if (line.size() < kLongestLine) line.push_back(static_cast<char>(c));
      tail.push_back(static_cast<char>(c));
      if (tail.size() == 2 * kLineTail) tail.erase(0, kLineTail);
    }
    std::string_view end = tail;
    end.remove_prefix(end.size() > kLineTail ? end.size() - kLineTail : 0);
    if (!TakeLine(part, index, line, length > kLongestLine ? end : std::string_view{})) break;
  }
  if (part == ProfilePart::kSpecialPlaces) return;
  ValidateIndices();
  ResolveSelection();
}

ProfileAccess AccessOf(const platform::FileTarget& target) {
  const std::optional<platform::ReplaceResult> refusal = platform::RefusalOf(target);
  if (!refusal) return ProfileAccess::kWritable;
  switch (refusal->status) {
    case platform::ReplaceStatus::kReadOnly:
      return ProfileAccess::kReadOnly;
    case platform::ReplaceStatus::kNotRegular:
      return ProfileAccess::kNotRegular;
    case platform::ReplaceStatus::kBrokenLink:
      return ProfileAccess::kBrokenLink;
    default:
      return ProfileAccess::kNotWritable;
  }
}

// The path made absolute, so that files of the same name in different working
// directories are never taken for one another; as given when there is no working
// directory.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

// How the run may use a missing profile: written when its folder exists or can be made.
ProfileAccess AccessOfMissing(const std::string& path, ProfileAccess inFolder) {
  if (inFolder == ProfileAccess::kWritable) return inFolder;
  return ProfileFolderCanBeMade(path) ? ProfileAccess::kWritable : ProfileAccess::kNotWritable;
}

// Reads the part from the profile file at path as LoadProfile describes, the bytes read
// kept in text (up to kLongestProfile; none when there are more); how the run may use it.
ProfileAccess ReadProfileFile(ProfilePart part, const std::string& path,
                              std::optional<std::string>& text) {
  const platform::FileTarget target = platform::InspectFile(path);
  ProfileAccess access = AccessOf(target);
  if (target.kind == platform::TargetKind::kMissing) access = AccessOfMissing(path, access);
  const int descriptor = target.kind == platform::TargetKind::kRegular
                             ? platform::OpenLockedForReading(target)
                             : -1;
  std::FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "rb") : nullptr;
  text.reset();
  if (file == nullptr) {
    if (descriptor >= 0) ::close(descriptor);
    ReadLines(part, [] { return -1; });
    return access;
  }
  text.emplace();
  ReadLines(part, [file, &text] {
    const int c = std::getc(file);  // EOF at the end and on a read error
    if (c >= 0 && text) {
      if (text->size() < kLongestProfile) text->push_back(static_cast<char>(c));
      else text.reset();
    }
    return c;
  });
  // The reader stops once no line can add a place: the rest still counts for a comparison.
  while (text && std::getc(file) != EOF) text.reset();
  if (std::ferror(file)) text.reset();
  std::fclose(file);  // and with it the lock
  return access;
}

}  // namespace

void LoadProfileText(std::string_view text) {
  loaded = {};
  std::size_t at = 0;
  ReadLines(ProfilePart::kWhole,
            [&] { return at < text.size() ? static_cast<unsigned char>(text[at++]) : -1; });
}

ProfileAccess LoadProfile() {
  core::Selection& s = core::TheSelection();
  s.regionIndex = s.areaIndex = s.placeIndex = 0;
  printing::ResetPrinterChoice();
  ResetSpecialPlaces();
  const std::string path = ProfilePath();
  loaded.path = Absolute(path);
  return ReadProfileFile(ProfilePart::kWhole, path, loaded.text);
}

void LoadSpecialPlaces() {
  ResetSpecialPlaces();
  std::optional<std::string> ignored;
  ReadProfileFile(ProfilePart::kSpecialPlaces, ProfilePath(), ignored);
}

std::string ProfileNotice(ProfileAccess access) {
  switch (access) {
    case ProfileAccess::kReadOnly:
      return "userpro.fil is read-only: the changes of this run were not saved.\n";
    case ProfileAccess::kNotRegular:
      return "userpro.fil is not a regular file: the defaults were used and nothing was saved.\n";
    case ProfileAccess::kBrokenLink:
      return "userpro.fil is a link that leads nowhere: the defaults were used and nothing was "
             "saved.\n";
    case ProfileAccess::kWritable:
    case ProfileAccess::kNotWritable:
      break;
  }
  return {};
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

bool SaveProfile() {
  const std::string path = ProfilePath();
  const std::string text = FormatProfile();
  if (loaded.text == text && loaded.path == Absolute(path)) return true;
  if (!MakeProfileFolder(path)) return false;
  if (platform::ReplaceFile(path, text).status != platform::ReplaceStatus::kReplaced)
    return false;
  loaded = {Absolute(path), text};
  return true;
}

}  // namespace solunex::locations
