/*
 * Checks that a lock file has one holder at a time, and that a path unfit for a lock gives a
 * failed state with a reason. The first test takes, contests and releases one lock; the others
 * plant something at the path before the lock is made. The lock is tried in the constructor, so
 * state() and error() can be asked straight away.
 */
#include "engine/io/FileLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "tests/support/TestWorld.h"

namespace {

using State = eng::FileLock::State;

// Locks are per open file, so two in one process stand for two processes.
TEST(FileLockTest, ASecondHolderFindsItTakenUntilTheFirstLetsGo) {
  test::TempDir dir;
  // Held by pointer so that reset() can let go of the lock in the middle of the test.
  auto first = std::make_unique<eng::FileLock>(dir / "instance.lock");
  ASSERT_EQ(first->state(), State::kHeld) << first->error();
  // This second lock is a temporary and is gone by the end of the statement.
  EXPECT_EQ(eng::FileLock(dir / "instance.lock").state(), State::kTaken);
  first.reset();
  EXPECT_EQ(eng::FileLock(dir / "instance.lock").state(), State::kHeld);
}

struct PlantedAtLock {
  const char* what;
  std::function<void(const std::string& path, const std::string& dir)> plant;
};

class FileLockPlantedTest : public ::testing::TestWithParam<PlantedAtLock> {};

// Whatever sits at the path, the answer comes at once and nothing outside is touched.
TEST_P(FileLockPlantedTest, FailsWithAReasonWithoutBlockingOrFollowing) {
  test::TempDir dir;
  std::string path = dir / "instance.lock";
  GetParam().plant(path, dir.str());
  eng::FileLock lock(path);
  EXPECT_EQ(lock.state(), State::kFailed);
  EXPECT_FALSE(lock.error().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere")) << "a link is not followed";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileLockPlantedTest,
    ::testing::Values(PlantedAtLock{"fifo", [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      PlantedAtLock{"link", [](const std::string& p, const std::string& d) {
                                // The link's target does not exist, so an open that followed the
                                // link and created the file would leave elsewhere behind.
                                std::filesystem::create_symlink(d + "/elsewhere", p);
                              }},
                      PlantedAtLock{"folder", [](const std::string& p, const std::string&) {
                                std::filesystem::create_directory(p);
                              }},
                      PlantedAtLock{"no_folder", [](const std::string& p, const std::string&) {
                                // Removes the temporary folder itself, so the lock file cannot be
                                // created either.
                                std::filesystem::remove_all(std::filesystem::path(p).parent_path());
                              }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
