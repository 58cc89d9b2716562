// Signals that ask the program to end: every signal whose default action ends the
// process, but for the crash signals (a fault of the program itself) and SIGKILL. Their
// handlers only note the signal; a frontend's next input poll takes it up and ends the
// run as Quit does, the profile written, with exit status 128 + the signal. A signal that
// was ignored when the handlers were installed (nohup's SIGHUP) stays ignored.
#pragma once

#include <signal.h>

namespace solunex::platform {

// Installs the noting handlers and forgets any signal noted before.
void InstallEndSignalHandlers();
// Puts back the handlers these replaced.
void RestoreEndSignalHandlers();

// The first signal noted since the handlers were installed; 0 for none.
int EndSignal();
// The signals these handlers note, for a wait that must end when one arrives.
sigset_t EndSignalSet();

}  // namespace solunex::platform
