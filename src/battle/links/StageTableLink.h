// The battle's narrow link to the stage and activity tables (subsystem 14)
// until their models land: the chapter rows, the chapter level rows, the
// activity rows and the survivor and secret-world answers that the run
// record and the game-mode data read. The stage tables fill the hooks when
// they install; the defaults answer "no row", empty lists and zeros.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class StageTableLink {
 public:
  // The columns of a chapter row (Stage_Level_stagechapter) the battle reads.
  struct ChapterRow {
    int32_t DropAddProb = 0;           // percent
    std::vector<int32_t> DropAddCond;  // two room numbers
    int32_t EquipProb = 0;
  };
  // An activity row (Stage_Level_activity).
  struct ActivityRow {
    int32_t ID = 0;
    std::vector<std::string> Args;
    std::string StageLevel;
    int32_t Mode = 0;  // the activity's game mode
    int32_t MaxLayer = 0;
    int32_t EquipProb = 0;
  };
  // An activity level row (Stage_Level_activitylevel).
  struct ActivityLevelRow {
    std::vector<std::string> Attributes;
    std::vector<std::string> MapAttributes;
    int64_t StandardDefence = 0;
    std::vector<std::string> RoomIDs;
  };

  struct Hooks {
    // Chapters of the chapter table.
    std::function<int32_t()> maxChapter;
    // The row of chapter n (row id 100 + n), none when missing.
    std::function<std::optional<ChapterRow>(int32_t)> GetBeanByChapter;
    // The row of the battle in progress.
    std::function<std::optional<ChapterRow>()> GetCurrentStageLevel;
    // The current chapter's game type is survivor (3).
    std::function<bool()> is_survivor_room;
    // The chapter row's hero-mode text.
    std::function<std::string(int32_t)> GetHereMode;
    // Rooms of a chapter.
    std::function<int32_t(int32_t)> GetCurrentMaxLevel;
    std::function<bool(int32_t)> GetEasyModeByChapter;
    // (stage, room) answers of the chapter level rows.
    std::function<std::vector<std::string>(int32_t, int32_t)> GetStageLevelMapAttributes;
    std::function<int64_t(int32_t, int32_t)> GetStageLevelStandardDefence;
    std::function<std::vector<std::string>(int32_t, int32_t)> GetStageLevel_Attributes;
    // (chapter, room, count, easy mode, at or beyond the reached stage,
    // first-room tries) -> layout ids.
    std::function<std::vector<std::string>(int32_t, int32_t, int32_t, bool, bool, int32_t)> GetStageLevel_RoomIds;
    std::function<int32_t(int32_t)> GetSurvivorTotalWave;
    std::function<std::optional<ActivityRow>(int32_t)> GetActivity;
    // The activity level row by its key ("{StageLevel}{room:D3}").
    std::function<std::optional<ActivityLevelRow>(const std::string&)> GetActivityLevel;
    std::function<int32_t()> GetActivityMaxLayer;
    // The crystal output rate of a dungeon source's secret-world row.
    std::function<std::optional<float>(int32_t)> GetSecretWorldOutputRate;
  };
  static Hooks& Get();
  static void Reset();
};
