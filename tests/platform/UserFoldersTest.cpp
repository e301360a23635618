// Where the game keeps its things on the desktop: the base-directory and
// user-dirs conventions, with their invalid (relative) values ignored and
// never the current folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/xdg/UserFolders.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Describes one desktop environment and the folders that must be found in it. The test feeds each
// case to the finder through two functions, one for variables and one for the password database,
// so the real environment of the machine plays no part. Cases that need a user-dirs file get it in
// a temporary folder, whose path replaces the CONFIG marker. The tests at the end cover a pipe in
// place of that file and the permissions of newly created folders.
struct FolderCase {
  const char* what;
  std::map<std::string, std::string> env;  // "CONFIG" in a value stands for a folder holding USERDIRS
  // Expected as the home only when HOME is unset, empty or relative; the first case sets both and
  // HOME wins.
  const char* passwordHome;
  const char* userDirs;  // nullptr: no user-dirs.dirs
  plat::UserFolders want;
};

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so a replacement that contains the marker is not
  // replaced again. The marker must not be empty, as an empty one is found everywhere and the loop
  // would not end.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

class UserFoldersTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserFoldersTest, AreFoundByTheDesktopsRules) {
  const FolderCase& c = GetParam();
  test::TempDir config;
  // A null pointer writes no file at all, which differs from an empty file. The stream is a
  // temporary and closes at the end of the statement, before the finder looks.
  if (c.userDirs) std::ofstream(config / "user-dirs.dirs") << c.userDirs;
  plat::UserEnvironment env{[&](const char* name) {
                              auto it = c.env.find(name);
                              // A variable missing from the map reads as an empty string, so unset
                              // and empty look the same to the finder.
                              return it == c.env.end() ? std::string() : Replace(it->second, "CONFIG", config.str());
                            },
                            [&] { return std::string(c.passwordHome); }};
  plat::UserFolders got = plat::UserFolders::Find(env);
  EXPECT_EQ(got.home, c.want.home);
  EXPECT_EQ(got.data, c.want.data);
  EXPECT_EQ(got.cache, c.want.cache);
  EXPECT_EQ(got.pictures, Replace(c.want.pictures, "CONFIG", config.str()));
}

// A comment and another folder's entry come before the pictures line, so the right entry must be
// picked by its key. With HOME at /home/ana it gives /home/ana/Bilder.
const char* kBilder =
    "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

// Each row gives a name, the variables, the password database's home, the user-dirs text and the
// wanted home, data, cache and pictures folders. The names become part of the test names, so they
// must be unique and use only letters, digits and underscores. Without any home, a folder whose
// variable is absolute is still found: /d gives /d/makeover-studio/makeover, while the cache, with
// no variable, stays empty.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserFoldersTest,
    ::testing::Values(
        FolderCase{"defaults_under_home",
             {{"HOME", "/home/ana"}},
             "/home/pw",
             nullptr,
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/home/ana/Pictures"}},
        FolderCase{"xdg_variables",
             {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_CONFIG_HOME", "CONFIG"}},
             "",
             kBilder,
             {"/home/ana", "/d/makeover-studio/makeover", "/c/makeover", "/home/ana/Bilder"}},
        FolderCase{"relative_xdg_variables_are_ignored",
             {{"HOME", "/home/ana"},
              {"XDG_DATA_HOME", "data"},
              {"XDG_CACHE_HOME", "./cache"},
              {"XDG_CONFIG_HOME", "config"},
              {"XDG_PICTURES_DIR", "Pictures"}},
             "",
             nullptr,
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/home/ana/Pictures"}},
        FolderCase{"without_home_the_password_database",
             {},
             "/home/pw",
             nullptr,
             {"/home/pw", "/home/pw/.local/share/makeover-studio/makeover", "/home/pw/.cache/makeover",
              "/home/pw/Pictures"}},
        FolderCase{"a_relative_home_is_no_home",
             {{"HOME", "."}},
             "/home/pw",
             nullptr,
             {"/home/pw", "/home/pw/.local/share/makeover-studio/makeover", "/home/pw/.cache/makeover",
              "/home/pw/Pictures"}},
        FolderCase{"no_home_anywhere_tells_nothing", {{"HOME", ""}}, "", nullptr, {"", "", "", ""}},
        FolderCase{"no_home_but_absolute_xdg_variables",
             {{"XDG_DATA_HOME", "/d"}, {"XDG_PICTURES_DIR", "/p"}},
             "",
             nullptr,
             {"", "/d/makeover-studio/makeover", "", "/p"}},
        FolderCase{"the_environment_wins_over_user_dirs",
             {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "CONFIG"}, {"XDG_PICTURES_DIR", "/media/photos"}},
             "",
             kBilder,
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/media/photos"}},
        FolderCase{"user_dirs_absolute_entry",
             {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "CONFIG"}},
             "",
             "XDG_PICTURES_DIR=\"/srv/photos\"\n",
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/srv/photos"}},
        FolderCase{"user_dirs_commented_out",
             {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "CONFIG"}},
             "",
             "# XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/home/ana/Pictures"}},
        FolderCase{"user_dirs_entry_set_to_home_means_unset",
             {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "CONFIG"}},
             "",
             "XDG_PICTURES_DIR=\"$HOME/\"\n",
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/home/ana/Pictures"}},
        FolderCase{"user_dirs_unquoted_or_relative_is_not_the_format",
             {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "CONFIG"}},
             "",
             "XDG_PICTURES_DIR=$HOME/Bilder\nXDG_PICTURES_DIR=\"Bilder\"\n",
             {"/home/ana", "/home/ana/.local/share/makeover-studio/makeover", "/home/ana/.cache/makeover",
              "/home/ana/Pictures"}}),
    [](const auto& info) { return std::string(info.param.what); });

// Reading a pipe with no writer would block, so a finder that opened it plainly would hang here
// instead of failing.
TEST(UserFolders, AUserDirsFileThatIsAFifoIsNotWaitedFor) {
  test::TempDir config;
  ASSERT_EQ(::mkfifo((config / "user-dirs.dirs").c_str(), 0644), 0);
  plat::UserEnvironment env{
      [&](const char* name) {
        return std::string(name) == "HOME" ? "/home/ana" : std::string(name) == "XDG_CONFIG_HOME" ? config.str() : "";
      },
      [] { return std::string(); }};
  // With the pipe passed over, the folder falls back to Pictures under the home.
  EXPECT_EQ(plat::UserFolders::Find(env).pictures, "/home/ana/Pictures");
}

TEST(UserFolders, CreatedFoldersAreTheOwnersOnly) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(plat::CreatePrivateFolders(dir / "a/b/c", error)) << error;
  // Every level is checked, since parents made on the way could otherwise keep the wider default
  // permissions while only the last folder is private.
  for (const char* sub : {"a", "a/b", "a/b/c"})
    EXPECT_EQ(fs::status(dir / sub).permissions() & fs::perms::all, fs::perms::owner_all) << sub;
  // A second call on the same path succeeds, so callers need not check whether the folder exists.
  EXPECT_TRUE(plat::CreatePrivateFolders(dir / "a/b/c", error)) << "already there";
  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(plat::CreatePrivateFolders(dir / "file", error));
  // A plain file blocks the path both as its last part and as a parent of it.
  EXPECT_FALSE(plat::CreatePrivateFolders(dir / "file/below", error));
}

}  // namespace
