// The room sequencer of the match defence, whose door never opens: the
// first wave comes on the first level row's clock, each later one as soon
// as the room is cleared, its layout drawn from the row list the challenge
// rules choose, on their shared seeded sequence.
#pragma once

#include "battle/RoomGenerateBase.h"

class RoomGenerateMatchDefenceTime : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateMatchDefenceTime"; }

  void OnStartGame() override;
  void OnStartGameEnd() override { CloseDoor(); }
  void OnEnterDoorAfter() override { CloseDoor(); }
  std::string OnGetTmxID(int32_t roomNumber) override;
  bool CanOpenDoor() override;
  void OnDeInit() override;
  void OnReceiveEvent(const std::string& name, const std::any& data) override;
  void ClearCurrentRoom();
  void CreateWave();

  engine::SequencePtr seq;
  const TableTool::Stage_Level_activitylevel* activitydata = nullptr;

 private:
  float lastWaveTime_ = -1000;
  bool waveLanded_ = true;
};
