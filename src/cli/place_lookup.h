// Finds a built-in place from how a user names it on the command line.
#pragma once

#include <string>
#include <string_view>

namespace solunex::cli {

// Sets the selection's indices and resolves them for a built-in place. The text is a
// place name alone ("Old Mystic"), or a place name, a comma and its area as the name
// search lists it ("Noank, Mystic River entry, Northern Shores"; a text with ", " always
// names the area too), or the profile's letter triple ("A K O"). Case does not matter,
// and each name may be cut short as long as one place alone matches; a place whose name
// (and area) match in full wins over those they only begin. False with a one-line
// reason otherwise: unknown, or ambiguous with up to 10 of the candidates listed.
bool SelectPlace(std::string_view text, std::string& error);

}  // namespace solunex::cli
