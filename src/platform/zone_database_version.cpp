/*
 * Asks the date library once for the version and hands out the same kept string afterwards; a
 * failed load counts as "unknown" and is not retried.
 */
#include "platform/zone_database_version.h"

#include <exception>

#include <date/tz.h>

namespace solunex::platform {

const std::string& ZoneDatabaseVersion() {
  static const std::string version = [] {
    try {
      const std::string stated = date::get_tzdb().version;
      return stated.empty() ? std::string("unknown") : stated;
    } catch (const std::exception&) {
      return std::string("unknown");
    }
  }();
  return version;
}

}  // namespace solunex::platform
