// The screen dump's output: a 1024-byte buffer written to the job's sink when full and
// at the end, and the job's error code. Once an error is recorded nothing more is
// written, though the job may go on filling the buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "printing/output_sink.h"
#include "printing/screen_dump.h"

namespace solunex::printing {

constexpr std::size_t kOutputBufferSize = 1024;

// Empties the buffer; bytes go to sink from now on (the sink must outlive the job).
void StartOutput(OutputSink& sink);
void SendByte(std::uint8_t byte);
void SendBytes(const std::uint8_t* bytes, std::size_t count);
// Writes what the buffer holds, unless an error is recorded; a short write records
// DumpError::kShortWrite.
void FlushOutput();

// Records an error; the first one recorded stays.
void RecordDumpError(DumpError error);
void ClearDumpError();
DumpError CurrentDumpError();

}  // namespace solunex::printing
