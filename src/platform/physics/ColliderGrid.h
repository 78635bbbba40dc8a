// Static colliders filed by the cells of a uniform grid on the ground plane, so
// that a ray meets them near to far and a nearest cast can stop soon after its
// first hit. Cell coordinates wrap around the grid's size, so the grid has no
// edge: colliders far apart may share a cell, which costs a bounds test, never
// a wrong answer. The world asks the grid for these colliders in every query
// and pair search.
#pragma once

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class ColliderGrid {
 public:
  ColliderGrid();

  // Bounds can be filed when finite, within reach of the origin (where float
  // steps stay well below the padding) and over a modest number of cells.
  static bool Fits(const b2AABB& box);
  // A ray is walked only from a start within the same reach.
  static bool Walkable(b2Vec2 start);

  // Files `slot` with bounds that fit, or moves it when already filed.
  void File(uint32_t slot, const b2AABB& box);
  void Remove(uint32_t slot);
  void Clear();
  bool empty() const { return count_ == 0; }
  // Room for slots below `slots`, so that filing one of them asks nothing of
  // the heap (the world keeps this in step with its own slot list).
  void ReserveSlots(size_t slots) { entries_.reserve(slots); }

  // Visits once each filed collider whose bounds the ray from `start` along
  // unit `dir` meets within `length`, cell by cell, near to far. `visit(slot)`
  // returns how far the ray still needs to go (never more than before); the
  // walk ends at the first cell beyond it. Marks colliders as it goes, so one
  // walk at a time per grid.
  template <class Visit>
  void Walk(b2Vec2 start, b2Vec2 dir, float length, Visit&& visit) const;

  // Visits once each filed collider whose padded bounds touch `box`. False,
  // visiting nothing, when the box is too large or too far out for the grid
  // to answer quickly: the caller then walks them all (QueryAll). Marks
  // colliders as it goes, like Walk.
  template <class Visit>
  bool Query(const b2AABB& box, Visit&& visit) const;
  // The same for any box, by a walk over every filed collider.
  template <class Visit>
  void QueryAll(const b2AABB& box, Visit&& visit) const;
  // Visits every filed collider.
  template <class Visit>
  void ForEach(Visit&& visit) const;

 private:
  struct Entry {
    b2AABB box;  // padded bounds
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    uint32_t seen = 0;  // the last walk that met it
    bool filed = false;
  };

  static constexpr int32_t kDim = 64;  // cells per side before coordinates wrap
  static constexpr float kCell = 1.0f;
  // Bounds grow by this before filing and walks run this far past their end,
  // which absorbs rounding in the walk and in the narrow phase.
  static constexpr float kPad = 0.01f;
  static constexpr float kReach = 1.0e4f;
  static constexpr int32_t kMaxCells = 256;
  // Box queries over more cells than this walk every filed collider.
  static constexpr int32_t kMaxQueryCells = 36;
  // Room made in every cell up front: filing a moving collider into a cell it
  // never met before then asks nothing of the heap. A cell only ever grows.
  // A room's shots crowd a few cells near their target, a dozen deep.
  static constexpr size_t kCellReserve = 16;

  static int32_t CellOf(float v) { return static_cast<int32_t>(std::floor(v / kCell)); }
  static size_t Index(int32_t x, int32_t y) {
    return static_cast<size_t>(y & (kDim - 1)) * kDim + static_cast<size_t>(x & (kDim - 1));
  }
  static bool Meets(const b2AABB& box, b2Vec2 start, b2Vec2 dir, b2Vec2 inv, float length);
  void Unlink(uint32_t slot, const Entry& e);
  uint32_t NextWalk() const;

  std::vector<std::vector<uint32_t>> cells_ = std::vector<std::vector<uint32_t>>(kDim * kDim);
  mutable std::vector<Entry> entries_;  // by slot
  size_t count_ = 0;
  mutable uint32_t walk_ = 0;
  // Cells that have held a collider since the grid was last empty; walks stay
  // inside them.
  int32_t cx0_ = 0, cy0_ = 0, cx1_ = -1, cy1_ = -1;
};

inline bool ColliderGrid::Meets(const b2AABB& box, b2Vec2 start, b2Vec2 dir, b2Vec2 inv, float length) {
  float t0 = 0, t1 = length;
  if (dir.x != 0) {
    float a = (box.lowerBound.x - start.x) * inv.x;
    float b = (box.upperBound.x - start.x) * inv.x;
    t0 = std::max(t0, std::min(a, b));
    t1 = std::min(t1, std::max(a, b));
  } else if (start.x < box.lowerBound.x || start.x > box.upperBound.x) {
    return false;
  }
  if (dir.y != 0) {
    float a = (box.lowerBound.y - start.y) * inv.y;
    float b = (box.upperBound.y - start.y) * inv.y;
    t0 = std::max(t0, std::min(a, b));
    t1 = std::min(t1, std::max(a, b));
  } else if (start.y < box.lowerBound.y || start.y > box.upperBound.y) {
    return false;
  }
  return t0 <= t1;
}

