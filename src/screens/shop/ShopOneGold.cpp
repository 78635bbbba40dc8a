/*
 * Builds three gold offers from one template and sells them for diamonds. OnAwake loads the
 * template, and OnInit fills a pool of offer objects, reusing them on later calls, and wires their
 * buttons to the section. A press travels from the button through OnClickButton to
 * OnOpenWindowSure, which hands index, item and the static OnClickGold to the confirmation window
 * through a proxy. Price and gold are read from the item again at the moment of purchase, so the
 * save's state at that time decides the amounts.
 */
#include "screens/shop/ShopOneGold.h"

#include <utility>

#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/boxes/TimeBoxData.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/hub/HubParts.h"
#include "screens/shop/BuyGoldSureUICtrl.h"
#include "screens/shop/ShopFormat.h"
#include "tables/QueryTables.h"
#include "tables/Shop_ShopModel.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;

const TableTool::Shop_Shop* ShopRow(int32_t id) { return TableTool::QueryTables::Get().Shop_Shop()->GetBeanById(id); }

// Resets position and scale after the parent is set, so a pooled offer starts from the same state
// whenever OnInit places it again.
void PlaceOffer(engine::GameObject* offer, engine::GameObject* parent, int32_t index) {
  if (parent != nullptr) offer->transform()->SetParent(parent->transform(), false);
  offer->transform()->SetLocalPosition({0, 0, 0});
  offer->transform()->SetLocalScale({1, 1, 1});
  offer->SetActive(true);
  // The offers stand side by side around the middle one: index 0 lands at x = 0 * 235 - 235 =
  // -235, index 1 at 0 and index 2 at 235.
  if (auto* rect = offer->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({static_cast<float>(index) * ShopOneGold::kOfferStep - ShopOneGold::kOfferStep, 0});
}
}  // namespace

// ---- ShopItemGold -----------------------------------------------------------------------------

void ShopItemGold::Awake() {
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Button_Get = Part<ButtonCtrl>(root, "Button_Get");
  Image_Icon = Part<engine::Image>(root, "Image_Icon");
  Text_Count = Part<engine::Text>(root, "Text_Count");
  mGoldCtrl = Part<GoldTextCtrl>(root, "Button_Get/mGoldCtrl");
  if (Button_Get != nullptr) {
    Button_Get->SetDepondNet(true);
    // The handler reads mIndex and OnClickButton at the press, not here, so Init and the section
    // may set them later. A press before that does nothing.
    Button_Get->onClick = [this] {
      if (OnClickButton) OnClickButton(mIndex, this);
    };
  }
}

// May run again on the same offer, as a language change does. The shop row and the save may both
// be absent; the parts that depend on them are then left out or show a fallback.
void ShopItemGold::Init(int32_t index) {
  mIndex = index;
  // Index 0, 1 and 2 read rows 101, 102 and 103; the icon names count from 1 instead, so index 0
  // shows ic_coin_1.
  shopdata = ShopRow(kFirstRow + index);
  if (Image_Icon != nullptr) Image_Icon->SetSprite(SpriteManager::GetMain("ic_coin_" + std::to_string(index + 1)));
  if (Text_Title != nullptr && LocalSave::HasInstance()) {
    // With a harvest level other than 0 the title is built from the pack's harvest time; at level
    // 0 it is a fixed text looked up by row id, for example 101.
    if (LocalSave::Instance().Card_GetHarvestLevel() != 0)
      Text_Title->SetText(
          shopformat::Tid("shopui_equipexp_reward", {std::to_string(LocalSaveParts::ShopLocal::get_gold_time(index))}));
    else
      Text_Title->SetText(
          shopformat::Tid("商店_金币" + std::to_string(shopdata != nullptr ? shopdata->ID : kFirstRow + index)));
  }
  if (Text_Count != nullptr) Text_Count->SetText(std::to_string(GetGold()));
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    if (shopdata != nullptr) mGoldCtrl->SetValue(shopdata->Price);
  }
}

// Asks the save anew on each call, so the result can differ from the count Init has drawn. It
// returns 0 without a save, which OnClickGold treats as not for sale.
int64_t ShopItemGold::GetGold() const {
  if (!LocalSave::HasInstance() || !LocalSave::Instance().mShop) return 0;
  return LocalSave::Instance().mShop->get_buy_golds(mIndex);
}

