#pragma once
// The shipped spa scene loaded with a counting mixer and a counting device, and
// what its tests reach in it: the tools, their zones, presets under way, the
// sound entries by list and index.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/IDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/DesignSize.h"
#include "game/audio/SoundController.h"
#include "game/shell/GameManager.h"
#include "game/spa/ASMR.h"
#include "game/spa/HandDrag.h"
#include "game/spa/SpaDrag.h"
#include "tests/game/NamedSoundEntries.h"
#include "tests/game/ShippedSceneTest.h"

namespace spatest {

using game::ASMR;
using game::GameManager;
using game::SoundController;
using GM = game::GameManager;

// Records every clip the mixer was asked to play or stop, by clip path ("OtherzSounds/45").
class CountingAudio : public eng::IAudioBackend {
 public:
  std::vector<std::string> played, stopped;
  int OpenVoice() override { return next_++; }
  void CloseVoice(int) override {}
  void Play(int voice, const eng::AudioClip& clip, bool, float) override {
    voiceClip_[voice] = clip.path;
    played.push_back(clip.path);
  }
  void Stop(int voice) override { stopped.push_back(voiceClip_[voice]); }
  void SetVolume(int, float) override {}
  bool IsPlaying(int) override { return false; }
  void PlayOneShot(int, const eng::AudioClip& clip, float) override { played.push_back(clip.path); }
  int Plays(const std::string& path) const { return Count(played, path); }
  int Stops(const std::string& path) const { return Count(stopped, path); }

 private:
  static int Count(const std::vector<std::string>& v, const std::string& p) {
    int n = 0;
    for (auto& s : v) n += s == p;
    return n;
  }
  int next_ = 0;
  std::map<int, std::string> voiceClip_;
};

class CountingDevice : public eng::IDevice {
 public:
  int vibrations = 0;
  void Vibrate() override { ++vibrations; }
  void KeepScreenOn(bool) override {}
  bool IsInternetReachable() override { return false; }
  void OpenURL(const std::string&) override {}
  std::string AppVersion() override { return "test"; }
  void ShowCursor(bool) override {}
};

// World (x, y) on the screen of a camera at the origin: 192 pixels a unit, y down.
inline eng::Vec2 Screen(float x, float y) { return {540 + 192 * x, 960 - 192 * y}; }

inline eng::SpriteRenderer* SR(const eng::ObjectRef& o) { return o->GetComponent<eng::SpriteRenderer>(); }
inline float Alpha(const eng::ObjectRef& o) { return SR(o)->color.a; }
inline void SetAlpha(const eng::ObjectRef& o, float a) { SR(o)->color = {1, 1, 1, a}; }

// The shipped spa scene, loaded, seen through its controller; the sound
// entries play under their names ("OtherzSounds/45").
class SpaScene {
 public:
  SpaScene(eng::Runtime& w, CountingAudio& audio, CountingDevice& device)
      : audio(audio), device(device), c(ASMR::instance.get()), sound(SoundController::instance.get()), w_(w) {
    test::NameSoundEntries(*sound);
    for (int n = 1; n <= 6; ++n) rest_[n - 1] = tool(n)->transform().localPosition;
  }
  SpaScene(const SpaScene&) = delete;
  SpaScene& operator=(const SpaScene&) = delete;

  CountingAudio& audio;
  CountingDevice& device;
  ASMR* c = nullptr;
  SoundController* sound = nullptr;

  eng::GameObject* tool(int n) const { return c->DragItems[static_cast<size_t>(n - 1)].get(); }
  eng::GameObject* holder(int n) const { return c->Items[static_cast<size_t>(n - 1)].get(); }
  eng::Animator* animator(int n) const { return tool(n)->GetComponent<eng::Animator>(); }
  int order(int n) const { return SR(tool(n))->sortingOrder; }
  // Where tool n rests on the tray (its holder's space), as the scene placed it.
  eng::Vec3 rest(int n) const { return rest_[n - 1]; }
  // The middle of spot k's zone (1 to 3) and of the foam tool's face zone, in the world.
  eng::Vec2 SpotCentre(int k) const { return ZoneBounds(k - 1).center(); }
  eng::Vec2 FaceCentre() const { return ZoneBounds(3).center(); }
  eng::Bounds ZoneBounds(int zone) const { return SR(c->DragItem_TargetOjects[static_cast<size_t>(zone)])->bounds(); }
  // Preset `id` of `o` under way now (1) or not (0); -1 where `o` has no such preset.
  int Restarts(const eng::ObjectRef& o, const std::string& id) const {
    for (eng::TweenAnimation* a : o->GetComponents<eng::TweenAnimation>())
      if (a->id == id) return w_.tweens().Playing(o.get(), id);
    return -1;
  }
  static std::string Clip(const char* list, int i) { return test::EntryName(list, i); }
  static bool Playing(SoundController::List SoundController::*list, int i) {
    return SoundController::IsPlaying(SoundController::instance.get()->*list, i);
  }

 private:
  eng::Runtime& w_;
  eng::Vec3 rest_[6];
};

// Below the face zone and above the tray: inside no zone.
inline constexpr eng::Vec2 kAway{0, -1.25f};

// The shipped spa scene per test, on a counting mixer and device; the
// controller's first frame has not run yet and the mixer's record is empty.
class SpaSceneTest : public test::ShippedSceneTest {
 protected:
  SpaSceneTest() : ShippedSceneTest({.audio = &audio, .device = &device}) {}
  void SetUp() override {
    ShippedSceneTest::SetUp();
    ASSERT_TRUE(world.LoadSceneNow("05_Spa")) << Errors();
    s = std::make_unique<SpaScene>(world, audio, device);
    c = s->c;
    for (int z = 0; z < 4; ++z) ASSERT_FALSE(s->ZoneBounds(z).Contains(kAway)) << "zone " << z;
    audio.played.clear();
    audio.stopped.clear();
  }

  // Pointer steps, one frame each; a press also delivers that frame's drag.
  void PressOn(eng::GameObject* o) {
    eng::Vec3 p = o->transform().position();
    world.pointer().Press(Screen(p.x, p.y));
    Frames(1);
  }
  void MoveTo(eng::Vec2 at) {
    world.pointer().MoveTo(Screen(at.x, at.y));
    Frames(1);
  }
  void Release() {
    world.pointer().Release(world.pointer().position());
    Frames(1);
  }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // A frame or two, for what a handler started to show.
  void Settle() { Frames(2); }

  CountingAudio audio;
  CountingDevice device;
  std::unique_ptr<SpaScene> s;
  ASMR* c = nullptr;
};

// The same, with the controller's first frame already run.
class SpaScenePlayTest : public SpaSceneTest {
 protected:
  void SetUp() override {
    SpaSceneTest::SetUp();
    Frames(1);
  }
};

}  // namespace spatest
