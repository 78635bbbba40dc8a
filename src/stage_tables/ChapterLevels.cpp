// Gathering of the chapter level tables and the level questions.
#include "stage_tables/ChapterLevels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "stage_tables/StageRunLink.h"
#include "tables/generated/LocalModels.h"

namespace TableTool {

using Zek::Util::Utils;

// Turns the chapter tables into a list indexed by chapter, each entry holding a list indexed by
// level, and answers questions by walking chapter, then level, then value. The levels store
// pointers into the table rows, not copies, so the rows must outlive this object and stay where
// they are. Index 0 is a placeholder in both lists, which lets chapter and level numbers serve as
// indices directly. Init has to run before the questions; until then, and for unknown chapters or
// levels, they fall back to one shared empty list, the default defence or 0.
const ChapterLevels::Texts& ChapterLevels::Empty() {
  static const Texts empty;
  return empty;
}

// ---- One level -------------------------------------------------------------

const ChapterLevels::Texts& ChapterLevels::Stage_LevelDataOne::GetRoomIds(int32_t count, int32_t easyMode,
                                                                          bool newChapter,
                                                                          int32_t levelOneTryCount) const {
  // The order of the tests is the priority, and an empty special list falls through to the next
  // one. With easyMode 2 on a new chapter and count 1, three tries of level 1 give RoomIds2, while
  // two tries still give RoomIds. An easyMode of 0 or below never selects RoomIds2.
  if (count == 0 && !RoomIds1->empty()) return *RoomIds1;
  if (easyMode >= 1 && newChapter && levelOneTryCount > easyMode && !RoomIds2->empty()) return *RoomIds2;
  return *RoomIds;
}

// ---- One chapter -----------------------------------------------------------

ChapterLevels::Stage_LevelData::Stage_LevelData(int32_t stage, int32_t count) : Stage(stage), Count(count) {
  // One slot more than the level count, for the placeholder added next; a negative count is
  // treated as 0.
  mList.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
  mList.emplace_back();  // level L lands at index L
}

void ChapterLevels::Stage_LevelData::AddAttributes(const Texts& attributes, const Texts& mapAttributes, int64_t defence,
                                                   Texts& roomIds, const Texts& roomIds1, const Texts& roomIds2) {
  // The strings are edited in place, so whoever reads this row later sees the tidied ids too: "a
  // 1\n" becomes "a1".
  for (std::string& id : roomIds) {
    std::erase(id, '\n');
    std::erase(id, ' ');
  }
  // Addresses are stored, so the arguments must be the row's own lists and never temporaries. The
  // append position is the level number, which makes the calling order significant.
  mList.push_back({&attributes, &mapAttributes, defence, &roomIds, &roomIds1, &roomIds2});
}

const ChapterLevels::Stage_LevelDataOne* ChapterLevels::Stage_LevelData::Level(int32_t level) const {
  // Level 0 is refused because the placeholder's list pointers are null. The size test matters
  // while the chapter is still being filled, when Count already has its final value but later
  // levels are not yet appended.
  if (level < 1 || level > Count || static_cast<size_t>(level) >= mList.size()) return nullptr;
  return &mList[static_cast<size_t>(level)];
}

const ChapterLevels::Texts& ChapterLevels::Stage_LevelData::GetAttributes(int32_t level) const {
  const Stage_LevelDataOne* one = Level(level);
  return one ? *one->Attriutes : Empty();
}

const ChapterLevels::Texts& ChapterLevels::Stage_LevelData::GetMapAttributes(int32_t level) const {
  const Stage_LevelDataOne* one = Level(level);
  return one ? *one->MapAttriutes : Empty();
}

int64_t ChapterLevels::Stage_LevelData::GetDefence(int32_t level) const {
  const Stage_LevelDataOne* one = Level(level);
  return one ? one->StandardDefence : kDefaultDefence;
}

const ChapterLevels::Texts& ChapterLevels::Stage_LevelData::GetRoomIds(int32_t level, int32_t count, int32_t easyMode,
                                                                       bool newChapter,
                                                                       int32_t levelOneTryCount) const {
  const Stage_LevelDataOne* one = Level(level);
  return one ? one->GetRoomIds(count, easyMode, newChapter, levelOneTryCount) : Empty();
}

// ---- The gathering -----------------------------------------------------------

ChapterLevels::ChapterLevels(LocalModelManager& registry) : registry_(registry) {}

template <class Model>
void ChapterLevels::Gather(int32_t stage, Model* model) {
  // The template lets one body serve the chapter models, which are separate types whose rows share
  // these field names.
  const auto& rows = model->GetAllBeans();
  Stage_LevelData data(stage, static_cast<int32_t>(rows.size()));
  for (const auto& row : rows) {
    data.AddAttributes(row->Attributes, row->MapAttributes, row->StandardDefence, row->RoomIDs, row->RoomIDs1,
                       row->RoomIDs2);
  }
  // The stage number is stored but lookups use the position in the list, so chapters must be
  // gathered in ascending order without a gap.
  list.push_back(std::move(data));
}

void ChapterLevels::Init() {
  if (Initialised()) return;
  // Chapter 0, with no levels, moves chapter 1 to index 1. It also makes Initialised() true, which
  // is what stops a second gathering.
  list.emplace_back(0, 0);
// The number is used twice, as the stage and pasted into the accessor's name: ROOMFALL_CHAPTER(7)
// becomes Gather(7, registry_.Stage_Level_chapter7()).
#define ROOMFALL_CHAPTER(n) Gather(n, registry_.Stage_Level_chapter##n())
  ROOMFALL_CHAPTER(1);
  ROOMFALL_CHAPTER(2);
  ROOMFALL_CHAPTER(3);
  ROOMFALL_CHAPTER(4);
  ROOMFALL_CHAPTER(5);
  ROOMFALL_CHAPTER(6);
  ROOMFALL_CHAPTER(7);
  ROOMFALL_CHAPTER(8);
  ROOMFALL_CHAPTER(9);
  ROOMFALL_CHAPTER(10);
  ROOMFALL_CHAPTER(11);
  ROOMFALL_CHAPTER(12);
  ROOMFALL_CHAPTER(13);
  ROOMFALL_CHAPTER(14);
  ROOMFALL_CHAPTER(15);
  ROOMFALL_CHAPTER(16);
  ROOMFALL_CHAPTER(17);
  ROOMFALL_CHAPTER(18);
  ROOMFALL_CHAPTER(19);
  ROOMFALL_CHAPTER(20);
  ROOMFALL_CHAPTER(21);
  ROOMFALL_CHAPTER(22);
  ROOMFALL_CHAPTER(23);
  ROOMFALL_CHAPTER(24);
  ROOMFALL_CHAPTER(25);
  ROOMFALL_CHAPTER(26);
  ROOMFALL_CHAPTER(27);
  ROOMFALL_CHAPTER(28);
  ROOMFALL_CHAPTER(29);
  ROOMFALL_CHAPTER(30);
  ROOMFALL_CHAPTER(31);
  ROOMFALL_CHAPTER(32);
  ROOMFALL_CHAPTER(33);
  ROOMFALL_CHAPTER(34);
  ROOMFALL_CHAPTER(35);
  ROOMFALL_CHAPTER(36);
  ROOMFALL_CHAPTER(37);
  ROOMFALL_CHAPTER(38);
  ROOMFALL_CHAPTER(39);
  ROOMFALL_CHAPTER(40);
  ROOMFALL_CHAPTER(41);
#undef ROOMFALL_CHAPTER
}

// ---- Questions -------------------------------------------------------------------

const ChapterLevels::Stage_LevelData* ChapterLevels::GetStageLevel(int32_t stage) const {
  if (stage < 0 || static_cast<size_t>(stage) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(stage)];
}

const ChapterLevels::Texts& ChapterLevels::GetStageLevel_Attributes(int32_t stage, int32_t level) const {
  const Stage_LevelData* data = GetStageLevel(stage);
  return data ? data->GetAttributes(level) : Empty();
}

const ChapterLevels::Texts& ChapterLevels::GetStageLevel_MapAttributes(int32_t stage, int32_t level) const {
  const Stage_LevelData* data = GetStageLevel(stage);
  return data ? data->GetMapAttributes(level) : Empty();
}

int64_t ChapterLevels::GetStageLevel_Defence(int32_t stage, int32_t level) const {
  const Stage_LevelData* data = GetStageLevel(stage);
  return data ? data->GetDefence(level) : kDefaultDefence;
}

int32_t ChapterLevels::GetStageLevel_MaxLevel(int32_t stage) const {
  const Stage_LevelData* data = GetStageLevel(stage);
  return data ? data->Count : 0;
}

// Levels past the end count as the last one too. An unknown chapter has a maximum of 0, so there
// the answer is true for level 0 and above.
bool ChapterLevels::IsMaxLevel(int32_t stage, int32_t level) const { return level >= GetStageLevel_MaxLevel(stage); }

const ChapterLevels::Texts& ChapterLevels::GetStageLevel_RoomIds(int32_t stage, int32_t level, int32_t count,
                                                                 int32_t easyMode, bool newChapter,
                                                                 int32_t levelOneTryCount) const {
  const Stage_LevelData* data = GetStageLevel(stage);
  return data ? data->GetRoomIds(level, count, easyMode, newChapter, levelOneTryCount) : Empty();
}

// The placeholder is not counted: 42 entries mean 41 chapters.
int32_t ChapterLevels::GetMaxStage() const { return list.empty() ? 0 : static_cast<int32_t>(list.size()) - 1; }

float ChapterLevels::GetChapterHpMax() const {
  const int32_t stage = StageRunLink::Get().CurrentStage();
  const Texts& attributes = GetStageLevel_Attributes(stage, 1);
  if (attributes.size() < 2) {
    engine::Log::Error(Utils::FormatString("第{0}章节的第1个Attributes的数量小于2", stage));
    return 0.0f;
  }
  const std::string& entry = attributes[1];
  // The views point into the row's own string, so splitting copies no text. Two blanks in a row
  // produce an empty part, which counts towards the total.
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t blank = entry.find(' ', start);
    // Without a further blank the length is npos, which makes substr take the rest of the entry.
    parts.emplace_back(std::string_view(entry).substr(start, blank == std::string::npos ? blank : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  // An entry such as "X + 50" gives three parts and ends as 0.5. Any other number of parts is
  // reported, but only fewer than three stops here; with more, the third part is still read.
  if (parts.size() != 3) {
    Zek::link::SdkManager::Bugly_Report("Goods_goods_Extra",
                                        Utils::FormatString("GetGoodData(string str)[{0}] is invalid", entry));
    if (parts.size() < 3) return 0.0f;
  }
  float value = 0.0f;
  const std::string_view number = parts[2];
  // The whole part must be a number: "50%" stops before its end and "+50" is not accepted by
  // from_chars, so both give 0. The isfinite test is needed because from_chars also reads "inf"
  // and "nan".
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return 0.0f;
  return value / 100.0f;
}

}  // namespace TableTool
