/*
 * Turns the answer to a file pick into a script command, with a chosen path quoted, and gives it
 * to the recorder along with the step that answers the game.
 */
#include "engine/input/RecordingGallery.h"

#include "engine/input/PlayScriptRecorder.h"

namespace eng {

void RecordingGallery::PickImage(const std::string& title, const std::string& mime, PickDone done) {
  auto answered = [this, done](const std::optional<std::string>& path) {
    std::string command = path ? "pick-file " + PlayScriptRecorder::Quote(*path) : "pick-cancel";
    recorder_.Answer(command, [this, done, path] { mainThread_.Post([done, path] { done(path); }); });
  };
  inner_.PickImage(title, mime, answered);
}

}  // namespace eng
