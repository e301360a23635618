// Analytics on the desktop: JSON lines, written off the frame, capped by rotation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/FileAnalytics.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using plat::FileAnalytics;
using plat::ReadEventLog;

std::vector<std::string> Names(const std::string& path) {
  std::vector<std::string> out;
  for (auto& e : ReadEventLog(e2e::ReadFile(path)).events) out.push_back(e.name);
  return out;
}

TEST(FileAnalytics, EventsReachTheFileInOrderByTheEndAndTheFileIsAppendedTo) {
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl";
  {
    FileAnalytics a(path);
    a.LogEvent("one");
    a.LogEvent("two \"quoted\"");
  }
  {
    FileAnalytics a(path);
    a.LogEvent("three");
    a.Flush();
    EXPECT_EQ(Names(path), (std::vector<std::string>{"one", "two \"quoted\"", "three"}));
  }
  auto read = ReadEventLog(e2e::ReadFile(path));
  ASSERT_EQ(read.events.size(), 3u);
  EXPECT_EQ(read.events[0].time.size(), std::string("2026-01-01T00:00:00.000Z").size()) << read.events[0].time;
}

TEST(FileAnalytics, ATornLastLineCostsOnlyItselfAndTheNextEventStartsALineOfItsOwn) {
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl";
  std::ofstream(path) << R"({"name":"old","time":"x"})" << "\n" << R"({"name":"torn)";
  {
    FileAnalytics a(path);
    a.LogEvent("new");
  }
  auto read = ReadEventLog(e2e::ReadFile(path));
  EXPECT_EQ(read.brokenLines, 1);
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[1].name, "new");
}

TEST(FileAnalytics, PastTheCapTheFileMovesAsideAndANewOneStarts) {
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl";
  FileAnalytics a(path, 400);
  for (int i = 0; i < 20; ++i) {
    a.LogEvent("event_" + std::to_string(i));
    a.Flush();
  }
  EXPECT_LE(std::filesystem::file_size(path), 400u);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 400u);
  EXPECT_EQ(Names(path).back(), "event_19");
}

TEST(FileAnalytics, AnUnwritableFileIsReportedOnceAndNeverFatal) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl";
  std::filesystem::create_directories(path);  // a folder where the file should be
  FileAnalytics a(path);
  for (int i = 0; i < 3; ++i) {
    a.LogEvent("lost");
    a.Flush();
  }
  int said = 0;
  for (auto& l : eng::Log::Lines()) said += l.find("analytics: cannot write") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST(EventLog, ReadsEventLinesAndCountsTheRest) {
  auto read = ReadEventLog("{\"name\":\"a\",\"time\":\"t\"}\n\n[1]\n{\"name\":3}\n{\"time\":\"t\"}\n{\"name\":\"b\"}\n");
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[1].name, "b");
  EXPECT_EQ(read.brokenLines, 3);
}

}  // namespace
