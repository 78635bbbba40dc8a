// InfinityScrollGroup: layout, size, recycling and scrolling of the
// recycling grid.
#include "ui/widgets/InfinityScrollGroup.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/widgets/ScrollRect.h"

namespace Zek::UI {

void InfinityScrollGroup::Awake() {
  Rect();
  BindScrollRect(scrollRect);
}

// Moves the one value listener from the old view to the new one; null only unbinds. The old view
// is reached through the Ref in bound_, so one that has been destroyed meanwhile is skipped.
void InfinityScrollGroup::BindScrollRect(engine::ScrollRect* view) {
  if (engine::ScrollRect* old = bound_.Get(); old != nullptr && valueListener_ >= 0)
    old->onValueChanged().RemoveListener(valueListener_);
  valueListener_ = -1;
  scrollRect = view;
  bound_ = engine::Ref<engine::ScrollRect>(view);
  if (scrollRect != nullptr)
    valueListener_ = scrollRect->onValueChanged().AddListener([this](engine::Vector2 p) { Scroll(p); });
}

// The listener captures a bare `this`, so it has to be removed before the grid goes away.
void InfinityScrollGroup::OnDestroy() { BindScrollRect(nullptr); }

engine::RectTransform* InfinityScrollGroup::Rect() {
  if (m_Rect == nullptr) m_Rect = gameObject()->GetComponent<engine::RectTransform>();
  return m_Rect;
}

// Division rounded up: 10 items at 3 per line give 3 full lines plus 1, so 4. A constraintCount
// below 1 counts as 1 here and in the layout code, which keeps the division valid.
int32_t InfinityScrollGroup::itemMaxRow() const {
  const int32_t n = std::max(1, constraintCount);
  return itemCount / n + (itemCount % n != 0 ? 1 : 0);
}

void InfinityScrollGroup::Init(int32_t displayCount, int32_t count, engine::AssetRef<engine::ObjectTemplate> copyItem) {
  for (const engine::Ref<engine::RectTransform>& child : rectChildren) {
    if (!child) continue;
    // The component list is keyed by the object's address, so it is dropped while the object still
    // exists.
    objToCompnent.erase(child->gameObject());
    engine::DestroyImmediate(child->gameObject());
  }
  rectChildren.clear();
  // An empty argument keeps the template set earlier.
  if (copyItem) copyItemChild = std::move(copyItem);
  SetDisplayCount(displayCount);
  itemCount = count;
  UpdateLayoutChildren(false, false);
  UpdateLayout();
}

// Growing stops at the first child that can't be made, since the loop would otherwise never end.
// Shrinking retires children from the front, and a negative count is treated as 0.
void InfinityScrollGroup::SetDisplayCount(int32_t newCount) {
  while (displayItemCount() < newCount)
    if (!CreateChild()) break;
  while (displayItemCount() > std::max(0, newCount)) RetireChild(0);
}

// Children whose index falls outside the new count are hidden, and hidden ones that come into
// range are shown and filled. Those that stay visible keep their contents; RefreshAll is the call
// that refills them.
void InfinityScrollGroup::SetItemCount(int32_t newCount, bool /*callUpdate*/) {
  itemCount = newCount;
  UpdateLayoutChildren(false, false);
}

bool InfinityScrollGroup::CreateChild() {
  engine::Ref<engine::GameObject> made;
  // Spares are tried first. One whose object has been destroyed in the meantime is dropped and the
  // next is taken.
  while (!childCache.empty() && !made) {
    made = childCache.front();
    childCache.erase(childCache.begin());
  }
  if (!made) {
    if (!copyItemChild) {
      engine::Log::Error("InfinityScrollGroup " + gameObject()->name() + ": no item template");
      return false;
    }
    made = engine::Instantiate(copyItemChild, nullptr);
    if (!made) return false;
    // The components are listed once, when the object is made, and the list stays with it while it
    // is a spare. A component added later gets no typed callback.
    std::vector<engine::Component*>& parts = objToCompnent[made.Get()];
    for (size_t i = 0; i < made->componentCount(); ++i) parts.push_back(made->GetComponentAt(i));
    // A new child starts hidden because UpdateLayoutChildren fills a child when it switches it
    // from inactive to active.
    made->SetActive(false);
  }
  auto* rect = made->GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    // A template without a UI rectangle cannot be laid out: it is reported
    // and left out rather than aborting the screen that asked for it.
    engine::Log::Error("copyItem(" + copyItemChild->name() +
                       ") is not a UI rectangle: its transform is no RectTransform");
    objToCompnent.erase(made.Get());
    engine::DestroyImmediate(made.Get());
    return false;
  }
  made->transform()->SetParent(Rect() != nullptr ? m_Rect->transform() : transform(), false);
  rectChildren.emplace_back(rect);
  return true;
}

