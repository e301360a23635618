#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Image;
using ImageRef = std::shared_ptr<const Image>;

// A picture file and how it maps onto the world: its natural size in
// pixels and how many of those pixels make one world unit.
struct Sprite {
  std::string path;  // relative to the content folder, e.g. "art/flags/flag_00.svg"
  Vec2 sizePx{100, 100};
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};
  // A sprite over a picture made at run time (a picked or saved photo) is drawn from it, not from `path`.
  ImageRef texture = nullptr;
  std::string name() const;  // the file's name without its folder and ending; a run-time picture's own name
  Vec2 worldSize() const { return {sizePx.x / pixelsPerUnit, sizePx.y / pixelsPerUnit}; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

struct AudioClip {
  std::string path;  // relative to the content folder
  float length = 0;  // seconds, from the file header
  std::string name() const;
};
using ClipRef = std::shared_ptr<const AudioClip>;

// An RGB(A) picture in memory, e.g. a screen capture or a downloaded image.
struct Image {
  int width = 0, height = 0, channels = 3;
  std::vector<unsigned char> pixels;
  std::string source;  // the file or address it was read from; empty for a capture
  std::string name() const;  // the source's file name without its folder and ending
};

}  // namespace eng
