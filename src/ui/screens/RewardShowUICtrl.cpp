/*
 * Reveals a list of received rewards one entry at a time and then shows them all in a summary.
 * OnOpen takes the payload of a registered proxy, and StartShow resets the run, gives each entry
 * an onClose callback and starts a short delay that leads to ShowCurrent. From there the loop runs
 * through ShowCurrent, Update on a later frame, OpenCurrent, and Advance once the entry's onClose
 * is called. When currentIndex reaches the end of the list, ShowSummary takes over. The loop's
 * whole position is held in currentIndex and pendingFrame_.
 */
#include "ui/screens/RewardShowUICtrl.h"

#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BoxOpenGetCtrl.h"
#include "ui/screens/BoxOpenOneProxy.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
constexpr const char* kTag = "RewardShowUICtrl";

void RewardPlayUI(int id) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(id);
}

template <class T>
T* RewardPartAt(engine::Component* root, const char* path) {
  engine::GameObject* o = PanelParts::ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// These paths start with "offset/", while OnInit looks up the same nodes without that prefix, so a
// renamed node must change in both places.
std::vector<std::string> RewardShowMediator::RequiredNodes() const {
  return {"offset/GetCtrl", "offset/CloseGroup/Button_Close", "offset/TapToClose", "offset/Button_Shadow",
          "offset/copyitems"};
}

void RewardShowUICtrl::OnInit() {
  mGetCtrl = RewardPartAt<BoxOpenGetCtrl>(this, "GetCtrl");
  mButtonClose = PanelParts::ButtonAt(this, "CloseGroup/Button_Close");
  mTapCloseCtrl = RewardPartAt<TapToCloseCtrl>(this, "TapToClose");
  Button_Shadow = PanelParts::ButtonAt(this, "Button_Shadow");
  copyitems = PanelParts::ObjectAt(this, "copyitems");
  if (copyitems != nullptr) copyitems->SetActive(false);
  // The empty handler means a click on the shadow neither closes the window nor moves the reveal
  // on.
  PanelParts::OnClick(Button_Shadow, [] {});
  PanelParts::OnClick(mButtonClose, [] { WindowUI::CloseWindow(WindowID::WindowID_RewardShow); });
}

void RewardShowUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy("RewardShowProxy");
  if (!proxy) {
    Zek::link::SdkManager::Bugly_Report(kTag, "proxy is null");
    return;
  }
  if (!proxy->Data.has_value()) {
    Zek::link::SdkManager::Bugly_Report(kTag, "proxy.Data is null");
    return;
  }
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // the mismatch can be reported.
  const auto* data = std::any_cast<RewardShowProxy::Transfer>(&proxy->Data);
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report(kTag, "proxy is not a RewardShowProxy.Transfer.");
    return;
  }
  mTransfer = *data;
  mEquipTransfer.clear();
  for (const RewardEntry& entry : mTransfer.list) {
    // Equipment keeps just its type, id and count, and any other field of the new entry stays at
    // its default; other entries are copied whole.
    if (entry.type == TableTool::PropType::eEquip) {
      RewardEntry copy;
      copy.type = entry.type;
      copy.id = entry.id;
      copy.count = entry.count;
      mEquipTransfer.push_back(std::move(copy));
    } else {
      mEquipTransfer.push_back(entry);
    }
  }
  StartShow();
}

void RewardShowUICtrl::SetCloseGroup(bool show) {
  if (mButtonClose != nullptr)
    if (engine::Transform* group = mButtonClose->transform()->parent()) group->gameObject()->SetActive(show);
}

void RewardShowUICtrl::StartShow() {
  SetCloseGroup(false);
  if (mTapCloseCtrl != nullptr) mTapCloseCtrl->Show(false);
  mState = EState::eDoing;
  if (mGetCtrl != nullptr) mGetCtrl->Show(false);
  currentIndex = 0;
  pendingFrame_ = -1;
  // The callbacks reach the window through a Ref and do nothing once Get() gives null. They are
  // stored in the entries before OpenCurrent hands one over.
  engine::Ref<RewardShowUICtrl> self(this);
  for (RewardEntry& entry : mEquipTransfer)
    entry.onClose = [self] {
      if (RewardShowUICtrl* c = self.Get()) c->Advance();
    };
  RewardPlayUI(kOpenSound);
  // Reopening within the first delay would otherwise leave two sequences, each calling
  // ShowCurrent.
  if (seq_) seq_->Kill();
  seq_ = engine::Tweens::NewSequence();
  seq_->AppendInterval(kFirstDelay);
  seq_->AppendCallback([self] {
    if (RewardShowUICtrl* c = self.Get()) {
      RewardPlayUI(kFirstSound);
      c->ShowCurrent();
    }
  });
  seq_->SetUpdate(true);
}

// An empty list goes straight to the summary, as index 0 already equals the size.
void RewardShowUICtrl::ShowCurrent() {
  if (currentIndex >= static_cast<int32_t>(mEquipTransfer.size())) {
    ShowSummary();
    return;
  }
  // Only notes the frame: noted in frame 500, the item opens in Update at frame 501 or later. The
  // next window is thus not opened from inside the onClose call that led here.
  pendingFrame_ = engine::Time::frameCount();
}

void RewardShowUICtrl::Update() {
  if (pendingFrame_ < 0 || engine::Time::frameCount() <= pendingFrame_) return;
  // Cleared before opening, because OpenCurrent may call Advance at once and so store a new frame;
  // clearing afterwards would erase it and stop the reveal.
  pendingFrame_ = -1;
  OpenCurrent();
}

void RewardShowUICtrl::OpenCurrent() {
  if (currentIndex >= static_cast<int32_t>(mEquipTransfer.size())) return;
  RewardPlayUI(kItemSound);
  // The payload is registered before the window is requested, the same order that this window's
  // own OnOpen depends on.
  Facade::Instance()->RegisterProxy(
      std::make_shared<BoxOpenOneProxy>(BoxOpenOneProxy::Transfer{mEquipTransfer[static_cast<size_t>(currentIndex)]}));
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpenOne);
  // A reveal window that cannot open (reported by the window manager) would
  // hold the reveal for ever, its close button hidden: the item is passed.
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne)) Advance();
}

// Must run once per entry, as a second call would skip one. With three entries the index goes 0,
// 1, 2, and the third call makes it 3, which brings the summary.
void RewardShowUICtrl::Advance() {
  ++currentIndex;
  ShowCurrent();
}

void RewardShowUICtrl::ShowSummary() {
  if (mGetCtrl == nullptr) return;
  mGetCtrl->Show(true);
  engine::SequencePtr summary = mGetCtrl->Init(mEquipTransfer);
  engine::Ref<RewardShowUICtrl> self(this);
  // The close group comes back only when the summary's sequence completes, so its button cannot
  // cut the summary short.
  summary->OnComplete([self] {
    if (RewardShowUICtrl* c = self.Get()) {
      c->mState = EState::eDone;
      c->SetCloseGroup(true);
    }
  });
}

// Stops both waits, the opening delay and the frame wait; with -1 stored, Update returns at its
// first test.
void RewardShowUICtrl::OnClose() {
  if (seq_) seq_->Kill();
  pendingFrame_ = -1;
}

UI_REGISTER_MEDIATOR(RewardShowMediator)

namespace {
const bool kRewardShowUICtrlRegistered = [] {
  engine::ComponentTypes::Register<RewardShowUICtrl>("RewardShowUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