// The reference is copied out before its slot is erased. Hiding the child also ensures that it is
// filled again when it is reused.
void InfinityScrollGroup::RetireChild(size_t at) {
  engine::Ref<engine::RectTransform> child = rectChildren[at];
  rectChildren.erase(rectChildren.begin() + static_cast<std::ptrdiff_t>(at));
  if (!child) return;
  child->gameObject()->SetActive(false);
  childCache.emplace_back(child->gameObject());
}

// With anchors and pivot at the top left, an anchored position is the offset from the grid's
// top-left corner. PositionToGrid relies on that to turn a position back into a cell.
void InfinityScrollGroup::UpdateLayout() {
  m_Tracker.Clear();
  for (const engine::Ref<engine::RectTransform>& child : rectChildren) {
    if (!child) continue;
    child->SetAnchors({0, 1}, {0, 1});
    child->SetPivot({0, 1});
    child->SetSizeDelta(cellSize);
    m_Tracker.Add(child.Get(), DrivenRectRecord::AnchoredPosition | DrivenRectRecord::Anchors |
                                   DrivenRectRecord::SizeDelta | DrivenRectRecord::Pivot);
  }
  if (Rect() != nullptr) m_Tracker.Add(m_Rect, DrivenRectRecord::SizeDelta);
}

// Places child i at list index k = i + lastRowIndex * n. With n = 3 and lastRowIndex = 2, child 4
// shows item 10: in a Horizontal grid it sits in column 1, three line heights below the top
// padding. Out-of-range children are hidden. A child that was already visible is filled only on
// callUpdateAlways or when its recycled index turns out different.
void InfinityScrollGroup::UpdateLayoutChildren(bool callUpdate, bool callUpdateAlways) {
  (void)callUpdate;
  const int32_t n = std::max(1, constraintCount);
  const float w = LineWidth();
  const float h = LineHeight();
  const auto left = static_cast<float>(padding.left);
  const auto top = static_cast<float>(padding.top);
  const auto row = static_cast<float>(lastRowIndex);
  for (int32_t i = 0; i < displayItemCount(); ++i) {
    engine::RectTransform* child = rectChildren[static_cast<size_t>(i)].Get();
    if (child == nullptr) continue;
    const int32_t k = i + lastRowIndex * n;
    const auto along = static_cast<float>(i % n);
    const auto across = static_cast<float>(i / n);
    if (sortAxis == Axis::Horizontal)
      child->SetAnchoredPosition({w * along + left, -top - h * row - h * across});
    else
      child->SetAnchoredPosition({w * row + left + w * across, -top - h * along});
    child->transform()->SetSiblingIndex(i);
    nameScratch_.assign("Item_(");
    nameScratch_.append(std::to_string(k));
    nameScratch_.push_back(')');
    // Compared first so that a child that keeps its index isn't renamed on each layout.
    if (child->gameObject()->name() != nameScratch_) child->gameObject()->SetName(nameScratch_);
    if (k >= 0 && k < itemCount) {
      bool filled = false;
      if (!child->gameObject()->activeSelf()) {
        child->gameObject()->SetActive(true);
        UpdateChildListCallback(k, child);
        filled = true;
      }
      if (callUpdateAlways) {
        UpdateChildListCallback(k, child);
        filled = true;
      }
      // A child recycled twice in one jump was filled from its old place;
      // it shows its final index from here on.
      for (const auto& [moved, shown] : recycled_)
        if (moved == child && shown != k && !filled) UpdateChildListCallback(k, child);
    } else {
      // Hiding also marks the child for a fresh fill once its index is back in range.
      child->gameObject()->SetActive(false);
    }
  }
  // The entries belong to one scroll step and hold bare pointers, so they must not last until the
  // next one.
  recycled_.clear();
  UpdateLayoutContent();
}

