// Times the chart's four days of astronomy against the npm package suncalc doing the
// same work: for each of the four days, getTimes, getMoonTimes and getMoonIllumination
// at Hartford, a different day of 1994 each call, as the benchmark
// BM_ComputeFourDaysHartford does. Rounds alternate between the two (the benchmark
// program, then suncalc in this process); the figures are the medians over the rounds of
// the time of one call. Run outside the build:
//
//   npm install --prefix /tmp/suncalc suncalc
//   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSOLUNEX_BENCH=ON && cmake --build build
//   NODE_PATH=/tmp/suncalc/node_modules node tools/astronomy/suncalc_side_by_side.js \
//       build/bench/astronomy/astronomy_bench [ROUNDS]
'use strict';

const { execFileSync } = require('child_process');
const SunCalc = require('suncalc');

const kLatitude = 41 + 46 / 60;    // Hartford
const kLongitude = -(72 + 41 / 60);
const kRoundSeconds = 0.5;         // of each side, per round
const kDayMs = 86400 * 1000;

const benchmark = process.argv[2];
const rounds = Number(process.argv[3] || 15);
if (!benchmark || !(rounds > 0)) {
  console.error('usage: node suncalc_side_by_side.js ASTRONOMY_BENCH [ROUNDS]');
  process.exit(2);
}

// One call's worth of suncalc: the four days from the day before the selected date, at
// 16:00 Eastern standard time of each (21h UT), the instant the chart passes.
function fourDays(dayOfYear) {
  const first = Date.UTC(1994, 0, 1) + (dayOfYear - 1) * kDayMs + 21 * 3600 * 1000;
  let sink = 0;
  for (let k = 0; k < 4; ++k) {
    const date = new Date(first + k * kDayMs);
    const sun = SunCalc.getTimes(date, kLatitude, kLongitude);
    const moon = SunCalc.getMoonTimes(date, kLatitude, kLongitude);
    const lit = SunCalc.getMoonIllumination(date);
    sink += sun.sunrise.getTime() + (moon.rise ? moon.rise.getTime() : 0) + lit.fraction;
  }
  return sink;
}

// Microseconds per call, over about kRoundSeconds.
function timeSunCalc() {
  let calls = 0;
  let sink = 0;
  const start = process.hrtime.bigint();
  const end = start + BigInt(kRoundSeconds * 1e9);
  let now = start;
  while (now < end) {
    for (let i = 0; i < 50; ++i) sink += fourDays((calls + i) % 365);
    calls += 50;
    now = process.hrtime.bigint();
  }
  if (Number.isNaN(sink)) throw new Error('no result');
  return Number(now - start) / 1e3 / calls;
}

function timeOurs() {
  const output = execFileSync(benchmark, [
    '--benchmark_filter=^BM_ComputeFourDaysHartford$',
    `--benchmark_min_time=${kRoundSeconds}`,
    '--benchmark_format=json',
  ], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const run = JSON.parse(output).benchmarks[0];
  const perUnit = { ns: 1e-3, us: 1, ms: 1e3 }[run.time_unit];
  return run.real_time * perUnit;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

timeSunCalc();  // lets the JIT settle before the first round counts
const ours = [];
const theirs = [];
for (let r = 0; r < rounds; ++r) {
  ours.push(timeOurs());
  theirs.push(timeSunCalc());
}
const oursMedian = median(ours);
const theirsMedian = median(theirs);
console.log(`rounds: ${rounds}`);
console.log(`ours, one four-day call: ${oursMedian.toFixed(1)} us (median)`);
console.log(`suncalc, the same four days: ${theirsMedian.toFixed(1)} us (median)`);
console.log(`suncalc time / ours: x${(theirsMedian / oursMedian).toFixed(1)}`);
