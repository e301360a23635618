// The one reader of our small data files: only regular files of a bounded
// size are read, and nothing planted at the path can block or flood it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/io/DataFile.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using eng::DataFileRead;

// Small enough for the cases to write a file of exactly 64 bytes and one of 65.
constexpr size_t kCap = 64;

// One thing to put at the path and the answer it must bring. Cases that are refused leave text at
// its default, so they also demand an empty result.
struct Planted {
  const char* what;
  std::function<void(const std::string&)> plant;
  DataFileRead want;
  std::string text = "";  // what a read gives
};

class DataFileTest : public ::testing::TestWithParam<Planted> {};

TEST_P(DataFileTest, ReadsOnlyABoundedRegularFile) {
  test::TempDir dir;
  std::string path = dir / "data.json";
  GetParam().plant(path);
  // Starts filled, so a refused read that left the caller's old text in place would fail the
  // comparison below.
  std::string text = "stale", error;
  EXPECT_EQ(eng::ReadDataFile(path, kCap, text, error), GetParam().want) << error;
  EXPECT_EQ(text, GetParam().text);
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the reader opens it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The cap is inclusive: 64 bytes are read and 65 are too large. A link is judged by what it leads
// to, so one to a file is read and one to a device is not regular.
INSTANTIATE_TEST_SUITE_P(
    Files, DataFileTest,
    ::testing::Values(
        Planted{"regular", [](const std::string& p) { Write(p, "{\"a\": 1}"); }, DataFileRead::Read, "{\"a\": 1}"},
        Planted{"at_the_cap", [](const std::string& p) { Write(p, std::string(kCap, 'x')); }, DataFileRead::Read,
                std::string(kCap, 'x')},
        Planted{"link_to_a_file",
                [](const std::string& p) {
                  Write(p + ".real", "{}");
                  fs::create_symlink(p + ".real", p);
                },
                DataFileRead::Read, "{}"},
        Planted{"missing", [](const std::string&) {}, DataFileRead::Missing},
        Planted{"under_a_file",
                [](const std::string& p) {
                  Write(p + ".file", "");
                  // The link leads through a plain file as if it were a folder, so nothing can
                  // exist there and the answer is the same as for an absent file.
                  fs::create_symlink(p + ".file/inner", p);
                },
                DataFileRead::Missing},
        Planted{"over_the_cap", [](const std::string& p) { Write(p, std::string(kCap + 1, 'x')); },
                DataFileRead::TooLarge},
        Planted{"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                DataFileRead::NotRegular},
        Planted{"dev_zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, DataFileRead::NotRegular},
        Planted{"folder", [](const std::string& p) { fs::create_directory(p); }, DataFileRead::NotRegular},
        Planted{"link_loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); },
                DataFileRead::Unreadable}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
