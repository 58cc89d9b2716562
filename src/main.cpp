/*
 * Hands the command line over and returns the result as exit status.
 */
#include "cli/run.h"

int main(int argc, char** argv) { return solunex::cli::Main(argc, argv); }
