// The album panel of the shipped menu as a player sees it: where the big
// picture stands ("2 / 5"), the arrows faded with one picture, the mark on the
// thumbnail of the picture shown large (scrolled into sight in a long strip), a
// tap on a thumbnail showing it large, and the strip's hint before this visit's first photo.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/photo/AlbumImages.h"
#include "game/photo/AlbumStrip.h"
#include "game/photo/GallerySaving.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/testing/FakeGallery.h"
#include "tests/game/ShippedSceneTest.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kCard = "AlbumCanvas/Card/";

class AlbumPanelTest : public test::ShippedSceneTest {
 protected:
  // The gallery posts to the world's queue; the world is handed it once, at its making.
  AlbumPanelTest() : ShippedSceneTest({.gallery = &gallery}), gallery(world.mainThread()) {}
  void SetUp() override {
    ShippedSceneTest::SetUp();
    ASSERT_TRUE(world.LoadSceneNow("02_MainMenu")) << Errors();
    world.Step(kDt);
  }
  // `count` pictures of the album folder, each as wide as 10 + its number; the
  // last one the latest save (of this visit when `thisVisit`).
  void Pictures(int count, bool thisVisit = true) {
    std::string folder = dir / "Makeover";
    fs::create_directories(folder);
    std::string last;
    for (int i = 0; i < count; ++i) {
      eng::Image im;
      im.width = 10 + i;
      im.height = 16;
      im.channels = 3;
      im.pixels.assign(size_t(im.width) * 16 * 3, 120);
      last = folder + "/Makeover_" + std::to_string(100 + i) + ".png";
      std::string error;
      ASSERT_TRUE(eng::WritePng(im, last, error)) << error;
    }
    world.settings().SetString("ImageName", "Makeover_");
    world.settings().SetString("OldPath", count ? last : "");
    game::GallerySaving::CapturePath = thisVisit && count ? last : "";
  }
  void Open() {
    world.Find("AlbumCanvas")->SetActive(true);
    Decoded();
  }
  void Decoded() {
    world.Step(kDt);
    gallery.FinishLoads();
    world.Step(kDt);
  }
  template <class T>
  T* Get(const std::string& path) {
    eng::GameObject* o = world.Find(kCard + path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  game::AlbumImages& Viewer() { return *Get<game::AlbumImages>("OneByOne"); }
  game::AlbumImages& Grid() { return *Get<game::AlbumImages>("Grid"); }
  std::string Counter() { return Get<eng::Text>("OneByOne/Counter/Label")->text; }
  bool ArrowsLive() {
    return Get<eng::Button>("OneByOne/Previous")->interactable && Get<eng::Button>("OneByOne/Next")->interactable;
  }
  bool HintShown() { return world.Find(std::string(kCard) + "Grid/Hint")->activeSelf(); }
  std::vector<eng::Transform*> Thumbnails() { return game::AlbumStrip::Thumbnails(Grid().Parent.get()); }
  // The thumbnails that wear the mark, by their place in the strip.
  std::vector<size_t> Marked() {
    std::vector<size_t> out;
    std::vector<eng::Transform*> cells = Thumbnails();
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i]->gameObject->FindChild("Selected")->activeSelf()) out.push_back(i);
    return out;
  }
  // The width of the picture the big view shows (the pictures differ by width).
  int Shown() { return Get<eng::UIImage>("OneByOne/Picture")->sprite->texture->width; }
  static int WidthOf(const std::string& path) {
    return 10 + std::stoi(fs::path(path).stem().string().substr(9)) - 100;
  }

  static constexpr float kDt = 1.f / 60;
  test::TempDir dir;
  plat::FakeGallery gallery;
};

