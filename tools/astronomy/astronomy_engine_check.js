// Cross-checks the program's sunrise, sunset, moonrise and moonset over whole years
// against an independent ephemeris, the npm package astronomy-engine (SearchRiseSet: the
// upper limb on the horizon with 34' of refraction, seen from the observer's place, as
// almanacs define rise and set). Run outside the build, from the repository's top:
//
//   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSOLUNEX_BENCH=ON
//   cmake --build build -j8 --target four_days_dump
//   npm install --prefix /tmp/ae astronomy-engine
//   NODE_PATH=/tmp/ae/node_modules node tools/astronomy/astronomy_engine_check.js \
//       [--dump build/tools/astronomy/four_days_dump] [--list] [YEAR ...]
//
// Years default to 1901 1950 1994 2026 2060 2099; the places are Hartford, New London,
// Reykjavik (64 N) and Sydney, each in its standard time all year (four_days_dump --utc),
// so that daylight time does not enter. Every event of either side is matched to the
// other's nearest event of its kind within 10 minutes. Reported per body: the worst and
// the 99th-percentile difference in minutes; the events the ephemeris has and ours
// misses, and ours has and the ephemeris does not, split into those within 10 minutes of
// the local day's midnight and the rest (a missing event on a day whose one event of its
// kind ours shows is counted apart: far north a day can hold two moonrises, and a day
// shows one); events both have but ours puts on the neighbouring local day. --list
// prints each unmatched event.
'use strict';

const { execFileSync } = require('child_process');
const Astronomy = require('astronomy-engine');

const kMatchMinutes = 10;
const kNearMidnightMinutes = 10;
const kDaySeconds = 86400;

// Packed degrees-minutes as four_days_dump has them: north and west positive.
const kPlaces = [
  { name: 'Hartford', latitude: 4146, longitude: 7241 },
  { name: 'New-London', latitude: 4121, longitude: 7205 },
  { name: 'Reykjavik', latitude: 6408, longitude: 2156 },
  { name: 'Sydney', latitude: -3352, longitude: -15112 },
];

const kKinds = [
  { name: 'sunrise', body: Astronomy.Body.Sun, direction: +1 },
  { name: 'sunset', body: Astronomy.Body.Sun, direction: -1 },
  { name: 'moonrise', body: Astronomy.Body.Moon, direction: +1 },
  { name: 'moonset', body: Astronomy.Body.Moon, direction: -1 },
];

function packedDegrees(v) {
  const whole = Math.trunc(v / 100);
  return whole + (v - whole * 100) / 60;
}

function parseArguments(argv) {
  const options = { dump: 'build/tools/astronomy/four_days_dump', list: false, years: [] };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--dump') options.dump = argv[++i];
    else if (argv[i] === '--list') options.list = true;
    else options.years.push(Number(argv[i]));
  }
  if (options.years.length === 0) options.years = [1901, 1950, 1994, 2026, 2060, 2099];
  return options;
}

// Our days of a year at the chosen places: per place, its zone, the UTC seconds of its
// first local midnight and of the one after its last day, and each kind's events as
// { seconds, day } with day the index of the local day that shows it.
function ourYear(dump, year) {
  const text = execFileSync(dump, ['--utc', String(year)], { maxBuffer: 1 << 28 }).toString();
  const places = new Map();
  for (const line of text.split('\n')) {
    if (!line) continue;
    const f = line.split(' ');
    if (!kPlaces.some((p) => p.name === f[0])) continue;
    if (!places.has(f[0])) {
      places.set(f[0], { zoneHours: Number(f[2]), days: 0, events: kKinds.map(() => []) });
    }
    const place = places.get(f[0]);
    for (let k = 0; k < 4; ++k) {
      if (f[3 + k] !== '-') place.events[k].push({ seconds: Number(f[3 + k]), day: place.days });
    }
    ++place.days;
  }
  for (const place of places.values()) {
    place.firstMidnight = Date.UTC(year, 0, 1) / 1000 + place.zoneHours * 3600;
    place.endMidnight = place.firstMidnight + place.days * kDaySeconds;
  }
  return places;
}

// The ephemeris' events of one kind from `first` to `end` (UTC seconds).
function engineEvents(observer, kind, first, end) {
  const events = [];
  let start = first;
  while (start < end) {
    const found = Astronomy.SearchRiseSet(kind.body, observer, kind.direction,
                                          new Date(start * 1000), 2);
    if (found === null) {
      start += 2 * kDaySeconds;
      continue;
    }
    const seconds = found.date.getTime() / 1000;
    if (seconds >= end) break;
    events.push(seconds);
    start = seconds + 60;
  }
  return events;
}

