// The one table of the physics layers the battle's colliders live on, and the
// layer masks that bullets, movers and line-of-sight tests use. Each layer is
// resolved by name through the engine's layer table on first use; the masks
// are built once after the layers. A layer table that does not name the
// battle's layers gets the project's (ProjectLayers) on that first use.
#pragma once

#include <array>
#include <cstdint>

#include "tables/BulletLayer.h"

class LayerManager {
 public:
  // Fills the tables' bullet-layer hook.
  static void Install();
  // Which walls a bullet collides with besides entities and bullet resisters
  // (the weapon table's wall rule).
  using BulletLayer = TableTool::BulletLayer;

  static constexpr int32_t RenderQueue_Fly = 3000;
  static constexpr int32_t RenderQueue_Default = 2000;

  // Layer numbers (-1 for a name the layer table does not know).
  static int32_t UI();
  static int32_t Player();
  static int32_t Map();
  static int32_t Goods();
  static int32_t Fly();
  static int32_t MapOutWall();
  static int32_t Bullet();
  static int32_t Bullet2Map();
  static int32_t PlayerAbsorb();
  static int32_t PlayerAbsorbImme();
  static int32_t Entity2MapOutWall();
  static int32_t Entity2Stone();
  static int32_t Entity2Water();
  static int32_t MonsterBlockMonster();
  static int32_t Stone();
  static int32_t Waters();
  static int32_t BattleHits();
  static int32_t BulletResist();
  static int32_t Hide();

  // Masks (bit sets of layers).
  static int32_t BulletTriggers(BulletLayer type);
  static int32_t HitEntity();
  static int32_t MapAllInt();
  static int32_t Move_Fly();
  static int32_t Move_Ground();
  static int32_t Move_StoneMapOutWall();

  // The sweep mask of a bullet of the given wall kind.
  static int32_t GetBullet(BulletLayer type);
  // The layer is Stone, Waters or MapOutWall.
  static bool IsCollisionMap(int32_t layer);
  // The layer is MapOutWall, Stone or Waters (the line-of-sight obstacles).
  static bool IsCastObstacles(int32_t layer);

  // Forgets the resolved layers and masks, so that the next use reads the
  // engine's layer table again (after the table changed, and in tests).
  static void Reset();

 private:
  struct Table;
  static const Table& Get();
};
