/*
 * Shows one shop offer in detail and passes the purchase back to the opener. OnOpen copies the
 * transfer record left in the proxy, builds a level 1 equipment record from the offered product,
 * sets up a display tile and has UpdateView fill in texts, price and attribute lines. The lines
 * come from a local pool that OnInit creates, so OnInit has to run before attributes can show. No
 * money is handled here: the buy button closes the window and calls the opener's callback with the
 * offered tile.
 */
#include "ui/screens/EquipBuyInfoUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BlackItemOnectrl.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/UIResourceCreator.h"
#include "ui/window/WindowUI.h"

namespace {
// Key of the line cache: OnInit creates the cache under it, and UpdateAttributes collects and
// dequeues by it, so the three uses must agree.
constexpr const char* kLines = "line";
}  // namespace

// The same ten nodes OnInit looks up, here with the "offset/" prefix that OnInit's names leave
// out. A node renamed in the panel has to change in both places.
std::vector<std::string> EquipBuyInfoMediator::RequiredNodes() const {
  return {"offset/Button_Close",        "offset/Button_Buy",
          "offset/Button_Mask",         "offset/equipparent",
          "offset/Text_Info",           "offset/Text_SkillName",
          "offset/Button_Buy/Text_Buy", "offset/Price",
          "offset/attributeParent",     "offset/attributeParent/Text_Attribute"};
}

void EquipBuyInfoUICtrl::OnInit() {
  Button_Close = PanelParts::ButtonAt(this, "Button_Close");
  Button_Buy = PanelParts::ButtonAt(this, "Button_Buy");
  Button_Mask = PanelParts::ButtonAt(this, "Button_Mask");
  equipparent = PanelParts::ObjectAt(this, "equipparent");
  Text_Info = PanelParts::TextAt(this, "Text_Info");
  Text_SkillName = PanelParts::TextAt(this, "Text_SkillName");
  Text_Buy = PanelParts::TextAt(this, "Button_Buy/Text_Buy");
  if (engine::GameObject* price = PanelParts::ObjectAt(this, "Price"))
    mGoldTextCtrl = price->GetComponent<GoldTextCtrl>();
  attributeParent = PanelParts::ObjectAt(this, "attributeParent");
  Text_Attribute = PanelParts::ObjectAt(this, "attributeParent/Text_Attribute");
  // Guards the pool, so a repeated OnInit looks the nodes up again but keeps the existing pool and
  // its lines.
  if (!made_) {
    made_ = true;
    mPool = LocalSceneObjectPool::Create(gameObject());
    mPool->CreateCache(kLines, ResourceManager1::Load<engine::ObjectTemplate>(kLineTemplate));
    // The panel's own sample line is hidden, since the visible lines are made from the loaded
    // template.
    if (Text_Attribute != nullptr) Text_Attribute->SetActive(false);
  }
  PanelParts::OnClick(Button_Close, [] { WindowUI::CloseWindow(WindowID::WindowID_EquipBuyInfo); });
  PanelParts::OnClick(Button_Mask, [] { WindowUI::CloseWindow(WindowID::WindowID_EquipBuyInfo); });
  PanelParts::OnClick(Button_Buy, [this] {
    // Taken first: closing may reuse the window's record.
    std::function<void(BlackItemOnectrl*)> callback = mTransfer.callback;
    engine::Ref<BlackItemOnectrl> tile = mTransfer.itemone;
    WindowUI::CloseWindow(WindowID::WindowID_EquipBuyInfo);
    if (callback) callback(tile.Get());
  });
}

