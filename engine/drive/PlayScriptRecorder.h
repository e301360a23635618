#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Keyboard.h"
#include "engine/drive/PlayScript.h"
#include "engine/input/PlayerInput.h"

namespace eng {

class Runtime;

// Writes what the player does in a window as a play script that replays it
// headless, frame for frame: a header with the seed, start scene, step and
// stored settings, then one command for each frame something happened and
// `frames N` for the quiet frames between.
//
// So that the replay lands on the same frames, the session takes its input
// in the script's grain: what the player does is queued and handed to the
// world one command a frame, just as a play script hands it (consecutive moves
// and typed text merge). The world gets the coordinates exactly as written.
class PlayScriptRecorder : public PlayerInput {
 public:
  struct Start {
    uint64_t seed = 0;
    std::string scene;
    int fps = 60;
  };
  // The file is brought up to date at the first step at least `flushEvery` after the last time.
  explicit PlayScriptRecorder(std::chrono::milliseconds flushEvery = std::chrono::seconds(1))
      : flushEvery_(flushEvery) {}
  ~PlayScriptRecorder() override;

  // Creates the file and writes the header (the world's stored settings as they
  // are now), and takes the world's outside answers; false with `error` when
  // the file cannot be made.
  bool Open(const std::string& path, const Start& start, Runtime& world, std::string& error);
  // Before Open: commands the header ends with, that a replay needs before its
  // first frame (how the outside services answer, such as the ads' fill).
  void SetSetup(std::vector<std::string> commands) { setup_ = std::move(commands); }

  void Press(Vec2 design) override;
  void MoveTo(Vec2 design) override;
  void Release(Vec2 design) override;
  void Wheel(Vec2 design, float notches) override;
  void Type(const std::string& utf8) override;
  void PressKey(Key key) override;

  // Answers from outside the game come through the recorder instead of
  // reaching the game: each gets a frame of its own, is written as the
  // play-script command that gives the same answer in a replay (`pick-file
  // PATH`), and `deliver` runs at the start of that frame. Main thread. The
  // gallery's picks come here through RecordingGallery; the world's
  // MainThreadQueue::PostAnswer (ad reports, downloads) is routed here from
  // Open to Finish, its work run at that frame's drain.
  void Answer(std::string command, std::function<void()> deliver);
  // A change from outside that a script's line makes between frames (`network
  // offline`): written, and `apply` run, before the next frame, taking no frame of its own.
  void Note(std::string command, std::function<void()> apply);

  // Around each fixed step: hands the frame's command to the world before it,
  // notes what a press reached after it, and brings the file up to date when due.
  void BeforeStep(Runtime& world);
  void AfterStep(Runtime& world);
  // Writes the last quiet frames and, with `checks`, the expectations a replay
  // must meet: the open scene, the objects the player touched, the stored
  // settings. Outside answers go straight to the game from here on.
  void Finish(Runtime& world, bool checks);

  static std::string Quote(const std::string& text);  // "text" with \" \\ \n \r escaped, one line
  static std::string Number(float v);                 // two decimals at most, as written and read back

 private:
  enum class Kind { Press, Move, Release, Wheel, Type, Key, Answer, Note };
  struct Command {
    explicit Command(Kind k, Vec2 p = {}) : kind(k), at(p) {}
    Kind kind;
    Vec2 at;
    float notches = 0;
    std::string text;  // typed text, or the answer's command
    Key key = Key::Return;
    std::function<void()> deliver;
  };
  void Queue(Command c);
  std::string Apply(Command& c, Runtime& world);  // the command's script line
  void Line(const std::string& text);
  void WriteQuietFrames();
  void Flush();
  void WriteChecks(Runtime& world);

  std::vector<std::string> setup_;
  int fd_ = -1;
  std::string pending_;           // final lines not yet in the file
  size_t final_ = 0;              // where the final lines in the file end
  long tailFrames_ = 0;           // the quiet frames of the file's last lines, past final_
  std::deque<Command> queue_;
  // Where the written commands leave the pointer, and where the queued ones will.
  Vec2 pointer_{PlayScript::kCenterX, PlayScript::kCenterY};
  Vec2 queuedPointer_ = pointer_;
  long quietFrames_ = 0;
  bool pressed_ = false;          // this frame's command was a press
  std::vector<ObjectRef> touched_;
  std::chrono::milliseconds flushEvery_;
  std::chrono::steady_clock::time_point lastFlush_;
};

}  // namespace eng
