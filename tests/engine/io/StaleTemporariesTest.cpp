// The clean-up of killed writes' temporary files: only our own names, only
// regular files, only those no live writer holds and nobody wrote lately.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/io/StaleTemporaries.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

void Plant(const std::string& path, bool old = true) {
  std::ofstream(path, std::ios::binary) << "half a file";
  if (old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

std::vector<std::string> Left(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.str())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Another process writing `path` right now: it holds the file locked until killed.
pid_t HoldLocked(const std::string& path) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    int fd = ::open(path.c_str(), O_RDWR);
    ::flock(fd, LOCK_EX);
    (void)!::write(ready[1], "x", 1);
    for (;;) pause();
  }
  char c;
  (void)!::read(ready[0], &c, 1);
  close(ready[0]);
  close(ready[1]);
  return child;
}

TEST(StaleTemporaries, OnlyAbandonedTemporariesOfTheNamedFilesGo) {
  test::TempDir dir, outside;
  Plant(dir / "settings.json");
  Plant(dir / "settings.json.Ab12Cd");                // a killed write: goes
  Plant(dir / "settings.json.x9YZ0q");                // another: goes
  Plant(dir / "settings.json.Fr35hW", /*old=*/false);  // written a moment ago: stays
  Plant(dir / "settings.json.Lk12Mn");                // a live writer holds it: stays
  Plant(dir / "settings.json.bak");                   // not our unique name
  Plant(dir / "settings.json.Ab-2Cd");
  Plant(dir / "settings.json.Ab12Cde");
  Plant(dir / "other.json.Ab12Cd");                   // beside another file
  fs::create_directory(dir / "settings.json.Dr12Dr");  // a folder
  Plant(outside / "precious");
  fs::create_symlink(outside / "precious", dir / "settings.json.Sy12Sy");  // a link, never followed
  pid_t writer = HoldLocked(dir / "settings.json.Lk12Mn");
  ASSERT_GT(writer, 0);

  std::vector<std::string> removed = eng::RemoveStaleTemporaries(dir.str(), "settings.json");
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);

  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{"settings.json.Ab12Cd", "settings.json.x9YZ0q"}));
  EXPECT_EQ(Left(dir), (std::vector<std::string>{"other.json.Ab12Cd", "settings.json", "settings.json.Ab-2Cd",
                                                  "settings.json.Ab12Cde", "settings.json.Dr12Dr",
                                                  "settings.json.Fr35hW", "settings.json.Lk12Mn",
                                                  "settings.json.Sy12Sy", "settings.json.bak"}));
  EXPECT_TRUE(fs::exists(outside / "precious"));
  EXPECT_TRUE(eng::RemoveStaleTemporaries(dir / "missing", "*").empty());
}

TEST(StaleTemporaries, PatternsPickTheFilesOfOneKind) {
  test::TempDir dir;
  Plant(dir / "Look_2024.png.Ab12Cd");
  Plant(dir / "holiday.jpg.Ab12Cd");
  Plant(dir / ".hidden.png.Ab12Cd");  // "*" does not reach hidden names
  EXPECT_EQ(eng::RemoveStaleTemporaries(dir.str(), "*.png"), (std::vector<std::string>{"Look_2024.png.Ab12Cd"}));
  EXPECT_EQ(Left(dir), (std::vector<std::string>{".hidden.png.Ab12Cd", "holiday.jpg.Ab12Cd"}));
}

}  // namespace
