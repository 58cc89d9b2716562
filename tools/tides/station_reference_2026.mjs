// Reference tides of database stations for charts of 2026, made with an independent
// harmonic predictor's astronomy and arguments (npm @neaps/tide-predictor) from the
// constituents station_tide_dump reads from the database. Run once; the output is
// committed, so builds and tests never need it:
//
//   npm install --prefix /tmp/neaps @neaps/tide-predictor
//   cmake --build build-bench --target station_tide_dump
//   cp tools/tides/station_reference_2026.mjs /tmp/neaps/
//   node /tmp/neaps/station_reference_2026.mjs build-bench/tools/tides/station_tide_dump \
//       /usr/share/xtide/harmonics-dwf-20191229-free.tcd > tests/harmonics/station_tide_2026.txt
//
// The node factors and phases f and u are taken at the middle of the year and V0 at its
// start, as the national predictions (and our engine) do; their M3 and M1 conventions
// are brought to the national ones as station_cross_check.mjs describes. For each chart
// (universal time: the chart starts at 16:00 of the day before the chosen day) it writes
// the height in feet above the station's datum at the swept columns 1 to 638, every
// 6 minutes, and the high and low waters of the window, found by bisection on the
// derivative, in minutes after the chart start.
import { execFileSync } from "child_process";
import { astro, constituents as models } from "@neaps/tide-predictor";

const kYear = 2026;
const kColumns = 638;
const kColumnHours = 0.1;
const kDegrees = Math.PI / 180;
const kTheirNames = { LDA2: "LAM2" };
// Charleston (a strong M3), The Battery, Seattle (a large diurnal inequality, LDA2),
// Galveston (a small mixed tide with long stands).
const kStations = ["8665530", "8518750", "9447130", "8771450"];
// Month 1..12 and day of the charts: early in the year, midsummer, late in the year.
const kCharts = [[1, 2], [7, 4], [12, 30]];

function termsOf(station) {
  const startMs = Date.UTC(kYear, 0, 1);
  const start = astro(new Date(startMs));
  const middle = astro(new Date(startMs + 182.5 * 864e5));
  const terms = [];
  for (const c of station.constituents) {
    const name = kTheirNames[c.name] ?? c.name;
    const model = models[name];
    if (!model) throw new Error(`${station.id}: no model of ${name}`);
    let phase = c.phase;
    if (name === "M3") phase += 180;
    if (name === "M1") phase += start.p.value;
    const { f, u } = model.correction(middle);
    terms.push({ a: c.amplitude * f, w: model.speed * kDegrees,
                 phi: (model.value(start) + u - phase) * kDegrees });
  }
  return terms;
}

const heightAt = (terms, t) => terms.reduce((s, q) => s + q.a * Math.cos(q.w * t + q.phi), 0);
const slopeAt = (terms, t) => terms.reduce((s, q) => s - q.a * q.w * Math.sin(q.w * t + q.phi), 0);

const [dump, database] = process.argv.slice(2);
console.log("# made by tools/tides/station_reference_2026.mjs; see there");
for (const id of kStations) {
  const station = JSON.parse(execFileSync(dump, [database, id, String(kYear)], {
    maxBuffer: 1 << 28,
  }).toString());
  const terms = termsOf(station);
  console.log(`station ${id} ${station.datumOffsetFeet.toFixed(4)}`);
  for (const [month, day] of kCharts) {
    // Hours from 1 January 0h UT of the chart start (column 1), 16:00 the day before.
    const start = (Date.UTC(kYear, month - 1, day) - Date.UTC(kYear, 0, 1)) / 36e5 - 8;
    const heights = [];
    for (let k = 0; k < kColumns; ++k)
      heights.push((heightAt(terms, start + k * kColumnHours) + station.datumOffsetFeet).toFixed(4));
    const turns = [];
    for (let k = 0; k + 1 < kColumns; ++k) {
      let a = start + k * kColumnHours;
      let b = a + kColumnHours;
      let fa = slopeAt(terms, a);
      if (fa * slopeAt(terms, b) >= 0) continue;
      const high = fa > 0;
      while (b - a > 1e-6) {
        const m = (a + b) / 2;
        const fm = slopeAt(terms, m);
        if (fm * fa > 0) { a = m; fa = fm; } else b = m;
      }
      const t = (a + b) / 2;
      turns.push(`${high ? "high" : "low"} ${((t - start) * 60).toFixed(2)} ` +
                 `${(heightAt(terms, t) + station.datumOffsetFeet).toFixed(4)}`);
    }
    console.log(`chart ${month} ${day} ${kColumns}`);
    console.log(heights.join(" "));
    console.log(`turns ${turns.length}`);
    for (const line of turns) console.log(line);
  }
}
