// The screen dump's output onto the printer ports (platform/printer_port.h): the LPT
// and COM devices and print files in the working directory.
#pragma once

#include <string>

#include "printing/output_sink.h"

namespace solunex::printing {

// The port a sink opened, and why it failed when it did.
struct PortOutput {
  int descriptor = -1;
  std::string failure;  // why opening or the last write failed; empty when neither did
};

// A sink writing to the ports; port must outlive it.
OutputSink PortSink(PortOutput& port);

}  // namespace solunex::printing
