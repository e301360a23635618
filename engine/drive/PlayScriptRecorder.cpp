/*
 * Turns live player input into script lines while the game runs. The input methods fill a queue;
 * BeforeStep empties it, and Apply both acts on the world and returns the line that does the same
 * in a replay. Steps without a command are only counted, and the count becomes `frames N` text
 * before the next line. Lines gather in pending_ until Flush puts them in the file at a known
 * offset. Open has to come first, and Finish has to run while the world still exists.
 */
#include "engine/drive/PlayScriptRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/drive/PlayScript.h"
#include "engine/drive/ScriptCommands.h"
#include "engine/input/BackKey.h"
#include "engine/input/PointerRouter.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/run/MainThreadQueue.h"

namespace eng {

namespace {

// What the written coordinates read back as: the world gets exactly what a replay gets.
Vec2 AsWritten(Vec2 p) {
  // For example 12.3456 is written as "12.35", and the float read back from that text is what
  // enters the queue.
  return {std::strtof(PlayScriptRecorder::Number(p.x).c_str(), nullptr),
          std::strtof(PlayScriptRecorder::Number(p.y).c_str(), nullptr)};
}

// "A/B/C" from the root, as World::Find reads it.
std::string PathOf(const GameObject& o) {
  std::string path = o.name;
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject->name + "/" + path;
  return path;
}

// `frames N` lines for `n` quiet frames, none longer than a script's line takes.
std::string FramesLines(long n) {
  std::string out;
  // A count of 0 gives an empty string, so callers need no test of their own. Any count above the
  // limit becomes several lines whose numbers add up to `n`.
  for (long step; n > 0; n -= step) {
    step = std::min(n, kScriptMaxFrames);
    out += ScriptLine("frames", {std::to_string(step)}) + "\n";
  }
  return out;
}

// The text comes back without quotes; callers that need one script word pass it through Quote.
std::string SettingText(const Settings::Value& v) {
  return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
}
}  // namespace

PlayScriptRecorder::~PlayScriptRecorder() {
  if (fd_ >= 0) ::close(fd_);
}

// ScriptWordsOf undoes this. Line breaks must become two characters each, since a command ends
// with its line: say "hi" turns into "say \"hi\"".
std::string PlayScriptRecorder::Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  }
  return out + "\"";
}

// Two decimals are printed first so that the trimming has a point to stop at: "100.00" becomes
// "100." and then "100", not "1". A tiny negative such as -0.001 ends as "-0", which is written as
// "0".
std::string PlayScriptRecorder::Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

bool PlayScriptRecorder::Open(const std::string& path, const Start& start, Runtime& world, std::string& error) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error = "cannot write the recording " + path;
    return false;
  }
  Line("# A recorded session. Replay it with: makeover --headless --data-dir EMPTY_FOLDER --script FILE");
  Line(ScriptLine("seed", {std::to_string(start.seed)}));
  Line(ScriptLine("scene", {Quote(start.scene)}));
  Line(ScriptLine("fps", {std::to_string(start.fps)}));
  for (const auto& [key, value] : world.settings().values()) {
    bool whole = std::holds_alternative<int>(value);
    std::string text = whole ? SettingText(value) : Quote(SettingText(value));
    Line(ScriptLine("setting", {Quote(key), whole ? "int" : "text", text}));
  }
  // Setup lines are commands, and header lines count only before the first command, so these come
  // after the settings.
  for (const std::string& line : setup_) Line(line);
  Flush();
  MainThreadQueue& queue = world.mainThread();
  // The answer's work is posted again when its frame comes, not run on the spot, so it still
  // happens at the queue's drain. The handler keeps `this`: Finish has to replace it before the
  // recorder is destroyed.
  queue.RecordAnswersWith([this, &queue](std::string command, std::function<void()> fn) {
    Answer(std::move(command), [&queue, fn = std::move(fn)] { queue.Post(fn); });
  });
  return true;
}

