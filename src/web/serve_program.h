// The server program, solunex-serve: reads its options, makes the place catalogue once
// (the profile's special places only on the loopback address or with --special-places),
// serves until SIGINT or SIGTERM, then lets the requests in flight finish.
#pragma once

namespace solunex::web {

// argv[0] is the program, then the arguments after "serve". Exit status 0 after a clean
// stop, 1 when the address cannot be bound, 2 for a usage error.
int ServeMain(int argc, const char* const* argv);

}  // namespace solunex::web
