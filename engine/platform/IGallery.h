#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

// The phone's photo gallery: albums of saved pictures, the system picker and
// picture files read back as textures. Everything it reports reaches the game
// on the main thread, in DeliverResults.
class IGallery {
 public:
  // The picked file's path, or none when the player cancelled.
  using PickDone = std::function<void(const std::optional<std::string>& path)>;

  virtual ~IGallery() = default;

  // Returns the full path the picture gets at once; encoding and writing
  // happen off the frame and the file appears whole or not at all.
  virtual std::string SaveImage(ImageRef image, const std::string& album, const std::string& fileName) = 0;

  // Lets the player pick one picture without blocking the game. `done` is
  // dropped when `requester` has expired by the time the answer arrives.
  virtual void PickImage(const std::string& title, const std::string& mime, std::weak_ptr<const void> requester,
                         PickDone done) = 0;
  // A scripted answer (play scripts): the waiting pick, or else the next one, gets it.
  virtual void AnswerPick(std::optional<std::string> path) = 0;

  // A picture file as an RGBA texture whose longer side is at most `maxSide`
  // (0: its own size); null after a console line when it cannot be read.
  virtual ImageRef LoadImage(const std::string& path, int maxSide) = 0;
  // The same for many files, decoded side by side; returns when all are done.
  virtual std::vector<ImageRef> LoadImages(const std::vector<std::string>& paths, int maxSide) = 0;
  // Full paths of the folder's files (not sub-folders) matching a "*.png"-style pattern.
  virtual std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) = 0;

  // Runs finished picks and reports the console lines of finished saves (main thread, once a frame).
  virtual void DeliverResults() = 0;
};

}  // namespace eng