TEST_F(AlbumPanelTest, TheCounterTheArrowsAndTheMarkFollowThePictureShown) {
  Pictures(3);
  Open();
  ASSERT_EQ(Viewer().files.size(), 3u);
  ASSERT_EQ(Thumbnails().size(), 3u);
  EXPECT_EQ(Counter(), "1 / 3");
  EXPECT_TRUE(ArrowsLive());
  size_t first = size_t(game::AlbumStrip::CurrentIn(Viewer(), Grid()));
  EXPECT_EQ(Marked(), std::vector<size_t>{first});

  Get<eng::Button>("OneByOne/Next")->Click();
  Decoded();
  EXPECT_EQ(Counter(), "2 / 3");
  size_t second = size_t(game::AlbumStrip::CurrentIn(Viewer(), Grid()));
  EXPECT_NE(second, first);
  EXPECT_EQ(Marked(), std::vector<size_t>{second}) << "the mark moves with the picture";

  // A tap on another thumbnail shows its picture large.
  size_t other = 3 - first - second;
  Thumbnails()[other]->gameObject->GetComponent<eng::Button>()->Click();
  Decoded();
  EXPECT_EQ(Viewer().files[size_t(Viewer().a)], Grid().files[other]);
  EXPECT_EQ(Shown(), WidthOf(Grid().files[other]));
  EXPECT_EQ(Counter(), std::to_string(Viewer().a + 1) + " / 3");
  EXPECT_EQ(Marked(), std::vector<size_t>{other});
  EXPECT_FALSE(HintShown()) << "the strip has thumbnails";
}

// The counter's words on one line within what frames them: the pill when it
// shows, else the label's own box.
TEST_F(AlbumPanelTest, OnePictureFadesTheArrowsAndNoneSaysSo) {
  if (plat::Fonts::Locate("sans").empty()) GTEST_SKIP() << "DejaVuSans.ttf is not installed";
  plat::SdlRendererOptions options;
  options.designSize = {1080, 1920};
  auto measure = plat::SdlRenderer::Create(options);
  ASSERT_TRUE(measure);
  struct Case {
    int pictures;
    const char* counter;
    bool hint;
  };
  for (Case c : {Case{0, "No photos yet", true}, Case{1, "1 / 1", false}}) {
    SCOPED_TRACE(c.pictures);
    Pictures(c.pictures);
    Open();
    EXPECT_EQ(Counter(), c.counter);
    EXPECT_FALSE(ArrowsLive()) << "nothing to step to";
    EXPECT_EQ(HintShown(), c.hint);
    const eng::Text& label = *Get<eng::Text>("OneByOne/Counter/Label");
    const eng::UIImage& pill = *Get<eng::UIImage>("OneByOne/Counter");
    eng::TextDraw words;
    words.text = label.text;
    words.font = eng::FontName(label.font);
    words.sizePx = label.fontSize;
    EXPECT_EQ(pill.enabled(), c.pictures > 0);
    EXPECT_LE(measure->MeasureTextWidth(words), pill.enabled() ? pill.size.x - 40 : label.size.x);
    world.Find("AlbumCanvas")->SetActive(false);
  }
}

TEST_F(AlbumPanelTest, BeforeThisVisitsFirstPhotoTheStripSaysWhatWillComeAndMarksNothing) {
  Pictures(2, false);
  Open();
  EXPECT_EQ(Counter(), "1 / 2") << "the big view shows the earlier visits' pictures";
  EXPECT_TRUE(Thumbnails().empty());
  EXPECT_TRUE(HintShown());
  EXPECT_TRUE(Marked().empty());
}

TEST_F(AlbumPanelTest, TheMarkedThumbnailOfALongStripIsScrolledIntoSight) {
  Pictures(14);
  Open();
  auto* view = Get<eng::ScrollView>("Grid/GridView");
  auto inSight = [&](size_t i) {
    eng::Bounds strip = view->ScreenBounds();
    eng::Bounds cell = Thumbnails()[i]->gameObject->GetComponent<eng::UIImage>()->ScreenBounds();
    return cell.min.x >= strip.min.x && cell.max.x <= strip.max.x;
  };
  ASSERT_EQ(Thumbnails().size(), 14u);
  EXPECT_FALSE(inSight(0) && inSight(13)) << "fourteen thumbnails do not fit at once";
  for (int step = 0; step < 14; ++step) {
    SCOPED_TRACE(step);
    size_t current = size_t(game::AlbumStrip::CurrentIn(Viewer(), Grid()));
    EXPECT_TRUE(inSight(current));
    Get<eng::Button>("OneByOne/Previous")->Click();
    Decoded();
  }
}

}  // namespace
