// The mystery shop's compiled window (15). The scripts show the shop itself
// (the window table never opens this panel); while this panel is up it
// pauses the battle and shows the currency bar. Its offers show and sell
// nothing.
#pragma once

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
namespace GameProtocol {
class CEquipmentItem;
}
class ButtonCtrl;
class LocalSceneObjectPool;

class EventBlackShopMediator : public MediatorBase {
 public:
  EventBlackShopMediator() : MediatorBase("EventBlackShopUIPanel") {}
};

class EventBlackShopUICtrl : public MediatorCtrlBase {
 public:
  // Adds a server item to the bag when its kind stacks; false otherwise.
  static bool AddStackable(const GameProtocol::CEquipmentItem& item);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Close = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  LocalSceneObjectPool* mPool = nullptr;

 private:
  // Takes the offers back: the shop has nothing on show.
  void UpdateOffers();
};
