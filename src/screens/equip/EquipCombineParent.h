// The slot row of the merge window: one slot per copy the main item's merge
// needs, slot 0 always the main item. It keeps the selection itself (the
// list index of the cell placed in each slot, -1 for a free slot) and the
// slot views drawn on the editor's slot backgrounds, taken from and given
// back to a pool under the row. The fly of a copy targets a slot's
// background: its world position and its x scale.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

namespace engine {
class GameObject;
}
class EquipCombineOne;
class EquipCombineChooseOne;
class LocalSceneObjectPool;

class EquipCombineParent : public engine::Component {
 public:
  // The most slots a merge can need: one background each.
  static constexpr int32_t kMaxSlots = 5;

  void Awake() override;

  // The selection for a new main item: `count` slots, the main cell's index
  // in slot 0 and the others free.
  void init_data(int32_t count, const EquipCombineOne* main);
  // Draws the row's `count` slot views, each showing the main item; the
  // views of an earlier row go back to the pool first.
  void Init(int32_t count, const EquipCombineOne* main);
  // False empties the row: every slot free, no main item, the views back in
  // the pool. True changes nothing.
  void Show(bool show);
  // Whether the cell holds a further copy of the main item.
  bool can_choose(const EquipCombineOne* cell) const;
  // Places the cell in the first free slot and shows it there; answers the
  // slot, or -1 when none is free.
  int32_t ChooseOne(EquipCombineOne* cell);
  // Frees slot `slot` (never slot 0): its cell wiggles again as a candidate.
  void down_one(int32_t slot);
  int32_t FindEmpty() const;
  bool Is_Full() const;
  // The slot the cell's item sits in, or -1.
  int32_t get_choose_index(const EquipCombineOne* cell) const;
  // The slot view of `slot`, or none outside the row.
  EquipCombineChooseOne* GetChoose(int32_t slot) const;
  // The list index placed in `slot`, or -1 when it is free or outside the row.
  int32_t GetIndex(int32_t slot) const;
  // The x scale of the slot's background (1 without one).
  float GetScale(int32_t slot) const;
  // The world position of the slot's background (the row's without one).
  engine::Vector3 GetPosition(int32_t slot) const;

  std::vector<engine::GameObject*> mCombineBG;
  engine::AssetRef<engine::ObjectTemplate> copychoose;
  std::function<void(EquipCombineChooseOne*)> OnCombineDown;
  int32_t mCount = 0;
  int32_t equipid = 0;
  std::vector<EquipCombineChooseOne*> mChooses;
  std::vector<int32_t> mChooseIndexs;

 private:
  engine::GameObject* Background(int32_t slot) const;
  void ReturnViews();
  LocalSceneObjectPool* mPool = nullptr;
};
