// The start-up screen (window 36): when it opens it brings up the main
// window underneath, fades itself out and hands over to the start-up check,
// which may open the resume prompt or the idle harvest window. A looping
// clip may play on it.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class VideoPlayer;
}  // namespace engine

class LoginMediator : public MediatorBase {
 public:
  LoginMediator() : MediatorBase("LoginUIPanel") {}
};

// Shows a video player's frames in an image and tells of each loop point.
class LoginVideoCtrl : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Image* image = nullptr;
  engine::VideoPlayer* mPlayer = nullptr;
  std::function<void()> OnPlayEnd;

 private:
  void LoopPoint(engine::VideoPlayer* player);
};

class LoginUICtrl : public MediatorCtrlBase {
 public:
  void OnInitBefore() override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  engine::GameObject* loginobj = nullptr;
  engine::Image* Image_BG = nullptr;
  engine::Image* Image_Splash1 = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  engine::SequencePtr seq_loading;

 private:
  void OnLogin();
};
