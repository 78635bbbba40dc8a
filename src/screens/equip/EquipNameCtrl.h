// EquipNameCtrl: the name tag over an equipment pickup lying in a battle
// room: the item's name (with its count for a stack) in its quality's
// colour on a plate sized to the text, moved over the pickup after every
// frame's updates while the pickup exists.
#pragma once

#include "maps/EquipNameTag.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class EquipNameCtrl : public EquipNameTag {
 public:
  void Awake() override;
  void Init(FoodEquipBase& pickup) override;
  void LateUpdate() override;

  engine::RectTransform* Image_BG = nullptr;
  engine::Text* Text_Name = nullptr;
  engine::Ref<FoodEquipBase> equipitem;
};
