// The mystery shop's compiled window.
#include "ui/screens/EventBlackShopUICtrl.h"

#include "battle/GameLogic.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ObjectTemplate.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "save/protocol/ProtocolRecords.h"
#include "ui/mvc/Notification.h"
#include "ui/screens/BlackItemOnectrl.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/UIResourceCreator.h"
#include "ui/window/WindowUI.h"

// A throwaway record carrying just the id is enough to ask whether the kind stacks. False means
// nothing was added, either because the kind does not stack or because no save exists, so the
// caller still has the item to deal with.
bool EventBlackShopUICtrl::AddStackable(const GameProtocol::CEquipmentItem& item) {
  LocalSave::EquipOne one;
  one.EquipID = static_cast<int32_t>(item.m_nEquipID);
  if (!one.Overlying() || !LocalSave::HasInstance()) return false;
  LocalSave::Instance().AddProp(item);
  return true;
}

void EventBlackShopUICtrl::OnInit() {
  // Pool and cache are made once; a repeated OnInit only looks up the nodes and sets the click
  // again.
  if (mPool == nullptr) {
    mPool = LocalSceneObjectPool::Create(gameObject());
    // No name is given here, and UpdateOffers collects by the type name of BlackItemOnectrl, so a
    // change of tile type has to be made in both.
    mPool->CreateCache<BlackItemOnectrl>(
        ResourceManager1::Load<engine::ObjectTemplate>(UIResourceCreator::kBlackShopOne));
  }
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Text_Content = PanelParts::TextAt(this, "Text_Content");
  Text_Close = PanelParts::TextAt(this, "Button_Close/Text_Close");
  Button_Close = PanelParts::ButtonCtrlAt(this, "Button_Close");
  PanelParts::OnClick(Button_Close, [] { WindowUI::CloseWindow(WindowID::WindowID_EventBlackShop); });
}

void EventBlackShopUICtrl::OnOpen() {
  OnLanguageChange();
  // The pause and the currency bar are both undone in OnClose; anything added here that outlives
  // the window needs its counterpart there.
  GameLogic::SetPause(true);
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  UpdateOffers();
}

void EventBlackShopUICtrl::OnClose() {
  GameLogic::SetPause(false);
  WindowUI::CloseCurrency();
}

// A currency change goes through the same path as opening; other notifications are ignored.
void EventBlackShopUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == "PUB_UI_UPDATE_CURRENCY") UpdateOffers();
}

void EventBlackShopUICtrl::OnLanguageChange() {
  PanelParts::SetText(Text_Title, EventRoomWindow::Lang("神秘商店标题"));
  PanelParts::SetText(Text_Content, EventRoomWindow::Lang("神秘商店描述"));
  PanelParts::SetText(Text_Close, EventRoomWindow::Lang("神秘商店关闭"));
}

// The null check covers a call made before OnInit has created the pool.
void EventBlackShopUICtrl::UpdateOffers() {
  if (mPool != nullptr) mPool->Collect(Zek::Util::TypeName<BlackItemOnectrl>());
}

UI_REGISTER_MEDIATOR(EventBlackShopMediator)

namespace {
const bool kEventBlackShopUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventBlackShopUICtrl>("EventBlackShopUICtrl");
  return true;
}();
}  // namespace
