/*
 * Checks which log lines reach standard output and standard error, and which are kept for scripts.
 * Printed() sends the same burst through every kind of line and returns both streams, so the two
 * tests differ only in the verbose switch. That switch and the stored lines are global, so the
 * fixture resets them around each test.
 */
#include "engine/io/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both tests expect the same warning to be printed, so the memory of what was already printed
    // must not carry over.
    eng::Log::Clear();
    eng::Log::SetEcho(true);
  }
  void TearDown() override {
    eng::Log::SetVerbose(false);
    eng::Log::Clear();
  }
  // What a burst of lines of every kind prints to standard output and standard error.
  std::pair<std::string, std::string> Printed() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
      eng::Log::Info("Next button of Step_1");
      eng::Log::Warn("audio: no sound device");
      eng::Log::Error("no handler Foo to call");
    }
    eng::Log::Report("monkey: done");
    std::string out = testing::internal::GetCapturedStdout();
    return {out, testing::internal::GetCapturedStderr()};
  }
};

TEST_F(LogTest, WithoutVerboseOnlyReportsAndEachWarningAndErrorOnceArePrinted) {
  auto [out, err] = Printed();
  EXPECT_EQ(out, "monkey: done\n");
  EXPECT_EQ(err, "warning: audio: no sound device\nerror: no handler Foo to call\n");
  // Scripts still see every line as often as it came.
  auto lines = eng::Log::Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Next button of Step_1"), 3);
  // The stored line carries the prefix that is printed with it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "warning: audio: no sound device"), 3);
  EXPECT_TRUE(eng::Log::Contains("Next button"));
}

TEST_F(LogTest, VerbosePrintsTheChatterEveryTime) {
  eng::Log::SetVerbose(true);
  auto [out, err] = Printed();
  EXPECT_EQ(out, "Next button of Step_1\nNext button of Step_1\nNext button of Step_1\nmonkey: done\n");
  // Verbose lifts the silence on Info lines only: three equal warnings still print once.
  EXPECT_EQ(err, "warning: audio: no sound device\nerror: no handler Foo to call\n");
}

}  // namespace
