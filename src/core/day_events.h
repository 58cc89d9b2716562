// One day's Sun and Moon events as the chart uses them: the astronomy writes them, the
// activity curve and the chart read them.
#pragma once

namespace solunex::core {

// Local clock hours in [0, 24] (daylight time where applied). A rise the search did not
// find reads 0.0, a set it did not find 24.0.
struct DayEvents {
  double sunrise = 0.0;
  double sunset = 24.0;
  double moonrise = 0.0;
  double moonset = 24.0;
};

}  // namespace solunex::core
