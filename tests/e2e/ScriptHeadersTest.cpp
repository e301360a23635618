#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/e2e/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The page has no command line: a script that needs `--scene NAME` on the
// desktop says so in a "# web:" line too, or it starts on the splash there.
TEST(ScriptHeaders, AScriptStartedOnAScreenNamesItForThePage) {
  const std::regex usage(R"(--scene (\S+))"), webLine(R"(^#\s*web:)");
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(e2e::SourcePath("tests/e2e"))) {
    if (entry.path().extension() != ".play") continue;
    std::ifstream in(entry.path());
    std::string scene, web;
    for (std::string line; std::getline(in, line) && line.starts_with("#");) {
      std::smatch m;
      if (std::regex_search(line, webLine)) web += line;
      else if (scene.empty() && std::regex_search(line, m, usage)) scene = m[1];
    }
    if (scene.empty()) continue;
    ++checked;
    EXPECT_TRUE(web.find("--scene " + scene) != std::string::npos || web.find("desktop only") != std::string::npos)
        << entry.path().filename() << " starts on " << scene << " but its \"# web:\" lines do not say so";
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
