// Clips converted piecewise against SDL_mixer's own loader, on the dummy driver.
#include "platform/sdl/WavChunk.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace {

// `seconds` of a 440 Hz tone, 16-bit mono at `rate`.
void WriteTone(const std::string& file, uint32_t rate, double seconds) {
  const uint32_t samples = uint32_t(rate * seconds), bytes = samples * 2;
  std::ofstream o(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o << "RIFF";
  u32(36 + bytes);
  o << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  o << "data";
  u32(bytes);
  for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(12000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

class WavChunkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
  }
  test::TempDir dir;
};

TEST_F(WavChunkTest, HoldsWhatTheMixersOwnLoaderMakes) {
  struct Case {
    uint32_t rate;
    bool sameBytes;  // no resampling: the very samples
  };
  for (Case c : {Case{44100, true}, Case{22050, false}}) {
    std::string file = dir / ("tone_" + std::to_string(c.rate) + ".wav");
    WriteTone(file, c.rate, 3.3);  // a length no piece divides
    std::string error;
    Mix_Chunk* ours = plat::LoadWavChunk(file, error);
    Mix_Chunk* theirs = Mix_LoadWAV(file.c_str());
    ASSERT_TRUE(ours) << error;
    ASSERT_TRUE(theirs);
    if (c.sameBytes) {
      ASSERT_EQ(ours->alen, theirs->alen);
      EXPECT_EQ(std::memcmp(ours->abuf, theirs->abuf, ours->alen), 0);
    } else {
      EXPECT_EQ(ours->alen, theirs->alen) << "the whole clip, its last frames too";
      // The tone comes through at its loudness, in the middle second and in its last 20 ms alike.
      auto peak = [](const Mix_Chunk* k, size_t from, size_t to) {
        const auto* s = reinterpret_cast<const int16_t*>(k->abuf);
        int most = 0;
        for (size_t i = from; i < to; ++i) most = std::max(most, std::abs(int(s[i])));
        return most;
      };
      size_t end = ours->alen / 2, tail = end - 2 * 882;
      EXPECT_NEAR(peak(ours, 44100 * 2, 44100 * 4), peak(theirs, 44100 * 2, 44100 * 4), 200);
      EXPECT_NEAR(peak(ours, tail, end), peak(theirs, tail, end), 600);
      EXPECT_GT(peak(ours, tail, end), 9000);
    }
    Mix_FreeChunk(ours);
    Mix_FreeChunk(theirs);
  }
  std::ofstream(dir / "not.wav") << "RIFF but nothing more";
  std::string error;
  EXPECT_EQ(plat::LoadWavChunk(dir / "not.wav", error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
