// The room sequencer of the material mode: every room holds a chest wheel;
// its monster or boss result brings a wave of the level row's layouts, any
// other result opens the door at once. The sequencer brings the room's chest
// wheel up a moment after the hero has come in.
#pragma once

#include <memory>

#include "battle/RoomGenerateBase.h"
#include "framework/clocks/SequencePool.h"

class RoomGenerateChest1 : public RoomGenerateBase {
 public:
  static constexpr const char* Event_TurnTable_Monster = "Event_TurnTable_Monster";
  static constexpr const char* Event_TurnTable_Boss = "Event_TurnTable_Boss";
  static constexpr const char* GetEvent_TurnTable_DropID = "GetEvent_TurnTable_DropID";
  // The chest-wheel window and its boss result.
  static constexpr int32_t kWheelWindow = 18;
  static constexpr int32_t kBossResult = 9;
  // Seconds of battle time from entering a room to its chest wheel.
  static constexpr float kWheelDelay = 1.0f;

  const char* ClassName() const override { return "RoomGenerateChest1"; }

  void OnStartGame() override;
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
  Zek::Util::SequencePool wheelSeq_;
};
