/*
 * Carries out the commands of a play script against a running game. Each command gets the words of
 * its line, its own name at index 0, and on failure returns false with the reason in `failure`.
 * Input commands hand pointer and key events to the world, then step the host by frames so that
 * the game reacts; the expect commands read state without stepping. `ScriptRun::pointer` carries
 * over between commands, so a press, a move and a release can stand on separate lines.
 */
#include "engine/drive/ScriptSteps.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/drive/ScreenChecks.h"
#include "engine/drive/SoundLists.h"
#include "engine/input/BackKey.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IAds.h"
#include "engine/platform/IDevice.h"
#include "engine/platform/IGallery.h"
#include "engine/run/Runtime.h"

namespace eng::steps {

// strtof stops at the first character it can't use, so `end` must reach the terminator: "12px" is
// refused. An empty word also ends on the terminator and needs its own test. "inf" and "nan" parse
// but are not finite. `v` is written even when the answer is false.
bool Number(const std::string& s, float& v) {
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(v);
}

bool Whole(const std::string& s, long& v) {
  char* end = nullptr;
  // strtol reports overflow only through errno and never clears it, so an older error would
  // otherwise refuse a good number.
  errno = 0;
  v = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && *end == '\0' && errno == 0;
}

// Number fills `v` before the range tests read it, so their order matters.
bool Seconds(const std::string& s, float& v) { return Number(s, v) && v >= 0 && v <= kScriptMaxSeconds; }

namespace {

// A recording's body files lie in its folder, or below it.
bool InScriptFolder(const std::string& path) {
  std::filesystem::path p(path);
  if (p.empty() || p.is_absolute()) return false;
  // Compared part by part: "a/../b" is refused, while a file named "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// The point of words `at`.. : "X Y" in design pixels, or an object's centre; `used` words.
bool PointFor(ScriptRun& r, const ScriptWords& a, size_t at, Vec2& p, size_t& used, std::string& failure) {
  float x, y;
  // Two numbers win over an object's name: "100 200" is a point and uses 2 words. A number with no
  // second number after it is looked up as a name.
  if (at + 1 < a.size() && Number(a[at], x) && Number(a[at + 1], y)) {
    p = {x, y};
    used = 2;
    return true;
  }
  GameObject* o = PlayScript::FindObject(r.world, a[at], failure);
  if (!o) return false;
  if (!PlayScript::ScreenCenter(*o, p)) {
    failure = "no camera to place \"" + a[at] + "\" on the screen";
    return false;
  }
  used = 1;
  return true;
}

// "over SECONDS" at `at`, if there are words left.
bool OverSeconds(const ScriptWords& a, size_t at, float& over, std::string& failure) {
  // With no words left `over` keeps the caller's value, which is the command's default: 0 for a
  // move, 0.5 for a drag.
  if (at >= a.size() || (a[at] == "over" && at + 1 < a.size() && Seconds(a[at + 1], over))) return true;
  failure = "expected \"over SECONDS\" (0 to " + std::to_string(static_cast<int>(kScriptMaxSeconds)) + ")";
  return false;
}

// The pointer moves over frames, one step a frame, as a player's finger does.
void MoveOver(ScriptRun& r, Vec2 to, float seconds) {
  // At least one step, so a move over 0 seconds still arrives. At 0.1 s a frame, 0.5 s gives 5
  // steps with t = 0.2, 0.4 up to 1, which ends on `to`.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / r.host.FrameSeconds())));
  Vec2 from = r.pointer;
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    r.pointer = from + (to - from) * t;
    r.world.pointer().MoveTo(r.pointer);
    r.host.StepFrame();
  }
}

// Shared by tap and press. The point is resolved before anything is sent, so an unknown object
// leaves the pointer as it was. Without `release` the pointer stays down for the commands that
// follow.
bool PressThere(ScriptRun& r, const ScriptWords& a, bool release, std::string& failure) {
  Vec2 p;
  size_t used;
  if (!PointFor(r, a, 1, p, used, failure)) return false;
  r.pointer = p;
  r.world.pointer().MoveTo(p);
  r.world.pointer().Press(p);
  // Press and release fall in separate frames.
  r.host.StepFrame();
  if (release) {
    r.world.pointer().Release(p);
    r.host.StepFrame();
  }
  return true;
}

// A command that answers for a service of the platform's fails where the game has none.
bool Has(const void* service, const char* none, std::string& failure) {
  if (!service) failure = none;
  return service != nullptr;
}

}  // namespace

// Reads a[1] to a[3] before it tests the count, so the caller must pass at least four words, the
// name included. The `return why = ..., false` lines set the message and return false through the
// comma operator.
bool ReadDownload(const ScriptWords& a, const std::string& label, ScriptedAnswer& answer, std::string& why) {
  const char* usage = "expected \"download N URL STATUS text|file BODY\" or \"download N URL failed ERROR\"";
  answer = {};
  answer.url = a[2];
  if (!Whole(a[1], answer.request) || answer.request < 1)
    return why = "\"" + a[1] + "\" is not a request number", false;
  if (a[3] == "failed") {
    answer.failed = true;
    // The error text is read only when all five words are there; the count is reported just after.
    answer.error = a.size() == 5 ? a[4] : "";
    if (a.size() != 5) return why = usage, false;
    return true;
  }
  // The count is tested first, which keeps a[4] and a[5] within the line.
  if (a.size() != 6 || !Whole(a[3], answer.status) || answer.status < 0 || (a[4] != "text" && a[4] != "file"))
    return why = usage, false;
  if (a[4] == "text") {
    answer.body = a[5];
    return true;
  }
  if (!InScriptFolder(a[5])) return why = "a body file is named relative to the script, inside its folder", false;
  // The body file is only named here, not opened: script "plays/a.txt" with body "b.json" gives
  // "plays/b.json".
  answer.bodyFile = (std::filesystem::path(label).parent_path() / a[5]).string();
  return true;
}

bool Wait(ScriptRun& r, const ScriptWords& a, std::string&) {
  float f = 0;
  Number(a[1], f);
  // Rounds up to whole frames. The small subtraction absorbs float error: a quotient of 30.00001
  // would otherwise cost 31 frames instead of 30, while 30.6 still becomes 31. A wait of 0 steps
  // no frame.
  int frames = static_cast<int>(std::ceil(f / r.host.FrameSeconds() - 1e-4f));
  for (int i = 0; i < frames; ++i) r.host.StepFrame();
  return true;
}

// The count passes through a float, which holds whole numbers up to kScriptMaxFrames exactly.
bool Frames(ScriptRun& r, const ScriptWords& a, std::string&) {
  float f = 0;
  Number(a[1], f);
  for (int i = 0; i < static_cast<int>(f); ++i) r.host.StepFrame();
  return true;
}

bool Tap(ScriptRun& r, const ScriptWords& a, std::string& failure) { return PressThere(r, a, true, failure); }
bool Press(ScriptRun& r, const ScriptWords& a, std::string& failure) { return PressThere(r, a, false, failure); }

bool MoveTo(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  Vec2 p;
  size_t used;
  float over = 0;
  // `1 + used` is the first word after the target: index 3 after "X Y", index 2 after an object's
  // name. The target's place is taken once, so an object that moves meanwhile is not followed.
  if (!PointFor(r, a, 1, p, used, failure) || !OverSeconds(a, 1 + used, over, failure)) return false;
  MoveOver(r, p, over);
  return true;
}

// Lets go wherever the last press, move or drag left the pointer.
bool Release(ScriptRun& r, const ScriptWords&, std::string&) {
  r.world.pointer().Release(r.pointer);
  r.host.StepFrame();
  return true;
}

bool Drag(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  Vec2 from, to;
  size_t used;
  if (!PointFor(r, a, 1, from, used, failure)) return false;
  if (a.size() < 2 + used || a[1 + used] != "to") {
    failure = "expected \"drag FROM to TO [over SECONDS]\"";
    return false;
  }
  // In "drag 10 20 to Box over 1" `used` is 2, so "to" is at 3, the target at 4 and "over" at 5.
  size_t toAt = 2 + used;
  size_t usedTo;
  float over = 0.5f;
  // Both ends and the duration are settled before the press, so a faulty line fails without
  // leaving the pointer held down.
  if (!PointFor(r, a, toAt, to, usedTo, failure) || !OverSeconds(a, toAt + usedTo, over, failure)) return false;
  r.pointer = from;
  r.world.pointer().MoveTo(from);
  r.world.pointer().Press(from);
  r.host.StepFrame();
  MoveOver(r, to, over);
  r.world.pointer().Release(r.pointer);
  r.host.StepFrame();
  return true;
}

bool Type(ScriptRun& r, const ScriptWords& a, std::string&) {
  KeyboardFocus::Type(a[1]);
  r.host.StepFrame();
  return true;
}

bool PressKey(ScriptRun& r, const ScriptWords& a, std::string&) {
  eng::PressKey(r.world, *ScriptKey(a[1]));  // the name was checked as the script was read
  // An Escape that no text field takes is answered in a frame's input slot, so it needs this step
  // to have its effect.
  r.host.StepFrame();
  return true;
}

// The wheel turns at its own point; `r.pointer` stays where it was.
bool Wheel(ScriptRun& r, const ScriptWords& a, std::string&) {
  float x, y, notches;
  Number(a[1], x), Number(a[2], y), Number(a[3], notches);
  r.world.pointer().Wheel({x, y}, notches);
  r.host.StepFrame();
  return true;
}

bool ExpectScene(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  if (r.world.sceneName() == a[1]) return true;
  failure = "the open scene is \"" + r.world.sceneName() + "\"";
  return false;
}

// Serves both expect-active and expect-inactive, told apart by a[0]. An object that is not found
// fails either form; one under an inactive parent counts as inactive.
bool ExpectActive(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  GameObject* o = PlayScript::FindObject(r.world, a[1], failure);
  if (!o) return false;
  bool want = a[0] == "expect-active";
  if (o->activeInHierarchy() == want) return true;
  failure = "\"" + a[1] + "\" is " + (o->activeInHierarchy() ? "active" : "inactive");
  return false;
}

bool ExpectLog(ScriptRun&, const ScriptWords& a, std::string& failure) {
  if (Log::Contains(a[1])) return true;
  const auto& lines = Log::Lines();
  failure = "no console line contains it; last line: \"" + (lines.empty() ? std::string() : lines.back()) + "\"";
  return false;
}

bool ExpectSetting(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  Settings& s = r.world.settings();
  // The word "absent" asks for a missing key and is not compared with a stored value.
  if (a[2] == "absent") {
    if (!s.HasKey(a[1])) return true;
    failure = "the key is present";
    return false;
  }
  if (!s.HasKey(a[1])) {
    failure = "the key is absent";
    return false;
  }
  // "\x01" is a marker default: when it comes back, the value is read as an integer instead. The
  // comparison is by text, so an integer 7 matches "7" but not "07".
  std::string text = s.GetString(a[1], "\x01");
  std::string have = text != "\x01" ? text : std::to_string(s.GetInt(a[1]));
  if (have == a[2]) return true;
  failure = "the setting holds \"" + have + "\"";
  return false;
}

bool ExpectPlaying(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  const SoundLists* lists = r.world.FindObjectOfType<SoundLists>();
  if (!lists) {
    failure = "the game has no sound lists";
    return false;
  }
  bool playing = false;
  // `playing` counts only when EntryPlaying returns true. An unknown list or entry fails
  // expect-silent as well as expect-playing.
  if (!lists->EntryPlaying(a[1], static_cast<int>(std::strtof(a[2].c_str(), nullptr)), playing, failure)) return false;
  if (playing == (a[0] == "expect-playing")) return true;
  failure = a[1] + " entry " + a[2] + " is " + (playing ? "playing" : "silent");
  return false;
}

// What the player sees of an object: its label's text, its picture, where it is.
bool ExpectText(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  GameObject* o = PlayScript::FindObject(r.world, a[1], failure);
  // When nothing is found FindObject has already put the reason in `failure`, and the short
  // circuit keeps the null pointer from being used.
  return o && ShowsText(*o, a[2], failure);
}

bool ExpectPicture(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  GameObject* o = PlayScript::FindObject(r.world, a[1], failure);
  return o && ShowsPicture(*o, a[2], failure);
}

bool ExpectNear(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  GameObject* o = PlayScript::FindObject(r.world, a[1], failure);
  float x, y, tolerance;
  Number(a[2], x), Number(a[3], y), Number(a[4], tolerance);
  return o && IsNear(*o, {x, y}, tolerance, failure);
}

// Downloads take the wall clock's time, which a headless run would otherwise
// race past: these waits step frames at a gentle pace until the condition holds.
bool WaitInRealTime(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  constexpr auto kLimit = std::chrono::seconds(30);
  bool downloads = a[0] == "wait-downloads";
  auto done = [&] {
    if (downloads) return !r.world.http || !r.world.http->Busy();
    // Looked up anew on each pass, because the object may appear or go while frames run. One not
    // found yet means more waiting, not failure. For downloads, a game without an http service is
    // done at once.
    GameObject* o = r.world.Find(a[1]);
    return o && o->activeInHierarchy();
  };
  auto until = std::chrono::steady_clock::now() + kLimit;
  r.host.StepFrame();  // what the frame starts is waited for too
  while (!done()) {
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // passes. The steady clock keeps the limit independent of changes to the system time.
    if (std::chrono::steady_clock::now() > until) {
      failure = downloads ? "downloads still under way after 30 s" : "\"" + a[1] + "\" not active after 30 s";
      return false;
    }
    r.host.StepFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool StartRealTime(ScriptRun& r, const ScriptWords&, std::string&) {
  r.host.StartRealTime();
  return true;
}

bool Screenshot(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  std::string error;
  if (r.host.Screenshot(a[1], error)) return true;
  failure = "screenshot failed: " + error;
  return false;
}

bool Pick(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  if (!Has(r.world.gallery, "the game has no gallery", failure)) return false;
  // No value stands for a cancelled pick, a path for the chosen file.
  r.world.gallery->AnswerPick(a[0] == "pick-file" ? std::optional<std::string>(a[1]) : std::nullopt);
  r.host.StepFrame();
  return true;
}

bool AdFill(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  if (!Has(r.world.ads, "the game has no ad network", failure)) return false;
  // Passes on the words after the command's name, possibly none, and leaves judging them to the ad
  // service. No frame is stepped.
  return r.world.ads->SetFill(std::vector<std::string>(a.begin() + 1, a.end()), failure);
}

bool AdClose(ScriptRun& r, const ScriptWords&, std::string& failure) {
  if (!Has(r.world.ads, "the game has no ad network", failure)) return false;
  if (!r.world.ads->CloseShownAd(failure)) return false;
  r.host.StepFrame();
  return true;
}

bool Network(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  if (!Has(r.world.device, "the game has no device", failure)) return false;
  // Every word other than "online" makes the network unreachable.
  r.world.device->SetInternetReachable(a[1] == "online");
  return true;
}

bool Download(ScriptRun& r, const ScriptWords& a, std::string& failure) {
  ScriptedAnswer answer;
  // The line is parsed before the service is looked for, so a malformed line is reported first.
  // `r.label` supplies the folder for a body file.
  if (!ReadDownload(a, r.label, answer, failure)) return false;
  if (!Has(r.world.http, "the game downloads nothing", failure)) return false;
  if (!r.world.http->AnswerFromScript(answer, failure)) return false;
  r.host.StepFrame();
  return true;
}

// Only raises the flag: it steps no frame and stops nothing by itself.
bool Quit(ScriptRun& r, const ScriptWords&, std::string&) {
  r.quit = true;
  return true;
}

}  // namespace eng::steps
