// The chart's colours, as palette indices of the 16-colour screen.
#pragma once

namespace solunex::chart::colour {

// Title, heading, footer line, activity curve, high and low water ticks, cursor and
// "Working".
constexpr int kWhite = 15;
// Plot top line, hour ticks with their letters and digits, day labels, "MOON", Moon bars
// and Moon captions.
constexpr int kYellow = 14;
// Illumination line.
constexpr int kLightMagenta = 13;
// "SUN", Sun bars, Sun captions and every message.
constexpr int kLightRed = 12;
// Sea-level lines and species lines.
constexpr int kLightCyan = 11;
// Axis caption, value labels and species names.
constexpr int kLightGreen = 10;
// Tide dots and flow lines.
constexpr int kLightBlue = 9;
// Event times written inside the bars.
constexpr int kBlack = 0;

}  // namespace solunex::chart::colour
