// The chests that unlock as the player reaches chapters: ids 1, 2, 3 ...
// without gaps, each with the chapter that unlocks it.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/Drop_DropModel.h"
#include "tables/generated/Box_ChapterBoxModelBase.h"

namespace TableTool {

class Box_ChapterBoxModel final : public Box_ChapterBoxModelBase {
 public:
  Box_ChapterBoxModel();

  // Chests whose chapter has been reached minus those opened. The raw count
  // can be negative (more opened than now unlocked); GetOpenCount answers
  // at least 0, GetOpenCountRaw keeps the raw value.
  int32_t GetOpenCount(int32_t chapter, int32_t opened);
  int32_t GetOpenCountRaw(int32_t chapter, int32_t opened);
  std::vector<const Box_ChapterBox*> GetCurrentList();
  // The chest's chapter; INT32_MAX when there is no such chest.
  int32_t GetNextLevel(int32_t id) const;
  const Box_ChapterBox* GetNext(int32_t id) const;
  // The chest's reward lines; a missing chest is reported ("GetDrops id[..]
  // is invalid.") and has none.
  std::vector<Drop_DropModel::DropData> GetDrops(int32_t id) const;

 private:
  void EnsureMaxID();
  int32_t mMaxID = 0;
};

}  // namespace TableTool
