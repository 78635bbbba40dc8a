/*
 * Each draw first moves the plan to the owner's current chapter, then counts against the current
 * row and rolls that same row's drop, even when the count has just moved the plan on.
 */
#include "save/equip/BoxDropEquip.h"

#include "platform/core/Log.h"
#include "tables/QueryTables.h"
#include "tables/generated/Box_SilverBoxModel.h"
#include "tables/generated/Drop_FakeDropModel.h"

void LocalSaveParts::BoxDropEquip::UpdateStage() {
  const int32_t chapter = Owner() ? Owner()->Stage_GetStage() : 1;
  if (chapter == stage) return;
  stage = chapter;
  count = 0;
  const auto* row = TableTool::QueryTables::Get().Box_SilverBox()->GetBeanById(chapter);
  if (!row) engine::Log::Warning("BoxDropEquip: no silver box row for chapter " + std::to_string(chapter));
  dropid = row ? row->SingleDrop : 0;
  Refresh();
}

std::optional<LocalSaveParts::DropData> LocalSaveParts::BoxDropEquip::GetRandom() {
  UpdateStage();
  const auto* row = TableTool::QueryTables::Get().Drop_FakeDrop()->GetBeanById(dropid);
  if (!row) {
    engine::Log::Warning("BoxDropEquip: no drop plan row " + std::to_string(dropid));
    return std::nullopt;
  }
  ++count;
  // With RandNum 3, the third draw brings count to 3, so count returns to 0 and the fourth draw
  // starts on JumpDrop.
  if (count >= row->RandNum) {
    count = 0;
    dropid = row->JumpDrop;
  }
  Refresh();
  DropList drops = ProgressLink::Get().rollDrop(row->DropID);
  if (drops.empty()) return std::nullopt;
  return drops.front();
}
