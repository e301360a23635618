// Sound files loaded into the mixer's format (44.1 kHz, 16-bit stereo, as the game opens it).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/sdl/SoundClip.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WavFile.h"

namespace {

// Writes small sound files, loads them through the clip loader and compares the samples with what
// the mixer should play. The fixture opens the mixer first, because the loader converts to its
// format, and keeps each loaded chunk until the test object is destroyed.
std::vector<int16_t> Samples(const Mix_Chunk& c) {
  auto* s = reinterpret_cast<const int16_t*>(c.abuf);
  // The length is in bytes and a sample takes two; left and right alternate in the result.
  return {s, s + c.alen / 2};
}

class SoundClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this when the audio subsystem starts, so it must be set before that; no sound card
    // is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    // The final 0 allows no change of format, so the expected samples hold on any machine.
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
  }
  Mix_Chunk* Load(const std::string& name) {
    std::string error;
    Mix_Chunk* c = plat::LoadSoundClip(dir / name, error);
    if (c) chunks.push_back(c);
    last = error;
    return c;
  }
  ~SoundClipTest() override {
    for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
  }
  test::TempDir dir;
  std::vector<Mix_Chunk*> chunks;
  std::string last;
};

// At half the rate, 0 and 1000 gain 500 between them. The last sample has no next one and is
// repeated: -1000 fills two frames. Mono goes to both channels, so three samples become twelve.
TEST_F(SoundClipTest, WholeFractionsOfTheRateAreStretchedOnTheLineBetweenSamples) {
  struct Case {
    const char* name;
    uint32_t rate;
    uint16_t channels;
    std::vector<int16_t> in, out;
  };
  const Case cases[] = {
      {"half_mono.wav", 22050, 1, {0, 1000, -1000}, {0, 0, 500, 500, 1000, 1000, 0, 0, -1000, -1000, -1000, -1000}},
      {"half_stereo.wav", 22050, 2, {0, 100, 1000, -100}, {0, 100, 500, 0, 1000, -100, 1000, -100}},
      {"quarter_mono.wav", 11025, 1, {0, 400}, {0, 0, 100, 100, 200, 200, 300, 300, 400, 400, 400, 400, 400, 400, 400, 400}},
      {"same.wav", 44100, 2, {7, -7, 8, -8}, {7, -7, 8, -8}},
  };
  for (const Case& c : cases) {
    test::WriteWav(dir / c.name, c.rate, c.channels, c.in);
    Mix_Chunk* chunk = Load(c.name);
    ASSERT_NE(chunk, nullptr) << c.name << ": " << last;
    EXPECT_EQ(Samples(*chunk), c.out) << c.name;
  }
}

TEST_F(SoundClipTest, OtherRatesGoThroughSdlAndBadFilesSayWhy) {
  test::WriteWav(dir / "odd.wav", 8000, 1, std::vector<int16_t>(8000, 1000));
  Mix_Chunk* odd = Load("odd.wav");
  ASSERT_NE(odd, nullptr) << last;
  // A stereo frame takes four bytes; the margin of 441 frames is one percent.
  EXPECT_NEAR(odd->alen / 4.0, 44100, 441) << "a second at the mixer's rate, in stereo";

  std::ofstream(dir / "broken.wav") << "RIFF not a sound";
  EXPECT_EQ(Load("broken.wav"), nullptr);
  EXPECT_FALSE(last.empty());
  EXPECT_EQ(Load("missing.wav"), nullptr);
  EXPECT_FALSE(last.empty());
}

}  // namespace
