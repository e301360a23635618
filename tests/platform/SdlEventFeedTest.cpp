/*
 * Checks a text feed of timed input events, written one to a line as "MS EVENT ARGS". The
 * table-driven test writes each text to a temporary file and expects Load either to accept it or
 * to name the faulty line. The timing test loads a good feed, then hands PushDue rising game times
 * and reads back what reached SDL's event queue. That queue is shared by the whole process, so the
 * test empties it first and drains it after each step.
 */
#include "platform/sdl/SdlEventFeed.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

struct FeedCase {
  // Becomes part of the test's name through the lambda below, so it must be unique and hold only
  // letters, digits and underscores.
  const char* what;
  const char* text;
  const char* error;  // empty: loads
};

class SdlEventFeedTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(SdlEventFeedTest, NamesTheLineThatIsWrong) {
  test::TempDir dir;
  std::ofstream(dir / "feed.txt") << GetParam().text;
  plat::SdlEventFeed feed;
  std::string error;
  bool ok = feed.Load(dir / "feed.txt", error);
  // Needs its own branch: find("") matches any string, so an empty expectation would check nothing
  // below.
  if (*GetParam().error == '\0') {
    EXPECT_TRUE(ok) << error;
  } else {
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SdlEventFeedTest,
    ::testing::Values(FeedCase{"tap_text_key_close",
                               "# a tap\n0 down 10 20\n50 up 10 20\n\n60 text Mia Rose\n70 key return\n90 close\n", ""},
                      FeedCase{"missing_argument", "0 down 10\n",
                               "feed.txt:1: expected \"MS EVENT ARGS\" in time order"},
                      FeedCase{"out_of_time_order", "50 down 1 2\n40 up 1 2\n", "feed.txt:2:"},
                      FeedCase{"unknown_key", "0 key space\n", "feed.txt:1:"},
                      FeedCase{"negative_time", "-5 close\n", "feed.txt:1:"},
                      FeedCase{"text_too_long", "0 text 0123456789012345678901234567890123\n", "feed.txt:1:"},
                      FeedCase{"unknown_event", "0 jump 1 2\n", "feed.txt:1:"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SdlEventFeed, AMissingFileIsAClearError) {
  plat::SdlEventFeed feed;
  std::string error;
  EXPECT_FALSE(feed.Load("/nonexistent/feed.txt", error));
  EXPECT_NE(error.find("cannot open the event feed /nonexistent/feed.txt"), std::string::npos) << error;
}

}  // namespace

// The feed keeps to the game's clock, not the wall's: on a loaded machine the
// game falls behind, and a tap timed for the menu must not land on the splash.
TEST(SdlEventFeed, EventsComeAtTheirGameTime) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  test::TempDir dir;
  std::ofstream(dir / "feed.txt") << "100 key return\n250 close\n";
  plat::SdlEventFeed feed;
  std::string error;
  ASSERT_TRUE(feed.Load(dir / "feed.txt", error)) << error;
  // Polls until the queue is empty, so each call returns only what came since the last one. Other
  // event types are dropped, as SDL may queue some of its own.
  auto pushed = [] {
    std::vector<Uint32> types;
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_KEYDOWN || e.type == SDL_QUIT) types.push_back(e.type);
    return types;
  };
  SDL_Delay(300);  // wall time passes; game time does not
  // Game time is in seconds and the feed in milliseconds: 0.05 is 50 ms, before the first event at
  // 100.
  feed.PushDue(0.05f);
  EXPECT_TRUE(pushed().empty());
  // Exactly 100 ms: an event is due at its own time, not just after it.
  feed.PushDue(0.1f);
  EXPECT_EQ(pushed(), std::vector<Uint32>{SDL_KEYDOWN});
  // 300 ms is past the close at 250; the key must not come a second time.
  feed.PushDue(0.3f);
  EXPECT_EQ(pushed(), std::vector<Uint32>{SDL_QUIT});
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
