#pragma once
#include <string>

namespace app {

// The content folder: $MAKEOVER_CONTENT, else beside the executable (a build
// tree or an installed share folder), else the sources it was built from, so the
// game starts from any directory and from a build tree anywhere.
std::string FindContentDir(std::string& error);

}  // namespace app
