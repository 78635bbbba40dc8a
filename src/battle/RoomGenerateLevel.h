// The room sequencer of the main chapters: the chapter's room count, the
// room number on the room's sign, layouts drawn from the chapter's rows for
// each room, the chapter's last room, and in a chapter of wave rooms the
// door that waits for the map builder's last wave.
#pragma once

#include "battle/RoomGenerateBase.h"

class RoomGenerateLevel : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateLevel"; }

  void OnStartGame() override;
  void OnStartGameEnd() override { ShowRoomNumber(); }
  void OnEnterDoorBefore() override;
  void OnEnterDoorAfter() override { ShowRoomNumber(); }
  std::string OnGetTmxID(int32_t roomNumber) override;
  bool gotonextdoor_canopen() override;
  bool CanOpenDoor() override;
  bool IsLastRoom() override;
  void OnDeInit() override { CacheMap(currentMap.Get()); }
  void OnReceiveEvent(const std::string& name, const std::any& data) override;

 private:
  void ShowRoomNumber();
};
