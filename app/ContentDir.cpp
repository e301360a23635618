#include "app/ContentDir.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

static bool LooksLikeContent(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p / "scenes", ec) && fs::is_directory(p / "art", ec);
}

std::string FindContentDir(std::string& error) {
  if (const char* env = std::getenv("MAKEOVER_CONTENT")) {
    if (LooksLikeContent(env)) return fs::path(env).string();
    error = "MAKEOVER_CONTENT=" + std::string(env) + " has no scenes/ and art/ folders";
    return {};
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  fs::path dir = ec ? fs::current_path() : exe.parent_path();
  // Beside the executable (a build tree inside the sources, an installed share folder),
  // then the sources it was built from (a build tree anywhere else).
  for (const fs::path& candidate : {dir / "content", dir.parent_path() / "content",
                                    dir.parent_path() / "share" / "makeover" / "content",
                                    fs::path(MAKEOVER_SOURCE_CONTENT)})
    if (LooksLikeContent(candidate)) return fs::weakly_canonical(candidate, ec).string();
  error = "cannot find the game's content folder beside " + dir.string() + " nor in " + MAKEOVER_SOURCE_CONTENT +
          " (set MAKEOVER_CONTENT)";
  return {};
}

}  // namespace app
