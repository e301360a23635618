#include "engine/drive/ScriptCommands.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "tests/support/Files.h"

namespace {

// The README's fenced block that starts with `first`, without its fences; empty when there is none.
std::string Block(const std::string& readme, const std::string& first) {
  size_t at = readme.find("```\n" + first);
  if (at == std::string::npos) return {};
  at += 4;
  return readme.substr(at, readme.find("```", at) - at);
}

// The commands a listed block names: each line's first word, and the first word after each " | ".
std::set<std::string> Named(const std::string& block) {
  std::set<std::string> names;
  std::istringstream in(block);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == ' ') continue;
    for (size_t at = 0; at != std::string::npos;) {
      names.insert(line.substr(at, line.find(' ', at) - at));
      at = line.find(" | ", at);
      if (at != std::string::npos) at += 3;
    }
  }
  return names;
}

// The README's lists of play-script commands are the table's, line for line.
TEST(ScriptCommands, TheReadmeListsEveryCommandAndNoOther) {
  std::string readme = test::ReadFile(MAKEOVER_SOURCE_DIR "/README.md");
  for (bool header : {true, false}) {
    SCOPED_TRACE(header ? "the header's commands" : "the commands");
    std::string want = eng::ScriptCommandList(header);
    std::string listed = Block(readme, want.substr(0, want.find(' ')));
    std::set<std::string> table;
    for (const eng::ScriptCommand& c : eng::ScriptCommands())
      if ((c.run == nullptr) == header) table.insert(std::string(c.name));
    for (const std::string& name : Named(listed))
      EXPECT_TRUE(table.count(name)) << "the README lists \"" << name << "\", which no script reads";
    for (const std::string& name : table)
      EXPECT_TRUE(Named(listed).count(name)) << "the README does not list \"" << name << "\"";
    EXPECT_EQ(listed, want) << "the README's list should read:\n" << want;
  }
}

TEST(ScriptCommands, ALineNoScriptReadsIsRefused) {
  EXPECT_EQ(eng::ScriptLine("press-at", {"1", "2.5"}), "press-at 1 2.5");
  EXPECT_EQ(eng::ScriptLine("release"), "release");
  EXPECT_THROW(eng::ScriptLine("press-at", {"1"}), std::logic_error);
  EXPECT_THROW(eng::ScriptLine("hover", {"1", "2"}), std::logic_error);
}

}  // namespace
