// The room sequencers of the wave challenges, whose door never opens: 102
// brings a wave of the next level row on a fixed clock, 103 one wave half a
// second after each clear.
#pragma once

#include "battle/RoomGenerateBase.h"

class RoomGenerateChallenge102 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge102"; }

  void OnStartGame() override;
  void OnStartGameEnd() override { CloseDoor(); }
  void OnEnterDoorAfter() override { CloseDoor(); }
  std::string OnGetTmxID(int32_t roomNumber) override;
  bool CanOpenDoor() override { return false; }
  void OnDeInit() override;
  void OnReceiveEvent(const std::string& name, const std::any& data) override;
  void ClearCurrentRoom();
  // A wave of the layout named by the room number in two digits (not used
  // by the wave loop).
  void OnCreateWave();

  engine::SequencePtr seq;
  const TableTool::Stage_Level_activitylevel* activitydata = nullptr;
  int32_t waveid = 0;

 protected:
  // Arms the wave timer with the row of `waveid`, waiting `wait` seconds.
  void ArmWaveTimer(float wait, bool again);
  // The next wave: a new room of the next row's layouts built into this one.
  void CreateNextWave(bool again);
  bool TimerPending() const { return seq && seq->IsActive(); }
};

class RoomGenerateChallenge103 : public RoomGenerateChallenge102 {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge103"; }

  void OnStartGame() override;
  // Schedules the next wave once the room is empty; the door stays shut.
  bool CanOpenDoor() override;

  float time = 0.5f;

 private:
  // The battle time the last wave was created at: its monsters come 0.9 s
  // later, and until they do an empty room is not a cleared one.
  float lastWaveTime_ = -1000;
  bool waveLanded_ = true;
};
