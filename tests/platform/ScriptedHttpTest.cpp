// A script run's downloads: answered only by the script's lines, in the frame
// after each, with the limits of a real download.
#include "platform/http/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Pictures.h"

namespace {

// Drives ScriptedHttp as a script run would: Get opens requests, AnswerFromScript hands one its
// answer, and draining the main-thread queue delivers it. Requests are numbered from 1 in the
// order they were made, and an answer must name both the number and the address. A line that fits
// no waiting request is refused with a reason, while a fitting line with a bad body is accepted
// and fails the request instead. The limits here are tiny so that short bodies can exceed them.
plat::HttpLimits SmallLimits() {
  plat::HttpLimits limits;
  limits.textBytes = 16;
  limits.pictureBytes = 4096;
  return limits;
}

eng::ScriptedAnswer Text(long request, std::string url, std::string body, long status = 200) {
  eng::ScriptedAnswer a;
  a.request = request, a.url = std::move(url), a.status = status, a.body = std::move(body);
  return a;
}

class ScriptedHttpTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetEcho(false); }
  std::string File(const std::string& name, const std::string& bytes) {
    std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  eng::ScriptedAnswer Picture(long request, std::string url, const std::string& bytes) {
    eng::ScriptedAnswer a = Text(request, std::move(url), "");
    // The counter gives every picture its own file, so several answers in one test do not
    // overwrite each other.
    a.bodyFile = File(std::to_string(++files) + ".bin", bytes);
    return a;
  }
  test::TempDir dir;
  int files = 0;
  // The queue is declared before http, which is built with it, so it is constructed first and
  // destroyed last.
  eng::MainThreadQueue queue;
  plat::ScriptedHttp http{SmallLimits(), queue};
  std::string failure;
};

TEST_F(ScriptedHttpTest, EachRequestEndsOnlyWithItsLineAtTheNextDrainAndTheRestWait) {
  // These become requests 1 to 4, the numbers that the answers below refer to.
  eng::HttpRequest link = http.Get("http://h/link.txt", eng::HttpBody::Text);
  eng::HttpRequest picture = http.Get("http://h/p.png", eng::HttpBody::Picture);
  eng::HttpRequest never = http.Get("http://h/never.txt", eng::HttpBody::Text);
  eng::HttpRequest dropped = http.Get("http://h/dropped.txt", eng::HttpBody::Text);
  http.Poll();
  EXPECT_FALSE(link.isDone() || picture.isDone() || never.isDone());
  EXPECT_FALSE(http.Busy()) << "nothing under way ends by itself";

  // Request 2 is answered before request 1: the number picks the request, not the order of the
  // lines.
  ASSERT_TRUE(http.AnswerFromScript(Picture(2, "http://h/p.png", test::PngBytes(3, 2)), failure)) << failure;
  ASSERT_TRUE(http.AnswerFromScript(Text(1, "http://h/link.txt", "gone\n", 404), failure)) << failure;
  EXPECT_FALSE(link.isDone()) << "delivered at the drain, as the recording did";
  queue.Drain();
  ASSERT_TRUE(picture.succeeded());
  EXPECT_EQ(picture.result().picture->width, 3);
  ASSERT_TRUE(link.succeeded()) << "an error status keeps its body";
  EXPECT_EQ(link.result().status, 404);
  EXPECT_EQ(link.result().text, "gone\n");

  // Letting go of the handle gives up request 4, yet its recorded line must still be accepted, or
  // a replay would stop at a download nobody wants any more.
  dropped = {};
  EXPECT_TRUE(http.AnswerFromScript(Text(4, "http://h/dropped.txt", "x"), failure)) << "a request given up is let go";
  queue.Drain();
  EXPECT_FALSE(never.isDone());
}

// A line that answers nothing the run asked for means the replay has left the recording.
TEST_F(ScriptedHttpTest, ALineForNoWaitingRequestFailsTheScript) {
  eng::HttpRequest a = http.Get("http://h/a.txt", eng::HttpBody::Text);
  eng::HttpRequest b = http.Get("http://h/b.png", eng::HttpBody::Picture);
  // The queue is not drained after this, so the second case below shows that a request counts as
  // answered once its line is accepted, not when the answer is delivered.
  ASSERT_TRUE(http.AnswerFromScript(Text(1, "http://h/a.txt", "x"), failure));
  // Number and address fit the waiting request 2, so only the body file, which was never written,
  // can be at fault.
  eng::ScriptedAnswer missing = Text(2, "http://h/b.png", "");
  missing.bodyFile = dir / "none.bin";
  // Order matters here: the refusal in the third case must leave request 2 waiting, or the last
  // case would fail for having been answered and never reach its file.
  const std::pair<eng::ScriptedAnswer, const char*> cases[] = {
      {Text(3, "http://h/c.txt", "x"), "the game has made 2 requests, not 3"},
      {Text(1, "http://h/a.txt", "x"), "request 1 has had its answer"},
      {Text(2, "http://h/a.txt", "x"), "request 2 is for http://h/b.png"},
      {missing, "no body file"},
  };
  for (const auto& [answer, why] : cases) {
    // Cleared each round so that a reason left by the previous case cannot satisfy the search.
    failure.clear();
    EXPECT_FALSE(http.AnswerFromScript(answer, failure)) << why;
    EXPECT_NE(failure.find(why), std::string::npos) << failure;
  }
}

// Hand-edited or hostile lines get no further than the network would.
TEST_F(ScriptedHttpTest, ScriptedBodiesKeepTheCapsAndPictureBounds) {
  eng::ScriptedAnswer failed = Text(0, "", "");
  failed.failed = true, failed.error = "timed out";
  struct Case {
    eng::HttpBody kind;
    eng::ScriptedAnswer answer;
    const char* error;
  } cases[] = {
      {eng::HttpBody::Text, Text(0, "", std::string(17, 't')), "body over 16 bytes"},
      {eng::HttpBody::Picture, Picture(0, "", std::string(5000, 'p')), "body over 4096 bytes"},
      {eng::HttpBody::Picture, Picture(0, "", "<html>not a picture</html>"), "not a PNG or JPEG picture"},
      {eng::HttpBody::Picture, Picture(0, "", test::PngBytes(plat::kLargestPictureSide + 1, 1)), "too large"},
      {eng::HttpBody::Text, failed, "timed out"},
  };
  for (auto& c : cases) {
    eng::HttpRequest request = http.Get("http://h/x", c.kind);
    // All cases share one http and each makes one request, so the case's index plus one is its
    // request number. The subtraction needs c to be a reference into the array, not a copy.
    c.answer.request = static_cast<long>(&c - cases) + 1;
    c.answer.url = "http://h/x";
    // The line itself is in order, so the script goes on; the fault in the body shows up only in
    // the finished request.
    ASSERT_TRUE(http.AnswerFromScript(c.answer, failure)) << failure;
    queue.Drain();
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.succeeded()) << c.error;
    // A refused picture must not reach the game, even where some of it could be read.
    EXPECT_FALSE(request.result().picture);
    EXPECT_NE(request.result().error.find(c.error), std::string::npos) << request.result().error;
  }
}

}  // namespace
