#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/run/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace {

struct First : eng::Behaviour {
  void Ping() {}
  static void Describe(eng::TypeBuilder<First>& t) { t.Handler("Ping", &First::Ping); }
};
struct Second : eng::Behaviour {};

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
  EXPECT_EQ(live->type(), &first);
  EXPECT_NE(live->type()->FindHandler("Ping"), nullptr) << "the live component's type information is still there";
}

}  // namespace
