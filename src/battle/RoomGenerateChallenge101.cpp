/*
 * Picks layouts for the room-by-room challenges by asking the mode data for the room's list and
 * letting the shared RandomTmx choose from it. Without mode data that list is empty.
 */
#include "battle/RoomGenerateChallenge101.h"

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "battle/RoomControlBase.h"

namespace {
std::vector<std::string> ModeTmxIds(int32_t roomNumber) {
  GameModeBase* mode = GameLogic::BattleData().ModeData();
  return mode ? mode->GetTmxIds(roomNumber, 0) : std::vector<std::string>{};
}
}  // namespace

std::string RoomGenerateChallenge101::OnGetTmxID(int32_t roomNumber) { return RandomTmx(ModeTmxIds(roomNumber)); }

void RoomGenerateChallenge101::ClearCurrentRoom() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->Clear();
}

std::string RoomGenerateBombDodge::OnGetFirstRoomTMX() {
  // The upper bound is exclusive, so the draw gives "bombdodge01" or "bombdodge02".
  return fmt::format("bombdodge{0:02}", GameLogic::Random(1, 3));
}

std::string RoomGenerateChallenge104::OnGetTmxID(int32_t roomNumber) { return RandomTmx(ModeTmxIds(roomNumber)); }

void RoomGenerateChallenge104::ClearCurrentRoom() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->Clear();
}
