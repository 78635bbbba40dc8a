// The card level-up window (window 41): the card that was just unlocked or
// levelled up, its name and tile rising in, then its attribute lines popping
// in one after the other: what the card now gives for a new card, the value
// before and after for a higher level. A tap closes it and runs the
// caller's close action. The harvest card at level 1 starts the idle harvest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "save/cards/CardData.h"
#include "save/net/NetManager.h"
#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class CardOneCtrl;
class TapToCloseCtrl;

class CardLevelUpProxy : public Proxy {
 public:
  static constexpr const char* NAME = "CardLevelUpProxy";
  CardLevelUpProxy(const LocalSaveParts::CardOne& card, std::function<void()> onclose) : Proxy(NAME, card) {
    Event_Para0 = std::move(onclose);
  }
};

class CardLevelUpMediator : public MediatorBase {
 public:
  CardLevelUpMediator() : MediatorBase("CardLevelUpUIPanel") {}
};

// True when the card's first base attribute is the harvest level.
bool CardIsHarvest(const LocalSaveParts::CardOne& card);

// A before-and-after line.
class CardLevelUpAttCtrl : public engine::Component {
 public:
  void Awake() override;
  void UpdateUI(const LocalSaveParts::CardOne& card, int32_t index);
  std::shared_ptr<engine::Tween> GetTweener();

  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Before = nullptr;
  engine::Text* Text_After = nullptr;
  engine::Image* Image_Arrow = nullptr;
  LocalSaveParts::CardOne mData;
};

// An unlock line.
class CardLevelUpAtt2Ctrl : public engine::Component {
 public:
  // "{type} {+|-} {value}", or the type alone for the harvest card.
  static std::string LineText(const LocalSaveParts::CardOne& card, int32_t index);

  void Awake() override;
  void UpdateUI(const LocalSaveParts::CardOne& card, int32_t index);
  std::shared_ptr<engine::Tween> GetTweener();

  engine::Text* Text_Value = nullptr;
  LocalSaveParts::CardOne mData;
};

class CardLevelUpUICtrl : public MediatorCtrlBase {
 public:
  static constexpr uint16_t kHarvestPacket = 17;
  static constexpr float kLineGap = 150;
  using Sender = std::function<void(std::shared_ptr<GameProtocol::CProtocolBase>, Zek::Net::SendType,
                                    Zek::Net::NetManager::Callback)>;
  // The request sender; the server's transport by default.
  static Sender& Send();

  // Registers the card and the close action and opens window 41.
  static void Show(const LocalSaveParts::CardOne& card, std::function<void()> onclose);

  void OnInit() override;
  void OnOpen() override;
  void OnClickClose();

  engine::Text* Text_CardName = nullptr;
  TapToCloseCtrl* mCloseCtrl = nullptr;
  engine::Transform* CardParent = nullptr;
  engine::Transform* AttributeParent = nullptr;
  CardOneCtrl* mCardCtrl = nullptr;
  std::vector<CardLevelUpAttCtrl*> mAttList;
  std::vector<CardLevelUpAtt2Ctrl*> mAtt2List;
  LocalSaveParts::CardOne mData;
  std::function<void()> onEventClose;

 private:
  void StartHarvest();
  void UpdateUI();
  void UpdateAttribute(engine::SequencePtr& seq);
  Zek::Util::SequencePool mSeqPool;
};
