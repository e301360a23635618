// Downloads over real HTTP from a server on the loopback address that this
// test starts and stops, including servers that misbehave.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/Pictures.h"
#include "engine/io/Log.h"
#include "platform/http/CurlHttp.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;


// Runs the HTTP client against a loopback server and checks what each request ends with: a body
// and status, or a network error. The fixture sets small limits and a few fixed routes; a test
// adds its own routes or changes the limits, then builds a client from them. Requests complete
// only while the client is polled, so the tests drive it through a polling loop with a time guard.
// The last tests cover address rewriting, offline runs, and dropping a request or the client
// midway.
class CurlHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    limits.userAgent = "makeover/9.9";
    limits.textBytes = 1024;
    // 64 << 10 is 65536 bytes, the figure the oversized picture's error text has to name.
    limits.pictureBytes = 64 << 10;
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = 1;
    limits.totalTimeoutMs = 8'000;
    server.On("/text", [](auto& r) { r.Answer(200, "https://store.example/a"); });
    server.On("/missing", [](auto& r) { r.Answer(404, "<h1>Not Found</h1>"); });
    server.On("/pic.png", [](auto& r) { r.Answer(200, test::PngBytes(6, 3)); });
    server.On("/hop", [](auto& r) { r.Redirect("/text"); });
  }
  // Polls as the frame loop does until the request ends (or a generous guard runs out).
  void Finish(plat::CurlHttp& http, eng::HttpRequest& request) {
    // The guard is longer than the 8 s total timeout, so a stalled request ends by its own limit
    // first.
    auto guard = Clock::now() + 20s;
    while (!request.isDone() && Clock::now() < guard) {
      http.Poll();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request.isDone());
  }
  eng::HttpResult Fetch(const std::string& path, eng::HttpBody body) { return FetchUrl(server.Url(path), body); }
  // The client is built from the limits as they stand at the call, so a test changes them
  // beforehand. The result is returned by value and outlives the client.
  eng::HttpResult FetchUrl(const std::string& url, eng::HttpBody body) {
    plat::CurlHttp http(limits);
    eng::HttpRequest request = http.Get(url, body);
    Finish(http, request);
    return request.result();
  }
  test::LoopbackServer server;
  plat::HttpLimits limits;
};

TEST_F(CurlHttpTest, AnswersArriveAtPollWithBodyStatusAndOurUserAgent) {
  plat::CurlHttp http(limits);
  eng::HttpRequest text = http.Get(server.Url("/text"), eng::HttpBody::Text);
  eng::HttpRequest error = http.Get(server.Url("/missing"), eng::HttpBody::Text);
  eng::HttpRequest picture = http.Get(server.Url("/pic.png"), eng::HttpBody::Picture);
  eng::HttpRequest hop = http.Get(server.Url("/hop"), eng::HttpBody::Text);
  // Gives the loopback answers time to arrive, so the next check shows that completion waits for a
  // poll.
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(text.isDone()) << "nothing lands between polls";
  for (auto* r : {&text, &error, &picture, &hop}) Finish(http, *r);
  EXPECT_TRUE(text.succeeded());
  EXPECT_EQ(text.result().text, "https://store.example/a");
  EXPECT_TRUE(error.succeeded()) << "an error page is an answer";
  EXPECT_EQ(error.result().status, 404);
  EXPECT_EQ(error.result().text, "<h1>Not Found</h1>");
  ASSERT_TRUE(picture.succeeded()) << picture.result().error;
  EXPECT_EQ(picture.result().picture->width, 6);
  EXPECT_EQ(picture.result().picture->height, 3);
  EXPECT_EQ(hop.result().text, "https://store.example/a") << "a redirect to http is followed";
  for (const std::string& head : server.Requests()) EXPECT_NE(head.find("User-Agent: makeover/9.9\r\n"), std::string::npos);
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(CurlHttpTest, HostileAnswersAreNetworkErrors) {
  std::string bomb(3 << 20, 'x');
  server.On("/huge", [&](auto& r) { r.Answer(200, bomb); });
  // No length announced: the cap has to count what arrives.
  server.On("/endless", [](auto& r) {
    r.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    std::string chunk(16 << 10, 'y');
    // Four chunks make exactly 65536 bytes, so the fifth breaks the cap. The loop ends once a send
    // fails.
    while (r.Send(chunk)) {
    }
  });
  server.On("/drip", [](auto& r) {
    // One byte every 100 ms is about 10 bytes a second, under the floor of 100, and the promised
    // 500 bytes would take some 50 s.
    r.Send("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n");
    while (!r.stopping() && r.Send("z")) std::this_thread::sleep_for(100ms);
  });
  server.On("/to-file", [](auto& r) { r.Redirect("file:///etc/passwd"); });
  server.On("/to-ftp", [](auto& r) { r.Redirect("ftp://127.0.0.1/x"); });
  server.On("/loop", [](auto& r) { r.Redirect("/loop"); });
  server.On("/garbage.png", [](auto& r) { r.Answer(200, std::string(5000, '\x07')); });
  // The first 60 bytes keep the PNG signature and header chunk, so the data passes as a PNG and
  // fails only when decoded.
  server.On("/half.png", [](auto& r) { r.Answer(200, test::PngBytes(40, 40).substr(0, 60)); });
  struct Case {
    const char* path;
    eng::HttpBody body;
    // A fragment of the expected message; leaving off the first letter lets it match in either
    // case.
    const char* error;
  } cases[] = {
      {"/huge", eng::HttpBody::Text, "over 1024 bytes"},
      {"/endless", eng::HttpBody::Picture, "over 65536 bytes"},
      {"/drip", eng::HttpBody::Text, "Timeout"},
      {"/to-file", eng::HttpBody::Text, "rotocol"},
      {"/to-ftp", eng::HttpBody::Text, "rotocol"},
      {"/loop", eng::HttpBody::Text, "edirect"},
      {"/garbage.png", eng::HttpBody::Picture, "not a PNG or JPEG"},
      {"/half.png", eng::HttpBody::Picture, "broken picture"},
  };
  for (const Case& c : cases) {
    eng::HttpResult r = Fetch(c.path, c.body);
    EXPECT_TRUE(r.networkError) << c.path;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
    // A failed request hands over no partial body, even when bytes had already arrived.
    EXPECT_TRUE(r.text.empty() && !r.picture) << c.path;
  }
  size_t redirects = 0;
  // rfind from position 0 tests for a prefix, and each match adds 1.
  for (const std::string& head : server.Requests()) redirects += head.rfind("GET /loop ", 0) == 0;
  EXPECT_EQ(redirects, 6u) << "the first ask and five redirects";
}

TEST_F(CurlHttpTest, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not a url"}) {
    plat::CurlHttp http(limits);
    eng::HttpRequest r = http.Get(url, eng::HttpBody::Text);
    Finish(http, r);
    EXPECT_FALSE(r.succeeded()) << url;
  }
}

