/*
 * Ties the terminal's modes and the character locale to the lifetime of two objects: constructors
 * save what they find, destructors write it back.
 */
#include "platform/terminal/found_state.h"

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "platform/terminal/setup_failure.h"

namespace solunex::platform::terminal {
namespace {

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

FoundModes::FoundModes() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw SetupFailure("standard input and output are not a terminal");
  }
  if (tcgetattr(STDIN_FILENO, &modes_) != 0) {
    throw SetupFailure(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
  }
}

FoundModes::~FoundModes() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes_);
}

// The name is copied into a string before the locale changes, since later setlocale calls may
// overwrite the text returned here.
Utf8Characters::Utf8Characters() : found_(std::setlocale(LC_CTYPE, nullptr)) {
  if (std::setlocale(LC_CTYPE, "") != nullptr && LocaleIsUtf8()) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && LocaleIsUtf8()) return;
  // A constructor that throws gets no destructor call, so the locale found must be put back here.
  std::setlocale(LC_CTYPE, found_.c_str());
  throw SetupFailure("the terminal needs a UTF-8 locale (LANG=C.UTF-8 will do)");
}

Utf8Characters::~Utf8Characters() {
  std::setlocale(LC_CTYPE, found_.c_str());
}

}  // namespace solunex::platform::terminal
