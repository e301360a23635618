// scripts/setup against a stand-in dpkg and apt-get: it leaves a machine that
// has every package alone and installs only what is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

void WriteTool(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

struct Case {
  const char* what;
  const char* missing;  // packages the stand-in dpkg does not know, space-separated
  const char* args;
  const char* apt;      // what apt-get is asked, one call a line
};

class SetupScript : public ::testing::TestWithParam<Case> {};

TEST_P(SetupScript, InstallsOnlyWhatIsMissing) {
  test::TempDir dir;
  std::string bin = dir / "bin", calls = dir / "apt.log";
  std::filesystem::create_directories(bin);
  // dpkg-query -W -f=FORMAT PACKAGE...: "NAME installed" for each package it has.
  WriteTool(bin + "/dpkg-query",
            "shift 2\nfor p in \"$@\"; do case \" $MISSING \" in *\" $p \"*) ;; *) echo \"$p installed\";; esac; done\n");
  WriteTool(bin + "/apt-get", "echo \"$*\" >>" + Quote(calls) + "\n");
  WriteTool(bin + "/sudo", "exec \"$@\"\n");
  // The machine's architectures are never changed: a call to add one would show beside apt-get's calls.
  WriteTool(bin + "/dpkg", "case \"$1\" in --add-architecture) echo \"dpkg $*\" >>" + Quote(calls) + ";; esac\n");
  std::string log = dir / "setup.log";
  std::string cmd = "PATH=" + Quote(bin) + ":\"$PATH\" MISSING=" + Quote(GetParam().missing) + " " +
                    Quote(e2e::SourcePath("scripts/setup")) + " " + GetParam().args;
  ASSERT_EQ(e2e::RunLogged(cmd, log), 0) << e2e::ReadFile(log);
  EXPECT_EQ(e2e::ReadFile(calls), GetParam().apt);
}

INSTANTIATE_TEST_SUITE_P(
    Packages, SetupScript,
    ::testing::Values(Case{"nothing_missing", "", "", ""},
                      Case{"cmake_missing", "cmake", "", "update -qq\ninstall -y -qq --no-install-recommends cmake\n"},
                      Case{"generators_missing", "libpng-dev sox", "--generators",
                           "update -qq\ninstall -y -qq --no-install-recommends libpng-dev sox\n"},
                      Case{"generator_not_asked_for", "sox", "", ""},
                      Case{"debootstrap_package_missing", "debootstrap lintian", "--debootstrap --package",
                           "update -qq\ninstall -y -qq --no-install-recommends debootstrap lintian\n"},
                      Case{"debootstrap_package_nothing_missing", "", "--debootstrap --package", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SetupScriptGroups, AnUnknownGroupIsRefusedNamingTheKnownOnes) {
  test::TempDir dir;
  std::string log = dir / "log";
  EXPECT_EQ(e2e::RunLogged(Quote(e2e::SourcePath("scripts/setup")) + " --everything", log), 2);
  EXPECT_NE(e2e::ReadFile(log).find("unknown group --everything (--generators, --clang, --package, --debootstrap, --web)"), std::string::npos);
}

}  // namespace
