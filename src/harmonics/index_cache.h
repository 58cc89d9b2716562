// The station index of a database file kept between runs, in the user's cache folder
// ($XDG_CACHE_HOME/solunex, else $HOME/.cache/solunex), one file per database path,
// keyed by the database's whole content: a changed database is never answered from it.
// Reading the index through the library costs a dozen milliseconds; this, a few.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harmonics/station_database.h"

namespace solunex::harmonics {

// The cache file for the database path; empty when neither folder variable is set.
std::string IndexCachePath(const std::string& databasePath);

// What the kept index is keyed by: the database file's content, hashed; empty when the
// file cannot be read.
std::string IndexKeyOf(const std::string& databasePath);

// The index kept for the database path under this key and with this record count;
// nothing when there is none, it was kept under another key, its bytes differ from
// those written (a hash of them is kept with them), or it is malformed in any way the
// reader children's answers are checked for.
std::optional<std::vector<Station>> ReadIndexCache(const std::string& databasePath,
                                                   const std::string& key,
                                                   std::size_t records);

// Keeps the index under the key, replacing the file at once (written aside, then
// renamed); a folder that cannot be written to is passed over silently.
void WriteIndexCache(const std::string& databasePath, const std::string& key,
                     const std::vector<Station>& index);

}  // namespace solunex::harmonics
