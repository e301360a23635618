// Class-wide `instance` values are handles: a copy taken by a caller (a grid,
// a drag, a button) resolves to nothing once its object is gone, instead of
// pointing at a freed behaviour.
#include "engine/core/GameObject.h"
#include "engine/Engine.h"
#include "game/GameTypes.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/HeaderSelection.h"
#include "game/dressup/ScoreScript.h"
#include "game/dressup/Step1_Controller.h"
#include "game/dressup/Step2_Controller.h"
#include "game/dressup/Step3_Controller.h"
#include "game/dressup/Step4_Controller.h"
#include "game/shell/Demo.h"
#include "game/shell/GameManager.h"
#include "game/spa/ASMR.h"
#include "tests/support/TestWorld.h"

namespace {

template <class T>
eng::Ref<T>& InstanceOf() {
  if constexpr (requires { T::instance; }) return T::instance;
  else return T::Instance;
}

template <class T>
class ClassInstanceTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    game::RegisterGameTypes();
    eng::TypeRegistry::Instance().ResetAllStatics();
  }
  // Awake only: the behaviour is disabled, so none of its scene work runs without a scene.
  T* AwakeOn(eng::GameObject* o) {
    T* t = o->AddComponent<T>();
    t->SetEnabled(false);
    world.Begin({o});
    return t;
  }
};

using WithInstance = ::testing::Types<game::Demo, game::ScoreScript, game::HeaderSelection,
                                      game::DressupManager, game::Step1_Controller, game::Step2_Controller,
                                      game::Step3_Controller, game::Step4_Controller, game::ASMR>;
TYPED_TEST_SUITE(ClassInstanceTest, WithInstance);

TYPED_TEST(ClassInstanceTest, AHeldInstanceResolvesToNothingOnceItsObjectIsDestroyed) {
  eng::GameObject* o = this->world.CreateDetached("Holder");
  TypeParam* t = this->AwakeOn(o);
  eng::Ref<TypeParam> held = InstanceOf<TypeParam>();
  ASSERT_EQ(held.get(), t);

  this->world.Destroy(o);
  this->Frames(1);
  EXPECT_EQ(held.get(), nullptr);
  EXPECT_EQ(InstanceOf<TypeParam>().get(), nullptr);
}

TYPED_TEST(ClassInstanceTest, TheNewestCopyStaysTheInstanceWhenAnOlderOneGoes) {
  eng::GameObject* older = this->world.CreateDetached("Older");
  this->AwakeOn(older);
  eng::GameObject* newer = this->world.CreateDetached("Newer");
  TypeParam* t = this->AwakeOn(newer);

  this->world.Destroy(older);
  this->Frames(1);
  EXPECT_EQ(InstanceOf<TypeParam>().get(), t);
}

// Made on first use rather than by a scene: a held copy goes with its object and the next use makes a fresh one.
class GameManagerInstanceTest : public ClassInstanceTest<game::GameManager> {};

TEST_F(GameManagerInstanceTest, AHeldInstanceResolvesToNothingAndTheNextUseMakesAnother) {
  eng::Ref<game::GameManager> held = game::GameManager::Instance(world);
  ASSERT_TRUE(held);
  world.Destroy(held->gameObject());
  Frames(1);
  EXPECT_EQ(held.get(), nullptr);
  EXPECT_EQ(game::GameManager::instance.get(), nullptr);
  EXPECT_NE(game::GameManager::Instance(world), nullptr);
}

}  // namespace
