/*
 * Shows a video clip in a window with a countdown and calls the opener's callback once the clip
 * has played through. OnOpen takes the request from the proxy and pauses the music, InitUI starts
 * preparing the clip, and Update starts it, copies its frames to the image and moves the
 * countdown. The clip's end and the time limit in Update both go through Finish, where open_ lets
 * only the first one act. OnClose stops the player and resumes the music.
 */
#include "services/windows/AdInsideUICtrl.h"

#include <cmath>
#include <string>

#include "framework/data/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Callback.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/VideoPlayer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "services/windows/RateUrlManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;

void CloseAdInside() { WindowUI::CloseWindow(WindowID::WindowID_AdInside); }
}  // namespace

// Shows the whole seconds left and the share of the clip left. With maxtime 15 at 4.5 seconds the
// text is "10" and the circle is filled to 0.7; a maxtime of 0 empties the circle instead of
// dividing by zero.
void AdInsideTimeCtrl::SetCurrent(float seconds) {
  if (Text_Time != nullptr) Text_Time->SetText(std::to_string(static_cast<int32_t>(std::trunc(maxtime - seconds))));
  if (Image_Circle != nullptr) Image_Circle->SetFillAmount(maxtime > 0 ? 1 - seconds / maxtime : 0);
}

// The picture, the player and the sound source all sit on the node "image". The parts are tested
// for null wherever they are used.
void AdInsideUICtrl::OnInit() {
  Button_shadow = Part<ButtonCtrl>(transform(), "Button_shadow");
  image = Part<engine::Image>(transform(), "image");
  mPlayer = Part<engine::VideoPlayer>(transform(), "image");
  mAudioSource = Part<engine::AudioSource>(transform(), "image");
  mTimeCtrl = Part<AdInsideTimeCtrl>(transform(), "mTimeCtrl");
  if (mTimeCtrl != nullptr) {
    mTimeCtrl->Image_Circle = Part<engine::Image>(transform(), "mTimeCtrl/Image_Circle");
    mTimeCtrl->Text_Time = Part<engine::Text>(transform(), "mTimeCtrl/Text_Time");
  }
  if (Button_shadow != nullptr) Button_shadow->onClick = [] { RateUrlManager::OpenAdUrl(); };
}

void AdInsideUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance()->RetrieveProxy("AdInsideProxy");
  // The pointer form of any_cast gives null for data of another type instead of throwing, so a
  // missing proxy and wrong data take the same exit.
  const auto* transfer = proxy ? std::any_cast<AdInsideProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report("AdInsideUICtrl", "AdInsideProxy is invalid.", {});
    CloseAdInside();
    return;
  }
  updatetime = 0;
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PauseBackgroundMusic();
  // Kept as a copy, so the callback is still there at the end even if the proxy's data has changed
  // meanwhile.
  mTransfer = *transfer;
  // Without a player the length is 0, so Update closes the window after kStuckMargin alone.
  cliplength_ = mPlayer != nullptr ? static_cast<float>(mPlayer->length()) : 0;
  if (mTimeCtrl != nullptr) mTimeCtrl->SetMax(cliplength_);
  open_ = true;
  openfor_ = 0;
  InitUI();
}

void AdInsideUICtrl::InitUI() {
  if (mPlayer == nullptr) return;
  // Removed before being added, so that opening the window again does not register the handler
  // twice.
  mPlayer->loopPointReached.Remove(
      engine::Callback<void(engine::VideoPlayer*)>(this, &AdInsideUICtrl::OnLoopPointReached));
  mPlayer->loopPointReached.Add(
      engine::Callback<void(engine::VideoPlayer*)>(this, &AdInsideUICtrl::OnLoopPointReached));
  // The play routine: the sound routed, prepared, then played.
  mPlayer->Stop();
  mPlayer->EnableAudioTrack(0, true);
  mPlayer->SetTargetAudioSource(0, mAudioSource);
  mPlayer->Prepare();
  // Playing has to wait until the player reports it is prepared; Update watches this flag for
  // that.
  preparing_ = true;
}

void AdInsideUICtrl::OnLoopPointReached(engine::VideoPlayer*) { Finish(true); }

void AdInsideUICtrl::Finish(bool played) {
  if (!open_) return;
  // Cleared before closing, so a second end signal or a call made during the close returns at the
  // top.
  open_ = false;
  preparing_ = false;
  CloseAdInside();
  // The callback runs once the window is gone.
  if (played && mTransfer.finish_callback) mTransfer.finish_callback(true);
}

// Clearing open_ here means that a window closed before the clip's end never runs the callback, as
// Finish then returns at once.
void AdInsideUICtrl::OnClose() {
  open_ = false;
  preparing_ = false;
  if (SoundManager::Instance != nullptr) SoundManager::Instance->ResumeBackgroundMusic();
  if (mPlayer != nullptr) {
    mPlayer->loopPointReached.Remove(
        engine::Callback<void(engine::VideoPlayer*)>(this, &AdInsideUICtrl::OnLoopPointReached));
    mPlayer->Stop();
  }
}

void AdInsideUICtrl::Update() {
  if (!open_) return;
  if (preparing_ && mPlayer != nullptr && mPlayer->isPrepared()) {
    preparing_ = false;
    mPlayer->Play();
  }
  if (mPlayer != nullptr && image != nullptr) {
    // There may be no frame yet, in which case the picture and the countdown stay as they are.
    if (auto frame = mPlayer->texture()) {
      updatetime += engine::Time::unscaledDeltaTime();
      image->SetSprite(frame);
      if (mTimeCtrl != nullptr) mTimeCtrl->SetCurrent(static_cast<float>(mPlayer->time()));
    }
  }
  // A clip that does not play to its end would hold the player here with the
  // music paused: past its length and a margin it is given up.
  openfor_ += engine::Time::unscaledDeltaTime();
  // The time runs from opening, so preparing counts too, and it is unscaled, so a paused game does
  // not stop it. A 15-second clip is given up after 15 seconds plus kStuckMargin.
  if (open_ && openfor_ > cliplength_ + kStuckMargin) {
    SdkManager::Bugly_Report("AdInsideUICtrl", "the clip did not play to its end", {});
    Finish(false);
  }
}

UI_REGISTER_MEDIATOR(AdInsideMediator)

namespace {
// Registers both component types under their names when the constant is initialised; the value
// itself carries no information.
const bool kAdInsideUICtrlRegistered = [] {
  engine::ComponentTypes::Register<AdInsideUICtrl>("AdInsideUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  engine::ComponentTypes::Register<AdInsideTimeCtrl>("AdInsideTimeCtrl");
  return true;
}();
}  // namespace
