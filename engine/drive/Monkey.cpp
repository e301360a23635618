/*
 * Plays the game with random input for a set span of game time and tells whether it got stuck. Run
 * loops: it lists the live controls, gives up if DeadEnd says none has led onward for too long,
 * and otherwise lets Act choose one action by a random roll. Actions move the pointer and step the
 * host through Frames, where the frame count behind played() grows and scene changes are counted.
 * A second thread watches that count and ends the process when it stands still.
 */
#include "engine/drive/Monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/input/BackKey.h"
#include "engine/input/Keyboard.h"
#include "engine/drive/LiveControls.h"
#include "engine/drive/PlayScript.h"
#include "engine/input/PointerRouter.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/platform/IGallery.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/ProcessMemory.h"

namespace eng {

namespace {

constexpr float kScreenW = 1080, kScreenH = 1920;
constexpr size_t kRecent = 12;

// Texts a player might type into a name field, and some no player should be able to break it with.
const char* const kTexts[] = {"Anna", "Zoë", "ÅÄÖ ñ", "\xF0\x9F\x98\x80", "<b>&amp;</b>", "%s%n%d", "a b  c",
                              "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "\\\"'"};
const Key kKeys[] = {Key::Return, Key::Escape, Key::Backspace, Key::Down};

// Ends the process with a clear line when one frame runs far longer than any frame should:
// a hang shows up as that line, not as a test runner's timeout.
class HangWatch {
 public:
  // Members are set up in the order of their declaration, so thread_ has to stay declared last:
  // Watch uses the mutex, the flag and the counter as soon as the thread starts.
  HangWatch(const std::atomic<long>& frames, float seconds, uint64_t seed)
      : frames_(frames), seconds_(seconds), seed_(seed), thread_([this] { Watch(); }) {}
  ~HangWatch() {
    {
      // Setting the flag under the mutex keeps the wake-up from falling between Watch's check and
      // its wait.
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void Watch() {
    using Clock = std::chrono::steady_clock;
    long seen = frames_.load();
    auto since = Clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    // Looks about four times a second, and leaves at once when done_ is set.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return done_; })) {
      long now = frames_.load();
      if (now != seen) {
        seen = now;
        since = Clock::now();
      } else if (std::chrono::duration<float>(Clock::now() - since).count() > seconds_) {
        // The counter holds finished frames, so the one in progress is one higher: after 41
        // finished frames, frame 42 hangs.
        std::fprintf(stderr, "monkey: hang: frame %ld has not ended after %.0f s (seed %llu)\n", now + 1, seconds_,
                     static_cast<unsigned long long>(seed_));
        std::fflush(stderr);
        // The main thread is stuck, so the process leaves without unwinding or exit handlers, with
        // the line flushed beforehand.
        std::_Exit(3);
      }
    }
  }
  const std::atomic<long>& frames_;
  float seconds_;
  uint64_t seed_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// Files the picker may hand back: a real picture, something that is not one, and a path that is gone.
std::vector<std::string> PickableFiles(Runtime& world) {
  namespace fs = std::filesystem;
  // The missing path is offered in every case, the two others only if their file could be written.
  std::vector<std::string> files = {(fs::path(world.dataDir()) / "monkey-missing.png").string()};
  if (world.dataDir().empty()) return files;
  Image picture{64, 48, 3, std::vector<unsigned char>(64 * 48 * 3, 180), {}};
  std::string picturePath = (fs::path(world.dataDir()) / "monkey-picture.png").string(), error;
  if (WritePng(picture, picturePath, error)) files.push_back(picturePath);
  std::string notPicture = (fs::path(world.dataDir()) / "monkey-not-a-picture.png").string();
  if (FILE* f = std::fopen(notPicture.c_str(), "wb")) {
    std::fputs("this is no picture", f);
    std::fclose(f);
    files.push_back(notPicture);
  }
  return files;
}

std::string Point(Vec2 p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

}  // namespace

Monkey::Monkey(Runtime& world, ScriptHost& host, MonkeyOptions options)
    : world_(world), host_(host), options_(options), random_(options.seed) {}

float Monkey::played() const { return static_cast<float>(frames_) * host_.FrameSeconds(); }

void Monkey::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    host_.StepFrame();
    ++frames_;
    frameCount_.store(frames_);
    if (world_.sceneName() != scene_) {
      scene_ = world_.sceneName();
      ++visits_[scene_];
    }
  }
}

// Takes at least one frame and drops fractions: with frames of 0.02 s, 0.05 s gives 2 frames and
// 0.01 s gives 1.
void Monkey::Wait(float seconds) { Frames(std::max(1, static_cast<int>(seconds / host_.FrameSeconds()))); }

void Monkey::MoveOver(Vec2 to, float seconds) {
  int frames = std::max(1, static_cast<int>(seconds / host_.FrameSeconds()));
  // Kept apart because pointer_ moves in the loop. Counting from 1 makes the last step land on the
  // target: x from 100 to 400 in 3 frames goes 200, 300, 400.
  Vec2 from = pointer_;
  for (int i = 1; i <= frames; ++i) {
    pointer_ = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
    world_.pointer().MoveTo(pointer_);
    Frames(1);
  }
}

void Monkey::Tap(Vec2 at) {
  pointer_ = at;
  world_.pointer().MoveTo(at);
  world_.pointer().Press(at);
  // A frame passes between press and release, so the game gets to run with the pointer down.
  Frames(1);
  world_.pointer().Release(at);
  Frames(1);
}

void Monkey::Drag(Vec2 from, Vec2 to, float seconds) {
  pointer_ = from;
  world_.pointer().MoveTo(from);
  world_.pointer().Press(from);
  Frames(1);
  MoveOver(to, seconds);
  world_.pointer().Release(pointer_);
  Frames(1);
}

// A press held still, then wobbling a little (a finger is never quite still), then let go.
void Monkey::Hold(Vec2 at, float seconds) {
  pointer_ = at;
  world_.pointer().MoveTo(at);
  world_.pointer().Press(at);
  Wait(seconds * 0.5f);
  MoveOver(Near(at, 12), seconds * 0.5f);
  world_.pointer().Release(pointer_);
  Frames(1);
}

// Braces evaluate left to right, so x is drawn before y and a seed gives the same points again.
Vec2 Monkey::Anywhere() { return {random_.Range(0.f, kScreenW), random_.Range(0.f, kScreenH)}; }

Vec2 Monkey::Near(Vec2 p, float spread) {
  return {std::clamp(p.x + random_.Range(-spread, spread), 0.f, kScreenW),
          std::clamp(p.y + random_.Range(-spread, spread), 0.f, kScreenH)};
}

// Needs a non-empty list. About half of the time y grows by 100 to 250, capped at the screen's
// edge: 1800 plus 200 becomes 1920 before Near spreads it.
Vec2 Monkey::OntoControl(const std::vector<LiveControl>& live) {
  Vec2 at = live[random_.Range(0, static_cast<int>(live.size()))].at;
  if (random_.Value() < 0.5f) at.y = std::min(kScreenH, at.y + random_.Range(100.f, 250.f));
  return Near(at, 20);
}

// Called before the action runs, so time and scene are those at its start. The oldest entry goes
// once there are more than 12.
void Monkey::Note(const std::string& action) {
  ++actions_;
  char when[32];
  std::snprintf(when, sizeof when, "%.2f s ", played());
  recent_.push_back(when + scene_ + ": " + action);
  if (recent_.size() > kRecent) recent_.pop_front();
}

void Monkey::Act(const std::vector<LiveControl>& live) {
  // Now and then the screen is drawn, as a window would, so drawing and its caches are played too.
  if (random_.Value() < 0.1f) world_.rendering().RequestFrame();
  // Rolls run from 0 to 99. Without a live control the first branch is closed, so rolls 0 to 49
  // all tap anywhere rather than just 40 to 49.
  int roll = random_.Range(0, 100);
  const LiveControl* pick = live.empty() ? nullptr : &live[random_.Range(0, static_cast<int>(live.size()))];
  if (pick && roll < 40) {
    // The name is read before Tap steps the game, which may destroy the object.
    Note("tap " + pick->object->name + " at " + Point(pick->at));
    Tap(pick->at);
  } else if (roll < 50) {
    Vec2 at = Anywhere();
    Note("tap-at " + Point(at));
    Tap(at);
  } else if (roll < 68) {
    // From a control (a tool, a scroll view) or anywhere, to anywhere, towards the middle where faces
    // are, or onto another control; a held tool's tip is above the finger, so the finger may stop below it.
    Vec2 from = pick && roll < 62 ? pick->at : Anywhere();
    float aim = random_.Value();
    // With aim below 0.3 the target is anywhere, below 0.55 it lies within 300 of (540, 864) on
    // each axis, and above that near a control. An empty list takes the middle case, since
    // OntoControl would index into it.
    Vec2 to = aim < 0.3f ? Anywhere() : aim < 0.55f || live.empty() ? Near({kScreenW / 2, kScreenH * 0.45f}, 300)
                                                                    : OntoControl(live);
    float over = random_.Range(0.05f, 2.5f);
    Note("drag " + Point(from) + " to " + Point(to) + " over " + std::to_string(over));
    Drag(from, to, over);
  } else if (roll < 76) {
    Vec2 at = pick && roll < 73 ? pick->at : Anywhere();
    float seconds = random_.Range(0.3f, 4.f);
    Note("hold " + Point(at) + " for " + std::to_string(seconds));
    Hold(at, seconds);
  } else if (roll < 82) {
    int k = random_.Range(0, 4);
    Note("key " + std::to_string(k));
    PressKey(world_, kKeys[k]);
    Frames(1);
  } else if (roll < 86) {
    const char* text = kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))];
    Note(std::string("type \"") + text + "\"");
    KeyboardFocus::Type(text);
    Frames(1);
  } else if (roll < 89 && world_.gallery) {
    // -1 stands for a cancelled pick; the other values index pickable_. Without a gallery these
    // rolls fall through to the next branch.
    int which = random_.Range(-1, static_cast<int>(pickable_.size()));
    Note(which < 0 ? "pick-cancel" : "pick-file " + pickable_[which]);
    world_.gallery->AnswerPick(which < 0 ? std::nullopt : std::optional<std::string>(pickable_[which]));
    Frames(1);
  } else if (roll < 92) {
    // The player switches to another app, perhaps mid-press, and comes back.
    Note("leave and return");
    if (random_.Value() < 0.5f) {
      world_.pointer().Press(pointer_);
      Frames(1);
    }
    world_.pointer().Release(pointer_);
    host_.LeaveAndReturn();
    Frames(1);
  } else if (roll < 99) {
    float seconds = random_.Range(0.1f, 3.f);
    Note("wait " + std::to_string(seconds));
    Wait(seconds);
  } else {
    Note("wait 15");
    Wait(15);
  }
}

