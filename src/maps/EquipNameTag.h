// EquipNameTag: the floating name tag an equipment pickup keeps over itself
// while it lies in a room. The pickup takes the tag from the battle effect
// pool and hands itself to Init; the tag's behaviour comes from the meta
// screens' widget that derives from this face.
#pragma once

#include "platform/core/Component.h"

class FoodEquipBase;

class EquipNameTag : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Game/UI/EquipName";
  // Called once per use, right after the tag was placed under the HP-bar
  // node with a reset local pose.
  virtual void Init(FoodEquipBase& pickup) = 0;
};
