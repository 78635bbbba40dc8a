// The wave plan of one stage of a wave-table family (survivor chapters, the
// crystal and material dungeons, the parkour rooms): its waves in order at
// 1 to Count (index 0 holds nothing), and the per-wave questions of the wave
// loops: a wave's data, one monster group with its weights, the special
// event at a second, and the bomb and potion drop lists. The event and drop
// indexes are keyed by row ID mod 1000 and built on first use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace TableTool {

using IntList = std::vector<int32_t>;
using TextList = std::vector<std::string>;

// One wave: the columns of the wave record, copied from its row, and where
// the row sits in its table file (for reports).
struct WaveDataInfo {
  int32_t ID = 0;
  int32_t Duration = 0;
  int32_t MonsterCount = 0;
  int32_t InitMonsterCount = 0;
  int32_t SpawnCountIn5s = 0;
  int32_t MaxSpawnCountPerSecond = 0;
  int32_t BossID = 0;
  int32_t DropHpMax = 0;
  int32_t DropBombMax = 0;
  int32_t DropAgentiaMax = 0;
  std::string DropBombs;
  std::string DropAgentias;
  int32_t SupplyDepot = 0;
  TextList Monsters;
  TextList Weights;
  TextList Attributes;
  TextList MapAttributes;
  TextList SpecialEvents;
  // The row's place in its table file, from 1; 0 for the placeholder.
  int32_t FileRow = 0;

  // The wave columns of a table row (every wave-shaped record has them).
  template <class Row>
  static WaveDataInfo FromRow(const Row& r, int32_t fileRow) {
    WaveDataInfo w;
    w.ID = r.ID;
    w.Duration = r.Duration;
    w.MonsterCount = r.MonsterCount;
    w.InitMonsterCount = r.InitMonsterCount;
    w.SpawnCountIn5s = r.SpawnCountIn5s;
    w.MaxSpawnCountPerSecond = r.MaxSpawnCountPerSecond;
    w.BossID = r.BossID;
    w.DropHpMax = r.DropHpMax;
    w.DropBombMax = r.DropBombMax;
    w.DropAgentiaMax = r.DropAgentiaMax;
    w.DropBombs = r.DropBombs;
    w.DropAgentias = r.DropAgentias;
    w.SupplyDepot = r.SupplyDepot;
    w.Monsters = r.Monsters;
    w.Weights = r.Weights;
    w.Attributes = r.Attributes;
    w.MapAttributes = r.MapAttributes;
    w.SpecialEvents = r.SpecialEvents;
    w.FileRow = fileRow;
    return w;
  }
};

// The ids and weights of one monster group; both none when the group is
// missing or empty. Unequal lengths are kept (the weighted draw refuses them).
struct MonsterGroup {
  std::optional<IntList> ids;
  std::optional<IntList> weights;
};

// The special event of a wave at a second: its placement type (-1 = none)
// and the monsters drawn for it.
struct SpecialEvent {
  int32_t type = -1;
  std::optional<IntList> ids;
};

// How a family's plans answer where the families differ.
struct WaveRules {
  // A group index past the last group logs a warning (else it is clamped
  // without a word).
  bool warnOnGroupClamp = false;
  // Wave numbers past Count wrap round to the start for the wave data and
  // the monster groups (the parkour rooms).
  bool wrapWaves = false;
};

// The group rule on one row's Monsters and Weights texts: the group at
// `index` (clamped to the last), split at "," into ids and weights. `file`
// and `fileRow` name the row in reports of malformed entries.
MonsterGroup GroupOfRow(const TextList& monsters, const TextList& weights, int32_t id, int32_t index, bool warnOnClamp,
                        const std::string& file, int32_t fileRow);

template <class Info>
class WavePlan {
 public:
  WavePlan(int32_t stage, int32_t count, std::string file, WaveRules rules)
      : Stage(stage), Count(count), File(std::move(file)), rules_(rules) {
    mList.emplace_back();  // wave w lands at index w
  }

  int32_t Stage = 0;
  int32_t Count = 0;
  // The table the plan was built from ("" for the placeholder).
  std::string File;
  std::vector<Info> mList;

