/*
 * Keeps the script language in one table: a row per command with its word counts, usage, help, a
 * function that checks its words and one that runs it. Finding a command, writing a line and
 * listing the help all go by those rows, so a new command needs a row here. A line is split by
 * ScriptWordsOf and its first word looked up with FindScriptCommand. The Read functions index
 * words without looking at how many there are, so the count has to be checked against the row
 * before they are called.
 */
#include "engine/drive/ScriptCommands.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/drive/PlayScriptRecorder.h"
#include "engine/drive/ScriptSteps.h"

namespace eng {

namespace {

using steps::Number;

struct KeyWord {
  std::string_view name;
  Key key;
};
// Used in both directions, by ScriptKey for reading and ScriptKeyName for writing, so a recorded
// key reads back as the same key.
constexpr KeyWord kKeys[] = {
    {"return", Key::Return}, {"escape", Key::Escape}, {"down", Key::Down}, {"backspace", Key::Backspace}};

// The first `count` words after the name are numbers from 0 to `max`.
bool NumbersUpTo(const ScriptWords& a, size_t count, float max, std::string& why) {
  float f;
  // Word 0 is the command's name, so `wait 2.5` has its number at index 1.
  for (size_t i = 1; i <= count; ++i) {
    // The comma expression fills `why` and then yields false; the other Read functions use the
    // same form.
    if (!Number(a[i], f) || f < 0) return why = "\"" + a[i] + "\" is not a number >= 0", false;
    if (f > max) {
      why = a[0] + " " + a[i] + " is out of range (at most " + std::to_string(static_cast<int>(max)) + ")";
      return false;
    }
  }
  return true;
}

bool ReadSeconds(const ScriptWords& a, ScriptReading&, std::string& why) {
  return NumbersUpTo(a, 1, kScriptMaxSeconds, why);
}
bool ReadFrames(const ScriptWords& a, ScriptReading&, std::string& why) {
  return NumbersUpTo(a, 1, static_cast<float>(kScriptMaxFrames), why);
}
// The largest float as limit means that only the lower bound matters: a point beyond the screen's
// edge is not refused here.
bool ReadPoint(const ScriptWords& a, ScriptReading&, std::string& why) {
  return NumbersUpTo(a, 2, std::numeric_limits<float>::max(), why);
}

bool ReadWheel(const ScriptWords& a, ScriptReading& r, std::string& why) {
  float f;
  if (!ReadPoint(a, r, why)) return false;
  // Notches have a test of their own because they may be negative, which NumbersUpTo refuses.
  if (!Number(a[3], f)) return why = "\"" + a[3] + "\" is not a number of notches", false;
  return true;
}

bool ReadKey(const ScriptWords& a, ScriptReading&, std::string& why) {
  if (ScriptKey(a[1])) return true;
  return why = "unknown key \"" + a[1] + "\"", false;
}

bool ReadEntry(const ScriptWords& a, ScriptReading&, std::string& why) {
  float f;
  // Comparing with the floor refuses fractions: "2" passes, "2.5" and "-1" do not.
  if (Number(a[2], f) && f >= 0 && f == std::floor(f)) return true;
  return why = "\"" + a[2] + "\" is not an entry index", false;
}

bool ReadNear(const ScriptWords& a, ScriptReading&, std::string& why) {
  float f;
  // Word 1 is the path. Words 2 and 3 are coordinates and may be negative, as an object can lie
  // off the screen; only word 4, the tolerance, must be at least 0.
  for (size_t i = 2; i < a.size(); ++i)
    if (!Number(a[i], f) || (i == 4 && f < 0))
      return why = "\"" + a[i] + "\" is not " + (i == 4 ? "a tolerance >= 0" : "a coordinate"), false;
  return true;
}

bool ReadNetwork(const ScriptWords& a, ScriptReading&, std::string& why) {
  if (a[1] == "online" || a[1] == "offline") return true;
  return why = "network takes online or offline, not \"" + a[1] + "\"", false;
}

bool ReadDownload(const ScriptWords& a, ScriptReading& r, std::string& why) {
  // The answer is dropped; this call only checks the words, so that a bad line is found when the
  // script is read.
  ScriptedAnswer answer;
  return steps::ReadDownload(a, r.label, answer, why);
}

bool ReadSeed(const ScriptWords& a, ScriptReading& r, std::string& why) {
  char* end = nullptr;
  // Cleared first because strtoull reports a number too large for 64 bits only through errno, and
  // an older error would look like one.
  errno = 0;
  unsigned long long v = std::strtoull(a[1].c_str(), &end, 10);
  // The minus sign needs its own test: strtoull takes "-1" and wraps it to the largest value.
  // `*end` catches trailing characters, as in "12x".
  if (a[1].empty() || a[1][0] == '-' || *end || errno) return why = "\"" + a[1] + "\" is not a seed", false;
  r.start.seed = v;
  return true;
}

bool ReadScene(const ScriptWords& a, ScriptReading& r, std::string&) {
  r.start.scene = a[1];
  return true;
}

bool ReadFps(const ScriptWords& a, ScriptReading& r, std::string& why) {
  char* end = nullptr;
  // errno is not needed here: a number too large for a long is clamped to the type's limit, which
  // the range test refuses.
  long v = std::strtol(a[1].c_str(), &end, 10);
  if (a[1].empty() || *end || v < 1 || v > 1000) return why = "fps needs a whole number from 1 to 1000", false;
  r.start.fps = static_cast<int>(v);
  return true;
}

bool ReadRealTime(const ScriptWords&, ScriptReading& r, std::string&) {
  // This only sets the header's flag. The table row has a run function as well, which acts when
  // the script reaches the line.
  r.start.realTimeLater = true;
  return true;
}

bool ReadSetting(const ScriptWords& a, ScriptReading& r, std::string& why) {
  // The text is stored as it stands, also when empty. A key given twice is kept twice, in the
  // script's order.
  if (a[2] == "text") {
    r.start.settings.emplace_back(a[1], a[3]);
    return true;
  }
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(a[3].c_str(), &end, 10);
  // Both range tests are needed because the size of long differs between platforms: 3000000000
  // fits a 64-bit long and fails against INT32_MAX, while a 32-bit long sets errno.
  if (a[2] != "int" || a[3].empty() || *end || errno || v < INT32_MIN || v > INT32_MAX)
    return why = "expected \"setting KEY int N\" or \"setting KEY text TEXT\"", false;
  r.start.settings.emplace_back(a[1], static_cast<int>(v));
  return true;
}

// In the order the README lists them; the header's first.
constexpr ScriptCommand kCommands[] = {
    {"seed", 1, 1, "seed N", "seed of the game's random draws", ReadSeed, nullptr},
    {"scene", 1, 1, "scene NAME", "the scene to start in", ReadScene, nullptr},
    {"fps", 1, 1, "fps N", "frames per second of the fixed step", ReadFps, nullptr},
    {"setting", 3, 3, "setting KEY int N | setting KEY text \"TEXT\"", "stored before the first scene loads",
     ReadSetting, nullptr},

    {"wait", 1, 1, "wait SECONDS", "advance game time (whole frames, rounded up)", ReadSeconds, steps::Wait},
    {"frames", 1, 1, "frames N", "advance N frames", ReadFrames, steps::Frames},
    {"tap", 1, 1, "tap PATH", "press on the object's centre (or at design pixels), a frame, release, a frame",
     nullptr, steps::Tap},
    {"tap-at", 2, 2, "tap-at X Y", "", ReadPoint, steps::Tap},
    {"press", 1, 1, "press PATH", "pointer down there, then a frame", nullptr, steps::Press},
    {"press-at", 2, 2, "press-at X Y", "", ReadPoint, steps::Press},
    {"move-to", 1, 4, "move-to PATH|X Y [over SECONDS]",
     "move the held or hovering pointer, one step a frame (default: one frame)", nullptr, steps::MoveTo},
    {"release", 0, 0, "release", "pointer up where it is, then a frame", nullptr, steps::Release},
    {"drag", 3, 7, "drag FROM to TO [over SECONDS]",
     "press, move (default 0.5 s), release; FROM and TO are PATH or X Y", nullptr, steps::Drag},
    {"type", 1, 1, "type \"TEXT\"", "type into the focused text field, then a frame", nullptr, steps::Type},
    {"key", 1, 1, "key return|escape|down|backspace", "a key press, then a frame (escape is the back key, below)",
     ReadKey, steps::PressKey},
    {"wheel", 3, 3, "wheel X Y NOTCHES",
     "turn the mouse wheel over design pixels X Y (away from the player: positive), then a frame", ReadWheel,
     steps::Wheel},
    {"expect-scene", 1, 1, "expect-scene NAME", "the open scene is NAME", nullptr, steps::ExpectScene},
    {"expect-active", 1, 1, "expect-active PATH", "the object is (not) active in the hierarchy", nullptr,
     steps::ExpectActive},
    {"expect-inactive", 1, 1, "expect-inactive PATH", "", nullptr, steps::ExpectActive},
    {"expect-log", 1, 1, "expect-log \"TEXT\"", "a console line containing TEXT has been printed", nullptr,
     steps::ExpectLog},
    {"expect-setting", 2, 2, "expect-setting KEY VALUE",
     "the stored setting holds VALUE; VALUE \"absent\": the key is not stored", nullptr, steps::ExpectSetting},
    {"expect-playing", 2, 2, "expect-playing LIST INDEX", "a sound-list entry plays / is silent", ReadEntry,
     steps::ExpectPlaying},
    {"expect-silent", 2, 2, "expect-silent LIST INDEX", "", ReadEntry, steps::ExpectPlaying},
    {"expect-text", 2, 2, "expect-text PATH \"TEXT\"",
     "the object's label (its Text, or the one Text under it) is shown and reads TEXT", nullptr, steps::ExpectText},
    {"expect-picture", 2, 2, "expect-picture PATH NAME",
     "its image, sprite or raw image is shown with picture NAME (NAME* : a name starting so)", nullptr,
     steps::ExpectPicture},
    {"expect-near", 4, 4, "expect-near PATH X Y TOL", "its centre on screen is within TOL design pixels of X Y",
     ReadNear, steps::ExpectNear},
    {"wait-downloads", 0, 0, "wait-downloads",
     "step frames, in real time, until no download is under way (at most 30 s)", nullptr, steps::WaitInRealTime},
    {"wait-active", 1, 1, "wait-active PATH", "step frames, in real time, until the object is active (at most 30 s)",
     nullptr, steps::WaitInRealTime},
    {"real-time", 0, 0, "real-time",
     "a run started with --real-time keeps the clock's pace and draws every frame from here (before: unpaced)",
     ReadRealTime, steps::StartRealTime},
    {"screenshot", 1, 1, "screenshot FILE.png", "draw a frame and save it (relative names: see --screenshot-dir)",
     nullptr, steps::Screenshot},
    {"pick-file", 1, 1, "pick-file PATH", "answer the gallery pick that waits, or else the next one", nullptr,
     steps::Pick},
    {"pick-cancel", 0, 0, "pick-cancel", "", nullptr, steps::Pick},
    {"ad-fill", 2, 6, "ad-fill UNIT|* fill|no-fill|error CODE [LATENCY [rate R]]",
     "how an ad unit (or every unit) fills from now on", nullptr, steps::AdFill},
    {"ad-close", 0, 0, "ad-close", "close the full-screen ad on show, as its close button would, then a frame",
     nullptr, steps::AdClose},
    {"network", 1, 1, "network online|offline", "the internet comes or goes", ReadNetwork, steps::Network},
    {"download", 4, 5,
     "download N URL STATUS text \"BODY\" | download N URL STATUS file FILE | download N URL failed \"ERROR\"",
     "answer the game's Nth request (for URL), then a frame (see below)", ReadDownload, steps::Download},
    {"quit", 0, 0, "quit", "end the script here", nullptr, steps::Quit},
};

}  // namespace

// The table is constant and lives as long as the program, so pointers to its rows, such as the one
// in PlayScript::Command, stay valid.
std::span<const ScriptCommand> ScriptCommands() { return kCommands; }

// Names must match exactly, including case; null means that there is no such command.
const ScriptCommand* FindScriptCommand(std::string_view name) {
  for (const ScriptCommand& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// Words are added to `out` without clearing it, so pass an empty list. A blank line or a pure
// comment returns true with no words added. After an error `out` still holds the words before the
// open quote.
bool ScriptWordsOf(const std::string& line, ScriptWords& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // Only a '#' where a word would begin starts a comment: `tap Item#2` keeps its whole path, and
    // a '#' inside quotes is text.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      // \" \\ \n \r stand for a quote, a backslash and line breaks inside the text.
      std::string word;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // The zero stands in at the end of the line, so a last backslash counts as itself.
        char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // A backslash before any other character stays in the text: "C:\temp" keeps it, as 't' is
        // not in this list.
        bool escape = line[i] == '\\' && (next == '"' || next == '\\' || next == 'n' || next == 'r');
        // Stepping over the backslash here puts the loop on the escaped character, so that \" does
        // not end the word.
        if (escape) ++i;
        word += !escape ? line[i] : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
      }
      // The loop ran to the end without a closing quote; quoted text cannot go on in the next
      // line.
      if (i >= line.size()) {
        error = "unclosed quote";
        return false;
      }
      out.push_back(std::move(word));
      // No space is needed after the closing quote: "a"b gives the two words a and b.
      ++i;
      continue;
    }
    // A bare word ends only at white space, so quotes and backslashes inside it are ordinary
    // characters.
    size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    out.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

std::string ScriptWord(const std::string& text) {
  // These are the cases that ScriptWordsOf would lose, cut or read differently without quotes: my
  // file.png needs them, while a\b does not, since bare words know no escapes.
  bool plain = !text.empty() && text[0] != '#' && text[0] != '"' &&
               std::none_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  return plain ? text : PlayScriptRecorder::Quote(text);
}

std::string ScriptLine(std::string_view name, const std::vector<std::string>& words) {
  const ScriptCommand* c = FindScriptCommand(name);
  int n = static_cast<int>(words.size());
  // Only the number of words is checked, not what they say, so `press-at` with one word throws.
  // The words must come already quoted where needed, because they are joined as they are and one
  // with a space would be read as two.
  if (!c || n < c->minWords || n > c->maxWords)
    throw std::logic_error("no play script reads \"" + std::string(name) + "\" with " + std::to_string(n) +
                           " words");
  std::string line(name);
  for (const std::string& w : words) line += " " + w;
  return line;
}

std::string ScriptCommandList(bool header) {
  constexpr size_t kColumn = 29;  // where the help starts
  std::vector<std::pair<std::string, std::string_view>> rows;  // usage, help
  for (const ScriptCommand& c : kCommands) {
    // Rows without a run function belong to the header. `real-time` has one, so it is listed among
    // the commands.
    if ((c.run == nullptr) != header) continue;
    // An empty help text means that the row shares the help above it, which gives `tap PATH |
    // tap-at X Y` on one line. Such a row must therefore directly follow its partner in the table.
    if (c.help.empty() && !rows.empty())
      rows.back().first += " | " + std::string(c.usage);
    else
      rows.emplace_back(std::string(c.usage), c.help);
  }
  std::string out;
  // Shorter usages are padded to the column: "fps N" has 5 characters and gets 24 spaces. From 27
  // characters on, the gap is a fixed 3 and the help starts further right, which also keeps the
  // unsigned subtraction from going below zero.
  for (const auto& [usage, help] : rows) {
    // A long usage puts its help on a line of its own, under the others'.
    if (usage.size() > 60) out += usage + "\n" + std::string(kColumn, ' ');
    else out += usage + std::string(usage.size() + 3 > kColumn ? 3 : kColumn - usage.size(), ' ');
    out += std::string(help) + "\n";
  }
  return out;
}

std::optional<Key> ScriptKey(std::string_view name) {
  for (const KeyWord& k : kKeys)
    if (k.name == name) return k.key;
  // ReadKey takes the empty result as an unknown key and refuses the line.
  return std::nullopt;
}

std::string_view ScriptKeyName(Key key) {
  for (const KeyWord& k : kKeys)
    if (k.key == key) return k.name;
  // Reached only for a key that kKeys lacks, which is then written as `return`; a new Key that can
  // be recorded needs its row there.
  return kKeys[0].name;
}

}  // namespace eng
