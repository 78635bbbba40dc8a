/*
 * Keeps references to scene objects in a hash map keyed by unit cells of the x-z plane. Insert and
 * Remove both compute the cell from where the object is at that moment, so Remove finds nothing
 * once the object stands in another cell. Query walks the square of cells around a point, filters
 * by true distance and clears out destroyed objects as it goes.
 */
#include "maps/SpatialIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace {
engine::Vector3 PositionOf(engine::GameObject* o) { return o->transform()->position(); }
}  // namespace

SpatialIndex::Cell SpatialIndex::CellOf(engine::Vector3 p) {
  // Floor, not a plain cast: -0.5 belongs to cell -1, while a cast would round it to 0 and make
  // that cell twice as wide.
  return {static_cast<int32_t>(std::floor(p.x)), static_cast<int32_t>(std::floor(p.z))};
}

void SpatialIndex::Insert(const Object& object) {
  engine::GameObject* o = object.Get();
  if (o == nullptr) return;
  grid_[CellOf(PositionOf(o))].push_back(object);
}

void SpatialIndex::Remove(const Object& object) {
  engine::GameObject* o = object.Get();
  if (o == nullptr) return;
  auto it = grid_.find(CellOf(PositionOf(o)));
  if (it == grid_.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), object);
  if (found != list.end()) list.erase(found);
  if (list.empty()) grid_.erase(it);
}

std::vector<SpatialIndex::Object> SpatialIndex::Query(engine::Vector3 p, float radius) {
  std::vector<Object> out;
  Query(p, radius, out);
  return out;
}

void SpatialIndex::Query(engine::Vector3 p, float radius, std::vector<Object>& out) {
  out.clear();
  const Cell centre = CellOf(p);
  // Rounded up so the square covers the whole circle: radius 3.7 gives 4, hence 9 x 9 cells.
  const auto k = static_cast<int32_t>(std::ceil(radius));
  const float r2 = radius * radius;
  for (int32_t x = centre.x - k; x <= centre.x + k; ++x) {
    for (int32_t z = centre.z - k; z <= centre.z + k; ++z) {
      auto it = grid_.find(Cell{x, z});
      if (it == grid_.end()) continue;
      auto& list = it->second;
      // Destroyed entries are only noted here and erased after the loop, because erasing inside it
      // would invalidate its iterators.
      bool sawDestroyed = false;
      for (const Object& object : list) {
        engine::GameObject* o = object.Get();
        if (o == nullptr) {
          sawDestroyed = true;
          continue;
        }
        // The distance includes y, although the cells ignore height.
        if ((PositionOf(o) - p).SqrMagnitude() <= r2) out.push_back(object);
      }
      // The cell's list stays even when it empties here.
      if (sawDestroyed)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Object& o) { return o.Get() == nullptr; }),
                   list.end());
    }
  }
}

// The pointer stays good only until the cell is dropped by Remove or Clear.
const std::vector<SpatialIndex::Object>* SpatialIndex::CellList(Cell c) const {
  auto it = grid_.find(c);
  return it == grid_.end() ? nullptr : &it->second;
}
