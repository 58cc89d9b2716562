// The computation's libraries, and the graphics layer's drawing and text code, hold no
// state: nm lists no symbol they define in writable memory (initialised or zeroed data,
// thread-local storage, the guard of a function's static). Constant tables live in
// read-only data.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"

namespace solunex::layering {
namespace {

// One defined symbol as `nm --format=sysv` lists it.
struct Symbol {
  std::string name;
  char type = ' ';  // nm's letter: D d data, B b zeroed data, R r read-only, V v weak object
  std::string section;
};

std::vector<Symbol> DefinedSymbols(const std::string& library) {
  const std::string listing =
      testing::RunCommand("nm --format=sysv --defined-only '" + library + "' 2>/dev/null");
  std::vector<Symbol> symbols;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    // name|value|class|type|size|line|section
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
    if (fields.size() < 7) continue;
    const std::string type = fields[2].substr(fields[2].find_first_not_of(' '));
    auto trim = [](std::string text) {
      text.erase(0, text.find_first_not_of(' '));
      text.erase(text.find_last_not_of(' ') + 1);
      return text;
    };
    symbols.push_back({trim(fields[0]), type.empty() ? ' ' : type[0], trim(fields[6])});
  }
  return symbols;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// What the compiler and the sanitizers add to every object: the exception personality's
// relocation slot and the sanitizers' own records. None is state of the code.
bool AddedByTheToolchain(const std::string& name) {
  return name == "DW.ref.__gxx_personality_v0" || StartsWith(name, "__odr_asan") ||
         StartsWith(name, "__asan") || StartsWith(name, "__ubsan") || StartsWith(name, ".L");
}

bool WritableSection(const std::string& section) {
  if (StartsWith(section, ".data.rel.ro")) return false;  // read-only once relocated
  return StartsWith(section, ".data") || StartsWith(section, ".bss") ||
         StartsWith(section, ".tdata") || StartsWith(section, ".tbss");
}

// Names of the writable symbols a library defines, one a line.
std::string WritableSymbols(const std::string& library) {
  std::string found;
  for (const Symbol& s : DefinedSymbols(library)) {
    if (AddedByTheToolchain(s.name)) continue;
    // Data of any binding: global, local, unique, weak.
    const bool data = std::string("DdBbuVv").find(s.type) != std::string::npos;
    const bool guard = StartsWith(s.name, "_ZGV") || StartsWith(s.name, "_ZTH") ||
                       StartsWith(s.name, "_ZTW");  // static guards, thread-local wrappers
    if ((data && WritableSection(s.section)) || guard)
      found += s.name + " (" + s.type + ", " + s.section + ")\n";
  }
  return found;
}

TEST(LibraryState, TheComputationsLibrariesDefineNoWritableData) {
  for (const std::string library : {SOLUNEX_ASTRONOMY_LIBRARY, SOLUNEX_TIDES_LIBRARY}) {
    // The library's code is there to look at: nm can read it.
    ASSERT_FALSE(DefinedSymbols(library).empty()) << library << ": nm listed nothing";
    EXPECT_EQ(WritableSymbols(library), "") << library;
  }
}

// Every canvas keeps its own state, so many can draw on many threads. Left out: the
// screen's module (graphics.cpp, the text program's one screen) and the generated font
// tables (constant faces made on first use).
TEST(LibraryState, TheGraphicsDrawingAndTextCodeDefinesNoWritableData) {
  std::istringstream objects(SOLUNEX_GRAPHICS_OBJECTS);
  int checked = 0;
  for (std::string object; std::getline(objects, object, '|');) {
    const std::string file = object.substr(object.find_last_of('/') + 1);
    if (file == "graphics.cpp.o" || file.find("font_tables") != std::string::npos) continue;
    ASSERT_FALSE(DefinedSymbols(object).empty()) << object << ": nm listed nothing";
    EXPECT_EQ(WritableSymbols(object), "") << object;
    ++checked;
  }
  EXPECT_GE(checked, 4);  // canvas, raster, scaled glyphs, text
}

}  // namespace
}  // namespace solunex::layering
