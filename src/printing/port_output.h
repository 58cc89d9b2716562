// The screen dump's output onto the printer ports (platform/printer_port.h): the LPT
// and COM devices and print files in the working directory.
#pragma once

#include <string>

#include "platform/printer_port.h"
#include "printing/output_sink.h"

namespace solunex::printing {

// The port a sink opened, and why it failed when it did.
struct PortOutput {
  platform::PrinterPort port;
  std::string failure;  // why opening, the last write or finishing failed; empty when none did
};

// A sink writing to the ports; port must outlive it.
OutputSink PortSink(PortOutput& port);

}  // namespace solunex::printing
