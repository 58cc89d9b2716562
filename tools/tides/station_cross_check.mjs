// Cross-check of database stations: the tide engine's heights (from station_tide_dump)
// against @neaps/tide-predictor given the same constituents, datum offset and year,
// every 6 minutes of the year in universal time. Prints per station the rms and the
// largest height difference, and how far apart the high and low waters fall (ours from
// the 6-minute heights, the turn's time refined by the parabola through its three
// columns). A subordinate station's id compares our corrected tide with theirs given the
// same offsets (its reference's constituents, times and heights of the high and low
// waters; their offsets take either factors or adds, not both). Run outside the build:
//
//   npm install --prefix /tmp/neaps @neaps/tide-predictor
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSOLUNEX_BENCH=ON
//   cmake --build build-bench --target station_tide_dump
//   cp tools/tides/station_cross_check.mjs /tmp/neaps/
//   node /tmp/neaps/station_cross_check.mjs build-bench/tools/tides/station_tide_dump \
//       /usr/share/xtide/harmonics-dwf-20191229-free.tcd 2026 8443970 8518750 ...
//
// (The script sits beside the package so that node finds it.)
import { execFileSync } from "child_process";
import { createTidePredictor } from "@neaps/tide-predictor";

const kStepMs = 6 * 60 * 1000;

// The station's offsets in their terms: heights "fixed" (added) when both factors are 1,
// else ratios, which must then come alone.
function offsetsOf(station) {
  const o = station.offsets;
  if (!o) return undefined;
  const fixed = o.highFactor === 1 && o.lowFactor === 1;
  if (!fixed && (o.highAdd !== 0 || o.lowAdd !== 0))
    throw new Error(`${station.id}: both factors and adds, which they cannot take together`);
  return {
    time: { high: o.highMinutes, low: o.lowMinutes },
    height: fixed ? { type: "fixed", high: o.highAdd, low: o.lowAdd }
                  : { type: "ratio", high: o.highFactor, low: o.lowFactor },
  };
}

// Turns of a height series: times (ms) and heights, the time refined by a parabola.
function turnsOf(heights, startMs) {
  const turns = [];
  for (let k = 1; k + 1 < heights.length; ++k) {
    const [a, b, c] = [heights[k - 1], heights[k], heights[k + 1]];
    if (!((b > a && b > c) || (b < a && b < c))) continue;
    const shift = (a - c) / (2 * (a - 2 * b + c));
    turns.push({ time: startMs + (k + shift) * kStepMs, high: b > a, level: b });
  }
  return turns;
}

function compare(dump, database, year, id) {
  const station = JSON.parse(execFileSync(dump, [database, id, String(year)], {
    maxBuffer: 1 << 28,
  }).toString());
  const constituents = station.constituents.map((c) => ({
    name: c.name, amplitude: c.amplitude, phase: c.phase, speed: c.speed,
  }));
  const predictor = createTidePredictor(constituents, { offset: station.datumOffsetFeet });
  const startMs = Date.UTC(year, 0, 1);
  const ours = station.heights;
  const end = new Date(startMs + (ours.length - 1) * kStepMs);
  const offsets = offsetsOf(station);
  const theirs = predictor
    .getTimelinePrediction({ start: new Date(startMs), end, timeFidelity: 360, offsets })
    .map((p) => p.level);
  if (theirs.length !== ours.length) throw new Error(`${id}: ${theirs.length} vs ${ours.length}`);
  let squares = 0;
  let largest = 0;
  for (let k = 0; k < ours.length; ++k) {
    const d = ours[k] - theirs[k];
    squares += d * d;
    largest = Math.max(largest, Math.abs(d));
  }
  const ourTurns = turnsOf(ours, startMs);
  // Their turns near the ends may lie before our first or after our last (the offsets
  // move them), so only those within the year are matched.
  const extremes = predictor.getExtremesPrediction({ start: new Date(startMs), end, offsets })
      .filter((e) => e.time.getTime() >= startMs && e.time.getTime() <= end.getTime());
  // Each of their turns against our nearest turn of the same kind.
  let worst = 0;
  let sum = 0;
  let worstLevel = 0;
  let unmatched = 0;
  let j = 0;
  const listed = [];
  for (const e of extremes) {
    const t = e.time.getTime();
    while (j + 1 < ourTurns.length && ourTurns[j + 1].time <= t) ++j;
    let best = Infinity;
    let match = null;
    for (const k of [j - 1, j, j + 1, j + 2]) {
      if (k < 0 || k >= ourTurns.length || ourTurns[k].high !== e.high) continue;
      const minutes = Math.abs(ourTurns[k].time - t) / 60000;
      if (minutes < best) { best = minutes; match = ourTurns[k]; }
    }
    if (best > 60) { ++unmatched; continue; }
    worst = Math.max(worst, best);
    worstLevel = Math.max(worstLevel, Math.abs(match.level - e.level));
    sum += best;
    if (show && t >= show.from && t < show.to)
      listed.push(`  ${e.high ? "high" : "low "} theirs ${e.time.toISOString().slice(0, 16)} ` +
                  `${e.level.toFixed(2)} ft, ours ${new Date(match.time).toISOString().slice(0, 16)} ` +
                  `${match.level.toFixed(2)} ft`);
  }
  const matched = extremes.length - unmatched;
  const unusedShare = station.unusedAmplitudeFeet /
      (station.unusedAmplitudeFeet + station.usedAmplitudeFeet);
  console.log(
    `${id} ${station.name}: rms ${Math.sqrt(squares / ours.length).toFixed(4)} ft, ` +
    `largest ${largest.toFixed(4)} ft; turns ${extremes.length} (theirs) ${ourTurns.length} ` +
    `(ours), ${unmatched} unmatched, mean ${(sum / matched).toFixed(2)} min, worst ` +
    `${worst.toFixed(2)} min, worst turn height ${worstLevel.toFixed(3)} ft; unused ` +
    `[${station.unused.join(" ")}] ${station.unusedAmplitudeFeet.toFixed(3)} ft ` +
    `(${(100 * unusedShare).toFixed(1)} %)` + (offsets ? `; offsets ${JSON.stringify(offsets)}` : ""));
  for (const line of listed) console.log(line);
}

// SHOW=2026-07-04 lists that UTC day's turns, theirs beside ours.
const show = process.env.SHOW
  ? { from: Date.parse(process.env.SHOW), to: Date.parse(process.env.SHOW) + 86400000 }
  : null;

const [dump, database, year, ...ids] = process.argv.slice(2);
for (const id of ids) compare(dump, database, Number(year), id);
