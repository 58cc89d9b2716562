// The web server program, started by `solunex serve` with the arguments after "serve".
#include "web/serve_program.h"

int main(int argc, char** argv) { return solunex::web::ServeMain(argc, argv); }
