/*
 * Shows three equipment-material offers priced in diamonds, above which a countdown line is kept
 * current. OnAwake loads the offer template and OnInit fills pooled copies of it, so that order is
 * required. Each OnInit draws new materials and a new countdown start, and Update then takes the
 * frame time off m_flasttime and rewrites the line. A click travels from the item's button through
 * OnClickButton to the section's OnOpenWindowSure.
 */
#include "screens/shop/ShopOneEquipExp.h"

#include "battle/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipOne.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "screens/shop/ShopFormat.h"
#include "screens/shop/ShopOneGold.h"
#include "tables/Equip_equipModel.h"
#include "tables/QueryTables.h"
#include "tables/Shop_ShopModel.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"

namespace {
using hubparts::At;
using hubparts::Part;
}  // namespace

void ShopItemEquipExp::Awake() {
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Button_Get = Part<ButtonCtrl>(root, "Button_Get");
  itemparent = At(root, "itemparent");
  mGoldCtrl = Part<GoldTextCtrl>(root, "Button_Get/mGoldCtrl");
  if (Button_Get != nullptr) {
    Button_Get->SetDepondNet(true);
    // OnClickButton is read at click time, because the section assigns it only after Awake and
    // Init; until then a click does nothing.
    Button_Get->onClick = [this] {
      if (OnClickButton) OnClickButton(mIndex, this);
    };
  }
}

void ShopItemEquipExp::Init(int32_t index) {
  // The item widget is created once and reused by later Init calls; without itemparent the offer
  // goes without one.
  if (mEquipItem == nullptr && itemparent != nullptr) mEquipItem = EquipOneCtrl::Create(itemparent);
  if (mEquipItem != nullptr) {
    LocalSave::EquipOne item;
    // Kind and count are drawn afresh on each Init, so refilling the section changes what the
    // offer shows.
    item.EquipID = TableTool::QueryTables::Get().Equip_equip()->RandomEquipExp();
    item.Count = GameLogic::Random(5, 15);
    // While the table's material kinds are not filled (the scripts fill
    // them) there is no material to show: the offer shows no item rather
    // than an empty record, which the item widget refuses.
    mEquipItem->gameObject()->SetActive(item.EquipID != 0);
    if (item.EquipID != 0) mEquipItem->Init(item);
  }
  mIndex = index;
  // The same row that the gold-pack confirmation reads for this index.
  shopdata = TableTool::QueryTables::Get().Shop_Shop()->GetBeanById(ShopItemGold::kFirstRow + index);
  // The remainder keeps the lookup within the first three rewards: index 4 reads entry 1.
  if (Text_Title != nullptr)
    Text_Title->SetText(
        shopformat::Tid("shopui_equipexp_reward", {std::to_string(mRewards[static_cast<size_t>(index % 3)])}));
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    if (shopdata != nullptr) mGoldCtrl->SetValue(shopdata->Price);
  }
}

int64_t ShopItemEquipExp::GetGold() const { return shopdata != nullptr ? shopdata->ProductNum : 0; }
// A missing row answers -1, which keeps it apart from a price of 0; GetGold answers 0 in that
// case.
int32_t ShopItemEquipExp::GetDiamond() const {
  return shopdata != nullptr ? static_cast<int32_t>(shopdata->Price) : -1;
}

void ShopOneEquipExp::OnAwake() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Text_Content = Part<engine::Text>(transform(), "Text_Content");
  goldparent = At(transform(), "goldparent");
  if (template_) return;
  source_ = ResourceManager1::Load<engine::ObjectTemplate>(kTemplate);
  if (!source_) {
    Zek::link::SdkManager::Bugly_Report("ShopOneEquipExp", std::string("offer template ") + kTemplate + " is missing");
    return;
  }
  // This copy stays hidden and is never used as an offer; OnInit only tests that it exists and
  // makes the offers from source_.
  template_ = engine::Instantiate(source_, goldparent != nullptr ? goldparent->transform() : transform());
  if (template_) template_->SetActive(false);
}

void ShopOneEquipExp::OnInit() {
  for (auto& o : pool_)
    if (o) o->SetActive(false);
  mList.clear();
  if (Text_Title != nullptr) Text_Title->SetText(shopformat::Tid("shopui_equipexp_title"));
  // Both strings are kept because WriteCountdown needs them every frame; fetching them again here
  // picks up the current language.
  oncestring = shopformat::Tid("shopui_equipexp_buy_once");
  timestring = shopformat::Tid("battle_level_nexttime");
  // The start value in seconds. The running value is a float, so that frame times of a fraction of
  // a second are not lost.
  lasttime = GameLogic::Random(500, 5000);
  m_flasttime = static_cast<float>(lasttime);
  // Written before the template test, so the line appears even when no offers can be built.
  WriteCountdown();
  if (!template_) return;
  for (int32_t i = 0; i < 3; ++i) {
    if (pool_.size() <= static_cast<size_t>(i)) pool_.push_back(engine::Instantiate(source_, nullptr));
    engine::GameObject* offer = pool_[static_cast<size_t>(i)].Get();
    if (offer == nullptr) continue;
    if (goldparent != nullptr) offer->transform()->SetParent(goldparent->transform(), false);
    offer->transform()->SetLocalPosition({0, 0, 0});
    offer->transform()->SetLocalScale({1, 1, 1});
    offer->SetActive(true);
    // Index 0, 1 and 2 land one step left of centre, at the centre and one step right.
    if (auto* rect = offer->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({static_cast<float>(i) * ShopOneGold::kOfferStep - ShopOneGold::kOfferStep, 0});
    auto* item = offer->GetComponent<ShopItemEquipExp>();
    if (item == nullptr) continue;
    item->Init(i);
    // The handler holds a plain pointer to this section, so the section must outlive clicks on its
    // offers.
    item->OnClickButton = [this](int32_t index, ShopItemEquipExp* it) { OnOpenWindowSure(index, it); };
    mList.push_back(item);
  }
}

void ShopOneEquipExp::UpdateNet() {
  for (ShopItemEquipExp* item : mList) item->UpdateNet();
}

void ShopOneEquipExp::Update() {
  m_flasttime -= engine::Time::deltaTime();
  WriteCountdown();
}

void ShopOneEquipExp::WriteCountdown() {
  if (Text_Content == nullptr) return;
  // The cast drops the fraction: with 61.9 seconds left, 61 is formatted.
  Text_Content->SetText(oncestring + "  " + timestring + ":" +
                        Zek::Util::Utils::GetSecond3String(static_cast<int64_t>(m_flasttime)));
}

namespace {
const bool kShopOneEquipExpRegistered = [] {
  engine::ComponentTypes::Register<ShopItemEquipExp>("ShopItemEquipExp");
  engine::ComponentTypes::Register<ShopOneEquipExp>("ShopOneEquipExp");
  return true;
}();
}  // namespace
