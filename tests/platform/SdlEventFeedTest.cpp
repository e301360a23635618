#include "platform/sdl/SdlEventFeed.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TestWorld.h"

namespace {

struct FeedCase {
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
