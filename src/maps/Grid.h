// The path finder's cell grid: one node per room cell with its wall flag and
// the search costs and parent the route search leaves on it, and the cell
// lookups and neighbour rings the searches walk.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "maps/RoomGrid.h"
#include "platform/core/MathTypes.h"

class Grid {
 public:
  struct NodeItem {
    NodeItem() = default;
    NodeItem(bool wall, int cx, int cy) : isWall(wall), x(cx), y(cy) {}
    int fCost() const { return gCost + hCost; }

    bool isWall = false;
    int x = 0;  // first index of the cell
    int y = 0;  // second index of the cell
    int gCost = 0;
    int hCost = 0;
    NodeItem* parent = nullptr;
    // Place in the grid's node array; -1 for a node that is not part of it.
    int index = -1;
  };

  // A fresh node for every cell: isWall = value > 0. Drops all costs.
  void Init(const RoomGrid<int>& list);

  // The node of a world position (through the run's map builder), or an
  // open node (x 5, y 0) outside the grid when there is none.
  NodeItem* getItem(engine::Vector3 p);
  // The node of cell (x, y), or the open node outside the grid.
  NodeItem* getItem(int x, int y);
  // Cells of the square ring at distance len, i then j ascending.
  void getNeibourhood(const NodeItem& node, int len, std::vector<NodeItem*>& out);
  std::vector<NodeItem*> getNeibourhood(const NodeItem& node, int len);
  // Cells (x - i, y + j) whose distance lies within len +- 0.5 (exclusive).
  std::vector<NodeItem*> getNeibourhoodDis(const NodeItem& node, int len);
  int getGridLength(int idx) const { return idx == 0 ? w : h; }
  void updatePath(std::vector<NodeItem>&) {}

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  NodeItem& At(int x, int y) { return grid[static_cast<std::size_t>(x) * static_cast<std::size_t>(h) + y]; }
  // Nodes handed out for lookups outside the grid live until this is called
  // (at the start of every search and at every grid load).
  void ClearStrays() { strays_.clear(); }
  // A new node that is not part of the grid (same lifetime as above).
  NodeItem* NewNode(bool wall, int x, int y);

  std::vector<NodeItem> grid;  // [x, y], x major
  int w = 0;
  int h = 0;

 private:
  std::deque<NodeItem> strays_;
};
