// How many screen records and pauses a test's headless frontend keeps: more than any one
// test makes, so that a test sees all of its run.
#pragma once

#include <cstddef>

namespace solunex::testing {

constexpr std::size_t kKeptRecords = 4096;

}  // namespace solunex::testing
