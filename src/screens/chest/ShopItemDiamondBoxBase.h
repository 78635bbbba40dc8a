// The diamond chests of the shop: ShopItemDiamondBoxBase is one chest item
// (its price by open count, the timed free opening and its countdown, the
// extra openings, the roll and the item-grant request, and the reply that
// spends the opening, puts the piece into the bag and shows the single
// chest window); ShopItemDiamondBoxNormal and ShopItemDiamondBoxLarge are
// the two chests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "save/net/NetManager.h"
#include "screens/chest/BoxOpenSingleProxy.h"
#include "services/ads/AdsRequestHelper.h"
#include "tables/Drop_DropModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ButtonCtrl;
class CountDownCtrl;
class GoldTextCtrl;
class RedNodeCtrl;

class ShopItemDiamondBoxBase : public engine::Component {
 public:
  using DropData = TableTool::Drop_DropModel::DropData;
  using Packet = std::shared_ptr<GameProtocol::CReqItemPacket>;

  // The opening a request stands for, kept until its reply.
  struct Pending {
    std::vector<DropData> roll;
    Packet packet;
    int32_t price = 0;
    bool free = false;
  };

  void Awake() override;
  void Update() override;

  void Init(int32_t index);
  void Deinit() { OnDeinit(); }
  void LanguageChange() { OnLanguageChange(); }
  void ClickButton() { OnClickButton(); }
  void UpdateBox();
  void update_red();
  void set_red(int32_t count);
  void FreeShow(bool show);
  void CountDownShow(bool show);
  // type 1: gold, 2: diamonds; a shortfall shows its tip and sends the hub
  // to the shop.
  static bool CheckCanOpen(int32_t type, int64_t price);
  void UpdateNet() {}
  int32_t get_price(int32_t opencount) const;
  void onClickButtonInternal(int32_t count);
  void send_get_box();
  void OnReply(Zek::Net::NetResponse& response, const Pending& pending);

  int32_t BoxType() const { return mBoxType; }

  // A chest's table row for the current chapter: its prices by open count,
  // free period and single drop.
  struct Row {
    bool found = false;
    std::vector<int32_t> Price1;
    int32_t Time = 0;
    int32_t SingleDrop = 0;
  };
  // The row of the chest of that box type (1026 normal, 1023 large).
  static Row ChestRow(int32_t boxtype);
  BoxOpenSingleProxy::Transfer& Transfer() { return mTransfer; }

  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_BoxContent = nullptr;
  engine::Image* Image_BG = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  engine::Text* Text_Free = nullptr;
  RedNodeCtrl* mRedCtrl = nullptr;
  engine::GameObject* FreeParent = nullptr;
  engine::GameObject* NotFreeParent = nullptr;
  CountDownCtrl* mCountDownCtrl = nullptr;
  engine::GameObject* extraparent = nullptr;
  engine::Text* Text_Extra = nullptr;
  bool bFreeShow = true;
  int64_t mStartTime = 0;
  int32_t PerTime = 0;
  int64_t currenttime = 0;
  int32_t count = 0;
  int64_t last = 0;
  float Text_FreeX = 0;
  int32_t mBoxType = 1026;
  int32_t mIndex = 0;

 protected:
  virtual void OnAwake() {}
  virtual void OnInit() {}
  virtual void OnDeinit() {}
  virtual void OnLanguageChange() {}
  virtual void OnClickButton() {}
  // The chest's table row for the current chapter.
  virtual Row GetRow() const = 0;
  virtual std::vector<DropData> Roll() const = 0;
  virtual uint16_t PacketType() const = 0;
  virtual const char* PurchaseName(bool free) const = 0;
  // The part of initialisation both chests share.
  void InitBox();
  // The title and content texts of the chest of that size ("normal" or
  // "large") and the shared button texts.
  void SetTexts(const std::string& size);
  // The price, free period and single drop of the current chapter's row in
  // either chest table; not found without one.
  template <class Model>
  static Row RowForStage(Model* model);

  BoxOpenSingleProxy::Transfer mTransfer;
  Row mRow;
};

class ShopItemDiamondBoxNormal : public ShopItemDiamondBoxBase, public AdsRequestHelper::AdsCallback {
 public:
  static constexpr float kCloseReportDelay = 0.1f;

  // The rewarded-ad listener: a reward opens the chest (when it is free or
  // can be paid for); a close without a reward is reported.
  void onRequest(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onLoad(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onFail(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onOpen(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onClose(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;
  void onClick(AdsRequestHelper::AdsDriver*, const std::string&) override {}
  void onReward(AdsRequestHelper::AdsDriver* sender, const std::string& network) override;
  void OnDestroy() override;

  engine::GameObject* Image_Ad = nullptr;
  // A reward came from the last ad.
  bool bRewarded = false;

 protected:
  void OnAwake() override;
  void OnInit() override;
  void OnDeinit() override;
  void OnLanguageChange() override;
  void OnClickButton() override;
  Row GetRow() const override;
  std::vector<DropData> Roll() const override;
  uint16_t PacketType() const override { return 2; }
  const char* PurchaseName(bool free) const override { return free ? "normalpurchasefree" : "normalpurchasegems"; }
};

class ShopItemDiamondBoxLarge : public ShopItemDiamondBoxBase {
 protected:
  void OnAwake() override;
  void OnInit() override { InitBox(); }
  void OnLanguageChange() override;
  void OnClickButton() override;
  Row GetRow() const override;
  std::vector<DropData> Roll() const override;
  uint16_t PacketType() const override { return 5; }
  const char* PurchaseName(bool free) const override { return free ? "largepurchasefree" : "largepurchasegems"; }
};
