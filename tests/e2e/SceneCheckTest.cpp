// The scene generator's check against the registry of the real program: the
// committed scenes are what the generator makes and name only types, fields and
// handlers the program has; a scene that names others is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace {

// Nothing inside is escaped, so the text must hold no single quote itself; the Python probes below
// use only double quotes.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Runs `cmd` in the source tree; its exit status and what it printed.
int RunInSource(const std::string& cmd, std::string& out) {
  // With && the command does not run in the wrong folder if the cd fails; the shell then returns a
  // nonzero status instead.
  std::string full = "cd " + Quoted(MAKEOVER_SOURCE_DIR) + " && " + cmd + " 2>&1";
  // The deleter closes the pipe if appending to the output throws.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(full.c_str(), "r"), pclose);
  if (!pipe) return -1;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
  // release() gives up ownership, so pclose runs exactly once, here, where its status can be read.
  int status = pclose(pipe.release());
  // A shell ended by a signal gives -1, which no real exit status (0 to 255) can be mistaken for.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SceneCheck, TheCommittedScenesAreUpToDateAndNameOnlyWhatTheProgramRegisters) {
  std::string out;
  EXPECT_EQ(RunInSource("python3 scripts/gen_scenes --check --binary " + Quoted(MAKEOVER_LAUNCHER), out), 0) << out;
  // A zero exit status is not enough: output that says something was "not checked" fails the test
  // as well.
  EXPECT_EQ(out.find("not checked"), std::string::npos) << out;
}

TEST(SceneCheck, UnknownTypesFieldsHandlersAndAnimationEventsAreReported) {
  // The document mixes good and bad names: Activate on the ObjectActions component is valid, while
  // Wobbler, speed, Explode and Nope are not. The program's path arrives as sys.argv[1], since
  // with -c Python puts "-c" in argv[0].
  const char* probe = R"PY(
import sys
sys.path.insert(0, "scripts")
from scenes.check import _walk, check_registry, load_registry
doc = {"objects": [
    {"name": "C", "id": "c", "components": [{"type": "ObjectActions"}]},
    {"name": "T", "components": [
        {"type": "Wobbler"},
        {"type": "TweenAnimation", "id": "x", "speed": 2, "onComplete": [
            {"target": "#c", "handler": "Activate"}, {"target": "#c", "handler": "Explode"}]},
        {"type": "Animator", "states": {"S": {"length": 1, "events": [[0.5, "Nope"]]}}}]}]}
for p in check_registry(doc, list(_walk(doc["objects"])), load_registry(sys.argv[1])):
    print(p)
)PY";
  std::string out;
  // -B keeps Python from writing bytecode caches into the source tree.
  ASSERT_EQ(RunInSource("python3 -B -c " + Quoted(probe) + " " + Quoted(MAKEOVER_LAUNCHER), out), 0) << out;
  // Comparing the whole output also proves that the valid names, such as Activate, are not
  // reported.
  EXPECT_EQ(out,
            "T: no component type Wobbler\n"
            "T: TweenAnimation has no field speed\n"
            "T: #c has no handler Explode\n"
            "T: animation S raises Nope, which no component here handles\n");
}

TEST(SceneCheck, AFieldThatLoadsASceneMustNameOne) {
  // Only the second scene name is wrong, so 02_MainMenu must pass unmentioned. If check raised
  // nothing, the probe would print nothing and still exit with 0; the comparison of the output is
  // what would fail.
  const char* probe = R"PY(
import sys
sys.path.insert(0, "scripts")
from scenes.check import SceneCheckError, check
doc = {"objects": [{"name": "Overlay", "components": [
    {"type": "LoadingScript", "LoadNextScene": "02_MainMenu"},
    {"type": "DressupManager", "NextSceneName": "07_Nowhere"}]}]}
try:
    check("probe", doc, "content")
except SceneCheckError as e:
    print(e)
)PY";
  std::string out;
  ASSERT_EQ(RunInSource("python3 -B -c " + Quoted(probe), out), 0) << out;
  EXPECT_EQ(out, "probe:\n  Overlay: NextSceneName 07_Nowhere is no scene\n");
}

}  // namespace