// Calls the untyped listeners first, then the typed ones for each component recorded in
// CreateChild. typeid on the dereferenced pointer gives the dynamic class, so a callback
// registered for a base class doesn't match a derived component.
void InfinityScrollGroup::UpdateChildListCallback(int32_t index, engine::RectTransform* child) {
  updateChildCallBack.Invoke(index, child->gameObject());
  auto parts = objToCompnent.find(child->gameObject());
  if (parts == objToCompnent.end() || typed_.empty()) return;
  for (engine::Component* component : parts->second) {
    auto entry = typed_.find(std::type_index(typeid(*component)));
    if (entry != typed_.end()) entry->second.invoke(entry->second.event.get(), index, component);
  }
}

// Each cell counts with its spacing, and the one after the last cell is taken off. Ten items, 3
// per line, in cells of 100 with spacing 10 and no padding make a Horizontal grid 110 * 3 - 10 =
// 320 wide and 110 * 4 - 10 = 430 high. MinScrollLength can only lengthen the scrolling axis.
void InfinityScrollGroup::UpdateLayoutContent() {
  const int32_t n = std::max(1, constraintCount);
  const auto lines = static_cast<float>(itemMaxRow());
  const float w = LineWidth();
  const float h = LineHeight();
  const auto across = static_cast<float>(n);
  float width = 0;
  float height = 0;
  if (sortAxis == Axis::Vertical) {
    width = w * lines + static_cast<float>(padding.left + padding.right) - spacing.x;
    if (MinScrollLength > 0 && MinScrollLength > width) width = MinScrollLength;
    height = h * across + static_cast<float>(padding.top + padding.bottom) - spacing.y;
  } else {
    width = w * across + static_cast<float>(padding.left + padding.right) - spacing.x;
    height = h * lines + static_cast<float>(padding.top + padding.bottom) - spacing.y;
    if (MinScrollLength > 0 && MinScrollLength > height) height = MinScrollLength;
  }
  m_TotalMinSize = {width, height};
  m_TotalPreferredSize = {width, height};
  m_TotalFlexibleSize = {-1, -1};
  if (Rect() != nullptr) {
    m_Rect->SetSizeWithCurrentAnchors(0, width);
    m_Rect->SetSizeWithCurrentAnchors(1, height);
  }
  // Reported last, when the grid's own rectangle and totals already hold the new size.
  if (onSizeChange) onSizeChange({width, height});
}

engine::Vector2 InfinityScrollGroup::ContentPosition() const {
  if (scrollRect == nullptr || scrollRect->content() == nullptr) return {};
  return scrollRect->content()->anchoredPosition();
}

float InfinityScrollGroup::ContentPositionToRowIndex(engine::Vector2 p) const {
  if (sortAxis == Axis::Horizontal) return (p.y - static_cast<float>(padding.top)) / LineHeight();
  return (-p.x - static_cast<float>(padding.left)) / LineWidth();
}

void InfinityScrollGroup::Scroll(engine::Vector2 /*normalized*/) {
  int32_t line = std::max(0, static_cast<int32_t>(ContentPositionToRowIndex(ContentPosition())));
  const int32_t lines = itemMaxRow();
  line = std::min(line, displayItemCount() == 0 ? lines : lines - 1);
  // Movement within the same line ends here, with no refill and no layout.
  if (line == lastRowIndex) return;
  // Must run before the new layout: ScrollChild works out indices from the positions the children
  // still have from the old line.
  ScrollChild(line - lastRowIndex);
  lastRowIndex = line;
  UpdateLayoutChildren(false, false);
}

