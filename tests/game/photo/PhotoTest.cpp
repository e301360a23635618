// Photos of the look: the capture's hidden controls, file name and stored
// traces from both camera variants, the show's timing, the pick into the
// picture slot, and the album's folder, listing, stepping and grid.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Settings.h"
#include "engine/render/Canvas.h"
#include "engine/run/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/photo/AlbumImages.h"
#include "game/photo/CaptureName.h"
#include "game/photo/GallerySaving.h"
#include "game/photo/SaveResultText.h"
#include "game/photo/TakeScreenshot.h"
#include "game/photo/TakeScreenshot_Dressup.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/testing/FakeGallery.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
// With the clock fixed here and the zone set to UTC, each capture name in these tests ends in
// 2024-03-05_14-07-09.
constexpr std::time_t kFixedNow = 1709647629;  // 2024-03-05 14:07:09 UTC
constexpr float kFrame = 1.f / 60;

// An RGB picture of one colour, three bytes a pixel and no alpha.
eng::ImageRef Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  auto im = std::make_shared<eng::Image>();
  im->width = w;
  im->height = h;
  im->channels = 3;
  for (int i = 0; i < w * h; ++i) im->pixels.insert(im->pixels.end(), {r, g, b});
  return im;
}

// Makes the missing folders first. The ASSERT leaves only this helper: a failed write marks the
// test as failed, but the caller carries on.
void WritePicture(const std::string& path, int w, int h) {
  fs::create_directories(fs::path(path).parent_path());
  std::string error;
  ASSERT_TRUE(eng::WritePng(*Solid(w, h, 10, 200, 30), path, error)) << error;
}

// A canvas, a fixed clock and a gallery that answers only when a test tells it to. Derived
// fixtures pass further services, such as a renderer, through the constructor.
class PhotoTest : public test::WorldTest {
 protected:
  // The fixture's gallery, and the services a deriving fixture adds.
  explicit PhotoTest(eng::Services services = {}) : WorldTest(WithGallery(services)) {}
  eng::Services WithGallery(eng::Services s) {
    s.gallery = &gallery;
    return s;
  }
  void SetUp() override {
    WorldTest::SetUp();
    world.rendering().SetDesignSize(game::kDesignSize);
    game::RegisterGameTypes();
    // File names use local time, so the zone is pinned, and tzset makes the C library read the
    // changed variable. Otherwise the expected names would depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    // Now is a static hook shared by both camera variants, so this one assignment fixes the time
    // for each.
    game::ScreenshotBase::Now = [] { return kFixedNow; };
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
  }
  eng::GameObject* Child(const std::string& name, eng::GameObject* parent) { return world.CreateObject(name, parent); }
  // `size` is the box on the canvas, while the sprite's own size is the texture's in pixels; a 4
  // by 4 texture can thus fill a 300 by 300 button.
  eng::UIImage* Picture(const std::string& name, eng::ImageRef texture, eng::Vec2 size) {
    eng::GameObject* o = Child(name, canvas);
    auto* im = o->AddComponent<eng::UIImage>();
    im->size = size;
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->sizePx = {float(texture->width), float(texture->height)};
    sprite->texture = texture;
    im->sprite = sprite;
    return im;
  }
  // Works for either camera variant because both have these fields. Each call makes a new set of
  // objects, and `button` then points at the latest camera's button.
  template <class T>
  T* MakeCamera() {
    eng::GameObject* o = Child("Camera", canvas);
    auto* shot = o->AddComponent<T>();
    shot->GameName = "Makeover";
    shot->ScreenShotName = "Look";
    shot->ImageSavePopup = Child("Popup", canvas);
    // The popup must start hidden, since UntilPopup takes its showing as the end of the wait.
    shot->ImageSavePopup->SetActive(false);
    shot->blink = Child("Blink", canvas);
    shot->blink->SetActive(false);
    shot->ScreenShotBar = Child("Bar", canvas);
    // Plain red and left at the canvas centre, so a drawn photo can be checked for it by a single
    // pixel.
    button = Picture("CameraButton", Solid(4, 4, 255, 0, 0), {300, 300});
    shot->DuringCaptreItemActive = {button->gameObject(), shot->ScreenShotBar};
    shot->ScreenImg = Picture("Slot", Solid(4, 4, 0, 0, 255), {400, 400});
    shot->ScreenImg->gameObject()->SetActive(false);
    return shot;
  }
  // Frames until the popup shows; the game time it took.
  float UntilPopup(game::ScreenshotBase* shot) {
    float start = world.time().time;
    // Gives up after 1200 frames, 20 s of game time, so a popup that never comes fails the timing
    // check and does not hang the test. With the popup already up the loop does not run and the
    // result is 0, which is why tests hide it before they wait again.
    for (int i = 0; i < 60 * 20 && !shot->ImageSavePopup->activeSelf(); ++i) world.Step(kFrame);
    return world.time().time - start;
  }
  // The world belongs to the base class and so exists before this member, which needs its
  // main-thread queue to deliver answers. Paths of saved pictures begin with the folder given
  // here.
  plat::FakeGallery gallery{world.mainThread(), "/home/player/Pictures"};
  eng::GameObject* canvas = nullptr;
  eng::UIImage* button = nullptr;
  test::TempDir dir;
};

