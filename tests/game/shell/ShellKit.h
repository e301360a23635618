#pragma once
// A fresh run of the game per test: engine and game types registered, every
// class-level value back at its start, a content folder of its own that holds
// tiny stand-in scenes, and recorders for ads, audio and activation order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Assets.h"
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
#include "game/ads/AdLoadingManager.h"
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

inline eng::SpriteRef MakeSprite(const std::string& path) {
  auto s = std::make_shared<eng::Sprite>();
  s->path = path;
  return s;
}

inline eng::ClipRef MakeClip(const std::string& path, float length = 2) {
  auto c = std::make_shared<eng::AudioClip>();
  c->path = path;
  c->length = length;
  return c;
}

class ShellTest : public ::testing::Test {
 protected:
  // `services`: fakes of the deriving fixture, which the world may call until TearDown.
  explicit ShellTest(eng::Services services = {}) : world(content.str(), "", services) {}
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
    std::filesystem::create_directories(content.str() + "/scenes");
    for (const char* name : {"02_MainMenu", "03_CountrySelection", "04_CharacterSelection", "05_Spa"})
      WriteScene(name);
  }

  // A scene holding one object named after it with " marker" appended.
  void WriteScene(const std::string& name) {
    std::ofstream(content / ("scenes/" + name + ".json"))
        << R"({"objects": [{"name": ")" << name << R"( marker"}]})";
  }
  bool SceneShown(const std::string& name) const {
    return world.sceneName() == name && world.Find(name + " marker") != nullptr;
  }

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
  eng::GameObject* Child(eng::GameObject* parent, const std::string& name) { return world.CreateObject(name, parent); }

  // An inactive ad-loading manager's object tree: canvas and overlay hang below it, so they go where it goes.
  game::AdLoadingManager* MakeAdManager(const std::string& name = "AdLoadingManager") {
    eng::GameObject* o = Detached(name);
    auto* m = o->AddComponent<game::AdLoadingManager>();
    m->AdCanvas_Object = Detached(name + " canvas", o);
    m->AdCanvas_Object->AddComponent<Probe>();
    m->AdCanvas_Object->SetActive(false);
    m->AdLoading_Object = Detached(name + " loading", o);
    m->AdLoading_Object->SetActive(false);
    world.Begin({o});
    return m;
  }

  static bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  static int CountLines(const std::string& line) {
    int n = 0;
    for (const std::string& l : eng::Log::Lines()) n += l == line;
    return n;
  }

  test::TempDir content;  // before the world: the world reads scenes from it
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
