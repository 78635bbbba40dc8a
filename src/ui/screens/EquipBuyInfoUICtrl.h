// The shop-item detail (window 64): a larger copy of a shop offer's tile
// with the item's name, description, attribute lines and price; its buy
// button closes the window and hands the offer back to whoever opened it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "save/equip/EquipOne.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class BlackItemOnectrl;
class GoldTextCtrl;
class LocalSceneObjectPool;

class EquipBuyInfoMediator : public MediatorBase {
 public:
  EquipBuyInfoMediator() : MediatorBase("EquipBuyInfoUIPanel") {}
  std::vector<std::string> RequiredNodes() const override;
};

class EquipBuyInfoUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int kOpenSound = 1000013;
  static constexpr const char* kLineTemplate = "UIPanel/EquipBuyInfoUI/Text_Attribute";

  void OnInit() override;
  void OnOpen() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  engine::Button *Button_Close = nullptr, *Button_Buy = nullptr, *Button_Mask = nullptr;
  engine::GameObject* equipparent = nullptr;
  engine::Text *Text_Info = nullptr, *Text_SkillName = nullptr, *Text_Buy = nullptr;
  GoldTextCtrl* mGoldTextCtrl = nullptr;
  engine::GameObject* attributeParent = nullptr;
  engine::GameObject* Text_Attribute = nullptr;
  EquipBuyInfoProxy::Transfer mTransfer;
  LocalSceneObjectPool* mPool = nullptr;
  LocalSaveParts::EquipOne mEquipData;
  std::vector<engine::Ref<engine::Text>> mTexts;
  engine::Ref<BlackItemOnectrl> itemone;

 private:
  void UpdateView();
  void UpdatePrice();
  void UpdateAttributes();
  bool made_ = false;
};
