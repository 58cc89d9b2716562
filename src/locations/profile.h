// The user profile, "userpro.fil" (where it lives: locations/profile_place.h): the
// selection's three indices, the printer model and output port, and the special places,
// in a fixed text layout (lines end in carriage return and line feed).
#pragma once

#include <string>
#include <string_view>

namespace solunex::locations {

extern const char* const kProfileFileName;

// How a run may use the profile file, as found when it is loaded.
enum class ProfileAccess {
  kWritable,     // a regular file, or none yet in a folder that takes one or can be made:
                 // saved at exit
  kReadOnly,     // a regular file whose mode gives its owner no write permission: loaded,
                 // never written
  kNotRegular,   // a FIFO, device, directory or socket, or a link to one: never opened,
                 // the defaults are used and nothing is written
  kBrokenLink,   // a link that leads nowhere: the defaults, and nothing is created
  kNotWritable,  // this process may not write the file, or may not create it: loaded
                 // when readable, never written
};

// Reads the profile file at ProfilePath() (defaults when it is missing, unreadable or no
// regular file) into the selection, the printer choice and the special places, and
// resolves the selection. A link to a regular file is read through; the read holds a
// shared lock (flock) so that it never sees a save in place half done. The file's path
// and the bytes read are kept for SaveProfile. Returns how the run may use the file.
ProfileAccess LoadProfile();
// The special places alone from the profile file, read as LoadProfile reads them (none
// when it is missing, unreadable or no regular file); the selection and the printer
// choice stay as they are.
void LoadSpecialPlaces();
// The same as LoadProfile from the text of a profile (what LoadProfile reads from the
// file); the next SaveProfile writes to ProfilePath() whatever the file holds.
void LoadProfileText(std::string_view text);

// The one-line notice, ending in a line feed, for a profile the run leaves alone
// (kReadOnly, kNotRegular, kBrokenLink); empty for the others.
std::string ProfileNotice(ProfileAccess access);

// The profile text of the current state.
std::string FormatProfile();

// Writes the profile whole to ProfilePath(), unless that is the file LoadProfile (or the
// last SaveProfile) found holding exactly the current state's text: then it is left
// alone. The missing folders above it are made first (MakeProfileFolder). The
// write (platform/file_replace.h) puts a new file beside the old one (the file a link
// leads to, so that the link stays), flushed to disk and renamed over it, keeping the old
// file's mode and owner; where that directory refuses a new file, the profile is
// rewritten in place under an exclusive lock. True when the file holds the current
// state; false when it could not be written, or the file is no longer one that may be
// (read-only, no regular file).
bool SaveProfile();

}  // namespace solunex::locations
