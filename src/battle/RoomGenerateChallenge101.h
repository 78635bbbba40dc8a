// The room sequencers of the room-by-room challenges: layouts drawn from
// the mode data's list, each room's door shut on entry so that the
// challenge's rules end the run. The bomb-dodge and fly-dodge runs shut the
// first room as well; the bomb dodge draws one of its two first layouts.
#pragma once

#include "battle/RoomGenerateBase.h"

class RoomGenerateChallenge101 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge101"; }

  std::string OnGetTmxID(int32_t roomNumber) override;
  void OnEnterDoorAfter() override { CloseDoor(); }
  void OnReceiveEvent(const std::string& name, const std::any&) override { ReportUnexpectedEvent(name); }
  void ClearCurrentRoom();
};

class RoomGenerateBombDodge : public RoomGenerateChallenge101 {
 public:
  const char* ClassName() const override { return "RoomGenerateBombDodge"; }

  std::string OnGetFirstRoomTMX() override;
  void OnStartGameEnd() override { CloseDoor(); }
};

class RoomGenerateFlyDodge : public RoomGenerateChallenge101 {
 public:
  const char* ClassName() const override { return "RoomGenerateFlyDodge"; }

  void OnStartGameEnd() override { CloseDoor(); }
};

// As the room-by-room challenge, with its own event set: none.
class RoomGenerateChallenge104 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge104"; }

  std::string OnGetTmxID(int32_t roomNumber) override;
  void OnReceiveEvent(const std::string& name, const std::any&) override { ReportUnexpectedEvent(name); }
  void ClearCurrentRoom();
};
