/*
 * Works out the user's folders from an environment handed in as functions, and creates folders
 * with owner-only rights. Find settles home first, because the fallbacks for data, cache,
 * configuration and pictures are built on it. The helpers pass "" along for a folder that cannot
 * be told, and each caller takes that as the cue for its next choice. Finding only reads; folders
 * are made by CreatePrivateFolders alone.
 */
#include "platform/xdg/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/io/DataFile.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxUserDirsBytes = 64 * 1024;  // a dozen lines; anything larger is not that file

std::string Absolute(const std::string& path) { return !path.empty() && path.front() == '/' ? path : ""; }

std::string HomeOfUser() {
  // sysconf gives -1 when it knows no limit, and the buffer then starts at 4096 bytes. The size is
  // only a hint: ERANGE means the entry did not fit, so the buffer doubles until it has reached 1
  // MiB.
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<size_t>(hint) : 4096);
  for (;;) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    int err = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (err == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    return err == 0 && found && found->pw_dir ? found->pw_dir : "";
  }
}

// XDG_PICTURES_DIR="$HOME/Photos" -> "<home>/Photos"; "" when the line is not that key.
std::string PicturesLine(const std::string& line, const std::string& home) {
  const std::string key = "XDG_PICTURES_DIR=";
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return "";
  std::string value = line.substr(at + key.size());
  // The quotes must be the first and last characters of the value, so anything after the closing
  // quote, even a space, makes the line count as no entry.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "";
  value = value.substr(1, value.size() - 2);
  // With home /home/user, `$HOME/Photos` loses its first five characters and becomes
  // /home/user/Photos.
  if (value.rfind("$HOME", 0) == 0) return home.empty() ? "" : home + value.substr(5);
  return Absolute(value);  // the format allows only absolute or $HOME paths
}

// The pictures entry of user-dirs.dirs; "" when there is none, or it names home itself (the format's "not set up").
std::string UserDirsPictures(const std::string& configHome, const std::string& home) {
  if (configHome.empty()) return "";
  std::string text, error;
  if (eng::ReadDataFile((fs::path(configHome) / "user-dirs.dirs").string(), kMaxUserDirsBytes, text, error) !=
      eng::DataFileRead::Read)
    return "";
  std::istringstream in(text);
  std::string line, found;
  // A later valid entry replaces an earlier one, while lines that yield nothing leave it alone.
  while (std::getline(in, line))
    if (std::string dir = PicturesLine(line, home); !dir.empty()) found = dir;
  // Trailing slashes must not hide that two paths are the same: `$HOME/` gives /home/user/, which
  // still equals /home/user. A lone "/" is kept.
  auto bare = [](std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
  };
  return bare(found) == bare(home) ? "" : found;
}

// An XDG base folder: the variable when it holds an absolute path, else `fallback` under home.
std::string BaseFolder(const UserEnvironment& env, const char* variable, const std::string& home,
                       const char* fallback) {
  if (std::string dir = Absolute(env.variable(variable)); !dir.empty()) return dir;
  return home.empty() ? "" : (fs::path(home) / fallback).string();
}

// An empty base has to stay empty: joined to `relative` it would give a relative path, which means
// the current folder.
std::string Under(const std::string& base, const char* relative) {
  return base.empty() ? "" : (fs::path(base) / relative).string();
}

}  // namespace

UserEnvironment UserEnvironment::OfThisProcess() {
  return {[](const char* name) {
            const char* v = std::getenv(name);
            return std::string(v ? v : "");
          },
          HomeOfUser};
}

UserFolders UserFolders::Find(const UserEnvironment& env) {
  UserFolders f;
  f.home = Absolute(env.variable("HOME"));
  if (f.home.empty()) f.home = Absolute(env.passwordHome());
  f.data = Under(BaseFolder(env, "XDG_DATA_HOME", f.home, ".local/share"), "makeover-studio/makeover");
  f.cache = Under(BaseFolder(env, "XDG_CACHE_HOME", f.home, ".cache"), "makeover");
  f.pictures = Absolute(env.variable("XDG_PICTURES_DIR"));
  if (f.pictures.empty()) f.pictures = UserDirsPictures(BaseFolder(env, "XDG_CONFIG_HOME", f.home, ".config"), f.home);
  if (f.pictures.empty()) f.pictures = Under(f.home, "Pictures");
  return f;
}

bool CreatePrivateFolders(const std::string& path, std::string& error) {
  fs::path so_far;
  // Goes from the top down, as mkdir makes one level at a time: /a/b tries /a, then /a/b. Folders
  // made before a failure stay.
  for (const fs::path& part : fs::path(path)) {
    so_far /= part;
    if (part.empty() || part == "/") continue;
    // A folder that already exists is accepted and keeps the rights it has; 0700 applies to new
    // ones only.
    if (::mkdir(so_far.c_str(), 0700) != 0 && errno != EEXIST) {
      error = so_far.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  // EEXIST is also what mkdir reports for a plain file of that name, so the end result is checked.
  // An empty path fails here too.
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    error = path + ": not a folder";
    return false;
  }
  return true;
}

}  // namespace plat
