/*
 * Plays the hand-over from the start-up screen as one timed sequence begun in OnOpen, and
 * separately copies video frames into an image. LoginVideoCtrl stands on its own: Start finds its
 * parts and subscribes to the player's loop event, and OnDestroy takes that subscription back.
 */
#include "services/windows/LoginUICtrl.h"

#include "platform/core/Callback.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/VideoPlayer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "screens/hub/HubParts.h"
#include "services/ApplicationEvent.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
}  // namespace

void LoginVideoCtrl::Start() {
  // Fields already set are kept; only missing ones are looked up on the same object.
  if (mPlayer == nullptr) mPlayer = gameObject()->GetComponent<engine::VideoPlayer>();
  if (image == nullptr) image = gameObject()->GetComponent<engine::Image>();
  if (mPlayer != nullptr)
    mPlayer->loopPointReached.Add(engine::Callback<void(engine::VideoPlayer*)>(this, &LoginVideoCtrl::LoopPoint));
}

void LoginVideoCtrl::LoopPoint(engine::VideoPlayer*) {
  if (OnPlayEnd) OnPlayEnd();
}

// While the player has no texture the image keeps the sprite it has.
void LoginVideoCtrl::Update() {
  if (mPlayer == nullptr || image == nullptr) return;
  if (auto frame = mPlayer->texture()) image->SetSprite(frame);
}

// The player's event holds a callback into this object, so it has to go before the object does.
// The pair of this and LoopPoint must match the one added in Start.
void LoginVideoCtrl::OnDestroy() {
  if (mPlayer != nullptr)
    mPlayer->loopPointReached.Remove(engine::Callback<void(engine::VideoPlayer*)>(this, &LoginVideoCtrl::LoopPoint));
}

// 1. The panel keeps its designed size.
void LoginUICtrl::OnInitBefore() { bInitSize = false; }

void LoginUICtrl::OnInit() {
  loginobj = At(transform(), "loginobj");
  Image_BG = Part<engine::Image>(transform(), "Image_BG");
  Image_Splash1 = Part<engine::Image>(transform(), "loginobj/Image_Splash1");
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void LoginUICtrl::OnOpen() { OnLogin(); }

void LoginUICtrl::OnLogin() {
  if (seq_loading) {
    seq_loading->Kill();
    seq_loading.reset();
  }
  // The fade of an earlier opening may have left alpha at 0, so each opening begins from 1.
  if (mCanvasGroup != nullptr) mCanvasGroup->SetAlpha(1);
  // 2. Main window at 0.2 s, fade from 0.5 s, start-up check and close at 1 s.
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(0.2f);
  // Main is opened while this screen is still opaque, so the fade uncovers a window that has
  // already been asked for.
  seq->AppendCallback([] { WindowUI::ShowWindow(WindowID::WindowID_Main); });
  seq->AppendInterval(0.3f);
  // The tween may outlive the panel, so it holds a Ref: with the group gone the getter gives 0 and
  // the setter does nothing.
  engine::Ref<engine::CanvasGroup> group(mCanvasGroup);
  auto fade = engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                 [group](const float& a) {
                                   if (group) group->SetAlpha(a);
                                 },
                                 0.0f, 0.5f);
  fade->SetEase(engine::Ease::Linear);
  seq->Append(fade);
  seq->AppendCallback([] {
    // The check runs while the login window is still open; the close comes last.
    ApplicationEvent::check_app_start();
    WindowUI::CloseWindow(WindowID::WindowID_Login);
  });
}

void LoginUICtrl::OnClose() {
  if (seq_loading) {
    seq_loading->Kill();
    seq_loading.reset();
  }
}

UI_REGISTER_MEDIATOR(LoginMediator)

namespace {
const bool kLoginUICtrlRegistered = [] {
  engine::ComponentTypes::Register<LoginUICtrl>("LoginUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  engine::ComponentTypes::Register<LoginVideoCtrl>("LoginVideoCtrl");
  return true;
}();
}  // namespace
