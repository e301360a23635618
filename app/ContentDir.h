#pragma once
#include <string>

namespace app {

// The content folder: $MAKEOVER_CONTENT, else beside the executable (a build
// tree or an installed share folder), so the game starts from any directory.
std::string FindContentDir(std::string& error);

}  // namespace app
