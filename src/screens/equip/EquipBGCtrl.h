// EquipBGCtrl: one wear slot of the hero screen: the empty-slot picture of
// its slot kind, the click area, the add marker ("click to wear / change")
// and the item widget of the worn item, with the take-off flight.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ButtonCtrl;
class EquipOneCtrl;

class EquipBGCtrl : public engine::Component {
 public:
  static constexpr const char* kButtonTemplate = "UIPanel/CharUI/EquipBG";
  static constexpr float kUnwearSeconds = 0.3f;
  // The empty-slot sprite of a slot number ("" outside 0..5).
  static std::string SlotSprite(int32_t slot);

  void Awake() override;
  void Init(const std::optional<LocalSave::EquipOne>& item);
  void SetClick(std::function<void(int32_t)> click) { mClick = std::move(click); }
  void ShowAdd(bool show);
  void DoWear() { ShowAdd(true); }
  void WearOver() {}
  void MissAdd() { ShowAdd(false); }
  bool GetIsWear() const { return equipdata.has_value(); }
  void UpdateButtonEnable();
  void SetButtonEnable(bool enable);
  void UpdateBGShow();
  void UpdateRedNode();
  // Flies the worn item to the world position `end`, then empties the slot
  // and hands the item to `onFinish`; nothing on an empty slot.
  void Unwear(engine::Vector3 end, std::function<void(const LocalSave::EquipOne&)> onFinish);

  std::optional<LocalSave::EquipOne> equipdata;
  int32_t index = -1;
  engine::GameObject* addparent = nullptr;
  engine::Text* Text_Add = nullptr;
  engine::Image* Image_BG = nullptr;
  engine::GameObject* equipparent = nullptr;
  EquipOneCtrl* ctrl = nullptr;
  engine::GameObject* buttonObj = nullptr;
  ButtonCtrl* button = nullptr;
  std::function<void(int32_t)> mClick;
};
