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
#include <thread>

#include <zlib.h>

#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/run/MainThreadQueue.h"
#include "platform/gallery/DesktopGallery.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/gallery/RowShrinker.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

eng::ImageRef Gradient(int w, int h, int channels = 3) {
  auto im = std::make_shared<eng::Image>();
  im->width = w;
  im->height = h;
  im->channels = channels;
  im->pixels.resize(size_t(w) * h * channels);
  for (size_t i = 0; i < im->pixels.size(); ++i) im->pixels[i] = static_cast<unsigned char>((i * 7) ^ (i >> 9));
  return im;
}

void WritePicture(const std::string& path, int w, int h) {
  std::string error;
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(eng::WritePng(*Gradient(w, h), path, error)) << error;
}

void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Names(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(fs::path(p).filename().string());
  std::sort(out.begin(), out.end());
  return out;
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
  WritePicture(dir / "album/Look2024-01-01_10-00-00.png", 4, 4);
  WritePicture(dir / "album/holiday.png", 4, 4);  // not made by the game: listed too
  WritePicture(dir / "album/sub/deeper.png", 4, 4);
  WriteText(dir / "album/notes.txt", "x");
  WriteText(dir / "album/Look.png.tmp", "half");  // a save under way
  fs::create_directories(dir / "album/folder.png");
  EXPECT_EQ(Names(plat::ListFolder(dir / "album", "*.png")),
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
    WritePicture(path, c.w, c.h);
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

TEST_F(GalleryTest, SaveYieldsThePathAtOnceAndWritesAWholePicture) {
  plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
  eng::ImageRef shot = Gradient(120, 200);
  std::string path = gallery.SaveImage(shot, "Makeover Album", "Look2024-03-05_14-07-09.png");
  EXPECT_EQ(path, dir / "Pictures/Makeover Album/Look2024-03-05_14-07-09.png");
  gallery.FlushSaves();
  eng::Image back;
  std::string error;
  ASSERT_TRUE(eng::ReadPng(path, back, error)) << error;
  EXPECT_EQ(back.width, 120);
  EXPECT_EQ(back.height, 200);
  for (size_t i = 0; i < 120 * 200; ++i)
    ASSERT_EQ(back.pixels[i * 4], shot->pixels[i * 3]) << "pixel " << i;
  EXPECT_EQ(plat::ListFolder(dir / "Pictures/Makeover Album", "*").size(), 1u) << "no temporary file left";
  EXPECT_FALSE(eng::Log::Contains("saved " + path)) << "the worker's line waits for the main thread";
  mainThread.Drain();
  EXPECT_TRUE(eng::Log::Contains("saved " + path));
}

// Names carry the time to the second: a second photo in the same second, or a
// name already in the album, gets a numbered name instead of replacing a photo.
TEST_F(GalleryTest, ASaveNeverReplacesAPictureOfTheSameName) {
  WritePicture(dir / "Pictures/Album/Look_10-00-00.png", 4, 4);
  plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
  std::string first = gallery.SaveImage(Gradient(10, 10), "Album", "Look_10-00-00.png");
  std::string second = gallery.SaveImage(Gradient(12, 12), "Album", "Look_10-00-00.png");
  EXPECT_EQ(first, dir / "Pictures/Album/Look_10-00-00_2.png");
  EXPECT_EQ(second, dir / "Pictures/Album/Look_10-00-00_3.png") << "the first is not on disk yet, but it is taken";
  gallery.FlushSaves();
  eng::Image back;
  std::string error;
  ASSERT_TRUE(eng::ReadPng(dir / "Pictures/Album/Look_10-00-00.png", back, error)) << error;
  EXPECT_EQ(back.width, 4) << "the picture that was there is kept";
  ASSERT_TRUE(eng::ReadPng(second, back, error)) << error;
  EXPECT_EQ(back.width, 12);
}

TEST_F(GalleryTest, AFailedSaveIsAConsoleLineAndNoFileButThePathIsYielded) {
  WriteText(dir / "Pictures/Album", "a file where the album folder should be");
  plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
  std::string path = gallery.SaveImage(Gradient(10, 10), "Album", "Look.png");
  EXPECT_EQ(path, dir / "Pictures/Album/Look.png");
  gallery.FlushSaves();
  mainThread.Drain();
  EXPECT_TRUE(eng::Log::Contains("not saved (" + path));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(GalleryTest, AKillDuringASaveLeavesNoHalfPicture) {
  std::string album = dir / "Pictures/Album";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A large noisy frame takes long enough to encode to be caught mid-write.
    plat::DesktopGallery gallery({dir / "Pictures", false}, mainThread);
    gallery.SaveImage(Gradient(4000, 6000), "Album", "Look.png");
    gallery.FlushSaves();
    _exit(0);
  }
  // Kill once the temporary file has appeared.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  auto temporaryAppeared = [&] {
    std::error_code ec;
    for (auto it = fs::directory_iterator(album, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      if (it->path().filename().string().rfind("Look.png.", 0) == 0) return true;
    return false;
  };
  while (!temporaryAppeared() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save finished before it could be interrupted";
  EXPECT_TRUE(plat::ListFolder(album, "*.png").empty()) << "only a whole picture may carry the .png name";
}

TEST_F(GalleryTest, ScriptedPicksAnswerTheWaitingPickOrTheNextOnTheMainThread) {
  plat::DesktopGallery gallery({dir.str(), false}, mainThread);
  std::vector<std::string> got;
  auto record = [&](const std::optional<std::string>& p) { got.push_back(p.value_or("<cancel>")); };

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
  gallery.PickImage("", "image/*", [&](const std::optional<std::string>&) { got.push_back("second"); });
  EXPECT_TRUE(eng::Log::Contains("already open"));
  gallery.AnswerPick("/b.png");
  mainThread.Drain();
  EXPECT_EQ(got.back(), "/b.png") << "the pick already open keeps the answer";
}

TEST_F(GalleryTest, WithoutAFileChooserThePickIsCancelledWithAConsoleLine) {
  const char* path = std::getenv("PATH");
  std::string saved = path ? path : "";
  setenv("PATH", dir.str().c_str(), 1);  // no zenity in an empty folder
  plat::DesktopGallery gallery({dir.str(), true}, mainThread);
  std::optional<std::optional<std::string>> got;
  gallery.PickImage("", "image/*", [&](const std::optional<std::string>& p) { got = p; });
  setenv("PATH", saved.c_str(), 1);
  EXPECT_FALSE(got);
  mainThread.Drain();
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
  EXPECT_TRUE(eng::Log::Contains("no file chooser"));
}

TEST_F(GalleryTest, TheChoosersAnswerComesFromItsThreadThroughTheMainThreadQueue) {
  // A stand-in chooser: it records its arguments (one a line) and prints the chosen file.
  // The title has shell characters: an argument vector passes them on as they are.
  std::string bin = dir / "bin";
  fs::create_directories(bin);
  {
    std::ofstream z(bin + "/zenity");
    z << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << dir / "args" << "'\necho '/photos/my pick.png'\n";
  }
  fs::permissions(bin + "/zenity", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  std::string saved = path ? path : "";
  setenv("PATH", (bin + ":" + saved).c_str(), 1);
  plat::DesktopGallery gallery({dir.str(), true}, mainThread);
  std::optional<std::optional<std::string>> got;
  gallery.PickImage("Pick; $(touch x)", "image/*", [&](const std::optional<std::string>& p) { got = p; });
  setenv("PATH", saved.c_str(), 1);
  for (int i = 0; i < 500 && !got; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    mainThread.Drain();  // the only place the answer can arrive
  }
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(**got, "/photos/my pick.png") << "the line end is trimmed, the space kept";
  std::ifstream in(dir / "args");
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  EXPECT_EQ(args, (std::vector<std::string>{"--file-selection", "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG",
                                            "--title=Pick; $(touch x)"}));
}

}  // namespace
