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

// A zone rule of the platform's kind (platform/clock.h): its standard hours west and,
// when it has them, the United States daylight rule.
std::shared_ptr<const predict::ZoneRule> ZoneOf(const platform::TimeZoneRule& rule);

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
