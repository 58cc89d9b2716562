// The text program's selection as the prediction's values: the place (with the
// platform's time zone) and the date. The one boundary where the Selection becomes a
// Place; the chart, the report and printing take the Place.
#pragma once

#include <memory>

#include "core/selection.h"
#include "platform/clock.h"
#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::locations {

// A platform zone (platform/clock_zone.h) as the prediction's zone rule: the full offset
// and the standard offset of each instant, as the zone gives them.
std::shared_ptr<const predict::ZoneRule> ZoneOf(const platform::TimeZone& zone);

// The selection's place: its names, its packed latitude and west longitude as decimal
// degrees (east positive), the zone given, and the tide of a tide station
// (PlaceKind::kCoastalStation of its indices), none for every other place.
predict::Place PlaceOfSelection(const core::Selection& selection,
                                std::shared_ptr<const predict::ZoneRule> zone);

// The same in the platform's current zone (platform::CurrentTimeZone).
predict::Place PlaceOfSelection(const core::Selection& selection);

// The selection's year, month and day.
predict::CivilDate DateOfSelection(const core::Selection& selection);

}  // namespace solunex::locations
