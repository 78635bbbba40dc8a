// The room sequencer of the battle tutorial: three numbered tutorial rooms
// after the first, the layer sign shown only in the last, and at its end a
// loading screen under which the mode's own sequencer takes over the run.
#pragma once

#include "battle/RoomGenerateBase.h"

class RoomGenerateLevelGuide : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateLevelGuide"; }

  void OnStartGame() override { maxRoomID = 3; }
  void OnEnterDoorAfter() override;
  std::string OnGetTmxID(int32_t roomNumber) override;
  void OnEnd() override;
};
