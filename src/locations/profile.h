// The user profile, "userpro.fil" in the working directory: the selection's three
// indices, the printer model and output port, and the special places, in a fixed text
// layout (lines end in carriage return and line feed).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace solunex::locations {

extern const char* const kProfileFileName;

// Reads the profile file (defaults when it is missing or unreadable) into the
// selection, the printer choice and the special places, and resolves the selection.
void LoadProfile();
// The same from the text of a profile (what LoadProfile reads from the file).
void LoadProfileText(std::string_view text);

// The profile text of the current state.
std::string FormatProfile();

// Writes the profile. It goes to a new file beside the old one, flushed to disk and
// renamed over it, so a failure or crash while writing leaves the old profile whole;
// where the directory refuses a new file, it is written in place through stream, the
// profile opened for writing at start-up. Closes stream. False when writing failed.
bool SaveProfile(std::FILE* stream);

}  // namespace solunex::locations
