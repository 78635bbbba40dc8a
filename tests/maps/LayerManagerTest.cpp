// The battle's layer table: layers by name, the masks made of them, and the
// obstacle tests.
#include <gtest/gtest.h>

#include "LayersFixture.h"
#include "tables/TableLinks.h"

namespace {

using layerstest::LayersTest;
using BL = LayerManager::BulletLayer;

// Builds the expected mask from the engine's own layer names, one bit per layer. Each name must be
// in the table, since only a layer number from 0 to 31 is a valid shift here.
int32_t Mask(std::initializer_list<const char*> names) {
  int32_t mask = 0;
  for (const char* n : names) mask |= 1 << engine::LayerMask::NameToLayer(n);
  return mask;
}

class LayerManagerTest : public LayersTest {};

TEST_F(LayerManagerTest, MasksHoldTheirLayers) {
  // The masks are computed while this array is filled, so the layer table must be set up before.
  // In the four bullet cases Player and BulletResist are constant; the enum value only decides
  // whether MapOutWall, Bullet2Map, both or neither join them.
  struct Case {
    const char* name;
    int32_t mask;
    int32_t expected;
  } cases[] = {
      {"BulletTriggers eAll", LayerManager::BulletTriggers(BL::eAll),
       Mask({"Player", "MapOutWall", "Bullet2Map", "BulletResist"})},
      {"BulletTriggers eOnlyOut", LayerManager::BulletTriggers(BL::eOnlyOut),
       Mask({"Player", "MapOutWall", "BulletResist"})},
      {"GetBullet eNone", LayerManager::GetBullet(BL::eNone), Mask({"Player", "BulletResist"})},
      {"BulletTriggers eOnlyInside", LayerManager::BulletTriggers(BL::eOnlyInside),
       Mask({"Player", "Bullet2Map", "BulletResist"})},
      {"HitEntity", LayerManager::HitEntity(), Mask({"Player"})},
      {"MapAllInt", LayerManager::MapAllInt(), Mask({"Stone", "Waters", "MapOutWall"})},
      {"Move_Fly", LayerManager::Move_Fly(), Mask({"MapOutWall"})},
      {"Move_Ground", LayerManager::Move_Ground(), Mask({"Stone", "Waters"})},
      {"Move_StoneMapOutWall", LayerManager::Move_StoneMapOutWall(), Mask({"Stone", "MapOutWall"})},
      {"ray ground", RayCastManager::GroundLayer(), Mask({"Bullet2Map", "MapOutWall"})},
      {"ray fly", RayCastManager::FlyLayer(), Mask({"MapOutWall"})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.mask, c.expected) << c.name;
}

TEST_F(LayerManagerTest, LayersResolveByNameAndObstacleTests) {
  EXPECT_EQ(LayerManager::Stone(), engine::LayerMask::NameToLayer("Stone"));
  EXPECT_EQ(LayerManager::Hide(), engine::LayerMask::NameToLayer("Hide"));
  for (int32_t layer : {LayerManager::Stone(), LayerManager::Waters(), LayerManager::MapOutWall()}) {
    // Both tests take a layer number, not a mask: 21 for a layer, not 1 << 21.
    EXPECT_TRUE(LayerManager::IsCollisionMap(layer));
    EXPECT_TRUE(LayerManager::IsCastObstacles(layer));
  }
  // Besides two real layers that are no obstacles, this tries 0 and the -1 that stands for a layer
  // without a name.
  for (int32_t layer : {LayerManager::Bullet2Map(), LayerManager::Player(), 0, -1}) {
    EXPECT_FALSE(LayerManager::IsCollisionMap(layer));
    EXPECT_FALSE(LayerManager::IsCastObstacles(layer));
  }
}

TEST_F(LayerManagerTest, AnUnnamedLayerAddsNothingToAMask) {
  engine::Physics::layers().Reset();
  engine::Physics::layers().SetLayerName(3, "Player");  // a table of its own, without stones
  // Must follow the change of the table, so that the lookups below start from the new names.
  LayerManager::Reset();
  EXPECT_EQ(LayerManager::Stone(), -1);
  EXPECT_EQ(LayerManager::MapAllInt(), 0);
  EXPECT_EQ(LayerManager::HitEntity(), 1 << 3);
  // Stone itself is -1 in this table, so a bare comparison of numbers would wrongly take -1 for an
  // obstacle.
  EXPECT_FALSE(LayerManager::IsCollisionMap(-1));
}

TEST_F(LayerManagerTest, ATableWithoutTheBattleLayersGetsTheProjectSettings) {
  engine::Physics::layers().Reset();
  // Here the table is left without names, whereas one named layer in the test above was enough to
  // keep the project's layers out.
  LayerManager::Reset();
  EXPECT_EQ(LayerManager::Stone(), 21);
  // The engine's table has the name as well, so the settings were written there and not just
  // remembered by LayerManager.
  EXPECT_EQ(engine::LayerMask::NameToLayer("Stone"), 21);
}

TEST_F(LayerManagerTest, TheWeaponTableAsksItsMasksHere) {
  // The weapon table has a BulletLayer enum of its own; equal masks show that its eNone reaches
  // the same rule as the one used here.
  EXPECT_EQ(TableTool::TableLinks::GetBullet(TableTool::BulletLayer::eNone), LayerManager::GetBullet(BL::eNone));
}

}  // namespace
