/*
 * Checks that plat::KeptAnswers gives back a kept download with its validators, and only for the
 * address it was kept under. The second test overwrites the stored file by hand, so Find has to
 * judge what is on disk at that moment.
 */
#include "platform/http/KeptAnswers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace {

TEST(KeptAnswersTest, AnAnswerComesBackWithItsValidatorsForItsAddressOnly) {
  test::TempDir dir;
  plat::KeptAnswers kept(dir / "downloads");
  // The length is given because the body holds a zero byte: built from the bare literal, the
  // string would end after 7 bytes.
  std::string error, body("\x89PNG\r\n\n\0binary", 15);
  ASSERT_TRUE(kept.Keep("http://h/a.png", {"\"v1\"", "Tue, 01 Dec 2026 10:00:00 GMT", body}, error)) << error;
  auto a = kept.Find("http://h/a.png", 1024);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->etag, "\"v1\"");
  EXPECT_EQ(a->lastModified, "Tue, 01 Dec 2026 10:00:00 GMT");
  EXPECT_EQ(a->body, body);
  EXPECT_FALSE(kept.Find("http://h/b.png", 1024));
  EXPECT_FALSE(kept.Find("http://h/a.png", 10)) << "a body over the download's cap is not taken";
  // A validator that would break the file's lines is dropped; the answer is kept.
  ASSERT_TRUE(kept.Keep("http://h/a.png", {"\"v2\"\r\nX-Evil: 1", "", "new"}, error)) << error;
  EXPECT_EQ(kept.Find("http://h/a.png", 1024)->etag, "");
  EXPECT_EQ(kept.Find("http://h/a.png", 1024)->body, "new");
  EXPECT_TRUE(plat::KeptAnswers("").Keep("http://h/a.png", {"", "", "x"}, error));
  EXPECT_FALSE(plat::KeptAnswers("").Find("http://h/a.png", 1024)) << "no folder keeps nothing";
}

TEST(KeptAnswersTest, FilesThatAreNotOursAreNotTaken) {
  test::TempDir dir;
  plat::KeptAnswers kept(dir.str());
  std::string error;
  ASSERT_TRUE(kept.Keep("http://h/a.txt", {"", "", "link"}, error));
  // Takes the first entry of the folder, which relies on Keep having left just the one file there.
  std::filesystem::path file = std::filesystem::directory_iterator(dir.str())->path();
  // The third text is complete but names another address; the fourth has the right address but
  // lacks the last-modified line.
  for (const char* text : {"", "garbage", "makeover kept answer 1\nurl http://h/other\netag \nlast-modified \n\nx",
                           "makeover kept answer 1\nurl http://h/a.txt\netag \n\nx"}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_FALSE(kept.Find("http://h/a.txt", 1024)) << text;
  }
  // The file has to go first, since a directory cannot be created over it.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_FALSE(kept.Find("http://h/a.txt", 1024)) << "a folder in its place";
}

}  // namespace
