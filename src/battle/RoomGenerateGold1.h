// The room sequencer of the gold mode: each room past the empty first one
// comes with timed waves of its level row, and its door opens once the last
// wave is a second old and beaten.
#pragma once

#include <memory>

#include "battle/RoomGenerateBase.h"

class RoomGenerateGold1 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateGold1"; }

  void OnStartGame() override;
  void OnEnterDoorAfter() override;
  std::string OnGetTmxID(int32_t roomNumber) override;
  bool CanOpenDoor() override;
  void OnDeInit() override;
  void OnReceiveEvent(const std::string& name, const std::any& data) override;
  void ClearCurrentRoom();
  // One wave: the layout named by the room number in two digits.
  void OnCreateWave();

  std::unique_ptr<WaveData> mWave;
  const TableTool::Stage_Level_activitylevel* activitydata = nullptr;
};
