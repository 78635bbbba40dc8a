// The chapter list's gathering (chapter count, drop pools) and questions.
#include "stage_tables/ChapterList.h"

#include <algorithm>
#include <string_view>

#include "framework/data/LanguageManager.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/startup/GameDebugger.h"
#include "framework/util/Utils.h"
#include "stage_tables/ChapterLevels.h"
#include "stage_tables/StageRunLink.h"
#include "stage_tables/StageTableReport.h"
#include "tables/generated/Stage_Level_activityModel.h"
#include "tables/generated/Stage_Level_stagechapterModel.h"
#include "tables/queries/GoodsData.h"

namespace TableTool {

using Zek::Util::Utils;

namespace {

// Answers questions about a chapter from its row in the chapter table, and about its levels
// through ChapterLevels. Init counts the chapters and parses the rows' drop texts into weighted
// pools, which Roll later draws from by chapter, monster type and kind. Methods without a chapter
// argument ask StageRunLink for the current run, so their answers can change between calls.
// ChapterLevels has to be gathered before the level questions are asked, because a summed level
// count is cached on first use. The roll methods share one result list, so a new roll overwrites
// the previous result.
constexpr int32_t kChapterRowBase = 100;
constexpr int32_t kGameTypeWave = 1;
constexpr int32_t kGameTypeVampire = 2;
constexpr int32_t kGameTypeSurvivor = 3;

}  // namespace

ChapterList::ChapterList(LocalModelManager& registry, ChapterLevels& levels) : registry_(registry), levels_(levels) {}

// ---- Gathering ---------------------------------------------------------------

void ChapterList::AddEntries(Pool& pool, const Texts& entries) {
  for (const std::string& entry : entries) {
    const std::vector<std::string_view> parts = StageTableReport::Split(entry, ',');
    // A wrong number of parts is reported, but only fewer than four loses the entry: "2,30,1,5,9"
    // is reported and still used through its first four values.
    if (parts.size() != 4) {
      Zek::link::SdkManager::Bugly_Report("Stage_Level_stagechapterModel_Extra",
                                          "some equipexp rate is invalid != 4 ! EquipExpDropData");
    }
    int32_t values[4] = {0, 0, 0, 0};
    bool good = parts.size() >= 4;
    // Stops at the first part that does not parse, which leaves good false and drops the entry.
    for (size_t i = 0; good && i < 4; ++i) good = StageTableReport::ParseInt(parts[i], values[i]);
    if (!good) continue;  // an entry without four whole numbers is left out
    // The weight is the second number in the text but goes to the pool separately: "2,30,1,5"
    // becomes count 2, min 1, max 5 with weight 30.
    pool.Add(std::make_shared<EquipExpDropDataOne>(values[0], values[2], values[3]), values[1]);
  }
}

void ChapterList::Init() {
  if (initialised_) return;
  initialised_ = true;
  // Starting at 1 keeps the count at 1 even when chapter 1 has no row.
  maxChapter = 1;
  // Only an unbroken run from chapter 1 counts: with rows 101, 102 and 104 the result is 2.
  for (int32_t i = 1; i <= kMaxChapters; ++i) {
    if (GetBeanByChapter(i) == nullptr) {
      if (i == 1)
        Zek::link::SdkManager::Bugly_Report("Stage_Level_stagechapterModel_Extra",
                                            "Stage_Level_stagechapter has no chapter 1");
      break;
    }
    maxChapter = i;
  }
  // Unlike the count above, this covers all rows, so a chapter behind a gap still gets its pools.
  for (const auto& row : registry_.Stage_Level_stagechapter()->GetAllBeans()) {
    const int32_t chapter = row->ID - kChapterRowBase;
    // The position in these two arrays is the kind number that the drop methods pass to Roll;
    // reordering one array without the other, or without those callers, would mix up the drops.
    const Texts* normal[EquipExpDropData::tableCount] = {&row->ScrollRate, &row->RoleRate, &row->GeneRate};
    const Texts* boss[EquipExpDropData::tableCount] = {&row->ScrollRateBoss, &row->RoleRateBoss, &row->GeneRateBoss};
    std::map<int32_t, Pool> normals;
    std::map<int32_t, Pool> bosses;
    for (int32_t k = 0; k < EquipExpDropData::tableCount; ++k) {
      // Indexing creates the pool even if no entry is usable, so a gathered chapter has all three
      // kinds in both maps.
      AddEntries(normals[k], *normal[k]);
      AddEntries(bosses[k], *boss[k]);
    }
    mEquipExp.soldiers[chapter] = std::move(normals);
    mEquipExp.bosss[chapter] = std::move(bosses);
  }
}

// ---- Chapters -------------------------------------------------------------------

Stage_Level_stagechapter* ChapterList::GetBeanByChapter(int32_t chapter) const {
  return registry_.Stage_Level_stagechapter()->GetBeanById(kChapterRowBase + chapter);
}

int32_t ChapterList::CurrentStage() const { return StageRunLink::Get().CurrentStage(); }

Stage_Level_stagechapter* ChapterList::GetCurrentStageLevel() const { return GetBeanByChapter(CurrentStage()); }

int32_t ChapterList::GetMaxChapter_Hero() const { return StageRunLink::Get().PlayerStage() >= 11 ? maxChapter : 10; }

// The comparison is exact, including case, and a chapter without a row gives an empty text, so it
// is not a hero chapter.
bool ChapterList::IsHeroMode(int32_t chapter) const { return GetHereMode(chapter) == "hero"; }

// The hero heading is joined to the number without a separator, so chapter 12 reads "12." plus its
// name, with the heading directly in front in hero mode.
std::string ChapterList::GetChapterFullName(int32_t stageid) const {
  LanguageManager& language = LanguageManager::Instance();
  const std::string text = language.GetLanguageByTID(Utils::FormatString("ChapterName_{0}", stageid));
  if (IsHeroMode(stageid)) {
    return Utils::FormatString("{0}{1}.{2}", language.GetLanguageByTID("Chapter_HeroMode"), stageid, text);
  }
  return Utils::FormatString("{0}.{1}", stageid, text);
}

engine::Color ChapterList::GetChapterColor(int32_t stageid) const {
  // In 0 to 255 steps this is 255, 59, 83, fully opaque.
  if (IsHeroMode(stageid)) return {1.0f, 0.23137255f, 0.3254902f, 1.0f};
  return engine::Color::White();
}

int32_t ChapterList::GetEasyModeByChapter(int32_t chapter) const {
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapter);
  // The −1 lies below the 1 that ChapterLevels requires for its easy list, so passing it on there
  // never selects that list.
  return row ? row->EasyMode : -1;
}

