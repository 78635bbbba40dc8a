// Cell records of the layout grids.
#include "maps/TMXGoodsData.h"

void TMXGoodsData::Init(int32_t typeid_) {
  TypeId = typeid_;
  Type = static_cast<TMXGoodsType>(typeid_);
  // The first matching bound wins, so 250 becomes Through_Trap; 0 and negatives land in
  // Obstacle_GroundUp, so IsEmpty() is false after Init(0) but true on a default-constructed cell.
  if (typeid_ < 100)
    ParentType = TMXGoodsParentType::Obstacle_GroundUp;
  else if (typeid_ < 200)
    ParentType = TMXGoodsParentType::Obstacle_GroundDown;
  else if (typeid_ < 300)
    ParentType = TMXGoodsParentType::Through_Trap;
  else if (typeid_ < 400)
    ParentType = TMXGoodsParentType::Food;
  else if (typeid_ < 900)
    ParentType = TMXGoodsParentType::Equip;
}
