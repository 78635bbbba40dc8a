// The class census of the template components: the program's classes count
// under "component" or under the registry an overload beside their base
// names, the engine's own are left out, and a class counts as made once an
// object of it is attached, by a template or by code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestComponents.h"
#include "platform/core/ClassCensus.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/res/ComponentTypes.h"

namespace census_components {

struct Shot : engine::Component {};
struct ShotFast : Shot {};
struct Plain : engine::Component {};

inline const char* ComponentCensusRegistry(const Shot*) { return "test_shot"; }

const bool kRegistered = [] {
  engine::ComponentTypes::Register<ShotFast>("CensusShotFast");
  engine::ComponentTypes::Register<Plain>("CensusPlain");
  return true;
}();

}  // namespace census_components

namespace {

using engine::ClassCensus;

class ComponentCensusTest : public ResTest {
 protected:
  void TearDown() override {
    ClassCensus::Enable(false);
    ClassCensus::Clear();
    ResTest::TearDown();
  }
};

bool Listed(const std::string& registry, const std::string& name) {
  const auto registered = ClassCensus::Registered();
  auto it = registered.find(registry);
  return it != registered.end() && std::find(it->second.begin(), it->second.end(), name) != it->second.end();
}

TEST_F(ComponentCensusTest, TheProgramsClassesCountByTheirBaseAndTheEnginesAreLeftOut) {
  EXPECT_TRUE(Listed("test_shot", "CensusShotFast"));
  EXPECT_TRUE(Listed("component", "CensusPlain"));
  EXPECT_TRUE(Listed("component", "TestMarker"));
  EXPECT_FALSE(Listed("component", "CensusShotFast"));
  ASSERT_NE(engine::ComponentTypes::Find("BoxCollider"), nullptr);
  EXPECT_TRUE(engine::ComponentTypes::Find("BoxCollider")->census().empty());
  for (const auto& [registry, names] : ClassCensus::Registered())
    EXPECT_EQ(std::find(names.begin(), names.end(), "BoxCollider"), names.end()) << registry;
}

TEST_F(ComponentCensusTest, AClassIsMadeOnceAnObjectOfItIsAttached) {
  ClassCensus::Clear();
  ClassCensus::Enable(true);
  auto object = engine::GameObject::Create("Shots");
  object->AddComponent<census_components::ShotFast>();
  object->AddComponent<engine::BoxCollider>();
  const auto made = ClassCensus::MadeClasses();
  ASSERT_EQ(made.count("test_shot"), 1u);
  EXPECT_EQ(made.at("test_shot"), std::set<std::string>{"CensusShotFast"});
  EXPECT_EQ(made.count("component"), 0u) << "CensusPlain was never attached";
}

}  // namespace
