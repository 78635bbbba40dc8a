// A grid over the room's cells, [width, height], indexed [column, row]. Every
// access is bounds-checked: reading outside gives the fill value and writing
// outside does nothing, so a bad layout can never reach past the grid.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
class RoomGrid {
 public:
  RoomGrid() = default;
  RoomGrid(int width, int height, T fill = T{}) { Reset(width, height, fill); }

  void Reset(int width, int height, T fill = T{}) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  // Length of dimension 0 (columns) or 1 (rows).
  int GetLength(int dimension) const { return dimension == 0 ? width_ : height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  T Get(int x, int y) const { return Inside(x, y) ? cells_[Index(x, y)] : T{}; }
  void Set(int x, int y, const T& value) {
    if (Inside(x, y)) cells_[Index(x, y)] = value;
  }
  // Only for a cell known to be inside.
  T& At(int x, int y) { return cells_[Index(x, y)]; }
  const T& At(int x, int y) const { return cells_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<T> cells_;
};
