/*
 * Opens, writes and closes a printer output, which is a parallel or serial device or a print file,
 * and reads a parallel printer's status. ParsePortName decides the kind, and OpenPrinterPort
 * leaves either a descriptor in port.device or a started replacement in port.file; a negative
 * device sends writing and closing to the file. A successful open is to be ended by
 * ClosePrinterPort, while ReadParallelStatus opens and closes the device by itself.
 */
#include "platform/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace solunex::platform {
namespace {

constexpr std::size_t kLongestFileName = 12;
constexpr int kParallelPorts = 3;
constexpr int kSerialPorts = 4;
constexpr std::uint8_t kUsbPaperEmpty = 0x20;
constexpr std::uint8_t kUsbSelected = 0x10;
constexpr std::uint8_t kUsbNoError = 0x08;

std::string deviceFolder = "/dev";
const char* const kLinkRefused = "a link stands under that name";

// With no slash allowed here and no leading dot in ParsePortName, a name can only mean an entry of
// the working directory.
bool PlainFileCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// The device files that can be a port's device, in the order they are tried.
struct DeviceCandidates {
  std::string paths[2];
  int count = 0;
};

DeviceCandidates DevicesOf(const PortName& port) {
  DeviceCandidates candidates;
  // Ports count from 1 and devices from 0: with the folder at /dev, LPT1 tries /dev/lp0 and then
  // /dev/usb/lp0, and COM2 tries /dev/ttyS1.
  const std::string index = std::to_string(port.number - 1);
  if (port.kind == PortKind::kParallel) {
    candidates.paths[candidates.count++] = deviceFolder + "/lp" + index;
    candidates.paths[candidates.count++] = deviceFolder + "/usb/lp" + index;
  } else {
    candidates.paths[candidates.count++] = deviceFolder + "/ttyS" + index;
  }
  return candidates;
}

std::string ErrorText(int error) {
  return std::strerror(error);
}

// Opens the first existing device of a port without waiting for a carrier or a ready
// printer; -1 and errno when none opens.
int OpenDevice(const PortName& port, bool& usb) {
  const DeviceCandidates candidates = DevicesOf(port);
  errno = ENODEV;
  for (int i = 0; i < candidates.count; ++i) {
    const int descriptor =
        ::open(candidates.paths[i].c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0) {
      // Only a parallel port has a second candidate, the USB one.
      usb = i == 1;
      return descriptor;
    }
    // Only a missing file leads on to the next candidate; any other failure ends the search with
    // its own errno.
    if (errno != ENOENT) return -1;
  }
  // Callers take ENODEV to mean that the port has no device, as opposed to one that would not
  // open.
  errno = ENODEV;
  return -1;
}

// Blocking writes from now on, and no output processing on a terminal line.
void MakeRaw(int descriptor) {
  // Left non-blocking, a write to a busy printer could fail with EAGAIN instead of waiting.
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  termios line{};
  if (::isatty(descriptor) && ::tcgetattr(descriptor, &line) == 0) {
    // Output processing could alter the bytes sent, for instance by adding a carriage return
    // before a newline.
    line.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(descriptor, TCSANOW, &line);
  }
}

// Asks about the open descriptor, not the path, so the answer holds for the very file in use.
bool HasFileType(int descriptor, mode_t type) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 && (info.st_mode & S_IFMT) == type;
}

// A print file in the working directory, refused when a link stands under its name: the
// name comes from the menu or the profile and must not reach a file elsewhere.
bool OpenPrintFile(const std::string& name, Replacement& file, std::string& failure) {
  if (InspectFile(name).isLink) {
    failure = kLinkRefused;
    return false;
  }
  if (const std::optional<ReplaceResult> refusal = BeginReplacement(name, file)) {
    failure = ReplaceFailureText(*refusal);
    return false;
  }
  if (file.target != name) {  // a link put there meanwhile
    // The replacement has already begun, so it must be given up before refusing.
    AbandonReplacement(file);
    failure = kLinkRefused;
    return false;
  }
  return true;
}

}  // namespace

