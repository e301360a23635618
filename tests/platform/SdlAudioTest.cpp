// The mixer on SDL's dummy driver (CI has no sound card) and with no driver at all.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/io/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WavFile.h"

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // Both tests count log lines, so lines left by an earlier test in the same process would spoil
  // the counts.
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    // A second of mono silence: long enough to still be playing when checked.
    test::WriteWav(dir / "tone.wav", 22050, 1, std::vector<int16_t>(22050, 0));
  }
  // The variable belongs to the whole process and would otherwise pick the driver for later tests.
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  test::TempDir dir;
  eng::AudioClip clip{"tone.wav", 1};
};

TEST_F(SdlAudioTest, VoicesPlayLoopMuteAndSurviveALostDevice) {
  // Must come before the mixer is built: SDL reads the variable when its audio starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::SdlAudio audio(dir.str());
  ASSERT_TRUE(audio.open());
  int music = audio.OpenVoice(), click = audio.OpenVoice();
  audio.Play(music, clip, true, 0.8f);
  audio.Play(click, clip, false, 1);
  audio.PlayOneShot(click, clip, 1);  // over it, on a spare channel
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_TRUE(audio.IsPlaying(click));
  audio.SetVolume(music, 0);  // muted keeps playing
  EXPECT_TRUE(audio.IsPlaying(music));
  // The one-shot begun on this voice has most of its second left, yet the voice must count as
  // stopped at once.
  audio.Stop(click);
  EXPECT_FALSE(audio.IsPlaying(click));

  // No device really goes away. The zeroed event has iscapture 0, which in SDL means an output
  // device.
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  audio.HandleEvent(removed);
  EXPECT_TRUE(audio.open()) << "the default device replaces the lost one";
  EXPECT_TRUE(audio.IsPlaying(music)) << "looping voices start again";
  // Stopped before the loss, so the reopened device must not bring it back.
  EXPECT_FALSE(audio.IsPlaying(click));

  // Asked for twice on purpose: the missing file must be logged the first time only, hence the
  // count of 1 below.
  audio.Play(click, eng::AudioClip{"missing.wav", 1}, false, 1);
  audio.Play(click, eng::AudioClip{"missing.wav", 1}, false, 1);
  EXPECT_FALSE(audio.IsPlaying(click));
  int errors = 0;
  for (auto& l : eng::Log::Lines()) errors += l.find("missing.wav") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

TEST_F(SdlAudioTest, WithoutADeviceEveryCallIsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  plat::SdlAudio audio(dir.str());
  EXPECT_FALSE(audio.open());
  // The handle is used without a check, as game code would: with no device, voices can still be
  // opened, played, stopped and closed.
  int v = audio.OpenVoice();
  audio.Play(v, clip, true, 1);
  audio.PlayOneShot(v, clip, 1);
  audio.SetVolume(v, 0.5f);
  audio.Pause(true);
  EXPECT_FALSE(audio.IsPlaying(v));
  audio.Stop(v);
  audio.CloseVoice(v);
  // ASSERT rather than EXPECT, because the next line reads element 0. The single line comes from
  // the failed open; the voice calls after it add none.
  ASSERT_EQ(eng::Log::Lines().size(), 1u);
  EXPECT_NE(eng::Log::Lines()[0].find("no sound device"), std::string::npos);
}

}  // namespace
