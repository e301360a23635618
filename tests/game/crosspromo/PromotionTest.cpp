// Promotion panels and the manager that gathers their pictures and links,
// against a table of answers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/IDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/GameTypes.h"
#include "game/crosspromo/Download.h"
#include "game/crosspromo/LoadCp.h"
#include "game/crosspromo/cpManager.h"
#include "platform/testing/FakeHttp.h"
#include "tests/support/TestWorld.h"

namespace {

using game::cpManager;
using game::LoadCp;

// Keeps opened addresses in a list in place of leaving the game, which lets the tests check what a
// tap would open. The network is always reported as reachable, so a failed download comes from the
// HTTP table having no answer.
class RecordingDevice : public eng::IDevice {
 public:
  std::vector<std::string> opened;
  // The manager turns this text into its versionID, which the first test expects to be 1.25.
  std::string version = "1.25";
  void Vibrate() override {}
  void KeepScreenOn(bool) override {}
  bool IsInternetReachable() override { return true; }
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  std::string AppVersion() override { return version; }
  void ShowCursor(bool) override {}
};

// Entry 0 has no link in the scene, entry 1 has one.
constexpr const char* kManager = R"({"objects": [{"name": "Promotions", "components": [{"type": "cpManager",
  "_links": [{"name": "bakery", "TextUrl": "t0", "ImageUrl": "i0"},
             {"name": "pets", "TextUrl": "t1", "ImageUrl": "i1", "Link": "https://scene.example/pets"}],
  "isAdBackendCall": true, "AdsStatusLink": "ads", "bannerAdLink": "banner"}]}]})";

// Builds a scene with one panel by splicing the name and the id into JSON. The references "#pic"
// and "#panel" tie the picture to LoadCp and the button's click to OpenLink. The button starts
// disabled and the badge inactive, so Shown can hold only after something has switched them on.
std::string PromoPanel(int id, const std::string& name) {
  return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": ")" + name + R"(", "id": "panel", "components": [{"type": "LoadCp", "CpID": )" + std::to_string(id) +
         R"(, "YourRawImage": "#pic"}], "children": [
      {"name": "Picture", "id": "pic", "components": [{"type": "RawImage", "size": [300, 200]},
        {"type": "Button", "interactable": false, "onClick": [{"target": "#panel", "handler": "OpenLink"}]}],
       "children": [{"name": "Badge", "active": false}]}]}]}]})";
}

