// The calendar as text for a terminal and a screen reader: per month a heading, one
// line a day, the month's best days; a legend at the end. Lines fit 80 columns.
#pragma once

#include <span>
#include <string>

#include "output/tide_station_note.h"
#include "predict/calendar.h"
#include "predict/place.h"

namespace solunex::output {

// How many of a month's days its foot lists as its best (highest rating score first).
constexpr std::size_t kBestDaysListed = 3;

// The calendar of the days (consecutive, in order) of the place. A day line holds the
// date and weekday, sunrise and sunset, civil dawn and dusk, moonrise and moonset, the
// centres of two major and two minor periods, the phase's code and the rating; a line
// under it, indented, holds the tide's turns and any periods past those two. A published
// station's tide has its TideStationLine under the place's lines, broken between words
// to fit.
std::string CalendarText(const predict::Place& place, std::span<const predict::CalendarDay> days,
                         const std::optional<TideStationNote>& station = std::nullopt);

}  // namespace solunex::output
