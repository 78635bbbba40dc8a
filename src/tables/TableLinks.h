// What a few table records ask of the running game: whether the current
// battle is a survivor battle, and the physics layer mask of a bullet wall
// rule. The battle and room subsystems install their answers; until then a
// battle is not a survivor battle and every mask is 0.
#pragma once

#include <functional>

#include "tables/BulletLayer.h"

namespace TableTool {

class TableLinks {
 public:
  static void SetSurvivorBattleQuery(std::function<bool()> query);
  static bool IsEnterSurvivor();

  static void SetBulletLayerMask(std::function<int(BulletLayer)> mask);
  // The 32-bit layer mask that bullets of this wall rule collide with.
  static int GetBullet(BulletLayer rule);
};

}  // namespace TableTool
