// The key purchase window (window 30): a full stock of keys for diamonds,
// confirmed by the server before anything changes, or a few keys for a
// rewarded video, granted at once and only reported to the server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "save/net/NetManager.h"
#include "services/SdkManager.h"
#include "services/ads/AdsRequestHelper.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ButtonCtrl;
class GoldTextCtrl;

using KeyBuySource = SdkManager::KeyBuySource;

class KeyBuyMediator : public MediatorBase {
 public:
  KeyBuyMediator() : MediatorBase("KeyBuyUIPanel") {}
};

class KeyBuyUICtrl : public MediatorCtrlBase, public AdsRequestHelper::AdsCallback {
 public:
  using Sender = std::function<void(std::shared_ptr<GameProtocol::CProtocolBase>, Zek::Net::SendType,
                                    Zek::Net::NetManager::Callback)>;
  // Where requests go: the request layer unless a test scripts the replies.
  static Sender& Send();

  static void SetSource(KeyBuySource source) { mSource = source; }
  static KeyBuySource GetSource() { return mSource; }

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLanguageChange() override;
  void InitUI();
  void update_ad_count();
  void OnClickBuy();
  void OnClickAd();
  // A watched video: one used, the keys granted, the window closed.
  void OnVideoReward();
  // Flies the keys into the open bar, or adds them at once without one.
  static void GrantKeys(int32_t keys);

  void onRequest(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onLoad(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onFail(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onOpen(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onClose(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;
  void onClick(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onReward(AdsRequestHelper::AdsDriver*, const std::string&) override { OnVideoReward(); }

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::GameObject* freeparent = nullptr;
  engine::GameObject* notfreeparent = nullptr;
  engine::Text* Text_AdCount = nullptr;
  ButtonCtrl* Button_Ad = nullptr;
  engine::GameObject* Image_Ad = nullptr;
  engine::Text* Text_AdGet = nullptr;
  GoldTextCtrl* mAdCtrl = nullptr;
  engine::Text* Text_DiamondCount = nullptr;
  GoldTextCtrl* mDiamondCtrl = nullptr;
  ButtonCtrl* Button_Buy = nullptr;
  engine::Text* Text_NotFreeCount = nullptr;
  GoldTextCtrl* mNotFreeDiamondCtrl = nullptr;
  ButtonCtrl* Button_BuyNotFree = nullptr;
  engine::Text* Text_AdLast = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;

  int32_t KeyCount = 0;
  int32_t adCount = 0;
  int64_t needdiamond = 0;
  bool bAdReward = false;

 private:
  static inline KeyBuySource mSource = KeyBuySource::EMAIN_BATTLE;
  bool bound_ = false;
  bool videoHooked_ = false;
  // A diamond purchase sent and not yet answered.
  bool pending_ = false;
  // A video reward was granted in this opening; a second one is ignored.
  bool rewarded_ = false;
};
