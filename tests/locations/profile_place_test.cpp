// Where the profile lives: the working directory's userpro.fil when one is there, else
// the configuration folder that XDG_CONFIG_HOME or HOME names; and the folder made on
// first write.
#include "locations/profile_place.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/scratch_directory.h"

namespace solunex::locations {
namespace {

namespace fs = std::filesystem;

// An absent value removes the variable, while an empty string sets it to nothing. The table has
// cases for both, and either must replace what the case before left behind.
void SetOrUnset(const char* name, const std::optional<std::string>& value) {
  if (value)
    ::setenv(name, value->c_str(), 1);
  else
    ::unsetenv(name);
}

// The home folder of this user's password entry, as a login sets HOME.
std::string PasswordHome() {
  // getpwuid points into static storage that a later call may overwrite, so the folder is copied
  // into a string at once. It gives null when the user has no entry, and an empty string then
  // stands in.
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr ? entry->pw_dir : "";
}

TEST(ProfilePlace, TheWorkingDirectorysProfileElseTheConfigurationFolder) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // in the working directory
    std::optional<std::string> home, configHome;
    std::function<std::string(const testing::ScratchDirectory&)> expected;
  };
  // The expected path is the bare relative name, not one joined to the scratch folder.
  const auto inWork = [](const testing::ScratchDirectory&) { return std::string("userpro.fil"); };
  const auto nothing = [] {};
  const Case cases[] = {
      {"a profile in the working directory", [] { std::ofstream("userpro.fil") << "x"; },
       "/nowhere/home", "/nowhere/config", inWork},
      {"a broken link there is still the working directory's",
       [] { fs::create_symlink("missing", "userpro.fil"); }, "/nowhere/home", "/nowhere/config",
       inWork},
      {"a folder under the name is still the working directory's",
       [] { fs::create_directory("userpro.fil"); }, "/nowhere/home", std::nullopt, inWork},
      {"none there: XDG_CONFIG_HOME", nothing, "/nowhere/home", "/nowhere/config",
       [](const auto&) { return std::string("/nowhere/config/solunex/userpro.fil"); }},
      {"a relative XDG_CONFIG_HOME is not taken: HOME's .config", nothing, "/nowhere/home",
       "relative/config",
       [](const auto&) { return std::string("/nowhere/home/.config/solunex/userpro.fil"); }},
      {"an empty XDG_CONFIG_HOME: HOME's .config", nothing, "/nowhere/home", "",
       [](const auto&) { return std::string("/nowhere/home/.config/solunex/userpro.fil"); }},
      {"no XDG_CONFIG_HOME: HOME's .config", nothing, "/nowhere/home", std::nullopt,
       [](const auto&) { return std::string("/nowhere/home/.config/solunex/userpro.fil"); }},
      {"no HOME either: the password entry's home", nothing, std::nullopt, std::nullopt,
       [](const auto&) { return PasswordHome() + "/.config/solunex/userpro.fil"; }},
      {"an empty HOME: the password entry's home", nothing, "", std::nullopt,
       [](const auto&) { return PasswordHome() + "/.config/solunex/userpro.fil"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case and before prepare, which names userpro.fil relative to the working
    // directory; a file left by one case would otherwise decide the next.
    const testing::ScratchDirectory scratch;
    c.prepare();
    SetOrUnset("HOME", c.home);
    SetOrUnset("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(ProfilePath(), c.expected(scratch));
  }
}

TEST(ProfilePlace, TheMissingFoldersAreMadePrivateOnFirstWrite) {
  const testing::ScratchDirectory scratch;
  const fs::path profile = scratch.ConfigProfile();
  // Asked before anything is made, so the answer has to come from what could be created, not from
  // what is there.
  EXPECT_TRUE(ProfileFolderCanBeMade(profile));
  ASSERT_TRUE(MakeProfileFolder(profile));
  for (const fs::path& folder : {scratch.ConfigHome(), profile.parent_path()}) {
    struct stat info{};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder;
    // 077 picks out the bits for group and others: 0700 leaves 0 and passes, 0755 leaves 055 and
    // fails.
    EXPECT_EQ(info.st_mode & 077, 0u) << folder << " is open to others";
  }
  EXPECT_TRUE(MakeProfileFolder(profile)) << "a folder that exists is fine";
}

TEST(ProfilePlace, AFolderThatCannotBeMadeIsToldBeforehand) {
  const testing::ScratchDirectory scratch;
  // A file where a folder would have to be.
  std::ofstream(scratch.Root() / "plain") << "x";
  // The entry "plain" is a file, so no folder can be made under it, whoever the user is; both
  // checks can therefore stand before the return for root.
  const fs::path profile = scratch.Root() / "plain" / "solunex" / "userpro.fil";
  EXPECT_FALSE(ProfileFolderCanBeMade(profile));
  EXPECT_FALSE(MakeProfileFolder(profile));
  if (::geteuid() == 0) return;  // root may write any folder
  // 0500 lets the owner list and enter the folder but add nothing to it, so the config folder
  // cannot be made.
  fs::permissions(scratch.Root(), fs::perms(0500));
  EXPECT_FALSE(ProfileFolderCanBeMade(scratch.Root() / "config" / "solunex" / "userpro.fil"));
  // Write permission comes back because entries of a folder cannot be removed without it.
  fs::permissions(scratch.Root(), fs::perms(0700));
}

}  // namespace
}  // namespace solunex::locations