void EquipBuyInfoUICtrl::OnOpen() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kOpenSound);
  auto proxy = Facade::Instance()->RetrieveProxy("EquipBuyInfoProxy");
  const auto* data = proxy ? std::any_cast<EquipBuyInfoProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) return;
  mTransfer = *data;
  BlackItemOnectrl* offer = mTransfer.itemone.Get();
  // Starting from a blank record keeps anything of the previously shown offer out of this one.
  // Level 1 decides which attribute values the lines show; with no offer the id is 0.
  mEquipData = LocalSaveParts::EquipOne{};
  mEquipData.EquipID = offer != nullptr ? offer->ProductId() : 0;
  mEquipData.Level = 1;
  mEquipData.Count = 0;
  mEquipData.WearIndex = -1;
  mEquipData.bNew = false;
  // The display tile is made once and reused on later openings while its reference holds; only its
  // data is set again below.
  if (!itemone && equipparent != nullptr) {
    itemone = UIResourceCreator::Instance().GetBlackShopOne(equipparent);
    if (BlackItemOnectrl* own = itemone.Get()) own->ShowCurrency(false);
  }
  if (BlackItemOnectrl* own = itemone.Get()) {
    if (offer != nullptr && offer->mData) own->Init(*offer->mData);
    // The tile is for show: buying goes through Button_Buy, so its own button is switched off.
    own->SetButtonEnable(false);
  }
  UpdateView();
}

void EquipBuyInfoUICtrl::UpdateView() {
  if (equipparent != nullptr) equipparent->transform()->SetLocalScale(engine::Vector3::One());
  PanelParts::SetText(Text_SkillName, mEquipData.NameString());
  PanelParts::SetText(Text_Info, mEquipData.InfoString());
  UpdatePrice();
  UpdateAttributes();
}

// Without an offer the price falls back to currency type 1 and the value 0.
void EquipBuyInfoUICtrl::UpdatePrice() {
  if (mGoldTextCtrl == nullptr) return;
  BlackItemOnectrl* offer = mTransfer.itemone.Get();
  mGoldTextCtrl->SetCurrencyType(offer != nullptr ? offer->PriceType() : 1);
  mGoldTextCtrl->UseTextRed(true);
  mGoldTextCtrl->SetValue(offer != nullptr ? offer->Price() : 0);
}

// Rebuilds the whole list: attribute lines first, then one line for each skill that has a text.
// Skills with an empty text are dropped before layout, so they leave no gap.
void EquipBuyInfoUICtrl::UpdateAttributes() {
  if (mPool == nullptr) return;
  // Old lines go back to the pool before new ones are taken; otherwise a refresh would lay a
  // second set over the first.
  mPool->Collect(kLines);
  mTexts.clear();
  std::vector<std::string> lines;
  const auto* row = mEquipData.data();
  const int32_t attributes = row != nullptr ? static_cast<int32_t>(row->Attributes.size()) : 0;
  for (int32_t i = 0; i < attributes; ++i)
    lines.push_back(mEquipData.GetAttName(i) + " " + mEquipData.GetCurrentAttributeString(i));
  for (int32_t skill : mEquipData.GetSkills()) {
    std::string text = LanguageManager::Instance().GetSkillContent(skill);
    if (!text.empty()) lines.push_back(std::move(text));
  }
  float y = 0;
  for (const std::string& line : lines) {
    engine::Ref<engine::GameObject> made = mPool->DeQueue(kLines);
    if (!made) return;
    if (attributeParent != nullptr) GameTools::SetParentNormal(made.Get(), attributeParent->transform());
    auto* text = made->GetComponent<engine::Text>();
    if (text != nullptr) text->SetText(line);
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
    // Each line moves the next one down by its own height, so the text has to be set before it is
    // measured. Heights of 30 and 50 put three lines at 0, -30 and -80.
    y -= text != nullptr ? text->preferredHeight() : 0;
    mTexts.emplace_back(text);
  }
}

// Reruns only the price and the attribute lines; name and description stay as UpdateView wrote
// them.
void EquipBuyInfoUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == "PUB_UI_UPDATE_CURRENCY") {
    UpdatePrice();
    UpdateAttributes();
  }
}

void EquipBuyInfoUICtrl::OnLanguageChange() {
  PanelParts::SetText(Text_Buy, LanguageManager::Instance().GetLanguageByTID("EquipUI_Buy"));
}

UI_REGISTER_MEDIATOR(EquipBuyInfoMediator)

namespace {
// Initialising this constant is what runs the registration, at static initialisation and before
// any panel code needs the type by name.
const bool kEquipBuyInfoUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EquipBuyInfoUICtrl>("EquipBuyInfoUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
