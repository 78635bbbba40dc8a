// CharSortCtrl: the hero screen's sort toggle: orders the bag's items of a
// kind by quality or by slot (the choice is a stored preference that
// survives restarts) and tells its subscriber when the order changes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class CharSortCtrl : public engine::Component {
 public:
  static constexpr const char* kPreference = "charui_sort_local";
  static constexpr std::array<const char*, 2> sortstrings = {"EquipUI_Sort_Quality", "EquipUI_Sort_Position"};
  // EquipType of the save's items.
  static constexpr int32_t eAll = -1, eEquip = 0, eMaterial = 1;

  void Awake() override;
  // The bag's items of `type` (unworn for wearable ones, with a count for
  // the others), in the current order.
  std::vector<const LocalSave::EquipOne*> GetList(int32_t type);
  static int32_t mSortType();
  static void Sort(std::vector<const LocalSave::EquipOne*>& list, int32_t sortType);
  void OnClickSort();
  void OnLanguageChange();

  ButtonCtrl* Button_Sort = nullptr;
  engine::Text* Text_Sort = nullptr;
  std::function<void(const std::vector<const LocalSave::EquipOne*>&)> OnButtonClick;
  int32_t mEquipType = eAll;
};
