// The defaults of the stage queries' link to the run record and the save.
#include "stage_tables/StageRunLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "save/LocalSave.h"

namespace TableTool {

namespace {

StageRunLink::Hooks Defaults() {
  StageRunLink::Hooks h;
  h.CurrentStage = engine::StandIn("stage_tables/StageRunLink.h:CurrentStage", [] { return 1; });
  h.GameMode = engine::StandIn("stage_tables/StageRunLink.h:GameMode", [] { return StageRunLink::kModeLevel; });
  h.ActiveID = engine::StandIn("stage_tables/StageRunLink.h:ActiveID", [] { return 0; });
  h.Layer = engine::StandIn("stage_tables/StageRunLink.h:Layer", [] { return 0; });
  h.CurrentDungeonDifficulty =
      engine::StandIn("stage_tables/StageRunLink.h:CurrentDungeonDifficulty", [] { return 2; });
  h.IsEnterGoldDungeon = engine::StandIn("stage_tables/StageRunLink.h:IsEnterGoldDungeon", [] { return false; });
  h.IsEnterMaterialDungeon =
      engine::StandIn("stage_tables/StageRunLink.h:IsEnterMaterialDungeon", [] { return false; });
  h.CurrentRoomID =
      engine::StandIn("stage_tables/StageRunLink.h:CurrentRoomID", [] { return std::optional<int32_t>{}; });
  // The save's own answers, read below the battle: no stand-ins.
  h.PlayerStage = [] { return LocalSave::HasInstance() ? LocalSave::Instance().Stage_GetStage() : 1; };
  h.PlayerLevel = [] { return LocalSave::HasInstance() ? LocalSave::Instance().GetLevel() : 1; };
  return h;
}

}  // namespace

StageRunLink::Hooks& StageRunLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void StageRunLink::Reset() { Get() = Defaults(); }

}  // namespace TableTool

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kStageRunLinkReset("stage_tables.StageRunLink", &TableTool::StageRunLink::Reset);
}  // namespace
