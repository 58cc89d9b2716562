// The printer status check the chart runs before printing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solunex::printing {

// Empty when printing may start on the chosen port, else the reason:
// - files and COM ports are never checked;
// - LPT1-LPT3: "Printer is off or not connected to designated port." when the port has
//   no printer device, else the message of the device's status byte (below); a device
//   that gives no status may print.
std::string PrinterStatusMessage();

// The message of a printer status byte (80h not busy, 40h acknowledge, 20h out of paper,
// 10h selected, 08h I/O error, 01h time-out); empty when s AND F9h is 90h (ready).
std::string_view StatusByteMessage(std::uint8_t status);

}  // namespace solunex::printing
