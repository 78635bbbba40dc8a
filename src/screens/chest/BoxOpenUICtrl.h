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
class BoxOpenGetCtrl;
class ButtonCtrl;
class GoldTextCtrl;

class BoxOpenModuleMediator : public MediatorBase {
 public:
  BoxOpenModuleMediator() : MediatorBase("BoxOpenUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/box", "offset/get", "offset/retryparent/Button_Retry", "offset/closeparent/Button_Close"};
  }
};

class BoxOpenUICtrl : public MediatorCtrlBase {
 public:
  enum class EState : int32_t { eDoing = 0, eDone = 1 };
  static constexpr float kOpenAt = 0.9f, kBurstAt = 1.65f, kOpeningAt = 1.85f;
  static constexpr int32_t kSoundShow = 1000009, kSoundBurst = 1000012, kSoundReveal = 1000011;

  void OnInit() override;
  void OnOpen() override;
  void ChangeState(EState state);
  void OnRetry();

  BoxOpenBoxAniCtrl* mBoxCtrl = nullptr;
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
  void InitUI();
  void PlayCurrent();
  void PlayGet();
  void ShowButtons(bool show);
};
