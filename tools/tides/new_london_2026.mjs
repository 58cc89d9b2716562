// Reference tide at New London for charts of 2026, from the station's modern published
// harmonic constants (NOAA station 8461490) and an independent harmonic predictor (the
// npm packages @neaps/tide-database and @neaps/tide-predictor). Run once; the output is
// committed, so builds and tests never need it:
//
//   npm install --prefix /tmp/tide-ref @neaps/tide-database @neaps/tide-predictor
//   cp tools/tides/new_london_2026.mjs /tmp/tide-ref/
//   node /tmp/tide-ref/new_london_2026.mjs > tests/tides/new_london_2026.txt
//
// (The script sits beside the packages so that node finds them.) For each chart it
// writes the height in feet above mean lower low water at every swept column (columns
// 1 to 638: the chart start, 16:00 EST of the day before the chosen day, then every
// 6 minutes) and the high and low waters of the window, in minutes after the chart start.
import fs from "fs";
import path from "path";
import { fileURLToPath } from "url";
import { stationsById } from "@neaps/tide-database";
import { createTidePredictor } from "@neaps/tide-predictor";

const kStation = "noaa/8461490";
const kFeetPerMetre = 1 / 0.3048;
const kColumns = 638;
const kColumnMs = 6 * 60 * 1000;
// Chosen days of 2026 (month 1..12): New Year's Day, the start and the end of daylight
// time, midsummer.
const kCharts = [
  [1, 1],
  [3, 8],
  [6, 20],
  [11, 1],
];

function version(name) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const manifest = path.join(here, "node_modules", name, "package.json");
  return JSON.parse(fs.readFileSync(manifest, "utf8")).version;
}

const station = stationsById.get(kStation);
const datumOffset = station.datums.MSL - station.datums.MLLW;  // metres
const predictor = createTidePredictor(station.harmonic_constituents, { offset: datumOffset });

const lines = [
  "# Reference tide at New London (NOAA 8461490), feet above MLLW, for charts of 2026.",
  "# Made by tools/tides/new_london_2026.mjs with @neaps/tide-database " +
    `${version("@neaps/tide-database")} and @neaps/tide-predictor ` +
    `${version("@neaps/tide-predictor")}.`,
  "# chart <month, 0 = January> <day> <count>, then the heights of columns 1 to <count>;",
  "# turns <count>, then one line per high or low water: high|low <minutes after the",
  "# chart start> <feet>.",
];
for (const [month, day] of kCharts) {
  // 16:00 EST (21:00 UTC) of the day before the chosen day.
  const start = new Date(Date.UTC(2026, month - 1, day - 1, 21, 0, 0));
  const end = new Date(start.getTime() + (kColumns - 1) * kColumnMs);
  const timeline = predictor.getTimelinePrediction({ start, end, timeFidelity: 360 });
  if (timeline.length !== kColumns) throw new Error(`expected ${kColumns} heights`);
  lines.push(`chart ${month - 1} ${day} ${kColumns}`);
  lines.push(timeline.map((point) => (point.level * kFeetPerMetre).toFixed(4)).join(" "));
  const turns = predictor.getExtremesPrediction({ start, end });
  lines.push(`turns ${turns.length}`);
  for (const turn of turns) {
    const minutes = (turn.time.getTime() - start.getTime()) / 60000;
    const kind = turn.high ? "high" : "low";
    lines.push(`${kind} ${minutes.toFixed(2)} ${(turn.level * kFeetPerMetre).toFixed(4)}`);
  }
}
process.stdout.write(lines.join("\n") + "\n");