TEST_F(PhotoTest, FileNameIsThePrefixAndTheLocalDateTime) {
  // Each field is padded to two digits, as in 03 and 05.
  EXPECT_EQ(game::CaptureFileName("Look", kFixedNow), "Look2024-03-05_14-07-09.png");
  EXPECT_EQ(game::CaptureFileName("", kFixedNow), "2024-03-05_14-07-09.png");
  // The added 10:52:51 takes 14:07:09 to 25:00:00, so the date must move to the 6th and the hour
  // to 01.
  EXPECT_EQ(game::CaptureFileName("Look", kFixedNow + 10 * 3600 + 52 * 60 + 51), "Look2024-03-06_01-00-00.png");
  // The pattern of those names, for finding what killed saves left of them.
  auto matches = [](const std::string& prefix, const char* name) {
    // fnmatch returns 0 for a match. FNM_PERIOD keeps wildcards from matching a leading dot.
    return fnmatch(game::CaptureFilePattern(prefix).c_str(), name, FNM_PERIOD) == 0;
  };
  EXPECT_TRUE(matches("Look", "Look2024-03-05_14-07-09.png"));
  EXPECT_TRUE(matches("Look", "Look2024-03-05_14-07-09_2.png")) << "a second photo in the same second";
  EXPECT_FALSE(matches("Look", "Look.png"));
  EXPECT_FALSE(matches("Look", "holiday2024-03-05_14-07-09.png"));
  // Left unescaped, "[*]" would be a set holding just a star and would not match the name's
  // opening bracket.
  EXPECT_TRUE(matches("[*]", "[*]2024-03-05_14-07-09.png")) << "the prefix is taken as it is";
  EXPECT_FALSE(matches("[*]", "x2024-03-05_14-07-09.png"));
}

// Both variants must leave the same traces: the prefix and path in the settings and the path in
// CapturePath. The clock stands still, so the different prefixes are what keep the two names
// apart.
TEST_F(PhotoTest, EveryCaptureRecordsItsNameAndPathWhateverTheVariant) {
  auto* plain = MakeCamera<game::TakeScreenshot>();
  auto* dress = MakeCamera<game::TakeScreenshot_Dressup>();
  dress->ScreenShotName = "Dress";
  plain->TakeAShot();
  Frames(2);
  EXPECT_EQ(world.settings().GetString("ImageName"), "Look");
  // The path is the gallery's root, then GameName as the album, then the file name.
  EXPECT_EQ(world.settings().GetString("OldPath"), "/home/player/Pictures/Makeover/Look2024-03-05_14-07-09.png");
  dress->TakeAShot();
  Frames(2);
  ASSERT_EQ(gallery.saved().size(), 2u);
  EXPECT_EQ(gallery.saved()[1].album, "Makeover");
  EXPECT_EQ(gallery.saved()[1].fileName, "Dress2024-03-05_14-07-09.png");
  EXPECT_EQ(world.settings().GetString("ImageName"), "Dress") << "the last capture wins";
  EXPECT_EQ(world.settings().GetString("OldPath"), gallery.saved()[1].path);
  EXPECT_EQ(game::GallerySaving::CapturePath, gallery.saved()[1].path);
}

