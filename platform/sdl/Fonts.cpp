#include "platform/sdl/Fonts.h"

#include <SDL2/SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/io/Log.h"

namespace fs = std::filesystem;

namespace plat {

// TTF_Init's reference, let go of when the table and the last font given are gone.
struct FontLibrary {
  FontLibrary() : ok(TTF_Init() == 0) {}
  ~FontLibrary() {
    if (ok) TTF_Quit();
  }
  bool ok;
};

namespace {
struct Face {
  const char* name;
  const char* family;  // as fontconfig knows it
  bool bold;
  const char* file;     // the file its package installs
  const char* package;  // the Debian package that ships it
};
constexpr Face kFaces[] = {
    {"display", "Comfortaa", true, "Comfortaa-Bold.ttf", "fonts-comfortaa"},
    {"sans", "DejaVu Sans", false, "DejaVuSans.ttf", "fonts-dejavu-core"},
    {"sans-bold", "DejaVu Sans", true, "DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
};

const Face* FindFace(const std::string& name) {
  for (const Face& f : kFaces)
    if (name == f.name) return &f;
  return nullptr;
}

std::string InFontDir(const Face& f) {
  const char* dir = std::getenv("MAKEOVER_FONT_DIR");
  if (!dir || !*dir) return "";
  fs::path file = fs::path(dir) / f.file;
  std::error_code ec;
  return fs::is_regular_file(file, ec) ? file.string() : "";
}

#ifdef __EMSCRIPTEN__
// The page has no system fonts: its content package brings the three faces
// into this folder (cmake/Web.cmake).
constexpr const char* kPageFontDir = "/fonts";

std::string InPage(const Face& f) {
  fs::path file = fs::path(kPageFontDir) / f.file;
  std::error_code ec;
  return fs::is_regular_file(file, ec) ? file.string() : "";
}
#else
bool OfFamily(FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  return false;
}

// fontconfig answers every question with some font; only the face asked for
// will do, since the layout is made for its metrics.
std::string ThroughFontconfig(FcConfig* config, const Face& f) {
  FcPattern* want = FcPatternCreate();
  if (!want) return "";
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.family));
  FcPatternAddInteger(want, FC_WEIGHT, f.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* got = FcFontMatch(config, want, &result);
  FcPatternDestroy(want);
  if (!got) return "";
  int weight = 0, slant = 0;
  FcChar8* file = nullptr;
  std::string found;
  if (OfFamily(got, f.family) && FcPatternGetInteger(got, FC_WEIGHT, 0, &weight) == FcResultMatch &&
      (weight >= FC_WEIGHT_DEMIBOLD) == f.bold && FcPatternGetInteger(got, FC_SLANT, 0, &slant) == FcResultMatch &&
      slant == FC_SLANT_ROMAN && FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch)
    found = reinterpret_cast<const char*>(file);
  FcPatternDestroy(got);
  return found;
}
#endif
}  // namespace

Fonts::Fonts() : library_(std::make_shared<FontLibrary>()) {
  if (!library_->ok)
    eng::Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
}

// A configuration of our own, loaded once for the three faces and let go of
// after: fontconfig's shared one would keep its memory until the process ends.
std::map<std::string, std::string> Fonts::LocateAll() {
  std::map<std::string, std::string> files;
#ifdef __EMSCRIPTEN__
  for (const Face& f : kFaces) {
    std::string file = InFontDir(f);
    files[f.name] = file.empty() ? InPage(f) : file;
  }
#else
  FcConfig* config = nullptr;
  for (const Face& f : kFaces) {
    std::string file = InFontDir(f);
    if (file.empty() && (config || (config = FcInitLoadConfigAndFonts()))) file = ThroughFontconfig(config, f);
    files[f.name] = file;
  }
  if (config) FcConfigDestroy(config);
#endif
  return files;
}

std::string Fonts::Locate(const std::string& face) {
  auto files = LocateAll();
  auto it = files.find(face);
  return it == files.end() ? "" : it->second;
}

FontHandle Fonts::Get(const std::string& face, int px) {
  auto key = std::make_pair(face, px);
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  if (!library_->ok || reported_.count(face)) return nullptr;
  if (!located_) {
    files_ = LocateAll();
    located_ = true;
  }
  auto file = files_.find(face);
  if (file == files_.end() || file->second.empty()) {
    reported_.insert(face);
    const Face* f = FindFace(face);
    eng::Log::Error(f ? "font \"" + face + "\": " + f->family + (f->bold ? " Bold" : "") +
                            " is not among the system's fonts (fontconfig) nor in MAKEOVER_FONT_DIR (install " +
                            f->package + ")"
                      : "font \"" + face + "\": unknown face (use display, sans or sans-bold)");
    return nullptr;
  }
  TTF_Font* opened = TTF_OpenFont(file->second.c_str(), px);
  if (!opened) {
    reported_.insert(face);
    eng::Log::Error("font \"" + face + "\": cannot open " + file->second + ": " + TTF_GetError());
    return nullptr;
  }
  // The library stays started until the last holder of the font lets it go.
  FontHandle font(opened, [library = library_](TTF_Font* f) { TTF_CloseFont(f); });
  if (open_.size() >= kMaxOpen) LetGoOfTheLeastUsed();
  open_[key] = {font, ++uses_};
  return font;
}

void Fonts::LetGoOfTheLeastUsed() {
  auto oldest = std::min_element(open_.begin(), open_.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
  open_.erase(oldest);
}

}  // namespace plat
