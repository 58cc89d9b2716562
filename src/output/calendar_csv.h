// The calendar as CSV (RFC 4180): a header row, then one row a day; lines end in CR LF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "predict/calendar.h"

namespace solunex::output {

// The columns a day has room for: more than a local day can hold (a 25-hour day holds
// at most three transits, two risings or settings and five tide turns).
constexpr int kCsvMajors = 3;
constexpr int kCsvMinors = 3;
constexpr int kCsvTides = 6;
constexpr int kCsvBestTimes = 3;

// A field as RFC 4180 writes it: between double quotes, its quotes doubled, when it
// holds a comma, a double quote, a CR or an LF; as it is otherwise.
std::string CsvField(std::string_view text);

// The days' rows. Times are local ISO 8601 with their offset ("2026-07-01T05:21:00-04:00"),
// an empty field where the day has none; periods give kind, centre, start and end, tides
// kind, time and feet, best times time and value.
std::string CalendarCsv(std::span<const predict::CalendarDay> days);

}  // namespace solunex::output
