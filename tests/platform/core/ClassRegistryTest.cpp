// Classes made by name: registration from a static initialiser, the base
// check and the fallback for an unknown name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "platform/core/ClassRegistry.h"

namespace registry_test {

// Fills the class registry with a small Brain hierarchy through the static registration macros,
// then makes objects from plain strings and tells by Kind() which class came back. Every test uses
// the one registry behind Instance(), so what one test does to it is seen by the next. Failures
// show up as a null pointer plus log lines, which the fixture's listener counts.
struct Brain {
  virtual ~Brain() = default;
  virtual std::string Kind() const = 0;
};
// Concrete itself and also the base of AI1001, so a typed Create has one class that fits and one,
// AI1002, that does not.
struct FlyingBrain : Brain {
  std::string Kind() const override { return "flying"; }
};
struct AI1001 : FlyingBrain {
  std::string Kind() const override { return "1001"; }
};
struct AI1002 : Brain {
  std::string Kind() const override { return "1002"; }
};
struct AIDefault : Brain {
  std::string Kind() const override { return "default"; }
};

}  // namespace registry_test

// The key is the class name without its namespace: registry_test::AI1001 is found as "AI1001". The
// _AS form sets the key itself, so FlyingBrain is found as "Flyer".
ENGINE_REGISTER_CLASS(registry_test::Brain, registry_test::AI1001)
ENGINE_REGISTER_CLASS(registry_test::Brain, registry_test::AI1002)
ENGINE_REGISTER_CLASS(registry_test::Brain, registry_test::AIDefault)
ENGINE_REGISTER_CLASS_AS(registry_test::Brain, registry_test::FlyingBrain, "Flyer")

using registry_test::Brain;
using registry_test::FlyingBrain;
using Registry = engine::ClassRegistry<Brain>;

class ClassRegistryTest : public EngineTest {};

TEST_F(ClassRegistryTest, CreatesRegisteredClassesByName) {
  struct Row {
    const char* name;
    const char* kind;
  };
  const Row rows[] = {{"AI1001", "1001"}, {"AI1002", "1002"}, {"Flyer", "flying"}};
  for (const Row& row : rows) {
    std::unique_ptr<Brain> made = Registry::Instance().Create(row.name);
    ASSERT_NE(made, nullptr) << row.name;
    EXPECT_EQ(made->Kind(), row.kind);
  }
  EXPECT_FALSE(Registry::Instance().Contains("registry_test::AI1001")) << "registered without the namespace";
}

TEST_F(ClassRegistryTest, UnknownNameGivesTheFallbackWithOneWarning) {
  std::unique_ptr<Brain> made = Registry::Instance().Create("AI9999", "AIDefault");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Kind(), "default");
  EXPECT_EQ(Count(engine::LogKind::Warning), 1);
  // One line in total, and that line a warning, means the fallback logged nothing else.
  EXPECT_EQ(lines_.size(), 1u);

  // A known name does not warn; an unknown fallback is an error and null.
  EXPECT_EQ(Registry::Instance().Create("AI1002", "AIDefault")->Kind(), "1002");
  EXPECT_EQ(Registry::Instance().Create("AI9999", "AI8888"), nullptr);
  EXPECT_EQ(Registry::Instance().Create("AI9999"), nullptr);
  EXPECT_EQ(Count(engine::LogKind::Warning), 1);
  // One error comes from the unknown fallback "AI8888", the other from the call with no fallback
  // at all.
  EXPECT_EQ(Count(engine::LogKind::Error), 2);
}

TEST_F(ClassRegistryTest, CreatingAsAMoreDerivedBaseChecksTheClass) {
  std::unique_ptr<FlyingBrain> flyer = Registry::Instance().Create<FlyingBrain>("AI1001");
  ASSERT_NE(flyer, nullptr);
  EXPECT_EQ(flyer->Kind(), "1001");
  // AI1002 derives straight from Brain, so asking for it as a FlyingBrain gives null and one
  // error, although the name is known.
  EXPECT_EQ(Registry::Instance().Create<FlyingBrain>("AI1002"), nullptr);
  EXPECT_EQ(Count(engine::LogKind::Error), 1);
}

TEST_F(ClassRegistryTest, SecondRegistrationOfANameIsIgnored) {
  // The name is taken, so AI1002 is refused and "AI1001" still makes the first class.
  EXPECT_FALSE(Registry::Instance().Register<registry_test::AI1002>("AI1001"));
  EXPECT_EQ(Registry::Instance().Create("AI1001")->Kind(), "1001");
  EXPECT_EQ(Count(engine::LogKind::Warning), 1);
}
