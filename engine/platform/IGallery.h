#pragma once
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

// How a save into the album ended. `failure` says why it did not, in words a
// player reads ("the disk is full"); empty when the picture is there, whole.
struct SaveOutcome {
  std::string path;  // where the picture is, or was to go
  std::string failure;
  bool saved() const { return failure.empty(); }
};

// The phone's photo gallery: albums of saved pictures, the system picker and
// picture files read back as textures. What completes later (a pick, a save's
// console line) reaches the game only through the world's main-thread queue.
class IGallery {
 public:
  // How a pick ended: the picked file's path, or none when the player
  // cancelled or, with `noChooser`, when no file chooser could be shown.
  struct PickAnswer {
    PickAnswer(std::optional<std::string> picked = std::nullopt) : path(std::move(picked)) {}  // NOLINT: a path is an answer
    static PickAnswer NoChooser() {
      PickAnswer none;
      none.noChooser = true;
      return none;
    }
    std::optional<std::string> path;
    bool noChooser = false;
  };
  using PickDone = std::function<void(const PickAnswer& answer)>;
  // A save's outcome, on the main thread.
  using SaveDone = std::function<void(const SaveOutcome& outcome)>;

  virtual ~IGallery() = default;

  // Encodes and writes off the frame; the file appears whole or not at all.
  // `done` gets the outcome from the main-thread queue, whether or not the
  // screen that asked is still there; the future lets a screen wait for it.
  virtual std::shared_future<SaveOutcome> SaveImage(ImageRef image, const std::string& album,
                                                    const std::string& fileName, SaveDone done) = 0;

  // Lets the player pick one picture without blocking the game. `done` runs
  // later on the main thread, from the main-thread queue; a caller that may be
  // gone by then guards it with a handle (eng::WhileAlive).
  virtual void PickImage(const std::string& title, const std::string& mime, PickDone done) = 0;
  // Whether a pick can be answered at all (a picker is installed, or a script answers).
  virtual bool CanPick() const = 0;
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
