/*
 * Holds one process-wide table of callables through which battle code asks about the room, the
 * boss area, the tutorial, parkour and the camera. Get() builds the table on first use and hands
 * out a mutable reference, so installing code overwrites single members and callers read them
 * through the same object. Reset() puts the defaults back in place, and a static entry passes it
 * to the reset registry. The defaults keep no state of their own, and GetMode alone reads live
 * data.
 */
#include "battle/links/RunLink.h"

#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
RunLink::Hooks Defaults() {
  RunLink::Hooks h;
  h.HasRoomSequencer = engine::StandIn("battle/links/RunLink.h:HasRoomSequencer", [] { return false; });
  h.GetCurrentRoomID = engine::StandIn("battle/links/RunLink.h:GetCurrentRoomID", [] { return 0; });
  // The mode is read from the run record at each call, not captured when the table is built, so a
  // later mode change shows up without a reset. The cast to int lets the header do without
  // BattleModuleData.h.
  h.GetMode = engine::StandIn("battle/links/RunLink.h:GetMode",
                              [] { return static_cast<int>(GameLogic::BattleData().GetMode()); });  // the run record's
  h.BattleNeedGuide = engine::StandIn("battle/links/RunLink.h:BattleNeedGuide", [] { return false; });
  h.EquipGuideProcess = engine::StandIn("battle/links/RunLink.h:EquipGuideProcess", [] { return 0; });
  h.SetRoomIsBossRoom = engine::StandIn("battle/links/RunLink.h:SetRoomIsBossRoom", [] {});
  h.IsBossRoom = engine::StandIn("battle/links/RunLink.h:IsBossRoom", [] { return false; });
  h.GetHadCreateRoller = engine::StandIn("battle/links/RunLink.h:GetHadCreateRoller", [] { return false; });
  // The flag is discarded: after a call with true, the default GetHadCreateRoller still answers
  // false. Code that needs the mark to last has to replace both hooks together.
  h.SetHadCreateRoller = engine::StandIn("battle/links/RunLink.h:SetHadCreateRoller", [](bool) {});
  h.CreateOneGoods = engine::StandIn("battle/links/RunLink.h:CreateOneGoods", [](int, int, int) {});
  h.GetRoundEmpty = engine::StandIn("battle/links/RunLink.h:GetRoundEmpty",
                                    [](engine::GameObject*, int) { return std::vector<std::pair<int, int>>(); });
  h.GetWorldPosition =
      engine::StandIn("battle/links/RunLink.h:GetWorldPosition", [](int, int) { return engine::Vector3{}; });
  h.SetBossAreaEnable = engine::StandIn("battle/links/RunLink.h:SetBossAreaEnable", [](bool) {});
  h.IsBossAreaEnable = engine::StandIn("battle/links/RunLink.h:IsBossAreaEnable", [] { return false; });
  // Both corners are value-initialised and do not describe an area; IsBossAreaEnable, false by
  // default, tells whether they mean anything.
  h.GetBossAreaCoordinate = engine::StandIn("battle/links/RunLink.h:GetBossAreaCoordinate",
                                            [] { return std::pair<engine::Vector3, engine::Vector3>(); });
  h.setGreenscreen = engine::StandIn("battle/links/RunLink.h:setGreenscreen", [] {});
  h.ParkourMoveX = engine::StandIn("battle/links/RunLink.h:ParkourMoveX", [] { return 0.0f; });
  h.ParkourRemainTime = engine::StandIn("battle/links/RunLink.h:ParkourRemainTime", [] { return 0.0f; });
  h.GetParkourRoomMapAttributes =
      engine::StandIn("battle/links/RunLink.h:GetParkourRoomMapAttributes", [] { return std::vector<std::string>(); });
  h.CameraPositionZero = engine::StandIn("battle/links/RunLink.h:CameraPositionZero", [] {});
  h.ActivateDeathSlowMotion =
      engine::StandIn("battle/links/RunLink.h:ActivateDeathSlowMotion", [](const engine::Vector3*) {});
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.RunLink", &RunLink::Reset);
}  // namespace

RunLink::Hooks& RunLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void RunLink::Reset() { Get() = Defaults(); }
