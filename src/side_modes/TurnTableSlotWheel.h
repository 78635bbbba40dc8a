// A wheel whose six slots carry slot components of one type: it finds the
// disc, the pointer and the slots below its object once, and turns the
// slots' transforms in wheel order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "side_modes/TurnTableWheel.h"

template <class Slot>
class TurnTableSlotWheel : public TurnTableWheel {
 public:
  static constexpr int kSlots = 6;

  // Finds "child", "arrow" and the slots "child/item0".."child/item5"; a
  // slot without its component is left out. Done once.
  void Bind() {
    if (bound_) return;
    bound_ = true;
    child = transform()->Find("child");
    arrow = transform()->Find("arrow");
    mList.clear();
    for (int i = 0; i < kSlots; ++i) {
      engine::Transform* node = child != nullptr ? child->Find("item" + std::to_string(i)) : nullptr;
      Slot* slot = node != nullptr ? node->gameObject()->template GetComponent<Slot>() : nullptr;
      if (slot == nullptr) continue;
      slot->BindNodes(node);
      mList.push_back(slot);
    }
  }

  std::vector<Slot*> mList;

 protected:
  std::vector<engine::Transform*> SlotTransforms() const override {
    std::vector<engine::Transform*> out;
    for (Slot* slot : mList) out.push_back(slot->transform());
    return out;
  }

 private:
  bool bound_ = false;
};
