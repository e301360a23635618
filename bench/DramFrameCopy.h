#pragma once
// The floor a drawn frame is held to: one 1080 x 1920 frame of 32-bit pixels
// copied among a ring of frame buffers that, all together, are larger than the
// last-level cache, so the copy runs at the speed of memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "game/DesignSize.h"

namespace bench {

constexpr size_t kRingBytes = size_t(256) << 20;  // well past any last-level cache here

// Seconds of one frame copied, the median of five rounds, measured once a run.
inline double DramFrameCopy() {
  static double seconds = [] {
    const size_t frame = size_t(game::kDesignSize.x) * size_t(game::kDesignSize.y) * 4;
    const size_t n = kRingBytes / frame + 1;
    std::vector<std::vector<unsigned char>> ring(n, std::vector<unsigned char>(frame, 1));
    std::vector<double> runs;
    for (int round = 0; round < 5; ++round) {
      auto t0 = std::chrono::steady_clock::now();
      for (size_t i = 0; i < n; ++i) std::memcpy(ring[(i + 1) % n].data(), ring[i].data(), frame);
      benchmark::ClobberMemory();
      runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(n));
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
  }();
  return seconds;
}

}  // namespace bench
