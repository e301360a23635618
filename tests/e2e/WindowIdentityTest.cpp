// The game's window as the desktop sees it: the class its menu entry names and its icon.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <regex>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

TEST(WindowIdentity, ClassIsTheDesktopEntrysAndTheWindowHasTheIcon) {
  test::TempDir dir;
  std::ofstream(dir / "long.play") << "wait 600\n";
  std::string game = e2e::GameCommand("--script " + Quote(dir / "long.play") + " --data-dir " + Quote(dir / "data") +
                                      " --gallery-dir " + Quote(dir / "pictures"));
  // xprop reads the window's properties while the game runs; then the game is ended. The icon is
  // set just after the window appears with its class, so it is waited for.
  std::string shell = "SDL_AUDIODRIVER=dummy " + game + " & game=$!; "
                      "for i in $(seq 600); do xprop -name Makeover -notype _NET_WM_ICON 2>/dev/null | grep -q Icon && break; "
                      "sleep 0.1; done; "
                      "xprop -name Makeover WM_CLASS; xprop -name Makeover -notype _NET_WM_ICON | head -n 1; kill $game; wait $game";
  std::string log = dir / "log";
  // A display number of this test's own to start from: xvfb-run -a side by side may otherwise pick the same one.
  std::string display = std::to_string(200 + getpid() % 600);
  e2e::RunLogged("xvfb-run -a -n " + display + " sh -c " + Quote(shell), log);
  std::string out = e2e::ReadFile(log);
  std::ifstream entry(test::SourceDir() + "/packaging/org.makeoverstudio.Makeover.desktop");
  std::string line, wmClass;
  while (std::getline(entry, line))
    if (line.rfind("StartupWMClass=", 0) == 0) wmClass = line.substr(15);
  ASSERT_FALSE(wmClass.empty()) << "the desktop entry names the window's class";
  EXPECT_NE(out.find("WM_CLASS(STRING) = \"" + wmClass + "\", \"" + wmClass + "\""), std::string::npos) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("_NET_WM_ICON = \\s*Icon \\(128 x 128\\)"))) << out;
}

}  // namespace