int32_t ChapterList::GetPetEnergyByChapter(int32_t chapter, bool isBig) const {
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapter);
  if (row == nullptr) return 100;
  return isBig ? row->PetEnergyBig : row->PetEnergy;
}

int32_t ChapterList::GetTiledID(int32_t chapter) const {
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapter);
  return row ? row->TiledID : 0;
}

std::string ChapterList::GetHereMode(int32_t chapter) const {
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapter);
  return row ? row->HeroMode : std::string();
}

int32_t ChapterList::GetEquipDropID(int32_t chapterid) const {
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapterid);
  return row ? row->EquipDropID : 0;
}

int32_t ChapterList::GetEquipDropRate(int32_t chapterid) const {
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapterid);
  return row ? row->EquipProb : 0;
}

// ---- Levels -------------------------------------------------------------------------

int32_t ChapterList::GetCurrentMaxLevel(int32_t chapter) const { return levels_.GetStageLevel_MaxLevel(chapter); }

int32_t ChapterList::GetAllMaxLevel(int32_t chapterId) {
  if (chapterId < 1) return 0;
  // A stored sum is never recomputed, so asking before ChapterLevels::Init would fix it at 0 for
  // this chapter.
  if (auto it = mMaxLayers.find(chapterId); it != mMaxLayers.end()) return it->second;
  int32_t sum = 0;
  // Chapters unknown to the level tables add 0. With 20, 20 and 50 levels in the first three
  // chapters, chapter 3 gives 90.
  for (int32_t c = 1; c <= chapterId; ++c) sum += GetCurrentMaxLevel(c);
  mMaxLayers[chapterId] = sum;
  return sum;
}

int32_t ChapterList::GetAllMaxLevel() { return GetAllMaxLevel(CurrentStage()); }

int32_t ChapterList::GetStartLevel() { return GetAllMaxLevel() + 1; }

bool ChapterList::IsMaxLevel(int32_t roomid) const { return roomid >= GetCurrentMaxLevel(CurrentStage()); }

bool ChapterList::IsMaxLevel(int32_t chapterId, int32_t roomid) const {
  return roomid >= GetCurrentMaxLevel(chapterId);
}

const ChapterList::Texts& ChapterList::GetStageLevelAttributes(int32_t layer) const {
  return GetStageLevelAttributes(CurrentStage(), layer);
}

