// The window program: the whole program with the SDL window frontend linked in, started
// by `solunex --window`.
#include "cli/run.h"
#include "cli/window/window_run.h"

int main(int argc, char** argv) {
  return solunex::cli::Main(argc, argv, &solunex::cli::RunInWindow);
}
