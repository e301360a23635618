#pragma once
// A small dress-up scene built in code: three characters with 19 named slots
// each, four steps with their numbered controllers, a grid of three item
// buttons per category, the panels and buttons of the controller, presets
// whose completions are recorded in order, and a mixer that records plays.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/audio/SoundController.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/Load_Buttonz.h"
#include "game/dressup/Step1_Controller.h"
#include "game/dressup/Step2_Controller.h"
#include "game/dressup/Step3_Controller.h"
#include "game/dressup/Step4_Controller.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"
#include "tests/support/TestWorld.h"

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

// Completed presets, as "object/id", in the order they ended.
inline std::vector<std::string> gPresets;

class PresetDone : public eng::Behaviour {
 public:
  void Done() { gPresets.push_back(gameObject()->name); }
  static void Describe(eng::TypeBuilder<PresetDone>& t) { t.Handler("Done", &PresetDone::Done); }
};

inline constexpr const char* kSlotNames[19] = {
    "EyeShadow", "Eyes", "Blush", "Lips", "Hair", "Jacket", "Dress", "Tights", "Socks", "Shoes",
    "Bag", "Earrings", "Necklace", "Hat", "Glasses", "Held", "Shadow", "ArrivedTop", "ArrivedBottom"};
inline constexpr int kCategories[4] = {4, 5, 4, 4};
inline constexpr const char* kLastGrid[4] = {"Lips", "Socks", "Neklace", "BGs"};

class DressupScene {
 public:
  // `audio`: the world's audio backend.
  DressupScene(eng::Runtime& w, PlayLog& audio) : audio(audio), w_(w) { Build(); }
  DressupScene(const DressupScene&) = delete;
  DressupScene& operator=(const DressupScene&) = delete;

  PlayLog& audio;
  DressupManager* m = nullptr;
  std::vector<std::vector<eng::ObjectRef>> slots;  // per character
  game::CategoryStepController* step[4] = {};
  std::vector<std::vector<Load_Buttonz*>> grids;     // per step, per category