TEST_F(PhotoTest, TheShowRunsItsOwnTimingInEachVariant) {
  auto* plain = MakeCamera<game::TakeScreenshot>();
  plain->CameraButtonClicked();
  EXPECT_FALSE(plain->ScreenShotBar->activeSelf()) << "the plain camera hides its bar at once";
  // The tolerance of 0.1 s is six frames.
  EXPECT_NEAR(UntilPopup(plain), 7.0f, 0.1f);
  EXPECT_FALSE(plain->blink->activeSelf());

  // The second camera brings its own hidden popup, so the first one, still up, does not end the
  // second wait.
  auto* dress = MakeCamera<game::TakeScreenshot_Dressup>();
  dress->BorderImage = Child("Border", canvas);
  dress->BorderImage->SetActive(false);
  dress->CameraButtonClicked();
  Frames(3);
  EXPECT_TRUE(dress->BorderImage->activeSelf());
  // The one save counted here is the plain camera's. The dress-up variant saves only on TakeAShot
  // below, and its 3.5 s run from that call.
  EXPECT_EQ(gallery.saved().size(), 1u) << "the dress-up camera button only frames the look";
  dress->TakeAShot();
  EXPECT_FALSE(dress->ScreenShotBar->activeSelf());
  EXPECT_NEAR(UntilPopup(dress), 3.5f, 0.1f);
  EXPECT_EQ(gallery.saved().size(), 2u);
}

// The popup shows the save's outcome: "saved" only for a picture in the
// album, and the stored path keeps naming the last picture that exists.
TEST_F(PhotoTest, APopupTellsAFailedSaveAndThePathsKeepTheLastPictureSaved) {
  // Three shots through one popup: saved, failed, saved. The success words are simply what the
  // labels hold at the start, while the failure words are fields of the component, so it has to
  // keep the first pair in order to put it back.
  auto* shot = MakeCamera<game::TakeScreenshot_Dressup>();
  auto* words = shot->ImageSavePopup->AddComponent<game::SaveResultText>();
  words->Title = Child("Title", shot->ImageSavePopup.get())->AddComponent<eng::Text>();
  words->Body = Child("Body", shot->ImageSavePopup.get())->AddComponent<eng::Text>();
  words->Title->text = "Saved!";
  words->Body->text = "Your look is in the album";
  words->FailedTitle = "Not saved";
  words->FailedBody = "Could not save the photo:\n";

  shot->TakeAShot();
  UntilPopup(shot);
  std::string saved = gallery.saved()[0].path;
  EXPECT_EQ(world.settings().GetString("OldPath"), saved);
  EXPECT_EQ(words->Title->text, "Saved!");
  // Hidden again, or the next UntilPopup would return at once and the labels would be read too
  // early.
  shot->ImageSavePopup->SetActive(false);

  gallery.FailSavesWith("the disk is full");
  shot->TakeAShot();
  UntilPopup(shot);
  EXPECT_EQ(words->Title->text, "Not saved");
  // The body is FailedBody followed by the gallery's own reason; the line break belongs to
  // FailedBody.
  EXPECT_EQ(words->Body->text, "Could not save the photo:\nthe disk is full");
  // A few more frames give a late write the chance to show up before the stored path is compared.
  Frames(5);
  EXPECT_EQ(world.settings().GetString("OldPath"), saved) << "a lost picture is never the stored one";
  EXPECT_EQ(game::GallerySaving::CapturePath, saved);
  shot->ImageSavePopup->SetActive(false);

  gallery.FailSavesWith("");
  shot->TakeAShot();
  UntilPopup(shot);
  EXPECT_EQ(words->Title->text, "Saved!") << "the next good save says so again";
  EXPECT_EQ(words->Body->text, "Your look is in the album");
}

// Where the gallery says it cannot pick, the notice comes up within the call itself, with no frame
// run, and the gallery is not asked.
TEST_F(PhotoTest, APickWithoutAPictureChooserSaysSoOnScreen) {
  auto* shot = MakeCamera<game::TakeScreenshot_Dressup>();
  shot->NoPickerNotice = Child("NoPicker", canvas);
  shot->NoPickerNotice->SetActive(false);
  gallery.SetCanPick(false);
  shot->GetFromGaller();
  EXPECT_TRUE(shot->NoPickerNotice->activeSelf());
  EXPECT_EQ(gallery.picksAsked(), 0);
}

// Here the gallery can pick as far as it knows and is asked; that there is no chooser comes back
// only as an answer, which needs a frame to be delivered.
TEST_F(PhotoTest, APickThatFindsNoChooserToShowSaysSoOnScreen) {
  auto* shot = MakeCamera<game::TakeScreenshot_Dressup>();
  shot->NoPickerNotice = Child("NoPicker", canvas);
  shot->NoPickerNotice->SetActive(false);
  shot->GetFromGaller();
  EXPECT_EQ(gallery.picksAsked(), 1);
  gallery.AnswerNoChooser();
  world.Step(kFrame);
  EXPECT_TRUE(shot->NoPickerNotice->activeSelf());
}

