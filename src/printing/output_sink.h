// Where the screen dump's bytes go: a named output opened for raw writing. The port
// layer gives one for printer devices and print files; tests give one in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace solunex::printing {

struct OutputSink {
  // Opens (creates or truncates) the named output; false when it cannot be opened.
  std::function<bool(std::string_view name)> open;
  // Writes count bytes and returns how many were written; fewer is a failed write.
  std::function<std::size_t(const std::uint8_t* bytes, std::size_t count)> write;
  // Closes what open opened; complete tells that everything was written (a print file
  // takes its new content only then). False when a complete output could not be
  // finished.
  std::function<bool(bool complete)> close;
};

}  // namespace solunex::printing
