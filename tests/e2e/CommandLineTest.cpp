// The real program with command lines and signals a careful (or hostile) user gives it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <thread>

#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace {

using test::Quote;
using test::ReadFile;

struct BadCommand {
  // Becomes the test's name through the generator below, so it must be unique and hold only
  // letters, digits and underscores.
  const char* what;
  const char* arguments;  // "DIR" stands for a folder, "QUIT" for a script that only quits
  const char* message;
};

class BadCommandTest : public ::testing::TestWithParam<BadCommand> {};

// Runs the launcher through the shell and expects exit status 2 with the message somewhere in its
// output. The arguments are pasted in unquoted, so the shell splits them into words.
TEST_P(BadCommandTest, IsRefusedWithAClearMessage) {
  test::TempDir dir;
  std::string args = GetParam().arguments;
  std::ofstream(dir / "quit.play") << "quit\n";
  // Only the first placeholder of each kind is replaced. In `DIR/r.play` the rest of the word
  // stays behind the quoted folder, so the shell reads one path.
  if (size_t at = args.find("DIR"); at != std::string::npos) args.replace(at, 3, Quote(dir.str()));
  if (size_t at = args.find("QUIT"); at != std::string::npos) args.replace(at, 4, Quote(dir / "quit.play"));
  std::string log = dir / "log";
  // Bounded: a command that is not refused but runs on fails here instead of holding the suite.
  std::string cmd = "MAKEOVER_CONTENT=" + Quote(test::SourceDir() + "/content") + " timeout 60 " +
                    Quote(MAKEOVER_LAUNCHER) + " --headless --data-dir " + Quote(dir / "data") + " " + args + " >" + Quote(log) + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  // `timeout` exits with 124 when the 60 seconds are over, so a command that runs on cannot pass
  // for a refusal.
  EXPECT_EQ(WEXITSTATUS(status), 2) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find(GetParam().message), std::string::npos) << ReadFile(log);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BadCommandTest,
    ::testing::Values(BadCommand{"huge_size", "--size 16384x16384 --script QUIT", "--size needs WIDTHxHEIGHT in pixels (each 100 to 4096)"},
                      BadCommand{"script_folder", "--script DIR", "is not a file"},
                      BadCommand{"ads_folder", "--ads DIR --script QUIT", "ad fill file"},
                      BadCommand{"ads_without_file", "--ads", "--ads needs a value"},
                      BadCommand{"record_headless", "--record DIR/r.play", "cannot be combined with --headless"},
                      BadCommand{"checks_alone", "--record-checks --script QUIT", "--record-checks needs --record FILE"},
                      BadCommand{"promo_base_file", "--promo-base file:///etc --script QUIT",
                                 "--promo-base needs an http:// or https:// address"},
                      BadCommand{"monkey_no_time", "--monkey 0", "--monkey needs whole seconds from 1 to 604800"},
                      BadCommand{"monkey_and_script", "--monkey 10 --script QUIT", "--monkey and --script both drive"},
                      BadCommand{"real_time_headless", "--real-time --script QUIT", "--real-time paces a window's --script"},
                      BadCommand{"unknown", "--bogus --script QUIT", "makeover: unknown option \"--bogus\""},
                      BadCommand{"switch_with_value", "--headless=yes --script QUIT", "makeover: --headless takes no value"},
                      BadCommand{"inline_bad_value", "--fps=fast --script QUIT", "makeover: --fps needs a whole number"},
                      BadCommand{"headless_with_nothing_to_play", "", "--headless needs --script FILE or --monkey SECONDS"}),
    [](const auto& info) { return std::string(info.param.what); });

// Output and status of the program run with `args` (both streams).
std::pair<int, std::string> RunProgram(const test::TempDir& dir, const std::string& args) {
  // Each run overwrites the same log. Its text is returned by value, so a test can compare the
  // output of two runs.
  std::string log = dir / "log";
  std::string cmd = "MAKEOVER_CONTENT=" + Quote(test::SourceDir() + "/content") + " " + Quote(MAKEOVER_LAUNCHER) + " " +
                    args + " >" + Quote(log) + " 2>&1";
  int status = std::system(cmd.c_str());
  // The status is -1 when the shell did not exit normally, which matches no status expected here.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(log)};
}

// GNU's forms: the value in the same word for every option that takes one, and the short -h and -V.
TEST(CommandLine, TakesGnuOptionForms) {
  test::TempDir dir;
  // The script checks the scene itself, so the run also shows that the value in `--scene=` was
  // taken, not merely accepted.
  std::ofstream(dir / "scene.play") << "expect-scene 04_CharacterSelection\nquit\n";
  auto [status, log] = RunProgram(dir, "--headless --data-dir=" + Quote(dir / "data") + " --scene=04_CharacterSelection --fps=30" +
                                    " --seed=3 --size=200x300 --script=" + Quote(dir / "scene.play") +
                                    " --ads=" + Quote(test::SourceDir() + "/examples/ads.json"));
  EXPECT_EQ(status, 0) << log;
  auto [versionStatus, version] = RunProgram(dir, "-V");
  EXPECT_EQ(versionStatus, 0);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(version.rfind("makeover ", 0), 0u) << version;
  auto [helpStatus, help] = RunProgram(dir, "-h");
  EXPECT_EQ(helpStatus, 0);
  EXPECT_EQ(help, RunProgram(dir, "--help").second);
  EXPECT_NE(help.find("  -V, --version"), std::string::npos) << help;
}