class PromotionTest : public test::WorldTest {
 protected:
  // Passes on the addresses of members that are constructed after the base, so the base can store
  // them here but not use them yet.
  PromotionTest() : WorldTest({.device = &device, .http = &http}) {}
  void SetUp() override {
    WorldTest::SetUp();
    game::RegisterGameTypes();
    // Without the reset, `cpManager::instance` could carry over from an earlier test, and a test
    // that expects no manager would find one.
    eng::TypeRegistry::Instance().ResetAllStatics();
  }
  void AnswerAll() {
    http.AnswerPicture("i0");
    http.AnswerPicture("i1");
    http.AnswerText("t0", "https://store.example/bakery");
    http.AnswerText("t1", "https://store.example/pets");
    // The blank and the newline are deliberate: the raw text is kept as it came, while the number
    // read from it is 2.5.
    http.AnswerText("ads", " 2.5\n");
    http.AnswerText("banner", "on");
  }
  LoadCp* AddPanel(int id, const std::string& name = "Panel") {
    EXPECT_TRUE(Load(PromoPanel(id, name))) << LastError();
    return world.Find("Canvas/" + name)->GetComponent<LoadCp>();
  }
  static bool Shown(LoadCp* p) {
    eng::GameObject* pic = p->YourRawImage->gameObject();
    return p->YourRawImage->enabled() && pic->GetComponent<eng::Button>()->interactable &&
           pic->transform().GetChild(0)->gameObject->activeSelf();
  }
  // Not simply the opposite of Shown: image, button and badge must all be off. A panel with only
  // some of them switched is neither shown nor hidden.
  static bool Hidden(LoadCp* p) {
    eng::GameObject* pic = p->YourRawImage->gameObject();
    return !p->YourRawImage->enabled() && !pic->GetComponent<eng::Button>()->interactable &&
           !pic->transform().GetChild(0)->gameObject->activeSelf();
  }
  // Matches any part of a log line, so a test can give just the text that matters.
  static bool Logged(const std::string& line) {
    for (const std::string& l : eng::Log::Lines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }
  plat::FakeHttp http;
  RecordingDevice device;
};

TEST_F(PromotionTest, ManagerGathersEachPictureAndLinkOnceAndReadsTheStatusTexts) {
  AnswerAll();
  ASSERT_TRUE(Load(kManager)) << LastError();
  // The lists are fetched entry by entry, so the manager needs several frames before everything
  // has arrived.
  Frames(10);
  cpManager* m = cpManager::instance.get();
  ASSERT_NE(m, nullptr);
  for (const char* url : {"i0", "i1", "t0", "t1", "ads", "banner"}) EXPECT_EQ(http.Requests(url), 1) << url;
  EXPECT_TRUE(m->_links[0].CpTexture && m->_links[1].CpTexture);
  EXPECT_EQ(m->_links[0].Link, "https://store.example/bakery");
  EXPECT_EQ(m->_links[1].Link, "https://store.example/pets");
  EXPECT_EQ(m->getAdsStatus, " 2.5\n");
  EXPECT_FLOAT_EQ(m->AdsVersionID, 2.5f);
  EXPECT_EQ(m->getBannerStatus, "on");
  EXPECT_FLOAT_EQ(m->versionID, 1.25f);
  EXPECT_TRUE(Logged("https://store.example/bakery"));
  EXPECT_TRUE(Logged("on"));
  // A later scene's copy removes itself and asks for nothing.
  ASSERT_TRUE(Load(kManager)) << LastError();
  Frames(3);
  EXPECT_EQ(world.FindObjectsOfType<cpManager>().size(), 1u);
  // Two pictures, two links and two status texts make six; the second manager has added nothing.
  EXPECT_EQ(http.TotalRequests(), 6);
}

TEST_F(PromotionTest, ListRoutinesAskOneEntryAtATime) {
  AnswerAll();
  // Holding keeps the prepared answer back until Release, so the picture routine stays at entry 0
  // while the other requests go on.
  http.Hold("i0");
  ASSERT_TRUE(Load(kManager)) << LastError();
  Frames(5);
  EXPECT_EQ(http.Requests("i1"), 0) << "the second picture waits for the first";
  EXPECT_EQ(http.Requests("t1"), 1) << "the links run alongside";
  http.Release("i0");
  Frames(5);
  EXPECT_EQ(http.Requests("i1"), 1);
}

TEST_F(PromotionTest, PanelAfterTheManagerShowsOnItsFirstFrameWithoutRequests) {
  AnswerAll();
  ASSERT_TRUE(Load(kManager)) << LastError();
  Frames(10);
  // Taken after the manager has finished, so any difference later would be a request made by the
  // panel itself.
  int before = http.TotalRequests();
  LoadCp* p = AddPanel(1);
  Frames(1);
  EXPECT_TRUE(Shown(p));
  EXPECT_EQ(p->YourRawImage->texture, cpManager::instance->_links[1].CpTexture);
  EXPECT_EQ(p->link, "https://store.example/pets");
  EXPECT_EQ(http.TotalRequests(), before);
  p->OpenLink();
  EXPECT_EQ(device.opened, std::vector<std::string>{"https://store.example/pets"});
  EXPECT_TRUE(Logged("link is https://store.example/pets"));
}

TEST_F(PromotionTest, NoNetworkLeavesPanelsHiddenAndEachLaterPanelAsksAgain) {
  // No answers were registered, so every request the manager makes fails.
  ASSERT_TRUE(Load(kManager)) << LastError();
  Frames(10);
  cpManager* m = cpManager::instance.get();
  EXPECT_FALSE(m->_links[0].CpTexture);
  EXPECT_FALSE(m->_links[0].Link.has_value()) << "absent stays absent";
  EXPECT_EQ(m->_links[1].Link, "https://scene.example/pets") << "the scene's link is kept";
  EXPECT_EQ(m->getAdsStatus, "");
  EXPECT_FLOAT_EQ(m->AdsVersionID, 0);
  EXPECT_EQ(http.Requests("i0"), 1) << "nothing is retried";
  LoadCp* p = AddPanel(0);
  Frames(5);
  EXPECT_TRUE(Hidden(p));
  // One request came from the manager and one from the panel. Each panel asks for what its entry
  // still lacks when it starts.
  EXPECT_EQ(http.Requests("i0"), 2);
  EXPECT_EQ(http.Requests("t0"), 2) << "an absent link is asked for";
  AddPanel(1, "Other");
  Frames(5);
  EXPECT_EQ(http.Requests("i1"), 2);
  // Entry 1 already has the link from the scene, so the single request for "t1" is the manager's
  // own.
  EXPECT_EQ(http.Requests("t1"), 1) << "a link from the scene is not asked for again";
}

TEST_F(PromotionTest, LinkArrivingAfterThePanelShowsChangesWhatATapOpens) {
  http.AnswerPicture("i1");
  http.AnswerText("t1", "https://store.example/late");
  // Delays the new link until the panel is already showing with the scene's link.
  http.Hold("t1");
  ASSERT_TRUE(Load(kManager)) << LastError();
  LoadCp* p = AddPanel(1);
  Frames(5);
  ASSERT_TRUE(Shown(p));
  // The first tap opens the scene's link and the second the one that arrived in between. OpenLink
  // therefore follows the manager's entry at the time of the tap, not the panel's own `link`.
  p->OpenLink();
  http.Release("t1");
  Frames(3);
  p->OpenLink();
  EXPECT_EQ(device.opened, (std::vector<std::string>{"https://scene.example/pets", "https://store.example/late"}));
  EXPECT_EQ(p->link, "https://scene.example/pets") << "the panel's copy is the link it started with";
}

TEST_F(PromotionTest, ErrorPageBodyIsTakenAsTheAnswer) {
  http.AnswerText("t0", "<h1>Not Found</h1>", 404);
  http.AnswerText("ads", "Service Unavailable", 503);
  ASSERT_TRUE(Load(kManager)) << LastError();
  // Set before the frames in which the answer arrives, so that the last check can tell a value
  // left alone from one reset to 0.
  cpManager::instance->AdsVersionID = 7;
  Frames(5);
  // The status code plays no part: the body of a 404 is stored like any other text.
  EXPECT_EQ(cpManager::instance->_links[0].Link, "<h1>Not Found</h1>");
  EXPECT_EQ(cpManager::instance->getAdsStatus, "Service Unavailable");
  EXPECT_FLOAT_EQ(cpManager::instance->AdsVersionID, 7) << "not a number: unchanged";
}

TEST_F(PromotionTest, PanelRemovedWhileDownloadingCancelsItsRequests) {
  http.Hold("i0");
  http.Hold("t0");
  http.AnswerPicture("i0");
  ASSERT_TRUE(Load(kManager)) << LastError();
  // Cuts the list to entry 0 before any panel or frame, so that requests for entry 1 do not enter
  // the counts below.
  cpManager::instance->_links.resize(1);
  LoadCp* p = AddPanel(0);
  Frames(2);
  EXPECT_EQ(http.Pending(), 4u);  // the manager's and the panel's picture and link
  world.Destroy(p->gameObject());
  Frames(1);
  // Of the four pending requests, the two that belonged to the destroyed panel are gone and the
  // manager's two remain.
  EXPECT_EQ(http.Pending(), 2u);
  http.Release("i0");
  Frames(2);
  EXPECT_TRUE(cpManager::instance->_links[0].CpTexture) << "the manager's own request still lands";
}

TEST_F(PromotionTest, PanelWithoutManagerOrEntryStaysHiddenAndSaysWhy) {
  LoadCp* p = AddPanel(0);
  Frames(2);
  EXPECT_TRUE(Hidden(p));
  EXPECT_TRUE(Logged("no cpManager"));
  ASSERT_TRUE(Load(kManager)) << LastError();
  LoadCp* q = AddPanel(9, "Stray");
  Frames(2);
  EXPECT_TRUE(Hidden(q));
  EXPECT_TRUE(Logged("no promotion entry 9"));
  // With no entry to take a link from, the tap hands the device an empty string.
  q->OpenLink();
  EXPECT_EQ(device.opened, std::vector<std::string>{""}) << "the device refuses what is not a web link";
}

// Surrounding white space and a single sign are accepted, but the rest must be one number. "1.2.3"
// and "2 beta" leave text over, "+-1" has two signs, and "1e99" is beyond the range of a float.
// Such input gives no value at all, not 0, which lets a caller keep what it had.
TEST(ReadDecimal, AcceptsOnlyAWholeDecimalNumber) {
  struct Case {
    const char* text;
    std::optional<float> value;
  } cases[] = {{"1.25", 1.25f}, {" 3\n", 3.f}, {"+2.5", 2.5f}, {"-0.5", -0.5f}, {"1e2", 100.f},
               {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"2 beta", std::nullopt},
               {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e99", std::nullopt}, {"+-1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(game::ReadDecimal(c.text), c.value) << c.text;
}

}  // namespace
