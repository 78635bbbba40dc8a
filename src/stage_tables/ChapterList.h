// The chapter list "Stage_Level_stagechapter" (chapter c is the row 100 + c):
// the chapter count, names and colours, game types and wave arguments, room
// styles, gold and experience rates, the per-chapter drop pools and their
// rolls, and the level questions, forwarded to the chapter levels.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/WeightRandomDataBase.h"
#include "framework/util/WeightRandomT.h"
#include "platform/core/MathTypes.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Stage_Level_stagechapter.h"

namespace TableTool {

class ChapterLevels;

class ChapterList {
 public:
  static constexpr int32_t kMaxChapters = 99;
  static constexpr int32_t kBossType = 21;
  using Texts = std::vector<std::string>;

  // One pool entry "count,weight,min,max": a draw yields count amounts, each
  // from min to max inclusive.
  class EquipExpDropDataOne : public Zek::Util::WeightRandomDataBase {
   public:
    EquipExpDropDataOne(int32_t count_, int32_t min_, int32_t max_)
        : WeightRandomDataBase(count_, 0), count(count_), min(min_), max(max_) {}
    int32_t count = 0;
    int32_t min = 0;
    int32_t max = 0;
  };
  using Pool = Zek::Util::WeightRandomT<EquipExpDropDataOne>;

  // The pools of every chapter by kind (0 scrolls, 1 role items, 2 genes).
  struct EquipExpDropData {
    std::map<int32_t, std::map<int32_t, Pool>> soldiers;
    std::map<int32_t, std::map<int32_t, Pool>> bosss;
    std::shared_ptr<EquipExpDropDataOne> one;
    std::vector<int32_t> list;
    static constexpr int32_t tableCount = 3;
  };

  ChapterList(LocalModelManager& registry, ChapterLevels& levels);

  // Counts the chapters (up to the first missing one, at most 99) and builds
  // the drop pools; once.
  void Init();

  // ---- Chapters --------------------------------------------------------------
  Stage_Level_stagechapter* GetBeanByChapter(int32_t chapter) const;
  Stage_Level_stagechapter* GetCurrentStageLevel() const;
  int32_t GetMaxChapter() const { return maxChapter; }
  // maxChapter once the player's stage is 11 or more, else 10.
  int32_t GetMaxChapter_Hero() const;
  std::string GetChapterFullName(int32_t stageid) const;
  engine::Color GetChapterColor(int32_t stageid) const;
  bool IsHeroMode(int32_t chapter) const;
  // −1 and 100 for a chapter without a row.
  int32_t GetEasyModeByChapter(int32_t chapter) const;
  int32_t GetPetEnergyByChapter(int32_t chapter, bool isBig) const;
  // 0 (and the empty text) for a chapter without a row.
  int32_t GetTiledID(int32_t chapter) const;
  std::string GetHereMode(int32_t chapter) const;
  int32_t GetEquipDropID(int32_t chapterid) const;
  int32_t GetEquipDropRate(int32_t chapterid) const;

  // ---- Levels ----------------------------------------------------------------
  int32_t GetCurrentMaxLevel(int32_t chapter) const;
  // Levels of chapters 1 to chapterId (cached); 0 below 1.
  int32_t GetAllMaxLevel(int32_t chapterId);
  int32_t GetAllMaxLevel();
  int32_t GetStartLevel();
  bool IsMaxLevel(int32_t roomid) const;
  bool IsMaxLevel(int32_t chapterId, int32_t roomid) const;
  const Texts& GetStageLevelAttributes(int32_t layer) const;
  const Texts& GetStageLevelAttributes(int32_t stage, int32_t layer) const;
  const Texts& GetStageLevelMapAttributes(int32_t stage, int32_t layer) const;
  int64_t GetStageLevelStandardDefence(int32_t stage, int32_t layer) const;
  // The level's default layout list (nothing in the game asks for it).
  const Texts& GetStageLevelTmxIds(int32_t stage, int32_t layer) const;
  const Texts& GetStageLevelTmxIds(int32_t layer) const;
  // 1 + value / 100 of the level's first "GoldDrop%" attribute, else 1.
  float GetGoldDropPercent(int32_t layer) const;

  // ---- Rates and drops -------------------------------------------------------
  std::string GetStartTmx() const { return ""; }
  int32_t GetMonsterDropID() const { return 0; }
  int32_t GetBossDropID() const { return 0; }
  // LevelGold of the current chapter (1 without a row).
  float GetScoreRate() const;
  float GetGoldRate() const;
  // ExpBase + layer × ExpAdd in main-chapter runs, else 0.
  int32_t GetExp() const;
  bool IsSoldierDrop() const;
  // Rolls of the current chapter's pools for a killed monster of `type`
  // (21 a boss) with a weight shift; the list is shared by every roll.
  const std::vector<int32_t>& GetEquipExpDrop(int32_t type, int32_t weightChange);
  const std::vector<int32_t>& GetRoleExpDrop(int32_t type, int32_t weightChange);
  const std::vector<int32_t>& GetTalentExpDrop(int32_t type, int32_t weightChange);

  // ---- Game type and styles -------------------------------------------------
  bool is_wave_room() const;
  bool is_wave_room(int32_t chapter) const;
  bool is_vampire_model() const;
  bool is_vampire_model(int32_t chapter) const;
  bool is_survivor_room() const;
  bool is_survivor_room(int32_t chapter) const;
  int32_t waveroom_get_monsterwave() const { return GameArg(0); }
  int32_t waveroom_get_monsterwave_time() const { return GameArg(1); }
  int32_t waveroom_get_bosswave() const { return GameArg(2); }
  int32_t waveroom_get_bosswave_time() const { return GameArg(3); }
  std::string GetStyleString(int32_t roomid) const;
  int32_t GetStyleID() const;

  std::map<int32_t, int32_t> mMaxLayers;
  int32_t maxChapter = 0;
  EquipExpDropData mEquipExp;

 private:
  int32_t CurrentStage() const;
  int32_t GameType(int32_t chapter) const;
  int32_t GameArg(size_t index) const;
  void AddEntries(Pool& pool, const Texts& entries);
  const std::vector<int32_t>& Roll(int32_t kind, int32_t type, int32_t weightChange);

  LocalModelManager& registry_;
  ChapterLevels& levels_;
  bool initialised_ = false;
};

}  // namespace TableTool
