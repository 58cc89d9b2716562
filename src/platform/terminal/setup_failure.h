// Why the terminal could not be taken over: thrown by the constructors that take a part
// of it, with a one-line message for the user.
#pragma once

#include <stdexcept>

namespace solunex::platform::terminal {

struct SetupFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace solunex::platform::terminal
