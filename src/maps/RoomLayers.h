// The project's physics layer table: the layer numbers behind the names the
// battle uses (walls "Stone", water "Waters", the outer wall "MapOutWall",
// ...). Installed into the engine's layer table before a room is built; a
// name already set elsewhere keeps its number. Room templates name layers
// by these numbers.
#pragma once

#include <string_view>

class RoomLayers {
 public:
  static constexpr int kUI = 5;
  static constexpr int kPlayer = 8;
  static constexpr int kMap = 9;
  static constexpr int kGoods = 10;
  static constexpr int kFly = 11;
  static constexpr int kMapOutWall = 12;
  static constexpr int kBullet = 13;
  static constexpr int kBullet2Map = 14;
  static constexpr int kPlayerAbsorb = 15;
  static constexpr int kPlayerAbsorbImme = 16;
  static constexpr int kEntity2MapOutWall = 17;
  static constexpr int kEntity2Stone = 18;
  static constexpr int kEntity2Water = 19;
  static constexpr int kMonsterBlockMonster = 20;
  static constexpr int kStone = 21;
  static constexpr int kWaters = 22;
  static constexpr int kBattleHits = 23;
  static constexpr int kBulletResist = 24;
  static constexpr int kHide = 25;

  // Names the layers of the table that are still unnamed. Idempotent.
  static void Install();
  // The layer of a name after Install; -1 for a name the table lacks.
  static int Layer(std::string_view name);
};