int32_t ShopItemGold::GetDiamond() const { return shopdata != nullptr ? static_cast<int32_t>(shopdata->Price) : -1; }

// ---- ShopOneGold ------------------------------------------------------------------------------

void ShopOneGold::OnAwake() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  if (engine::Transform* t = transform()->Find("goldparent")) goldparent = t->gameObject();
  // A second call keeps the template already made instead of loading another.
  if (template_) return;
  source_ = ResourceManager1::Load<engine::ObjectTemplate>(kTemplate);
  if (!source_) {
    Zek::link::SdkManager::Bugly_Report("ShopOneGold", std::string("offer template ") + kTemplate + " is missing");
    return;
  }
  // This copy stays hidden and is not one of the offers: OnInit makes those from source_ and takes
  // template_ as the sign that loading worked.
  template_ = engine::Instantiate(source_, goldparent != nullptr ? goldparent->transform() : transform());
  if (template_) template_->SetActive(false);
}

void ShopOneGold::OnInit() {
  // Hides the whole pool first; PlaceOffer then shows again the offers that are in use.
  for (auto& o : pool_)
    if (o) o->SetActive(false);
  // Without this a second OnInit would list the same offers twice, and UpdateNet would reach them
  // twice.
  mList.clear();
  if (Text_Title != nullptr) Text_Title->SetText(shopformat::Tid("商店_金币标题"));
  if (!template_) return;
  for (int32_t i = 0; i < 3; ++i) {
    // Grows the pool just when slot i does not exist yet. A failed copy still takes its slot, so
    // slot i keeps belonging to offer i.
    if (pool_.size() <= static_cast<size_t>(i)) pool_.push_back(engine::Instantiate(source_, nullptr));
    engine::GameObject* offer = pool_[static_cast<size_t>(i)].Get();
    if (offer == nullptr) continue;
    PlaceOffer(offer, goldparent, i);
    auto* item = offer->GetComponent<ShopItemGold>();
    if (item == nullptr) continue;
    item->Init(i);
    // Captures the section itself, so the section must outlive any press on its offers.
    item->OnClickButton = [this](int32_t index, ShopItemGold* it) { OnOpenWindowSure(index, it); };
    mList.push_back(item);
  }
}

void ShopOneGold::UpdateNet() {
  for (ShopItemGold* item : mList) item->UpdateNet();
}

void ShopOneGold::OnOpenWindowSure(int32_t index, ShopItemGold* item) {
  // The proxy is registered before the window is shown, so the window can find its data when it
  // opens.
  Facade::Instance()->RegisterProxy(
      std::make_shared<BuyGoldSureProxy>(BuyGoldSureProxy::Transfer{index, item, &ShopOneGold::OnClickGold}));
  WindowUI::ShowWindow(WindowID::WindowID_BuyGoldSure);
}

// Static, so the confirmation window can call it without holding the section; everything it needs
// comes from the item and the save.
void ShopOneGold::OnClickGold(int32_t index, ShopItemGold* item) {
  if (item == nullptr || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // Price and gold are read once, so the amounts tested below are the ones applied.
  const int32_t price = item->GetDiamond();
  const int64_t gold = item->GetGold();
  // A pack without its row or without gold is not sold: nothing is taken.
  if (price < 0 || gold <= 0) {
    Zek::link::SdkManager::Bugly_Report("ShopOneGold", "gold pack " + std::to_string(index) + " has " +
                                                           (price < 0 ? "no shop row" : "no gold") + "; not sold");
    return;
  }
  // Having exactly the price is enough. Otherwise the player gets a tip and the page is asked to
  // scroll to the diamond section.
  if (save.GetDiamond() < price) {
    TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnoughBuy);
    Facade::Instance()->SendNotification("MainUI_GotoShop", std::string("ShopOneDiamond"), std::nullopt);
    return;
  }
  // Reached after all tests have passed, so diamonds are not taken for a pack that is then
  // refused. A price of 80 is passed as -80.
  save.Modify_Diamond(-price, true);
  save.Modify_Gold(gold, false);
  CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, gold, item->transform()->position(), nullptr, nullptr, true);
}

namespace {
// The constant exists to run the registration during static initialisation, before any template
// names these components.
const bool kShopOneGoldRegistered = [] {
  engine::ComponentTypes::Register<ShopItemGold>("ShopItemGold");
  engine::ComponentTypes::Register<ShopOneGold>("ShopOneGold");
  return true;
}();
}  // namespace
