#include "platform/sdl/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/io/Log.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
struct Face {
  const char* name;
  const char* file;
  const char* package;
};
constexpr Face kFaces[] = {
    {"display", "Comfortaa-Bold.ttf", "fonts-comfortaa"},
    {"sans", "DejaVuSans.ttf", "fonts-dejavu-core"},
    {"sans-bold", "DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
};
// Too many open sizes (a tweened text size) would hold a face per pixel size.
constexpr size_t kMaxOpenFonts = 48;

const Face* FindFace(const std::string& name) {
  for (const Face& f : kFaces)
    if (name == f.name) return &f;
  return nullptr;
}

std::vector<fs::path> SearchFolders() {
  std::vector<fs::path> dirs;
  if (const char* env = std::getenv("MAKEOVER_FONT_DIR"); env && *env) dirs.emplace_back(env);
  for (const char* d : {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/dejavu",
                        "/usr/share/fonts/truetype", "/usr/share/fonts", "/usr/local/share/fonts"})
    dirs.emplace_back(d);
  if (const char* home = std::getenv("HOME"); home && *home) dirs.push_back(fs::path(home) / ".local/share/fonts");
  return dirs;
}

std::string FindIn(const fs::path& dir, const std::string& file) {
  std::error_code ec;
  if (fs::is_regular_file(dir / file, ec)) return (dir / file).string();
  return "";
}

// Distributions file fonts in different subfolders: a last, deeper look.
std::string FindBelow(const fs::path& dir, const std::string& file) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "";
  for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == file) return it->path().string();
  return "";
}
}  // namespace

Fonts::Fonts() {
  library_ = TTF_Init() == 0;
  if (!library_) eng::Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (library_) TTF_Quit();
}

std::string Fonts::Locate(const std::string& face) {
  const Face* f = FindFace(face);
  if (!f) return "";
  auto dirs = SearchFolders();
  for (auto& d : dirs)
    if (auto hit = FindIn(d, f->file); !hit.empty()) return hit;
  for (auto& d : dirs)
    if (auto hit = FindBelow(d, f->file); !hit.empty()) return hit;
  return "";
}

TTF_Font* Fonts::Get(const std::string& face, int px) {
  auto key = std::make_pair(face, px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (!library_ || reported_.count(face)) return nullptr;
  auto file = files_.find(face);
  if (file == files_.end()) file = files_.emplace(face, Locate(face)).first;
  if (file->second.empty()) {
    reported_.insert(face);
    const Face* f = FindFace(face);
    eng::Log::Error(f ? "font \"" + face + "\": " + f->file + " not found in MAKEOVER_FONT_DIR or /usr/share/fonts (install " +
                            f->package + ")"
                      : "font \"" + face + "\": unknown face (use display, sans or sans-bold)");
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(file->second.c_str(), px);
  if (!font) {
    reported_.insert(face);
    eng::Log::Error("font \"" + face + "\": cannot open " + file->second + ": " + TTF_GetError());
    return nullptr;
  }
  if (open_.size() >= kMaxOpenFonts) {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
    open_.clear();
  }
  open_[key] = font;
  return font;
}

}  // namespace plat
