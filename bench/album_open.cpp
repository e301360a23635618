// The album's opening, as its grid asks for its pictures: a thousand photos as
// the game saves them, and sixteen 8192 x 8192 pictures (small files, huge
// frames), each to the grid cell's size on the gallery's decoding threads.
// Run one case a process to read its peak: --benchmark_filter=Huge or =Thousand.
// The grid fills in as pictures land, first cells first: first_screen_ms is
// when the cells seen before scrolling are all in, the time when all are.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/run/ProcessMemory.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/gallery/PictureLoader.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCellSide = 267;     // the grid cell's longer side in the shipped album
constexpr size_t kScreenful = 15;  // cells the album shows before it is scrolled

// A capture-like frame: soft gradients under flat shapes.
eng::Image Frame(int w, int h) {
  eng::Image im;
  im.width = w;
  im.height = h;
  im.pixels.resize(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &im.pixels[(size_t(y) * w + x) * 3];
      bool shape = ((x / 120) + (y / 160)) % 5 == 0;
      p[0] = shape ? 250 : static_cast<unsigned char>(200 + y / 40);
      p[1] = shape ? 120 : static_cast<unsigned char>(150 + x / 20);
      p[2] = shape ? 160 : static_cast<unsigned char>(180 + (x + y) / 60);
    }
  return im;
}

// `count` copies of one picture in a folder of their own, made once.
std::vector<std::string> Folder(const std::string& name, int count, int w, int h, bool flat) {
  fs::path dir = fs::temp_directory_path() / ("makeover-bench-" + name);
  fs::create_directories(dir);
  fs::path first = dir / "Look0.png";
  std::string error;
  if (!fs::exists(first)) {
    eng::Image im = flat ? eng::Image{w, h, 3, std::vector<unsigned char>(size_t(w) * h * 3, 200), {}} : Frame(w, h);
    eng::WritePng(im, first.string(), error, {.strips = 4});  // as the gallery saves
  }
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    fs::path p = dir / ("Look" + std::to_string(i) + ".png");
    if (!fs::exists(p)) fs::copy_file(first, p);
    paths.push_back(p.string());
  }
  return paths;
}

// Asks for every picture as the grid does and waits, draining the main-thread
// queue as frames would, until each has landed.
void Open(benchmark::State& state, const std::vector<std::string>& paths) {
  eng::Log::SetEcho(false);
  eng::MainThreadQueue mainThread;
  plat::PictureLoader loader(mainThread, std::min(8u, std::thread::hardware_concurrency()));
  long before = eng::ReadProcessMemory().currentKb;
  double firstScreen = 0;
  for (auto _ : state) {
    size_t landed = 0, pictured = 0;
    auto start = std::chrono::steady_clock::now();
    auto request = loader.Load(paths, kCellSide, [&](size_t, const eng::ImageRef& image) {
      if (++landed == std::min(paths.size(), kScreenful))
        firstScreen += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      pictured += image ? 1 : 0;
    });
    while (landed < paths.size()) {
      mainThread.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (pictured != paths.size()) state.SkipWithError("a picture did not decode");
  }
  eng::ProcessMemory m = eng::ReadProcessMemory();
  state.counters["first_screen_ms"] = firstScreen / double(state.iterations());
  state.counters["peak_MB"] = double(m.peakKb) / 1024;
  state.counters["peak_over_start_MB"] = double(m.peakKb - before) / 1024;
}

void BM_AlbumOpenThousandPhotos(benchmark::State& state) { Open(state, Folder("album-1000", 1000, 1080, 1920, false)); }
BENCHMARK(BM_AlbumOpenThousandPhotos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_AlbumOpenHugePictures(benchmark::State& state) { Open(state, Folder("album-8192", 16, 8192, 8192, true)); }
BENCHMARK(BM_AlbumOpenHugePictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
