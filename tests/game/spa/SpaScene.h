#pragma once
// A small spa scene built in code: the controller with every list it indexes,
// tools with colliders, four target zones, presets whose restarts are counted,
// sound lists on a counting mixer and a counting device.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/IDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Behaviour.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/audio/SoundController.h"
#include "game/shell/GameManager.h"
#include "game/spa/ASMR.h"
#include "game/spa/HandDrag.h"
#include "game/spa/SpaDrag.h"
#include "tests/support/TestWorld.h"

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

// Counts the completions of the preset it is wired to; every preset has its own.
class PresetProbe : public eng::Behaviour {
 public:
  int done = 0;
  void Done() { ++done; }
  static void Describe(eng::TypeBuilder<PresetProbe>& t) { t.Handler("Done", &PresetProbe::Done); }
};

inline void RegisterTypes() {
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::TypeRegistry::Instance().Register<PresetProbe>("SpaPresetProbe");
  eng::TypeRegistry::Instance().ResetAllStatics();
}

// World (x, y) on the screen of a camera at the origin: 192 pixels a unit, y down.
inline eng::Vec2 Screen(float x, float y) { return {540 + 192 * x, 960 - 192 * y}; }

inline eng::SpriteRenderer* SR(eng::GameObject* o) { return o->GetComponent<eng::SpriteRenderer>(); }
inline float Alpha(eng::GameObject* o) { return SR(o)->color.a; }
inline void SetAlpha(eng::GameObject* o, float a) { SR(o)->color = {1, 1, 1, a}; }

// Zone layout (world units): spots 1 to 3 are unit squares in a row above the
// face, the face zone a 4 x 3 box below them, the tools rest in a row at y -4.
struct Layout {
  static constexpr float kSpotX[3] = {-3, -1, 1};
  static constexpr float kSpotY = 2;
  static eng::Vec2 SpotCentre(int k) { return {kSpotX[k - 1] + 0.5f, kSpotY + 0.5f}; }
  static eng::Vec2 FaceCentre() { return {0, -0.5f}; }
  static eng::Vec2 Away() { return {0, -3}; }  // inside no zone
  static eng::Vec3 ToolRest(int n) { return {n - 3.5f, -4, 0}; }
};

class SpaScene {
 public:
  // `audio`, `device`: the world's backends.
  SpaScene(eng::Runtime& w, CountingAudio& audio, CountingDevice& device) : audio(audio), device(device), w_(w) {
    Build();
  }
  SpaScene(const SpaScene&) = delete;
  SpaScene& operator=(const SpaScene&) = delete;

  CountingAudio& audio;
  CountingDevice& device;
  ASMR* c = nullptr;
  SoundController* sound = nullptr;

  eng::GameObject* tool(int n) const { return c->DragItems[static_cast<size_t>(n - 1)]; }
  eng::GameObject* holder(int n) const { return c->Items[static_cast<size_t>(n - 1)]; }
  eng::Animator* animator(int n) const { return tool(n)->GetComponent<eng::Animator>(); }
  int order(int n) const { return SR(tool(n))->sortingOrder; }
  // Completions of preset `id` on `o` so far (let the frames run first).
  int Restarts(eng::GameObject* o, const std::string& id) const {
    auto it = probes_.find(o->name + "/" + id);
    return it == probes_.end() ? -1 : it->second->done;
  }
  static std::string Clip(const char* list, int i) { return std::string(list) + "/" + std::to_string(i); }
  static bool Playing(SoundController::List SoundController::*list, int i) {
    return SoundController::IsPlaying(SoundController::instance->*list, i);
  }

 private:
  eng::GameObject* Make(const std::string& name, bool active = true, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = w_.CreateObject(name, parent);
    if (!active) o->SetActive(false);
    return o;
  }
  eng::GameObject* WithSprite(eng::GameObject* o) {
    o->AddComponent<eng::SpriteRenderer>();
    return o;
  }
  ASMR::Objects List(const std::string& stem, int n, bool active, bool sprite = false,
                     eng::GameObject* parent = nullptr) {
    ASMR::Objects out;
    for (int i = 1; i <= n; ++i) {
      eng::GameObject* o = Make(stem + std::to_string(i), active, parent);
      if (sprite) WithSprite(o);
      out.push_back(o);
    }
    return out;
  }
  // A preset that does nothing visible and reports its completion to a probe of its own.
  void Preset(eng::GameObject* o, const std::string& id) {
    auto* p = Make("probe:" + o->name + "/" + id)->AddComponent<PresetProbe>();
    auto* a = o->AddComponent<eng::TweenAnimation>();
    a->id = id;
    a->kind = eng::TweenAnimationKind::Scale;
    a->from = {{1, 1, 1}, 3};
    a->to = {{1, 1, 1}, 3};
    a->duration = 0.001f;
    a->onComplete = {{p->gameObject(), "Done"}};
    probes_[o->name + "/" + id] = p;
  }
  SoundController::List Sounds(const char* list, int n) {
    SoundController::List out;
    for (int i = 0; i < n; ++i) {
      eng::GameObject* o = Make(Clip(list, i));
      auto* src = o->AddComponent<eng::AudioSource>();
      auto clip = std::make_shared<eng::AudioClip>();
      clip->path = Clip(list, i);
      clip->length = 1000;
      src->clip = clip;
      out.push_back(o);
    }
    return out;
  }
  eng::GameObject* Zone(const std::string& name, float x, float y, float w, float h) {
    eng::GameObject* o = WithSprite(Make(name));
    auto s = std::make_shared<eng::Sprite>();
    s->sizePx = {w, h};
    s->pixelsPerUnit = 1;
    s->pivot = {0, 0};  // bounds start exactly at the position
    SR(o)->sprite = s;
    o->transform().localPosition = {x, y, 0};
    return o;
  }
  void Animated(eng::GameObject* o, std::vector<std::string> states) {
    auto* a = o->AddComponent<eng::Animator>();
    for (auto& s : states) a->states[s] = eng::AnimationClip{};
    a->SetEnabled(false);
  }

