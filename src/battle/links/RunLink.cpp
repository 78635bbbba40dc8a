#include "battle/links/RunLink.h"

#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "platform/core/ResetRegistry.h"

namespace {
RunLink::Hooks Defaults() {
  RunLink::Hooks h;
  h.HasRoomSequencer = [] { return false; };
  h.GetCurrentRoomID = [] { return 0; };
  h.GetMode = [] { return static_cast<int>(GameLogic::BattleData().GetMode()); };  // the run record's
  h.BattleNeedGuide = [] { return false; };
  h.EquipGuideProcess = [] { return 0; };
  h.SetRoomIsBossRoom = [] {};
  h.IsBossRoom = [] { return false; };
  h.GetHadCreateRoller = [] { return false; };
  h.SetHadCreateRoller = [](bool) {};
  h.CreateOneGoods = [](int, int, int) {};
  h.GetRoundEmpty = [](engine::GameObject*, int) { return std::vector<std::pair<int, int>>(); };
  h.GetWorldPosition = [](int, int) { return engine::Vector3{}; };
  h.SetBossAreaEnable = [](bool) {};
  h.IsBossAreaEnable = [] { return false; };
  h.GetBossAreaCoordinate = [] { return std::pair<engine::Vector3, engine::Vector3>(); };
  h.setGreenscreen = [] {};
  h.ParkourMoveX = [] { return 0.0f; };
  h.ParkourRemainTime = [] { return 0.0f; };
  h.GetParkourRoomMapAttributes = [] { return std::vector<std::string>(); };
  h.CameraPositionZero = [] {};
  h.ActivateDeathSlowMotion = [](const engine::Vector3*) {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.RunLink", &RunLink::Reset);
}  // namespace

RunLink::Hooks& RunLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void RunLink::Reset() { Get() = Defaults(); }
