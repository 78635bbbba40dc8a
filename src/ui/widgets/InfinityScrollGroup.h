// InfinityScrollGroup: a recycling grid that shows a list of any length
// inside a scroll view with a fixed number of item objects. As the list
// scrolls, the children that leave one end move to the other and are
// refilled through callbacks with the data of their new index. It reports
// its own size as a layout element so the scroll view's content can be as
// long as the whole list (InfinityScrollContent).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace Zek::UI {

// Which rectangle values a layout drives, so that tools and tests can tell
// the grid's own values from the template's.
struct DrivenRectRecord {
  enum Driven : uint32_t {
    AnchoredPosition = 1,
    Anchors = 2,
    SizeDelta = 4,
    Pivot = 8,
  };
  struct Entry {
    const engine::RectTransform* rect;
    uint32_t what;
  };
  void Clear() { entries.clear(); }
  void Add(const engine::RectTransform* rect, uint32_t what) { entries.push_back({rect, what}); }
  // The values driven on `rect`, 0 when none.
  uint32_t Of(const engine::RectTransform* rect) const {
    uint32_t all = 0;
    for (const Entry& e : entries)
      if (e.rect == rect) all |= e.what;
    return all;
  }
  std::vector<Entry> entries;
};

struct Padding {
  int32_t left = 0, right = 0, top = 0, bottom = 0;
};

class InfinityScrollGroup : public engine::Component {
 public:
  // The fill direction: Horizontal fills rows left to right and scrolls
  // vertically; Vertical fills columns top to bottom and scrolls sideways.
  enum class Axis { Horizontal = 0, Vertical = 1 };

  using ChildCallback = engine::Callback<void(int32_t, engine::GameObject*)>;

  engine::AssetRef<engine::ObjectTemplate> copyItemChild;
  int32_t itemCount = 0;
  engine::ScrollRect* scrollRect = nullptr;
  Padding padding;
  engine::Vector2 cellSize{100, 100};
  engine::Vector2 spacing{0, 0};
  Axis sortAxis = Axis::Horizontal;
  // Items per line (a row with Horizontal, a column with Vertical).
  int32_t constraintCount = 1;
  // The least length of the list in the scroll direction, when above 0.
  float MinScrollLength = 0;
  engine::Event<int32_t, engine::GameObject*> updateChildCallBack;
  std::function<void(engine::Vector2)> onSizeChange;
  // The display children in display order: the first shows the first
  // displayed line.
  std::vector<engine::Ref<engine::RectTransform>> rectChildren;
  std::unordered_map<const engine::GameObject*, std::vector<engine::Component*>> objToCompnent;
  DrivenRectRecord m_Tracker;
  // The first displayed line.
  int32_t lastRowIndex = 0;
  engine::RectTransform* m_Rect = nullptr;
  std::vector<engine::Ref<engine::GameObject>> childCache;
  engine::Vector2 m_TotalMinSize, m_TotalPreferredSize, m_TotalFlexibleSize;

  void Awake() override;
  void OnDestroy() override;
  // Drives the grid from `view`'s value changes (a template sets the field
  // before the grid wakes; code that builds a grid calls this).
  void BindScrollRect(engine::ScrollRect* view);

  int32_t displayItemCount() const { return static_cast<int32_t>(rectChildren.size()); }
  // Lines of the whole list.
  int32_t itemMaxRow() const;

  void Init(int32_t displayCount, int32_t count, engine::AssetRef<engine::ObjectTemplate> copyItem = {});
  void SetDisplayCount(int32_t newCount);
  void SetItemCount(int32_t newCount, bool callUpdate = true);
  void RefreshAll() { UpdateLayoutChildren(true, true); }

  void RegUpdateCallback(const ChildCallback& callback) { updateChildCallBack.Add(callback); }
  void UnRegUpdateCallback(const ChildCallback& callback) { updateChildCallBack.Remove(callback); }
  // Callbacks for one component class of the items; an item's component
  // matches only its exact class.
  template <class T>
  void RegUpdateCallback(const engine::Callback<void(int32_t, T*)>& callback) {
    TypedEntry& entry = typed_[std::type_index(typeid(T))];
    if (!entry.event) {
      entry.event = std::make_shared<engine::Event<int32_t, T*>>();
      entry.invoke = [](void* event, int32_t index, engine::Component* c) {
        static_cast<engine::Event<int32_t, T*>*>(event)->Invoke(index, static_cast<T*>(c));
      };
    }
    static_cast<engine::Event<int32_t, T*>*>(entry.event.get())->Add(callback);
  }
  template <class T>
  void UnRegUpdateCallback(const engine::Callback<void(int32_t, T*)>& callback) {
    auto it = typed_.find(std::type_index(typeid(T)));
    if (it == typed_.end()) return;
    static_cast<engine::Event<int32_t, T*>*>(it->second.event.get())->Remove(callback);
  }
  // Whether any typed callback is registered for T.
  template <class T>
  bool HasTypedCallback() const {
    return typed_.count(std::type_index(typeid(T))) != 0;
  }

  void ScrollToItem(int32_t itemIndex);
  // (column, row) of an anchored position in the grid.
  std::pair<int32_t, int32_t> PositionToGrid(engine::Vector2 position) const;
  int32_t PositionToRealIndex(engine::Vector2 position) const;
  float ContentPositionToRowIndex(engine::Vector2 contentPosition) const;

  // What the grid reports to layout: its own totals.
  float minWidth() const { return m_TotalMinSize.x; }
  float minHeight() const { return m_TotalMinSize.y; }
  float preferredWidth() const { return m_TotalPreferredSize.x; }
  float preferredHeight() const { return m_TotalPreferredSize.y; }
  float flexibleWidth() const { return m_TotalFlexibleSize.x; }
  float flexibleHeight() const { return m_TotalFlexibleSize.y; }
  int layoutPriority() const { return 0; }
  // Layout input is the grid's own work; the engine's calls do nothing.
  void CalculateLayoutInputHorizontal() {}
  void CalculateLayoutInputVertical() {}

  void UpdateLayout();
  void UpdateLayoutChildren(bool callUpdate, bool callUpdateAlways);
  void UpdateLayoutContent();
  // The scroll view moved its content.
  void Scroll(engine::Vector2 normalized);

 private:
  struct TypedEntry {
    std::shared_ptr<void> event;
    void (*invoke)(void*, int32_t, engine::Component*) = nullptr;
  };
  engine::RectTransform* Rect();
  // Appends a display child, made or taken from the spares; false when the
  // template cannot give one.
  bool CreateChild();
  void RetireChild(size_t at);
  void ScrollChild(int32_t lines);
  engine::Routine RefreshAtEndOfFrame();
  void UpdateChildListCallback(int32_t index, engine::RectTransform* child);
  float LineWidth() const { return cellSize.x + spacing.x; }
  float LineHeight() const { return cellSize.y + spacing.y; }
  engine::Vector2 ContentPosition() const;

  std::unordered_map<std::type_index, TypedEntry> typed_;
  int valueListener_ = -1;
  engine::Ref<engine::ScrollRect> bound_;
  // Children recycled in this scroll step, with the index they were filled
  // with, checked against their final index once laid out.
  std::vector<std::pair<const engine::RectTransform*, int32_t>> recycled_;
  std::string nameScratch_;
};

}  // namespace Zek::UI
