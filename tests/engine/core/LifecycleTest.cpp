/*
 * Checks when behaviours are woken, enabled, started, updated, disabled and destroyed, and how
 * lookups, messages and copies treat them. Recorder appends a labelled line to one global list for
 * each callback, and the tests compare that list with the exact order expected. The fixture
 * empties the list and registers the types before each test. Removal and destruction show at once
 * in lookups, while their callbacks are expected by the end of the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/run/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace {

// Shared by the recorders of a test, so the order between different behaviours shows too. It
// outlives a single test and has to be cleared in SetUp.
std::vector<std::string> gEvents;

class Recorder : public eng::Behaviour {
 public:
  // The default label marks events that came before a test set its own.
  std::string label = "r";
  void Awake() override { gEvents.push_back(label + ".Awake"); }
  void OnEnable() override { gEvents.push_back(label + ".OnEnable"); }
  void Start() override { gEvents.push_back(label + ".Start"); }
  void Update() override { gEvents.push_back(label + ".Update"); }
  void OnDisable() override { gEvents.push_back(label + ".OnDisable"); }
  void OnDestroy() override { gEvents.push_back(label + ".OnDestroy"); }
  void OnPointerDown() override { gEvents.push_back(label + ".Down"); }
  void Ping() { gEvents.push_back(label + ".Ping"); }
  void Take(int v) { gEvents.push_back(label + ".Take" + std::to_string(v)); }
  // Ping and Take are registered as handlers so that SendMessage can reach them by name. Ping
  // takes no argument and Take needs an int, which the message test relies on.
  static void Describe(eng::TypeBuilder<Recorder>& t) {
    t.Field("label", &Recorder::label).Handler("Ping", &Recorder::Ping).Handler("Take", &Recorder::Take);
  }
};

// Adds nothing of its own and serves to test lookups and messages that go through a base type.
class Derived : public Recorder {};

class LifecycleTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gEvents.clear();
    eng::TypeRegistry::Instance().Register<Recorder>("Recorder");
    // Recorder is named as the base at registration, so the type is known by name as a kind of
    // Recorder.
    eng::TypeRegistry::Instance().Register<Derived, Recorder>("Derived");
  }
  // On an active object Awake and OnEnable run inside AddComponent, so they are logged as "r"
  // before the label is set. Tests that compare whole lists either clear the log afterwards or add
  // to an inactive object.
  Recorder* Add(eng::GameObject* o, const std::string& label) {
    auto* r = o->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
};

TEST_F(LifecycleTest, ActivationRunsAwakeOnceEnableEveryTimeAndStartBeforeFirstUpdate) {
  auto* o = world.CreateObject("o");
  // Deactivating first delays Awake until SetActive(true), by which time the label is "a".
  o->SetActive(false);
  Add(o, "a");
  EXPECT_TRUE(gEvents.empty()) << "an inactive object is not woken";
  o->SetActive(true);
  Frames(2);
  // Switching off and on again repeats OnDisable and OnEnable but neither Awake nor Start, so the
  // next frame brings just an Update.
  o->SetActive(false);
  o->SetActive(true);
  Frames(1);
  std::vector<std::string> want = {"a.Awake",     "a.OnEnable", "a.Start",    "a.Update",
                                   "a.Update",    "a.OnDisable", "a.OnEnable", "a.Update"};
  EXPECT_EQ(gEvents, want);
}

TEST_F(LifecycleTest, BehaviourAddedAtRunTimeStartsNextFrame) {
  auto* o = world.CreateObject("o");
  struct Adder : eng::Behaviour {
    void Update() override {
      // The flag keeps this to one new recorder, since Update runs again in the second frame.
      if (!done) {
        done = true;
        auto* r = gameObject()->AddComponent<Recorder>();
        r->label = "late";
      }
    }
    bool done = false;
  };
  eng::TypeRegistry::Instance().Register<Adder>("LifecycleAdder");
  o->AddComponent<Adder>();
  Frames(1);
  // Awake and OnEnable ran inside AddComponent, before the label was set.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frames(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenAndActiveInHierarchyFollows) {
  auto* p = world.CreateObject("p");
  auto* c = world.CreateObject("c", p);
  Add(c, "c");
  p->SetActive(false);
  // The child's own flag stays true. It is inactive only through its parent, so it comes back when
  // the parent does.
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(gEvents.back(), "c.OnDisable");
  p->SetActive(true);
  EXPECT_EQ(gEvents.back(), "c.OnEnable");
}

TEST_F(LifecycleTest, RemovedComponentFinishesItsHandlerAndGetsNothingMore) {
  auto* o = world.CreateObject("o");
  auto* r = Add(o, "a");
  Frames(1);
  gEvents.clear();
  world.RemoveComponent(r);
  // The handler exists but the component is already marked as removed, so no behaviour is reached
  // and the count is 0.
  EXPECT_EQ(o->SendMessage("Ping"), 0) << "removed at once for calls by name";
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  Frames(1);
  // No Update appears: the removed behaviour gets its two closing callbacks in this frame and
  // nothing else.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(o->components().empty());
}

// The lookups that need no whole GameObject find what GameObject::GetComponent finds.
TEST_F(LifecycleTest, ComponentLookupsWithoutTheObjectAgreeWithIt) {
  auto* o = world.CreateObject("o");
  // A plain behaviour on the same object, used to start the lookup from a component instead of
  // from the object.
  auto* probe = o->AddComponent<eng::Behaviour>();
  auto* derived = o->AddComponent<Derived>();
  auto* r = Add(o, "a");
  // The Derived was added before the plain Recorder, so it is the first match. Once it is removed,
  // the lookup moves on to r.
  EXPECT_EQ(probe->GetComponent<Recorder>(), derived) << "the first that is one, a derived type included";
  EXPECT_EQ(eng::ComponentOf<Recorder>(o), o->GetComponent<Recorder>());
  world.RemoveComponent(derived);
  EXPECT_EQ(probe->GetComponent<Recorder>(), r) << "a removed component is not found";
  EXPECT_EQ(eng::ComponentOf<Recorder>(o), o->GetComponent<Recorder>());
  EXPECT_EQ(eng::ComponentOf<Recorder>(nullptr), nullptr);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  auto* o = world.CreateObject("o");
  Add(o, "a");
  Frames(1);
  gEvents.clear();
  world.Destroy(o);
  // The object can no longer be found by name straight away, although its closing callbacks are
  // only checked after the frame.
  EXPECT_EQ(world.Find("o"), nullptr);
  Frames(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, MessagesReachEveryBehaviourWithTheHandler) {
  auto* o = world.CreateObject("o");
  Add(o, "a");
  o->AddComponent<Derived>()->label = "d";
  Frames(1);
  gEvents.clear();
  // The return value counts the behaviours whose handler ran. Calls follow the order in which the
  // components were added, so "a" comes before "d".
  EXPECT_EQ(o->SendMessage("Take", 7), 2);
  EXPECT_EQ(o->SendMessage("Ping", 3), 2) << "a handler without argument ignores the one given";
  EXPECT_EQ(o->SendMessage("Take"), 0) << "a handler that needs an argument is not called without one";
  EXPECT_EQ(o->SendMessage("Nothing"), 0);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Take7", "d.Take7", "a.Ping", "d.Ping"}));
}

TEST_F(LifecycleTest, FindByTypeFindsDerivedAndSkipsInactive) {
  auto* a = world.CreateObject("a");
  a->AddComponent<Derived>();
  a->tag = "Player";
  EXPECT_NE(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.FindWithTag("Player"), a);
  a->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRepointsInnerReferences) {
  struct Holder : eng::Behaviour {
    eng::ObjectRef target;
    eng::ObjectRef outside;
    static void Describe(eng::TypeBuilder<Holder>& t) {
      t.Field("target", &Holder::target).Field("outside", &Holder::outside);
    }
  };
  eng::TypeRegistry::Instance().Register<Holder>("LifecycleHolder");
  auto* other = world.CreateObject("other");
  auto* tmpl = world.CreateObject("tmpl");
  auto* child = world.CreateObject("child", tmpl);
  tmpl->transform().localPosition = {1, 2, 0};
  auto* h = tmpl->AddComponent<Holder>();
  // One reference points inside the copied tree and one outside it. The copy must get its own
  // child for the first and keep the same object for the second.
  h->target = child;
  h->outside = other;
  auto* parent = world.CreateObject("parent");
  parent->transform().localPosition = {10, 0, 0};
  auto* copy = world.Instantiate(*tmpl, parent);
  auto* ch = copy->GetComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_NE(ch->target.get(), child);
  EXPECT_EQ(ch->target.get(), copy->FindChild("child"));
  EXPECT_EQ(ch->outside.get(), other);
  // The template's local x of 1 is kept under a parent at 10, giving 11. With the third argument
  // true, the world x stays 1 instead.
  EXPECT_EQ(copy->transform().position().x, 11) << "local position kept under the new parent";
  auto* kept = world.Instantiate(*tmpl, parent, true);
  EXPECT_EQ(kept->transform().position().x, 1) << "world position kept";
}

TEST_F(LifecycleTest, InstantiateRepointsComponentReferencesToTheCopiesOfTheVeryComponents) {
  // Its deleted copy constructor makes the copy one component shorter. The template holds Pinned,
  // A, B and Holder, the copy A, B and Holder, so B moves from place 2 to place 1. Matching
  // references by place would therefore pick the wrong component.
  struct Pinned : eng::Behaviour {  // cannot be copied: the copy goes without it
    Pinned() = default;
    Pinned(const Pinned&) = delete;
  };
  struct A : eng::Behaviour {};
  struct B : eng::Behaviour {};
  struct Holder : eng::Behaviour {
    eng::Ref<B> b;
    eng::Ref<Pinned> pinned;
    static void Describe(eng::TypeBuilder<Holder>& t) { t.Field("b", &Holder::b).Field("pinned", &Holder::pinned); }
  };
  auto& r = eng::TypeRegistry::Instance();
  r.Register<Pinned>("LifecyclePinned");
  r.Register<A>("LifecycleA");
  r.Register<B>("LifecycleB");
  r.Register<Holder>("LifecycleRefHolder");
  auto* tmpl = world.CreateObject("tmpl");
  auto* pinned = tmpl->AddComponent<Pinned>();
  tmpl->AddComponent<A>();
  auto* b = tmpl->AddComponent<B>();
  auto* h = tmpl->AddComponent<Holder>();
  h->b = b;
  h->pinned = pinned;
  auto* copy = world.Instantiate(*tmpl);
  auto* ch = copy->GetComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->b.get(), copy->GetComponent<B>());
  EXPECT_FALSE(ch->pinned) << "the copy has no such component; it must not keep the template's";
}

// The static handle is shared by the keepers, and Awake decides by it whether this one is the
// first. As a Ref it empties when its target is destroyed, which makes room for a later keeper.
struct Keeper : eng::Behaviour {
  static inline eng::Ref<Keeper> first;
  bool kept = false;
  void Awake() override { kept = SurviveAsFirstCopy(first); }
};

TEST_F(LifecycleTest, TheFirstCopySurvivesSceneLoadsAndALaterCopyRemovesItsOwnObject) {
  // The handle is static and outlives the test, so it is reset for a known start.
  Keeper::first = nullptr;
  auto* a = world.CreateObject("a")->AddComponent<Keeper>();
  auto* b = world.CreateObject("b")->AddComponent<Keeper>();
  EXPECT_TRUE(a->kept);
  EXPECT_FALSE(b->kept);
  // The second keeper's object goes at the end of the frame, so it is looked for only after this
  // step.
  Frames(1);
  EXPECT_EQ(world.Find("b"), nullptr);
  EXPECT_TRUE(world.Find("a")->survivesSceneLoad());
  world.Destroy(world.Find("a"));
  Frames(1);
  auto* c = world.CreateObject("c")->AddComponent<Keeper>();
  EXPECT_TRUE(c->kept) << "once the first is gone, the next copy is the one that survives";
  EXPECT_EQ(Keeper::first.get(), c);
}

}  // namespace
