/*
 * Checks zone names and decodes zone files from text already in memory, opening nothing itself.
 * The parser reads a header's six counts, works out from them how long the data block must be, and
 * only then reads inside it. A version 1 file is read from its first block; in a later one that
 * block is only measured and stepped over, and the same reader takes the second block with 8-byte
 * instants. A block that fails a check yields nothing rather than a partial zone.
 */
#include "platform/zone_file.h"

#include <algorithm>
#include <array>

namespace solunex::platform {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kCountsAt = 20;
constexpr std::size_t kTypeSize = 6;

// The names in the database folder that are no zone, besides those beginning with '.'
// or "posix".
constexpr std::array<std::string_view, 9> kNoZones = {
    "Factory",  "right",       "+VERSION",    "iso3166.tab",      "zone.tab",
    "zone1970.tab", "tzdata.zi", "leapseconds", "leap-seconds.list"};

std::uint64_t BigEndian(std::string_view text, std::size_t at, std::size_t bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i)
    value = value << 8 | static_cast<unsigned char>(text[at + i]);
  return value;
}

// The six counts of a header: isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt.
struct Counts {
  std::uint64_t utIndicators, standardIndicators, leaps, times, types, characters;
};

std::optional<Counts> CountsAt(std::string_view text, std::size_t header) {
  if (text.size() < header + kHeaderSize || text.substr(header, 4) != "TZif") return std::nullopt;
  const auto count = [&](int i) { return BigEndian(text, header + kCountsAt + 4 * i, 4); };
  return Counts{count(0), count(1), count(2), count(3), count(4), count(5)};
}

// The bytes of a data block whose instants take timeBytes each (4 or 8).
std::uint64_t DataSize(const Counts& c, std::uint64_t timeBytes) {
  // Each transition takes its instant and a one-byte type index, each leap second its instant and
  // four more bytes. With 4-byte instants, 2 transitions, 2 types and 8 characters give 2 * 5 + 2
  // * 6 + 8 = 30. The counts are 32-bit values, so the 64-bit sum cannot overflow.
  return c.times * (timeBytes + 1) + c.types * kTypeSize + c.characters +
         c.leaps * (timeBytes + 4) + c.standardIndicators + c.utIndicators;
}

std::optional<ZoneFile> ReadData(std::string_view text, std::size_t at, const Counts& c,
                                 std::size_t timeBytes) {
  // The subtraction cannot wrap, because CountsAt has already required the header before at to
  // fit. This test must precede the reads below, which index text unchecked; refusing zero types
  // also keeps types.front() valid.
  if (c.types == 0 || DataSize(c, timeBytes) > text.size() - at) return std::nullopt;
  std::vector<ZoneType> types;
  const std::size_t typesAt = at + c.times * (timeBytes + 1);
  for (std::size_t i = 0; i < c.types; ++i) {
    const std::size_t type = typesAt + i * kTypeSize;
    // Going through 32 unsigned bits restores the sign: FFFFB9B0 becomes -18000, five hours west.
    types.push_back({static_cast<std::int32_t>(static_cast<std::uint32_t>(BigEndian(text, type, 4))),
                     text[type + 4] != 0});
  }
  ZoneFile file;
  for (std::size_t i = 0; i < c.times; ++i) {
    const std::uint64_t raw = BigEndian(text, at + i * timeBytes, timeBytes);
    const std::int64_t instant = timeBytes == 8
                                     ? static_cast<std::int64_t>(raw)
                                     : static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    const auto index = static_cast<unsigned char>(text[at + c.times * timeBytes + i]);
    if (index >= types.size()) return std::nullopt;
    file.transitions.push_back(instant);
    file.typeFrom.push_back(types[index]);
  }
  const auto standard = std::find_if(types.begin(), types.end(),
                                     [](const ZoneType& t) { return !t.daylight; });
  file.initial = standard != types.end() ? *standard : types.front();
  return file;
}

}  // namespace

bool IsZoneName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // start may equal the size, so that "Europe/" yields an empty last part and is refused.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part.front() == '.' || part.substr(0, 5) == "posix" ||
        std::find(kNoZones.begin(), kNoZones.end(), part) != kNoZones.end())
      return false;
    start = end + 1;
  }
  return true;
}

std::optional<ZoneFile> ParseZoneFile(std::string_view text) {
  const std::optional<Counts> first = CountsAt(text, 0);
  if (!first) return std::nullopt;
  if (text[4] == '\0') return ReadData(text, kHeaderSize, *first, 4);
  // Version 2 and later: a second header and 64-bit data follow the 32-bit data.
  const std::uint64_t second = kHeaderSize + DataSize(*first, 4);
  if (second > text.size()) return std::nullopt;
  const std::optional<Counts> counts = CountsAt(text, second);
  if (!counts) return std::nullopt;
  std::optional<ZoneFile> file = ReadData(text, second + kHeaderSize, *counts, 8);
  if (file) file->hasFooter = true;
  return file;
}

}  // namespace solunex::platform
