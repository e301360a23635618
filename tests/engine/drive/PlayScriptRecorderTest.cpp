/*
 * Checks that a played session is written as a script which, replayed in a new world, gives the
 * game the same events on the same frames. A Stage holds the world, a tool to press and a text
 * field; both write what reaches them, with the frame number, into one journal. Record feeds input
 * through the recorder while stepping, Replay parses the file and runs it, and the two journals
 * are compared. Answers from outside the game, such as picks, ads and downloads, go through the
 * main thread queue, where the recorder gives them a command and a frame.
 */
#include "engine/Engine.h"
#include "engine/drive/PlayScriptRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/drive/PlayScript.h"
#include "engine/drive/RecordingGallery.h"
#include "engine/drive/RecordingHttp.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/run/Behaviour.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/run/Time.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/http/ScriptedHttp.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeGallery.h"
#include "platform/testing/FakeHttp.h"
#include "tests/support/Files.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestWorld.h"

namespace {

using Journal = std::vector<std::string>;  // "FRAME what", as the game saw it

class Noted : public eng::Behaviour {
 public:
  // Has to be set before the first pointer event, since Note writes straight through it; Stage
  // points it at its own journal.
  Journal* journal = nullptr;
  void OnPointerDown() override { Note("down"); }
  void OnPointerDrag() override { Note("drag"); }
  void OnPointerUp() override { Note("up"); }
  void Note(const std::string& what) { journal->push_back(std::to_string(world().time().frameCount) + " " + what); }
};

// Asks for its downloads when it starts; notes when each ends, with what, and
// when the device's internet comes or goes.
class Fetcher : public eng::Behaviour {
 public:
  Journal* journal = nullptr;
  // Order matters: the requests are made in this order, and the recording numbers its download
  // lines by it. Has to be filled before the first step, because Start reads it once.
  std::vector<std::pair<std::string, eng::HttpBody>> asks;
  void Start() override {
    for (auto& [url, kind] : asks) requests.push_back(std::make_shared<eng::HttpRequest>(world().http->Get(url, kind)));
    online = world().device->IsInternetReachable();
  }
  void Update() override {
    std::string frame = std::to_string(world().time().frameCount) + " ";
    for (size_t i = 0; i < requests.size(); ++i) {
      // A request is written down on the first Update that finds it done; noted keeps later frames
      // from writing it again.
      if (!requests[i]->isDone() || noted.count(i)) continue;
      noted.insert(i);
      const eng::HttpResult& r = requests[i]->result();
      std::string picture = r.picture ? std::to_string(r.picture->width) + "x" + std::to_string(r.picture->height) : "";
      // Address and status, then the text, the picture's size (3x2 for the test picture) and the
      // error, joined so that a difference in one of them shows when journals are compared.
      journal->push_back(frame + asks[i].first + " " + std::to_string(r.status) + " " + r.text + picture + r.error);
    }
    // online still holds the previous frame's state here, so a change away from true reads as
    // offline.
    if (world().device->IsInternetReachable() != online) journal->push_back(frame + (online ? "offline" : "online"));
    online = world().device->IsInternetReachable();
  }
  std::vector<std::shared_ptr<eng::HttpRequest>> requests;  // shared: components are copyable
  std::set<size_t> noted;
  bool online = true;
};

// The focused text field: what it is given, at which frame.
class NotedField : public eng::KeyboardFocus {
 public:
  NotedField(eng::Runtime& w, Journal& j) : world_(w), journal_(j) { Set(this); }
  ~NotedField() override { Clear(this); }
  void OnTextTyped(const std::string& utf8) override {
    Note("type " + utf8);
    // Appending to the Name setting lets typing leave a trace in the settings, which the
    // recording's closing expect-setting line can check.
    world_.settings().SetString("Name", world_.settings().GetString("Name") + utf8);
  }
  void OnKey(eng::Key key) override { Note("key " + std::to_string(static_cast<int>(key))); }
  void OnFocusLost() override {}

