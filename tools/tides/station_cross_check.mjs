// Cross-check of database stations: the tide engine's heights (from station_tide_dump)
// against @neaps/tide-predictor given the same constituents, datum offset and year,
// every 6 minutes of the year in universal time. Run outside the build:
//
//   npm install --prefix /tmp/neaps @neaps/tide-predictor
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSOLUNEX_BENCH=ON
//   cmake --build build-bench --target station_tide_dump
//   cp tools/tides/station_cross_check.mjs /tmp/neaps/
//   node /tmp/neaps/station_cross_check.mjs build-bench/tools/tides/station_tide_dump \
//       /usr/share/xtide/harmonics-dwf-20191229-free.tcd 2026 8443970 8518750 ...
//
// (The script sits beside the package so that node finds it.) Per station it prints:
//
// - "as given": their prediction from the database's constituents as they stand (the
//   database's LDA2 under their name LAM2, which they would otherwise drop unnoticed).
// - "aligned": the same with two argument conventions brought to the engine's (the
//   National Ocean Service's, which the database's epochs are referred to): their M3
//   carries an extra half turn (Doodson's sign) and their M1 the lunar perigee p in V0
//   besides its correction Q; both are taken out through the epochs fed to them.
// - "year-middle": their astronomy (V0 at the start of the year) with each constituent's
//   node factor f and phase u taken once, at the middle of the year, as the engine does;
//   they themselves recompute f and u every day. A reference station only.
//
// Heights are compared as the engine gives them and, after "level", less the engine's
// rounding of the mean level to tenths of a foot (a constant offset; for a reference
// station only, as a subordinate one's heights are its reference's scaled). High and low waters:
// ours are the engine's (stand wobbles skipped, as for a database station), the time
// refined by the parabola through the turn's sample and its neighbours; theirs are
// compared both as they find them (by bisection on the derivative) and found from their
// own 6-minute heights by the three-sample rule and the same parabola. A turn is
// "flat" where the height difference between the two tides, divided by the turn's
// curvature, moves it by more than 5 minutes: there the time is ill-conditioned and the
// spread is that of the heights, not of the turn finding. A subordinate station's id
// compares our corrected tide with theirs given the same offsets (its reference's
// constituents, times and heights of the high and low waters; their offsets take either
// factors or adds, not both).
import { execFileSync } from "child_process";
import { astro, constituents as models, createTidePredictor } from "@neaps/tide-predictor";

const kStepHours = 0.1;
const kStepMs = kStepHours * 3600 * 1000;
const kFlatMinutes = 5;
const kDegrees = Math.PI / 180;
// The database's names that differ from theirs.
const kTheirNames = { LDA2: "LAM2" };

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

// The constituents in their names; aligned, with the two conventions taken out.
function constituentsFor(station, startMs, aligned) {
  const perigee = astro(new Date(startMs)).p.value;
  return station.constituents.map((c) => {
    const name = kTheirNames[c.name] ?? c.name;
    let phase = c.phase;
    if (aligned && name === "M3") phase += 180;
    if (aligned && name === "M1") phase += perigee;
    return { name, amplitude: c.amplitude, phase, speed: c.speed };
  });
}

// Their astronomy and arguments with f and u of the year's middle: heights above the
// mean level every 6 minutes.
function yearMiddleHeights(constituents, startMs, count, year) {
  const start = astro(new Date(startMs));
  const middleDays = (Date.UTC(year + 1, 0, 1) - startMs) / 864e5 / 2;
  const middle = astro(new Date(startMs + middleDays * 864e5));
  const terms = [];
  for (const c of constituents) {
    const model = models[c.name];
    if (!model) continue;
    const { f, u } = model.correction(middle);
    terms.push({ a: c.amplitude * f, w: model.speed * kDegrees,
                 phi: (model.value(start) + u - c.phase) * kDegrees });
  }
  return Array.from({ length: count }, (_, k) =>
    terms.reduce((sum, t) => sum + t.a * Math.cos(t.w * k * kStepHours + t.phi), 0));
}

// The turn at sample k of a 6-minute series: time (ms), kind, height, the sample and the
// curvature (ft per hour squared), the time refined by a parabola.
function turnAt(heights, startMs, k) {
  const [a, b, c] = [heights[k - 1], heights[k], heights[k + 1]];
  const bend = a - 2 * b + c;
  return { time: startMs + (k + (a - c) / (2 * bend)) * kStepMs, high: b > a, level: b,
           index: k, curvature: Math.abs(bend) / (kStepHours * kStepHours) };
}

// Every middle of three samples above or below both neighbours.
function turnsOf(heights, startMs) {
  const turns = [];
  for (let k = 1; k + 1 < heights.length; ++k) {
    const [a, b, c] = [heights[k - 1], heights[k], heights[k + 1]];
    if ((b > a && b > c) || (b < a && b < c)) turns.push(turnAt(heights, startMs, k));
  }
  return turns;
}

