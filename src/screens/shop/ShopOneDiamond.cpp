/*
 * Lays out one offer per row of the diamond table and sends purchases and restores to
 * PurchaseFulfilment. ShopOneDiamond loads the offer template in OnAwake and fills pooled
 * instances of it in OnInit, so OnAwake has to come first. A language change simply runs OnInit
 * again, which rewrites the texts on the same instances. Each ShopItemDiamond keeps its own
 * product id and its own buying flag.
 */
#include "screens/shop/ShopOneDiamond.h"

#include <cstdio>
#include <cstdlib>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "screens/shop/ShopFormat.h"
#include "services/store/PurchaseFulfilment.h"
#include "services/store/StoreBackend.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Shop_DiamondModel.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsUIManager.h"

namespace {
using hubparts::Part;

// The Chinese name is used only under CN_s and when the row has one; every other case falls back
// to the English name.
std::string RowName(const TableTool::Shop_Diamond& row) {
  const bool chinese = LanguageManager::Instance().GetLanguageString() == "CN_s";
  return chinese && !row.cnName.empty() ? row.cnName : row.enName;
}
}  // namespace

// ---- ShopItemDiamond --------------------------------------------------------------------------

void ShopItemDiamond::Awake() {
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Text_Count = Part<engine::Text>(root, "Text_Count");
  Text_Bonus = Part<engine::Text>(root, "Text_Bonus");
  Text_Price = Part<engine::Text>(root, "Button_Get/Text_Price");
  Button_Get = Part<ButtonCtrl>(root, "Button_Get");
  if (Button_Get != nullptr) Button_Get->onClick = [this] { Buy(); };
}

void ShopItemDiamond::Init(const TableTool::Shop_Diamond& row) {
  productId = PurchaseFulfilment::StoreProductId(row);
  int64_t main = 0, bonus = 0;
  const std::vector<PurchaseFulfilment::Goods> goods = PurchaseFulfilment::GoodsOf(row);
  // The first goods entry is the pack's main amount and the rest are summed as bonus: counts of
  // 500, 50 and 20 show 500 with a bonus of 70. Without a bonus the text is cleared, since the
  // offer may be filled again.
  if (!goods.empty()) main = goods[0].count;
  for (size_t i = 1; i < goods.size(); ++i) bonus += goods[i].count;
  if (Text_Title != nullptr) Text_Title->SetText(RowName(row));
  if (Text_Count != nullptr) Text_Count->SetText(std::to_string(main));
  if (Text_Bonus != nullptr)
    Text_Bonus->SetText(bonus > 0 ? shopformat::Tid("shop_diamond_bonus", {std::to_string(bonus)}) : std::string());
  if (Text_Price != nullptr) Text_Price->SetText(PriceText(row));
}

std::string ShopItemDiamond::PriceText(const TableTool::Shop_Diamond& row) {
  const std::string& id = PurchaseFulfilment::StoreProductId(row);
  // The store's text wins only if the product is listed and its price text is not empty; otherwise
  // the table's price is formatted in dollars.
  if (StoreBackend* store = StoreBackend::Installed())
    for (const StoreProduct& p : store->Products())
      if (p.id == id && !p.priceText.empty()) return p.priceText;
  char text[32];
  // A table value of 4.99 gives $4.99; atof turns text that does not start with a number into 0,
  // shown as $0.00.
  std::snprintf(text, sizeof text, "$%.2f", std::atof(row.moneyNum.c_str()));
  return text;
}

void ShopItemDiamond::Buy() {
  // One purchase at a time from a pack; the store refuses a second anyway.
  if (buying || productId.empty()) return;
  // Set before the call: should the outcome arrive at once, setting it afterwards would leave the
  // pack locked.
  buying = true;
  // The outcome can arrive after the offer is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<ShopItemDiamond> self(this);
  PurchaseFulfilment::Instance().Buy(productId, [self](PurchaseFulfilment::Outcome) {
    if (ShopItemDiamond* item = self.Get()) item->buying = false;
  });
}

// ---- ShopOneDiamond ------------------------------------------------------------------------------

void ShopOneDiamond::OnAwake() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Button_Restore = Part<ButtonCtrl>(transform(), "Button_Restore");
  Text_Restore = Part<engine::Text>(transform(), "Button_Restore/Text_Restore");
  if (engine::Transform* t = transform()->Find("goldparent")) goldparent = t->gameObject();
  if (Button_Restore != nullptr)
    Button_Restore->onClick = [] {
      // Captures nothing of the section, so the tip can be shown even if the page has closed by
      // then.
      PurchaseFulfilment::Instance().Restore([](bool ok) {
        TipsUIManager::Instance().Show(shopformat::Tid(ok ? "purchase_restored" : "purchase_restore_failed"));
      });
    };
  if (source_) return;
  source_ = ResourceManager1::Load<engine::ObjectTemplate>(kTemplate);
  if (!source_)
    Zek::link::SdkManager::Bugly_Report("ShopOneDiamond", std::string("offer template ") + kTemplate + " is missing");
}

void ShopOneDiamond::OnInit() {
  // All instances are hidden first; those beyond the current row count stay hidden.
  for (auto& o : pool_)
    if (o) o->SetActive(false);
  mList.clear();
  if (Text_Title != nullptr) Text_Title->SetText(shopformat::Tid("shop_diamond_title"));
  if (Text_Restore != nullptr) Text_Restore->SetText(shopformat::Tid("shop_diamond_restore"));
  if (!source_) return;
  const auto& rows = TableTool::LocalModelManager::Instance().Shop_Diamond()->GetAllBeans();
  // Centres the offers around 0. With 4 rows the first is at -360 and the others follow at -120,
  // 120 and 360.
  const float first = -kOfferStep * static_cast<float>(rows.size() - 1) / 2;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The pool grows by one slot per row at most, so slot i exists from here on. A failed instance
    // still takes its slot, which keeps rows and slots aligned.
    if (pool_.size() <= i) pool_.push_back(engine::Instantiate(source_, nullptr));
    engine::GameObject* offer = pool_[i].Get();
    if (offer == nullptr) continue;
    if (goldparent != nullptr) offer->transform()->SetParent(goldparent->transform(), false);
    // Position and scale are reset on each pass, because the instance may be reused and was
    // created without a parent.
    offer->transform()->SetLocalPosition({0, 0, 0});
    offer->transform()->SetLocalScale({1, 1, 1});
    offer->SetActive(true);
    if (auto* rect = offer->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({first + kOfferStep * static_cast<float>(i), 0});
    auto* item = offer->GetComponent<ShopItemDiamond>();
    if (item == nullptr) continue;
    item->Init(*rows[i]);
    mList.push_back(item);
  }
}

namespace {
// Registers both component types at program start, so that they can be looked up by name.
const bool kShopOneDiamondRegistered = [] {
  engine::ComponentTypes::Register<ShopItemDiamond>("ShopItemDiamond");
  engine::ComponentTypes::Register<ShopOneDiamond>("ShopOneDiamond");
  return true;
}();
}  // namespace
