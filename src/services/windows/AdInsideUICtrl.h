// The in-house video ad (window 73): the game's own promotional clip played
// full screen with a countdown ring, in place of a rewarded video. It cannot
// be closed before the clip's end; at the end it closes and then calls the
// caller's finish callback, where the caller grants its reward. Tapping the
// video opens the promoted app's store page. A clip that never prepares or
// never reaches its end is closed after its length and a margin, reported,
// without the callback.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class AudioSource;
class Image;
class Text;
class VideoPlayer;
}  // namespace engine
class ButtonCtrl;

class AdInsideMediator : public MediatorBase {
 public:
  AdInsideMediator() : MediatorBase("AdInsideUIPanel") {}
};

// The countdown ring: the whole seconds left and a fill running down to 0.
class AdInsideTimeCtrl : public engine::Component {
 public:
  void SetMax(float seconds) { maxtime = seconds; }
  void SetCurrent(float seconds);

  engine::Image* Image_Circle = nullptr;
  engine::Text* Text_Time = nullptr;
  float maxtime = 0;
};

class AdInsideUICtrl : public MediatorCtrlBase {
 public:
  // The entry sources of AdInsideProxy::Transfer.
  enum class EnterSource : int32_t { eKey = 0, eGameTurn = 1 };
  // Seconds past the clip's length after which a clip that has not ended
  // counts as stuck.
  static constexpr float kStuckMargin = 5.0f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void Update() override;
  void InitUI();
  void OnLoopPointReached(engine::VideoPlayer* source);

  ButtonCtrl* Button_shadow = nullptr;
  engine::Image* image = nullptr;
  engine::VideoPlayer* mPlayer = nullptr;
  engine::AudioSource* mAudioSource = nullptr;
  AdInsideTimeCtrl* mTimeCtrl = nullptr;
  AdInsideProxy::Transfer mTransfer;
  bool bSoundOpen = false;
  bool bMusicOpen = false;
  float updatetime = 0;

 private:
  void Finish(bool played);
  bool preparing_ = false;
  bool open_ = false;
  float openfor_ = 0;
  float cliplength_ = 0;
};