  void AddAttributes(Info info) { mList.push_back(std::move(info)); }

  // Wave 1 to Count (wrapped for the parkour rooms); null otherwise.
  Info* GetDataInfo(int32_t wave) {
    const int32_t w = Position(wave, rules_.wrapWaves);
    return w > 0 ? &mList[static_cast<size_t>(w)] : nullptr;
  }
  MonsterGroup GetMonstersId(int32_t wave, int32_t index) {
    const Info* info = GetDataInfo(wave);
    if (info == nullptr) return {};
    return GroupOfRow(info->Monsters, info->Weights, info->ID, index, rules_.warnOnGroupClamp, File, info->FileRow);
  }
  SpecialEvent GetSpecialEventsMonsters(int32_t wave, int32_t time);
  // The wave's bomb (potion) drop ids; null when it has none.
  const IntList* GetDropBombs(int32_t wave) { return DropList(wave, dropBombsDict, &WaveDataInfo::DropBombs); }
  const IntList* GetDropAgentias(int32_t wave) { return DropList(wave, dropAgentiaDict, &WaveDataInfo::DropAgentias); }

 private:
  // The index of wave `wave` in mList, or 0 when there is none.
  int32_t Position(int32_t wave, bool wrap) const {
    if (wave < 1 || Count < 1) return 0;
    if (wave > Count) {
      if (!wrap) return 0;
      wave %= Count;
      if (wave == 0) wave = Count;
    }
    return static_cast<size_t>(wave) < mList.size() ? wave : 0;
  }
  const IntList* DropList(int32_t wave, std::optional<std::unordered_map<int32_t, IntList>>& dict,
                          std::string WaveDataInfo::*column);

  WaveRules rules_;
  std::optional<std::unordered_map<int32_t, IntList>> seInfoDict;
  std::optional<std::unordered_map<int32_t, IntList>> dropBombsDict;
  std::optional<std::unordered_map<int32_t, IntList>> dropAgentiaDict;
};

// The parts of the event and drop rules that do not depend on the wave type.
namespace wave_rules {
// The event times of every row, under row ID mod 1000.
std::unordered_map<int32_t, IntList> EventTimes(const std::vector<const WaveDataInfo*>& rows, const std::string& file);
// The drop lists of every row with one, under row ID mod 1000; the first row
// of a key wins.
std::unordered_map<int32_t, IntList> DropLists(const std::vector<const WaveDataInfo*>& rows,
                                               std::string WaveDataInfo::*column, const char* columnName,
                                               const std::string& file);
// The first event of the row at `time`, with its monsters drawn.
SpecialEvent EventOfRow(const WaveDataInfo& row, int32_t time, const std::string& file);
}  // namespace wave_rules

template <class Info>
SpecialEvent WavePlan<Info>::GetSpecialEventsMonsters(int32_t wave, int32_t time) {
  if (!seInfoDict) {
    std::vector<const WaveDataInfo*> rows;
    for (size_t i = 1; i < mList.size(); ++i) rows.push_back(&mList[i]);
    seInfoDict = wave_rules::EventTimes(rows, File);
  }
  const auto it = seInfoDict->find(wave);
  if (it == seInfoDict->end()) return {};
  bool listed = false;
  for (int32_t t : it->second) listed = listed || t == time;
  if (!listed) return {};
  const int32_t w = Position(wave, false);
  if (w == 0) return {};
  return wave_rules::EventOfRow(mList[static_cast<size_t>(w)], time, File);
}

template <class Info>
const IntList* WavePlan<Info>::DropList(int32_t wave, std::optional<std::unordered_map<int32_t, IntList>>& dict,
                                        std::string WaveDataInfo::*column) {
  if (Position(wave, false) == 0) return nullptr;
  if (!dict) {
    std::vector<const WaveDataInfo*> rows;
    for (size_t i = 1; i < mList.size(); ++i) rows.push_back(&mList[i]);
    dict = wave_rules::DropLists(rows, column, column == &WaveDataInfo::DropBombs ? "DropBombs" : "DropAgentias", File);
  }
  const auto it = dict->find(wave);
  return it == dict->end() ? nullptr : &it->second;
}

}  // namespace TableTool
