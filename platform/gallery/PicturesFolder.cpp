#include "platform/gallery/PicturesFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace plat {

namespace {
// XDG_PICTURES_DIR="$HOME/Photos" -> "<home>/Photos"; "" when the line is not that key.
std::string PicturesLine(const std::string& line, const std::string& home) {
  const std::string key = "XDG_PICTURES_DIR=";
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return "";
  std::string value = line.substr(at + key.size());
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "";
  value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
  return value.front() == '/' ? value : "";  // the format allows only absolute or $HOME paths
}
}  // namespace

std::string PicturesFolder(const std::string& home, const std::string& configHome) {
  std::filesystem::path config = configHome.empty() ? std::filesystem::path(home) / ".config" : std::filesystem::path(configHome);
  std::ifstream in(config / "user-dirs.dirs");
  std::string line, found;
  while (std::getline(in, line))
    if (std::string dir = PicturesLine(line, home); !dir.empty()) found = dir;
  // A pictures entry equal to home means "not set up" in that format.
  if (!found.empty() && std::filesystem::path(found) != std::filesystem::path(home) &&
      std::filesystem::path(found) != std::filesystem::path(home + "/"))
    return found;
  return (std::filesystem::path(home) / "Pictures").string();
}

std::string PicturesFolderOfUser() {
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  return PicturesFolder(home ? home : ".", config ? config : "");
}

}  // namespace plat