// An off-screen renderer, made before the world that draws with it.
struct OffScreenRenderer {
  // Draws at the design size, so a photo has the pixels of the design, and reads its content from
  // an empty temporary folder.
  OffScreenRenderer() {
    plat::SdlRendererOptions o;
    o.designSize = game::kDesignSize;
    o.contentDir = content.str();
    renderer = plat::SdlRenderer::Create(o);
  }
  test::TempDir content;
  std::unique_ptr<plat::SdlRenderer> renderer;
};

// The order of the bases matters. They are built from left to right, so the renderer exists when
// PhotoTest hands it to the world, and they are taken down in reverse, so it outlives that world.
class PhotoDrawnTest : protected OffScreenRenderer, public PhotoTest {
 protected:
  PhotoDrawnTest() : PhotoTest({.renderer = renderer.get()}) {}
};

TEST_F(PhotoDrawnTest, HiddenControlsAreNotInThePictureAndComeBackOnlyWhenAsked) {
  // Create may yield nothing, and then the world was given a null renderer; the test stops here
  // because there would be no picture to look at.
  ASSERT_TRUE(renderer);
  auto* shot = MakeCamera<game::TakeScreenshot_Dressup>();
  Frames(1);
  shot->TakeAShot();
  Frames(2);
  ASSERT_EQ(gallery.saved().size(), 1u);
  const eng::Image& saved = *gallery.saved()[0].image;
  ASSERT_EQ(saved.width, 1080);
  ASSERT_EQ(saved.height, 1920);
  EXPECT_EQ(saved.channels, 3);
  // Row 960, column 540, three bytes a pixel: the index of the red byte of the middle pixel. The
  // button would put 255 there.
  size_t centre = (size_t(960) * 1080 + 540) * 3;  // where the red camera button sits
  EXPECT_LT(saved.pixels[centre], 100) << "the button must not be in the photo";
  UntilPopup(shot);
  // One more second, to see that nothing after the popup brings the controls back; only
  // GotoGamePlayScene does.
  Frames(60);
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "the controls stay hidden after the popup";
  shot->GotoGamePlayScene();
  EXPECT_TRUE(button->gameObject()->activeSelf());
  EXPECT_TRUE(shot->ScreenShotBar->activeSelf());
}

TEST_F(PhotoTest, APickedPictureFillsTheSlotScaledToItsLongerSide) {
  auto* shot = MakeCamera<game::TakeScreenshot>();
  WritePicture(dir / "wide.png", 3000, 1000);
  WritePicture(dir / "small.png", 300, 200);
  std::ofstream(dir / "broken.png") << "no picture";
  // Holds the sprite from before the picks, so the comparisons below can tell that the slot still
  // has the same object.
  eng::SpriteRef before = shot->ScreenImg->sprite;

  shot->GetFromGaller();
  EXPECT_EQ(gallery.lastMime(), "image/*");
  EXPECT_EQ(gallery.lastTitle(), "");
  // An answer without a path is a cancelled pick.
  gallery.AnswerPick(std::nullopt);
  Frames(1);
  EXPECT_EQ(shot->ScreenImg->sprite, before) << "a cancelled pick changes nothing";

  shot->GetFromGaller();
  // The file exists but is no picture: the failure is logged, the old sprite stays and the slot
  // stays hidden.
  gallery.AnswerPick(dir / "broken.png");
  Frames(1);
  EXPECT_EQ(shot->ScreenImg->sprite, before);
  EXPECT_TRUE(eng::Log::Contains("Couldn't load texture from " + dir / "broken.png"));
  EXPECT_FALSE(shot->ScreenImg->gameObject()->activeSelf());

  // 3000 by 1000 shrinks until the longer side is 1024, and 1000 * 1024 / 3000 gives 341. 300 by
  // 200 is already within that and is not enlarged.
  for (auto [file, w, h] : {std::tuple{"wide.png", 1024, 341}, std::tuple{"small.png", 300, 200}}) {
    shot->GetFromGaller();
    gallery.AnswerPick(dir / file);
    Frames(1);
    const eng::Sprite& s = *shot->ScreenImg->sprite;
    ASSERT_TRUE(s.texture);
    EXPECT_EQ(s.texture->width, w);
    EXPECT_EQ(s.texture->height, h);
    EXPECT_EQ(s.sizePx.x, w);
    EXPECT_EQ(s.pivot.x, 0);
    EXPECT_EQ(s.pivot.y, 0);
    EXPECT_TRUE(shot->ScreenImg->gameObject()->activeSelf());
  }
}

