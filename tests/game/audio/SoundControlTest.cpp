// The sound controller's lists and random pick, the music and effects
// switches, and the click player.
#include <map>

#include "engine/core/GameObject.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/audio/UIController.h"
#include "engine/run/Random.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

using game::SoundController;
using game::UIController;

class SoundControlTest : public ShellTest {
 public:
  using ShellTest::ShellTest;

 protected:
  // A controller whose lists are long enough for every entry in use; every
  // entry carries a source with a clip named after its list and index.
  SoundController* MakeController(const std::string& name = "SoundController") {
    eng::GameObject* o = Detached(name);
    auto* sc = o->AddComponent<SoundController>();
    struct ListSetup {
      const char* name;
      SoundController::List* list;
      int size;
    };
    const ListSetup lists[] = {{"BgSounds", &sc->BgSounds, 2},         {"GameSounds", &sc->GameSounds, 23},
                              {"Buttons", &sc->Buttons, 18},          {"OtherzSounds", &sc->OtherzSounds, 46},
                              {"PopupSounds", &sc->PopupSounds, 5},   {"TaskSounds", &sc->TaskSounds, 12},
                              {"VoiceSounds", &sc->VoiceSounds, 20}};
    for (const ListSetup& l : lists)
      for (int i = 0; i < l.size; ++i) {
        std::string entry = std::string(l.name) + " " + std::to_string(i);
        auto* source = Detached(entry, o)->AddComponent<eng::AudioSource>();
        source->clip = MakeClip(entry, 30);
        source->loop = l.list == &sc->BgSounds;
        l.list->push_back(source->gameObject());
      }
    world.Begin({o});
    return sc;
  }
  static eng::AudioSource* Source(const SoundController::List& list, int i) {
    return list[static_cast<size_t>(i)]->GetComponent<eng::AudioSource>();
  }
  // "List index" of every entry of the controller that is playing.
  static std::vector<std::string> Playing(SoundController* sc) {
    std::vector<std::string> out;
    for (auto* list : {&sc->BgSounds, &sc->GameSounds, &sc->Buttons, &sc->OtherzSounds, &sc->PopupSounds,
                       &sc->TaskSounds, &sc->VoiceSounds})
      for (eng::GameObject* e : *list)
        if (e->GetComponent<eng::AudioSource>()->isPlaying()) out.push_back(e->name);
    return out;
  }
  static void StopAll(SoundController* sc) {
    for (auto* list : {&sc->GameSounds, &sc->Buttons, &sc->OtherzSounds, &sc->TaskSounds, &sc->VoiceSounds})
      for (eng::GameObject* e : *list) e->GetComponent<eng::AudioSource>()->Stop();
  }

  UIController* MakeSwitches() {
    eng::GameObject* o = Detached("Switches");
    auto* ui = o->AddComponent<UIController>();
    // Each pair starts the wrong way round, so the first refresh has to set it.
    for (auto* pair : {&ui->MusicButtons, &ui->SoundButtons}) {
      const char* what = pair == &ui->MusicButtons ? "Music" : "Sound";
      pair->push_back(Detached(std::string(what) + " on", o));
      pair->push_back(Detached(std::string(what) + " off", o));
      (*pair)[0]->SetActive(false);
    }
    world.Begin({o});
    return ui;
  }
  static std::vector<bool> Shown(const std::vector<eng::ObjectRef>& pair) {
    return {pair[0]->activeSelf(), pair[1]->activeSelf()};
  }
};

