// The program on the PATH: the parts it lacks are handed to the helper programs.
#include "cli/run.h"

int main(int argc, char** argv) { return solunex::cli::Main(argc, argv, {}); }
