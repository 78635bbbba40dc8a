// AIMoveSprintSpiral: the back-step and sprint of move 1009, longer and
// faster, with a turning stream of shots from the left hand on a repeating
// timer while it sprints; the numbered moves give its beat, turn and armour.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMove1009.h"

class AIMoveSprintSpiral : public AIMove1009 {
 public:
  ~AIMoveSprintSpiral() override;

  float moveRatio() const override { return 24; }

  int32_t mTimeID = 0;
  // The heading of the next shot minus the turn step.
  float angle = 0;

 protected:
  // interval: seconds between shots; turn: degrees added per shot.
  AIMoveSprintSpiral(EntityBase* entity, std::string className, float interval, float turn, bool armour);

  void OnInitBase() override;
  void OnBackEvent() override;
  void OnEnd() override;
  void CreateBullets();

 private:
  void StopShots();
  float interval_;
  float turn_;
  bool armour_;
  // The super armour this run raised, lowered once.
  bool armoured_ = false;
};
