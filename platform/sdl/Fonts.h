#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace plat {

struct FontLibrary;

// An open face at one size; it stays open for as long as someone holds it.
using FontHandle = std::shared_ptr<TTF_Font>;

// The game's three faces, found at run time among the system's fonts:
// "display" (Comfortaa Bold), "sans" and "sans-bold" (DejaVu Sans).
// Holds a reference on the TTF library for as long as it or a font it gave lives.
class Fonts {
 public:
  // Sizes kept open between draws: a tweened text size would otherwise hold a face per pixel size.
  static constexpr size_t kMaxOpen = 48;

  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face at a pixel size, or empty after one console error per face. Past
  // kMaxOpen sizes the one used least lately is let go; a handle still held
  // (a draw measuring at one size and drawing at another) keeps its font open.
  FontHandle Get(const std::string& face, int px);
  size_t openCount() const { return open_.size(); }
  // The font file of each face by its name: in MAKEOVER_FONT_DIR, else as
  // fontconfig finds the face itself (never another family standing in);
  // empty where it is absent.
  static std::map<std::string, std::string> LocateAll();
  static std::string Locate(const std::string& face);

 private:
  struct Open {
    FontHandle font;
    uint64_t lastUse;
  };
  void LetGoOfTheLeastUsed();

  std::shared_ptr<FontLibrary> library_;  // TTF_Init's reference, shared with every font given
  std::map<std::pair<std::string, int>, Open> open_;
  uint64_t uses_ = 0;
  std::map<std::string, std::string> files_;  // LocateAll's, at the first Get
  bool located_ = false;
  std::set<std::string> reported_;
};

}  // namespace plat
