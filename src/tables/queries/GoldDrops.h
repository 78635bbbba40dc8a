// Rolls of the gold table "Drop_Gold": the piles of gold a monster sprays.
// Each row's weighted entries are built on first use and kept; draws come
// from the game's global random generator.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/util/WeightRandom.h"
#include "tables/generated/Drop_GoldModel.h"

namespace TableTool {

class GoldDrops {
 public:
  struct DropWeightOne {
    int32_t Count = 0;
    int32_t Weight = 0;
    int32_t Min = 0;
    int32_t Max = 0;
  };
  struct DropWeight {
    std::map<int32_t, DropWeightOne> mList;
    Zek::Util::WeightRandom mRandom;

    // One entry per "count,weight,min,max" text, indexed by position.
    void Init(const std::vector<std::string>& texts);
    void Add(int32_t index, const DropWeightOne& entry);
    // Count piles of the drawn entry, each Random(Min, Max + 1).
    std::vector<int32_t> GetDrops();
  };
  struct DropGold {
    int32_t Gold = 0;
  };

  static GoldDrops& Instance();
  explicit GoldDrops(const Drop_GoldModel* model);

  // A drop id the table lacks is reported ("Drop_GoldModel") and gives none.
  std::vector<DropGold> GetDropList(int32_t dropId);
  // Null when the table lacks the id.
  DropWeight* GetDropWeight(int32_t dropId);

 private:
  const Drop_GoldModel* model_;
  std::map<int32_t, DropWeight> mList;
};

}  // namespace TableTool