function minutesFromMidnight(seconds, firstMidnight) {
  const inDay = ((seconds - firstMidnight) % kDaySeconds + kDaySeconds) % kDaySeconds;
  return Math.min(inDay, kDaySeconds - inDay) / 60;
}

function localTime(seconds, zoneHours) {
  return new Date((seconds - zoneHours * 3600) * 1000).toISOString().slice(0, 16).replace('T', ' ');
}

function newTally() {
  return {
    differences: [],
    worst: null,
    missingNear: 0, missingFar: 0, missingSecond: 0, extraNear: 0, extraFar: 0, wrongDay: 0,
  };
}

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)];
}

// Matches our events of one kind with the ephemeris' and adds to the tally.
function compareKind(tally, ours, theirs, place, placeName, kindName, list) {
  const used = new Array(ours.length).fill(false);
  const dayOf = (seconds) => Math.floor((seconds - place.firstMidnight) / kDaySeconds);
  const ourDays = new Set(ours.map((event) => event.day));
  let j = 0;
  for (const seconds of theirs) {
    while (j + 1 < ours.length && ours[j + 1].seconds <= seconds) ++j;
    let best = -1;
    for (const k of [j - 1, j, j + 1]) {
      if (k < 0 || k >= ours.length || used[k]) continue;
      if (Math.abs(ours[k].seconds - seconds) > kMatchMinutes * 60) continue;
      if (best < 0 || Math.abs(ours[k].seconds - seconds) < Math.abs(ours[best].seconds - seconds)) best = k;
    }
    const where = `${placeName} ${kindName} ${localTime(seconds, place.zoneHours)}`;
    if (best < 0) {
      if (ourDays.has(dayOf(seconds))) {
        ++tally.missingSecond;
        if (list) console.log(`missing, a second of its day: ${where} (standard time)`);
        continue;
      }
      const near = minutesFromMidnight(seconds, place.firstMidnight) <= kNearMidnightMinutes;
      if (near) ++tally.missingNear; else ++tally.missingFar;
      if (list) console.log(`missing${near ? ' near midnight' : ''}: ${where} (standard time)`);
      continue;
    }
    used[best] = true;
    const minutes = Math.abs(ours[best].seconds - seconds) / 60;
    tally.differences.push(minutes);
    if (!tally.worst || minutes > tally.worst.minutes) tally.worst = { minutes, where };
    if (dayOf(seconds) !== ours[best].day) {
      ++tally.wrongDay;
      if (list) console.log(`on the neighbouring day: ${where}, ours ${localTime(ours[best].seconds, place.zoneHours)}`);
    }
  }
  ours.forEach((event, k) => {
    if (used[k]) return;
    const near = minutesFromMidnight(event.seconds, place.firstMidnight) <= kNearMidnightMinutes;
    if (near) ++tally.extraNear; else ++tally.extraFar;
    if (list) {
      console.log(`extra${near ? ' near midnight' : ''}: ${placeName} ${kindName} ` +
                  `${localTime(event.seconds, place.zoneHours)} (standard time)`);
    }
  });
}

function main() {
  const options = parseArguments(process.argv.slice(2));
  const tallies = { Sun: newTally(), Moon: newTally() };
  for (const year of options.years) {
    const places = ourYear(options.dump, year);
    for (const placeInfo of kPlaces) {
      const place = places.get(placeInfo.name);
      if (!place) throw new Error(`${placeInfo.name} missing from four_days_dump --utc ${year}`);
      const observer = new Astronomy.Observer(
        packedDegrees(placeInfo.latitude), -packedDegrees(placeInfo.longitude), 0);
      kKinds.forEach((kind, k) => {
        const theirs = engineEvents(observer, kind, place.firstMidnight, place.endMidnight);
        const tally = kind.body === Astronomy.Body.Sun ? tallies.Sun : tallies.Moon;
        compareKind(tally, place.events[k], theirs, place, placeInfo.name, kind.name, options.list);
      });
    }
  }
  console.log(`years ${options.years.join(' ')}; places ${kPlaces.map((p) => p.name).join(' ')}`);
  for (const [body, t] of Object.entries(tallies)) {
    const sorted = t.differences.slice().sort((a, b) => a - b);
    console.log(`${body}: ${sorted.length} events matched; difference worst ` +
                `${t.worst ? t.worst.minutes.toFixed(3) : '-'} min (${t.worst ? t.worst.where : ''}), ` +
                `99th percentile ${percentile(sorted, 0.99).toFixed(3)} min`);
    console.log(`${body}: missing ${t.missingNear} near midnight, ${t.missingFar} elsewhere, ` +
                `${t.missingSecond} a second of its day; ` +
                `extra ${t.extraNear} near midnight, ${t.extraFar} elsewhere; ` +
                `on the neighbouring day ${t.wrongDay}`);
  }
}

main();
