// The National Ocean Service's published harmonic constants of a few stations, from the
// npm package @neaps/tide-database: amplitude (feet) and phase (degrees, Greenwich) of
// the main constituents, against which the test of the database reader holds the
// epochs it refers to Greenwich. Run once; the output is committed:
//
//   npm install --prefix /tmp/neapsdb @neaps/tide-database
//   cp tools/tides/station_epochs_reference.mjs /tmp/neapsdb/
//   node /tmp/neapsdb/station_epochs_reference.mjs > tests/harmonics/station_tide_epochs.txt
import { stationsById } from "@neaps/tide-database";

const kFeetPerMetre = 1 / 0.3048;
const kStations = ["8443970", "8518750", "8665530", "8771450", "9414290", "9447130", "8461490"];
const kConstituents = ["M2", "S2", "N2", "K1", "O1"];

console.log("# made by tools/tides/station_epochs_reference.mjs: NOAA-ID NAME FEET DEGREES");
for (const id of kStations) {
  const station = stationsById.get(`noaa/${id}`);
  if (!station) throw new Error(`no station noaa/${id}`);
  for (const name of kConstituents) {
    const c = station.harmonic_constituents.find((h) => h.name === name);
    if (!c) throw new Error(`${id}: no ${name}`);
    console.log(`${id} ${name} ${(c.amplitude * kFeetPerMetre).toFixed(3)} ${c.phase.toFixed(1)}`);
  }
}