// Only a window's run asked to keep the clock's pace starts it at a script's real-time line.
TEST(CommandLine, ARealTimeLineLeavesAnUnpacedRunUnpaced) {
  test::TempDir dir;
  std::ofstream(dir / "paced.play") << "wait 0.5\nreal-time\nwait 0.5\nexpect-scene 04_CharacterSelection\n";
  auto [status, log] = RunProgram(dir, "--headless --data-dir " + Quote(dir / "data") +
                                           " --scene 04_CharacterSelection --script " + Quote(dir / "paced.play"));
  EXPECT_EQ(status, 0) << log;
  // The status alone would not show a run that had been slowed down, so the log is searched for
  // the words about pacing.
  EXPECT_EQ(log.find("clock's pace"), std::string::npos) << log;
}

// The README's synopsis is the one --help prints, so it names every option there is.
TEST(CommandLine, ReadmeShowsTheSynopsisOfHelp) {
  test::TempDir dir;
  std::string help = RunProgram(dir, "--help").second;
  std::string synopsis;
  std::istringstream lines(help);
  // The synopsis ends at the first blank line. Seven characters come off each line, "Usage: " from
  // the first and as much indent from the others, so `Usage: makeover` becomes `makeover`. The min
  // keeps substr within a line shorter than seven.
  for (std::string line; std::getline(lines, line) && !line.empty();)
    synopsis += line.substr(line.rfind("Usage: ", 0) == 0 ? 7 : std::min<size_t>(7, line.size())) + "\n";
  std::string readme = ReadFile(test::SourceDir() + "/README.md");
  // The heading, the blank line and the opening fence must match exactly; the text compared runs
  // from there to the next fence.
  size_t running = readme.find("## Running\n\n```\n");
  ASSERT_NE(running, std::string::npos) << "the README has a Running section that starts with the synopsis";
  size_t start = running + std::string("## Running\n\n```\n").size();
  EXPECT_EQ(readme.substr(start, readme.find("```", start) - start), synopsis);
  // The two texts could agree and both lack an option, so a few are looked for by name.
  for (const char* option : {"--software-renderer", "--dump-registry", "--monkey"})
    EXPECT_NE(synopsis.find(option), std::string::npos) << option;
}

// The parameter is the signal to send.
class SignalTest : public ::testing::TestWithParam<int> {};

// A long headless script ends at the next frame with the shell's status for the signal, settings saved.
TEST_P(SignalTest, EndsAHeadlessRunCleanly) {
  test::TempDir dir;
  // The screenshot is the mark that the script is under way, and the long wait after it leaves a
  // run for the signal to end.
  std::ofstream(dir / "long.play") << "wait 2.2\nscreenshot started.png\nwait 3600\n";
  std::string content = "MAKEOVER_CONTENT=" + test::SourceDir() + "/content";
  pid_t child = fork();
  if (child == 0) {
    // putenv keeps the pointer instead of copying the text, so `content` has to live until execl;
    // it is declared outside this block.
    putenv(content.data());
    std::string data = dir / "data", script = dir / "long.play", shots = dir.str(), log = dir / "log";
    freopen(log.c_str(), "w", stdout);
    // Started without a shell, so the signal goes straight to the launched process and the paths
    // need no quoting.
    execl(MAKEOVER_LAUNCHER, MAKEOVER_LAUNCHER, "--headless", "--data-dir", data.c_str(), "--script", script.c_str(),
          "--screenshot-dir", shots.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the exit handlers and the unflushed output the
    // child inherited from the test process; 127 is the shell's status for a command not found.
    _exit(127);
  }
  ASSERT_GT(child, 0);
  // Looks up to 600 times with 50 ms between, so it gives up after about 30 seconds.
  auto waitFor = [](const std::function<bool()>& done) {
    for (int i = 0; i < 600; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50)))
      if (done()) return true;
    return false;
  };
  bool started = waitFor([&] { return std::filesystem::exists(dir / "started.png"); });
  // The kill comes before the assertion, because a failed ASSERT leaves the test at once and the
  // child would run on.
  if (!started) kill(child, SIGKILL);
  ASSERT_TRUE(started) << ReadFile(dir / "log");
  kill(child, GetParam());
  int status = 0;
  // With WNOHANG waitpid returns 0 while the child runs and its pid once it has ended. That call
  // also reaps it and fills `status`, so it must not be waited for again.
  bool ended = waitFor([&] { return waitpid(child, &status, WNOHANG) == child; });
  // SIGKILL cannot be caught, so the blocking wait that follows comes to an end and leaves no
  // zombie.
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  ASSERT_TRUE(ended) << "the run ignored the signal";
  // A signal's default action would end the process without an exit status; a normal exit shows
  // that the program handled it.
  ASSERT_TRUE(WIFEXITED(status)) << "killed instead of ending";
  // SIGTERM is 15 and SIGINT is 2, so the statuses are 143 and 130.
  EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam());
  EXPECT_NE(ReadFile(dir / "data/settings.json").find("ShowBigBanner"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

}  // namespace
