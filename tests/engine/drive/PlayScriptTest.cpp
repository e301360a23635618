/*
 * Checks the script language that drives the game: what parses, what is refused and with which
 * message, and what the commands do to a running world. The parse cases need no world. The run
 * tests pass text through Run, which parses it and plays it on the fixture's world through a Host
 * that steps 0.1 s a frame and counts the frames. A run returns 0 when its checks hold and 1 at a
 * failure, whose script line and finding are then looked up in the log.
 */
#include "engine/Engine.h"
#include "engine/drive/PlayScript.h"
#include "engine/drive/SoundLists.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/run/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace {

struct ParseCase {
  // Becomes the last part of the test's name through the lambda that ends the case list, so it has
  // to be unique and made of letters, digits and underscores.
  const char* what;
  const char* script;
  const char* error;  // empty: parses
};

class PlayScriptParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PlayScriptParseTest, ReportsTheLineAndWhatIsWrong) {
  eng::PlayScript s;
  std::string error;
  bool ok = s.Parse(GetParam().script, "t.play", error);
  // An empty error marks a script that has to parse. Otherwise the text need only occur somewhere
  // in the message, so a case may leave out the file and line.
  if (std::string(GetParam().error).empty()) {
    EXPECT_TRUE(ok) << error;
  } else {
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlayScriptParseTest,
    ::testing::Values(
        ParseCase{"comments_waits_frames_tap_quit",
                  "# comment\n\nwait 1.5\nframes 3\ntap Canvas/Play # trailing\nquit\n", ""},
        ParseCase{"drags_and_moves", "drag 10 20 to 300 400 over 0.5\ndrag A to B\nmove-to 5 6 over 1\n", ""},
        ParseCase{"type_key_expect_log", "type \"Mia Rose\"\nkey return\nexpect-log \"a b\"\n", ""},
        ParseCase{"unknown_command", "wait 1\nwiat 2\n", "t.play:2: unknown command \"wiat\""},
        ParseCase{"wait_without_time", "wait\n", "t.play:1: wrong number of arguments for wait"},
        ParseCase{"negative_wait", "wait -1\n", "t.play:1: \"-1\" is not a number >= 0"},
        ParseCase{"tap_at_not_a_number", "tap-at 10 x\n", "is not a number"},
        ParseCase{"wait_out_of_range", "wait 1e30\n", "t.play:1: wait 1e30 is out of range (at most 3600)"},
        ParseCase{"frames_out_of_range", "frames 3e9\n", "t.play:1: frames 3e9 is out of range (at most 1000000)"},
        ParseCase{"unknown_key", "key space\n", "unknown key \"space\""},
        ParseCase{"sound_expectations", "expect-playing Fx 2\nexpect-silent Fx 0\n", ""},
        ParseCase{"entry_index_not_whole", "expect-silent Fx 1.5\n", "t.play:1: \"1.5\" is not an entry index"},
        ParseCase{"expect_playing_without_index", "expect-playing Fx\n",
                  "wrong number of arguments for expect-playing"},
        ParseCase{"unclosed_quote", "type \"open\n", "t.play:1: unclosed quote"},
        ParseCase{"header_and_wheel",
                  "seed 5\nscene \"02_MainMenu\"\nfps 30\nsetting \"A b\" int -3\n"
                  "setting K text \"x \\\"y\\\" \\\\\"\nwheel 10 20 -1.5\nwait 1\n",
                  ""},
        ParseCase{"seed_after_commands", "wait 1\nseed 3\n",
                  "t.play:2: seed belongs in the header, before the first command"},
        ParseCase{"negative_seed", "seed -1\n", "t.play:1: \"-1\" is not a seed"},
        ParseCase{"seed_too_large", "seed 99999999999999999999\n", "is not a seed"},
        ParseCase{"fps_zero", "fps 0\n", "fps needs a whole number from 1 to 1000"},
        ParseCase{"setting_of_unknown_type", "setting K float 1\n",
                  "expected \"setting KEY int N\" or \"setting KEY text TEXT\""},
        ParseCase{"setting_int_too_large", "setting K int 3000000000\n", "expected \"setting KEY int N\""},
        ParseCase{"wheel_without_notches", "wheel 10 20 up\n", "\"up\" is not a number of notches"},
        ParseCase{"downloads",
                  "download 1 \"http://h/a b\" 200 text \"x\\ny\"\ndownload 2 u 404 file \"r.d/002.bin\"\n"
                  "download 3 u failed \"timeout\"\n",
                  ""},
        ParseCase{"request_number_zero", "download 0 u failed x\n", "t.play:1: \"0\" is not a request number"},
        ParseCase{"failed_download_without_reason", "download 1 u failed\n", "wrong number of arguments for download"},
        ParseCase{"download_without_body_kind", "download 1 u 200 x\n",
                  "expected \"download N URL STATUS text|file BODY\" or"},
        ParseCase{"download_unknown_body_kind", "download 1 u 200 blob x\n", "expected \"download N URL"},
        ParseCase{"download_negative_status", "download 1 u -5 text x\n", "expected \"download N URL"},
        ParseCase{"download_file_absolute", "download 1 u 200 file /etc/passwd\n",
                  "relative to the script, inside its folder"},
        ParseCase{"download_file_climbing_out", "download 1 u 200 file r.d/../../x\n",
                  "relative to the script, inside its folder"},
        ParseCase{"screen_expectations",
                  "expect-text Score \"1 2\"\nexpect-picture Slot lips_*\nexpect-near A 1 -2 0.5\n", ""},
        ParseCase{"expect_text_without_text", "expect-text Score\n", "wrong number of arguments for expect-text"},
        ParseCase{"expect_near_not_a_coordinate", "expect-near A 1 y 3\n", "t.play:1: \"y\" is not a coordinate"},
        ParseCase{"expect_near_negative_tolerance", "expect-near A 1 2 -3\n",
                  "t.play:1: \"-3\" is not a tolerance >= 0"},
        ParseCase{"real_time_with_a_word", "real-time 30\n", "t.play:1: wrong number of arguments for real-time"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlayScriptHeader, SaysHowTheScriptStarts) {
  eng::PlayScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("# a recording\nseed 18446744073709551615\nscene \"05_Spa\"\nfps 30\n"
                      "setting Volume int -2\nsetting Name text \"Mia \\\"M\\\" \\\\\"\nframes 1\n",
                      "t.play", error))
      << error;
  // The largest unsigned 64-bit value: a seed read through a signed or floating-point number would
  // not come back the same.
  EXPECT_EQ(s.start().seed, 18446744073709551615u);
  EXPECT_EQ(s.start().scene, "05_Spa");
  EXPECT_EQ(s.start().fps, 30);
  EXPECT_FALSE(s.start().realTimeLater) << "without a real-time line a paced run keeps the pace from the start";
  eng::Engine world;
  // The parsed settings reach a world through this call. In the stored name the script's escaped
  // quotes and doubled backslash have become plain characters.
  s.start().StoreSettings(world.settings());
  EXPECT_EQ(world.settings().GetInt("Volume"), -2);
  EXPECT_EQ(world.settings().GetString("Name"), "Mia \"M\" \\");
}

class Grabbed : public eng::Behaviour {
 public:
  int downs = 0, drags = 0, ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerDrag() override { ++drags; }
  void OnPointerUp() override { ++ups; }
};

class Host : public eng::ScriptHost {
 public:
  explicit Host(eng::Runtime& w) : world(w) {}
  // The callback may be empty, hence the test. It runs after the step and before the frame is
  // counted.
  void StepFrame(const std::function<void()>& beforePresent) override {
    world.Step(FrameSeconds());
    if (beforePresent) beforePresent();
    ++frames;
  }
  float FrameSeconds() const override { return 0.1f; }
  bool Screenshot(const std::string&, std::string& error) override {
    error = "no renderer";
    return false;
  }
  // Stores the number of frames finished so far, so a 3 means that the line came after the third
  // frame.
  void StartRealTime() override { realTimeFrom.push_back(frames); }
  eng::Runtime& world;
  int frames = 0;
  std::vector<int> realTimeFrom;  // the frames the script's real-time lines came after
};

// A game with one sound list, "Fx".
class FxList : public eng::Behaviour, public eng::SoundLists {
 public:
  // The position in this vector is the entry number a script names. The sources belong to objects
  // of their own; the list just points at them.
  std::vector<eng::AudioSource*> fx;
  bool EntryPlaying(const std::string& list, int index, bool& playing, std::string& error) const override {
    // An unknown list or an index past the end is an error, not silence, so expect-silent on a
    // missing entry fails too.
    if (list != "Fx" || index >= static_cast<int>(fx.size()))
      return error = "no entry " + std::to_string(index) + " in " + list, false;
    playing = fx[static_cast<size_t>(index)]->isPlaying();
    return true;
  }
};

class PlayScriptRunTest : public test::WorldTest {
 protected:
  // Returns the run's own result. The world and the host stay the same between calls in one test,
  // so settings and the frame count carry over.
  int Run(const std::string& text) {
    eng::PlayScript s;
    std::string error;
    EXPECT_TRUE(s.Parse(text, "t.play", error)) << error;
    return s.Run(world, host);
  }
  Host host{world};
};

TEST_F(PlayScriptRunTest, DragMovesOverFramesAndExpectationsReportWhatWasFound) {
  eng::TypeRegistry::Instance().Register<Grabbed>("ScriptGrabbed");
  // The pointer finds the tool through this camera, 10 units away from it, and the tool's 1 by 1
  // collider.
  auto* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 0, -10};
  cam->AddComponent<eng::Camera>();
  auto* tool = world.CreateObject("Tool");
  tool->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
  auto* g = tool->AddComponent<Grabbed>();
  world.settings().SetInt("Volume", 1);

  // The word absent asks that the setting does not exist, which holds for Nope because nothing
  // stored it.
  EXPECT_EQ(Run("drag Tool to 540 200 over 0.5\nexpect-setting Volume 1\nexpect-setting Nope absent\n"), 0);
  EXPECT_EQ(g->downs, 1);
  EXPECT_EQ(g->ups, 1);
  EXPECT_GE(g->drags, 5) << "the pointer moves over five frames, not in one jump";
  // 0.5 s at 0.1 s a frame is five moving frames, which leaves two for the press and the release;
  // the two expect lines add no frames.
  EXPECT_EQ(host.frames, 7);

  EXPECT_EQ(Run("wait 0.3\nexpect-setting Volume 0\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("t.play:2: expect-setting Volume 0"));
  EXPECT_TRUE(eng::Log::Contains("the setting holds \"1\""));
  EXPECT_EQ(Run("expect-active Missing\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("no object named \"Missing\""));
  // This line gets through Parse, as Run requires, and is refused when the command is played. A
  // "wait 1e30" is already refused by Parse.
  EXPECT_EQ(Run("move-to 5 6 over 1e30\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("expected \"over SECONDS\" (0 to 3600)"));
}

TEST_F(PlayScriptRunTest, TheRealTimeLineTellsTheHostWhereThePaceStarts) {
  eng::PlayScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("fps 10\nwait 0.3\nreal-time\nframes 2\n", "t.play", error)) << error;
  EXPECT_TRUE(s.start().realTimeLater);
  EXPECT_EQ(s.Run(world, host), 0);
  // The wait of 0.3 s takes three frames, so the host is told at 3. The real-time line uses no
  // frame itself, and the two after it make 5.
  EXPECT_EQ(host.realTimeFrom, std::vector<int>{3});
  EXPECT_EQ(host.frames, 5);
}

TEST_F(PlayScriptRunTest, SoundExpectationsAskTheGamesSoundLists) {
  // Without sound lists in the game even a check for silence fails, since there is nothing to ask.
  EXPECT_EQ(Run("expect-silent Fx 0\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("the game has no sound lists"));

  auto loop = std::make_shared<eng::AudioClip>();
  loop->length = 1;
  auto& fx = world.CreateObject("Sounds")->AddComponent<FxList>()->fx;
  for (const char* name : {"Fx_0", "Fx_1"}) {
    fx.push_back(world.CreateObject(name)->AddComponent<eng::AudioSource>());
    fx.back()->clip = loop;
    // Looping keeps the one-second clip sounding however many frames the checks take.
    fx.back()->loop = true;
  }
  fx[1]->Play();
  EXPECT_EQ(Run("expect-playing Fx 1\nexpect-silent Fx 0\n"), 0);
  EXPECT_EQ(Run("expect-playing Fx 0\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("Fx entry 0 is silent"));
  fx[1]->Stop();
  EXPECT_EQ(Run("expect-silent Fx 1\nexpect-silent Fx 7\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("t.play:2: expect-silent Fx 7"));
  EXPECT_TRUE(eng::Log::Contains("no entry 7 in Fx"));
}

TEST_F(PlayScriptRunTest, ScreenExpectationsSeeTheTextThePictureAndThePlaceAPlayerSees) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto* score = world.CreateObject("Score", canvas);
  score->transform().localPosition = {100, -200, 0};
  world.CreateObject("Label", score)->AddComponent<eng::Text>()->text = "87";
  world.CreateObject("Title", canvas)->AddComponent<eng::Text>()->text = "WINNER!";
  auto* slot = world.CreateObject("Slot", canvas)->AddComponent<eng::UIImage>();
  auto lips = std::make_shared<eng::Sprite>();
  // Pictures are compared by file name without folder and ending, here lips_2. The star in
  // Makeover_* stands for the rest of the photo's name.
  lips->path = "art/items/lips_2.svg";
  slot->sprite = lips;
  auto photo = std::make_shared<eng::Image>();
  photo->source = "/home/mia/Pictures/Makeover/Makeover_2026-01-02_10-11-12.png";
  world.CreateObject("Photo", canvas)->AddComponent<eng::RawImage>()->texture = photo;
  auto* hat = world.CreateObject("Hat");
  // No sprite is set, so Hat can show a picture but has none. Score has no picture component,
  // which gives a different message below.
  hat->AddComponent<eng::SpriteRenderer>();
  auto* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 0, -10};
  cam->AddComponent<eng::Camera>();

  // The text of Score is found on its child Label. Label sits at the same place, 500 800, so 505
  // 795 is 5 px off both ways, about 7.1 px in all, within the tolerance of 8.
  EXPECT_EQ(Run("expect-text Score 87\nexpect-picture Slot lips_2\nexpect-picture Photo Makeover_*\n"
                "expect-near Score 500 800 0.5\nexpect-near Label 505 795 8\n"),
            0);
  struct Case {
    const char* line;
    const char* found;
  };
  // Canvas has both Label and Title below it, so the check asks for a name instead of choosing
  // one. In the last case 400 600 is 100 px across and 200 px up from 500 800, and the root of
  // 50000 is 223.6.
  for (const Case& c : {Case{"expect-text Score 88", "it shows \"87\""},
                        Case{"expect-text Canvas 87", "it has 2 texts; name the label"},
                        Case{"expect-text Slot 87", "it has no text"},
                        Case{"expect-picture Slot lips_3", "it shows \"lips_2\""},
                        Case{"expect-picture Photo Spa_*", "it shows \"Makeover_2026-01-02_10-11-12\""},
                        Case{"expect-picture Hat hat_1", "it shows no picture"},
                        Case{"expect-picture Score lips_2", "it has no image, sprite or raw image"},
                        Case{"expect-near Score 400 600 10", "it is at 500.0 800.0, 223.6 px away"}}) {
    // Cleared so that a message left by an earlier case cannot satisfy this one.
    eng::Log::Clear();
    EXPECT_EQ(Run(std::string(c.line) + "\n"), 1) << c.line;
    EXPECT_TRUE(eng::Log::Contains(c.found)) << c.line;
  }
  // Hidden things show nothing, whatever they hold.
  slot->SetEnabled(false);
  // Deactivating Score hides the Label below it as well. Both messages still say what the hidden
  // thing holds, which tells a wrong value from a right one that is out of sight.
  score->SetActive(false);
  EXPECT_EQ(Run("expect-picture Slot lips_2\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("its picture is not shown (it holds \"lips_2\")"));
  EXPECT_EQ(Run("expect-text Score 87\n"), 1);
  EXPECT_TRUE(eng::Log::Contains("its label is not shown (it holds \"87\")"));
}

}  // namespace
