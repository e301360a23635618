#include "engine/drive/RecordingGallery.h"

#include "engine/drive/PlayScriptRecorder.h"
#include "engine/drive/ScriptCommands.h"

namespace eng {

void RecordingGallery::PickImage(const std::string& title, const std::string& mime, PickDone done) {
  // A script has no words for "no chooser": the replay hears a cancel.
  auto answered = [this, done](const PickAnswer& answer) {
    std::string command =
        answer.path ? ScriptLine("pick-file", {PlayScriptRecorder::Quote(*answer.path)}) : ScriptLine("pick-cancel");
    recorder_.Answer(command, [this, done, answer] { mainThread_.Post([done, answer] { done(answer); }); });
  };
  inner_.PickImage(title, mime, answered);
}

}  // namespace eng
