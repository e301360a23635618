/*
 * Builds a small device folder for each case and checks whether plat::HasGpuDevice finds a
 * graphics node in it.
 */
#include "platform/sdl/GpuDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace {

TEST(GpuDevice, OnlyADrmOrNvidiaNodeCounts) {
  struct Case {
    const char* node;  // under the device folder; empty: none
    bool gpu;
  };
  for (Case c : {Case{"", false}, Case{"dri/by-path", false}, Case{"snd/controlC0", false},
                 Case{"dri/renderD128", true}, Case{"dri/card0", true}, Case{"nvidia0", true}}) {
    // A fresh folder per case, so a node made for one case cannot sway the next.
    test::TempDir dev;
    if (*c.node) {
      std::filesystem::create_directories(std::filesystem::path(dev / c.node).parent_path());
      std::ofstream(dev / c.node) << "";
    }
    EXPECT_EQ(plat::HasGpuDevice(dev.str()), c.gpu) << c.node;
  }
}

}  // namespace