 private:
  void Note(const std::string& what) { journal_.push_back(std::to_string(world_.time().frameCount) + " " + what); }
  eng::Runtime& world_;
  Journal& journal_;
};

// A camera and one object to press on, its pointer events and the focused field's input noted.
struct Stage {
  // `queue`: the one the services given post to, made before them.
  explicit Stage(eng::Services services = {}, std::unique_ptr<eng::MainThreadQueue> queue = nullptr)
      : world("", "", services, std::move(queue)) {
    eng::Log::SetEcho(false);
    eng::RegisterEngineTypes();
    eng::TypeRegistry::Instance().Register<Noted>("RecorderNoted");
    eng::TypeRegistry::Instance().Register<Fetcher>("RecorderFetcher");
    auto* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<eng::Camera>();
    tool = world.CreateObject("Tool");
    tool->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
    tool->AddComponent<Noted>()->journal = &journal;
  }
  eng::Vec2 ToolOnScreen() {
    eng::Vec2 p;
    EXPECT_TRUE(eng::PlayScript::ScreenCenter(*tool, p));
    return p;
  }
  eng::Engine world;
  eng::GameObject* tool = nullptr;
  Journal journal;
  // Declared last because it holds references to world and journal: they are built before it and
  // destroyed after it.
  NotedField field{world, journal};
};

class RecorderHost : public eng::ScriptHost {
 public:
  explicit RecorderHost(eng::Runtime& w) : world(w) {}
  void StepFrame(const std::function<void()>&) override { world.Step(FrameSeconds()); }
  float FrameSeconds() const override { return 1.f / 60; }
  bool Screenshot(const std::string&, std::string& error) override { return error = "none", false; }
  eng::Runtime& world;
};

// Steps a recorded world as the window does; `input(frame)` is what the player did
// just before that frame.
void Record(eng::Runtime& world, eng::PlayScriptRecorder& recorder, int frames, const std::function<void(int)>& input) {
  for (int frame = 0; frame < frames; ++frame) {
    // The input has to come before BeforeStep so that the recorder can take it up for the coming
    // frame. In a new world input(n) runs after n finished frames: text typed at 20 is noted as
    // frame 20, before the step, while the network change made at 12 is seen by Update in frame
    // 13.
    input(frame);
    recorder.BeforeStep(world);
    world.Step(1.f / 60);
    recorder.AfterStep(world);
  }
}

int Replay(const std::string& file, eng::Runtime& world) {
  eng::PlayScript script;
  std::string error;
  EXPECT_TRUE(script.Parse(test::ReadFile(file), file, error)) << error;
  // The header's settings go in before the host runs a frame, so the replay starts from the values
  // the session started with.
  script.start().StoreSettings(world.settings());
  RecorderHost host(world);
  return script.Run(world, host);
}

TEST(PlayScriptRecorder, ASessionReplaysOnTheSameFramesAndItsChecksHold) {
  test::TempDir dir;
  std::string file = dir / "session.play";
  Journal recorded;
  {
    Stage stage;
    stage.world.settings().SetInt("Volume", 2);
    eng::PlayScriptRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, {42, "Start Scene", 60}, stage.world, error)) << error;
    eng::Vec2 at = stage.ToolOnScreen();
    Record(stage.world, recorder, 40, [&](int frame) {
      if (frame == 3) {
        // A quick press, drag and release between two frames: spread over frames, as a script plays them.
        recorder.Press(at);
        recorder.MoveTo(at + eng::Vec2{10.004f, 0});
        recorder.MoveTo(at + eng::Vec2{30, 5});
        recorder.Release(at + eng::Vec2{31, 5});
      }
      if (frame == 20) {
        // Two Type calls before the same frame reach the field as one text, with the key after it.
        // The quotes, the backslash and the line end exercise the script's escaping.
        recorder.Type("say \"hi\" \\o/");
        recorder.Type("!\r\n");
        recorder.PressKey(eng::Key::Backspace);
      }
    });
    // true asks for closing checks, the expect-active and expect-setting lines looked for below.
    // With false, as in the flush test, nothing is added at the end.
    recorder.Finish(stage.world, true);
    recorded = stage.journal;
  }
  std::string text = test::ReadFile(file);
  // The header has to start where the first "seed" stands. Seed, scene and fps are those given to
  // Open; Volume was already in the settings when the recording was opened.
  EXPECT_EQ(text.find("seed 42\nscene \"Start Scene\"\nfps 60\nsetting \"Volume\" int 2\n"), text.find("seed"))
      << text;
  EXPECT_NE(text.find("frames 3\npress-at "), std::string::npos) << text;
  EXPECT_NE(text.find("type \"say \\\"hi\\\" \\\\o/!\\r\\n\"\nkey backspace\n"), std::string::npos) << text;
  EXPECT_NE(text.find("expect-active \"Tool\""), std::string::npos) << text;
  EXPECT_NE(text.find("expect-setting \"Name\" \"say \\\"hi\\\" \\\\o/!\\r\\n\""), std::string::npos) << text;
  // Four pointer notes, then the joined text at index 4 and the key at index 5.
  ASSERT_EQ(recorded.size(), 6u);
  EXPECT_EQ(recorded[4], "20 type say \"hi\" \\o/!\r\n");

  Stage replay;
  eng::PlayScript header;
  std::string error;
  ASSERT_TRUE(header.Parse(text, file, error)) << error;
  EXPECT_EQ(header.start().seed, 42u);
  EXPECT_EQ(header.start().scene, "Start Scene");
  EXPECT_EQ(Replay(file, replay.world), 0) << eng::Log::Lines().back();
  EXPECT_EQ(replay.journal, recorded);

  // The checks see what a different session would change.
  Stage other;
  // With the tool inactive the recorded expect-active line cannot hold, and a failed check makes
  // the run return 1.
  other.tool->SetActive(false);
  EXPECT_EQ(Replay(file, other.world), 1);
}

