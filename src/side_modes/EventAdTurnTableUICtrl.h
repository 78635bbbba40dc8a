// The ad wheel (window 70): a wheel spun for a rewarded ad. The in-battle ad
// use is spent only when the ad rewards; an ad that fails or closes without
// the reward gives the buttons back, so the player may try again or leave.
#pragma once

#include <array>
#include <string>

#include "services/ads/AdsRequestHelper.h"
#include "side_modes/GameTurnTableCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class EventAdTurnTableMediator : public MediatorBase {
 public:
  EventAdTurnTableMediator() : MediatorBase("EventAdTurnTableUIPanel") {}
};

class EventAdTurnTableUICtrl : public MediatorCtrlBase, public AdsRequestHelper::AdsCallback {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  void OnClickAd();
  void ShowButtons(bool show);

  void onRequest(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onLoad(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onFail(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;
  void onOpen(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onClose(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;
  void onClick(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onReward(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Cancel = nullptr;
  ButtonCtrl* Button_Ad = nullptr;
  GameTurnTableCtrl* mTurnCtrl = nullptr;
  engine::Text* Text_Turn = nullptr;
  bool bStartTurn = false;
  TurnTableType resultType = TurnTableType::eInvalid;
  std::array<int32_t, 6> qualities{1, 1, 1, 2, 2, 3};
};