TEST_F(PhotoTest, APickAnsweredAfterTheScreenWentIsDropped) {
  auto* shot = MakeCamera<game::TakeScreenshot>();
  // The file is a good picture, so a missing log line cannot be put down to a failed load.
  WritePicture(dir / "late.png", 20, 20);
  shot->GetFromGaller();
  world.Destroy(shot->gameObject());
  // The frame lets the destruction take effect before the answer arrives.
  Frames(1);
  gallery.AnswerPick(dir / "late.png");
  Frames(1);  // would touch the destroyed behaviour if delivered
  EXPECT_FALSE(eng::Log::Contains("Image path"));
}

// Album tests. The gallery's loads wait until a test finishes them, so the order in which pictures
// arrive is the test's choice.
class AlbumTest : public PhotoTest {
 protected:
  game::AlbumImages* MakeAlbum(bool oneByOne) {
    // Made detached, so the album does not start until Begin; a test can write its files and
    // settings first.
    eng::GameObject* o = world.CreateDetached("Album", canvas);
    auto* album = o->AddComponent<game::AlbumImages>();
    album->isOneByOne = oneByOne;
    album->ScreenImg = Picture("Big", Solid(2, 2, 0, 0, 0), {800, 1200});
    album->Parent = Child("Grid", canvas);
    // The template's 200 by 300 box is also the limit for the size of the thumbnails' textures.
    album->ImgCreateTemplate = Picture("Cell", Solid(2, 2, 0, 0, 0), {200, 300})->gameObject();
    album->ImgCreateTemplate->SetActive(false);
    return album;
  }
  // The gallery's decodes done and handed over at the next frame.
  void Decoded() {
    gallery.FinishLoads();
    Frames(1);
  }
  // Leaves what a capture would leave. The settings last from one run to the next, while
  // CapturePath is a static of this run, and the grid stays empty until there has been a capture
  // in this run.
  void Saved(const std::string& path, const std::string& prefix) {
    world.settings().SetString("OldPath", path);
    world.settings().SetString("ImageName", prefix);
    game::GallerySaving::CapturePath = path;
  }
};

