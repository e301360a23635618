#include "engine/drive/PlayScript.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/input/BackKey.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/drive/ScreenChecks.h"
#include "engine/drive/SoundLists.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IAds.h"
#include "engine/platform/IDevice.h"
#include "engine/platform/IGallery.h"
#include "engine/platform/IHttp.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

// Splits a line into words; "quoted text" is one word.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      // \" \\ \n \r stand for a quote, a backslash and line breaks inside the text.
      std::string word;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        char next = i + 1 < line.size() ? line[i + 1] : '\0';
        bool escape = line[i] == '\\' && (next == '"' || next == '\\' || next == 'n' || next == 'r');
        if (escape) ++i;
        word += !escape ? line[i] : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
      }
      if (i >= line.size()) {
        error = "unclosed quote";
        return false;
      }
      out.push_back(std::move(word));
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    out.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

bool ParseFloat(const std::string& s, float& v) {
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(v);
}

// Waits and frame counts become loop counts: bounded, so the conversion cannot overflow.
constexpr float kMaxSeconds = 3600;
constexpr float kMaxFrames = 1000000;

bool ParseSeconds(const std::string& s, float& v) { return ParseFloat(s, v) && v >= 0 && v <= kMaxSeconds; }

// The largest value a numeric argument of `cmd` may take.
float MaxArgument(const std::string& cmd) {
  return cmd == "wait" ? kMaxSeconds : cmd == "frames" ? kMaxFrames : std::numeric_limits<float>::max();
}

// Number of words each command takes (min, max); -1 = any.
const std::map<std::string, std::pair<int, int>>& Arity() {
  static const std::map<std::string, std::pair<int, int>> a = {
      {"wait", {1, 1}},         {"frames", {1, 1}},         {"tap", {1, 1}},          {"tap-at", {2, 2}},
      {"press", {1, 1}},        {"press-at", {2, 2}},       {"move-to", {1, 4}},      {"release", {0, 0}},
      {"drag", {3, 7}},         {"type", {1, 1}},           {"key", {1, 1}},          {"expect-scene", {1, 1}},
      {"expect-active", {1, 1}}, {"expect-inactive", {1, 1}}, {"expect-log", {1, 1}}, {"expect-setting", {2, 2}},
      {"expect-playing", {2, 2}}, {"expect-silent", {2, 2}}, {"screenshot", {1, 1}}, {"pick-file", {1, 1}},
      {"pick-cancel", {0, 0}},  {"quit", {0, 0}},          {"wheel", {3, 3}},        {"seed", {1, 1}},
      {"scene", {1, 1}},        {"fps", {1, 1}},            {"setting", {3, 3}},      {"wait-downloads", {0, 0}},
      {"wait-active", {1, 1}},  {"ad-fill", {2, 6}},       {"ad-close", {0, 0}},     {"network", {1, 1}},
      {"download", {4, 5}},     {"expect-text", {2, 2}},    {"expect-picture", {2, 2}}, {"expect-near", {4, 4}}};
  return a;
}

bool IsUnderCanvas(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject->GetComponent<Canvas>()) return true;
  return false;
}

}  // namespace

