/*
 * Checks that the type registry refuses conflicting registrations without disturbing the entry it
 * holds, and that it can put class-level values back to their start. The registry is reached
 * through one shared Instance, so the tests register their types under names of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/run/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace {

struct First : eng::Behaviour {
  void Ping() {}
  static void Describe(eng::TypeBuilder<First>& t) { t.Handler("Ping", &First::Ping); }
};
struct Second : eng::Behaviour {};

// Class-level values kept in a struct with their start values, and one kept on its own.
struct WithStatics : eng::Behaviour {
  struct Values {
    int count = 3;
    std::string label = "start";
    std::vector<int> seen;
  };
  static Values values;
  static inline eng::Ref<WithStatics> instance;
  // Naming both statics here is what puts them within reach of ResetAllStatics: the struct as one
  // value, the reference as another.
  static void Describe(eng::TypeBuilder<WithStatics>& t) { t.Statics(&values, &instance); }
};
WithStatics::Values WithStatics::values;

class TypeRegistryTest : public test::WorldTest {};

TEST_F(TypeRegistryTest, ANameOrTypeRegisteredTwiceIsAnErrorAndTheFirstStaysIntact) {
  auto& r = eng::TypeRegistry::Instance();
  const eng::TypeInfo& first = r.Register<First>("RegistryFirst");
  auto* live = world.CreateObject("o")->AddComponent<First>();
  EXPECT_EQ(&r.Register<First>("RegistryFirst"), &first) << "the same registration again is a no-op";
  EXPECT_THROW(r.Register<Second>("RegistryFirst"), eng::TypeRegistryError);
  EXPECT_THROW(r.Register<First>("RegistryFirstAgain"), eng::TypeRegistryError);
  EXPECT_EQ(r.Find("RegistryFirst"), &first);
  EXPECT_EQ(r.Find("RegistryFirstAgain"), nullptr);
  // live was made before the refused registrations, so this shows that they did not replace the
  // entry its type pointer refers to.
  EXPECT_EQ(live->type(), &first);
  EXPECT_NE(live->type()->FindHandler("Ping"), nullptr) << "the live component's type information is still there";
}

TEST_F(TypeRegistryTest, ResettingTheStaticsPutsEveryValueOfTheStructBackAtItsStart) {
  auto& r = eng::TypeRegistry::Instance();
  r.Register<WithStatics>("RegistryWithStatics");
  WithStatics::instance = world.CreateObject("o")->AddComponent<WithStatics>();
  WithStatics::values = {7, "changed", {1, 2}};
  r.ResetAllStatics();
  EXPECT_EQ(WithStatics::values.count, 3);
  EXPECT_EQ(WithStatics::values.label, "start");
  EXPECT_TRUE(WithStatics::values.seen.empty());
  EXPECT_FALSE(WithStatics::instance.assigned());
}

}  // namespace
