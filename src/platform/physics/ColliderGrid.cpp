/*
 * Files each slot in every cell its padded bounds cover, and unlinks it through the cell range
 * remembered in its entry. File does not check its box, so Fits must hold first. The cx0_ to cy1_
 * region grows with each filing and is reset only when the grid empties.
 */
#include "platform/physics/ColliderGrid.h"

namespace engine {

ColliderGrid::ColliderGrid() {
  for (std::vector<uint32_t>& cell : cells_) cell.reserve(kCellReserve);
}

bool ColliderGrid::Fits(const b2AABB& box) {
  const float lo[] = {box.lowerBound.x, box.lowerBound.y};
  const float hi[] = {box.upperBound.x, box.upperBound.y};
  for (int a = 0; a < 2; ++a) {
    // Also false for NaN.
    if (!(lo[a] >= -kReach && hi[a] <= kReach && lo[a] <= hi[a])) return false;
  }
  // Counts cells with File's padding: 0.5 to 2.5 becomes 0.49 to 2.51, cells 0 to 2, so 3. Staying
  // within kDim keeps a box from wrapping onto its own cells.
  int64_t w = CellOf(box.upperBound.x + kPad) - CellOf(box.lowerBound.x - kPad) + 1;
  int64_t h = CellOf(box.upperBound.y + kPad) - CellOf(box.lowerBound.y - kPad) + 1;
  return w <= kDim && h <= kDim && w * h <= kMaxCells;
}

bool ColliderGrid::Walkable(b2Vec2 start) { return std::fabs(start.x) <= kReach && std::fabs(start.y) <= kReach; }

void ColliderGrid::File(uint32_t slot, const b2AABB& box) {
  if (slot >= entries_.size()) entries_.resize(slot + 1);
  Entry& e = entries_[slot];
  e.box.lowerBound = box.lowerBound - b2Vec2(kPad, kPad);
  e.box.upperBound = box.upperBound + b2Vec2(kPad, kPad);
  int32_t x0 = CellOf(e.box.lowerBound.x), y0 = CellOf(e.box.lowerBound.y);
  int32_t x1 = CellOf(e.box.upperBound.x), y1 = CellOf(e.box.upperBound.y);
  if (e.filed) {
    if (x0 == e.x0 && y0 == e.y0 && x1 == e.x1 && y1 == e.y1) return;
    Unlink(slot, e);
  } else {
    e.filed = true;
    // The first collider sets the region outright, since merging with the empty range 0 to -1
    // would pull in cell 0.
    if (count_++ == 0) {
      cx0_ = x0, cy0_ = y0, cx1_ = x1, cy1_ = y1;
    }
  }
  e.x0 = x0, e.y0 = y0, e.x1 = x1, e.y1 = y1;
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) cells_[Index(x, y)].push_back(slot);
  }
  cx0_ = std::min(cx0_, x0), cy0_ = std::min(cy0_, y0);
  cx1_ = std::max(cx1_, x1), cy1_ = std::max(cy1_, y1);
}

void ColliderGrid::Unlink(uint32_t slot, const Entry& e) {
  for (int32_t y = e.y0; y <= e.y1; ++y) {
    for (int32_t x = e.x0; x <= e.x1; ++x) {
      std::vector<uint32_t>& cell = cells_[Index(x, y)];
      auto it = std::find(cell.begin(), cell.end(), slot);
      if (it == cell.end()) continue;
      // Order within a cell is free: callers order hits themselves.
      *it = cell.back();
      cell.pop_back();
    }
  }
}

void ColliderGrid::Remove(uint32_t slot) {
  if (slot >= entries_.size() || !entries_[slot].filed) return;
  Entry& e = entries_[slot];
  Unlink(slot, e);
  e = Entry();
  if (--count_ == 0) cx0_ = 0, cy0_ = 0, cx1_ = -1, cy1_ = -1;
}

void ColliderGrid::Clear() {
  for (std::vector<uint32_t>& cell : cells_) cell.clear();
  entries_.clear();
  count_ = 0;
  walk_ = 0;
  cx0_ = 0, cy0_ = 0, cx1_ = -1, cy1_ = -1;
}

uint32_t ColliderGrid::NextWalk() const {
  // Fresh entries carry 0, so no walk may use that number. When the counter wraps, old marks are
  // cleared, or a stale one could match a later walk and hide its collider.
  if (++walk_ == 0) {
    for (Entry& e : entries_) e.seen = 0;
    walk_ = 1;
  }
  return walk_;
}

}  // namespace engine