  void Build() {
    eng::GameObject* cam = Make("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<eng::Camera>();

    sound = Make("SoundController")->AddComponent<SoundController>();
    sound->GameSounds = Sounds("GameSounds", 23);
    sound->Buttons = Sounds("Buttons", 3);
    sound->OtherzSounds = Sounds("OtherzSounds", 46);
    sound->TaskSounds = Sounds("TaskSounds", 11);
    sound->VoiceSounds = Sounds("VoiceSounds", 20);

    c = Make("ASMR")->AddComponent<ASMR>();
    c->GamePlay = Make("GamePlay");
    Preset(c->GamePlay, "MoveOut_Character");
    Preset(c->GamePlay, "ScaleOff_Character");
    c->CharacterObj = Make("CharacterObj");
    for (const char* id : {"VibrateCharacter", "MoveOut_FinalCharacter", "ScaleOut_FinalCharacter"})
      Preset(c->CharacterObj, id);
    c->Characters = List("Character", 3, false);

    for (int n = 1; n <= 6; ++n) {
      eng::GameObject* h = Make("Holder" + std::to_string(n), n != 4 && n != 5);
      if (n != 4) Preset(h, "MoveOuside_DragItem" + std::to_string(n));
      eng::GameObject* t = WithSprite(Make("Tool" + std::to_string(n), true, h));
      t->transform().localPosition = Layout::ToolRest(n);
      SR(t)->sortingOrder = 10;
      t->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
      c->Items.push_back(h);
      c->DragItems.push_back(t);
      c->DragItems_Name.push_back(t->name);
    }
    Animated(tool(2), {"PimpleExtract_Anim1", "PimpleExtract_Anim2", "PimpleExtract_Anim3"});
    Animated(tool(3), {"CreamToolAnimation_1", "CreamToolAnimation_2", "CreamToolAnimation_3"});
    Animated(tool(6), {"FoundationBase1_Animation", "FoundationBase2_Animation", "FoundationBase3_Animation"});
    tool(4)->AddComponent<game::HandDrag>();
    tool(5)->AddComponent<game::SpaDrag>();  // the scene gives tool 5 its drag behaviour

    for (int k = 0; k < 3; ++k)
      c->DragItem_TargetOjects.push_back(Zone("Zone" + std::to_string(k + 1), Layout::kSpotX[k], Layout::kSpotY, 1, 1));
    c->DragItem_TargetOjects.push_back(Zone("FaceZone", -2, -2, 4, 3));
    c->CurrentDragItem_Pivot = Make("Pivot");
    c->DragItems_Indications = List("Hint", 6, true);
    c->CreamCap = Make("CreamCap");
    c->FoundationCap = Make("FoundationCap");
    c->Steps = List("Step", 2, false);

    c->Step1_icons = List("Icon", 4, false, true);
    for (int n = 1; n <= 4; ++n) {
      if (n <= 3) Preset(c->Step1_icons[n - 1], "ScaleOn_Icon" + std::to_string(n));
      Preset(c->Step1_icons[n - 1], "ScaleOff_Icon" + std::to_string(n));
    }
    c->Step1_iconsTicks = List("Tick", 4, false);
    c->Step2_icons = {WithSprite(Make("Icon5", false))};
    Preset(c->Step2_icons[0], "ScaleOff_Icon5");
    c->Step2_iconsTicks = {Make("Tick5", false)};

    c->DustImages_Obj = Make("Dust");
    c->CreamImages_Obj = Make("CreamImages");
    c->HandsOnFace_Obj = Make("Hands", false);
    Animated(c->HandsOnFace_Obj, {"Rub"});
    c->SoapImages_Obj = Make("SoapImages");
    c->Pimples_Objs = List("PimpleMark", 3, true);
    c->PimplesFull_Objs = List("PimpleFull", 3, true);
    c->PimplesDamage_Objs = List("PimpleDamage", 3, false);
    c->PimplesExtract_Objs = List("PimpleExtract", 3, false);
    c->CreamOnFace_Objs = List("Cream", 3, false, true, c->CreamImages_Obj);
    c->SoapImages_Objs = List("Soap", 4, false, true, c->SoapImages_Obj);
    for (eng::GameObject* s : c->SoapImages_Objs) SetAlpha(s, 0);
    c->FoundationBase_Objs = List("Foundation", 3, false);
    for (int k = 0; k < 3; ++k) c->PimpleCirlces[static_cast<size_t>(k)] = Make("Circle" + std::to_string(k + 1));
    c->Face_CircleIndication = Make("FacePrompt", false);
    c->TaskParticles[0] = Make("Particles");
    c->TaskParticles[0]->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
    c->LoadingObj = Make("Loading", false);
  }

  eng::Runtime& w_;
  std::map<std::string, PresetProbe*> probes_;
};

// A fresh spa scene per test; the controller's first frame has not run yet.
class SpaSceneTest : public test::WorldTest {
 protected:
  SpaSceneTest() : WorldTest({.audio = &audio, .device = &device}) {}
  void SetUp() override {
    WorldTest::SetUp();
    world.rendering().SetDesignSize(game::kDesignSize);
    RegisterTypes();
    s = std::make_unique<SpaScene>(world, audio, device);
    c = s->c;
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
  // Presets are short: two frames let every restarted one report.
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
