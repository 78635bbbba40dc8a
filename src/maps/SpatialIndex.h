// The pickup grid index: scene objects registered in 1 x 1 world cells by
// their position at registration, and the reach query that visits only the
// cells around a point, dropping destroyed objects from the cells it visits.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class SpatialIndex {
 public:
  struct Cell {
    int32_t x = 0, z = 0;
    bool operator==(const Cell&) const = default;
  };
  using Object = engine::Ref<engine::GameObject>;

  static Cell CellOf(engine::Vector3 p);

  // Appends the object to the list of its current cell.
  void Insert(const Object& object);
  // Removes it from the list of its current cell; nothing when that cell
  // holds no list. An emptied list is dropped.
  void Remove(const Object& object);
  // The live registered objects within `radius` of `p`, cells visited x
  // outer, z inner, both ascending; destroyed objects met on the way are
  // removed from their cells.
  std::vector<Object> Query(engine::Vector3 p, float radius);
  // The same, into a reused list (cleared first).
  void Query(engine::Vector3 p, float radius, std::vector<Object>& out);
  void Clear() { grid_.clear(); }

  // The list of a cell, or null when the cell has none.
  const std::vector<Object>* CellList(Cell c) const;
  size_t CellCount() const { return grid_.size(); }

 private:
  struct CellHash {
    size_t operator()(const Cell& c) const {
      return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) |
                                   static_cast<uint32_t>(c.z));
    }
  };
  std::unordered_map<Cell, std::vector<Object>, CellHash> grid_;
};
