// The promotion panels in the real program, downloading from a server on the
// loopback address that the test starts and stops: answers that work, a link
// that comes late, hostile answers, and no server at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PromoSamples.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;
using namespace std::chrono_literals;

constexpr const char* kShippedPuppy = "https://play.example/store/apps/details?id=studio.makeover.puppyparlour";

// Peak resident memory of the finished child processes, in KiB.
long ChildrenPeakKiB() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return u.ru_maxrss;
}

class PromoPlayTest : public ::testing::Test {
 protected:
  // Plays tests/e2e/SCRIPT on the main menu; `base` empty: no --promo-base.
  int Play(const std::string& script, const std::string& base) {
    std::string args = "--headless --verbose --fps 30 --seed 1 --scene 02_MainMenu --data-dir " + Quote(dir / "data") +
                       " --screenshot-dir " + Quote(dir.str()) + " --script " +
                       Quote(e2e::SourcePath("tests/e2e/" + script));
    if (!base.empty()) args += " --promo-base " + base;
    return e2e::RunLogged("MAKEOVER_OPENER=" + Quote(opener) + " " + e2e::GameCommand(args), log);
  }
  void SetUp() override {
    e2e::WriteLinkRecorder(opener, opened);
  }
  std::string Opened() { return e2e::OpenedLinks(opened); }
  test::TempDir dir;
  std::string log = dir / "log", opener = dir / "opener", opened = dir / "opened";
};

TEST_F(PromoPlayTest, PanelsShowTheDownloadedPicturesAndATapOpensTheDownloadedLink) {
  test::LoopbackServer server;
  e2e::ServePromoSamples(server);
  ASSERT_EQ(Play("promo.play", server.Base()), 0) << e2e::ReadFile(log);
  EXPECT_EQ(Opened(), "https://play.example/store/apps/details?id=studio.makeover.puppyparlour\n");
}

TEST_F(PromoPlayTest, LinkArrivingLateChangesWhatATapOpens) {
  test::LoopbackServer server;
  e2e::ServePromoSamples(server);
  server.On("/puppy_link.txt", [](auto& r) {
    for (int i = 0; i < 150 && !r.stopping(); ++i) std::this_thread::sleep_for(20ms);  // 3 s
    r.Answer(200, "https://play.example/late/puppy");
  });
  ASSERT_EQ(Play("promo_late_link.play", server.Base()), 0) << e2e::ReadFile(log);
  EXPECT_TRUE(e2e::WaitFor([&] { return e2e::ReadFile(opened).find("late") != std::string::npos; }, 5));
  EXPECT_EQ(e2e::ReadFile(opened), std::string(kShippedPuppy) + "\nhttps://play.example/late/puppy\n")
      << "the tap before it came opened the page that came with the game";
}

TEST_F(PromoPlayTest, HostileAnswersLeaveTheShippedPanelsMemoryBoundedAndTheGamePlaying) {
  ASSERT_EQ(Play("promo_offline.play", ""), 0) << e2e::ReadFile(log);
  long calm = ChildrenPeakKiB();
  test::LoopbackServer server;
  server.On("/cupcake.png", [](auto& r) {
    r.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    std::string chunk(64 << 10, 'x');
    while (r.Send(chunk)) {
    }
  });
  server.On("/puppy.png", [](auto& r) {
    r.Send("HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n");
    while (!r.stopping() && r.Send("z")) std::this_thread::sleep_for(50ms);
  });
  server.On("/nails.png", [](auto& r) { r.Answer(200, std::string(200000, '\x5a')); });
  server.On("/cupcake_link.txt", [](auto& r) { r.Redirect("file:///etc/passwd"); });
  server.On("/puppy_link.txt", [](auto& r) { r.Redirect("/puppy_link.txt"); });
  server.On("/nails_link.txt", [](auto& r) { r.Answer(404, "<h1>Not Found</h1>"); });
  server.On("/ads_status.txt", [](auto& r) { r.Answer(500, std::string(1 << 20, 'e')); });
  ASSERT_EQ(Play("promo_hostile.play", server.Base()), 0) << e2e::ReadFile(log);
  std::string out = e2e::ReadFile(log);
  EXPECT_NE(out.find("body over 8388608 bytes"), std::string::npos) << out;
  EXPECT_NE(out.find("not a PNG or JPEG picture"), std::string::npos) << out;
  EXPECT_NE(out.find("edirect"), std::string::npos) << out;
  EXPECT_LT(ChildrenPeakKiB(), calm + 40 * 1024) << "an endless body is not held";
  EXPECT_EQ(Opened(), std::string(kShippedPuppy) + "\n") << "the calm run's tap; the error page is no address";
}