template <class Visit>
void ColliderGrid::Walk(b2Vec2 start, b2Vec2 dir, float length, Visit&& visit) const {
  if (count_ == 0 || !(length >= 0)) return;
  const b2Vec2 inv(dir.x != 0 ? 1.0f / dir.x : 0.0f, dir.y != 0 ? 1.0f / dir.y : 0.0f);
  b2AABB region;
  region.lowerBound.Set(static_cast<float>(cx0_) * kCell, static_cast<float>(cy0_) * kCell);
  region.upperBound.Set(static_cast<float>(cx1_ + 1) * kCell, static_cast<float>(cy1_ + 1) * kCell);
  // Enter the region where the ray does.
  float enter = 0;
  if (dir.x != 0)
    enter = std::max(enter, std::min((region.lowerBound.x - start.x) * inv.x, (region.upperBound.x - start.x) * inv.x));
  if (dir.y != 0)
    enter = std::max(enter, std::min((region.lowerBound.y - start.y) * inv.y, (region.upperBound.y - start.y) * inv.y));
  if (!Meets(region, start, dir, inv, length)) return;
  b2Vec2 p = start + enter * dir;
  int32_t x = std::clamp(CellOf(p.x), cx0_, cx1_);
  int32_t y = std::clamp(CellOf(p.y), cy0_, cy1_);

  // Distance along the ray to the next column and row boundary, and between them.
  constexpr float kNever = std::numeric_limits<float>::infinity();
  const int32_t stepX = dir.x > 0 ? 1 : -1;
  const int32_t stepY = dir.y > 0 ? 1 : -1;
  float nextX = kNever, nextY = kNever, deltaX = kNever, deltaY = kNever;
  if (dir.x != 0) {
    nextX = (static_cast<float>(dir.x > 0 ? x + 1 : x) * kCell - start.x) * inv.x;
    deltaX = kCell * std::fabs(inv.x);
  }
  if (dir.y != 0) {
    nextY = (static_cast<float>(dir.y > 0 ? y + 1 : y) * kCell - start.y) * inv.y;
    deltaY = kCell * std::fabs(inv.y);
  }

  const uint32_t walk = NextWalk();
  float limit = length;
  for (;;) {
    for (uint32_t slot : cells_[Index(x, y)]) {
      Entry& e = entries_[slot];
      if (e.seen == walk) continue;
      e.seen = walk;
      if (!Meets(e.box, start, dir, inv, limit + kPad)) continue;
      limit = std::min(limit, visit(slot));
    }
    float t;
    if (nextX < nextY) {
      t = nextX;
      x += stepX;
      nextX += deltaX;
    } else {
      t = nextY;
      y += stepY;
      nextY += deltaY;
    }
    if (t > limit + kPad || x < cx0_ || x > cx1_ || y < cy0_ || y > cy1_) break;
  }
}

template <class Visit>
bool ColliderGrid::Query(const b2AABB& box, Visit&& visit) const {
  if (!(std::fabs(box.lowerBound.x) <= kReach && std::fabs(box.lowerBound.y) <= kReach &&
        std::fabs(box.upperBound.x) <= kReach && std::fabs(box.upperBound.y) <= kReach))
    return false;
  const int64_t w = static_cast<int64_t>(CellOf(box.upperBound.x)) - CellOf(box.lowerBound.x) + 1;
  const int64_t h = static_cast<int64_t>(CellOf(box.upperBound.y)) - CellOf(box.lowerBound.y) + 1;
  if (w * h > kMaxQueryCells) return false;
  if (count_ == 0) return true;
  // Cells outside the region that has ever held a collider hold nothing of
  // this box (their wrapped twins are tested by bounds below anyway).
  const int32_t x0 = std::max(CellOf(box.lowerBound.x), cx0_), x1 = std::min(CellOf(box.upperBound.x), cx1_);
  const int32_t y0 = std::max(CellOf(box.lowerBound.y), cy0_), y1 = std::min(CellOf(box.upperBound.y), cy1_);
  const uint32_t walk = NextWalk();
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      for (uint32_t slot : cells_[Index(x, y)]) {
        Entry& e = entries_[slot];
        if (e.seen == walk) continue;
        e.seen = walk;
        if (b2TestOverlap(e.box, box)) visit(slot);
      }
    }
  }
  return true;
}

template <class Visit>
void ColliderGrid::QueryAll(const b2AABB& box, Visit&& visit) const {
  for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
    if (entries_[slot].filed && b2TestOverlap(entries_[slot].box, box)) visit(slot);
  }
}

template <class Visit>
void ColliderGrid::ForEach(Visit&& visit) const {
  for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
    if (entries_[slot].filed) visit(slot);
  }
}

}  // namespace engine
