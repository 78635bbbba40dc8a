// InfinityBase<T>: how a screen's list uses the recycling grid with a typed
// item component: the grid hands each shown item's T to `updatecallback`
// with the item index. The screens' lists derive from it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"
#include "ui/widgets/InfinityScrollGroup.h"

template <class T>
class InfinityBase : public engine::Component {
 public:
  Zek::UI::InfinityScrollGroup* infinity = nullptr;
  engine::AssetRef<engine::ObjectTemplate> copyItem;
  int32_t initDisplayCount = 40;
  std::function<void(int32_t, T*)> updatecallback;

  // Makes the grid's children afresh for `itemcount` items. The item
  // callback is registered once, however often the list is set up again.
  void Init(int32_t itemcount) {
    if (infinity == nullptr) return;
    infinity->UnRegUpdateCallback<T>(ItemCallback());
    infinity->RegUpdateCallback<T>(ItemCallback());
    infinity->Init(initDisplayCount, itemcount, copyItem);
  }
  void SetItemCount(int32_t itemcount) {
    if (infinity != nullptr) infinity->SetItemCount(itemcount, true);
  }
  void Refresh() {
    if (infinity != nullptr) infinity->RefreshAll();
  }
  void UpdateChildCallbak(int32_t index, T* data) {
    if (updatecallback) updatecallback(index, data);
  }

 private:
  engine::Callback<void(int32_t, T*)> ItemCallback() { return {this, &InfinityBase::UpdateChildCallbak}; }
};