TEST_F(AlbumTest, TheFolderIsCutAtTheFirstOccurrenceOfThePrefix) {
  struct Case {
    const char* path;
    const char* prefix;
    const char* folder;
  };
  // The folder is whatever stands before the prefix's first occurrence in the path, not before the
  // file name. A prefix that does not occur, or an empty path, gives an empty folder.
  const Case cases[] = {
      {"/p/Makeover/Look2024-03-05_14-07-09.png", "Look", "/p/Makeover/"},
      {"/p/LookBook/Makeover/Look2024.png", "Look", "/p/"},  // the folder holds the prefix earlier
      {"/p/Makeover/Look2024.png", "Dress", ""},
      {"", "Look", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::AlbumImages::AlbumFolder(c.path, c.prefix), c.folder) << c.path;
}

TEST_F(AlbumTest, OneByOneListsForeignPicturesTooAndStepsWithWrapAround) {
  std::string folder = dir / "Makeover";
  // The three widths differ, so a width tells which file is shown. The test reads the expected
  // width from the file listed at that index and so assumes no order of the listing.
  WritePicture(folder + "/Look2024-01-01_10-00-00.png", 30, 40);
  WritePicture(folder + "/holiday.png", 50, 20);
  WritePicture(folder + "/Look2024-01-02_10-00-00.png", 10, 10);
  Saved(folder + "/Look2024-01-02_10-00-00.png", "Look");
  game::AlbumImages* album = MakeAlbum(true);
  world.Begin({album->gameObject()});
  Decoded();
  ASSERT_EQ(album->files.size(), 3u);
  // This name lacks the prefix: the prefix finds the folder but does not filter what is in it.
  EXPECT_TRUE(std::count(album->files.begin(), album->files.end(), folder + "/holiday.png"));
  auto shown = [&] { return album->ScreenImg->sprite->texture->width; };
  auto widthOf = [&](int i) {
    std::string error;
    eng::Image im;
    eng::ReadPng(album->files[size_t(i)], im, error);
    return im.width;
  };
  EXPECT_EQ(shown(), widthOf(0));
  // From index 0 of three files, one step back must land on 2 and not on -1.
  album->previous();
  Decoded();
  EXPECT_EQ(album->a, 2) << "previous on the first shows the last";
  EXPECT_EQ(shown(), widthOf(2));
  album->Next();
  Decoded();
  EXPECT_EQ(album->a, 0) << "next on the last shows the first";
  EXPECT_EQ(shown(), widthOf(0));
}

TEST_F(AlbumTest, GridMakesOneCellPerPictureNoLargerThanTheCell) {
  std::string folder = dir / "Makeover";
  for (int i = 0; i < 4; ++i) WritePicture(folder + "/Look" + std::to_string(i) + ".png", 1080, 1920);
  std::ofstream(folder + "/Look9.png") << "broken";
  game::AlbumImages* album = MakeAlbum(false);
  world.Begin({album->gameObject()});
  // Begin ran with no capture recorded, so the grid made nothing. The calls below record one and
  // ask again.
  EXPECT_EQ(album->Parent->transform().children().size(), 0u) << "no capture in this run yet: the grid stays empty";
  Saved(folder + "/Look3.png", "Look");
  album->GetPictureAndShowIt();
  Decoded();
  // A reference to the live child list, so the size checked at the end is the one after the second
  // refresh.
  const auto& cells = album->Parent->transform().children();
  // Four pictures and the broken file: an unreadable file still gets its cell.
  ASSERT_EQ(cells.size(), 5u);
  int pictured = 0;
  for (eng::Transform* cell : cells) {
    const eng::SpriteRef& s = cell->gameObject->GetComponent<eng::UIImage>()->sprite;
    // A cell whose file could not be read keeps the template's sprite, which is how it is told
    // from the others.
    if (s == album->ImgCreateTemplate->GetComponent<eng::UIImage>()->sprite) continue;  // the unreadable file
    ++pictured;
    // 1080 by 1920 is scaled down until its longer side is 300, the longer side of the template's
    // box.
    EXPECT_LE(std::max(s->texture->width, s->texture->height), 300);
    EXPECT_EQ(s->texture->height, 300);
  }
  EXPECT_EQ(pictured, 4);
  album->GetPictureAndShowIt();
  Decoded();
  // Five and not ten: the refresh removes the earlier cells before the count is taken.
  EXPECT_EQ(cells.size(), 5u) << "the old cells are replaced, not added to";
}

// Pictures arrive late and in any order: whatever comes back for an earlier
// step or an earlier opening of the panel never replaces the latest one.
TEST_F(AlbumTest, AnAnswerToAnEarlierRequestNeverReplacesALaterOne) {
  std::string folder = dir / "Makeover";
  // The width follows the digit in the name, so widthOf can work it out from the path: "Look2"
  // gives 10 + 2 = 12.
  for (int i = 0; i < 3; ++i) WritePicture(folder + "/Look" + std::to_string(i) + ".png", 10 + i, 10);
  Saved(folder + "/Look0.png", "Look");
  game::AlbumImages* album = MakeAlbum(true);
  world.Begin({album->gameObject()});
  Decoded();
  auto shown = [&] { return album->ScreenImg->sprite->texture->width; };
  auto widthOf = [&](int i) { return 10 + std::stoi(fs::path(album->files[size_t(i)]).stem().string().substr(4)); };
  // Two steps with no answer in between move from picture 0 to 2 and leave two loads waiting, the
  // first of them no longer wanted.
  album->Next();
  album->Next();
  ASSERT_EQ(gallery.loadsWaiting(), 2u);
  EXPECT_TRUE(gallery.loadAbandoned(0)) << "the step passed over needs decoding no more";
  // Loads are named by their place in the waiting list, oldest first. Finishing number 1 first
  // leaves the older one at place 0.
  gallery.FinishLoad(1);  // the latest step's picture comes first,
  Frames(1);
  EXPECT_EQ(shown(), widthOf(2));
  gallery.FinishLoad(0);  // then the one asked for before it
  Frames(1);
  EXPECT_EQ(shown(), widthOf(2)) << "the earlier answer is dropped";

  // Closing and opening the panel again: the answer for the closed one is dropped too.
  album->Next();
  // Closing the panel does not take its load off the list, and opening it asks anew, so two are
  // waiting again. The opening also starts over at picture 0.
  album->gameObject()->SetActive(false);
  album->gameObject()->SetActive(true);
  ASSERT_EQ(gallery.loadsWaiting(), 2u);
  gallery.FinishLoad(1);
  Frames(1);
  gallery.FinishLoad(0);
  Frames(1);
  EXPECT_EQ(album->a, 0);
  EXPECT_EQ(shown(), widthOf(0));
}

}  // namespace
