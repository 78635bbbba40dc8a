/*
 * Plays a chest opening as a chain of timed steps over its own copy of the transfer record. OnOpen
 * checks and copies the registered record, InitUI resets the view and schedules the box animation,
 * and PlayCurrent reveals the entry at currentIndex in the one-item window. The onClose set on
 * each entry raises currentIndex and calls PlayCurrent again, so closing one window drives the
 * next until the list runs out and PlayGet lays out the grid. The buttons stay hidden from InitUI
 * until ChangeState(eDone). Delayed callbacks reach the controller through an engine::Ref and test
 * it, since they can run after it is gone.
 */
#include "screens/chest/BoxOpenUICtrl.h"

#include "framework/data/SoundManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "screens/chest/BoxOpenBoxAniCtrl.h"
#include "screens/chest/BoxOpenBoxCtrl.h"
#include "screens/chest/BoxOpenScrollCtrl.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BoxOpenGetCtrl.h"
#include "ui/screens/BoxOpenOneProxy.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
constexpr int32_t kBoxOpenUICtrlShopSingleDiamond = 0;
void BoxOpenUICtrlPlayUI(int32_t id) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayUI(id);
}
}  // namespace

void BoxOpenUICtrl::OnInit() {
  mWindowID = WindowID::WindowID_BoxOpen;
  mBoxCtrl = Part<BoxOpenBoxCtrl>(transform(), "boxctrl");
  mGetCtrl = Part<BoxOpenGetCtrl>(transform(), "get");
  mButtonRetry = Part<ButtonCtrl>(transform(), "retryparent/Button_Retry");
  mGoldCtrl = Part<GoldTextCtrl>(transform(), "retryparent/Button_Retry/Gold");
  mButtonClose = Part<ButtonCtrl>(transform(), "closeparent/Button_Close");
  if (mButtonClose != nullptr) mButtonClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpen); };
  if (mButtonRetry != nullptr) mButtonRetry->onClick = [this] { OnRetry(); };
  if (mBoxCtrl != nullptr && mBoxCtrl->mScrollCtrl != nullptr)
    mBoxCtrl->mScrollCtrl->OnScrollEnd = [self = engine::Ref<BoxOpenUICtrl>(this)] {
      if (BoxOpenUICtrl* c = self.Get()) c->OnScrollEnd();
    };
}

// Null when mBoxCtrl is null or holds no animation control, so callers test the result before they
// play anything.
BoxOpenBoxAniCtrl* BoxOpenUICtrl::Box() const { return mBoxCtrl != nullptr ? mBoxCtrl->mBoxCtrl : nullptr; }

void BoxOpenUICtrl::Refuse(const char* message) {
  Zek::link::SdkManager::Bugly_Report("BoxOpenUICtrl", message);
  // Left as it is, the panel may keep its close button hidden: it goes.
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpen);
}

void BoxOpenUICtrl::OnOpen() {
  // Cleared first so that a refused opening leaves OnRetry without effect, even though mTransfer
  // may still hold the record of an earlier opening.
  bTransfer = false;
  auto proxy = Facade::Instance()->RetrieveProxy("BoxOpenProxy");
  if (proxy == nullptr) return Refuse("proxy is null");
  if (!proxy->Data.has_value()) return Refuse("proxy.Data is null");
  // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a record
  // of another type ends in Refuse like the other bad cases.
  const auto* data = std::any_cast<BoxOpenProxy::Transfer>(&proxy->Data);
  if (data == nullptr) return Refuse("proxy is not a BoxOpenProxy.Transfer.");
  if (!data->hasList) return Refuse("proxy.list is null.");
  mTransfer = *data;
  bTransfer = true;
  mEquipTransfer.clear();
  for (const auto& entry : mTransfer.list) {
    // Equipment is rebuilt with just its type, id and count and reported as gained; other entries
    // are copied whole and not reported here.
    if (entry.type == TableTool::PropType::eEquip) {
      TableTool::Drop_DropModel::DropData copy;
      copy.type = entry.type;
      copy.id = entry.id;
      copy.count = entry.count;
      mEquipTransfer.push_back(copy);
      SdkManager::send_event_equipment("GET", entry.id, entry.count, 1,
                                       static_cast<SdkManager::EquipSource>(mTransfer.source), 0);
    } else {
      mEquipTransfer.push_back(entry);
    }
  }
  InitUI();
}

void BoxOpenUICtrl::ShowButtons(bool show) {
  // The parents closeparent and retryparent are switched, not the buttons alone, so whatever sits
  // beside a button goes with it.
  if (mButtonClose != nullptr) mButtonClose->transform()->parent()->gameObject()->SetActive(show);
  if (mButtonRetry != nullptr) mButtonRetry->transform()->parent()->gameObject()->SetActive(show);
}

