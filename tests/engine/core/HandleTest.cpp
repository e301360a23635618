/*
 * Checks that handles to objects and components become empty once their target is destroyed, and
 * that work waiting for such a target is dropped. That work covers delayed calls, tween
 * completions and tasks posted to the main thread, including from another thread. Destroy takes
 * effect at the end of a frame, so the tests step a frame before they look. The last test listens
 * to the notice sent for each destruction.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/run/Behaviour.h"
#include "engine/run/MainThreadQueue.h"
#include "tests/engine/anim/AnimProbe.h"

namespace {

using animtest::Probe;

class Pointing : public eng::Behaviour {
 public:
  eng::ObjectRef other;
  eng::Ref<Probe> probe;
  // Both fields are described by name, so a scene can fill them. The name of an object is enough
  // for either: the Probe reference resolves to the Probe on that object.
  static void Describe(eng::TypeBuilder<Pointing>& t) { t.Field("other", &Pointing::other).Field("probe", &Pointing::probe); }
};

class HandleTest : public animtest::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    // The type must be registered before a scene that names HandlePointing is loaded.
    eng::TypeRegistry::Instance().Register<Pointing>("HandlePointing");
  }
};

TEST_F(HandleTest, AHandleToADestroyedTargetIsEmptyAndNeverReachesTheNextTenant) {
  ASSERT_TRUE(Load(R"({"objects": [
      {"name": "A", "components": [{"type": "HandlePointing", "other": "B", "probe": "B"}]},
      {"name": "B", "components": [{"type": "AnimProbe"}]}]})"));
  auto* a = world.Find("A")->GetComponent<Pointing>();
  eng::GameObject* b = world.Find("B");
  ASSERT_EQ(a->other.get(), b);
  ASSERT_EQ(a->probe.get(), b->GetComponent<Probe>());
  world.Destroy(b);
  EXPECT_TRUE(a->other) << "a destroy takes effect at the end of the frame";
  Frames(1);
  EXPECT_FALSE(a->other);
  EXPECT_FALSE(a->probe);
  // An emptied handle still reports that it was once assigned, which tells a lost target from one
  // that was never set.
  EXPECT_TRUE(a->other.assigned());
  // New objects take the freed slots; the old handles still name nothing.
  for (int i = 0; i < 4; ++i) world.CreateObject("newcomer")->AddComponent<Probe>();
  EXPECT_EQ(a->other.get(), nullptr);
  EXPECT_EQ(a->probe.get(), nullptr);
}

TEST_F(HandleTest, WorkForADestroyedTargetIsDroppedAndTheRestStillRuns) {
  ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Tool", "components": [{"type": "AnimProbe"},
        {"type": "TweenAnimation", "id": "pop", "kind": "scale", "to": 2, "duration": 0.1,
         "onComplete": {"target": "Gone", "handler": "Done"}}]},
      {"name": "Gone", "components": [{"type": "AnimProbe"}]},
      {"name": "Stays", "components": [{"type": "AnimProbe"}]}]})"));
  eng::GameObject* tool = world.Find("Tool");
  auto* gone = world.Find("Gone")->GetComponent<Probe>();
  auto* stays = world.Find("Stays")->GetComponent<Probe>();
  // 0.05 s is 3 frames, but the object goes at the end of the first, so this call comes due after
  // its target is gone.
  gone->Invoke([gone] { gone->Done(); }, 0.05f);
  stays->Invoke([stays] { stays->Done(); }, 0.05f);
  bool listenerRan = false;
  world.tweens().Scale(tool, {3, 3, 1}, 0.1f).OnComplete(eng::WhileAlive(gone, [&] { listenerRan = true; }));
  world.mainThread().PostTo(eng::Ref<Probe>(gone), [](Probe& p) { p.Note("answer"); });
  world.mainThread().PostTo(eng::Ref<Probe>(stays), [](Probe& p) { p.Note("answer"); });
  world.Destroy(world.Find("Gone"));
  Frames(1);
  world.tweens().Restart(tool, "pop");  // the preset's completion names an object that is gone
  Frames(12);
  EXPECT_FALSE(listenerRan);
  // The posted answer runs in the first frame and the delayed Done about two frames later, which
  // gives this order.
  EXPECT_EQ(stays->calls, (std::vector<std::string>{"answer", "Done"}));
  // The preset starts one frame after the other scaling and runs just as long, so its 2 is written
  // last, over the 3.
  EXPECT_FLOAT_EQ(tool->transform().localScale.x, 2) << "the tween itself still plays";
}

TEST_F(HandleTest, PlatformAnswersFromAnotherThreadRunOnTheMainThreadAtTheDrain) {
  auto* p = world.CreateObject("asker")->AddComponent<Probe>();
  std::thread::id ranOn;
  // The handle is made in the capture list, which is evaluated on the main thread. The worker only
  // posts it.
  std::thread worker([&, ref = eng::Ref<Probe>(p)] {
    world.mainThread().PostTo(ref, [&](Probe& probe) {
      ranOn = std::this_thread::get_id();
      probe.Note("picked");
    });
  });
  // Joining first means the task has been posted by now, so an empty list shows that posting did
  // not run it.
  worker.join();
  EXPECT_TRUE(p->calls.empty()) << "nothing runs before the frame's drain";
  Frames(1);
  EXPECT_EQ(p->calls, (std::vector<std::string>{"picked"}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HandleTest, ServicesHearOfEachDestructionOnceThroughTheNotice) {
  std::vector<std::string> heard;
  {
    auto sub = world.destroyNotice().Subscribe([&](const eng::Destruction& d) {
      heard.push_back(d.component ? d.object->name + ":component" : d.object->name);
    });
    eng::GameObject* o = world.CreateObject("o");
    o->AddComponent<Probe>();
    auto* extra = o->AddComponent<Probe>();
    world.RemoveComponent(extra);
    Frames(1);
    world.Destroy(o);
    Frames(1);
  }
  world.Destroy(world.CreateObject("after"));
  Frames(1);
  // The first entry is the removed extra probe. Destroying the object then reports its remaining
  // component before the object itself.
  EXPECT_EQ(heard, (std::vector<std::string>{"o:component", "o:component", "o"}));
}

}  // namespace