TEST(PlayScriptRecorder, OutsideAnswersGetAFrameOfTheirOwnAsTheirCommand) {
  test::TempDir dir;
  std::string file = dir / "answers.play";
  Stage stage;
  eng::PlayScriptRecorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.Open(file, {1, "S", 60}, stage.world, error)) << error;
  std::vector<long> answered;
  auto answer = [&] { answered.push_back(stage.world.time().frameCount); };
  Record(stage.world, recorder, 10, [&](int frame) {
    if (frame == 2) {
      recorder.Press(stage.ToolOnScreen());
      stage.world.mainThread().PostAnswer("ad-shown \"Banner\"", answer);
    }
  });
  // Posted before frame 3, seen by the recorder at that frame's drain, run at the next.
  EXPECT_EQ(answered, (std::vector<long>{4}));
  recorder.Finish(stage.world, false);
  eng::Vec2 at = stage.ToolOnScreen();
  // The ten frames add up as 2 quiet ones, 1 for the press, 1 for the ad answer and 6 quiet ones.
  // The answer gets its own command after the press, although both came in before the same step.
  std::string press = "press-at " + eng::PlayScriptRecorder::Number(at.x) + " " + eng::PlayScriptRecorder::Number(at.y);
  EXPECT_NE(test::ReadFile(file).find("frames 2\n" + press + "\nad-shown \"Banner\"\nframes 6\n"), std::string::npos)
      << test::ReadFile(file);

  stage.world.mainThread().PostAnswer("ad-shown \"Banner\"", answer);
  stage.world.Step(1.f / 60);
  EXPECT_EQ(answered.back(), stage.world.time().frameCount) << "after the recording, answers go straight on";
}

