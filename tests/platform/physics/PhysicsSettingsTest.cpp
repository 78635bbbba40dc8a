// The physics layer names read from the settings file: the game's own file in
// content/, and the files that are refused with their cause.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/res/Resources.h"

namespace engine {
namespace {

// Checks that PhysicsLayers can be filled from a settings resource and from JSON text in memory.
// The first test points the global Resources at the content directory, loads the table by its
// resource path and clears Resources again, so that later tests do not inherit the root. The
// second puts one table through a run of refused inputs and then an accepted one: a name set
// beforehand must outlive the former and vanish with the latter.
TEST(PhysicsSettingsTest, TheGamesTwentyLayersComeFromContent) {
  Log::SetConsole(false);
  Resources::Clear();
  Resources::SetContentRoot(ROOMFALL_CONTENT_DIR);
  PhysicsLayers layers;
  ASSERT_TRUE(layers.LoadSettings("Settings/PhysicsLayers"));
  int named = 0;
  // Twenty named slots here, and twenty different names found below, together show that the file
  // names nothing else. Adding a layer to the content means changing both the count and the list.
  for (int i = 0; i < PhysicsLayers::kCount; ++i) named += layers.LayerToName(i).empty() ? 0 : 1;
  EXPECT_EQ(named, 20);
  for (const char* name : {"Default",
                           "UI",
                           "Player",
                           "Map",
                           "Goods",
                           "Fly",
                           "MapOutWall",
                           "Bullet",
                           "Bullet2Map",
                           "PlayerAbsorb",
                           "PlayerAbsorbImme",
                           "Entity2MapOutWall",
                           "Entity2Stone",
                           "Entity2Water",
                           "MonsterBlockMonster",
                           "Stone",
                           "Waters",
                           "BattleHits",
                           "BulletResist",
                           "Hide"}) {
    EXPECT_GE(layers.NameToLayer(name), 0) << name;
  }
  // The expected bits come from the looked-up numbers, so the layers may be renumbered in the file
  // without touching this test.
  EXPECT_EQ(layers.GetMask({"Stone", "MapOutWall"}),
            (1 << layers.NameToLayer("Stone")) | (1 << layers.NameToLayer("MapOutWall")));
  Resources::Clear();
}

TEST(PhysicsSettingsTest, BadSettingsAreRefusedAndLeaveTheTable) {
  struct Case {
    const char* json;
    const char* cause;
  };
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {R"({"layer": []})", "unknown key \"layer\""},
      {R"({"layers": [{"layer": 32, "name": "Far"}]})", "layer 32 is not 0-31"},
      {R"({"layers": [{"layer": 8, "name": "A"}, {"layer": 9, "name": "A"}]})", "given twice"},
      {R"({"layers": [{"layer": 8, "name": "A"}, {"layer": 8, "name": "B"}]})", "given twice"},
      {R"({"layers": [{"layer": 8}]})", "a layer entry is not"},
      {R"({"layers": [{"layer": 8, "name": "A"}], "ignoreCollisions": [["A", "Nope"]]})", "unknown layer"},
  };
  PhysicsLayers layers;
  // No case below mentions this name, so a read that cleared the table before finding the error
  // would lose it.
  layers.SetLayerName(3, "Kept");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(layers.ReadSettings(c.json, &error));
    // The cause is only a fragment of the message; the rest of the wording is free to change.
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_EQ(layers.NameToLayer("Kept"), 3);
  }
  std::string error;
  ASSERT_TRUE(layers.ReadSettings(
      R"({"layers": [{"layer": 8, "name": "Bullet"}, {"layer": 10, "name": "Goods"}],
          "ignoreCollisions": [["Bullet", "Goods"]]})",
      &error))
      << error;
  EXPECT_EQ(layers.NameToLayer("Kept"), -1);  // the table starts afresh
  EXPECT_FALSE(layers.Collides(8, 10));
  EXPECT_TRUE(layers.Collides(8, 8));
}

}  // namespace
}  // namespace engine
