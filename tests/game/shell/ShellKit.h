#pragma once
// A fresh run of the game per test on the game's own content: engine and game
// types registered, every class-level value back at its start, and recorders
// for ads, audio and activation order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IDevice.h"
#include "engine/run/Behaviour.h"
#include "engine/run/Time.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/ads/Handler.h"
#include "game/shell/Permissions.h"
#include "tests/support/TestWorld.h"

namespace shelltest {

// Order in which watched objects were switched on (and anything else a test notes).
inline std::vector<std::string> gEvents;

// Notes its object's name whenever the object is switched on; also a target
// for handlers called by name.
class Probe : public eng::Behaviour {
 public:
  std::function<void()> onEnable;
  std::vector<float> turnedAt;
  void OnEnable() override {
    gEvents.push_back(gameObject()->name);
    if (onEnable) onEnable();
  }
  void Turned() { turnedAt.push_back(world().time().time); }
  static void Describe(eng::TypeBuilder<Probe>& t) { t.Handler("Turned", &Probe::Turned); }
};

// Stands in for the ad manager: records the calls the overlay makes, with the
// scene that was open at the time.
class FakeAds : public game::Handler {
 public:
  std::vector<std::string> calls;
  void Note(const char* what) { calls.push_back(std::string(what) + " in " + world().sceneName()); }
  bool IsInterstitialAdReady() override { return false; }
  void ShowInterstitialAd() override { Note("ShowInterstitialAd"); }
  void LoadInterstitialAd() override { Note("LoadInterstitialAd"); }
  bool IsSmallFirstBannerReady() override { return false; }
  void Load_SmallBanner1() override { Note("Load_SmallBanner1"); }
  void Show_SmallBanner1() override { Note("Show_SmallBanner1"); }
  void Hide_SmallBanner1Event() override { Note("Hide_SmallBanner1Event"); }
  bool IsSecondBannerReady() override { return false; }
  void Load_SmallBanner2() override { Note("Load_SmallBanner2"); }
  void Show_SmallBanner2() override { Note("Show_SmallBanner2"); }
  void Hide_SmallBanner2Event() override { Note("Hide_SmallBanner2Event"); }
  bool IsMediumBannerReady() override { return false; }
  void LoadMediumBanner() override { Note("LoadMediumBanner"); }
  void ShowMediumBanner(eng::AdPosition) override { Note("ShowMediumBanner"); }
  void HideMediumBannerEvent() override { Note("HideMediumBannerEvent"); }
  bool IsRewardedAdReady() override { return false; }
  void LoadRewardedVideo() override { Note("LoadRewardedVideo"); }
  void ShowRewardedVideo(game::RewardUserDelegate) override { Note("ShowRewardedVideo"); }
  void LoadRewardedInterstitial() override { Note("LoadRewardedInterstitial"); }
  void ShowRewardedInterstitialAd(game::RewardUserDelegate) override { Note("ShowRewardedInterstitialAd"); }
  bool IsRewardedInterstitialAdReady() override { return false; }
};

// A mixer that only counts: how often each voice was started and what was laid over it.
class FakeMixer : public eng::IAudioBackend {
 public:
  struct Voice {
    int plays = 0, stops = 0;
    std::vector<std::string> oneShots;
    bool playing = false;
    float volume = 1;
  };
  std::vector<Voice> voices;
  int OpenVoice() override {
    voices.emplace_back();
    return static_cast<int>(voices.size()) - 1;
  }
  void CloseVoice(int) override {}
  void Play(int v, const eng::AudioClip&, bool, float volume) override {
    ++voices[v].plays;
    voices[v].playing = true;
    voices[v].volume = volume;
  }
  void Stop(int v) override {
    ++voices[v].stops;
    voices[v].playing = false;
  }
  void SetVolume(int v, float volume) override { voices[v].volume = volume; }
  bool IsPlaying(int v) override { return voices[v].playing; }
  void PlayOneShot(int v, const eng::AudioClip& clip, float) override { voices[v].oneShots.push_back(clip.path); }
};

class ShellTest : public ::testing::Test {
 protected:
  // `services`: fakes of the deriving fixture, which the world may call until TearDown.
  // `content`: the folder scenes load from, the game's own unless a test needs files that cannot ship.
  explicit ShellTest(eng::Services services = {}, const std::string& content = test::SourceDir() + "/content")
      : world(content, "", services) {}
  // The objects go while the fixture's fakes still stand.
  void TearDown() override { world.DestroyAll(); }
  // A frame length that adds up exactly, so waits land on predictable frames.
  static constexpr float kDt = 1.f / 64;

  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    eng::TypeRegistry::Instance().Register<Probe>("ShellProbe");
    eng::TypeRegistry::Instance().Register<FakeAds, game::Handler>("ShellFakeAds");
    eng::TypeRegistry::Instance().ResetAllStatics();
    world.rendering().SetDesignSize(game::kDesignSize);
    gEvents.clear();
  }

  // Scene `name` for one frame, so that what survives scene loads (the sound
  // controller, the ad-loading manager) serves when a test opens it again.
  void VisitOnce(const std::string& name) {
    ASSERT_TRUE(world.LoadSceneNow(name)) << name;
    Frames(1);
  }
  // The shipped scene `name` is open (its load took effect).
  bool SceneShown(const std::string& name) const { return world.sceneName() == name; }

  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
  float Now() { return world.time().time; }
  eng::Settings& store() { return world.settings(); }

  // An object built with its components before its lifecycle starts.
  eng::GameObject* Detached(const std::string& name, eng::GameObject* parent = nullptr) {
    return world.CreateDetached(name, parent);
  }

  static int CountLines(const std::string& line) {
    int n = 0;
    for (const std::string& l : eng::Log::Lines()) n += l == line;
    return n;
  }

  eng::Engine world;
};

// A device that grants the storage right only when told to, and notes every request.
class FakeDevice : public eng::IDevice {
 public:
  bool granted = false;
  std::vector<std::string> asked;
  void Vibrate() override {}
  void KeepScreenOn(bool) override {}
  bool IsInternetReachable() override { return false; }
  void OpenURL(const std::string&) override {}
  std::string AppVersion() override { return "test"; }
  void ShowCursor(bool) override {}
  bool HasPermission(const std::string& name) override { return granted && name == game::Permissions::kWriteStorage; }
  void RequestPermission(const std::string& name) override { asked.push_back(name); }
};

}  // namespace shelltest