TEST(PlayScriptRecorder, GalleryPicksAreWrittenAsTheCommandsThatAnswerThem) {
  test::TempDir dir;
  std::string file = dir / "picks.play";
  // Made first because the gallery and its recording wrapper take a reference to it. Moving the
  // unique_ptr into the Stage hands over ownership and leaves the queue at the same address, so
  // the references stay good.
  auto queue = std::make_unique<eng::MainThreadQueue>();
  plat::FakeGallery fake{*queue};
  eng::PlayScriptRecorder recorder;
  eng::RecordingGallery gallery(fake, recorder, *queue);
  Stage stage({.gallery = &gallery}, std::move(queue));
  std::string error;
  ASSERT_TRUE(recorder.Open(file, {1, "S", 60}, stage.world, error)) << error;
  std::vector<std::string> picked;
  auto pick = [&] {
    gallery.PickImage("", "image/*", [&](const eng::IGallery::PickAnswer& answer) {
      picked.push_back(std::to_string(stage.world.time().frameCount) + " " + answer.path.value_or("cancelled"));
    });
  };
  Record(stage.world, recorder, 12, [&](int frame) {
    if (frame == 1) pick();
    if (frame == 2) fake.AnswerPick("/pictures/a \"b\".png");
    if (frame == 6) pick();
    if (frame == 7) fake.AnswerPick(std::nullopt);
  });
  recorder.Finish(stage.world, false);
  // The pick is answered after frame 2, met by the recorder in frame 3 and given to the game in
  // frame 4; the cancel goes 7, 8, 9 in the same way. As a script that is 3 quiet frames, one for
  // pick-file, 4 quiet frames, and pick-cancel on the ninth.
  EXPECT_EQ(picked, (std::vector<std::string>{"4 /pictures/a \"b\".png", "9 cancelled"}));
  EXPECT_NE(test::ReadFile(file).find("frames 3\npick-file \"/pictures/a \\\"b\\\".png\"\nframes 4\npick-cancel\n"),
            std::string::npos)
      << test::ReadFile(file);
}

