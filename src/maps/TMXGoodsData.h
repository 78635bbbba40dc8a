// What one layout cell holds for the grid queries: the goods type of the
// goods covering it and the family that type belongs to (obstacles standing
// up or lying down, traps walked through, pickups, equipment).
#pragma once

#include <cstdint>

enum class TMXGoodsType : int32_t {
  None = 0,
  Obstacle_Stone = 1,
  Obstacle_Fence = 2,
  Obstacle_Water = 101,
  Food_HP_OneGrid = 301,
  Food_Gold_1 = 303,
  Food_Exp_1 = 304,
  Food_Exp_10 = 305,
};

enum class TMXGoodsParentType : int32_t {
  None = 0,
  Obstacle_GroundUp = 1,
  Obstacle_GroundDown = 2,
  Through_Trap = 3,
  Food = 4,
  Equip = 5,
};

class TMXGoodsData {
 public:
  TMXGoodsType Type = TMXGoodsType::None;
  TMXGoodsParentType ParentType = TMXGoodsParentType::None;
  int32_t TypeId = 0;
  int32_t GoodsID = 0;
  int32_t x = 0;
  int32_t y = 0;

  TMXGoodsData() = default;
  TMXGoodsData(int32_t goodsid, int32_t typeid_) {
    GoodsID = goodsid;
    Init(typeid_);
  }

  // Sets the type and derives the family: below 100 standing obstacles,
  // 100-199 lying ones, 200-299 traps, 300-399 pickups, 400-899 equipment;
  // 900 and above keep the family.
  void Init(int32_t typeid_);
  void SetGoodsId(int32_t goodsid) { GoodsID = goodsid; }
  // Free unless an obstacle (standing or lying) covers the cell.
  bool IsEmpty() const {
    return ParentType != TMXGoodsParentType::Obstacle_GroundUp && ParentType != TMXGoodsParentType::Obstacle_GroundDown;
  }
};
