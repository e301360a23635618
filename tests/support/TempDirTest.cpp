// Test processes run side by side (ctest -j): each one's temporary folder is its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

// A forked copy has the same memory layout and counters as its parent, as two
// test processes under AddressSanitizer have: their folders must still differ.
TEST(TempDir, ProcessesAlikeGetFoldersOfTheirOwn) {
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  test::TempDir dir;  // one statement for both, at the same place in each one's memory
  if (child == 0) {
    close(toParent[0]);
    close(toChild[1]);
    std::string path = dir.str();
    char done;
    bool sent = write(toParent[1], path.data(), path.size()) == ssize_t(path.size());
    close(toParent[1]);
    bool heard = read(toChild[0], &done, 1) >= 0;  // both folders exist until the parent has compared
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    _exit(sent && heard ? 0 : 1);
  }
  close(toParent[1]);
  close(toChild[0]);
  std::string theirs;
  char c;
  while (read(toParent[0], &c, 1) == 1) theirs += c;
  close(toParent[0]);
  close(toChild[1]);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(theirs.empty());
  EXPECT_NE(theirs, dir.str());
}

}  // namespace
