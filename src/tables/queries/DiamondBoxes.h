// The diamond-box openings and the reward-list helpers around them: the
// first opening of either box size (once per player) avoids a weapon as the
// first line; the gift merge; and the reorder that shuffles the equipment
// lines and puts the other lines after them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/queries/DropRolls.h"

namespace TableTool {

class DiamondBoxes {
 public:
  using DropData = DropRolls::DropData;

  // Re-rolls of a first opening while the first line is a weapon; after the
  // last one its roll is kept whatever it holds.
  static constexpr int kFirstOpeningRolls = 100;

  // serverUserId: the player's server user id; stage: the current chapter
  // (the box row's id). A chapter without a box row is reported and gives
  // an empty list.
  static std::vector<DropData> GetDiamondBoxNormal(uint64_t serverUserId, int32_t stage);
  static std::vector<DropData> GetDiamondBoxLarge(uint64_t serverUserId, int32_t stage);
  // "GetDiamondBox1_FirstGet_{0}" with the server user id.
  static std::string FirstGetKey(uint64_t serverUserId);

  // Appends one roll of singleDrop, then merges one roll of giftDrop in.
  static void GetDiamondBox_ExcuteOne(std::vector<DropData>& list, int32_t singleDrop, int32_t giftDrop);
  // Equipment lines shuffled first, then the other lines, last one first.
  static void RandomList(std::vector<DropData>& list);

 private:
  static std::vector<DropData> Open(uint64_t serverUserId, int32_t singleDrop, bool rowFound, const char* table,
                                    int32_t stage);
};

}  // namespace TableTool
