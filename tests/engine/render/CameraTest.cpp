// Which camera the frame is drawn through.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

class CameraTest : public test::WorldTest {};

// Disabled switches off the camera component, Inactive the object that carries it; either one
// rules the camera out.
enum class State { Live, Disabled, Inactive };

struct Candidate {
  bool tagged;
  State state;
};

// The order of cameras is the order they are created in, which decides who is first when no live
// one is tagged.
struct Case {
  const char* what;
  std::vector<Candidate> cameras;
  int main;  // index into cameras, -1: none
};

// Each row builds its cameras in the same world and compares pointers, so an equal-looking camera
// would not pass.
TEST_F(CameraTest, TheMainCameraIsTheLiveTaggedOneElseTheFirstLiveOne) {
  const Case cases[] = {
      {"no camera", {}, -1},
      {"the only one", {{false, State::Live}}, 0},
      {"the tagged one before an earlier one", {{false, State::Live}, {true, State::Live}}, 1},
      {"a disabled tagged one is passed over", {{false, State::Live}, {true, State::Disabled}}, 0},
      {"a tagged one on an inactive object too", {{false, State::Live}, {true, State::Inactive}}, 0},
      {"the first live one, not a disabled one before it", {{false, State::Disabled}, {false, State::Live}}, 1},
      {"none live", {{true, State::Inactive}, {false, State::Disabled}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<eng::Camera*> made;
    for (const Candidate& k : c.cameras) {
      eng::GameObject* o = world.CreateObject("camera");
      if (k.tagged) o->tag = "MainCamera";
      eng::Camera* cam = o->AddComponent<eng::Camera>();
      if (k.state == State::Disabled) cam->SetEnabled(false);
      if (k.state == State::Inactive) o->SetActive(false);
      made.push_back(cam);
    }
    // The index is used only when it is not negative; -1 expects a null pointer.
    EXPECT_EQ(eng::Camera::main(world), c.main < 0 ? nullptr : made[size_t(c.main)]);
    // Cameras left over from this row would otherwise compete in the next.
    world.DestroyAll();
  }
}

}  // namespace
