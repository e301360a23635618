// The desktop gallery: album saves that appear whole,
// bounded picture loading, folder listings and picks answered on the main thread.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include <zlib.h>

#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/io/StaleTemporaries.h"
#include "engine/run/MainThreadQueue.h"
#include "platform/gallery/DesktopGallery.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/gallery/RowShrinker.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

eng::ImageRef GalleryGradient(int w, int h, int channels = 3) {
  auto im = std::make_shared<eng::Image>();
  im->width = w;
  im->height = h;
  im->channels = channels;
  im->pixels.resize(size_t(w) * h * channels);
  for (size_t i = 0; i < im->pixels.size(); ++i) im->pixels[i] = static_cast<unsigned char>((i * 7) ^ (i >> 9));
  return im;
}

void WriteGalleryPicture(const std::string& path, int w, int h) {
  std::string error;
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(eng::WritePng(*GalleryGradient(w, h), path, error)) << error;
}

void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(fs::path(p).filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Whether a file whose name starts with `prefix` (a save's temporary file) appeared in `folder` within 20 s.
bool WaitForTemporary(const std::string& folder, const std::string& prefix) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < give_up) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      if (it->path().filename().string().rfind(prefix, 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
  }
  test::TempDir dir;
  eng::MainThreadQueue mainThread;  // drained by hand where a frame would
};

TEST_F(GalleryTest, ListingTakesMatchingFilesOfTheTopLevelOnly) {
  WriteGalleryPicture(dir / "album/Look2024-01-01_10-00-00.png", 4, 4);
  WriteGalleryPicture(dir / "album/holiday.png", 4, 4);  // not made by the game: listed too
  WriteGalleryPicture(dir / "album/sub/deeper.png", 4, 4);
  WriteText(dir / "album/notes.txt", "x");
  WriteText(dir / "album/Look.png.tmp", "half");  // a save under way
  fs::create_directories(dir / "album/folder.png");
  EXPECT_EQ(FileNames(plat::ListFolder(dir / "album", "*.png")),
            (std::vector<std::string>{"Look2024-01-01_10-00-00.png", "holiday.png"}));
  EXPECT_TRUE(plat::ListFolder(dir / "missing", "*.png").empty());
}

TEST_F(GalleryTest, PicturesAreScaledInProportionToTheirLargestSide) {
  struct Case {
    int w, h, maxSide, wantW, wantH;
  };
  const Case cases[] = {{3000, 1000, 1024, 1024, 341}, {1000, 3000, 1024, 341, 1024}, {800, 600, 1024, 800, 600},
                        {300, 200, 0, 300, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " to " + std::to_string(c.maxSide));
    std::string path = dir / ("p" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");
    WriteGalleryPicture(path, c.w, c.h);
    std::string error;
    eng::ImageRef im = plat::LoadPicture(path, c.maxSide, error);
    ASSERT_TRUE(im) << error;
    EXPECT_EQ(im->width, c.wantW);
    EXPECT_EQ(im->height, c.wantH);
    EXPECT_EQ(im->channels, 4);
  }
}

TEST_F(GalleryTest, ScalingAveragesWhatItCovers) {
  // Fine black-and-white stripes become an even grey, not stripes or one colour.
  eng::Image stripes;
  stripes.width = 64;
  stripes.height = 8;
  stripes.channels = 3;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c) stripes.pixels.push_back(x % 2 ? 255 : 0);
  plat::RowShrinker shrink(64, 8, 3, 10, 2);
  for (int y = 0; y < 8; ++y) shrink.AddRow(stripes.pixels.data() + size_t(y) * 64 * 3);
  ASSERT_TRUE(shrink.done());
  eng::Image small = shrink.Take();
  ASSERT_EQ(small.pixels.size(), 10u * 2 * 3);
  for (unsigned char v : small.pixels) EXPECT_NEAR(v, 128, 14);
}

TEST_F(GalleryTest, UnreadableFilesYieldNothingWithAReason) {
  WriteText(dir / "text.png", "this is not a picture");
  WriteText(dir / "cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  // A header declaring 9000 x 9000: refused before any pixels are made.
  std::string ihdr = std::string("IHDR\0\0\x23\x28\0\0\x23\x28\x08\x02\0\0\0", 17);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), uInt(ihdr.size()));
  std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\r", 12) + ihdr;
  for (int shift = 24; shift >= 0; shift -= 8) huge += char((crc >> shift) & 0xFF);
  WriteText(dir / "huge.png", huge);
  WriteText(dir / "huge.jpg", std::string("\xFF\xD8\xFF\xC0\0\x11\x08\x23\x28\x23\x28\x03", 12));
  const char* files[] = {"missing.png", "text.png", "cut.png", "huge.png", "huge.jpg"};
  for (const char* f : files) {
    SCOPED_TRACE(f);
    std::string error;
    EXPECT_FALSE(plat::LoadPicture(dir / f, 0, error));
    EXPECT_FALSE(error.empty());
  }
  plat::DesktopGallery gallery({dir.str(), false}, mainThread);
  EXPECT_FALSE(gallery.LoadImage(dir / "text.png", 0));
  EXPECT_TRUE(eng::Log::Contains("text.png")) << "a console line names the file";
}

