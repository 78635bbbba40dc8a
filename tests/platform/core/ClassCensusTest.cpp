// The class census: a registry named to it lists its classes by the census
// registry of their prefix and counts what it makes while counting is on;
// objects counted by type are named through their source.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "platform/core/ClassCensus.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace census_test {

struct Piece {
  virtual ~Piece() = default;
};
// Both this name and the next begin with "BuffAlone", so they can be told apart only if the longer
// prefix "BuffAloneBase" wins.
struct BuffAlone7 : Piece {};
struct BuffAloneBase7 : Piece {};
struct SkillAlone7 : Piece {};
// Matches none of the prefixes the fixture sets, so it stands for a registered class that the
// census leaves out.
struct Loose : Piece {};

// Neither component is in a class registry, so they can be counted only by their type, through an
// announced source.
struct Counted : engine::Component {};
struct Uncounted : engine::Component {};

}  // namespace census_test

// The macro takes the qualified name, while Create and the census use the bare one, such as
// "BuffAlone7".
ENGINE_REGISTER_CLASS(census_test::Piece, census_test::BuffAlone7)
ENGINE_REGISTER_CLASS(census_test::Piece, census_test::BuffAloneBase7)
ENGINE_REGISTER_CLASS(census_test::Piece, census_test::SkillAlone7)
ENGINE_REGISTER_CLASS(census_test::Piece, census_test::Loose)

namespace {

using engine::ClassCensus;
using PieceRegistry = engine::ClassRegistry<census_test::Piece>;

class ClassCensusTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PieceRegistry::Instance().CountIn("test_buff", "BuffAlone");
    PieceRegistry::Instance().CountIn("test_buff_base", "BuffAloneBase");
    PieceRegistry::Instance().CountIn("test_effect", "SkillAlone");
    // Clears what was counted but keeps the prefixes set above: the first test still finds its
    // registered classes after this call.
    ClassCensus::Clear();
  }
  void TearDown() override {
    // Counting is a global switch, so it is turned off here even when a test ends early.
    ClassCensus::Enable(false);
    ClassCensus::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(ClassCensusTest, ARegistryListsItsClassesByTheLongestPrefixAndLeavesOutTheOthers) {
  const auto registered = ClassCensus::Registered();
  ASSERT_EQ(registered.count("test_buff"), 1u);
  EXPECT_EQ(registered.at("test_buff"), std::vector<std::string>{"BuffAlone7"});
  EXPECT_EQ(registered.at("test_buff_base"), std::vector<std::string>{"BuffAloneBase7"});
  EXPECT_EQ(registered.at("test_effect"), std::vector<std::string>{"SkillAlone7"});
  EXPECT_TRUE(ClassCensus::Knows("test_effect"));
  EXPECT_FALSE(ClassCensus::Knows("test_loose"));
}

TEST_F(ClassCensusTest, MadeClassesCountOnlyWhileCountingIsOn) {
  (void)PieceRegistry::Instance().Create("SkillAlone7");
  EXPECT_TRUE(ClassCensus::MadeClasses().empty()) << "off by default";

  ClassCensus::Enable(true);
  (void)PieceRegistry::Instance().Create("BuffAlone7");
  (void)PieceRegistry::Instance().Create("Loose");  // no census registry
  (void)PieceRegistry::Instance().Create("NoSuchPiece");
  // The fallback is what was made.
  (void)PieceRegistry::Instance().Create("NoSuchPiece", "BuffAloneBase7");
  const auto made = ClassCensus::MadeClasses();
  // Four calls give two entries. "Loose" has no census registry, the first "NoSuchPiece" names no
  // class, and the second is counted as its fallback, BuffAloneBase7.
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(made.at("test_buff").count("BuffAlone7"), 1u);
  EXPECT_EQ(made.at("test_buff_base").count("BuffAloneBase7"), 1u);

  const std::string text = ClassCensus::Text();
  EXPECT_NE(text.find("class test_buff BuffAlone7 made\n"), std::string::npos) << text;
  // SkillAlone7 was created before counting was on, so the text shows it as registered, not made.
  EXPECT_NE(text.find("class test_effect SkillAlone7 registered\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Loose"), std::string::npos) << text;

  ClassCensus::Clear();
  EXPECT_TRUE(ClassCensus::MadeClasses().empty());
}

TEST_F(ClassCensusTest, AttachedComponentsCountThroughTheSourceThatNamesTheirType) {
  // A source has a name, a function that lists its entries and one that maps a type to its entry.
  // An empty entry means the type is not its own, and such an object is not counted.
  ClassCensus::Announce(
      "census_test",
      [] {
        return std::vector<ClassCensus::Entry>{{"test_component", "Counted"}};
      },
      [](const std::type_info& type) -> ClassCensus::Entry {
        if (type == typeid(census_test::Counted)) return {"test_component", "Counted"};
        return {};
      });
  ClassCensus::Enable(true);
  auto object = engine::GameObject::Create("Counted");
  // Added first so that the absence of "test_component" can be checked before a known type brings
  // it in.
  object->AddComponent<census_test::Uncounted>();
  EXPECT_EQ(ClassCensus::MadeClasses().count("test_component"), 0u);
  object->AddComponent<census_test::Counted>();
  const auto made = ClassCensus::MadeClasses();
  ASSERT_EQ(made.count("test_component"), 1u);
  EXPECT_EQ(made.at("test_component"), std::set<std::string>{"Counted"});
  ClassCensus::Announce("census_test", {}, {});
}

}  // namespace
