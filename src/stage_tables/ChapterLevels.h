// The levels of the 41 main chapters, gathered once from the chapter level
// tables "Stage_Level_chapter1" to "Stage_Level_chapter41" (level L of a
// chapter is row L of its table, in file order) and asked by (chapter,
// level): a level's monster and map attributes, its standard defence and the
// list of layouts its room is drawn from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/generated/LocalModelManager.h"

namespace TableTool {

class ChapterLevels {
 public:
  static constexpr int32_t kChapters = 41;
  static constexpr int64_t kDefaultDefence = 100;
  using Texts = std::vector<std::string>;

  // One level; the lists are the table row's own.
  struct Stage_LevelDataOne {
    const Texts* Attriutes = nullptr;
    const Texts* MapAttriutes = nullptr;
    int64_t StandardDefence = 0;
    const Texts* RoomIds = nullptr;
    const Texts* RoomIds1 = nullptr;
    const Texts* RoomIds2 = nullptr;

    // The first-visit list when the level was never passed (count 0) and it
    // has one; else the easy list in easy mode on a new chapter once level 1
    // was tried more than easyMode times; else the default list.
    const Texts& GetRoomIds(int32_t count, int32_t easyMode, bool newChapter, int32_t levelOneTryCount) const;
  };

  // One chapter: its levels at 1 to Count (index 0 holds nothing).
  struct Stage_LevelData {
    Stage_LevelData(int32_t stage, int32_t count);

    int32_t Stage = 0;
    int32_t Count = 0;
    std::vector<Stage_LevelDataOne> mList;

    // Appends one level. Line breaks and blanks are removed from the default
    // room list's entries, in the row itself.
    void AddAttributes(const Texts& attributes, const Texts& mapAttributes, int64_t defence, Texts& roomIds,
                       const Texts& roomIds1, const Texts& roomIds2);
    // Outside 1 to Count: an empty list, an empty list, 100 and an empty list.
    const Texts& GetAttributes(int32_t level) const;
    const Texts& GetMapAttributes(int32_t level) const;
    int64_t GetDefence(int32_t level) const;
    const Texts& GetRoomIds(int32_t level, int32_t count, int32_t easyMode, bool newChapter,
                            int32_t levelOneTryCount) const;

   private:
    const Stage_LevelDataOne* Level(int32_t level) const;
  };

  explicit ChapterLevels(LocalModelManager& registry);

  // Gathers the 41 tables in chapter order; once (a second call keeps the
  // first gathering).
  void Init();
  bool Initialised() const { return !list.empty(); }

  // The chapter's entry; null outside 0 to 41 or before Init.
  const Stage_LevelData* GetStageLevel(int32_t stage) const;
  const Texts& GetStageLevel_Attributes(int32_t stage, int32_t level) const;
  const Texts& GetStageLevel_MapAttributes(int32_t stage, int32_t level) const;
  int64_t GetStageLevel_Defence(int32_t stage, int32_t level) const;
  // The chapter's level count; 0 for a chapter without levels.
  int32_t GetStageLevel_MaxLevel(int32_t stage) const;
  bool IsMaxLevel(int32_t stage, int32_t level) const;
  // The room-id choice of the level; an empty list for a level or chapter
  // that does not exist.
  const Texts& GetStageLevel_RoomIds(int32_t stage, int32_t level, int32_t count, int32_t easyMode, bool newChapter,
                                     int32_t levelOneTryCount) const;
  // Chapters gathered: 41 after Init, 0 before.
  int32_t GetMaxStage() const;
  // The number part of the second attribute of level 1 of the current
  // chapter, divided by 100; 0 (with a report) when there is none.
  float GetChapterHpMax() const;

  static const Texts& Empty();

 private:
  template <class Model>
  void Gather(int32_t stage, Model* model);

  LocalModelManager& registry_;
  std::vector<Stage_LevelData> list;
};

}  // namespace TableTool
