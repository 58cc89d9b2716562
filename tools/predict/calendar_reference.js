// Reference values of the calendar tests from an independent ephemeris (the npm package
// astronomy-engine): civil dawn and dusk (the Sun's centre 6 degrees below the horizon,
// no refraction) and the Moon's upper and lower transits at Hartford (41 46 N, 72 41 W)
// on a few summer days of 2026, as seconds since 1970 UTC, printed as C++ table rows.
//
//   npm install --prefix /tmp/ae astronomy-engine
//   NODE_PATH=/tmp/ae/node_modules node tools/predict/calendar_reference.js
'use strict';

const Astronomy = require('astronomy-engine');

const observer = new Astronomy.Observer(41 + 46 / 60, -(72 + 41 / 60), 0);
const seconds = (time) => Math.round(time.date.getTime() / 1000);

// Local days of Eastern daylight time: 04:00 UTC to 04:00 UTC.
const days = [[2026, 6, 1], [2026, 6, 21], [2026, 7, 15], [2026, 8, 1]];
console.log('// {year, month 0-11, day, civil dawn, civil dusk}');
for (const [y, m, d] of days) {
  const start = new Date(Date.UTC(y, m - 1, d, 4));
  const dawn = Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, +1, start, 1, -6);
  const dusk = Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, -1, start, 1, -6);
  console.log(`{${y}, ${m - 1}, ${d}, ${seconds(dawn)}, ${seconds(dusk)}},`);
}
console.log('// {year, month 0-11, day, upper transit, lower transit} (first of each in the day)');
for (const [y, m, d] of [[2026, 6, 3], [2026, 6, 10], [2026, 7, 7], [2026, 7, 20]]) {
  const start = new Date(Date.UTC(y, m - 1, d, 4));
  const upper = Astronomy.SearchHourAngle(Astronomy.Body.Moon, observer, 0, start);
  const lower = Astronomy.SearchHourAngle(Astronomy.Body.Moon, observer, 12, start);
  console.log(`{${y}, ${m - 1}, ${d}, ${seconds(upper.time)}, ${seconds(lower.time)}},`);
}
console.log('// {quarter 0 new .. 3 last, instant}: the five quarters after 2026 July 10');
let quarter = Astronomy.SearchMoonQuarter(new Date(Date.UTC(2026, 6, 10)));
for (let i = 0; i < 5; ++i) {
  console.log(`{${quarter.quarter}, ${seconds(quarter.time)}},`);
  quarter = Astronomy.NextMoonQuarter(quarter);
}
