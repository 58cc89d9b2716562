// The whole program: the terminal frontend and the iCalendar writer linked in, started by
// solunex for the runs that need them.
#include "cli/run.h"

int main(int argc, char** argv) {
  return solunex::cli::Main(argc, argv, solunex::cli::WholeProgramParts());
}
