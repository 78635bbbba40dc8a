// The hero's fall from the sky into the first room of a run: the fall along
// curve 100007, the landing with smoke, sound and a camera shake, and the
// hand-over to the player (stick back, room running, the first skill choice).
// Used once per run; it ends itself after the landing.
#pragma once

#include <cstdint>

#include "framework/actions/ActionBasic.h"

namespace engine {
class AnimationCurve;
}

class HeroDropCtrl {
 public:
  HeroDropCtrl();
  ~HeroDropCtrl();
  HeroDropCtrl(const HeroDropCtrl&) = delete;
  HeroDropCtrl& operator=(const HeroDropCtrl&) = delete;

  // Loads the curve, joins the per-frame driver's scaled set and starts the
  // action queue on scaled time.
  void Init();
  // Queues the start of the fall on the action queue.
  void StartDrop();
  void OnUpdate(float delta);
  void DeInit();
  void CreateSmoke();
  void AddActionWait();

  // The run's landing: a new control, initialised and started (a landing
  // still running is dropped first).
  static HeroDropCtrl& Begin();
  // The landing of the running battle, or null.
  static HeroDropCtrl* Current();
  static void Forget();

  bool Dropping() const { return bDropStart; }
  bool Ended() const { return ended_; }

  static constexpr float kStartHeight = 32.5f;
  static constexpr float kDropTime = 0.32f;
  static constexpr float kDropDelay = -0.15f;
  static constexpr int32_t kStartFrames = 3;
  static constexpr float kLandWait = 0.6f;
  static constexpr int32_t kCurveId = 100007;
  static constexpr int32_t kLandSound = 5000005;

  // The height factor over the fall's progress 0..1 (curve 100007).
  const engine::AnimationCurve* curve = nullptr;

 private:
  void StartDrop1();
  void HeroDroping();
  void Landed();
  void EndDrop();

  ActionBasic action;
  bool bDropStart = false;
  float mDropStartTime = kDropDelay;
  float mDropTime = kDropTime;
  int32_t frameCount = 0;
  float starty = kStartHeight;
  bool registered_ = false;
  bool ended_ = false;
};
