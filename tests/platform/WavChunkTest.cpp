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
#include <vector>

#include "tests/support/Sounds.h"
#include "tests/support/TestWorld.h"

namespace {

// `seconds` of a 440 Hz tone, 16-bit mono at `rate`.
void WriteTone(const std::string& file, uint32_t rate, double seconds) {
  std::vector<int16_t> samples(size_t(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(12000 * std::sin(double(i) * 2 * M_PI * 440 / rate));
  test::WriteWav(file, rate, samples);
}

// The driver name is set before SDL starts, because SDL reads it while initialising audio. The
// mixer has to be open before a clip is loaded, since Mix_LoadWAV converts to the opened format,
// here 44100 Hz, 16-bit, stereo.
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
      // Equal lengths are asserted first because memcmp reads ours->alen bytes from both buffers.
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
      // alen counts bytes, so half of it is the number of 16-bit values, left and right
      // interleaved. At 44100 Hz, 20 ms is 882 frames, or 1764 values.
      size_t end = ours->alen / 2, tail = end - 2 * 882;
      // With two values per frame these indices span 1 s to 2 s, inside the 3.3 s clip.
      EXPECT_NEAR(peak(ours, 44100 * 2, 44100 * 4), peak(theirs, 44100 * 2, 44100 * 4), 200);
      EXPECT_NEAR(peak(ours, tail, end), peak(theirs, tail, end), 600);
      // Two equally silent tails would pass the comparison above, so this also demands most of the
      // tone's 12000 peak.
      EXPECT_GT(peak(ours, tail, end), 9000);
    }
    Mix_FreeChunk(ours);
    Mix_FreeChunk(theirs);
  }
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the loader opens the file.
  std::ofstream(dir / "not.wav") << "RIFF but nothing more";
  std::string error;
  EXPECT_EQ(plat::LoadWavChunk(dir / "not.wav", error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