bool PlayScript::Parse(const std::string& text, const std::string& label, std::string& error) {
  label_ = label;
  commands_.clear();
  start_ = {};
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    Command c;
    c.line = n;
    c.text = line;
    std::string why;
    if (!Tokenize(line, c.args, why)) {
      error = label + ":" + std::to_string(n) + ": " + why;
      return false;
    }
    if (c.args.empty()) continue;
    auto it = Arity().find(c.args[0]);
    if (it == Arity().end()) {
      error = label + ":" + std::to_string(n) + ": unknown command \"" + c.args[0] + "\"";
      return false;
    }
    int words = static_cast<int>(c.args.size()) - 1;
    if (words < it->second.first || words > it->second.second) {
      error = label + ":" + std::to_string(n) + ": wrong number of arguments for " + c.args[0];
      return false;
    }
    float f;
    const std::string& cmd = c.args[0];
    bool numeric = cmd == "wait" || cmd == "frames" || cmd == "tap-at" || cmd == "press-at" || cmd == "wheel";
    for (size_t i = 1; numeric && i < c.args.size() && i < 3; ++i)
      if (!ParseFloat(c.args[i], f) || f < 0) {
        error = label + ":" + std::to_string(n) + ": \"" + c.args[i] + "\" is not a number >= 0";
        return false;
      } else if (f > MaxArgument(cmd)) {
        error = label + ":" + std::to_string(n) + ": " + cmd + " " + c.args[i] + " is out of range (at most " +
                std::to_string(static_cast<int>(MaxArgument(cmd))) + ")";
        return false;
      }
    bool sound = cmd == "expect-playing" || cmd == "expect-silent";
    if (sound && (!ParseFloat(c.args[2], f) || f < 0 || f != std::floor(f))) {
      error = label + ":" + std::to_string(n) + ": \"" + c.args[2] + "\" is not an entry index";
      return false;
    }
    for (size_t i = 2; cmd == "expect-near" && i < c.args.size(); ++i)
      if (!ParseFloat(c.args[i], f) || (i == 4 && f < 0)) {
        error = label + ":" + std::to_string(n) + ": \"" + c.args[i] + "\" is not " +
                (i == 4 ? "a tolerance >= 0" : "a coordinate");
        return false;
      }
    if (cmd == "wheel" && !ParseFloat(c.args[3], f)) {
      error = label + ":" + std::to_string(n) + ": \"" + c.args[3] + "\" is not a number of notches";
      return false;
    }
    bool header = cmd == "seed" || cmd == "scene" || cmd == "fps" || cmd == "setting";
    if (header && !commands_.empty()) {
      error = label + ":" + std::to_string(n) + ": " + cmd + " belongs in the header, before the first command";
      return false;
    }
    if (header) {
      if (!ParseStart(c.args, why)) {
        error = label + ":" + std::to_string(n) + ": " + why;
        return false;
      }
      continue;
    }
    if (cmd == "key" && c.args[1] != "return" && c.args[1] != "escape" && c.args[1] != "down" &&
        c.args[1] != "backspace") {
      error = label + ":" + std::to_string(n) + ": unknown key \"" + c.args[1] + "\"";
      return false;
    }
    if (cmd == "network" && c.args[1] != "online" && c.args[1] != "offline") {
      error = label + ":" + std::to_string(n) + ": network takes online or offline, not \"" + c.args[1] + "\"";
      return false;
    }
    ScriptedAnswer answer;
    if (cmd == "download" && !ParseDownload(c.args, answer, why)) {
      error = label + ":" + std::to_string(n) + ": " + why;
      return false;
    }
    commands_.push_back(std::move(c));
  }
  return true;
}