void BoxOpenUICtrl::InitUI() {
  ShowButtons(false);
  mState = EState::eDoing;
  if (mGetCtrl != nullptr) mGetCtrl->Show(false);
  BoxOpenBoxAniCtrl* box = Box();
  if (box != nullptr) box->ShowOpenEffect(false);
  if (mBoxCtrl != nullptr) {
    // PlayGet hides the box at the end of an opening, so a window that opens again has to bring it
    // back and turn the old effects off.
    mBoxCtrl->gameObject()->SetActive(true);
    mBoxCtrl->PlayScrollShow(false);
  }
  if (box != nullptr) {
    box->ShowBoxOpeningEffect(false);
    box->ShowBoxOneEffect(false);
  }
  currentIndex = 0;
  engine::Ref<BoxOpenUICtrl> self(this);
  // With three entries currentIndex runs 0, 1, 2; the third close makes it 3, and PlayCurrent goes
  // on to the grid.
  for (auto& entry : mEquipTransfer)
    entry.onClose = [self] {
      if (BoxOpenUICtrl* c = self.Get()) {
        ++c->currentIndex;
        c->PlayCurrent();
      }
    };
  BoxOpenUICtrlPlayUI(kSoundShow);
  if (box != nullptr) box->Play("BoxOpenShow");
  auto seq = engine::Tweens::NewSequence();
  seq->SetUpdate(true);
  // These times are positions from the start, not gaps: 0.9 opens the lid, 1.65 bursts and starts
  // the first reveal, and 1.85 adds the opening effect 0.2 after that.
  seq->InsertCallback(kOpenAt, [self] {
    if (auto* c = self.Get(); c != nullptr && c->Box() != nullptr) c->Box()->Play("BoxOpenOpen");
  });
  seq->InsertCallback(kBurstAt, [self] {
    BoxOpenUICtrlPlayUI(kSoundBurst);
    if (auto* c = self.Get()) {
      if (c->Box() != nullptr) c->Box()->ShowBoxOneEffect(true);
      c->PlayCurrent();
    }
  });
  seq->InsertCallback(kOpeningAt, [self] {
    if (auto* c = self.Get(); c != nullptr && c->Box() != nullptr) c->Box()->ShowBoxOpeningEffect(true);
  });
}

void BoxOpenUICtrl::PlayCurrent() {
  // An empty list ends here too: 0 >= 0 goes straight to the grid with no reveal.
  if (currentIndex >= static_cast<int32_t>(mEquipTransfer.size())) return PlayGet();
  Reveal(true);
}

void BoxOpenUICtrl::Reveal(bool withSound) {
  engine::Ref<BoxOpenUICtrl> self(this);
  auto next = engine::Tweens::NewSequence();
  next->SetUpdate(true);
  next->AppendCallback([self, withSound] {
    BoxOpenUICtrl* c = self.Get();
    // OnScrollEnd calls Reveal without the range check of PlayCurrent, and this body runs from a
    // sequence, so the index is tested again before it is used.
    if (c == nullptr || c->currentIndex >= static_cast<int32_t>(c->mEquipTransfer.size())) return;
    if (withSound) BoxOpenUICtrlPlayUI(kSoundReveal);
    Facade::Instance()->RegisterProxy(std::make_shared<BoxOpenOneProxy>(
        BoxOpenOneProxy::Transfer{c->mEquipTransfer[static_cast<size_t>(c->currentIndex)]}));
    // The entry has to be registered before the window is shown, the same hand-over this window's
    // OnOpen depends on.
    WindowUI::ShowWindow(WindowID::WindowID_BoxOpenOne);
  });
}

void BoxOpenUICtrl::OnScrollEnd() {
  if (Box() != nullptr) Box()->Play("BoxOpenOpen");
  engine::Ref<BoxOpenUICtrl> self(this);
  auto seq = engine::Tweens::NewSequence();
  seq->SetUpdate(true);
  seq->AppendInterval(kScrollOpenEffectAfter);
  seq->AppendCallback([self] {
    if (auto* c = self.Get(); c != nullptr && c->Box() != nullptr) c->Box()->ShowOpenEffect(true);
  });
  // Appended intervals add up: the effect comes 0.15 after the strip stops and the reveal at 0.15
  // + 0.2 = 0.35, without the reveal sound.
  seq->AppendInterval(kScrollRevealAfter);
  seq->AppendCallback([self] {
    BoxOpenUICtrl* c = self.Get();
    if (c == nullptr) return;
    if (c->mBoxCtrl != nullptr) c->mBoxCtrl->PlayScrollShow(false);
    c->Reveal(false);
  });
}

void BoxOpenUICtrl::PlayGet() {
  if (mBoxCtrl != nullptr) mBoxCtrl->gameObject()->SetActive(false);
  engine::Ref<BoxOpenUICtrl> self(this);
  auto done = [self] {
    if (BoxOpenUICtrl* c = self.Get()) c->ChangeState(EState::eDone);
  };
  // Without a grid the state still has to reach eDone, or the buttons hidden by InitUI would never
  // come back.
  if (mGetCtrl == nullptr) return done();
  mGetCtrl->Show(true);
  mGetCtrl->Init(mEquipTransfer)->AppendCallback(done);
}

void BoxOpenUICtrl::ChangeState(EState state) {
  mState = state;
  if (state != EState::eDone) return;
  ShowButtons(true);
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    // OnRetry compares the balance with this same call, so the price shown and the price checked
    // agree.
    mGoldCtrl->SetValue(mTransfer.GetCurrentDiamond());
  }
}

void BoxOpenUICtrl::OnRetry() {
  if (!bTransfer || !mTransfer.retry_callback) return;
  // The balance is only compared here. For a chest that comes through ModeChest, Pay checks it
  // again and takes the cost.
  if (LocalSave::Instance().GetDiamond() < mTransfer.GetCurrentDiamond()) {
    WindowUI::ShowShopSingle(kBoxOpenUICtrlShopSingleDiamond, nullptr);
    return;
  }
  // A copy is called because a retry can reopen this window, and OnOpen then assigns mTransfer,
  // which would replace the std::function while it is still running.
  auto retry = mTransfer.retry_callback;
  retry();
}

UI_REGISTER_MEDIATOR(BoxOpenModuleMediator)

namespace {
const bool kBoxOpenUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenUICtrl>("BoxOpenUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