const ChapterList::Texts& ChapterList::GetStageLevelAttributes(int32_t stage, int32_t layer) const {
  return levels_.GetStageLevel_Attributes(stage, layer);
}

const ChapterList::Texts& ChapterList::GetStageLevelMapAttributes(int32_t stage, int32_t layer) const {
  return levels_.GetStageLevel_MapAttributes(stage, layer);
}

int64_t ChapterList::GetStageLevelStandardDefence(int32_t stage, int32_t layer) const {
  return levels_.GetStageLevel_Defence(stage, layer);
}

const ChapterList::Texts& ChapterList::GetStageLevelTmxIds(int32_t stage, int32_t layer) const {
  const ChapterLevels::Stage_LevelData* data = levels_.GetStageLevel(stage);
  // This reads mList directly, so it needs its own range check; layer 0 would reach the
  // placeholder, whose RoomIds is null.
  if (data == nullptr || layer < 1 || layer > data->Count) return ChapterLevels::Empty();
  return *data->mList[static_cast<size_t>(layer)].RoomIds;
}

const ChapterList::Texts& ChapterList::GetStageLevelTmxIds(int32_t layer) const {
  return GetStageLevelTmxIds(CurrentStage(), layer);
}

float ChapterList::GetGoldDropPercent(int32_t layer) const {
  for (const std::string& attribute : GetStageLevelAttributes(layer)) {
    const GoodsData::GoodData data = GoodsData::GetGoodData(attribute);
    // Dividing as float keeps the fraction: a value of 25 gives 1.25. The loop ends here, so later
    // gold attributes are not added.
    if (data.goodType == "GoldDrop%") return 1.0f + static_cast<float>(data.value) / 100.0f;
  }
  return 1.0f;
}

// ---- Rates and drops --------------------------------------------------------------

float ChapterList::GetScoreRate() const {
  const Stage_Level_stagechapter* row = GetCurrentStageLevel();
  return row ? row->LevelGold : 1.0f;
}

float ChapterList::GetGoldRate() const { return GetScoreRate(); }

int32_t ChapterList::GetExp() const {
  const StageRunLink::Hooks& run = StageRunLink::Get();
  // Both dungeon types are tested apart from the game mode, so being in one gives 0 even when the
  // mode is the main-chapter one.
  if (run.IsEnterGoldDungeon() || run.IsEnterMaterialDungeon() || run.GameMode() != StageRunLink::kModeLevel) return 0;
  const Stage_Level_stagechapter* row = GetCurrentStageLevel();
  // With ExpBase 10, ExpAdd 2 and layer 3 the result is 16.
  return row ? row->ExpBase + run.Layer() * row->ExpAdd : 0;
}

bool ChapterList::IsSoldierDrop() const {
  const Stage_Level_stagechapter* row = GetCurrentStageLevel();
  return row != nullptr && row->EquipDrop == 1;
}

const std::vector<int32_t>& ChapterList::Roll(int32_t kind, int32_t type, int32_t weightChange) {
  std::vector<int32_t>& result = mEquipExp.list;
  // Clearing first makes the early returns below yield an empty list instead of the last roll. The
  // caller receives a reference to this shared list and must copy it to keep the amounts past the
  // next roll.
  result.clear();
  // Any type other than kBossType draws from the soldier pools.
  const bool boss = type == kBossType;
  auto& pools = boss ? mEquipExp.bosss : mEquipExp.soldiers;
  // Using find keeps a roll in a chapter without pools from inserting empty ones.
  const auto chapter = pools.find(CurrentStage());
  if (chapter == pools.end()) return result;
  const auto found = chapter->second.find(kind);
  if (found == chapter->second.end()) return result;
  Pool& pool = found->second;
  // The shift moves chance from the second entry to the first; it is held
  // within both weights so that no weight turns negative, and undone exactly.
  int32_t shift = 0;
  // Boss rolls ignore weightChange, and a pool with one entry has nothing to trade with. With
  // weights 70 and 30 a change of 50 is held to 30, giving 100 and 0; a change of −100 is held to
  // −70, giving 0 and 100.
  if (!boss && pool.Entries().size() >= 2) {
    shift = std::clamp(weightChange, -pool.Entries()[0]->weight, pool.Entries()[1]->weight);
    pool.AddWeightToEmpty(shift);
  }
  // The drawn entry stays in mEquipExp.one after the call; a null result leaves the list empty.
  mEquipExp.one = pool.GetRandom();
  if (mEquipExp.one) {
    for (int32_t i = 0; i < mEquipExp.one->count; ++i) {
      // The 1 is added because max itself must be reachable while the random range ends before its
      // upper bound. The entry "2,30,1,5" therefore yields two separate amounts from 1 to 5.
      result.push_back(Zek::link::GameLogic::Random(mEquipExp.one->min, mEquipExp.one->max + 1));
    }
  }
  // The pools live as long as this object, so a shift left in place would pile up over the rolls.
  // The early returns all come before the shift, so none of them can skip this step.
  if (shift != 0) pool.AddWeightToEmpty(-shift);
  return result;
}

