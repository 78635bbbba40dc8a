// The chest opening window (window 40): the chest opens, its entries are
// revealed one at a time in the revealed-item window (43), then all of
// them are laid out in the result grid with a retry priced in diamonds and
// a close button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/chest/BoxOpenProxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

class BoxOpenBoxAniCtrl;
class BoxOpenBoxCtrl;
class BoxOpenGetCtrl;
class ButtonCtrl;
class GoldTextCtrl;

class BoxOpenModuleMediator : public MediatorBase {
 public:
  BoxOpenModuleMediator() : MediatorBase("BoxOpenUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/boxctrl/box", "offset/get", "offset/retryparent/Button_Retry", "offset/closeparent/Button_Close"};
  }
};

class BoxOpenUICtrl : public MediatorCtrlBase {
 public:
  enum class EState : int32_t { eDoing = 0, eDone = 1 };
  static constexpr float kOpenAt = 0.9f, kBurstAt = 1.65f, kOpeningAt = 1.85f;
  // After the strip stops: the open effect, then the strip goes and the
  // entry is revealed.
  static constexpr float kScrollOpenEffectAfter = 0.15f, kScrollRevealAfter = 0.2f;
  static constexpr int32_t kSoundShow = 1000009, kSoundBurst = 1000012, kSoundReveal = 1000011;

  void OnInit() override;
  void OnOpen() override;
  void ChangeState(EState state);
  void OnRetry();
  // The strip stopped on its result.
  void OnScrollEnd();

  BoxOpenBoxCtrl* mBoxCtrl = nullptr;
  BoxOpenGetCtrl* mGetCtrl = nullptr;
  ButtonCtrl* mButtonRetry = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  ButtonCtrl* mButtonClose = nullptr;
  BoxOpenProxy::Transfer mTransfer;
  bool bTransfer = false;
  std::vector<TableTool::Drop_DropModel::DropData> mEquipTransfer;
  int32_t currentIndex = 0;
  EState mState = EState::eDoing;

 private:
  void Refuse(const char* message);
  BoxOpenBoxAniCtrl* Box() const;
  void InitUI();
  void PlayCurrent();
  void Reveal(bool withSound);
  void PlayGet();
  void ShowButtons(bool show);
};
