#include "battle/RunSave.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"

namespace {
LocalSave& Save() { return LocalSave::Instance(); }
LocalSaveParts::BattleInBase* RunSnapshot() { return Save().mBattleIn.get(); }
}  // namespace

int32_t RunSave::Stage_GetStage() { return Save().mStage ? Save().Stage_GetStage() : 1; }
bool RunSave::BattleIn_GetIn() { return Save().BattleIn_GetIn(); }

void RunSave::BattleIn_Init() {
  // Loaded once: whether a run is to be resumed is what the file said then,
  // not what this run has since written (a tutorial handing over to the
  // mode's own rooms starts them afresh).
  if (!Save().mBattleIn) Save().BattleIn_CheckInit();
  Save().BattleIn_InGame(IsMainChapterRun());
}

bool RunSave::IsMainChapterRun() {
  // The resume rebuilds a run of mode eLevel entered from the world, so a
  // dungeon, parkour or challenge run (a main challenge among them) is not
  // one to resume.
  const BattleModuleData& run = GameLogic::BattleData();
  return run.GetMode() == BattleModuleData::GameMode::eLevel && run.isEnterSourceMain() && run.Challenge() == nullptr;
}

float RunSave::BattleIn_GetGold() { return RunSnapshot() ? RunSnapshot()->gold : 0.0f; }
float RunSave::BattleIn_GetCrystal() { return RunSnapshot() ? RunSnapshot()->crystal : 0.0f; }
int64_t RunSave::BattleIn_GetDiamond() { return RunSnapshot() ? RunSnapshot()->diamond : 0; }
int32_t RunSave::BattleIn_GetRebornUI() { return RunSnapshot() ? RunSnapshot()->reborn_ui_count : 0; }

void RunSave::BattleIn_RefreshEquips(const std::vector<EquipOne>& equips) {
  if (auto* s = RunSnapshot()) {
    s->equips = equips;
    s->Refresh();
  }
}

void RunSave::BattleIn_UpdateSource(int32_t source, bool refresh) {
  if (auto* s = RunSnapshot()) {
    s->battleSource = source;
    if (refresh) s->Refresh();
  }
}

void RunSave::BattleIn_ChangeIntegral(float value) {
  if (auto* s = RunSnapshot()) {
    s->integral = value;
    s->Refresh();
  }
}

int32_t RunSave::Stage_GetCurrentSource() { return Save().mStage ? Save().mStage->CurrentSource : 0; }
void RunSave::Stage_SetCurrentSource(int32_t source) {
  if (Save().mStage) Save().mStage->CurrentSource = source;
}
int32_t RunSave::Stage_GetCurrentDungeonDifficulty() {
  return Save().mStage ? Save().mStage->CurrentDungeonDifficulty : 0;
}
void RunSave::Stage_SetCurrentDungeonDifficulty(int32_t difficulty) {
  if (Save().mStage) Save().mStage->CurrentDungeonDifficulty = difficulty;
}

int32_t RunSave::EditorSelectedChapter() { return 0; }

int32_t RunSave::HaveEquipsCountWithWorn() {
  return Save().mEquip ? static_cast<int32_t>(Save().mEquip->GetHaveEquips(true).size()) : 0;
}

void RunSave::AddEquipAllLayer() {
  if (auto* extra = Save().SaveExtra.get()) {
    ++extra->guideequipalllayer;
    extra->Refresh();
  }
}

void RunSave::AddLayerCount(int32_t chapter, int32_t layer) {
  if (auto* extra = Save().SaveExtra.get()) extra->AddLayerCount(chapter, layer);
}

int32_t RunSave::GetLayerOneTryCount() {
  auto* extra = Save().SaveExtra.get();
  if (extra == nullptr) return 0;
  auto it = extra->list.find(1);
  return it != extra->list.end() ? it->second : 0;
}

void RunSave::Modify_Key(int64_t change, bool over) {
  if (Save().userInfo != nullptr) Save().Modify_Key(change, over);  // no user before the save's start-up
}
