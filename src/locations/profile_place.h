// Where the user profile lives: "userpro.fil" in the working directory when that name is
// taken there (stored profiles keep working), else the same name in the user's
// configuration folder, which is made when the profile is first written.
#pragma once

#include <string>

namespace solunex::locations {

// The profile's path, decided afresh at each call from the working directory and the
// environment:
// - "userpro.fil" when the working directory holds anything under that name (a file, a
//   link, even a broken one, or something that is no regular file);
// - else $XDG_CONFIG_HOME/solunex/userpro.fil, XDG_CONFIG_HOME taken only when it is an
//   absolute path;
// - else $HOME/.config/solunex/userpro.fil, HOME taken only when it is not empty, else the
//   home folder of the user's password entry;
// - "userpro.fil" when there is no home folder at all.
std::string ProfilePath();

// Whether the folder that holds path exists, or this process may make it: its nearest
// existing ancestor is a folder it may write and search.
bool ProfileFolderCanBeMade(const std::string& path);

// Makes the folders above path that are missing, each with mode 0700 (less the umask),
// as the configuration folder's convention asks. True when the folder that holds path
// exists afterwards; false, with errno set, when one could not be made.
bool MakeProfileFolder(const std::string& path);

}  // namespace solunex::locations