// What the downloads brought, and when, comes back in the replay from the
// recording alone: texts in the lines, pictures in files beside it, failures
// as failures; a request still waiting at the end waits in the replay too. A
// change of the route is written where the game first sees it.
TEST(PlayScriptRecorder, DownloadsAndRouteChangesReplayOnTheSameFrames) {
  test::TempDir dir;
  std::string file = dir / "downloads.play";
  const std::vector<std::pair<std::string, eng::HttpBody>> asks = {
      {"http://h/link.txt", eng::HttpBody::Text},   {"http://h/p.png", eng::HttpBody::Picture},
      {"http://h/gone.txt", eng::HttpBody::Text},   {"http://h/late.txt", eng::HttpBody::Text},
      {"http://h/odd.txt", eng::HttpBody::Text}};
  std::string png = test::PngBytes(3, 2);
  Journal recorded;
  {
    auto queue = std::make_unique<eng::MainThreadQueue>();
    plat::FakeDevice device;
    plat::FakeHttp fake;
    fake.AnswerText("http://h/link.txt", "https://x.example/a?b=\"c\"", 200);
    eng::HttpResult picture;
    picture.networkError = false, picture.status = 200, picture.text = png;
    std::string error;
    picture.picture = plat::DecodePicture(png, 0, "p", error);
    fake.Answer("http://h/p.png", picture);
    // The explicit length keeps the zero byte after the "a", where a plain C string would end. The
    // literal has 7 characters, so a length of 8 also takes in its closing zero; the body has to
    // come through the script line with both.
    fake.AnswerText("http://h/odd.txt", std::string("a\0b\\\r\n\"", 8), 404);
    // Held back, so this request is still waiting at the end: it gets no download line, and the
    // journal has four results plus the offline note.
    fake.Hold("http://h/late.txt");
    // Given the script's path, it puts the picture's bytes in the folder downloads.play.d beside
    // the script, in a file numbered like the request.
    eng::RecordingHttp http(fake, *queue, file);
    Stage stage({.device = &device, .http = &http}, std::move(queue));
    eng::PlayScriptRecorder recorder;
    ASSERT_TRUE(recorder.Open(file, {1, "S", 60}, stage.world, error)) << error;
    auto* fetcher = stage.tool->AddComponent<Fetcher>();
    fetcher->journal = &stage.journal;
    fetcher->asks = asks;
    Record(stage.world, recorder, 20, [&](int frame) {
      // The change is handed over together with its command, so the script line and the effect
      // belong to the same frame.
      if (frame == 12) recorder.Note("network offline", [&] { device.reachable = false; });
    });
    recorder.Finish(stage.world, false);
    recorded = stage.journal;
  }
  std::string text = test::ReadFile(file);
  EXPECT_NE(text.find("download 1 \"http://h/link.txt\" 200 text \"https://x.example/a?b=\\\"c\\\"\"\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("download 2 \"http://h/p.png\" 200 file \"downloads.play.d/002.bin\"\n"), std::string::npos)
      << text;
  // The file holds the bytes as they were downloaded, not a picture encoded again.
  EXPECT_EQ(test::ReadFile(dir / "downloads.play.d/002.bin"), png);
  EXPECT_NE(text.find("download 3 \"http://h/gone.txt\" failed \"no answer for http://h/gone.txt\"\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("late.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("\nnetwork offline\nframes "), std::string::npos) << text;
  ASSERT_EQ(recorded.size(), 5u);
  EXPECT_EQ(recorded.back(), "13 offline");

  auto queue = std::make_unique<eng::MainThreadQueue>();
  plat::FakeDevice device;
  // No answers are set up on this side: the results come from the script's download lines. The
  // same asks in the same order keep the request numbers matching.
  plat::ScriptedHttp http(plat::HttpLimits{}, *queue);
  Stage replay({.device = &device, .http = &http}, std::move(queue));
  auto* fetcher = replay.tool->AddComponent<Fetcher>();
  fetcher->journal = &replay.journal;
  fetcher->asks = asks;
  EXPECT_EQ(Replay(file, replay.world), 0) << eng::Log::Lines().back();
  EXPECT_EQ(replay.journal, recorded);
}

// Each flush leaves a whole script: the quiet frames so far are its last line,
// written over by the next flush as they grow.
TEST(PlayScriptRecorder, EveryFlushLeavesTheSessionSoFarAsWholeLines) {
  test::TempDir dir;
  std::string file = dir / "flushed.play";
  Stage stage;
  // With an interval of zero a flush is due at each step, so the file can be read between the
  // Record calls.
  eng::PlayScriptRecorder recorder(std::chrono::milliseconds(0));
  std::string error;
  ASSERT_TRUE(recorder.Open(file, {1, "S", 60}, stage.world, error)) << error;
  std::string header = test::ReadFile(file);
  auto body = [&] { return test::ReadFile(file).substr(header.size()); };
  Record(stage.world, recorder, 9, [](int) {});
  EXPECT_EQ(body(), "frames 9\n");
  Record(stage.world, recorder, 141, [](int) {});
  EXPECT_EQ(body(), "frames 150\n");
  Record(stage.world, recorder, 3, [&](int frame) {
    if (frame == 0) recorder.PressKey(eng::Key::Return);
  });
  // The key takes one of the three frames, which leaves 2 quiet ones. The frames 150 line is
  // closed by then and is no longer written over.
  EXPECT_EQ(body(), "frames 150\nkey return\nframes 2\n");
  recorder.Finish(stage.world, false);
  EXPECT_EQ(body(), "frames 150\nkey return\nframes 2\n");
}

// A script's `frames` takes at most a million: a longer quiet stretch (a window
// left open for hours) is written as several lines, so the recording still reads.
TEST(PlayScriptRecorder, AQuietStretchLongerThanAScriptLineTakesIsSplit) {
  test::TempDir dir;
  std::string file = dir / "idle.play";
  Stage stage;
  eng::PlayScriptRecorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.Open(file, {1, "S", 60}, stage.world, error)) << error;
  std::string header = test::ReadFile(file);
  // The recorder counts frames in BeforeStep, so the world need not be stepped here. 2000005
  // frames make two full lines of a million and a rest of 5.
  for (int frame = 0; frame < 2000005; ++frame) recorder.BeforeStep(stage.world);
  recorder.PressKey(eng::Key::Return);
  recorder.BeforeStep(stage.world);
  recorder.Finish(stage.world, false);
  std::string text = test::ReadFile(file);
  EXPECT_EQ(text.substr(header.size()), "frames 1000000\nframes 1000000\nframes 5\nkey return\n");
  eng::PlayScript script;
  EXPECT_TRUE(script.Parse(text, file, error)) << error;
}

TEST(PlayScriptRecorder, AFileThatCannotBeMadeIsAClearError) {
  Stage stage;
  eng::PlayScriptRecorder recorder;
  std::string error;
  EXPECT_FALSE(recorder.Open("/nonexistent-folder/x.play", {1, "S", 60}, stage.world, error));
  EXPECT_NE(error.find("cannot write the recording /nonexistent-folder/x.play"), std::string::npos) << error;
}

}  // namespace
