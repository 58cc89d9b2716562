// The style sheet and the suggestion script, compiled into the program and served from
// its own origin, so the pages need nothing from elsewhere and work offline.
#pragma once

#include <string_view>

namespace solunex::web {

struct StaticFile {
  std::string_view path;         // "/static/solunex.css"
  std::string_view contentType;  // "text/css; charset=utf-8"
  std::string_view body;
};

// The file served at path, or null for none.
const StaticFile* StaticFileAt(std::string_view path);

}  // namespace solunex::web
