// Where the gallery goes by default: the desktop's own pictures folder, localised names included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/sdl/SdlApp.h"
#include "tests/support/TestWorld.h"

namespace {

// Sets environment variables for one test and puts back what was there.
class EnvGuard {
 public:
  // The old value is copied into a string before setenv runs, since getenv's pointer may not
  // outlive the change. nullopt marks a variable that was not set at all, which differs from one
  // set to empty.
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value.c_str(), 1);
  }
  // Goes through Set so that the old value is recorded for the destructor; the empty value lasts
  // only until unsetenv.
  void Unset(const char* name) {
    Set(name, "");
    unsetenv(name);
  }
  // Newest first: XDG_PICTURES_DIR is saved twice in the test below, and the value from before the
  // test must be written last to win.
  ~EnvGuard() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SdlApp, PicturesFolderFollowsTheDesktopSetting) {
  test::TempDir config;
  EnvGuard env;
  env.Set("HOME", "/home/ana");
  env.Set("XDG_CONFIG_HOME", config.str());
  // A value inherited from the desktop session would hide both the fallback and the file.
  env.Unset("XDG_PICTURES_DIR");
  EXPECT_EQ(plat::SdlApp::PicturesDir(), "/home/ana/Pictures");

  std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                              "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                              "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(plat::SdlApp::PicturesDir(), "/home/ana/Bilder");

  // The file still says Bilder, so this shows that the variable outranks it.
  env.Set("XDG_PICTURES_DIR", "/media/photos");
  EXPECT_EQ(plat::SdlApp::PicturesDir(), "/media/photos");
}

}  // namespace
