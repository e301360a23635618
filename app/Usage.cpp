/*
 * Builds the synopsis and the --help text from the option table. The synopsis wraps the options
 * for playing and puts the actions on a last line of their own; the help text indents that and
 * adds an aligned entry per option.
 */
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/OptionTable.h"

namespace app {

namespace {
constexpr size_t kWidth = 80;       // the synopsis wraps before this column
constexpr size_t kHelpColumn = 24;  // where an option's help text starts

// Recurses into the options whose `within` names this one, giving "[--script FILE [--real-time]]".
// Rows that named each other in a circle would never end.
std::string Bracketed(const OptionSpec& spec) {
  std::string item = "[" + std::string(spec.name);
  if (spec.value) item += std::string(" ") + spec.value;
  for (const OptionSpec& inner : OptionTable())
    if (inner.within && std::string(inner.within) == spec.name) item += " " + Bracketed(inner);
  return item + "]";
}
}  // namespace

std::string Synopsis() {
  const std::string head = "makeover ", indent(head.size(), ' ');
  std::string text, line = head;
  for (const OptionSpec& spec : OptionTable()) {
    if (spec.action || spec.within) continue;
    std::string item = Bracketed(spec);
    // The first item on a line stays there whatever its length, so an overlong one cannot leave an
    // empty line before it.
    if (line.size() > head.size() && line.size() + 1 + item.size() > kWidth) {
      text += line + "\n";
      line = indent;
    }
    line += (line.size() > head.size() ? " " : "") + item;
  }
  text += line + "\n" + head;
  // exchange returns the old text and stores the new: nothing before the first action, " | "
  // before the later ones.
  std::string separator;
  for (const OptionSpec& spec : OptionTable())
    if (spec.action) text += std::exchange(separator, " | ") + spec.name;
  return text + "\n";
}

std::string Usage() {
  // "Usage: " before the first line, the rest moved under it.
  std::string text = "Usage: ";
  for (char c : Synopsis()) {
    text += c;
    if (c == '\n') text += "       ";
  }
  // The synopsis ends in a newline, so the loop leaves one indent too many; 7 is the length of
  // "Usage: " and of that indent.
  text.erase(text.size() - 7);
  text += "\n";
  for (const OptionSpec& spec : OptionTable()) {
    std::string left = "  ";
    if (spec.shortName) left += std::string(spec.shortName) + ", ";
    left += spec.name;
    if (spec.value) left += std::string(" ") + spec.value;
    // "  --software-renderer" is 21 long and gets 3 spaces. From 24 on it gets one, as the
    // unsigned subtraction would wrap.
    left += std::string(left.size() < kHelpColumn ? kHelpColumn - left.size() : 1, ' ');
    std::string help = spec.help;
    // The <= lets an empty help text still print its option's name.
    for (size_t start = 0, end; start <= help.size(); start = end + 1) {
      end = help.find('\n', start);
      if (end == std::string::npos) end = help.size();
      text += left + help.substr(start, end - start) + "\n";
      left = std::string(kHelpColumn, ' ');
    }
  }
  return text;
}

}  // namespace app