// Merging looks only at the last entry, so order is kept: press, move to 10 10, move to 20 20,
// release leaves press, move to 20 20, release. Typing "a" then "b" before a step leaves one `type
// "ab"`.
void PlayScriptRecorder::Queue(Command c) {
  if (!queue_.empty()) {
    Command& last = queue_.back();
    if (c.kind == Kind::Move && last.kind == Kind::Move) {
      last.at = c.at;
      queuedPointer_ = c.at;
      return;
    }
    if (c.kind == Kind::Type && last.kind == Kind::Type) {
      last.text += c.text;
      return;
    }
  }
  if (c.kind == Kind::Press || c.kind == Kind::Move) queuedPointer_ = c.at;
  queue_.push_back(std::move(c));
}

void PlayScriptRecorder::Press(Vec2 design) { Queue(Command(Kind::Press, AsWritten(design))); }
void PlayScriptRecorder::MoveTo(Vec2 design) { Queue(Command(Kind::Move, AsWritten(design))); }

// A script releases where its pointer is, so a release elsewhere moves there first.
void PlayScriptRecorder::Release(Vec2 design) {
  // The comparison uses queuedPointer_, not pointer_, because moves queued earlier may not have
  // reached the world yet. Exact comparison works since both sides hold rounded coordinates.
  Vec2 at = AsWritten(design);
  if (at.x != queuedPointer_.x || at.y != queuedPointer_.y) MoveTo(at);
  Queue(Command(Kind::Release, at));
}

void PlayScriptRecorder::Wheel(Vec2 design, float notches) {
  Command c(Kind::Wheel, AsWritten(design));
  // Rounded like the coordinates, so the world turns by the same amount as the script line says.
  c.notches = std::strtof(Number(notches).c_str(), nullptr);
  Queue(std::move(c));
}

void PlayScriptRecorder::Type(const std::string& utf8) {
  Command c(Kind::Type);
  c.text = utf8;
  Queue(std::move(c));
}

void PlayScriptRecorder::PressKey(Key key) {
  Command c(Kind::Key);
  c.key = key;
  Queue(std::move(c));
}

void PlayScriptRecorder::Answer(std::string command, std::function<void()> deliver) {
  Command c(Kind::Answer);
  c.text = std::move(command);
  c.deliver = std::move(deliver);
  Queue(std::move(c));
}

void PlayScriptRecorder::Note(std::string command, std::function<void()> apply) {
  Command c(Kind::Note);
  c.text = std::move(command);
  c.deliver = std::move(apply);
  Queue(std::move(c));
}

// Does what the play-script command does before its frame.
std::string PlayScriptRecorder::Apply(Command& c, Runtime& world) {
  PointerRouter& pointer = world.pointer();
  switch (c.kind) {
    case Kind::Press:
      pointer_ = c.at;
      pointer.MoveTo(c.at);
      pointer.Press(c.at);
      return ScriptLine("press-at", {Number(c.at.x), Number(c.at.y)});
    case Kind::Move:
      pointer_ = c.at;
      pointer.MoveTo(c.at);
      return ScriptLine("move-to", {Number(c.at.x), Number(c.at.y)});
    case Kind::Release:
      // The `release` line carries no coordinates, so the world gets pointer_, the place the
      // written lines have led to.
      pointer.Release(pointer_);
      return ScriptLine("release");
    case Kind::Wheel:
      // pointer_ stays as it is: a wheel line names its own point and does not move the script's
      // pointer.
      world.pointer().Wheel(c.at, c.notches);
      return ScriptLine("wheel", {Number(c.at.x), Number(c.at.y), Number(c.notches)});
    case Kind::Type:
      KeyboardFocus::Type(c.text);
      return ScriptLine("type", {Quote(c.text)});
    case Kind::Key:
      eng::PressKey(world, c.key);
      return ScriptLine("key", {std::string(ScriptKeyName(c.key))});
    case Kind::Answer:
    case Kind::Note:
      c.deliver();
      return c.text;
  }
  return {};
}

