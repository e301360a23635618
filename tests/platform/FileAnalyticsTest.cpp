// Analytics on the desktop: JSON lines, written off the frame, capped by rotation.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "engine/io/Log.h"
#include "platform/analytics/EventFile.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/FileAnalytics.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using plat::FileAnalytics;
using plat::ReadEventLog;

// The names of the events that could be read, in file order; broken lines leave no entry here.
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
    // The quotes must be escaped in the JSON line and come back unchanged when it is read.
    a.LogEvent("two \"quoted\"");
  }
  {
    // A second writer on the same path stands for the next run of the game: its event must follow
    // the two already there.
    FileAnalytics a(path);
    a.LogEvent("three");
    // Events are written on another thread, so the file can be compared while the writer still
    // lives only after a flush.
    a.Flush();
    EXPECT_EQ(Names(path), (std::vector<std::string>{"one", "two \"quoted\"", "three"}));
  }
  auto read = ReadEventLog(e2e::ReadFile(path));
  ASSERT_EQ(read.events.size(), 3u);
  // The sample date serves for its length alone: 24 characters, UTC with milliseconds.
  EXPECT_EQ(read.events[0].time.size(), std::string("2026-01-01T00:00:00.000Z").size()) << read.events[0].time;
}

TEST(FileAnalytics, ATornLastLineCostsOnlyItselfAndTheNextEventStartsALineOfItsOwn) {
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl";
  // The second line stops inside a string and has no line end, as after a crash in mid-write.
  // Appending straight to it would lose the new event in the broken line as well.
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
    // Flushing after each event makes it a write of its own, so the cap is checked again and again
    // rather than once for one large batch.
    a.Flush();
  }
  EXPECT_LE(std::filesystem::file_size(path), 400u);
  // The file moved aside keeps to the cap too, so the two together take at most 800 bytes here.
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
  // Three separate writes fail, and the log must still hold one line about it.
  for (int i = 0; i < 3; ++i) {
    a.LogEvent("lost");
    a.Flush();
  }
  int said = 0;
  for (auto& l : eng::Log::Lines()) said += l.find("analytics: cannot write") != std::string::npos;
  EXPECT_EQ(said, 1);
}

// Whatever is planted where the event file goes, the events go there or nowhere, at once.
struct PlantedLog {
  const char* what;
  std::function<void(const std::string& path, test::TempDir& dir)> plant;
  // Part of the reason the refusal must give.
  const char* why;
};

class EventFilePlantedTest : public ::testing::TestWithParam<PlantedLog> {};

TEST_P(EventFilePlantedTest, IsRefusedWithoutWritingElsewhereOrWaiting) {
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl", why;
  // The file a planted link points to. Its text is compared at the end, so a write that followed
  // the link would show.
  std::ofstream(dir / "outside") << "precious\n";
  GetParam().plant(path, dir);
  EXPECT_FALSE(plat::AppendToEventFile(path, FileAnalytics::kDefaultCap, "{\"name\":\"x\"}\n", why));
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
  EXPECT_EQ(e2e::ReadFile(dir / "outside"), "precious\n");
}

// The last argument names each case by its `what`, which therefore may hold only letters, digits
// and underscores and must differ from case to case.
INSTANTIATE_TEST_SUITE_P(
    Files, EventFilePlantedTest,
    ::testing::Values(
        PlantedLog{"link_outside", [](const std::string& p, test::TempDir& d) { fs::create_symlink(d / "outside", p); },
                   "symbolic link"},
        PlantedLog{"dangling_link",
                   [](const std::string& p, test::TempDir& d) { fs::create_symlink(d / "nowhere", p); },
                   "symbolic link"},
        PlantedLog{"fifo_nobody_reads", [](const std::string& p, test::TempDir&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                   "not a regular file"},
        PlantedLog{"folder", [](const std::string& p, test::TempDir&) { fs::create_directory(p); }, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(EventFile, AFifoSomeoneReadsGetsNothing) {
  test::TempDir dir;
  std::string path = dir / "analytics.jsonl", why;
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // Opening without blocking returns although nobody writes yet. With a reader present, opening
  // the FIFO for writing would succeed, so the refusal has to come from what kind of file it is.
  int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(plat::AppendToEventFile(path, FileAnalytics::kDefaultCap, "{\"name\":\"x\"}\n", why));
  char byte;
  // With no writer the read gives 0 or an error; 1 would mean a byte came through.
  EXPECT_LE(::read(reader, &byte, 1), 0) << "an event reached the FIFO";
  ::close(reader);
}

// A file system that never answers (a hung network mount) must not hold the game's exit.
TEST(FileAnalytics, AWriterThatHangsDoesNotHoldTheExit) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  struct Stall {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, released = false, left = false;
  };
  // Shared with the writer function, which holds its own copy of the pointer: the stuck thread
  // goes on using this after the FileAnalytics is gone.
  auto stall = std::make_shared<Stall>();
  {
    FileAnalytics a(
        "stuck.jsonl",
        [stall](const std::string&, std::string&) {
          std::unique_lock lock(stall->mutex);
          stall->entered = true;
          stall->changed.notify_all();
          // Waiting gives up the mutex, so the test can go on while the writer stays in here until
          // `released` is set.
          stall->changed.wait(lock, [&] { return stall->released; });
          stall->left = true;
          stall->changed.notify_all();
          return true;
        },
        std::chrono::milliseconds(50));
    a.LogEvent("first");
    std::unique_lock lock(stall->mutex);
    // Once the writer holds "first", the next event can only queue behind it. That makes the count
    // of 1 in the message below certain.
    ASSERT_TRUE(stall->changed.wait_for(lock, std::chrono::seconds(30), [&] { return stall->entered; }));
    lock.unlock();
    a.LogEvent("second");
  }  // returns although the writer is stuck
  EXPECT_TRUE(eng::Log::Contains("analytics: stuck.jsonl does not answer; the game ends without waiting for it and 1 "
                                 "events still waiting are dropped"));
  // Lets the stuck thread go and waits until it has passed its last flag, so that it does not stay
  // blocked after the test.
  std::unique_lock lock(stall->mutex);
  stall->released = true;
  stall->changed.notify_all();
  stall->changed.wait(lock, [&] { return stall->left; });
}

TEST(EventLog, ReadsEventLinesAndCountsTheRest) {
  // Six lines: "a" and "b" are events, the empty one is skipped without being counted, and three
  // are broken: an array, a name that is a number, and an object with no name.
  auto read = ReadEventLog("{\"name\":\"a\",\"time\":\"t\"}\n\n[1]\n{\"name\":3}\n{\"time\":\"t\"}\n{\"name\":\"b\"}\n");
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[1].name, "b");
  EXPECT_EQ(read.brokenLines, 3);
}

}  // namespace
