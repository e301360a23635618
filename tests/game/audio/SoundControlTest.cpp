// The sound controller's lists and random pick, the music and effects
// switches, and the click player.
#include <map>

#include "engine/core/GameObject.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/audio/UIController.h"
#include "engine/run/Random.h"
#include "game/audio/SoundEntries.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

using game::SoundController;
using game::UIController;

// Opens the real main menu and reads its sound lists and switch buttons directly. The inherited
// constructors let a derived fixture pass in services of its own, as SoundMixerTest does with its
// mixer.
class SoundControlTest : public ShellTest {
 public:
  using ShellTest::ShellTest;

 protected:
  // The shipped main menu, loaded: its sound controller (the first of the run) and
  // its switches, each pair the wrong way round so that the first refresh has to set it.
  SoundController* OpenMenu() {
    // EXPECT is used here because the ASSERT macros return without a value, which a function
    // returning a pointer does not allow.
    EXPECT_TRUE(world.LoadSceneNow("02_MainMenu"));
    switches = world.FindObjectOfType<UIController>();
    EXPECT_NE(switches, nullptr);
    for (auto* pair : {&switches->MusicButtons, &switches->SoundButtons}) {
      (*pair)[0]->SetActive(false);
      (*pair)[1]->SetActive(true);
    }
    return SoundController::instance.get();
  }
  // Reads the audio source of entry `i`; the index must lie inside the list, since it is not
  // checked.
  static eng::AudioSource* Source(const SoundController::List& list, int i) {
    return list[static_cast<size_t>(i)]->GetComponent<eng::AudioSource>();
  }
  // "List index" of every entry of the controller that is playing, the music aside.
  static std::vector<std::string> Playing(SoundController* sc) {
    // Entries come out in the order of kLists and then by index. The keys in the random-pick test
    // depend on that order, for instance "GameSounds 14" before "TaskSounds 9".
    std::vector<std::string> out;
    for (const game::sound::NamedList& l : game::sound::kLists) {
      // Recognises the music by its member pointer, not its name. Music left in would show up
      // beside every effect once the menu has started it.
      if (l.list == &SoundController::BgSounds) continue;
      const SoundController::List& list = sc->*l.list;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->GetComponent<eng::AudioSource>()->isPlaying())
          out.push_back(std::string(l.name) + " " + std::to_string(i));
    }
    return out;
  }
  // Leaves BgSounds out, so the music plays on while the effects are silenced.
  static void StopAll(SoundController* sc) {
    for (auto* list : {&sc->GameSounds, &sc->Buttons, &sc->OtherzSounds, &sc->TaskSounds, &sc->VoiceSounds})
      for (const eng::ObjectRef& e : *list) e->GetComponent<eng::AudioSource>()->Stop();
  }
  // Null until OpenMenu has run; it then points to the switches of the loaded menu.
  UIController* switches = nullptr;
  // The first button is the one shown while the setting is on, so {true, false} means on and
  // {false, true} means off.
  static std::vector<bool> Shown(const std::vector<eng::ObjectRef>& pair) {
    return {pair[0]->activeSelf(), pair[1]->activeSelf()};
  }
};

