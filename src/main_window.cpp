// The window program: the whole program with the SDL window frontend linked in, started
// by `solunex --window`.
#include "cli/run.h"
#include "cli/window/window_run.h"

int main(int argc, char** argv) {
  solunex::cli::ProgramParts parts = solunex::cli::WholeProgramParts();
  parts.window = &solunex::cli::RunInWindow;
  return solunex::cli::Main(argc, argv, parts);
}