void PlayScriptRecorder::BeforeStep(Runtime& world) {
  pressed_ = false;
  // Notes at the front take no frame, so they all go out before this frame's command. A note
  // queued behind a command waits for the next step, which keeps the order of events.
  while (!queue_.empty() && queue_.front().kind == Kind::Note) {
    WriteQuietFrames();
    Line(Apply(queue_.front(), world));
    queue_.pop_front();
  }
  if (queue_.empty()) {
    // Notes alone leave the frame quiet: `network offline` with nothing after it is followed by a
    // frame counted here.
    ++quietFrames_;
    return;
  }
  Command c = std::move(queue_.front());
  queue_.pop_front();
  // Quiet frames go first because they passed before this command. Three idle steps and a press
  // give `frames 3`, then `press-at`; the press's own frame is not counted, since that command
  // steps one itself.
  WriteQuietFrames();
  Line(Apply(c, world));
  pressed_ = c.kind == Kind::Press;
}

void PlayScriptRecorder::AfterStep(Runtime& world) {
  // The target can be read only now, after the step has handled the press. Each object is kept
  // once, in the order of first touch, for WriteChecks.
  if (pressed_) {
    GameObject* target = world.pointer().pressTarget();
    bool known = false;
    for (const ObjectRef& t : touched_) known = known || t.get() == target;
    if (target && !known) touched_.emplace_back(target);
  }
  if (std::chrono::steady_clock::now() - lastFlush_ >= flushEvery_) Flush();
}

void PlayScriptRecorder::Finish(Runtime& world, bool checks) {
  // Clearing the handler first keeps later answers out of the queue, which is not emptied any
  // more. Commands still waiting there are not written, as the world never got them.
  world.mainThread().RecordAnswersWith({});
  WriteQuietFrames();
  if (checks) WriteChecks(world);
  Flush();
}

void PlayScriptRecorder::WriteChecks(Runtime& world) {
  Line("# What the session ended with");
  Line(ScriptLine("expect-scene", {Quote(world.sceneName())}));
  for (const ObjectRef& t : touched_) {
    GameObject* o = t.get();
    if (!o || o->destroyed()) continue;
    std::string path = PathOf(*o);
    std::string unused;
    if (PlayScript::FindObject(world, path, unused) != o) continue;  // the path leads elsewhere (a namesake)
    Line(ScriptLine(o->activeInHierarchy() ? "expect-active" : "expect-inactive", {Quote(path)}));
  }
  // Whole numbers are quoted here too: unlike `setting`, this line has no word that tells the
  // type.
  for (const auto& [key, value] : world.settings().values())
    Line(ScriptLine("expect-setting", {Quote(key), Quote(SettingText(value))}));
}

void PlayScriptRecorder::Line(const std::string& text) { pending_ += text + "\n"; }

void PlayScriptRecorder::WriteQuietFrames() {
  pending_ += FramesLines(quietFrames_);
  // The count is now text in pending_, so the file's tail no longer stands for it and both
  // counters restart together.
  quietFrames_ = tailFrames_ = 0;
}

// What is final goes to the file after what is there, and the quiet frames
// since the last command as last `frames N` lines that the next flush
// writes over (they only grow, so nothing of them is left behind): one write of
// whole lines, so a kill leaves the session up to the last flush.
void PlayScriptRecorder::Flush() {
  lastFlush_ = std::chrono::steady_clock::now();
  // Nothing to do when there are no new lines and the tail in the file already shows the current
  // count. The time was taken before this test, so an idle session looks again only after another
  // interval.
  if (fd_ < 0 || (pending_.empty() && quietFrames_ == tailFrames_)) return;
  std::string text = pending_ + FramesLines(quietFrames_);
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(final_ + done));
    // A write cut short by a signal is tried again, and one that took only part of the text goes
    // on from `done`.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Log::Error("the recording could not be written on (disk full?); it ends here");
      ::close(fd_);
      fd_ = -1;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Only the final lines move the offset. With 100 bytes pending and a 10-byte tail, 110 are
  // written but final_ grows by 100, so the next flush starts on top of the tail.
  final_ += pending_.size();
  tailFrames_ = quietFrames_;
  pending_.clear();
}

}  // namespace eng