TEST_F(CurlHttpTest, ServerOverrideAndOfflineRuns) {
  limits.serverOverride = server.Base();
  EXPECT_EQ(FetchUrl("http://promo.example/text", eng::HttpBody::Text).text, "https://store.example/a");
  // The override keeps path and query and drops the scheme, host and port.
  EXPECT_EQ(limits.Rewrite("https://a.example:8443/p/q.png?v=2"), server.Base() + "/p/q.png?v=2");
  EXPECT_EQ(limits.Rewrite("https://a.example"), server.Base() + "/");
  limits.offline = true;
  // Earlier fetches are already counted, so the offline run is judged by the count staying the
  // same.
  size_t asked = server.Requests().size();
  eng::HttpResult r = Fetch("/text", eng::HttpBody::Text);
  EXPECT_TRUE(r.networkError);
  EXPECT_EQ(server.Requests().size(), asked) << "an offline run reaches no server";
}

TEST_F(CurlHttpTest, CancellingAndQuittingNeverWaitOnASlowServer) {
  std::atomic<int> hanging{0};
  server.On("/hang", [&](auto& r) {
    ++hanging;
    r.Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
    while (!r.stopping()) std::this_thread::sleep_for(20ms);
  });
  // Both time limits go far beyond the 10 s guards, so a timeout cannot be what ends these
  // requests.
  limits.lowSpeedSeconds = 60;
  limits.totalTimeoutMs = 60'000;
  // Held by pointer so the client can be destroyed while a request handle is still alive.
  auto http = std::make_unique<plat::CurlHttp>(limits);
  {
    eng::HttpRequest dropped = http->Get(server.Url("/hang"), eng::HttpBody::Text);
    auto guard = Clock::now() + 10s;
    while (hanging == 0 && Clock::now() < guard) std::this_thread::sleep_for(5ms);
  }  // the requester went away
  auto guard = Clock::now() + 10s;
  while (http->inFlight() > 0 && Clock::now() < guard) {
    http->Poll();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(http->inFlight(), 0u) << "a dropped request is let go";
  eng::HttpRequest stuck = http->Get(server.Url("/hang"), eng::HttpBody::Text);
  while (hanging < 2 && Clock::now() < guard) std::this_thread::sleep_for(5ms);
  auto before = Clock::now();
  // Destroys the client while the second request is still unanswered.
  http.reset();
  EXPECT_LT(Clock::now() - before, 5s) << "quitting went on without the server";
  EXPECT_FALSE(stuck.isDone()) << "nothing is delivered after the client has gone";
}

}  // namespace
