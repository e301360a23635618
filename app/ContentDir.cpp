#include "app/ContentDir.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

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
  // A packaged program has no sources to fall back on: it uses its installed files or says so.
  std::vector<fs::path> candidates = {dir / "content", dir.parent_path() / "content",
                                      dir.parent_path() / "share" / "makeover" / "content"};
#ifdef MAKEOVER_SOURCE_CONTENT
  candidates.emplace_back(MAKEOVER_SOURCE_CONTENT);
#endif
  for (const fs::path& candidate : candidates)
    if (LooksLikeContent(candidate)) return fs::weakly_canonical(candidate, ec).string();
  error = "cannot find the game's content folder beside " + dir.string();
#ifdef MAKEOVER_SOURCE_CONTENT
  error += std::string(" nor in ") + MAKEOVER_SOURCE_CONTENT;
#endif
  error += " (set MAKEOVER_CONTENT)";
  return {};
}

}  // namespace app
