// Rolls of the drop table "Drop_Drop": the parsed groups of each row (made on
// the row's first roll and kept), one roll of a row into reward lines, and
// the sums over a reward list. All draws come from the game's global random
// generator (Zek::link::GameLogic::Random), in the order the rolls make them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "tables/generated/Drop_DropModel.h"
#include "tables/queries/DropText.h"

namespace TableTool {

class DropRolls {
 public:
  using DropData = Drop_DropModel::DropData;
  using DropSaveOneData = DropText::DropSaveOneData;

  // One group: the chance out of 10000 that it drops, its weight sum and entries.
  struct DropRandOne {
    int32_t RandomPercent = 0;
    int32_t weight = 0;
    std::vector<DropSaveOneData> list;
  };
  // One parsed row.
  struct DropOneIDData {
    int32_t dropType = 0;
    DropRandOne mFixedData;
    std::vector<DropRandOne> list;
  };

  // The rolls of the game's drop table.
  static DropRolls& Instance();
  explicit DropRolls(const Drop_DropModel* model);

  // One roll of the row. A drop id the table lacks, or a row of another drop
  // type, is reported with the name "Drop_DropModel_Extra" and rolls nothing.
  std::vector<DropData> GetDropList(int32_t dropId);
  // The count of an entry: min when min equals max, else RandomCount.
  int32_t Count(const DropSaveOneData& entry);
  // A draw from min to max inclusive (in-run gold 2001 scaled by the room).
  int32_t RandomCount(const DropSaveOneData& entry);
  // The gold multiplier of the current room: 1 while no run is under way.
  float GetGoldDropPercent();
  void ClearGoldDrop() { goldDropRoom = -1; }

  // A "type,id,count" text as a reward line.
  static DropData GetDropData(std::string_view text);
  static std::vector<DropData> GetDropDatas(const std::vector<std::string>& texts);
  // Sums of the counts of the matching currency lines.
  static int64_t Sum(const std::vector<DropData>* list, int32_t currencyId);
  static int64_t GetDropGold(const std::vector<DropData>* list) { return Sum(list, 1); }
  static int64_t GetDropDiamond(const std::vector<DropData>* list) { return Sum(list, 2); }
  static int64_t GetDropKey(const std::vector<DropData>* list) { return Sum(list, 3); }
  static int64_t GetDropExp(const std::vector<DropData>* list) { return Sum(list, 1001); }
  static int64_t GetDropDiamondBoxNormal(const std::vector<DropData>* list) { return Sum(list, 21); }
  static int64_t GetDropDiamondBoxLarge(const std::vector<DropData>* list) { return Sum(list, 22); }
  // The equipment lines of a list, in order, as the list's own line objects
  // (a change through them changes the list); empty for no list.
  static std::vector<DropData*> GetDropEquips(std::vector<DropData>* list);
  // Adds each gift line's count to the first equal line (same type and id),
  // or appends the gift line.
  static void GetDiamondBox_ExcuteHave(std::vector<DropData>& list, const std::vector<DropData>& gifts);

  // Rows parsed so far.
  size_t ParsedRows() const { return list.size(); }

 private:
  const DropOneIDData* Parsed(int32_t dropId);

  const Drop_DropModel* model_;
  std::map<int32_t, DropOneIDData> list;
  int32_t goldDropRoom = -1;
  float goldDropPercent = 1.0f;
};

}  // namespace TableTool
