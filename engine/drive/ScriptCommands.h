#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/drive/PlayScript.h"
#include "engine/input/Keyboard.h"

namespace eng {

class Runtime;

using ScriptWords = std::vector<std::string>;  // a line's words, the command's name first

// Waits and frame counts become loop counts: bounded, so the conversion cannot overflow.
inline constexpr float kScriptMaxSeconds = 3600;  // `wait`, `over`
inline constexpr long kScriptMaxFrames = 1000000;  // `frames`

// How a script is read: its file (for messages, and the folder that body
// files are found from) and the header its first lines fill.
struct ScriptReading {
  const std::string& label;
  PlayScript::Start& start;
};

// A script as it runs: what its commands act on and what they leave for the next.
struct ScriptRun {
  Runtime& world;
  ScriptHost& host;
  const std::string& label;
  Vec2& pointer;  // where the script's pointer is
  bool quit = false;
};

// One command of the play-script language. The one table of them is what the
// parser accepts, what the runner does, what the recorder may write and the
// list the README shows.
struct ScriptCommand {
  std::string_view name;
  int minWords, maxWords;  // after the name
  std::string_view usage;  // as written, its arguments in capitals
  std::string_view help;   // what it does; empty: listed on the line of the command before it
  // Checks the words as the script is read: false with what is wrong. Null: any words do.
  bool (*read)(const ScriptWords& words, ScriptReading& reading, std::string& why);
  // Does it: false with what was found. Null: a header line, which only `read` takes.
  bool (*run)(ScriptRun& run, const ScriptWords& words, std::string& failure);
};

std::span<const ScriptCommand> ScriptCommands();
const ScriptCommand* FindScriptCommand(std::string_view name);

// A line of a script, its words already written as they are to be read (quoted
// where they need it). A name the table lacks, or a number of words it does
// not take, is a fault of the caller: std::logic_error.
std::string ScriptLine(std::string_view name, const std::vector<std::string>& words = {});
// A line's words as the parser reads them: "quoted text" is one word, `#` starts a comment.
bool ScriptWordsOf(const std::string& line, ScriptWords& out, std::string& error);
// `text` as one word of a line: bare where it reads back as itself, quoted otherwise.
std::string ScriptWord(const std::string& text);

// The list of the header's commands (`header`) or of the others, one line
// each, as the README shows it.
std::string ScriptCommandList(bool header);

// The keys a script presses by name (`key return`).
std::optional<Key> ScriptKey(std::string_view name);
std::string_view ScriptKeyName(Key key);

}  // namespace eng
