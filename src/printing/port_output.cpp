/*
 * Adapts the printer port calls to a sink whose three callbacks share the descriptor and failure
 * text through a reference to port.
 */
#include "printing/port_output.h"

#include "platform/printer_port.h"

namespace solunex::printing {

OutputSink PortSink(PortOutput& port) {
  return {[&port](std::string_view name) {
            // Drops the text of an earlier job before opening again.
            port.failure.clear();
            port.descriptor = platform::OpenPrinterPort(name, port.failure);
            return port.descriptor >= 0;
          },
          [&port](const std::uint8_t* bytes, std::size_t count) {
            return platform::WritePrinterPort(port.descriptor, bytes, count, port.failure);
          },
          [&port] {
            platform::ClosePrinterPort(port.descriptor);
            port.descriptor = -1;
          }};
}

}  // namespace solunex::printing