void Monkey::Report(const char* what) const {
  ProcessMemory m = ReadProcessMemory();
  Log::Report(std::string("monkey: ") + what + " " + std::to_string(static_cast<long>(played())) + " s of game time, " +
            std::to_string(actions_) + " actions, scene " + scene_ + ", peak memory " + std::to_string(m.peakKb / 1024) +
            " MB, now " + std::to_string(m.currentKb / 1024) + " MB");
}

// Only a control that is more than a scroll view leads anywhere.
bool Monkey::DeadEnd(const std::vector<LiveControl>& live) {
  for (const LiveControl& c : live)
    if (!c.scrollsOnly) {
      lastWayForward_ = played();
      return false;
    }
  // With 30 stuck seconds and the last way forward seen at 100 s, the run fails once played()
  // passes 130.
  return played() - lastWayForward_ > options_.stuckSeconds;
}

int Monkey::Run() {
  HangWatch watch(frameCount_, options_.hangSeconds, options_.seed);
  pickable_ = PickableFiles(world_);
  // The opening scene is counted by hand, as Frames counts only changes of name.
  scene_ = world_.sceneName();
  ++visits_[scene_];
  Log::Report("monkey: seed " + std::to_string(options_.seed) + ", " + std::to_string(static_cast<long>(options_.seconds)) +
            " s of game time");
  // The first report is due after a minute at the latest: with reportEvery at 600 they fall due at
  // 60, 660 and 1260 s.
  nextReport_ = std::min(options_.reportEvery, 60.f);
  while (played() < options_.seconds) {
    std::vector<LiveControl> live = FindLiveControls(world_);
    if (DeadEnd(live)) {
      Log::Error("monkey: no way forward: nothing to press in " + scene_ + " for " +
                 std::to_string(static_cast<int>(played() - lastWayForward_)) + " s of game time (seed " +
                 std::to_string(options_.seed) + ", at " + std::to_string(static_cast<long>(played())) + " s)");
      for (const std::string& r : recent_) Log::Error("  " + r);
      return 1;
    }
    Act(live);
    if (played() >= nextReport_) {
      Report("played");
      nextReport_ += options_.reportEvery;
    }
  }
  world_.pointer().Release(pointer_);
  Frames(1);
  Report("done:");
  std::string visits;
  for (const auto& [scene, n] : visits_) visits += (visits.empty() ? "" : ", ") + scene + " x" + std::to_string(n);
  Log::Report("monkey: scenes entered: " + visits);
  return 0;
}

}  // namespace eng
