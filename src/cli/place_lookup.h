// Finds a built-in place from how a user names it on the command line.
#pragma once

#include <string>
#include <string_view>

namespace solunex::cli {

// Sets the selection's indices and resolves them for a place named as the name search
// lists it ("Hartford, Hartford F-H", "Noank, Mystic River entry, Northern Shores") or
// by the profile's letter triple ("A K O"). False with a one-line reason otherwise.
bool SelectPlace(std::string_view text, std::string& error);

}  // namespace solunex::cli
