// One zone of the system's time zone database, read from its own file (TZif, RFC 8536)
// without looking at any other: the names the database offers, the transitions and the
// local time types of the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solunex::platform {

// A local time type: its offset from UTC in seconds, east positive, and whether it is
// daylight time.
struct ZoneType {
  std::int32_t utcOffsetSeconds = 0;
  bool daylight = false;
};

struct ZoneFile {
  // The instants (seconds since 1970 UTC, ascending) from which the types hold; the
  // type before the first is `initial`.
  std::vector<std::int64_t> transitions;
  std::vector<ZoneType> typeFrom;  // one per transition
  ZoneType initial;
  bool hasFooter = false;  // version 2 and later: a POSIX rule line ends the file
};

// Whether name is one the database offers as a zone: a relative path of parts that are
// not empty, do not begin with '.' or "posix", and name none of the database folder's
// files that are no zone (Factory, right, +VERSION, iso3166.tab, zone.tab, zone1970.tab,
// tzdata.zi, leapseconds, leap-seconds.list). The file itself is not looked at.
bool IsZoneName(std::string_view name);

// Reads a zone file's content: version 1 from its 32-bit data, version 2 and later from
// their 64-bit data. The type before the first transition is the first type that is not
// daylight time (the first type when all are). Nothing when the text is no zone file:
// no "TZif" mark, counts that run past its end, no type, or a transition's type out of
// range.
std::optional<ZoneFile> ParseZoneFile(std::string_view text);

}  // namespace solunex::platform
