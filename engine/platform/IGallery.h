#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

// The phone's photo gallery: albums of saved pictures, the system picker and
// picture files read back as textures. What completes later (a pick, a save's
// console line) reaches the game only through the world's main-thread queue.
class IGallery {
 public:
  // The picked file's path, or none when the player cancelled.
  using PickDone = std::function<void(const std::optional<std::string>& path)>;

  virtual ~IGallery() = default;

  // Returns the full path the picture gets at once; encoding and writing
  // happen off the frame and the file appears whole or not at all.
  virtual std::string SaveImage(ImageRef image, const std::string& album, const std::string& fileName) = 0;

  // Lets the player pick one picture without blocking the game. `done` runs
  // later on the main thread, from the main-thread queue; a caller that may be
  // gone by then guards it with a handle (eng::WhileAlive).
  virtual void PickImage(const std::string& title, const std::string& mime, PickDone done) = 0;
  // A scripted answer (play scripts): the waiting pick, or else the next one, gets it.
  virtual void AnswerPick(std::optional<std::string> path) = 0;

  // A picture file as an RGBA texture whose longer side is at most `maxSide`
  // (0: its own size); null after a console line when it cannot be read.
  virtual ImageRef LoadImage(const std::string& path, int maxSide) = 0;
  // The same for many files, off the frame: `done` gets each picture (or null,
  // after a console line) with its index in `paths`, on the main thread from
  // the main-thread queue, as each is ready. Dropping the returned request
  // abandons its decodes not yet begun; a result already on its way may still
  // arrive, so a caller that asks again tells its answers apart itself.
  using Loaded = std::function<void(size_t index, ImageRef image)>;
  using LoadRequest = std::shared_ptr<const void>;
  virtual LoadRequest LoadImagesLater(std::vector<std::string> paths, int maxSide, Loaded done) = 0;
  // Full paths of the folder's files (not sub-folders) matching a "*.png"-style pattern.
  virtual std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) = 0;
};

}  // namespace eng
