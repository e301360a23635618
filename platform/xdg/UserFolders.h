#pragma once
#include <functional>
#include <string>

namespace plat {

// What the user's folders are found from: the environment and the password database.
struct UserEnvironment {
  std::function<std::string(const char* name)> variable;  // "" when unset
  std::function<std::string()> passwordHome;              // the user's home there, "" when none
  static UserEnvironment OfThisProcess();
};

// The folders the game keeps its things in, by the desktop's base-directory and
// user-dirs conventions. A relative path in an XDG variable is invalid there
// and ignored; without an absolute HOME the home comes from the password
// database. A folder that cannot be told is "", never the current folder.
struct UserFolders {
  std::string home;
  std::string data;   // $XDG_DATA_HOME/makeover-studio/makeover, else ~/.local/share/makeover-studio/makeover
  std::string cache;  // $XDG_CACHE_HOME/makeover, else ~/.cache/makeover
  // $XDG_PICTURES_DIR of the environment (set for this run, so it wins), else the
  // entry of user-dirs.dirs in $XDG_CONFIG_HOME (else ~/.config), else ~/Pictures.
  std::string pictures;

  static UserFolders Find(const UserEnvironment& env);
};

// Creates `path` and whichever folders above it are missing, each for its owner
// only, as the base-directory convention asks. False with the reason in `error`.
bool CreatePrivateFolders(const std::string& path, std::string& error);

}  // namespace plat
