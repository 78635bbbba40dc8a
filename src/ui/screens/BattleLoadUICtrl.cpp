/*
 * Runs a scene change behind a cover as two chained tween sequences. OnOpen copies the request out
 * of the proxy, pauses the battle and starts Opening, which plays the show clip, runs LoadingDo
 * once that clip's time has passed, and hands over to Closing. Closing plays the hide clip, calls
 * LoadEnd1Do, lifts the pause, and after the hide calls LoadEnd2Do and closes the window. The
 * steps reach the controller through a Ref and do nothing once it is gone.
 */
#include "ui/screens/BattleLoadUICtrl.h"

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/ads/GGManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/util/Utils.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace {
// Null when the path is absent, so each caller can skip a part the panel lacks.
engine::GameObject* Child(engine::Component* c, const char* path) {
  engine::Transform* t = c->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
}  // namespace

void BattleLoadUICtrl::OnInit() {
  if (!found_) {
    // The parts of the panel, by name below the controller's node.
    found_ = true;
    if (engine::GameObject* a = Child(this, "ani")) {
      ani = a->GetComponent<engine::Animator>();
      ani_canvasgroup = a->GetComponent<engine::CanvasGroup>();
    }
    if (engine::GameObject* t = Child(this, "ani/Text_Content")) Text_Content = t->GetComponent<engine::Text>();
    loadingparent = Child(this, "ani/loading");
    // This one length times both the wait for the show clip and the wait for the hide clip.
    // Without an animator it is 0 and those waits vanish, but the callbacks still run in order.
    anitime = ani != nullptr ? ani->GetCurrentClipLength(0) : 0;
  }
}

void BattleLoadUICtrl::OnOpen() {
  bannerElapsed_ = kBannerInterval;  // the banner hook runs at once, then every minute
  InitUI();
}

void BattleLoadUICtrl::InitUI() {
  auto proxy = Facade::Instance()->RetrieveProxy("BattleLoadProxy");
  if (!proxy) {
    engine::Log::Exception("BattleLoadMediator.Proxy is null");
    return;
  }
  // The pointer form of any_cast gives null for empty data or another type instead of throwing, so
  // both end in the branch below, where clearing loaded_ also makes showLoading() false.
  const auto* data = std::any_cast<BattleLoadProxy::BattleLoadData>(&proxy->Data);
  if (data == nullptr) {
    loaded_ = false;
    loaddata = {};
    engine::Log::Exception("BattleLoadMediator.Proxy BattleLoadData is null");
    return;
  }
  loaddata = *data;
  loaded_ = true;
  // Held from here until the first callback of Closing, so LoadingDo and LoadEnd1Do both run while
  // the battle is paused.
  GameLogic::SetPause(true);
  // Transparent at first, so the group does not flash up in the short wait before the show clip
  // plays.
  if (ani_canvasgroup != nullptr) ani_canvasgroup->SetAlpha(0);
  if (ani != nullptr) ani->SetEnabled(true);
  if (loadingparent != nullptr) loadingparent->SetActive(showLoading());
  Opening();
}

void BattleLoadUICtrl::Opening() {
  if (engine::Transform* parent = transform()->parent()) parent->SetAsLastSibling();
  engine::Ref<BattleLoadUICtrl> self(this);
  // An earlier run must not go on beside the new one, or its callbacks would fire a second time.
  if (seq_) seq_->Kill();
  seq_ = engine::Tweens::NewSequence();
  seq_->AppendInterval(0.01f);
  seq_->AppendCallback([self] {
    if (BattleLoadUICtrl* c = self.Get(); c && c->ani) c->ani->Play(c->ShowAnimationName);
  });
  // With a clip of 0.5 s the show starts at 0.01 s, LoadingDo runs at 0.51 s and Closing at 0.61
  // s.
  seq_->AppendInterval(anitime);
  seq_->AppendCallback([self] {
    if (BattleLoadUICtrl* c = self.Get(); c && c->loaddata.LoadingDo) c->loaddata.LoadingDo();
  });
  seq_->AppendInterval(0.1f);
  seq_->AppendCallback([self] {
    if (BattleLoadUICtrl* c = self.Get()) c->Closing();
  });
  seq_->SetUpdate(true);
}

// Called from the last step of the Opening sequence, so seq_ can be replaced without a Kill:
// nothing is left in the old one. With a clip of 0.5 s the hide starts at 0.13 s, the cameras
// return at 0.16 s and the window closes at 0.66 s.
void BattleLoadUICtrl::Closing() {
  engine::Ref<BattleLoadUICtrl> self(this);
  if (showLoading()) SetCameras(false);
  seq_ = engine::Tweens::NewSequence();
  seq_->AppendInterval(0.03f);
  // The render resolution is applied again here once the quality setting
  // drives it; the desktop keeps its window size.
  seq_->AppendInterval(0.1f);
  seq_->AppendCallback([self] {
    BattleLoadUICtrl* c = self.Get();
    if (c == nullptr) return;
    if (c->ani) c->ani->Play(c->MissAnimationName);
    if (c->loaddata.LoadEnd1Do) c->loaddata.LoadEnd1Do();
    // Lifted only after LoadEnd1Do, so that what the caller sets up there is in place before play
    // goes on.
    GameLogic::SetPause(false);
  });
  seq_->AppendInterval(0.03f);
  seq_->AppendCallback([self] {
    if (BattleLoadUICtrl* c = self.Get(); c && c->showLoading()) SetCameras(true);
  });
  seq_->AppendInterval(anitime);
  seq_->AppendCallback([self] {
    BattleLoadUICtrl* c = self.Get();
    if (c == nullptr) return;
    // A copy, so the function stays alive while it runs even if the call replaces loaddata.
    std::function<void()> end2 = c->loaddata.LoadEnd2Do;
    if (end2) end2();
    WindowUI::CloseWindow(WindowID::WindowID_BattleLoad);
  });
  seq_->SetUpdate(true);
}

void BattleLoadUICtrl::SetCameras(bool enabled) {
  if (engine::Camera* camera = GameNode::m_Camera()) camera->SetEnabled(enabled);
  if (engine::Camera* camera = GameNode::m_UICamera()) camera->SetEnabled(enabled);
}

void BattleLoadUICtrl::OnClose() {
  if (ani != nullptr) ani->SetEnabled(false);
}

void BattleLoadUICtrl::OnLanguageChange() {
  if (Text_Content != nullptr)
    Text_Content->SetText(Zek::Util::Utils::FormatString(
        "{0}...", LanguageManager::Instance().GetLanguageByTID("battleloading_content")));
}

void BattleLoadUICtrl::Update() {
  // The banner advert hook of the loading screen: a log line a minute while
  // the panel shows.
  bannerElapsed_ += engine::Time::unscaledDeltaTime();
  // OnOpen presets the counter to the full interval, so the first Update passes this test. The
  // surplus is dropped: 60.02 s starts again from 0.
  if (bannerElapsed_ >= kBannerInterval) {
    bannerElapsed_ = 0;
    MyAdvertisementManager::OnShowBannerAds();
  }
}

UI_REGISTER_MEDIATOR(BattleLoadMediator)

namespace {
// The constant exists to run the registration during static initialization; its value is not read.
const bool kBattleLoadUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BattleLoadUICtrl>("BattleLoadUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize)
      .Field("ShowAnimationName", &BattleLoadUICtrl::ShowAnimationName)
      .Field("MissAnimationName", &BattleLoadUICtrl::MissAnimationName);
  return true;
}();
}  // namespace
