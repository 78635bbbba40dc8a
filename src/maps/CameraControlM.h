// The battle camera rig: sizes the orthographic camera from the design and
// screen proportions, eases toward the hero every frame while a room is
// played, keeps inside the current room's camera bounds (a wider right bound
// once the room is cleared), runs the start zoom and triggers the shake.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class CameraStartCtrl;

// The rig's step replaces the frame step of the world objects' base, so it
// is a plain component with its own pause rule.
class CameraControlM : public engine::Component {
 public:
  CameraControlM();
  ~CameraControlM() override;

  static inline CameraControlM* Instance = nullptr;
  static inline bool CameraFollow = false;

  // ---- The battle screens ----
  // Size reset on the rig, a running zoom dropped, a new one started that
  // calls `onEnd` when done.
  static void PlayStartAnimate(std::function<void()> onEnd = nullptr);
  void RemoveStartAnimate();
  void DeInit();
  void ResetCameraSize();
  void UpdateCameraSize(float size);
  float GetCameraOrthographicSize() const;

  // ---- Bounds ----
  void SetCameraBattleMaxBound();
  void SetCameraSettleMaxBound();
  void SetCameraRoundBattleMaxX();
  void SetCurrentRoom(int roomid);
  void SetCameraRound();

  // ---- Placement ----
  void ResetCameraPosition();
  void CameraPositionZero();
  void SetCameraPosition(engine::Vector3 position);
  engine::Vector3 GetCameraPosition() const;
  engine::Vector3 GetCameraEndPosition() const;
  void SetCameraSpeed(float value) { speed = value; }
  void ResetCameraSpeed() { speed = 30; }
  // Sets the shake trigger when the shake setting is on.
  void ShakeCamera();

  // ---- The unbound follow ----
  void followByOtherPos(engine::Vector3 targetPos);
  void resetFollow(engine::Vector3 targetPos);
  void resetFollow2();

  // The rig's frame step (the easing toward the hero and the bounds).
  void Follow(float frameTime);

  float speed = 30;
  float cameraLerpMoveSpeed = 0.2f;
  float followSpeed = 0.8f;
  engine::Vector3 originalPos;
  float minx = 0;
  float battleMaxx = 1;
  float settleMaxx = 7;
  float currentMaxx = 1;
  float miny = 0;
  float maxy = 0;
  engine::Camera* m_Camera = nullptr;
  float mCameraStartSize = 0;
  std::unique_ptr<CameraStartCtrl> mStartCtrl;
  engine::Animator* CamerShakeAnimator = nullptr;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
