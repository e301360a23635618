#pragma once
#include <string>

namespace plat {

// The user's pictures folder: XDG_PICTURES_DIR from `user-dirs.dirs` in the
// config folder ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures.
std::string PicturesFolder(const std::string& home, const std::string& configHome);
// The same from the environment of this process.
std::string PicturesFolderOfUser();

}  // namespace plat
