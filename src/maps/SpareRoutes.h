// Route storage handed on from one walking move to the next: monsters and
// the auto-pilot make a new move on every lap of their behaviour, and a
// route vector kept from an ended move lets the new one search without
// asking the heap. Main thread only.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "maps/Grid.h"

class SpareRoutes {
 public:
  using Node = Grid::NodeItem;

  // Gives `route` the storage of an ended move's route, when one is kept.
  static void Take(std::vector<Node>& route) {
    std::vector<std::vector<Node>>& spare = List();
    if (spare.empty()) return;
    route = std::move(spare.back());
    spare.pop_back();
    route.clear();
  }
  // Keeps the storage of an ending move's route for the next move.
  static void Give(std::vector<Node>& route) {
    std::vector<std::vector<Node>>& spare = List();
    if (route.capacity() == 0 || spare.size() >= kKept) return;
    route.clear();
    spare.push_back(std::move(route));
  }

 private:
  // Enough for every walker of a full arena ending its move in one frame.
  static constexpr std::size_t kKept = 256;
  static std::vector<std::vector<Node>>& List() {
    static std::vector<std::vector<Node>>* spare = [] {
      auto* list = new std::vector<std::vector<Node>>();  // kept to the end of the run
      list->reserve(kKept);
      return list;
    }();
    return *spare;
  }
};
