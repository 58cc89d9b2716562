/*
 * Gathers bytes in a buffer shared by the whole program, so jobs cannot overlap. StartOutput keeps
 * an earlier error, which blocks writing until ClearDumpError.
 */
#include "printing/dump_output.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace solunex::printing {
namespace {

std::array<std::uint8_t, kOutputBufferSize> buffer;
std::size_t fill = 0;
OutputSink* output = nullptr;
DumpError error = DumpError::kNone;

}  // namespace

void StartOutput(OutputSink& sink) {
  output = &sink;
  fill = 0;
}

void FlushOutput() {
  if (fill > 0 && error == DumpError::kNone && output != nullptr) {
    if (output->write(buffer.data(), fill) < fill) RecordDumpError(DumpError::kShortWrite);
  }
  // Emptied even after an error, so SendByte and SendBytes always find room again.
  fill = 0;
}

void SendByte(std::uint8_t byte) {
  if (fill == buffer.size()) FlushOutput();
  buffer[fill++] = byte;
}

void SendBytes(const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    if (fill == buffer.size()) FlushOutput();
    // With fill at 1000 and count 50, 24 bytes go in, then 26 after a flush.
    const std::size_t part = std::min(count, buffer.size() - fill);
    std::memcpy(buffer.data() + fill, bytes, part);
    fill += part;
    bytes += part;
    count -= part;
  }
}

void RecordDumpError(DumpError recorded) {
  if (error == DumpError::kNone) error = recorded;
}

void ClearDumpError() {
  error = DumpError::kNone;
}

DumpError CurrentDumpError() {
  return error;
}

}  // namespace solunex::printing
