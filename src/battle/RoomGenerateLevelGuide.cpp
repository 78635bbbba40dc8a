/*
 * Gives each tutorial room a fixed layout by its number, keeps the layer sign hidden until the
 * third room, and ends by passing mGuidEndAction to the loading screen.
 */
#include "battle/RoomGenerateLevelGuide.h"

#include <fmt/format.h>

#include "battle/RoomControlBase.h"
#include "ui/window/WindowProxies.h"
#include "ui/window/WindowUI.h"

void RoomGenerateLevelGuide::OnEnterDoorAfter() {
  RoomControlBase* ctrl = RoomCtrl();
  if (ctrl == nullptr) return;
  if (GetCurrentRoomID() < 3) {
    ctrl->SetText("");
    ctrl->LayerShow(false);
  } else {
    ctrl->LayerShow(true);
    ctrl->SetText("1");
  }
}

std::string RoomGenerateLevelGuide::OnGetTmxID(int32_t roomNumber) {
  if (roomNumber == 0) return "firstroom";
  // Room 2 gives "Level_M_0_9902".
  return fmt::format("Level_M_0_990{0}", roomNumber);
}

void RoomGenerateLevelGuide::OnEnd() {
  WindowUI::ShowLoading(mGuidEndAction, {}, {}, BattleLoadProxy::LoadingType::eMiss);
}
