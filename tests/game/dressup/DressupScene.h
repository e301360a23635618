#pragma once
// The shipped dress-up scene loaded with a mixer that records plays, and what
// its tests reach in it: the characters' slots, the steps and their item grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/DesignSize.h"
#include "game/audio/SoundController.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/Load_Buttonz.h"
#include "game/dressup/Step1_Controller.h"
#include "game/dressup/Step2_Controller.h"
#include "game/dressup/Step3_Controller.h"
#include "game/dressup/Step4_Controller.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"
#include "tests/game/NamedSoundEntries.h"
#include "tests/game/ShippedSceneTest.h"

namespace dressuptest {

using game::DressupManager;
using game::Load_Buttonz;
using GM = game::GameManager;

// Clip paths ("VoiceSounds/17") in the order the mixer was asked to play them.
class PlayLog : public eng::IAudioBackend {
 public:
  std::vector<std::string> played;
  int OpenVoice() override { return next_++; }
  void CloseVoice(int) override {}
  void Play(int, const eng::AudioClip& clip, bool, float) override { played.push_back(clip.path); }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) override { return false; }
  void PlayOneShot(int, const eng::AudioClip& clip, float) override { played.push_back(clip.path); }

 private:
  int next_ = 0;
};

inline constexpr int kCategories[4] = {4, 5, 4, 4};
inline constexpr const char* kLastGrid[4] = {"Lips", "Socks", "Neklace", "BGs"};

// The shipped dress-up scene, loaded, seen through its controller: the slots of
// each character, the step controllers, their item grids; the sound entries
// play under their names ("VoiceSounds/17").
class DressupScene {
 public:
  DressupScene(eng::Runtime& w, PlayLog& audio) : audio(audio), m(DressupManager::instance.get()), w_(w) {
    test::NameSoundEntries(*game::SoundController::instance);
    slots = {m->Character1_Items, m->Character2_Items, m->Character3_Items};
    for (int k = 0; k < 4; ++k) {
      step[k] = m->Steps[static_cast<size_t>(k)]->GetComponent<game::CategoryStepController>();
      grids.emplace_back();
      for (const eng::ObjectRef& panel : step[k]->ContentsSubCategory)
        grids.back().push_back(panel->GetComponent<Load_Buttonz>());
    }
  }
  DressupScene(const DressupScene&) = delete;
  DressupScene& operator=(const DressupScene&) = delete;

  PlayLog& audio;
  DressupManager* m = nullptr;
  std::vector<std::vector<eng::ObjectRef>> slots;  // per character
  game::CategoryStepController* step[4] = {};
  std::vector<std::vector<Load_Buttonz*>> grids;  // per step, per category

  eng::GameObject* slot(int character, int index) const { return slots[character][index].get(); }
  eng::Button* button(eng::GameObject* o) const { return o->GetComponent<eng::Button>(); }
  // Taps item button `b` of grid `cat` in step `s` (both 0-based), as a release over it would.
  void Tap(int s, int cat, int b) const { button(grids[s][cat]->Button_Objs[b].get())->Click(); }
  eng::SpriteRef sprite(int s, int cat, int b) const { return grids[s][cat]->Item_Sprites[b]; }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (auto& p : audio.played) n += p == clip;
    return n;
  }
  bool Burst() const { return m->Particles[0]->GetComponent<eng::ParticleSystem>()->isPlaying(); }
  // Preset `id` of `o` under way now; false too where `o` has no such preset.
  bool Playing(const eng::ObjectRef& o, const std::string& id) const { return w_.tweens().Playing(o.get(), id) > 0; }

  // Small pieces a test adds beside the scene.
  eng::GameObject* Make(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject* o = w_.CreateObject(name, parent);
    if (!active) o->SetActive(false);
    return o;
  }
  static eng::SpriteRef Sprite(const std::string& path, eng::Vec2 size = {64, 64}) {
    auto s = std::make_shared<eng::Sprite>();
    s->path = path;
    s->sizePx = size;
    return s;
  }
  eng::GameObject* ButtonObj(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject* o = Make(name, parent, active);
    o->AddComponent<eng::UIImage>();
    o->AddComponent<eng::Button>();
    return o;
  }

 private:
  eng::Runtime& w_;
};

// The shipped scene per test with character `Doll()` chosen; nothing has run yet
// and the mixer's record is empty.
class DressupTest : public test::ShippedSceneTest {
 protected:
  DressupTest() : ShippedSceneTest({.audio = &audio}) {}
  virtual int Doll() const { return 0; }
  void SetUp() override {
    ShippedSceneTest::SetUp();
    GM::Doll_Selected = Doll();
    ASSERT_TRUE(world.LoadSceneNow("06_Dressup")) << Errors();
    s = std::make_unique<DressupScene>(world, audio);
    m = s->m;
    audio.played.clear();
  }
  // A frame or two, for what a handler started to show.
  void Settle() { Frames(2); }
  void EffectsOff() { world.settings().SetInt("GameSounds", 1); }

  PlayLog audio;
  std::unique_ptr<DressupScene> s;
  DressupManager* m = nullptr;
};

// The same after the controller's first frame and the first grid's: step 1 is open.
class DressupPlayTest : public DressupTest {
 protected:
  void SetUp() override {
    DressupTest::SetUp();
    Frames(2);
    audio.played.clear();
  }
};

}  // namespace dressuptest