TEST_F(PromoPlayTest, QuittingDoesNotWaitForAServerThatNeverAnswers) {
  test::LoopbackServer server;
  e2e::ServePromoSamples(server);
  // Only the cupcake picture comes; everything asked alongside it hangs.
  auto hang = [](auto& r) {
    while (!r.stopping()) std::this_thread::sleep_for(10ms);
  };
  for (const char* path : {"/puppy.png", "/nails.png", "/cupcake_link.txt", "/puppy_link.txt", "/nails_link.txt",
                           "/ads_status.txt", "/banner_status.txt"})
    server.On(path, hang);
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Play("promo_quit.play", server.Base()), 0) << e2e::ReadFile(log);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << "the 30 s download limit was waited out";
}

TEST_F(PromoPlayTest, NoServerAtAllOrNoneNamedShowsThePromotionsThatCameWithTheGame) {
  int port;
  {
    test::LoopbackServer gone;  // a port nobody listens on once it has stopped
    port = std::stoi(gone.Base().substr(gone.Base().rfind(':') + 1));
  }
  ASSERT_EQ(Play("promo_offline.play", "http://127.0.0.1:" + std::to_string(port)), 0) << e2e::ReadFile(log);
  EXPECT_NE(e2e::ReadFile(log).find("download failed"), std::string::npos);
  ASSERT_EQ(Play("promo_offline.play", ""), 0) << e2e::ReadFile(log);
  EXPECT_NE(e2e::ReadFile(log).find("downloads come only from the script in this run"), std::string::npos);
}

// A good download is kept on disk and asked about at the next start
// (If-None-Match, If-Modified-Since): unchanged, it is shown from the disk;
// with the server gone, too.
TEST_F(PromoPlayTest, KeptDownloadsAreAskedAboutNotFetchedAgainAndShownWithoutTheServer) {
  int port;
  {
    test::LoopbackServer server;
    e2e::ServePromoSamples(server, "\"v1\"");
    ASSERT_EQ(Play("promo.play", server.Base()), 0) << e2e::ReadFile(log);
    port = server.port();
  }
  std::string base = "http://127.0.0.1:" + std::to_string(port);
  {
    test::LoopbackServer server(port);  // the same address as before
    ASSERT_EQ(server.Base(), base);
    e2e::ServePromoSamples(server, "\"v1\"");
    // The pictures are only ever asked about now; a whole one again would be garbage.
    for (const char* g : {"/cupcake.png", "/puppy.png", "/nails.png"})
      server.On(g, [](auto& r) {
        bool asked = r.request().find("If-None-Match: \"v1\"\r\n") != std::string::npos &&
                     r.request().find("If-Modified-Since: ") != std::string::npos;
        asked ? r.Answer(304, "") : r.Answer(200, "not a picture");
      });
    ASSERT_EQ(Play("promo_kept.play", server.Base()), 0) << e2e::ReadFile(log);
  }
  ASSERT_EQ(Play("promo_kept.play", base), 0) << e2e::ReadFile(log);
  EXPECT_NE(e2e::ReadFile(log).find("the copy kept from an earlier start is shown"), std::string::npos)
      << e2e::ReadFile(log);
}

}  // namespace
