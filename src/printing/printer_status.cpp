/*
 * Turns the state of the chosen port into a message, where empty text lets printing start.
 * PrinterStatusMessage settles the cases that have no status byte and passes the rest to
 * StatusByteMessage. The bit tests there must keep their order, as the later ones rely on the
 * earlier ones.
 */
#include "printing/printer_status.h"

#include "platform/printer_port.h"
#include "printing/printer_choice.h"

namespace solunex::printing {
namespace {

constexpr std::uint8_t kNotBusy = 0x80;
constexpr std::uint8_t kAcknowledge = 0x40;
constexpr std::uint8_t kOutOfPaper = 0x20;
constexpr std::uint8_t kIoError = 0x08;
constexpr std::uint8_t kTimeOut = 0x01;

constexpr std::string_view kOffMessage = "Printer is off or not connected to designated port.";

}  // namespace

std::string_view StatusByteMessage(std::uint8_t s) {
  // F9h leaves out bits 02h and 04h, so 96h is ready too; D0h, with acknowledge set, is not.
  if ((s & 0xF9) == 0x90) return {};
  // Past this line an error bit is set and not-busy is clear: 08h is not on line, 28h out of
  // paper, 48h an I/O error.
  if (!(s & (kTimeOut | kIoError)) || (s & kNotBusy)) return kOffMessage;
  if (!(s & (kNotBusy | kAcknowledge | kOutOfPaper))) return "Printer is not on line.";
  if (s & kOutOfPaper) return "Printer is out of paper or warming up.";
  return "I/O ERROR";
}

std::string PrinterStatusMessage() {
  const std::optional<platform::PortName> port = platform::ParsePortName(OutputPort());
  if (!port || port->kind != platform::PortKind::kParallel) return {};
  const platform::ParallelStatus status = platform::ReadParallelStatus(port->number);
  switch (status.kind) {
    case platform::PortStatusKind::kNoDevice:
      return std::string(kOffMessage);
    case platform::PortStatusKind::kNoStatus:
      return {};
    case platform::PortStatusKind::kStatus:
      break;
  }
  return std::string(StatusByteMessage(status.status));
}

}  // namespace solunex::printing
