#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Runtime;
class Settings;
class GameObject;
struct ScriptCommand;

// What a play script needs from the program that runs it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // One frame; `beforePresent` runs after drawing, before the frame is shown.
  virtual void StepFrame(const std::function<void()>& beforePresent = {}) = 0;
  virtual float FrameSeconds() const = 0;
  virtual bool Screenshot(const std::string& file, std::string& error) = 0;
  // The player switches to another app and comes back (a phone's home button).
  virtual void LeaveAndReturn() {}
  // From here on a run asked to keep the clock's pace keeps it; others are not touched.
  virtual void StartRealTime() {}
};

// A play script: one command a line, '#' starts a comment. Drives the game as a
// player would: pointer moves happen over frames, not by teleporting. The
// commands are the table in ScriptCommands.h.
class PlayScript {
 public:
  struct Command {
    int line = 0;
    std::string text;  // the line as written, for messages
    std::vector<std::string> args;
    const ScriptCommand* command = nullptr;
  };

  // How the script starts, from its header lines (before the first command):
  // `seed N`, `scene NAME`, `fps N`, `setting KEY int N | text "TEXT"`. A recording writes them.
  struct Start {
    std::optional<uint64_t> seed;
    std::string scene;  // empty: not said
    std::optional<int> fps;
    std::vector<std::pair<std::string, std::variant<int, std::string>>> settings;  // stored before the first scene
    bool realTimeLater = false;  // a `real-time` line: the commands before it play as fast as they can
    void StoreSettings(Settings& settings) const;
  };

  // False with "FILE:LINE: what is wrong" in `error`.
  bool Parse(const std::string& text, const std::string& label, std::string& error);
  // 0 when every command ran and every expectation held; 1 on a failed expectation
  // (the line and what was found are printed). Stops early at `quit`.
  int Run(Runtime& world, ScriptHost& host);
  const Start& start() const { return start_; }
  static constexpr float kCenterX = 540, kCenterY = 960;  // where a script's pointer starts

  // The screen point (design pixels) at the centre of an object.
  static bool ScreenCenter(const GameObject& o, Vec2& out);
  // A path in the open scene or among surviving objects, or a unique name.
  static GameObject* FindObject(Runtime& world, const std::string& pathOrName, std::string& error);

 private:
  std::vector<Command> commands_;
  std::string label_;
  Start start_;
  Vec2 pointer_{kCenterX, kCenterY};
};

}  // namespace eng
