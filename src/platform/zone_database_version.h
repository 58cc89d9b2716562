// The version of the system's time zone database the clock reads its zones from.
#pragma once

#include <string>

namespace solunex::platform {

// The database's version ("2025b"), read on first use; "unknown" when the database is
// missing or states none. Safe to call from many threads at once.
const std::string& ZoneDatabaseVersion();

}  // namespace solunex::platform
