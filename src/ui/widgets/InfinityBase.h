// InfinityBase: a recycling list or grid inside a vertical scroll view: a
// fixed number of cells made from one template, each handed the item index
// it shows as the content scrolls (index i sits at row i / lineCount,
// column i % lineCount from the content's top). Cells keep their index
// while they stay in view, so only cells that come into view are redrawn;
// `updatecallback` fills a cell for its index.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"

template <class Cell>
class InfinityBase : public engine::Component {
 public:
  // The cell template and the content the cells go under.
  engine::AssetRef<engine::ObjectTemplate> copyItem;
  engine::RectTransform* content = nullptr;
  int32_t initDisplayCount = 40;
  int32_t lineCount = 1;
  float cellWidth = 100, cellHeight = 100;
  // The first cell's anchored position (the top left of the grid).
  engine::Vector2 start{0, 0};
  std::function<void(int32_t, Cell*)> updatecallback;

  // Makes `displayCount` cells (once; a later call with more adds cells).
  void Init(int32_t displayCount) {
    if (!copyItem || content == nullptr) return;
    while (static_cast<int32_t>(cells_.size()) < displayCount) {
      engine::Ref<engine::GameObject> made = engine::Instantiate(copyItem, content->transform());
      if (!made) return;
      made->SetActive(false);
      cells_.emplace_back(made->GetComponent<Cell>());
      shown_.push_back(-1);
    }
  }
  void SetItemCount(int32_t count) {
    count_ = std::max(0, count);
    Place(true);
  }
  // Refills every visible cell.
  void Refresh() { Place(true); }
  int32_t ItemCount() const { return count_; }
  int32_t DisplayCount() const { return static_cast<int32_t>(cells_.size()); }
  // The index a cell shows, -1 when it is out of use.
  int32_t IndexOf(const Cell* cell) const {
    for (size_t c = 0; c < cells_.size(); ++c)
      if (cells_[c].Get() == cell) return shown_[c];
    return -1;
  }

  void LateUpdate() override { Place(false); }

 private:
  // The first row in view, from how far the content is scrolled up.
  int32_t FirstRow() const {
    const float scrolled = content != nullptr ? content->anchoredPosition().y : 0;
    return std::max(0, static_cast<int32_t>(scrolled / cellHeight));
  }
  void Place(bool force) {
    const auto display = static_cast<int32_t>(cells_.size());
    if (display == 0) return;
    const int32_t rows = std::max(1, display / std::max(1, lineCount));
    const int32_t maxRow = std::max(0, (count_ + lineCount - 1) / lineCount - rows);
    const int32_t first = std::min(FirstRow(), maxRow) * lineCount;
    if (!force && first == first_) return;
    first_ = first;
    for (int32_t c = 0; c < display; ++c) {
      Cell* cell = cells_[static_cast<size_t>(c)].Get();
      if (cell == nullptr) continue;
      // The index of this cell's residue class that lies in view.
      const int32_t index = first + ((c - first) % display + display) % display;
      engine::GameObject* o = cell->gameObject();
      if (index >= count_) {
        o->SetActive(false);
        shown_[static_cast<size_t>(c)] = -1;
        continue;
      }
      if (auto* rect = o->template GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({start.x + cellWidth * static_cast<float>(index % lineCount),
                                   start.y - cellHeight * static_cast<float>(index / lineCount)});
      const bool changed = shown_[static_cast<size_t>(c)] != index;
      o->SetActive(true);
      shown_[static_cast<size_t>(c)] = index;
      if ((changed || force) && updatecallback) updatecallback(index, cell);
    }
  }
  std::vector<engine::Ref<Cell>> cells_;
  std::vector<int32_t> shown_;
  int32_t count_ = 0;
  int32_t first_ = -1;
};