TEST_F(GalleryTest, ASaveIsWrittenWholeAndItsOutcomeReachesTheMainThread) {
  plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
  eng::ImageRef shot = GalleryGradient(120, 200);
  std::vector<eng::SaveOutcome> told;
  auto save = gallery.SaveImage(shot, "Makeover Album", "Look2024-03-05_14-07-09.png",
                                [&](const eng::SaveOutcome& o) { told.push_back(o); });
  eng::SaveOutcome outcome = save.get();
  EXPECT_TRUE(outcome.saved()) << outcome.failure;
  std::string path = outcome.path;
  EXPECT_EQ(path, dir / "Pictures/Makeover Album/Look2024-03-05_14-07-09.png");
  eng::Image back;
  std::string error;
  ASSERT_TRUE(eng::ReadPng(path, back, error)) << error;
  EXPECT_EQ(back.width, 120);
  EXPECT_EQ(back.height, 200);
  for (size_t i = 0; i < 120 * 200; ++i)
    ASSERT_EQ(back.pixels[i * 4], shot->pixels[i * 3]) << "pixel " << i;
  EXPECT_EQ(plat::ListFolder(dir / "Pictures/Makeover Album", "*").size(), 1u) << "no temporary file left";
  EXPECT_TRUE(told.empty()) << "the outcome waits for the main thread";
  EXPECT_FALSE(eng::Log::Contains("saved " + path));
  mainThread.Drain();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].path, path);
  EXPECT_TRUE(eng::Log::Contains("saved " + path));
}

// Names carry the time to the second: a second photo in the same second, or a
// name already in the album, gets a numbered name instead of replacing a photo.
TEST_F(GalleryTest, ASaveNeverReplacesAPictureOfTheSameName) {
  WriteGalleryPicture(dir / "Pictures/Album/Look_10-00-00.png", 4, 4);
  plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
  auto first = gallery.SaveImage(GalleryGradient(10, 10), "Album", "Look_10-00-00.png", nullptr);
  auto second = gallery.SaveImage(GalleryGradient(12, 12), "Album", "Look_10-00-00.png", nullptr);
  EXPECT_EQ(first.get().path, dir / "Pictures/Album/Look_10-00-00_2.png");
  EXPECT_EQ(second.get().path, dir / "Pictures/Album/Look_10-00-00_3.png") << "the first was taken before it was on disk";
  eng::Image back;
  std::string error;
  ASSERT_TRUE(eng::ReadPng(dir / "Pictures/Album/Look_10-00-00.png", back, error)) << error;
  EXPECT_EQ(back.width, 4) << "the picture that was there is kept";
  ASSERT_TRUE(eng::ReadPng(second.get().path, back, error)) << error;
  EXPECT_EQ(back.width, 12);
}

TEST_F(GalleryTest, AFailedSaveSaysWhyInPlainWordsAndLeavesNoFile) {
  WriteText(dir / "Pictures/Album", "a file where the album folder should be");
  plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
  std::optional<eng::SaveOutcome> told;
  eng::SaveOutcome outcome =
      gallery.SaveImage(GalleryGradient(10, 10), "Album", "Look.png", [&](const eng::SaveOutcome& o) { told = o; }).get();
  EXPECT_FALSE(outcome.saved());
  EXPECT_EQ(outcome.failure, "the album folder is missing");
  mainThread.Drain();
  ASSERT_TRUE(told);
  EXPECT_FALSE(told->saved());
  EXPECT_TRUE(eng::Log::Contains("not saved (" + outcome.path));
  EXPECT_FALSE(fs::exists(outcome.path));
}

