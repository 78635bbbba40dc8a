/*
 * Fills the gold-pack confirmation from the Transfer held by BuyGoldSureProxy and, on Sure, hands
 * the pack back to the opener's callback. OnInit binds the widgets once; each OnOpen copies the
 * transfer into mTransfer and raises filled_, which OnSure requires and lowers. No currency
 * changes hands here: the purchase itself is the callback's work.
 */
#include "screens/shop/BuyGoldSureUICtrl.h"

#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "screens/shop/ShopFormat.h"
#include "screens/shop/ShopOneGold.h"
#include "tables/QueryTables.h"
#include "tables/Shop_ShopModel.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
void Refuse() { WindowUI::CloseWindow(WindowID::WindowID_BuyGoldSure); }
}  // namespace

void BuyGoldSureUICtrl::OnInit() {
  // A repeated OnInit keeps the widgets and handlers of the first.
  if (bound_) return;
  bound_ = true;
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  mGoldCtrl = Part<GoldTextCtrl>(root, "mGoldCtrl");
  Image_Icon = Part<engine::Image>(root, "Image_Icon");
  Text_Count = Part<engine::Text>(root, "Text_Count");
  Button_Sure = Part<ButtonCtrl>(root, "Button_Sure");
  Button_Refuse = Part<ButtonCtrl>(root, "Button_Refuse");
  Button_Shadow = Part<ButtonCtrl>(root, "Button_Shadow");
  for (ButtonCtrl* b : {Button_Refuse, Button_Shadow})
    if (b != nullptr) b->onClick = Refuse;
  if (Button_Sure != nullptr) Button_Sure->onClick = [this] { OnSure(); };
}

void BuyGoldSureUICtrl::OnSure() {
  // One purchase per confirmation: a second tap finds the window closed.
  if (!filled_ || !WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure)) return;
  filled_ = false;
  // Copied to a local before the window closes, so the callback and its arguments stay valid
  // whatever closing does to this controller.
  BuyGoldSureProxy::Transfer t = mTransfer;
  Refuse();
  if (t.callback) t.callback(t.index, t.item);
}

void BuyGoldSureUICtrl::OnOpen() {
  filled_ = false;
  auto proxy = Facade::Instance()->RetrieveProxy(BuyGoldSureProxy::NAME);
  if (!proxy) {
    Zek::link::SdkManager::Bugly_Report("BuyGoldSureUICtrl", "OnOpen BuyGoldSureProxy is null");
    return;
  }
  // The pointer form of any_cast gives null for data of another type instead of throwing, so a
  // wrong or empty payload ends in the report below.
  const auto* data = std::any_cast<BuyGoldSureProxy::Transfer>(&proxy->Data);
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("BuyGoldSureUICtrl", "OnOpen BuyGoldSureProxy.Data is null");
    return;
  }
  mTransfer = *data;
  filled_ = true;
  // Sprite names count from 1 while the index counts from 0: index 2 shows ic_coin_3.
  if (Image_Icon != nullptr)
    Image_Icon->SetSprite(SpriteManager::GetMain("ic_coin_" + std::to_string(mTransfer.index + 1)));
  // May be null for an unknown row; the price is then left unwritten, and the title works out the
  // id itself.
  shopdata = TableTool::QueryTables::Get().Shop_Shop()->GetBeanById(ShopItemGold::kFirstRow + mTransfer.index);
  if (Text_Count != nullptr && mTransfer.item != nullptr)
    Text_Count->SetText(std::to_string(mTransfer.item->GetGold()));
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    if (shopdata != nullptr) mGoldCtrl->SetValue(shopdata->Price);
  }
}

void BuyGoldSureUICtrl::OnLanguageChange() {
  if (Text_Title == nullptr) return;
  // Without a row the id comes from the index, so the title can be written even before the first
  // successful opening, when index is still 0.
  const int32_t id = shopdata != nullptr ? shopdata->ID : ShopItemGold::kFirstRow + mTransfer.index;
  Text_Title->SetText(shopformat::Tid("buygoldui_title", {shopformat::Tid("商店_金币" + std::to_string(id))}));
}

UI_REGISTER_MEDIATOR(BuyGoldSureMediator)

namespace {
const bool kBuyGoldSureUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BuyGoldSureUICtrl>("BuyGoldSureUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
