// Finds a built-in place from how a user names it on the command line.
#pragma once

#include <string>
#include <string_view>

namespace solunex::cli {

// Sets the selection's indices and resolves them for a built-in place or a special place
// of the profile (userpro.fil where locations/profile_place.h finds it, whose special
// places it loads; locations/profile.h). The text is a place name alone ("Old Mystic"),
// or a place name, a comma and its area as the name search lists it ("Noank, Mystic River
// entry, Northern Shores"; a text with ", " always names the area too; a special place's
// area is "'Special' Places"), or the profile's letter triple ("A K O"). Case does not
// matter, and each name may be cut short as long as one place alone matches; a place
// whose name (and area) match in full wins over those they only begin. False with a
// reason otherwise: ambiguous, one line with up to 10 of the candidates listed; or
// unknown, one line "unknown place 'TEXT'; did you mean:" followed by up to five
// suggestions (locations::MatchPlaces, best first) one a line indented by two blanks, or
// when there is none, one line with the way to name a place. The user's text is escaped
// and cut (output/message_text.h), and so are the special places' names.
bool SelectPlace(std::string_view text, std::string& error);

}  // namespace solunex::cli
