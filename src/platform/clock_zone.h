// Time zones from the system's time zone database (read once, on first use), or from a
// POSIX TZ rule. Each zone is held as its spans of constant offset, 1800 to 2200, worked
// out once: the database's listed changes and, past the last of them (the database
// lists changes only to 2037), the POSIX rule on the last line of the zone's file.
// Instants from 2200 on ask that rule directly; instants before 1800 take the zone's
// first span.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace solunex::platform {

// The zone named when TZ is unset, empty or names no zone: the database's United States
// rules of each year, war time included.
inline constexpr const char* kDefaultZoneName = "EST5EDT";

// The local clock at an instant. Offsets are seconds to add to UTC, east positive
// (-18000 for Eastern Standard Time).
struct ZoneOffset {
  std::int32_t utcOffsetSeconds = 0;
  // The zone's standard time at that instant: the offset without daylight time. For a
  // daylight span the database marks only as such, the offset of the nearest span
  // before it (else after it) that is not daylight time; a zone whose daylight time
  // runs behind its standard time (Europe/Dublin's winter) has it above the clock's.
  std::int32_t standardOffsetSeconds = 0;
  bool daylight = false;  // the database's (or the rule's) daylight flag
};

// A zone, immutable once made: copies share its spans; safe to use from many threads.
class TimeZone {
 public:
  ZoneOffset OffsetAt(std::int64_t instantUtc) const;

  // The instant (seconds since 1970 UTC) whose local clock reads localSeconds (seconds
  // since 1970-01-01 00:00 of the local clock). A reading the clock shows twice (the
  // hour after an autumn change) gives the earlier instant; one it skips (the hour of a
  // spring change) is read with the offset before the change, so 2:30 on a spring
  // change day gives the instant the clock shows as 3:30.
  std::int64_t InstantOfLocal(std::int64_t localSeconds) const;

  // One line telling that TZ named no zone and which zone is used instead; empty when
  // TZ named a zone or a rule, or was unset or empty.
  const std::string& Warning() const;

  // The zone's name in the system's database as TZ gave it ("America/New_York",
  // "US/Eastern", "EST5EDT"; the default's when TZ named none); empty for a POSIX rule and
  // for the rule used without a database.
  const std::string& Name() const;

  struct Spans;

 private:
  friend TimeZone ParseTimeZone(const char* text);
  explicit TimeZone(std::shared_ptr<const Spans> spans);
  std::shared_ptr<const Spans> spans_;
};

// The zone TZ describes: a leading ':' is dropped; then the name of a zone of the
// database ("America/New_York", "Europe/Dublin", "EST5EDT", "UTC"), else a POSIX rule
// ("UTC0", "EST5", "EST5EDT,M3.2.0,M11.1.0"), else the default zone, with a warning
// when the text was not empty. Null means TZ is unset. Should the database itself be
// missing, the default is the POSIX rule of its present United States rules, with a
// warning.
TimeZone ParseTimeZone(const char* text);

}  // namespace solunex::platform