// Each of their turns against our nearest turn of the same kind within an hour; a turn
// is flat where the slope of the height difference at it over its curvature exceeds
// kFlatMinutes.
function compareTurns(ourTurns, theirTurns, difference) {
  const stats = { count: theirTurns.length, unmatched: 0, sum: 0, worst: 0, sharpWorst: 0,
                  flat: 0, flatOver: 0, sharpOver: 0 };
  let j = 0;
  for (const e of theirTurns) {
    while (j + 1 < ourTurns.length && ourTurns[j + 1].time <= e.time) ++j;
    let best = Infinity;
    let match = null;
    for (const k of [j - 1, j, j + 1, j + 2]) {
      if (k < 0 || k >= ourTurns.length || ourTurns[k].high !== e.high) continue;
      const minutes = Math.abs(ourTurns[k].time - e.time) / 60000;
      if (minutes < best) { best = minutes; match = ourTurns[k]; }
    }
    if (best > 60) { ++stats.unmatched; continue; }
    const k = match.index;
    const slope = (difference[Math.min(k + 1, difference.length - 1)] -
                   difference[Math.max(k - 1, 0)]) / (2 * kStepHours);
    const flat = (60 * Math.abs(slope)) / match.curvature > kFlatMinutes;
    stats.sum += best;
    stats.worst = Math.max(stats.worst, best);
    if (flat) {
      ++stats.flat;
      if (best > kFlatMinutes) ++stats.flatOver;
    } else {
      stats.sharpWorst = Math.max(stats.sharpWorst, best);
      if (best > kFlatMinutes) ++stats.sharpOver;
    }
  }
  const matched = stats.count - stats.unmatched;
  return `${stats.count} turns, ${stats.unmatched} unmatched, mean ${(stats.sum / matched).toFixed(2)} ` +
         `worst ${stats.worst.toFixed(2)} min; ${stats.flat} flat (${stats.flatOver} over ` +
         `${kFlatMinutes} min); sharp worst ${stats.sharpWorst.toFixed(2)} min ` +
         `(${stats.sharpOver} over ${kFlatMinutes})`;
}

function rmsOf(difference) {
  return Math.sqrt(difference.reduce((s, d) => s + d * d, 0) / difference.length);
}

function compare(dump, database, year, id) {
  const station = JSON.parse(execFileSync(dump, [database, id, String(year)], {
    maxBuffer: 1 << 28,
  }).toString());
  const startMs = Date.UTC(year, 0, 1);
  const ours = station.heights;
  const offsets = offsetsOf(station);
  const rounding = offsets ? 0 : station.engineMeanLevelFeet - station.datumOffsetFeet;
  const end = new Date(startMs + (ours.length - 1) * kStepMs);
  const ourTurns = station.turns.filter(([k]) => k > 0 && k + 1 < ours.length)
    .map(([k]) => turnAt(ours, startMs, k));
  const theirMissing = constituentsFor(station, startMs, false).filter((c) => !models[c.name]);
  console.log(`${id} ${station.name}: level rounding ${rounding.toFixed(3)} ft; ` +
              `${ourTurns.length} turns (ours); they lack [${theirMissing.map((c) => c.name).join(" ")}]` +
              (offsets ? `; offsets ${JSON.stringify(offsets)}` : ""));
  const report = (label, theirs, theirExtremes) => {
    const difference = ours.map((h, k) => h - theirs[k]);
    const level = rmsOf(difference.map((d) => d - rounding));
    const largest = Math.max(...difference.map((d) => Math.abs(d - rounding)));
    console.log(`  ${label}: rms ${rmsOf(difference).toFixed(4)} ft, level ${level.toFixed(4)} ft ` +
                `(largest ${largest.toFixed(4)})`);
    if (theirExtremes) console.log(`    extremes: ${compareTurns(ourTurns, theirExtremes, difference)}`);
    console.log(`    6-minute: ${compareTurns(ourTurns, turnsOf(theirs, startMs), difference)}`);
  };
  for (const aligned of [false, true]) {
    const predictor = createTidePredictor(constituentsFor(station, startMs, aligned),
                                          { offset: station.datumOffsetFeet });
    const theirs = predictor
      .getTimelinePrediction({ start: new Date(startMs), end, timeFidelity: kStepMs / 1000, offsets })
      .map((p) => p.level);
    if (theirs.length !== ours.length) throw new Error(`${id}: ${theirs.length} vs ${ours.length}`);
    // Their turns near the ends may lie outside the year (the offsets move them).
    const extremes = predictor.getExtremesPrediction({ start: new Date(startMs), end, offsets })
      .filter((e) => e.time.getTime() >= startMs && e.time.getTime() <= end.getTime())
      .map((e) => ({ time: e.time.getTime(), high: e.high, level: e.level }));
    report(aligned ? "aligned" : "as given", theirs, extremes);
  }
  if (!offsets) {
    const middle = yearMiddleHeights(constituentsFor(station, startMs, true), startMs, ours.length, year)
      .map((h) => h + station.datumOffsetFeet);
    report("year-middle", middle, null);
  }
}

const [dump, database, year, ...ids] = process.argv.slice(2);
for (const id of ids) compare(dump, database, Number(year), id);
