// The frame's share of downloading: the cost of one Poll while ten downloads
// run all the time, one of them an endless body that the picture cap stops
// after 8 MiB; and how far the process's memory grows meanwhile.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Log.h"
#include "platform/http/CurlHttp.h"
#include "tests/support/LoopbackServer.h"

namespace {

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string SamplePicture() {
  std::ifstream in(std::string(MAKEOVER_SOURCE_DIR) + "/scripts/promo/cupcake.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The server runs in a child process, so the memory measured is the game's side alone.
std::string StartServer(pid_t& child) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  child = fork();
  if (child == 0) {
    close(fds[0]);
    test::LoopbackServer server;
    std::string png = SamplePicture();
    server.On("/pic.png", [&](auto& r) { r.Answer(200, png); });
    server.On("/huge.png", [](auto& r) {  // 100 MiB with no length announced
      r.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
      std::string chunk(64 << 10, 'x');
      for (int i = 0; i < 1600 && r.Send(chunk); ++i) {
      }
    });
    std::string base = server.Base() + "\n";
    if (write(fds[1], base.data(), base.size()) < 0) _exit(1);
    for (;;) pause();  // until the benchmark ends it
  }
  close(fds[1]);
  std::string base;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') base += c;
  close(fds[0]);
  return base;
}

void BM_PollWhileTenDownloads(benchmark::State& state) {
  eng::Log::SetEcho(false);
  pid_t child = 0;
  std::string server = StartServer(child);
  if (server.empty()) {
    state.SkipWithError("no server");
    return;
  }
  plat::HttpLimits limits;
  limits.userAgent = "makeover-bench";
  plat::CurlHttp http(limits);
  std::vector<eng::HttpRequest> running(10);
  auto refill = [&] {
    for (size_t i = 0; i < running.size(); ++i)
      if (running[i].isDone()) running[i] = http.Get(server + (i == 0 ? "/huge.png" : "/pic.png"), eng::HttpBody::Picture);
  };
  refill();
  long base = ResidentKiB(), peak = base;
  int finished = 0;
  for (auto _ : state) {
    http.Poll();
    state.PauseTiming();
    for (auto& r : running) finished += r.isDone();
    refill();
    peak = std::max(peak, ResidentKiB());
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // the rest of a frame
    state.ResumeTiming();
  }
  running.clear();
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  state.counters["downloads"] = finished;
  state.counters["peak_growth_MiB"] = double(peak - base) / 1024;
}
BENCHMARK(BM_PollWhileTenDownloads)->Unit(benchmark::kMicrosecond)->Iterations(6000);  // about 4 s of frames

}  // namespace

BENCHMARK_MAIN();