// The end of the game waits for the saves under way, within a bound: the
// outcomes are then in the queue for its last drain, and a save that does not
// end in time is left behind without holding the game.
TEST_F(GalleryTest, FinishingWaitsForTheSavesUnderWayWithinABound) {
  {
    plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
    auto save = gallery.SaveImage(GalleryGradient(600, 900), "Album", "Last.png", nullptr);
    EXPECT_TRUE(gallery.FinishSaves(std::chrono::seconds(20)));
    EXPECT_EQ(save.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  }
  mainThread.Drain();
  EXPECT_TRUE(eng::Log::Contains("saved " + dir / "Pictures/Album/Last.png"));

  std::chrono::steady_clock::duration finishing{};
  {
    plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
    gallery.SaveImage(GalleryGradient(4000, 6000), "Album", "Huge.png", nullptr);
    // A second one queued behind it, so the writer is still busy when asked to
    // finish even if a loaded machine lets the first end in the meantime.
    gallery.SaveImage(GalleryGradient(4000, 6000), "Album", "Queued.png", nullptr);
    ASSERT_TRUE(WaitForTemporary(dir / "Pictures/Album", "Huge.png.")) << "the save never started writing";
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(gallery.FinishSaves(std::chrono::milliseconds(0)));
    finishing = std::chrono::steady_clock::now() - started;
  }
  EXPECT_LT(finishing, std::chrono::milliseconds(500)) << "nothing waits for the big one";
  // The save under way at the finish ends alone, reporting to no one, and the
  // one queued behind it reports nothing either. (On a loaded machine the first
  // may have ended, and said so, before the finish.)
  mainThread.Drain();
  bool firstEndedBefore = eng::Log::Contains("Huge.png");
  std::string running = dir / (firstEndedBefore ? "Pictures/Album/Queued.png" : "Pictures/Album/Huge.png");
  for (int i = 0; i < 100 && !fs::exists(running); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!firstEndedBefore) {
    EXPECT_TRUE(fs::exists(running)) << "the save under way at the finish was not completed";
  }
  mainThread.Drain();
  EXPECT_FALSE(eng::Log::Contains("Queued.png"));
  if (!firstEndedBefore) {
    EXPECT_FALSE(eng::Log::Contains("Huge.png"));
  }
}

TEST_F(GalleryTest, AKillDuringASaveLeavesNoHalfPictureAndItsLeftoverGoesLater) {
  std::string album = dir / "Pictures/Album";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A large noisy frame takes long enough to encode to be caught mid-write.
    plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
    gallery.SaveImage(GalleryGradient(4000, 6000), "Album", "Look.png", nullptr);
    gallery.FlushSaves();
    _exit(0);
  }
  // Kill once the temporary file has appeared.
  WaitForTemporary(album, "Look.png.");
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save finished before it could be interrupted";
  EXPECT_TRUE(plat::ListFolder(album, "*.png").empty()) << "only a whole picture may carry the .png name";
  std::vector<std::string> left = plat::ListFolder(album, "Look.png.*");
  ASSERT_EQ(left.size(), 1u) << "the killed write's temporary file";
  // Its writer is dead, so its lock is gone: the clean-up takes it (here without waiting for it to age).
  EXPECT_EQ(eng::RemoveStaleTemporaries(album, "*.png", std::chrono::seconds(0)),
            (std::vector<std::string>{fs::path(left[0]).filename().string()}));
  EXPECT_TRUE(plat::ListFolder(album, "*").empty());
}

TEST_F(GalleryTest, ScriptedPicksAnswerTheWaitingPickOrTheNextOnTheMainThread) {
  plat::DesktopGallery gallery({dir.str(), false}, mainThread);
  std::vector<std::string> got;
  auto record = [&](const eng::IGallery::PickAnswer& a) { got.push_back(a.path.value_or("<cancel>")); };

  gallery.PickImage("", "image/*", record);
  gallery.AnswerPick("/a.png");
  gallery.AnswerPick(std::nullopt);  // the first pick is answered: this one is for the next
  EXPECT_TRUE(got.empty()) << "answers reach the game only when the frame drains the queue";
  mainThread.Drain();
  EXPECT_EQ(got, (std::vector<std::string>{"/a.png"}));
  gallery.PickImage("", "image/*", record);
  mainThread.Drain();
  EXPECT_EQ(got, (std::vector<std::string>{"/a.png", "<cancel>"}));

  gallery.PickImage("", "image/*", record);
  gallery.PickImage("", "image/*", [&](const eng::IGallery::PickAnswer&) { got.push_back("second"); });
  EXPECT_TRUE(eng::Log::Contains("already open"));
  gallery.AnswerPick("/b.png");
  mainThread.Drain();
  EXPECT_EQ(got.back(), "/b.png") << "the pick already open keeps the answer";
}

}  // namespace
