/*
 * Binds a sink's three callbacks to one PortOutput by reference, so open, write and close share
 * its port and failure text.
 */
#include "printing/port_output.h"

namespace solunex::printing {

OutputSink PortSink(PortOutput& port) {
  return {[&port](std::string_view name) {
            // Drops the reason of an earlier job.
            port.failure.clear();
            return platform::OpenPrinterPort(name, port.port, port.failure);
          },
          [&port](const std::uint8_t* bytes, std::size_t count) {
            return platform::WritePrinterPort(port.port, bytes, count, port.failure);
          },
          [&port](bool complete) {
            return platform::ClosePrinterPort(port.port, complete, port.failure);
          }};
}

}  // namespace solunex::printing
