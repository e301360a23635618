#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/run/Random.h"

namespace eng {

class Runtime;
class ScriptHost;
struct LiveControl;

struct MonkeyOptions {
  float seconds = 60;        // game time to play
  uint64_t seed = 1;
  float stuckSeconds = 30;   // this long with no control to press is a dead end
  float reportEvery = 600;   // game seconds between progress lines
  float hangSeconds = 60;    // wall-clock seconds one frame may take before the run is called hung
};

// A tireless random player: taps, drags and holds on the controls it can see
// and anywhere else, presses keys, types, answers the picture picker and leaves
// the game and comes back, for a given time of game time. The same seed plays
// the same game. It fails when the game leaves it no way forward.
class Monkey {
 public:
  Monkey(Runtime& world, ScriptHost& host, MonkeyOptions options);
  // 0 when the time was played; 1 after "monkey: no way forward ..." on the console.
  int Run();

 private:
  void Act(const std::vector<LiveControl>& live);
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Hold(Vec2 at, float seconds);
  void Frames(int n);
  void MoveOver(Vec2 to, float seconds);
  void Wait(float seconds);
  void Note(const std::string& action);
  Vec2 Anywhere();
  Vec2 Near(Vec2 p, float spread);
  Vec2 OntoControl(const std::vector<LiveControl>& live);
  float played() const;
  void Report(const char* what) const;
  bool DeadEnd(const std::vector<LiveControl>& live);

  Runtime& world_;
  ScriptHost& host_;
  MonkeyOptions options_;
  Random random_;
  Vec2 pointer_{540, 960};
  long frames_ = 0;
  std::atomic<long> frameCount_{0};  // frames_ for the hang watch's thread
  std::vector<std::string> pickable_;
  long actions_ = 0;
  float lastWayForward_ = 0;
  float nextReport_ = 0;
  std::string scene_;
  std::map<std::string, int> visits_;
  std::deque<std::string> recent_;  // the last actions, shown when the run fails
};

}  // namespace eng
