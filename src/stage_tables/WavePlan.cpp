// The group, event and drop rules of the wave plans.
#include "stage_tables/WavePlan.h"

#include <charconv>
#include <string_view>

#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "stage_tables/StageTableReport.h"

namespace TableTool {

using Zek::Util::Utils;

namespace {

// A comma list of whole numbers; false (with `bad` set to the first part
// that is not one) when any part is not.
bool ParseList(std::string_view text, IntList& out, std::string& bad) {
  // After a failure the list still holds the parts before the bad one: "5,x,7" leaves 5 in out and
  // "x" in bad. Callers must therefore drop out when this returns false.
  out.clear();
  for (std::string_view part : StageTableReport::Split(text, ',')) {
    int32_t value = 0;
    if (!StageTableReport::ParseInt(part, value)) {
      bad = std::string(part);
      return false;
    }
    out.push_back(value);
  }
  return true;
}

}  // namespace

// Picks one group and parses its two texts. Every early return leaves both optionals unset, which
// callers can tell apart from a parsed list.
MonsterGroup GroupOfRow(const TextList& monsters, const TextList& weights, int32_t id, int32_t index, bool warnOnClamp,
                        const std::string& file, int32_t fileRow) {
  if (index < 0) return {};
  if (monsters.empty()) {
    StageTableReport::Malformed(file, fileRow, "Monsters", "the wave has no monster group");
    return {};
  }
  if (static_cast<size_t>(index) >= monsters.size()) {
    if (warnOnClamp) {
      engine::Log::Warning(
          Utils::FormatString("id为{0}的时间除以分组时间（20s）得到的数组下标长度超出，将使用最后一组填写数据！", id));
    }
    // With three groups, index 5 becomes 2, so late requests keep getting the last group.
    index = static_cast<int32_t>(monsters.size()) - 1;
  }
  const size_t g = static_cast<size_t>(index);
  const std::string& idText = monsters[g];
  const std::string empty;
  // Weights may have fewer entries than Monsters; a group beyond its end is treated as having
  // empty weights. The named empty string keeps the reference valid without copying.
  const std::string& weightText = g < weights.size() ? weights[g] : empty;
  // A group with either text empty counts as no group and is not reported.
  if (idText.empty() || weightText.empty()) return {};
  const std::vector<std::string_view> idParts = StageTableReport::Split(idText, ',');
  const std::vector<std::string_view> weightParts = StageTableReport::Split(weightText, ',');
  // A length mismatch is logged but does not stop the parsing, so the returned lists can differ in
  // size.
  if (idParts.size() != weightParts.size()) engine::Log::Error(Utils::FormatString("{0} id和权重长度不一致", id));
  IntList ids;
  IntList weightValues;
  std::string bad;
  if (!ParseList(idText, ids, bad)) {
    StageTableReport::Malformed(file, fileRow, "Monsters",
                                "group " + std::to_string(g) + " holds \"" + bad + "\", which is no monster id");
    return {};
  }
  if (!ParseList(weightText, weightValues, bad)) {
    StageTableReport::Malformed(file, fileRow, "Weights",
                                "group " + std::to_string(g) + " holds \"" + bad + "\", which is no weight");
    return {};
  }
  return {std::move(ids), std::move(weightValues)};
}

namespace wave_rules {

// Collects the seconds at which each wave has events, so that GetSpecialEventsMonsters can turn
// down other seconds without splitting the entries again.
std::unordered_map<int32_t, IntList> EventTimes(const std::vector<const WaveDataInfo*>& rows, const std::string& file) {
  std::unordered_map<int32_t, IntList> times;
  for (const WaveDataInfo* row : rows) {
    for (const std::string& entry : row->SpecialEvents) {
      int32_t time = 0;
      if (!StageTableReport::ParseInt(StageTableReport::Split(entry, '|').front(), time)) {
        StageTableReport::Malformed(file, row->FileRow, "SpecialEvents",
                                    "the event \"" + entry + "\" has no whole second first; it never fires");
        continue;
      }
      // Row ID 3005 is filed under 5. The caller searches by wave number but then reads the row by
      // its position, so the two agree when the ID mod 1000 equals that position.
      times[row->ID % 1000].push_back(time);
    }
  }
  return times;
}

std::unordered_map<int32_t, IntList> DropLists(const std::vector<const WaveDataInfo*>& rows,
                                               std::string WaveDataInfo::*column, const char* columnName,
                                               const std::string& file) {
  std::unordered_map<int32_t, IntList> lists;
  for (const WaveDataInfo* row : rows) {
    const std::string& text = row->*column;
    // No key is stored for an empty column, which makes DropList answer null for that wave.
    if (text.empty()) continue;
    IntList ids;
    std::string bad;
    // One bad part discards the row's whole list, so a partial list is never stored.
    if (!ParseList(text, ids, bad)) {
      StageTableReport::Malformed(file, row->FileRow, columnName,
                                  "\"" + bad + "\" is no drop id; the wave's list is left out");
      continue;
    }
    // try_emplace leaves an existing key untouched, so the first row with that key stays.
    lists.try_emplace(row->ID % 1000, std::move(ids));
  }
  return lists;
}

// Expects entries such as "30|2|3|101,102": at second 30 this gives type 2 and three ids drawn
// from 101 and 102.
SpecialEvent EventOfRow(const WaveDataInfo& row, int32_t time, const std::string& file) {
  const std::string timeText = std::to_string(time);
  for (const std::string& entry : row.SpecialEvents) {
    const std::vector<std::string_view> parts = StageTableReport::Split(entry, '|');
    // The comparison is on text, so the entry must spell the second as to_string does; "030" does
    // not match 30.
    if (parts.front() != timeText) continue;
    int32_t type = 0;
    int32_t count = 0;
    IntList pool;
    std::string bad;
    // The size test comes first because the later tests index parts 1 to 3.
    if (parts.size() != 4 || !StageTableReport::ParseInt(parts[1], type) ||
        !StageTableReport::ParseInt(parts[2], count) || count < 0 || !ParseList(parts[3], pool, bad)) {
      StageTableReport::Malformed(
          file, row.FileRow, "SpecialEvents",
          "the event \"" + entry + "\" is not time|type|count|ids with whole numbers; it does not fire");
      // A malformed match ends the search; a later entry for the same second is not tried.
      return {};
    }
    IntList ids;
    ids.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      // Draws are independent, so an id can repeat and count may exceed the pool size.
      ids.push_back(pool[static_cast<size_t>(Zek::link::GameLogic::Random(0, static_cast<int32_t>(pool.size())))]);
    }
    return {type, std::move(ids)};
  }
  return {};
}

}  // namespace wave_rules

}  // namespace TableTool
