// The reference rises and sets of the far-zone test (tests/predict/far_zone_test.cpp):
// free places in clocks from 14 hours east of Greenwich to 12 hours west, from the npm
// package astronomy-engine (SearchRiseSet: the upper limb on the horizon with 34' of
// refraction, as almanacs define rise and set). Each place is taken to the whole arc
// minute, as the prediction takes it. Prints one C++ table row per place, local date and
// event: the first event of its kind in the local day, as seconds since 1970 UTC, or -1
// where the day has none. Run outside the build:
//
//   npm install --prefix /tmp/ae astronomy-engine
//   NODE_PATH=/tmp/ae/node_modules node tools/astronomy/far_zone_reference.js
'use strict';

const Astronomy = require('astronomy-engine');

// Latitude and longitude in whole degrees and minutes (east positive), the zone's
// offset in hours on those dates (east positive), the local dates.
const kPlaces = [
  { name: 'Sydney', zone: 'Australia/Sydney', lat: [-33, 52], lon: [151, 13], offset: 10,
    dates: ['2026-06-20', '2026-06-21', '2026-06-22'] },
  { name: 'Sydney', zone: 'Australia/Sydney', lat: [-33, 52], lon: [151, 13], offset: 11,
    dates: ['2026-01-14', '2026-01-15', '2026-01-16'] },
  { name: 'Auckland', zone: 'Pacific/Auckland', lat: [-36, 51], lon: [174, 46], offset: 12,
    dates: ['2026-07-03', '2026-07-04', '2026-07-05'] },
  { name: 'Kiritimati', zone: 'Pacific/Kiritimati', lat: [1, 52], lon: [-157, 24], offset: 14,
    dates: ['2026-03-10', '2026-03-11', '2026-03-12'] },
  { name: 'Baker', zone: 'Etc/GMT+12', lat: [0, 12], lon: [-176, 29], offset: -12,
    dates: ['2026-09-01', '2026-09-02', '2026-09-03'] },
];

const kKinds = [
  { name: 'kSunrise', body: Astronomy.Body.Sun, direction: +1 },
  { name: 'kSunset', body: Astronomy.Body.Sun, direction: -1 },
  { name: 'kMoonrise', body: Astronomy.Body.Moon, direction: +1 },
  { name: 'kMoonset', body: Astronomy.Body.Moon, direction: -1 },
];

function degrees([whole, minutes]) {
  return whole < 0 || Object.is(whole, -0) ? whole - minutes / 60 : whole + minutes / 60;
}

for (const place of kPlaces) {
  const observer = new Astronomy.Observer(degrees(place.lat), degrees(place.lon), 0);
  for (const date of place.dates) {
    const midnight = Date.parse(date + 'T00:00:00Z') / 1000 - place.offset * 3600;
    for (const kind of kKinds) {
      const found = Astronomy.SearchRiseSet(kind.body, observer, kind.direction,
                                            new Date(midnight * 1000), 1);
      const seconds = found === null ? -1 : Math.round(found.date.getTime() / 1000);
      const inDay = seconds >= 0 && seconds < midnight + 86400 ? seconds : -1;
      console.log(`    {"${place.zone}", ${place.lat[0]}, ${place.lat[1]}, ${place.lon[0]}, ` +
                  `${place.lon[1]}, "${date}", ${kind.name}, ${inDay}},`);
    }
  }
}
