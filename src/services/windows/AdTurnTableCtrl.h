// The ad wheel panel inside the lucky wheel window: after the free spin it
// offers a second wheel spun for a rewarded ad. It listens for the rewarded
// ad's events while its host is open; a reward spins its wheel, and when the
// wheel stops it spends one in-battle ad reward, reports the reward and asks
// the host to close. Where no network ad is ready, its spin button plays the
// in-house clip instead, whose end is the reward.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "save/net/NetManager.h"
#include "services/ads/AdsRequestHelper.h"
#include "side_modes/GameTurnTableCtrl.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ButtonCtrl;
namespace GameProtocol {
class CProtocolBase;
}

class AdTurnTableCtrl : public engine::Component, public AdsRequestHelper::AdsCallback {
 public:
  using Sender = std::function<void(std::shared_ptr<GameProtocol::CProtocolBase>, Zek::Net::SendType,
                                    Zek::Net::NetManager::Callback)>;
  static constexpr uint16_t kSpinPacket = 19;
  static constexpr int32_t kOpenSound = 1000004;
  static constexpr float kDiamondCloseDelay = 1.8f;
  // The request sender; the server's transport by default.
  static Sender& Send();
  // The six slots the panel's wheel offers, with its qualities.
  static std::vector<std::shared_ptr<TurnTableData>> Slots();

  void Init();
  void Open();
  void show_close(bool show);
  void show_button(bool show);
  void Deinit();
  void OnLanguageChange();
  void videoReward();
  void OnClickAd();

  void onRequest(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onLoad(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onFail(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onOpen(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onClose(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;
  void onClick(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onReward(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;

  engine::Text* Text_Title = nullptr;
  engine::GameObject* Image_Ad = nullptr;
  ButtonCtrl* Button_Cancel = nullptr;
  ButtonCtrl* Button_Ad = nullptr;
  GameTurnTableCtrl* mTurnCtrl = nullptr;
  engine::Text* Text_Turn = nullptr;
  engine::Text* Text_Last = nullptr;
  std::function<void()> onClickClose;
  float Text_TurnX = 0;
  bool bStartTurn = false;
  TurnTableType resultType = TurnTableType::eInvalid;
  std::array<int32_t, 6> qualities{1, 1, 1, 3, 3, 4};
  bool bAdReward = false;

 private:
  void OnTurnEnd(const std::shared_ptr<TurnTableData>& data);
  void Spin();
  bool subscribed_ = false;
  Zek::Util::SequencePool mSeqPool;
};