TEST_F(SoundControlTest, FirstLaunchSetUpRunsOncePerDeviceAndProcess) {
  struct Case {
    const char* name;
    bool launchedBefore, setUpThisProcess, writes;
  };
  // Either sign of an earlier set-up, the stored key or the static flag, is enough to suppress the
  // writes; only the row with neither expects them.
  const Case cases[] = {
      {"new device, new process", false, false, true},
      {"device launched before", true, false, false},
      {"already set up in this process", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the engine so that it is destroyed after it: the directory outlives the
    // engine that stores its settings there.
    test::TempDir data;
    eng::Engine run("", data.str());  // a device of its own for each row
    if (c.launchedBefore) run.settings().SetInt("Launched", 1);
    // The value 1 acts as a marker. The set-up writes 0, so the first row ends with 0 and the
    // other two keep their 1.
    run.settings().SetInt("BGSound", 1);  // music left off
    eng::TypeRegistry::Instance().ResetAllStatics();
    // Set after the reset of the statics, which could otherwise undo the value chosen for this
    // row.
    SoundController::debugMode = c.setUpThisProcess;
    eng::GameObject* o = run.CreateObject("SoundController");
    o->AddComponent<SoundController>();
    EXPECT_EQ(run.settings().HasKey("Launched"), c.writes || c.launchedBefore);
    EXPECT_EQ(run.settings().GetInt("BGSound"), c.writes ? 0 : 1);
    EXPECT_EQ(SoundController::debugMode, c.writes || c.setUpThisProcess);
    // Survival across scene loads is expected in every row, whether or not the set-up ran.
    EXPECT_TRUE(o->survivesSceneLoad());
  }
}

TEST_F(SoundControlTest, LaterCopyRemovesItselfAndTheFirstKeepsItsMusic) {
  SoundController* first = OpenMenu();
  Frames(1);
  ASSERT_TRUE(Source(first->BgSounds, 0)->isPlaying());
  store().SetInt("BGSound", 1);  // so a copy that ran the first-launch set-up would show
  ASSERT_TRUE(world.LoadSceneNow("03_CountrySelection"));  // brings a copy of its own
  // Checked before a frame has passed: the new scene's copy must not take over the instance even
  // while it is still present. One frame later it is gone.
  EXPECT_EQ(SoundController::Instance(), first);
  Frames(1);
  EXPECT_EQ(world.FindObjectsOfType<SoundController>().size(), 1u);
  EXPECT_EQ(store().GetInt("BGSound"), 1);
  // Going back to the menu brings in yet another copy, which has to give way in the same manner
  // without disturbing the music.
  world.LoadSceneNow("02_MainMenu");
  Frames(1);
  EXPECT_EQ(SoundController::Instance(), first);
  EXPECT_EQ(world.FindObjectsOfType<SoundController>().size(), 1u);
  EXPECT_TRUE(Source(first->BgSounds, 0)->isPlaying());
}

// What a play script's expect-playing hears: entries by the lists' scene names.
TEST_F(SoundControlTest, TellsScriptsWhetherAnEntryPlaysAndWhyItCannot) {
  SoundController* sc = OpenMenu();
  Source(sc->GameSounds, 14)->Play();
  const eng::SoundLists& lists = *sc;
  bool playing = false;
  std::string error;
  // The return value says whether the entry could be looked up, and `playing` holds the answer. A
  // silent entry is therefore a success with `playing` false, while a bad index or list name
  // returns false and fills `error`.
  EXPECT_TRUE(lists.EntryPlaying("GameSounds", 14, playing, error) && playing) << error;
  EXPECT_TRUE(lists.EntryPlaying("GameSounds", 13, playing, error) && !playing) << error;
  EXPECT_FALSE(lists.EntryPlaying("GameSounds", 23, playing, error));
  EXPECT_EQ(error, "GameSounds has no entry 23");
  // List names are matched with their case: "Gamesounds" is not "GameSounds".
  EXPECT_FALSE(lists.EntryPlaying("Gamesounds", 0, playing, error));
  EXPECT_EQ(error, "no sound list \"Gamesounds\"");
}

TEST_F(SoundControlTest, MusicOffMutesBothTracksWithoutStoppingThem) {
  SoundController* sc = OpenMenu();
  Source(sc->BgSounds, 0)->Play();
  Source(sc->BgSounds, 1)->Play();
  sc->BgSound_Off();
  for (int i : {0, 1}) {
    // Mute and play state are separate. The switch changes only the first, so both tracks keep
    // running and switching on again has nothing to restart.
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
  SoundController* sc = OpenMenu();
  Frames(1);
  // An effect still sounding from the menu's first frame would be counted as part of the first
  // draw.
  StopAll(sc);
  // What each draw plays; 7 and 12, 8 and 10 sound the same.
  const std::map<std::vector<std::string>, int> outcomes = {
      {{"TaskSounds 9", "VoiceSounds 3"}, 1},     {{"OtherzSounds 23", "VoiceSounds 1"}, 1},
      {{"OtherzSounds 24", "VoiceSounds 18"}, 1}, {{"OtherzSounds 23", "VoiceSounds 8"}, 1},
      {{"GameSounds 16", "OtherzSounds 26"}, 1},  {{"GameSounds 14", "TaskSounds 9"}, 1},
      {{"TaskSounds 9"}, 2},                      {{"OtherzSounds 23"}, 2},
      {{"OtherzSounds 24"}, 1},                   {{"OtherzSounds 26"}, 1},
  };
  // Fixed seeds make the counts repeatable, and a second seed keeps the result from resting on one
  // lucky sequence.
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
      // Counts the draws that play exactly one sound. The single-sound outcomes have shares 2 + 2
      // + 1 + 1, which is 6 of the 12.
      singles += playing.size() == 1;
      StopAll(sc);
    }
    for (const auto& [sounds, share] : seen) EXPECT_TRUE(outcomes.count(sounds)) << "unexpected: " << sounds[0];
    for (const auto& [sounds, share] : outcomes) {
      // A share of 1 gives 12000 * 1 / 12 = 1000 draws with 150 allowed either way; a share of 2
      // gives 2000 with 300.
      double expected = draws * share / 12.0;
      // An outcome that was never drawn reads as 0 here, because the map's operator[] creates the
      // missing entry, and so it fails the range check.
      EXPECT_NEAR(seen[sounds], expected, expected * 0.15) << sounds[0];
    }
    // Half of 12000 is 6000, and 3 % of all draws allows a difference of 360.
    EXPECT_NEAR(singles, draws / 2, draws * 0.03);
  }
}

