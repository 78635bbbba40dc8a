/*
 * Turns an overall layer count into chapters and steps through the drop plan. The conversions rest
 * on GetAllMaxLevel, which adds up the chapter sizes supplied by ProgressLink, so results follow
 * whatever that link holds at the time. Changes end in Refresh, and the OnRefresh overrides mark
 * the main save through the same link.
 */
#include "save/stages/Stage.h"

#include "platform/core/Log.h"
#include "tables/QueryTables.h"
#include "tables/generated/Drop_FakeDropModel.h"

void LocalSaveParts::Stage::OnRefresh() {
  bRefresh = true;
  ProgressLink::Get().markMain();
}

// Chapters count from 1, so c = 0 gives 0; the conversions below rely on that for the first
// chapter.
int32_t LocalSaveParts::Stage::GetAllMaxLevel(int32_t c) {
  int32_t sum = 0;
  for (int32_t i = 1; i <= c; ++i) sum += ProgressLink::Get().chapterLayers(i);
  return sum;
}

// Only a strictly higher layer counts as a new best; InitMaxLevel has no such guard and can also
// lower the value.
void LocalSaveParts::Stage::UpdateMaxLevel(int32_t layer) {
  if (layer <= MaxLevel) return;
  MaxLevel = layer;
  InitMaxLevel(layer);
  bNewBestLevel = true;
  Refresh();
}

void LocalSaveParts::Stage::InitMaxLevel(int32_t layer) {
  MaxLevel = layer;
  bRefresh = true;
  const int32_t last = ProgressLink::Get().maxChapter();
  // With chapters of 10 layers, MaxLevel 9 stays in chapter 1 and 10 already opens chapter 2. The
  // bound on the last chapter ends the loop once everything is cleared.
  int32_t chapter = 1;
  while (MaxLevel >= GetAllMaxLevel(chapter) && chapter < last) ++chapter;
  CurrentStage = chapter;
  ProgressLink::Get().runInitState();
  engine::Log::Info("InitMaxLevel stage:" + std::to_string(chapter) +
                    " all:" + std::to_string(GetAllMaxLevel(chapter)) + " MaxLevel:" + std::to_string(MaxLevel) +
                    " run:" + std::to_string(ProgressLink::Get().runChapter()));
  Refresh();
  ProgressLink::Get().notify("MainUI_LayerUpdate");
}

// With two chapters of 10 layers, 9 gives chapter 1 layer 9 and 10 gives chapter 2 layer 0. From
// 20 on no chapter matches, and the preset last chapter with its full 10 layers stands.
void LocalSaveParts::Stage::GetStageLayer(int32_t layer, int32_t& chapter, int32_t& inChapter) {
  const int32_t last = ProgressLink::Get().maxChapter();
  chapter = last;
  inChapter = ProgressLink::Get().chapterLayers(last);
  for (int32_t c = 1; c <= last; ++c) {
    if (layer < GetAllMaxLevel(c)) {
      chapter = c;
      inChapter = layer - GetAllMaxLevel(c - 1);
      return;
    }
  }
}

// The comparison includes the boundary: with chapters of 10 layers, 10 gives chapter 1 layer 10
// and 11 gives chapter 2 layer 1.
void LocalSaveParts::Stage::GetLayerBoxStageLayer(int32_t layer, int32_t& chapter, int32_t& inChapter) {
  const int32_t last = ProgressLink::Get().maxChapter();
  chapter = last;
  inChapter = ProgressLink::Get().chapterLayers(last);
  for (int32_t c = 1; c <= last; ++c) {
    if (layer <= GetAllMaxLevel(c)) {
      chapter = c;
      inChapter = layer - GetAllMaxLevel(c - 1);
      return;
    }
  }
}

int32_t LocalSaveParts::Stage::GetCurrentMaxLevel() const {
  int32_t chapter = 1;
  int32_t layer = 0;
  GetStageLayer(MaxLevel, chapter, layer);
  return layer;
}

void LocalSaveParts::Stage::GetStageBoxEnd() {
  ++BoxLayerID;
  Refresh();
}

std::string LocalSaveParts::Stage::ToString() const {
  return "Stage:" + std::to_string(CurrentStage) + ", FirstIn:" + (FirstIn ? "True" : "False") +
         ", MaxLevel:" + std::to_string(MaxLevel);
}

void LocalSaveParts::ChallengeData::OnRefresh() { ProgressLink::Get().markMain(); }
void LocalSaveParts::ChallengeData::ChallengeSucceed() {
  ++ChallengeID;
  bFirstIn = true;
  Refresh();
}

void LocalSaveParts::FakeStageDrop::OnRefresh() { ProgressLink::Get().markMain(); }

std::optional<LocalSaveParts::DropList> LocalSaveParts::FakeStageDrop::GetDropList(int32_t c) {
  const int32_t e = ProgressLink::Get().chapterEquipDrop(c);
  // No plan for the chapter gives nullopt, while a plan row missing from the table gives an empty
  // list and leaves the count alone.
  if (e == 0) return std::nullopt;
  UpdateStage(c, e);
  const auto* row = TableTool::QueryTables::Get().Drop_FakeDrop()->GetBeanById(fakerid);
  if (!row) return DropList{};
  ++count;
  // A row with RandNum 3 serves three calls. The third moves the plan on to JumpDrop but still
  // rolls from the current row, as row was fetched before the move.
  if (count >= row->RandNum) {
    count = 0;
    fakerid = row->JumpDrop;
  }
  Refresh();
  return ProgressLink::Get().rollDrop(row->DropID);
}

void LocalSaveParts::FakeStageDrop::UpdateStage(int32_t chapter, int32_t planRow) {
  // The same chapter keeps its place in the plan, even if planRow differs; leaving for another
  // chapter and coming back starts over.
  if (chapter == stage) return;
  stage = chapter;
  fakerid = planRow;
  count = 0;
  Refresh();
}
