/*
 * Draws one shop offer and carries out its purchase. Init fills the offer from its table row, and
 * SetBuy switches between the price button and the bought mark. A click only reaches
 * OnClickButton; whoever set that callback decides whether to call Buy. Buy marks and records the
 * offer first, then gives the row's own item or one drawn by DrawWeighted, both through GiveItem.
 */
#include "ui/widgets/FirstItemOnectrl.h"

#include <charconv>
#include <string>
#include <string_view>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/util/WeightRandom.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "tables/generated/LocalModels.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowReports.h"

namespace {
// Gives null when either the path or the component is missing, which is why the users of these
// parts test them.
template <class T>
T* FirstItemOnectrlPart(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
// A whole number, or 0 for a text that is not one.
int32_t IntOrZero(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12a" gives 0, as do an empty text and a number too large
  // for int32_t.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
constexpr int32_t kGiveItem = 1, kDrawItem = 2;
}  // namespace

void FirstItemOnectrl::Awake() {
  Button_Buy = FirstItemOnectrlPart<ButtonCtrl>(this, "Button_Buy");
  Button_Gold = FirstItemOnectrlPart<GoldTextCtrl>(this, "Button_Buy/Gold");
  if (engine::Transform* t = transform()->Find("alreadybuy")) alreadybuy = t->gameObject();
  Image_Icon = FirstItemOnectrlPart<engine::Image>(this, "Image_Icon");
  Text_Content = FirstItemOnectrlPart<engine::Text>(this, "Text_Content");
  Text_Value = FirstItemOnectrlPart<engine::Text>(this, "Text_Value");
  // The handler captures this component, so the button must not be clicked once the component is
  // gone.
  if (Button_Buy != nullptr) Button_Buy->onClick = [this] { OnBuyClicked(); };
  if (Text_Value != nullptr) Text_Value->gameObject()->SetActive(false);
}

void FirstItemOnectrl::Init(int32_t index, const TableTool::Shop_ReadyShop& row, bool bought) {
  mIndex = index;
  // Stored before SetBuy, which reads the price and its currency from mData.
  mData = row;
  bBuy = bought;
  SetBuy(bought);
  // The product id picks the description text and the icon as well: id 7 takes the sprite
  // "ShopStart_7".
  const std::string id = std::to_string(row.ProductId);
  if (Text_Value != nullptr) Text_Value->SetText(id);
  if (Text_Content != nullptr) Text_Content->SetText(LanguageManager::Instance().GetLanguageByTID("药水效果描述" + id));
  if (Image_Icon != nullptr) Image_Icon->SetSprite(SpriteManager::GetBattle("ShopStart_" + id));
}

void FirstItemOnectrl::SetBuy(bool bought) {
  bBuy = bought;
  if (alreadybuy != nullptr) alreadybuy->SetActive(bought);
  if (Button_Buy != nullptr) Button_Buy->gameObject()->SetActive(!bought);
  // The price is written only while the offer is for sale, and mData is empty until Init has run.
  if (!bought && Button_Gold != nullptr && mData) {
    Button_Gold->SetCurrencyType(mData->PriceType);
    Button_Gold->SetValue(mData->Price);
  }
}

void FirstItemOnectrl::OnBuyClicked() {
  // This is the check against a second purchase. Buy has none of its own, so code that calls Buy
  // directly must look at bBuy first.
  if (bBuy) {
    TipsUIManager::Instance().Show(ETips::Tips_AlreadyBuy);
    return;
  }
  if (OnClickButton) OnClickButton(this);
}

void FirstItemOnectrl::Buy() {
  SetBuy(true);
  // The purchase is recorded before the item is looked up, so the offer stays bought even when its
  // row is missing or the draw gives nothing.
  GameLogic::BattleData().SetFirstShopBuy(mIndex);
  if (!mData) return;
  const int32_t productId = mData->ProductId;
  // The offer row names only the product; what it does stands in the Shop_item row with the same
  // id.
  const TableTool::Shop_item* row = TableTool::LocalModelManager::Instance().Shop_item()->GetBeanById(productId);
  if (row == nullptr) {
    WindowReports::Once("Shop_item:" + std::to_string(productId),
                        "first shop: Shop_item " + std::to_string(productId) + " has no row");
    return;
  }
  if (row->EffectType == kGiveItem) {
    GiveItem(productId);
  } else if (row->EffectType == kDrawItem) {
    // For a draw, EffectArgs holds weighted entries, while for a given item it holds attribute
    // texts. EffectType therefore has to be checked before the list is read.
    const int32_t drawn = DrawWeighted(row->EffectArgs);
    if (drawn >= 1) GiveItem(drawn);
  }
}

// With the entries "30,101" and "10,102", item 101 comes up three times in four.
int32_t FirstItemOnectrl::DrawWeighted(const std::vector<std::string>& entries) {
  Zek::Util::WeightRandom weights;
  for (const std::string& entry : entries) {
    const std::string_view text(entry);
    const size_t comma = text.find(',');
    const int32_t weight = IntOrZero(text.substr(0, comma));
    // An entry without a comma is all weight and no id: "50" adds id 0 with weight 50. Drawing it
    // makes Buy give nothing, so such an entry can serve as a blank.
    const int32_t id = comma == std::string_view::npos ? 0 : IntOrZero(text.substr(comma + 1));
    weights.Add(id, weight);
  }
  // No entry with a weight: WeightRandom reports the draw and gives no id,
  // so the offer gives nothing instead of failing inside the buy.
  return weights.GetRandom();
}

// EffectType is not looked at here, so a drawn item is applied as attributes and never leads to a
// second draw.
void FirstItemOnectrl::GiveItem(int32_t itemId) {
  const TableTool::Shop_item* row = TableTool::LocalModelManager::Instance().Shop_item()->GetBeanById(itemId);
  if (row == nullptr) {
    WindowReports::Once("Shop_item:" + std::to_string(itemId),
                        "first shop: Shop_item " + std::to_string(itemId) + " has no row");
    return;
  }
  GetOnePotion(*row);
  // Records the item really given, which after a draw is the drawn id and not the offer's product.
  // A resumed run can then apply the same potion without drawing again.
  LocalSave::Instance().BattleIn_UpdatePotions(itemId);
  TipsUIManager::Instance().ShowPotion(itemId, row->Quality);
}

void FirstItemOnectrl::GetOnePotion(const TableTool::Shop_item& row) {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  // Returns quietly when there is no hero or the hero has no entity data yet.
  if (hero == nullptr || !hero->m_EntityData) return;
  for (const std::string& attribute : row.EffectArgs) hero->m_EntityData->ExcuteAttributes(attribute);
}

namespace {
const bool kFirstItemOnectrlRegistered = [] {
  engine::ComponentTypes::Register<FirstItemOnectrl>("FirstItemOnectrl");
  return true;
}();
}  // namespace