TEST_F(SoundControlTest, FreshInstallShowsTheOnButtonsAndStartsTheMusic) {
  SoundController* sc = OpenMenu();
  // Puts the tracks the wrong way round, the first stopped and the second playing, so that the
  // checks after the frame can pass only if the refresh changed both.
  Source(sc->BgSounds, 0)->Stop();
  Source(sc->BgSounds, 1)->Play();
  UIController* ui = switches;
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
  // Base classes are constructed before members, so the base receives the address of a mixer that
  // is not constructed yet. It may keep the pointer, but must not call through it during
  // construction.
  SoundMixerTest() : SoundControlTest({.audio = &mixer}) {}
  FakeMixer mixer;
};

TEST_F(SoundMixerTest, MusicSwitchMutesAndUnmutesWithoutRestartingAPlayingTrack) {
  SoundController* sc = OpenMenu();
  UIController* ui = switches;
  Frames(1);  // the music starts here
  eng::AudioSource* music = Source(sc->BgSounds, 0);
  eng::AudioSource* second = Source(sc->BgSounds, 1);
  second->Play();  // a second track that happens to play too
  ASSERT_TRUE(music->isPlaying());
  // Adds up the starts of all voices, so a restart of either track raises the sum even if it
  // happens on a new voice.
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
  // Counts voices that are still playing at volume 0. This is how a muted source reaches the
  // mixer, as opposed to a stopped one.
  int silent = 0;
  for (const auto& v : mixer.voices) silent += v.playing && v.volume == 0;
  EXPECT_EQ(silent, 2) << "the mixer hears the mute of both tracks";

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
  // The setting is already on at this point, so the click acts on the stopped track: the first
  // starts and the second gives way, as on the menu's first refresh.
  ui->MusicOff_ButtonClicked();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(SoundControlTest, EffectsSwitchSilencesOnlyTheBubbleAndNextTaskSounds) {
  SoundController* sc = OpenMenu();
  UIController* ui = switches;
  Frames(1);
  StopAll(sc);
  ui->SoundOnButtonClicked();  // the button shown while effects are on: switches them off
  EXPECT_EQ(store().GetInt("GameSounds"), 1);
  EXPECT_TRUE(UIController::isMuteSounds);
  EXPECT_EQ(Shown(ui->SoundButtons), (std::vector<bool>{false, true}));
  // With the effects off, both of these calls must leave their sources silent. The same two calls
  // are repeated after switching on, which proves that they do play otherwise.
  ui->PlayBubbleSound();
  ui->NextTaskSound();
  EXPECT_FALSE(Source(sc->Buttons, 0)->isPlaying());
  EXPECT_FALSE(Source(sc->OtherzSounds, 24)->isPlaying());
  // Other effects still play, and nothing was muted.
  SoundController::Play(sc->Buttons, 1);
  EXPECT_TRUE(Source(sc->Buttons, 1)->isPlaying());
  // The switch works by holding back those two sounds, not by muting sources, so no button sound
  // may be found muted.
  for (const eng::ObjectRef& e : sc->Buttons) EXPECT_FALSE(e->GetComponent<eng::AudioSource>()->mute) << e->name;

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
  OpenMenu();
  Frames(1);
  game::SoundManager* clicks = game::SoundManager::instance.get();
  ASSERT_NE(clicks, nullptr);
  ASSERT_GE(clicks->sounds.size(), 2u);
  eng::GameObject* o = clicks->gameObject();
  // The looping clip stands for sound already in progress; it has to be still running after both
  // clicks.
  clicks->audiosource->clip = clicks->sounds[0];  // something of its own playing
  clicks->audiosource->loop = true;
  clicks->audiosource->Play();
  clicks->BTNCLICK(1);
  clicks->BTNCLICK(0);
  // Looks for the voice that received one-shots. Its list must hold the two clicks in call order,
  // entry 1 and then entry 0, and a stop count of 0 shows that the loop underneath was not
  // interrupted.
  const FakeMixer::Voice* voice = nullptr;
  for (const auto& v : mixer.voices)
    if (!v.oneShots.empty()) voice = &v;
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->oneShots, (std::vector<std::string>{clicks->sounds[1]->path, clicks->sounds[0]->path}));
  EXPECT_EQ(voice->stops, 0);
  EXPECT_TRUE(clicks->audiosource->isPlaying());

  // The next scene's copy removes itself; the first was marked to survive.
  ASSERT_TRUE(world.LoadSceneNow("03_CountrySelection"));
  // The instance is compared before the frame in which the second copy disappears, so the newcomer
  // never replaces the first one, not even briefly.
  EXPECT_EQ(game::SoundManager::instance, clicks);
  EXPECT_TRUE(o->survivesSceneLoad());
  Frames(1);
  EXPECT_EQ(world.FindObjectsOfType<game::SoundManager>().size(), 1u);
}

TEST_F(SoundControlTest, BgSoundObjectSurvivesSceneLoads) {
  eng::GameObject* o = world.CreateObject("BgSound");
  o->AddComponent<game::BgSoundController>()->toggleSoundBtn();
  Frames(1);
  world.LoadSceneNow("02_MainMenu");
  // Comparing pointers shows that the very same object is still there, not another one of the same
  // name.
  EXPECT_EQ(world.Find("BgSound"), o);
}

}  // namespace
}  // namespace shelltest