std::optional<PortName> ParsePortName(std::string_view name) {
  // Only four-character names in capitals are ports: LPT4 is refused, as 3 is the highest, while
  // "lpt1" and "LPT1.TXT" are file names.
  if (name.size() == 4 && (name.starts_with("LPT") || name.starts_with("COM"))) {
    const bool parallel = name.starts_with("LPT");
    const int number = name[3] - '0';
    if (number < 1 || number > (parallel ? kParallelPorts : kSerialPorts)) return std::nullopt;
    return PortName{parallel ? PortKind::kParallel : PortKind::kSerial, number};
  }
  if (name.empty() || name.size() > kLongestFileName || name.front() == '.') return std::nullopt;
  for (char c : name)
    if (!PlainFileCharacter(c)) return std::nullopt;
  return PortName{PortKind::kFile, 0};
}

bool OpenPrinterPort(std::string_view name, PrinterPort& port, std::string& failure) {
  port = PrinterPort{};
  const std::optional<PortName> parsed = ParsePortName(name);
  if (!parsed) {
    failure = "not an output port";
    return false;
  }
  if (parsed->kind == PortKind::kFile) return OpenPrintFile(std::string(name), port.file, failure);
  bool usb = false;
  const int descriptor = OpenDevice(*parsed, usb);
  if (descriptor < 0) {
    failure = errno == ENODEV ? "no such device" : ErrorText(errno);
    return false;
  }
  if (!HasFileType(descriptor, S_IFCHR)) {
    ::close(descriptor);
    failure = "not a device";
    return false;
  }
  MakeRaw(descriptor);
  port.device = descriptor;
  return true;
}

std::size_t WritePrinterPort(PrinterPort& port, const std::uint8_t* bytes, std::size_t count,
                             std::string& failure) {
  if (port.device < 0) {
    const std::size_t before = port.file.length;
    if (!WriteReplacement(port.file, bytes, count)) failure = ErrorText(errno);
    return port.file.length - before;
  }
  std::size_t written = 0;
  while (written < count) {
    const ssize_t result = ::write(port.device, bytes + written, count - written);
    if (result < 0 && errno == EINTR) continue;
    // A result of 0 counts as a failure, since repeating the call might never end.
    if (result <= 0) {
      failure = result < 0 ? ErrorText(errno) : "nothing was written";
      break;
    }
    written += static_cast<std::size_t>(result);
  }
  return written;
}

// complete matters only for a print file, as bytes written to a device cannot be taken back.
bool ClosePrinterPort(PrinterPort& port, bool complete, std::string& failure) {
  bool closed = true;
  if (port.device >= 0) {
    ::close(port.device);
  } else if (!complete) {
    AbandonReplacement(port.file);
  } else {
    const ReplaceResult result = CommitReplacement(port.file);
    closed = result.status == ReplaceStatus::kReplaced;
    if (!closed) failure = ReplaceFailureText(result);
  }
  port = PrinterPort{};
  return closed;
}

std::uint8_t StatusFromParallelRegister(std::uint8_t reg) {
  // Drops the low three bits, then flips bits 6 and 3: 0xDF becomes 0xD8 and then 0x90.
  return static_cast<std::uint8_t>((reg & 0xF8) ^ 0x48);
}

std::uint8_t StatusFromUsbPortStatus(std::uint8_t portStatus) {
  // The order sets the precedence: empty paper outranks the other two bits. 0x18, selected and
  // without error, passes all three tests and gives 0x90.
  if (portStatus & kUsbPaperEmpty) return 0x38;
  if (!(portStatus & kUsbSelected)) return 0x08;
  if (!(portStatus & kUsbNoError)) return 0x58;
  return 0x90;
}

ParallelStatus ReadParallelStatus(int number) {
  ParallelStatus result;
  if (number < 1 || number > kParallelPorts) return result;
  bool usb = false;
  const int descriptor = OpenDevice({PortKind::kParallel, number}, usb);
  if (descriptor < 0) {
    result.kind = errno == ENODEV ? PortStatusKind::kNoDevice : PortStatusKind::kNoStatus;
    return result;
  }
  int reg = 0;
  // This answer stands unless the file is a character device and the ioctl succeeds.
  result.kind = PortStatusKind::kNoStatus;
  if (HasFileType(descriptor, S_IFCHR) && ::ioctl(descriptor, LPGETSTATUS, &reg) == 0) {
    const auto raw = static_cast<std::uint8_t>(reg);
    result.kind = PortStatusKind::kStatus;
    result.status = usb ? StatusFromUsbPortStatus(raw) : StatusFromParallelRegister(raw);
  }
  ::close(descriptor);
  return result;
}

void SetDeviceFolder(std::string folder) {
  deviceFolder = std::move(folder);
}

}  // namespace solunex::platform
