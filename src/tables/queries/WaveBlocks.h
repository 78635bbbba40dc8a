// The wave-block picker of the crystal-dungeon and parkour stage tables: the
// rows walked in order form blocks that each end with a row of duration 0,
// and one block is chosen at random.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/links/GameLogic.h"

namespace TableTool {

class WaveBlocks {
 public:
  // durationOf: the row's Duration, or nothing for a row without one (skipped).
  template <class Row>
  static std::vector<std::vector<Row>> Blocks(const std::vector<Row>& rows,
                                              const std::function<std::optional<int32_t>(const Row&)>& durationOf) {
    std::vector<std::vector<Row>> blocks;
    std::vector<Row> current;
    for (const Row& row : rows) {
      const std::optional<int32_t> duration = durationOf(row);
      if (!duration) continue;
      current.push_back(row);
      if (*duration == 0) {
        blocks.push_back(std::move(current));
        current.clear();
      }
    }
    if (!current.empty()) blocks.push_back(std::move(current));
    return blocks;
  }

  // One block chosen uniformly; empty when there is no block at all.
  template <class Row>
  static std::vector<Row> GetRandFromSrcList(const std::vector<Row>& rows,
                                             const std::function<std::optional<int32_t>(const Row&)>& durationOf) {
    std::vector<std::vector<Row>> blocks = Blocks(rows, durationOf);
    if (blocks.empty()) return {};
    const int32_t index = Zek::link::GameLogic::Random(0, static_cast<int32_t>(blocks.size()));
    return blocks[static_cast<size_t>(index)];
  }
};

}  // namespace TableTool
