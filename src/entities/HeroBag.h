// HeroBag: the player's bag as the start of a run reads it, straight from
// the save's equipment part: every item in bag order with its wear slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One item of the player's bag.
struct HeroBagItem {
  std::string UniqueID;
  int32_t EquipID = 0;
  uint64_t RowID = 0;
  int32_t EquipLevel = 1;
  int32_t Location = 0;  // wear slot + 1; 0 when not worn
};

class HeroBag {
 public:
  // The bag in bag order; empty without a save.
  static std::vector<HeroBagItem> Items();
  // The worn items in wear-slot order.
  static std::vector<HeroBagItem> Worn();
};