  eng::GameObject* slot(int character, int index) const { return slots[character][index]; }
  eng::Button* button(eng::GameObject* o) const { return o->GetComponent<eng::Button>(); }
  // Taps item button `b` of grid `cat` in step `s` (both 0-based), as a release over it would.
  void Tap(int s, int cat, int b) const { button(grids[s][cat]->Button_Objs[b])->Click(); }
  eng::SpriteRef sprite(int s, int cat, int b) const { return grids[s][cat]->Item_Sprites[b]; }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (auto& p : audio.played) n += p == clip;
    return n;
  }
  bool Burst() const { return m->Particles[0]->GetComponent<eng::ParticleSystem>()->isPlaying(); }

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
  // A preset that changes nothing and reports "object/id" when it ends.
  void Preset(eng::GameObject* o, const std::string& id) {
    auto* probe = Make(o->name + "/" + id)->AddComponent<PresetDone>();
    auto* a = o->AddComponent<eng::TweenAnimation>();
    a->id = id;
    a->kind = eng::TweenAnimationKind::Rotate;
    a->from = {{0, 0, 0}, 1};
    a->to = {{0, 0, 0}, 1};
    a->duration = 0.001f;
    a->onComplete = {{probe->gameObject(), "Done"}};
  }
  eng::GameObject* ButtonObj(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject* o = Make(name, parent, active);
    o->AddComponent<eng::UIImage>();
    o->AddComponent<eng::Button>();
    return o;
  }

 private:
  std::vector<eng::ObjectRef> Sounds(const char* list, int n) {
    std::vector<eng::ObjectRef> out;
    for (int i = 0; i < n; ++i) {
      std::string path = std::string(list) + "/" + std::to_string(i);
      auto* src = Make(path)->AddComponent<eng::AudioSource>();
      auto clip = std::make_shared<eng::AudioClip>();
      clip->path = path;
      clip->length = 1;
      src->clip = clip;
      out.push_back(src->gameObject());
    }
    return out;
  }

  void Characters() {
    for (int c = 0; c < 3; ++c) {
      eng::GameObject* ch = Make("Character" + std::to_string(c + 1), nullptr, false);
      for (const char* id : {"Move_FinalCharacter", "Scale_FinalCharacter", "MoveCharacter_ForCompetition",
                             "ScaleCharacter_ForCompetition", "MoveAndShowFullCharacter", "ScaleAndShowFullCharacter"})
        Preset(ch, id);
      m->Characters.push_back(ch);
      slots.emplace_back();
      for (int i = 0; i < 19; ++i) {
        eng::GameObject* s = Make(kSlotNames[i], ch, i == 1 || i == 4 || i >= 16);
        s->AddComponent<eng::SpriteRenderer>();
        slots.back().push_back(s);
      }
    }
    m->Character1_Items = slots[0];
    m->Character2_Items = slots[1];
    m->Character3_Items = slots[2];
  }

  template <class C>
  void Step(int s) {
    eng::GameObject* so = Make("Step_" + std::to_string(s + 1), nullptr, false);
    auto* c = so->AddComponent<C>();
    step[s] = c;
    c->ScrollView = Make("Scroll", so)->AddComponent<eng::ScrollView>();
    c->NextButton = ButtonObj("Next", so);
    c->PreviousButton = ButtonObj("Previous", so);
    grids.emplace_back();
    for (int k = 0; k < kCategories[s]; ++k) {
      eng::GameObject* icon = Make("Icon" + std::to_string(k), so);
      Preset(icon, "ScaleOff_Icon");
      Preset(icon, "ScaleOn_Icon");
      Preset(icon, "Shake_Icon");
      c->IconzMainCategory.push_back(icon);
      bool last = k == kCategories[s] - 1;
      eng::GameObject* panel = Make(last ? kLastGrid[s] : "Grid" + std::to_string(s + 1) + std::to_string(k), so, false);
      auto* g = panel->AddComponent<Load_Buttonz>();
      g->CurrentStep = so;
      g->SelectedImage = Sprite("selected");
      g->PreviousImage = Sprite("plain");
      for (int b = 0; b < 3; ++b) {
        g->Button_Objs.push_back(ButtonObj("Item" + std::to_string(b), panel));
        g->Item_Sprites.push_back(Sprite("item" + std::to_string(s) + std::to_string(k) + std::to_string(b)));
      }
      g->CurrentCharacter = g->Button_Objs[0];
      c->ContentsSubCategory.push_back(panel);
      grids.back().push_back(g);
    }
    m->Steps.push_back(so);
  }

  void Build() {
    auto* sound = Make("SoundController")->AddComponent<game::SoundController>();
    sound->Buttons = Sounds("Buttons", 18);
    sound->OtherzSounds = Sounds("OtherzSounds", 46);
    sound->TaskSounds = Sounds("TaskSounds", 12);
    sound->VoiceSounds = Sounds("VoiceSounds", 20);

    m = Make("DressupManager")->AddComponent<DressupManager>();
    eng::GameObject* bg = Make("Background");
    bg->AddComponent<eng::UIImage>();
    m->Background = bg;
    Characters();
    Step<game::Step1_Controller>(0);
    Step<game::Step2_Controller>(1);
    Step<game::Step3_Controller>(2);
    Step<game::Step4_Controller>(3);
    m->Step_ForwardButton = ButtonObj("StepForward", nullptr, false);
    m->Step_BckwardButton = ButtonObj("StepBackward", nullptr, false);
    eng::GameObject* burst = Make("Burst", nullptr, false);
    burst->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
    burst->SetActive(true);
    m->Particles = {burst};
    m->StepCompleted_UI = Make("StepCompleted", nullptr, false);
    Preset(m->StepCompleted_UI, "PlayWinSound");
    m->GamePlay_UI = Make("GamePlayUI");
    m->ContinueButton = ButtonObj("Continue", m->StepCompleted_UI);
    for (int c = 0; c < 3; ++c) m->OpponenetCharacters_Objs.push_back(Make("Opponents" + std::to_string(c), nullptr, false));
    m->Player_ScoreText = Make("PlayerScore", nullptr, false);
    m->Opponenet_ScoreTexts = {Make("OpponentScore1", nullptr, false), Make("OpponentScore2", nullptr, false)};
    m->NextButton_GamePlay = ButtonObj("FinalNext", nullptr, false);
    m->CameraButton = ButtonObj("Camera", nullptr, false);
    m->LoadingObj = Make("Loading", nullptr, false);
    m->LoadingObj->AddComponent<game::LoadingScript>()->LoadNextScene = "02_MainMenu";
    m->NextSceneName = "05_Spa";
  }

  eng::Runtime& w_;
};

inline void RegisterTypes() {
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  static bool once = false;
  if (!once) eng::TypeRegistry::Instance().Register<PresetDone>("DressupPresetDone");
  once = true;
  eng::TypeRegistry::Instance().ResetAllStatics();
}

// A fresh scene per test with character `Doll()` chosen; nothing has run yet.
class DressupTest : public test::WorldTest {
 protected:
  DressupTest() : WorldTest({.audio = &audio}) {}
  virtual int Doll() const { return 0; }
  void SetUp() override {
    WorldTest::SetUp();
    world.rendering().SetDesignSize(game::kDesignSize);
    RegisterTypes();
    gPresets.clear();
    GM::Doll_Selected = Doll();
    s = std::make_unique<DressupScene>(world, audio);
    m = s->m;
  }
  // Frames of a 60 Hz game; two let every restarted preset report.
  void Settle() { Frames(2); }
  bool Ended(eng::GameObject* o, const std::string& id) const {
    for (auto& p : gPresets)
      if (p == o->name + "/" + id) return true;
    return false;
  }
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
  }
};

}  // namespace dressuptest