// Moves n children per line from one end of rectChildren to the other and fills them for their new
// index. That index is the old one, read from the position, plus or minus the number of children:
// with 12 children, the one showing item 0 moves on to item 12. Positions don't change inside the
// loop, so a child moved twice in a long jump is filled for the wrong place at first; recycled_
// lets UpdateLayoutChildren correct it.
void InfinityScrollGroup::ScrollChild(int32_t lines) {
  const int32_t n = std::max(1, constraintCount);
  const int32_t display = displayItemCount();
  if (display == 0) return;
  const int32_t steps = lines > 0 ? lines : -lines;
  for (int32_t d = 0; d < steps; ++d) {
    for (int32_t j = 0; j < n; ++j) {
      engine::Ref<engine::RectTransform> child;
      int32_t index = 0;
      if (lines > 0) {
        child = rectChildren.front();
        std::rotate(rectChildren.begin(), rectChildren.begin() + 1, rectChildren.end());
        if (!child) continue;
        index = PositionToRealIndex(child->anchoredPosition()) + display;
      } else {
        child = rectChildren.back();
        std::rotate(rectChildren.rbegin(), rectChildren.rbegin() + 1, rectChildren.rend());
        if (!child) continue;
        index = PositionToRealIndex(child->anchoredPosition()) - display;
      }
      // Such a child has already changed places in the order but gets no data; the layout that
      // follows hides it.
      if (index < 0 || index >= itemCount) continue;
      UpdateChildListCallback(index, child.Get());
      recycled_.emplace_back(child.Get(), index);
    }
  }
  // Only the last fill of a child counts for the check after the layout.
  for (size_t i = recycled_.size(); i-- > 0;)
    for (size_t j = 0; j < i; ++j)
      if (recycled_[j].first == recycled_[i].first) recycled_[j].first = nullptr;
}

// Inverse of the placement in UpdateLayoutChildren; y is negated because rows run downwards. With
// lines of 110 by 110 and no padding, {220, -330} is column 2, row 3.
std::pair<int32_t, int32_t> InfinityScrollGroup::PositionToGrid(engine::Vector2 position) const {
  const auto column = static_cast<int32_t>((position.x - static_cast<float>(padding.left)) / LineWidth());
  const auto row = static_cast<int32_t>((-position.y - static_cast<float>(padding.top)) / LineHeight());
  return {column, row};
}

// Horizontal counts along rows, Vertical down columns. With n = 3, column 2 and row 1 are item 2 +
// 1 * 3 = 5 in a Horizontal grid and 1 + 2 * 3 = 7 in a Vertical one.
int32_t InfinityScrollGroup::PositionToRealIndex(engine::Vector2 position) const {
  const auto [column, row] = PositionToGrid(position);
  const int32_t n = std::max(1, constraintCount);
  return sortAxis == Axis::Horizontal ? column + row * n : row + column * n;
}

void InfinityScrollGroup::ScrollToItem(int32_t itemIndex) {
  if (itemIndex < 0 || itemIndex >= itemCount) return;
  const int32_t n = std::max(1, constraintCount);
  const auto line = static_cast<float>(itemIndex / n);
  if (scrollRect != nullptr && scrollRect->content() != nullptr) {
    engine::RectTransform* content = scrollRect->content();
    engine::Vector2 p = content->anchoredPosition();
    if (sortAxis == Axis::Horizontal)
      p.y = LineHeight() * line + static_cast<float>(padding.top);
    else
      p.x = -static_cast<float>(padding.left) - LineWidth() * line;
    content->SetAnchoredPosition(p);
    // A content moved from code raises no value change of its own.
    Scroll(scrollRect->normalizedPosition());
  }
  // Runs without a scroll view too, so a valid index leads to a refill in either case.
  StartRoutine(RefreshAtEndOfFrame());
}

// Refills the visible children once the frame ends, using the item count and first line as they
// are by then.
engine::Routine InfinityScrollGroup::RefreshAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  UpdateLayoutChildren(true, true);
}

namespace {
const bool kInfinityScrollGroupRegistered = [] {
  engine::ComponentTypes::Register<InfinityScrollGroup>("InfinityScrollGroup")
      .Field("scrollRect", &InfinityScrollGroup::scrollRect)
      .Field("cellSize", &InfinityScrollGroup::cellSize)
      .Field("spacing", &InfinityScrollGroup::spacing)
      .Field("sortAxis", &InfinityScrollGroup::sortAxis)
      .Field("constraintCount", &InfinityScrollGroup::constraintCount)
      .Field("MinScrollLength", &InfinityScrollGroup::MinScrollLength);
  return true;
}();
}  // namespace

}  // namespace Zek::UI
