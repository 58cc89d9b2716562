// What a reader child does with the harmonics library: opens the database, reads the
// records asked for, converts them into our stations and sends them. The only code that
// calls the library, and it runs in forked children only (see child_readers.h): the
// library asserts or exits on damaged input and reads past its own buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace solunex::harmonics {

enum class Constituents { kWith, kWithout };

// How a reader child ends when the library fails it.
enum ReaderExit : int { kCannotOpen = 3, kCountDiffers, kRecordUnreadable, kCannotSend };

// Opens the database at path, checks that the library counts the given number of
// records, and writes to output (in the form of station_wire.h) the stations at the
// record numbers (each in [0, records)), in order, with or without their constituents.
// With checkReferences, a subordinate's reference record is read for its kind and the
// reference set to -1 unless it is a reference station, as the reading of the whole
// file marks it. Returns 0, or the ReaderExit of the failure. Call in a child only.
int SendRecords(const std::string& path, std::int32_t records,
                const std::vector<std::int32_t>& numbers, Constituents wanted, bool checkReferences,
                int output);

}  // namespace solunex::harmonics