const std::vector<int32_t>& ChapterList::GetEquipExpDrop(int32_t type, int32_t weightChange) {
  return Roll(0, type, weightChange);
}

const std::vector<int32_t>& ChapterList::GetRoleExpDrop(int32_t type, int32_t weightChange) {
  return Roll(1, type, weightChange);
}

const std::vector<int32_t>& ChapterList::GetTalentExpDrop(int32_t type, int32_t weightChange) {
  // Kind 2 is the third list of the arrays in Init. The loop below only logs the amounts and
  // leaves them unchanged.
  const std::vector<int32_t>& result = Roll(2, type, weightChange);
  for (int32_t amount : result) GameDebugger::Log("Test GetTalentExpDrop " + std::to_string(amount));
  return result;
}

// ---- Game type and styles -----------------------------------------------------------

int32_t ChapterList::GameType(int32_t chapter) const {
  // The 0 for a missing row equals none of the three game type constants, so such a chapter
  // answers false to all three questions below.
  const Stage_Level_stagechapter* row = GetBeanByChapter(chapter);
  return row ? row->GameType : 0;
}

bool ChapterList::is_wave_room() const { return is_wave_room(CurrentStage()); }
bool ChapterList::is_wave_room(int32_t chapter) const { return GameType(chapter) == kGameTypeWave; }
bool ChapterList::is_vampire_model() const { return is_vampire_model(CurrentStage()); }
bool ChapterList::is_vampire_model(int32_t chapter) const { return GameType(chapter) == kGameTypeVampire; }
bool ChapterList::is_survivor_room() const { return is_survivor_room(CurrentStage()); }
bool ChapterList::is_survivor_room(int32_t chapter) const { return GameType(chapter) == kGameTypeSurvivor; }

int32_t ChapterList::GameArg(size_t index) const {
  const Stage_Level_stagechapter* row = GetCurrentStageLevel();
  // A row may list fewer arguments than the wave questions ask for; the absent ones read as 0.
  if (row == nullptr || index >= row->GameArgs.size()) return 0;
  return row->GameArgs[index];
}

std::string ChapterList::GetStyleString(int32_t roomid) const {
  const StageRunLink::Hooks& run = StageRunLink::Get();
  const Texts* sequence = nullptr;
  // Main-chapter runs take the styles from the chapter row, other modes from the row of the active
  // activity. A missing row leaves the pointer null and ends as the empty text.
  if (run.GameMode() == StageRunLink::kModeLevel) {
    if (const Stage_Level_stagechapter* row = GetCurrentStageLevel()) sequence = &row->StyleSequence;
  } else if (const Stage_Level_activity* row = registry_.Stage_Level_activity()->GetBeanById(run.ActiveID())) {
    sequence = &row->StyleSequence;
  }
  if (sequence == nullptr || sequence->empty()) return "";
  // Holding n at 1 or more keeps the index from going negative for rooms 0 and below.
  const int32_t n = roomid - 1 > 1 ? roomid - 1 : 1;
  // The style changes every ten rooms and the sequence repeats: rooms 1 to 10 use entry 0 and room
  // 11 uses entry 1. With two entries, room 21 gives 2 % 2 and is back at entry 0.
  return (*sequence)[static_cast<size_t>(n / 10) % sequence->size()];
}

int32_t ChapterList::GetStyleID() const {
  const std::optional<int32_t> room = StageRunLink::Get().CurrentRoomID();
  // No current room gives style 1, whereas a room whose style text is unusable gives 0.
  if (!room) return 1;
  const std::string style = GetStyleString(*room);
  int32_t id = 0;
  // Only the first two characters form the id, so "12x" gives 12. The length test comes first, so
  // a shorter text is refused without being parsed.
  if (style.size() < 2 || !StageTableReport::ParseInt(std::string_view(style).substr(0, 2), id)) return 0;
  return id;
}

}  // namespace TableTool
