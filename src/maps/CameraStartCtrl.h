// The short zoom of the battle camera when a battle screen opens: the
// orthographic size goes linearly from a start to an end size over 0.35 s of
// battle time, then the end callback runs once.
#pragma once

#include <functional>

namespace engine {
class Camera;
}

class CameraStartCtrl {
 public:
  CameraStartCtrl() = default;
  ~CameraStartCtrl();
  CameraStartCtrl(const CameraStartCtrl&) = delete;
  CameraStartCtrl& operator=(const CameraStartCtrl&) = delete;

  // Takes the camera and the zoom's sizes from the screen metrics and the run.
  void SetCamera(engine::Camera* c);
  // A new end size (scaled by the UI height scale); starts a zoom from the
  // camera's current size when none is running.
  void SetCameraEndSize(float size);
  void Begin();
  void DeInit();
  void OnUpdate(float delta);

  std::function<void()> OnEnd;
  engine::Camera* camera = nullptr;
  float endsize = 0;
  float startsize = 0;
  bool bInit = false;
  float time = 0.35f;
  float starttime = 0;
};
