// The printer ports: the named outputs printing writes to, and the parallel printer
// status. LPT1-LPT3 are the parallel (or USB) printer devices of that number
// (/dev/lp0-2, else /dev/usb/lp0-2), COM1-COM4 the serial ports (/dev/ttyS0-3); any
// other name must be a plain file name in the working directory (letters, digits, ".",
// "-" and "_", not beginning with "."), never a path. A print file gets its new content
// whole once the printout is complete (platform/file_replace.h: a temporary file beside
// it, renamed over it, keeping its mode); until then, and after a failure, the old file
// stays as it was. A symbolic link, or anything but a regular file, under that name is
// refused. Devices are switched to raw output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replace.h"

namespace solunex::platform {

enum class PortKind { kParallel, kSerial, kFile };

struct PortName {
  PortKind kind = PortKind::kFile;
  int number = 0;  // 1-3 for kParallel, 1-4 for kSerial, 0 for kFile
};

// What a name stands for; nothing for a name that is neither a port nor a plain file
// name (a path, an empty name, "LPT4", a name of more than 12 characters).
std::optional<PortName> ParsePortName(std::string_view name);

// An open output: a device, or a print file whose replacement is under way.
struct PrinterPort {
  int device = -1;   // the LPT or COM device; -1 for a print file
  Replacement file;  // the print file's new content
};

// Opens the named output for writing raw bytes. False with a short reason in failure
// (e.g. "no such device", "not a regular file", "a link stands under that name").
bool OpenPrinterPort(std::string_view name, PrinterPort& port, std::string& failure);
// Writes all count bytes unless the device or file fails; returns how many were written
// and, when fewer, the reason in failure.
std::size_t WritePrinterPort(PrinterPort& port, const std::uint8_t* bytes, std::size_t count,
                             std::string& failure);
// Closes the output. complete tells that the whole printout was written: only then does a
// print file take its new content. False, with the reason in failure, when a complete
// print file could not be put in place (the old file stays as it was).
bool ClosePrinterPort(PrinterPort& port, bool complete, std::string& failure);

enum class PortStatusKind {
  kStatus,    // the device gave its status
  kNoStatus,  // a device is there but gives no status (or cannot be opened)
  kNoDevice,  // no printer device of that number
};

// The status of parallel port 1-3 as the PC printer service reports it: 80h not busy,
// 40h acknowledge, 20h out of paper, 10h selected, 08h I/O error, 01h time-out.
struct ParallelStatus {
  PortStatusKind kind = PortStatusKind::kNoDevice;
  std::uint8_t status = 0;  // for kStatus
};
ParallelStatus ReadParallelStatus(int number);

// The service's status from the parallel port's status register (as the Linux parallel
// printer driver reports it: bits 6 and 3 active low, bits 0-2 unused).
std::uint8_t StatusFromParallelRegister(std::uint8_t reg);
// The same from a USB printer's port status (20h paper empty, 10h selected, 08h no
// error; no busy or acknowledge lines): ready 90h, paper out 38h, not selected 08h,
// error 58h.
std::uint8_t StatusFromUsbPortStatus(std::uint8_t portStatus);

// Where the device files are looked up: "/dev" unless a test sets another folder.
void SetDeviceFolder(std::string folder);

}  // namespace solunex::platform
