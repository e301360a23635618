#pragma once
#include <map>
#include <set>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace plat {

// The game's three faces, found at run time among the system's fonts:
// "display" (Comfortaa Bold), "sans" and "sans-bold" (DejaVu Sans).
// Holds a reference on the TTF library for as long as it lives.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face at a pixel size, or nullptr after one console error per face.
  TTF_Font* Get(const std::string& face, int px);
  // The font file of a face, searched in MAKEOVER_FONT_DIR and the usual folders; empty if absent.
  static std::string Locate(const std::string& face);

 private:
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, std::string> files_;
  std::set<std::string> reported_;
  bool library_ = false;
};

}  // namespace plat
