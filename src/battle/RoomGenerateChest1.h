// The room sequencer of the material mode: every room holds a chest wheel;
// its monster or boss result brings a wave of the level row's layouts, any
// other result opens the door at once. The sequencer shuts the door and
// leaves the wheel's data for the window; the room's wheel object opens the
// window when the hero walks into it.
#pragma once

#include <memory>

#include "battle/RoomGenerateBase.h"

class RoomGenerateChest1 : public RoomGenerateBase {
 public:
  static constexpr const char* Event_TurnTable_Monster = "Event_TurnTable_Monster";
  static constexpr const char* Event_TurnTable_Boss = "Event_TurnTable_Boss";
  static constexpr const char* GetEvent_TurnTable_DropID = "GetEvent_TurnTable_DropID";
  // The chest-wheel window and its boss result.
  static constexpr int32_t kWheelWindow = 18;
  static constexpr int32_t kBossResult = 9;

  const char* ClassName() const override { return "RoomGenerateChest1"; }

  void OnStartGame() override;
  void OnEnterDoorBefore() override;
  void OnEnterDoorAfter() override;
  std::string OnGetTmxID(int32_t) override { return "0_0001"; }
  void OnReceiveEvent(const std::string& name, const std::any& data) override;
  std::any OnGetEvent(const std::string& name, const std::any& data) override;
  void OnEventClose(const EventCloseTransfer& t) override;
  void OnDeInit() override;
  bool IsLastRoom() override;

  std::unique_ptr<WaveData> mWave;
  const TableTool::Stage_Level_activitylevel* activitydata = nullptr;

 private:
  void CreateWave();
  // The number of the room the hero is walking into.
  int32_t enteredRoom_ = 0;
};
