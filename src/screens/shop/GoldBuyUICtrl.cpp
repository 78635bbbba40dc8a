/*
 * Prices a missing amount of gold in diamonds and exchanges the two in the local save, and gives
 * the single-offer shop its close behaviour. OnOpen calls InitUI, which copies the transfer from
 * the GoldBuy proxy, asks PriceOf for the price and raises filled_ only when there is one.
 * OnClickBuy does nothing unless filled_ is set, so a window without a price cannot spend
 * anything. A negative needdiamond stands for no price throughout.
 */
#include "screens/shop/GoldBuyUICtrl.h"

#include <array>
#include <utility>

#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/boxes/TimeBoxData.h"
#include "save/formulas/Formula.h"
#include "screens/hub/HubParts.h"
#include "screens/shop/ShopFormat.h"
#include "screens/shop/ShopOneStageDiscountOneCtrl.h"
#include "tables/QueryTables.h"
#include "tables/Shop_ShopModel.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
constexpr int32_t kGoldBuyUICtrlOpenSound = 1000013;
void CloseGoldBuy() { WindowUI::CloseWindow(WindowID::WindowID_GoldBuy); }
void CloseShopSingle() { WindowUI::CloseWindow(WindowID::WindowID_ShopSingle); }
}  // namespace

// ---- The shop's plain windows -----------------------------------------------------------------

void ShopSingleMediator::OnRegisterEvery() {
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return;
  // Both the close button and the backdrop close the window; a panel lacking either one is
  // tolerated.
  for (const char* name : {"offset/Button_Close", "offset/Button_Shadow"})
    if (auto* b = hubparts::Part<ButtonCtrl>(panel->transform(), name)) b->onClick = CloseShopSingle;
}

void ShopSingleMediator::OnLanguageChange() {
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return;
  for (ShopOneStageDiscountOneCtrl* entry : panel->GetComponentsInChildren<ShopOneStageDiscountOneCtrl>(true))
    entry->OnLanguageUpdate();
}

void ShopSingleMediator::OnRemoveAfter() {
  auto proxy = Facade::Instance()->RetrieveProxy("ShopSingleProxy");
  if (!proxy || !proxy->Event_Para0) return;
  // The action is taken out and the field cleared before the call, so it runs once per setting. If
  // the action itself opens the shop again and stores a new one, that new action is not wiped
  // afterwards. The explicit null matters because moving from a value need not leave it empty.
  auto onclose = std::move(proxy->Event_Para0);
  proxy->Event_Para0 = nullptr;
  onclose();
}

// ---- GoldBuyUICtrl ----------------------------------------------------------------------------

int64_t GoldBuyUICtrl::PriceOf(int64_t gold) {
  // No save or no shop data gives -1 without a report, unlike the failures below.
  if (!LocalSave::HasInstance() || !LocalSave::Instance().mShop) return -1;
  auto* shop = TableTool::QueryTables::Get().Shop_Shop();
  // One entry per gold pack, rows 101 to 103: the gold amounts come from the save's shop data, the
  // diamond prices from the table.
  std::array<int64_t, 3> golds{};
  std::array<int32_t, 3> prices{};
  for (int i = 0; i < 3; ++i) {
    if (shop->GetBeanById(101 + i) == nullptr) {
      Zek::link::SdkManager::Bugly_Report("GoldBuyUICtrl", "gold pack row " + std::to_string(101 + i) + " is missing");
      return -1;
    }
    golds[static_cast<size_t>(i)] = LocalSave::Instance().mShop->get_buy_golds(i);
    prices[static_cast<size_t>(i)] = shop->get_buy_gold_diamond(i);
  }
  // The amounts must be above 0 and strictly rising before the formula sees them: 0, 10, 20 fails
  // the first test and 10, 10, 20 the second, and both give -1.
  if (!(0 < golds[0] && golds[0] < golds[1] && golds[1] < golds[2])) {
    Zek::link::SdkManager::Bugly_Report("GoldBuyUICtrl", "the gold packs hold " + std::to_string(golds[0]) + ", " +
                                                             std::to_string(golds[1]) + ", " +
                                                             std::to_string(golds[2]) + " gold; no price");
    return -1;
  }
  return Zek::Util::Formula::GetNeedDiamond(gold, golds, prices);
}

void GoldBuyUICtrl::OnInit() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Text_Content = Part<engine::Text>(root, "Text_Content");
  mDiamondCtrl = Part<GoldTextCtrl>(root, "Button_Buy/mDiamondCtrl");
  Button_Buy = Part<ButtonCtrl>(root, "Button_Buy");
  Button_Close = Part<ButtonCtrl>(root, "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(root, "Button_Shadow");
  for (ButtonCtrl* b : {Button_Close, Button_Shadow})
    if (b != nullptr) b->onClick = CloseGoldBuy;
  if (Button_Buy != nullptr) Button_Buy->SetDepondNet(true);
}

void GoldBuyUICtrl::OnOpen() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kGoldBuyUICtrlOpenSound);
  InitUI();
}

void GoldBuyUICtrl::InitUI() {
  // Reset first, so that an opening which fails below cannot sell at the price of the one before.
  filled_ = false;
  needdiamond = -1;
  auto proxy = Facade::Instance()->RetrieveProxy("GoldBuy");
  const auto* data = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("GoldBuyUICtrl", "GoldBuy proxy is missing; the window stays empty");
    return;
  }
  mTransfer = *data;
  needdiamond = PriceOf(mTransfer.gold);
  if (Text_Title != nullptr) Text_Title->SetText(shopformat::Tid("金币不足标题"));
  if (Text_Content != nullptr) Text_Content->SetText(shopformat::Tid("金币不足描述"));
  // The texts are already written, but the price and the click handler are not. A handler left
  // from an earlier opening still finds filled_ false and returns.
  if (needdiamond < 0) return;
  filled_ = true;
  if (mDiamondCtrl != nullptr) {
    mDiamondCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    mDiamondCtrl->UseTextRed(true);
    mDiamondCtrl->SetValue(needdiamond);
  }
  if (Button_Buy != nullptr) Button_Buy->onClick = [this] { OnClickBuy(); };
}

void GoldBuyUICtrl::OnClickBuy() {
  if (!filled_ || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // Too few diamonds, say 40 held for a price of 50, opens the single-offer shop instead. filled_
  // stays true, so Buy can be pressed again once the balance suffices.
  if (save.GetDiamond() < needdiamond) {
    WindowUI::ShowShopSingle(0, nullptr);
    return;
  }
  // One exchange per opening: the window closes straight after it.
  filled_ = false;
  // Both balances are changed before the callback runs, so the opener acts on the state after the
  // exchange; it receives the diamonds spent.
  save.Modify_Diamond(-needdiamond, true);
  save.Modify_Gold(mTransfer.gold, true);
  if (mTransfer.callback) mTransfer.callback(static_cast<int32_t>(needdiamond));
  CloseGoldBuy();
}

UI_REGISTER_MEDIATOR(GoldBuyMediator)
UI_REGISTER_MEDIATOR(GoldBuyActiveMediator)
UI_REGISTER_MEDIATOR(ShopMediator)
UI_REGISTER_MEDIATOR(ShopSingleMediator)

namespace {
// The initialiser runs at program start and registers the controller under its name; the constant
// itself only gives that call a place to run.
const bool kGoldBuyUICtrlRegistered = [] {
  engine::ComponentTypes::Register<GoldBuyUICtrl>("GoldBuyUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