namespace {
bool ParseWhole(const std::string& s, long& v) {
  char* end = nullptr;
  errno = 0;
  v = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && *end == '\0' && errno == 0;
}

// A recording's body files lie in its folder, or below it.
bool InScriptFolder(const std::string& path) {
  std::filesystem::path p(path);
  if (p.empty() || p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

bool PlayScript::ParseDownload(const std::vector<std::string>& a, ScriptedAnswer& answer, std::string& why) const {
  const char* usage = "expected \"download N URL STATUS text|file BODY\" or \"download N URL failed ERROR\"";
  answer = {};
  answer.url = a[2];
  if (!ParseWhole(a[1], answer.request) || answer.request < 1) return why = "\"" + a[1] + "\" is not a request number", false;
  if (a[3] == "failed") {
    answer.failed = true;
    answer.error = a.size() == 5 ? a[4] : "";
    if (a.size() != 5) return why = usage, false;
    return true;
  }
  if (a.size() != 6 || !ParseWhole(a[3], answer.status) || answer.status < 0 || (a[4] != "text" && a[4] != "file"))
    return why = usage, false;
  if (a[4] == "text") {
    answer.body = a[5];
    return true;
  }
  if (!InScriptFolder(a[5])) return why = "a body file is named relative to the script, inside its folder", false;
  answer.bodyFile = (std::filesystem::path(label_).parent_path() / a[5]).string();
  return true;
}

bool PlayScript::ParseStart(const std::vector<std::string>& a, std::string& why) {
  const std::string& cmd = a[0];
  char* end = nullptr;
  errno = 0;
  if (cmd == "seed") {
    unsigned long long v = std::strtoull(a[1].c_str(), &end, 10);
    if (a[1].empty() || a[1][0] == '-' || *end || errno) return why = "\"" + a[1] + "\" is not a seed", false;
    start_.seed = v;
  } else if (cmd == "scene") {
    start_.scene = a[1];
  } else if (cmd == "fps") {
    long v = std::strtol(a[1].c_str(), &end, 10);
    if (a[1].empty() || *end || v < 1 || v > 1000) return why = "fps needs a whole number from 1 to 1000", false;
    start_.fps = static_cast<int>(v);
  } else if (a[2] == "text") {
    start_.settings.emplace_back(a[1], a[3]);
  } else {
    long v = std::strtol(a[3].c_str(), &end, 10);
    if (a[2] != "int" || a[3].empty() || *end || errno || v < INT32_MIN || v > INT32_MAX)
      return why = "expected \"setting KEY int N\" or \"setting KEY text TEXT\"", false;
    start_.settings.emplace_back(a[1], static_cast<int>(v));
  }
  return true;
}

void PlayScript::Start::StoreSettings(Settings& store) const {
  for (const auto& [key, value] : settings) {
    if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
    else store.SetString(key, std::get<std::string>(value));
  }
}

bool PlayScript::ScreenCenter(const GameObject& o, Vec2& out) {
  Vec3 p = o.transform().position();
  if (IsUnderCanvas(o)) {
    out = Runtime::Of(o).rendering().CanvasToScreen().Apply({p.x, p.y});
    return true;
  }
  Camera* cam = Camera::main(Runtime::Of(o));
  if (!cam) return false;
  if (auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->sprite) {
    Vec2 c = sr->bounds().center();
    p = {c.x, c.y, p.z};
  }
  out = cam->WorldToScreenPoint(p);
  return true;
}

GameObject* PlayScript::FindObject(Runtime& world, const std::string& name, std::string& error) {
  if (name.find('/') != std::string::npos) {
    GameObject* g = world.Find(name);
    if (!g) error = "no object at path \"" + name + "\"";
    return g;
  }
  GameObject* found = nullptr;
  int count = 0;
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    if (o->destroyed()) return;
    if (o->name == name) {
      if (!found) found = o;
      ++count;
    }
    for (Transform* c : o->transform().children()) walk(c->gameObject);
  };
  for (GameObject* r : world.roots()) walk(r);
  if (count == 0) error = "no object named \"" + name + "\"";
  if (count > 1) {
    error = "object name \"" + name + "\" is not unique (" + std::to_string(count) + " objects); use a path";
    return nullptr;
  }
  return found;
}

bool PlayScript::PointFor(Runtime& world, const std::vector<std::string>& args, size_t at, Vec2& p, size_t& used,
                          std::string& failure) {
  float x, y;
  if (at + 1 < args.size() && ParseFloat(args[at], x) && ParseFloat(args[at + 1], y)) {
    p = {x, y};
    used = 2;
    return true;
  }
  GameObject* o = FindObject(world, args[at], failure);
  if (!o) return false;
  if (!ScreenCenter(*o, p)) {
    failure = "no camera to place \"" + args[at] + "\" on the screen";
    return false;
  }
  used = 1;
  return true;
}

void PlayScript::MoveOver(Runtime& world, ScriptHost& host, Vec2 to, float seconds) {
  int frames = std::max(1, static_cast<int>(std::lround(seconds / host.FrameSeconds())));
  Vec2 from = pointer_;
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    pointer_ = from + (to - from) * t;
    world.pointer().MoveTo(pointer_);
    host.StepFrame();
  }
}

namespace {
// Downloads take the wall clock's time, which a headless run would otherwise
// race past: these waits step frames at a gentle pace until the condition holds.
constexpr auto kRealWaitLimit = std::chrono::seconds(30);

bool WaitInRealTime(Runtime& world, ScriptHost& host, const std::vector<std::string>& a, std::string& failure) {
  bool downloads = a[0] == "wait-downloads";
  auto done = [&] {
    if (downloads) return !world.http || !world.http->Busy();
    GameObject* o = world.Find(a[1]);
    return o && o->activeInHierarchy();
  };
  auto until = std::chrono::steady_clock::now() + kRealWaitLimit;
  host.StepFrame();  // what the frame starts is waited for too
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) {
      failure = downloads ? "downloads still under way after 30 s" : "\"" + a[1] + "\" not active after 30 s";
      return false;
    }
    host.StepFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
}  // namespace

bool PlayScript::Execute(const Command& c, Runtime& world, ScriptHost& host, std::string& failure, bool& quit) {
  const auto& a = c.args;
  const std::string& cmd = a[0];
  float f = 0;
  if (cmd == "wait") {
    ParseFloat(a[1], f);
    int frames = static_cast<int>(std::ceil(f / host.FrameSeconds() - 1e-4f));
    for (int i = 0; i < frames; ++i) host.StepFrame();
  } else if (cmd == "frames") {
    ParseFloat(a[1], f);
    for (int i = 0; i < static_cast<int>(f); ++i) host.StepFrame();
  } else if (cmd == "tap" || cmd == "tap-at" || cmd == "press" || cmd == "press-at") {
    Vec2 p;
    size_t used;
    if (!PointFor(world, a, 1, p, used, failure)) return false;
    pointer_ = p;
    world.pointer().MoveTo(p);
    world.pointer().Press(p);
    host.StepFrame();
    if (cmd == "tap" || cmd == "tap-at") {
      world.pointer().Release(p);
      host.StepFrame();
    }
  } else if (cmd == "move-to") {
    Vec2 p;
    size_t used;
    if (!PointFor(world, a, 1, p, used, failure)) return false;
    float over = 0;
    size_t next = 1 + used;
    if (next < a.size()) {
      if (a[next] != "over" || next + 1 >= a.size() || !ParseSeconds(a[next + 1], over)) {
        failure = "expected \"over SECONDS\" (0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ")";
        return false;
      }
    }
    MoveOver(world, host, p, over);
  } else if (cmd == "release") {
    world.pointer().Release(pointer_);
    host.StepFrame();
  } else if (cmd == "drag") {
    Vec2 from, to;
    size_t used;
    if (!PointFor(world, a, 1, from, used, failure)) return false;
    if (a.size() < 2 + used || a[1 + used] != "to") {
      failure = "expected \"drag FROM to TO [over SECONDS]\"";
      return false;
    }
    size_t toAt = 2 + used;
    size_t usedTo;
    if (!PointFor(world, a, toAt, to, usedTo, failure)) return false;
    float over = 0.5f;
    size_t next = toAt + usedTo;
    if (next < a.size() && (a[next] != "over" || next + 1 >= a.size() || !ParseSeconds(a[next + 1], over))) {
      failure = "expected \"over SECONDS\" (0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ")";
      return false;
    }
    pointer_ = from;
    world.pointer().MoveTo(from);
    world.pointer().Press(from);
    host.StepFrame();
    MoveOver(world, host, to, over);
    world.pointer().Release(pointer_);
    host.StepFrame();
  } else if (cmd == "type") {
    KeyboardFocus::Type(a[1]);
    host.StepFrame();
  } else if (cmd == "key") {
    Key k = a[1] == "return" ? Key::Return : a[1] == "escape" ? Key::Escape : a[1] == "down" ? Key::Down : Key::Backspace;
    PressKey(world, k);
    host.StepFrame();
  } else if (cmd == "wait-downloads" || cmd == "wait-active") {
    return WaitInRealTime(world, host, a, failure);
  } else if (cmd == "expect-scene") {
    if (world.sceneName() != a[1]) {
      failure = "the open scene is \"" + world.sceneName() + "\"";
      return false;
    }
  } else if (cmd == "expect-active" || cmd == "expect-inactive") {
    GameObject* o = FindObject(world, a[1], failure);
    if (!o) return false;
    bool want = cmd == "expect-active";
    if (o->activeInHierarchy() != want) {
      failure = "\"" + a[1] + "\" is " + (o->activeInHierarchy() ? "active" : "inactive");
      return false;
    }
  } else if (cmd == "expect-text" || cmd == "expect-picture" || cmd == "expect-near") {
    return ExpectOnScreen(world, a, failure);
  } else if (cmd == "expect-log") {
    if (!Log::Contains(a[1])) {
      const auto& lines = Log::Lines();
      failure = "no console line contains it; last line: \"" + (lines.empty() ? std::string() : lines.back()) + "\"";
      return false;
    }
  } else if (cmd == "expect-setting") {
    Settings& s = world.settings();
    if (a[2] == "absent") {
      if (s.HasKey(a[1])) {
        failure = "the key is present";
        return false;
      }
      return true;
    }
    if (!s.HasKey(a[1])) {
      failure = "the key is absent";
      return false;
    }
    std::string text = s.GetString(a[1], "\x01");
    std::string have = text != "\x01" ? text : std::to_string(s.GetInt(a[1]));
    if (have != a[2]) {
      failure = "the setting holds \"" + have + "\"";
      return false;
    }
  } else if (cmd == "expect-playing" || cmd == "expect-silent") {
    const SoundLists* lists = world.FindObjectOfType<SoundLists>();
    bool playing = false;
    if (!lists) {
      failure = "the game has no sound lists";
      return false;
    }
    if (!lists->EntryPlaying(a[1], static_cast<int>(std::strtof(a[2].c_str(), nullptr)), playing, failure)) return false;
    if (playing != (cmd == "expect-playing")) {
      failure = a[1] + " entry " + a[2] + " is " + (playing ? "playing" : "silent");
      return false;
    }
  } else if (cmd == "screenshot") {
    std::string error;
    if (!host.Screenshot(a[1], error)) {
      failure = "screenshot failed: " + error;
      return false;
    }
  } else if (cmd == "pick-file" || cmd == "pick-cancel") {
    if (!world.gallery) {
      failure = "the game has no gallery";
      return false;
    }
    world.gallery->AnswerPick(cmd == "pick-file" ? std::optional<std::string>(a[1]) : std::nullopt);
    host.StepFrame();
  } else if (cmd == "ad-fill" || cmd == "ad-close") {
    if (!world.ads) {
      failure = "the game has no ad network";
      return false;
    }
    std::vector<std::string> words(a.begin() + 1, a.end());
    if (!(cmd == "ad-fill" ? world.ads->SetFill(words, failure) : world.ads->CloseShownAd(failure))) return false;
    if (cmd == "ad-close") host.StepFrame();
  } else if (cmd == "network") {
    if (!world.device) {
      failure = "the game has no device";
      return false;
    }
    world.device->SetInternetReachable(a[1] == "online");
  } else if (cmd == "download") {
    ScriptedAnswer answer;
    if (!ParseDownload(a, answer, failure)) return false;
    if (!world.http) {
      failure = "the game downloads nothing";
      return false;
    }
    if (!world.http->AnswerFromScript(answer, failure)) return false;
    host.StepFrame();
  } else if (cmd == "wheel") {
    float x, y;
    ParseFloat(a[1], x), ParseFloat(a[2], y), ParseFloat(a[3], f);
    world.pointer().Wheel({x, y}, f);
    host.StepFrame();
  } else if (cmd == "quit") {
    quit = true;
  }
  return true;
}

// What the player sees of an object: its label's text, its picture, where it is.
bool PlayScript::ExpectOnScreen(Runtime& world, const std::vector<std::string>& a, std::string& failure) {
  GameObject* o = FindObject(world, a[1], failure);
  if (!o) return false;
  if (a[0] == "expect-text") return ShowsText(*o, a[2], failure);
  if (a[0] == "expect-picture") return ShowsPicture(*o, a[2], failure);
  float x, y, tolerance;
  ParseFloat(a[2], x), ParseFloat(a[3], y), ParseFloat(a[4], tolerance);
  return IsNear(*o, {x, y}, tolerance, failure);
}

int PlayScript::Run(Runtime& world, ScriptHost& host) {
  for (const Command& c : commands_) {
    std::string failure;
    bool quit = false;
    if (!Execute(c, world, host, failure, quit)) {
      Log::Error(label_ + ":" + std::to_string(c.line) + ": " + c.text);
      Log::Error("  " + failure);
      return 1;
    }
    if (quit) break;
  }
  return 0;
}

}  // namespace eng