TEST_F(SoundControlTest, FirstLaunchSetUpRunsOncePerDeviceAndProcess) {
  struct Case {
    const char* name;
    bool launchedBefore, setUpThisProcess, writes;
  };
  const Case cases[] = {
      {"new device, new process", false, false, true},
      {"device launched before", true, false, false},
      {"already set up in this process", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir data;
    eng::Engine run("", data.str());  // a device of its own for each row
    if (c.launchedBefore) run.settings().SetInt("Launched", 1);
    run.settings().SetInt("BGSound", 1);  // music left off
    eng::TypeRegistry::Instance().ResetAllStatics();
    SoundController::debugMode = c.setUpThisProcess;
    eng::GameObject* o = run.CreateObject("SoundController");
    o->AddComponent<SoundController>();
    EXPECT_EQ(run.settings().HasKey("Launched"), c.writes || c.launchedBefore);
    EXPECT_EQ(run.settings().GetInt("BGSound"), c.writes ? 0 : 1);
    EXPECT_EQ(SoundController::debugMode, c.writes || c.setUpThisProcess);
    EXPECT_TRUE(o->survivesSceneLoad());
  }
}

TEST_F(SoundControlTest, LaterCopyRemovesItselfAndTheFirstKeepsItsMusic) {
  SoundController* first = MakeController();
  Source(first->BgSounds, 0)->Play();
  Frames(1);
  store().SetInt("BGSound", 1);  // so a copy that ran the first-launch set-up would show
  SoundController* copy = MakeController("SoundController copy");
  EXPECT_EQ(SoundController::Instance(), first);
  (void)copy;
  Frames(1);
  EXPECT_EQ(world.Find("SoundController copy"), nullptr);
  EXPECT_EQ(store().GetInt("BGSound"), 1);
  world.LoadSceneNow("02_MainMenu");
  Frames(1);
  EXPECT_EQ(SoundController::Instance(), first);
  EXPECT_EQ(world.Find("SoundController"), first->gameObject());
  EXPECT_TRUE(Source(first->BgSounds, 0)->isPlaying());
}

TEST_F(SoundControlTest, MusicOffMutesBothTracksWithoutStoppingThem) {
  SoundController* sc = MakeController();
  Source(sc->BgSounds, 0)->Play();
  Source(sc->BgSounds, 1)->Play();
  sc->BgSound_Off();
  for (int i : {0, 1}) {
    EXPECT_TRUE(Source(sc->BgSounds, i)->mute) << "track " << i;
    EXPECT_TRUE(Source(sc->BgSounds, i)->isPlaying()) << "track " << i;
  }
  sc->BgSound_On();
  for (int i : {0, 1}) {
    EXPECT_FALSE(Source(sc->BgSounds, i)->mute) << "track " << i;
    EXPECT_TRUE(Source(sc->BgSounds, i)->isPlaying()) << "track " << i;
  }
}

TEST_F(SoundControlTest, RandomPickCoversItsTwelveOutcomesEvenly) {
  SoundController* sc = MakeController();
  // What each draw plays; 7 and 12, 8 and 10 sound the same.
  const std::map<std::vector<std::string>, int> outcomes = {
      {{"TaskSounds 9", "VoiceSounds 3"}, 1},     {{"OtherzSounds 23", "VoiceSounds 1"}, 1},
      {{"OtherzSounds 24", "VoiceSounds 18"}, 1}, {{"OtherzSounds 23", "VoiceSounds 8"}, 1},
      {{"GameSounds 16", "OtherzSounds 26"}, 1},  {{"GameSounds 14", "TaskSounds 9"}, 1},
      {{"TaskSounds 9"}, 2},                      {{"OtherzSounds 23"}, 2},
      {{"OtherzSounds 24"}, 1},                   {{"OtherzSounds 26"}, 1},
  };
  for (uint64_t seed : {1u, 77u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    world.random().Seed(seed);
    const int draws = 12000;
    std::map<std::vector<std::string>, int> seen;
    int singles = 0;
    for (int n = 0; n < draws; ++n) {
      sc->PlaySoundRadomly();
      std::vector<std::string> playing = Playing(sc);
      ++seen[playing];
      singles += playing.size() == 1;
      StopAll(sc);
    }
    for (const auto& [sounds, share] : seen) EXPECT_TRUE(outcomes.count(sounds)) << "unexpected: " << sounds[0];
    for (const auto& [sounds, share] : outcomes) {
      double expected = draws * share / 12.0;
      EXPECT_NEAR(seen[sounds], expected, expected * 0.15) << sounds[0];
    }
    EXPECT_NEAR(singles, draws / 2, draws * 0.03);
  }
}

TEST_F(SoundControlTest, FreshInstallShowsTheOnButtonsAndStartsTheMusic) {
  SoundController* sc = MakeController();
  Source(sc->BgSounds, 1)->Play();
  UIController* ui = MakeSwitches();
  Frames(1);
  EXPECT_EQ(store().GetInt("BGSound"), 0);
  EXPECT_EQ(Shown(ui->MusicButtons), (std::vector<bool>{true, false}));
  EXPECT_EQ(Shown(ui->SoundButtons), (std::vector<bool>{true, false}));
  EXPECT_TRUE(Source(sc->BgSounds, 0)->isPlaying());
  EXPECT_FALSE(Source(sc->BgSounds, 1)->isPlaying()) << "the second track makes way for the music";
  EXPECT_FALSE(Source(sc->BgSounds, 0)->mute);
}

// With a mixer that notes what it plays.
class SoundMixerTest : public SoundControlTest {
 protected:
  SoundMixerTest() : SoundControlTest({.audio = &mixer}) {}
  FakeMixer mixer;
};

TEST_F(SoundMixerTest, MusicSwitchMutesAndUnmutesWithoutRestartingAPlayingTrack) {
  SoundController* sc = MakeController();
  UIController* ui = MakeSwitches();
  Frames(1);  // the music starts here
  eng::AudioSource* music = Source(sc->BgSounds, 0);
  eng::AudioSource* second = Source(sc->BgSounds, 1);
  second->Play();  // a second track that happens to play too
  ASSERT_TRUE(music->isPlaying());
  auto plays = [&] {
    int n = 0;
    for (const auto& v : mixer.voices) n += v.plays;
    return n;
  };
  const int playsBefore = plays();

  ui->MusicOn_ButtonClicked();  // the button shown while music is on: switches it off
  EXPECT_EQ(store().GetInt("BGSound"), 1);
  EXPECT_TRUE(UIController::isMute);
  EXPECT_EQ(Shown(ui->MusicButtons), (std::vector<bool>{false, true}));
  EXPECT_TRUE(music->mute && second->mute);
  EXPECT_TRUE(music->isPlaying() && second->isPlaying());
  EXPECT_FLOAT_EQ(mixer.voices[0].volume, 0.f) << "the mixer hears the mute";

  ui->MusicOff_ButtonClicked();  // and on again
  EXPECT_EQ(store().GetInt("BGSound"), 0);
  EXPECT_FALSE(UIController::isMute);
  EXPECT_EQ(Shown(ui->MusicButtons), (std::vector<bool>{true, false}));
  EXPECT_FALSE(music->mute || second->mute);
  EXPECT_TRUE(second->isPlaying()) << "track 1 is left alone while the music plays";
  EXPECT_EQ(plays(), playsBefore) << "no track was started again";
  for (const auto& v : mixer.voices) EXPECT_EQ(v.stops, 0);

  // With the music stopped, switching on starts it and stops the second track.
  music->Stop();
  ui->MusicOff_ButtonClicked();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(SoundControlTest, EffectsSwitchSilencesOnlyTheBubbleAndNextTaskSounds) {
  SoundController* sc = MakeController();
  UIController* ui = MakeSwitches();
  Frames(1);
  ui->SoundOnButtonClicked();  // the button shown while effects are on: switches them off
  EXPECT_EQ(store().GetInt("GameSounds"), 1);
  EXPECT_TRUE(UIController::isMuteSounds);
  EXPECT_EQ(Shown(ui->SoundButtons), (std::vector<bool>{false, true}));
  ui->PlayBubbleSound();
  ui->NextTaskSound();
  EXPECT_FALSE(Source(sc->Buttons, 0)->isPlaying());
  EXPECT_FALSE(Source(sc->OtherzSounds, 24)->isPlaying());
  // Other effects still play, and nothing was muted.
  SoundController::Play(sc->Buttons, 1);
  EXPECT_TRUE(Source(sc->Buttons, 1)->isPlaying());
  for (eng::GameObject* e : sc->Buttons) EXPECT_FALSE(e->GetComponent<eng::AudioSource>()->mute) << e->name;

  ui->SoundOff_ButtonClicked();
  EXPECT_EQ(store().GetInt("GameSounds"), 0);
  EXPECT_FALSE(UIController::isMuteSounds);
  EXPECT_EQ(Shown(ui->SoundButtons), (std::vector<bool>{true, false}));
  ui->PlayBubbleSound();
  ui->NextTaskSound();
  EXPECT_TRUE(Source(sc->Buttons, 0)->isPlaying());
  EXPECT_TRUE(Source(sc->OtherzSounds, 24)->isPlaying());
}

TEST_F(SoundMixerTest, ClickPlaysOverWhateverItsSourceIsPlaying) {
  eng::GameObject* o = Detached("SoundManager");
  auto* clicks = o->AddComponent<game::SoundManager>();
  clicks->audiosource = o->AddComponent<eng::AudioSource>();
  clicks->audiosource->clip = MakeClip("jingle", 30);
  clicks->sounds = {MakeClip("click0"), MakeClip("click1")};
  world.Begin({o});
  clicks->audiosource->Play();
  clicks->BTNCLICK(1);
  clicks->BTNCLICK(0);
  ASSERT_EQ(mixer.voices.size(), 1u);
  EXPECT_EQ(mixer.voices[0].oneShots, (std::vector<std::string>{"click1", "click0"}));
  EXPECT_EQ(mixer.voices[0].stops, 0);
  EXPECT_TRUE(clicks->audiosource->isPlaying());

  // A copy arriving later removes itself; both objects were marked to survive.
  eng::GameObject* copy = world.CreateObject("SoundManager copy");
  copy->AddComponent<game::SoundManager>();
  EXPECT_EQ(game::SoundManager::instance, clicks);
  EXPECT_TRUE(o->survivesSceneLoad());
  Frames(1);
  EXPECT_EQ(world.Find("SoundManager copy"), nullptr);
  world.Destroy(o);
  Frames(1);
}

TEST_F(SoundControlTest, BgSoundObjectSurvivesSceneLoads) {
  eng::GameObject* o = world.CreateObject("BgSound");
  o->AddComponent<game::BgSoundController>()->toggleSoundBtn();
  Frames(1);
  world.LoadSceneNow("02_MainMenu");
  EXPECT_EQ(world.Find("BgSound"), o);
}

}  // namespace
}  // namespace shelltest
