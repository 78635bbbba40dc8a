// The reward reveal (window 34): the received entries shown one at a time,
// each in the single-item reveal window, and then all together in the
// summary view; only then does its close button appear.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class Button;
}  // namespace engine
class BoxOpenGetCtrl;
class TapToCloseCtrl;

class RewardShowMediator : public MediatorBase {
 public:
  RewardShowMediator() : MediatorBase("RewardShowUIPanel") {}
  std::vector<std::string> RequiredNodes() const override;
};

class RewardShowUICtrl : public MediatorCtrlBase {
 public:
  enum class EState : int32_t { eDoing = 0, eDone = 1 };
  static constexpr float kFirstDelay = 0.2f;
  static constexpr int kOpenSound = 1000009, kItemSound = 1000011, kFirstSound = 1000012;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void Update() override;

  BoxOpenGetCtrl* mGetCtrl = nullptr;
  engine::Button* mButtonClose = nullptr;
  TapToCloseCtrl* mTapCloseCtrl = nullptr;
  engine::Button* Button_Shadow = nullptr;
  engine::GameObject* copyitems = nullptr;
  RewardShowProxy::Transfer mTransfer;
  std::vector<RewardEntry> mEquipTransfer;
  int32_t currentIndex = 0;
  EState mState = EState::eDone;

 private:
  void StartShow();
  void ShowCurrent();
  void Advance();
  void ShowSummary();
  void OpenCurrent();
  void SetCloseGroup(bool show);

  engine::SequencePtr seq_;
  // The frame after which the current item opens; -1 when none waits.
  int pendingFrame_ = -1;
};
