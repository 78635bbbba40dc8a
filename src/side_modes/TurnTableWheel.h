// The spin both in-run wheels share: a disc of six slots turning under a
// fixed pointer, full speed for a drawn time, then slowing down frame by
// frame until it stands, a tick sound every 60 degrees, and the pick of the
// slot nearest the pointer. The lucky wheel and the chest wheel differ only
// in their spin times, slow-down factors, records and what a win does.
// Every quantity is per rendered frame on the unscaled clock, so the wheel
// turns while its window holds the game paused.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/core/Component.h"

namespace engine {
class Transform;
}

class TurnTableWheel : public engine::Component {
 public:
  static constexpr float kFullSpeed = -20;  // degrees a frame
  static constexpr float kStopSpeed = 0.2f;
  static constexpr float kTickAngle = 60;
  static constexpr int32_t kTickSound = 1000005;
  static constexpr float kExtraSpinWait = 0.4f;

  // How a wheel turns: its full-speed time range (seconds, both ends drawn)
  // and its slow-down factor per frame at |speed| >= 3, at 0.5 to 3, below 0.5.
  struct SpinShape {
    float fullMin, fullMax;
    float slowFast, slowMid, slowLast;
  };

  // Starts a spin; a second start during a spin restarts it.
  void Init();
  static float GetMinAngle(float angle);
  // The slot nearest the pointer from the slots' world z angles (0 to 360):
  // a later slot wins only when strictly nearer, so a tie goes to the lower
  // slot; -1 without slots.
  static int32_t NearestSlot(const std::vector<float>& angles);

  void Update() override;

  engine::Transform* child = nullptr;
  engine::Transform* arrow = nullptr;
  float speed = 0;
  float speedtime = 0;
  float starttime = 0;
  bool bStart = false;
  bool bDelayTurnEnd = false;
  float turnendstarttime = 0;
  float turnendupdatetime = kExtraSpinWait;
  float offset = 5;
  float rotateangle = 0;
  int32_t playCount = 0;
  // The wheel's queue on the unscaled clock: the wait before an extra spin.
  // The wheel steps it itself each frame, so it runs while the game is paused.
  ActionBasic action;

 protected:
  virtual SpinShape Shape() const = 0;
  // The slots' transforms in wheel order.
  virtual std::vector<engine::Transform*> SlotTransforms() const = 0;
  // The win of slot `index`: its reward, and the slot marked as won.
  virtual void OnWin(int32_t index) = 0;
  // The one report to the owner, 0.4 s after the last spin has stopped.
  virtual void Report() = 0;
  // The extra spins the hero's skills grant (its TurnTableCount).
  static int32_t ExtraSpins();
  // Lets the wheel step its queue from now on.
  void StartQueue();
  // Stops the queue: a pending extra spin is dropped.
  void StopQueue();

 private:
  void RotateAction();
  void CheckResult();
  float angle_ = 0;
  bool queueStarted_ = false;
};
