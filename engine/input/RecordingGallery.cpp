#include "engine/input/RecordingGallery.h"

#include "engine/input/PlayScriptRecorder.h"
#include "engine/io/Log.h"

namespace eng {

void RecordingGallery::PickImage(const std::string& title, const std::string& mime,
                                 std::weak_ptr<const void> requester, PickDone done) {
  auto answered = [this, requester, done](const std::optional<std::string>& path) {
    std::string command = path ? "pick-file " + PlayScriptRecorder::Quote(*path) : "pick-cancel";
    recorder_.Answer(command, [this, requester, done, path] { due_.push_back({requester, done, path}); });
  };
  inner_.PickImage(title, mime, alwaysAlive_, answered);
}

void RecordingGallery::DeliverResults() {
  inner_.DeliverResults();
  for (Due& d : std::exchange(due_, {})) {
    if (d.requester.expired())
      Log::Info("Gallery: the pick was answered after its screen closed; dropped");
    else
      d.done(d.path);
  }
}

}  // namespace eng
