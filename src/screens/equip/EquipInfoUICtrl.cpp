/*
 * Fills and runs an item detail window from a transfer record. Show puts the record in the facade
 * and opens the window, OnOpen copies it into mTransfer, and InitUI draws from that copy after
 * refreshing its item from the save. Wearing is left to the record's callback, while a level-up
 * changes the save here and then runs InitUI again. Child parts are looked up by name once in
 * OnInit and checked for null wherever they are used.
 */
#include "screens/equip/EquipInfoUICtrl.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipData.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;

std::string EquipInfoTid(const char* id) { return LanguageManager::Instance().GetLanguageByTID(id); }

// The whole text as an integer; 0 when it is not one.
long long Whole(std::string_view text) {
  long long v = 0;
  // from_chars takes no leading space or plus sign, and the end check rejects trailing characters,
  // so "12" gives 12 but "12.5" gives 0. Empty and overflowing text also give 0.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}
std::string FloatText(double v) {
  char buffer[32];
  // Seven significant digits with trailing zeros dropped, so 1.5 prints as "1.5" and 2.0 as "2".
  std::snprintf(buffer, sizeof buffer, "%.7g", v);
  return buffer;
}
}  // namespace

// Gives value2 minus value1 in the notation of value1, whose last character alone picks the case.
// Both texts must carry the same suffix, because the last character of value2 is cut unchecked.
// "10%" and "15%" give "5%", "1500f" and "2000f" give "0.5", "100" and "120" give "20".
std::string EquipInfoAttributeCtrl::UpExcute::GetChangeValue(const std::string& value1, const std::string& value2) {
  const char suffix = value1.empty() ? '\0' : value1.back();
  auto cut = [](const std::string& s) { return std::string_view(s).substr(0, s.empty() ? 0 : s.size() - 1); };
  if (suffix == '%') return std::to_string(Whole(cut(value2)) - Whole(cut(value1))) + "%";
  if (suffix == 'f') return FloatText(static_cast<float>(Whole(cut(value2)) - Whole(cut(value1))) / 1000.0f);
  return std::to_string(Whole(value2) - Whole(value1));
}

// Only the "f" form is converted: "1500f" becomes "1.5", while "10%" and plain numbers come back
// unchanged.
std::string EquipInfoAttributeCtrl::UpExcute::GetValue(const std::string& value) {
  if (!value.empty() && value.back() == 'f')
    return FloatText(static_cast<float>(Whole(std::string_view(value).substr(0, value.size() - 1))) / 1000.0f);
  return value;
}

void EquipInfoAttributeOne::Awake() {
  Text_Attr = Part<engine::Text>(transform(), "Text_Attr");
  Image_Icon = Part<engine::Image>(transform(), "Image_Icon");
}
// Setting the text also unlocks the line, so a locked line needs SetUnlock(false) after this call,
// not before.
void EquipInfoAttributeOne::SetText(const std::string& text) {
  if (Text_Attr != nullptr) Text_Attr->SetText(text);
  SetUnlock(true);
}
void EquipInfoAttributeOne::SetUnlock(bool unlock) {
  unlocked = unlock;
  if (Text_Attr != nullptr) Text_Attr->SetColor(unlock ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1});
  // The icon is the lock mark, hence shown only while the line is locked.
  if (Image_Icon != nullptr) Image_Icon->gameObject()->SetActive(!unlock);
}
float EquipInfoAttributeOne::GetTextHeight() const {
  return Text_Attr != nullptr ? Text_Attr->preferredHeight() : 0.0f;
}

void EquipInfoNeedCtrl::Awake() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  itemparent = At(transform(), "itemparent");
  Text_Info = Part<engine::Text>(transform(), "Text_Info");
  OnLanguageChange();
}

void EquipInfoNeedCtrl::Init(const LocalSave::EquipOne& item) {
  LocalSave& save = LocalSave::Instance();
  // The bag's own record supplies the held count; the show record stands in when the bag has no
  // entry for this material, so the widget still has an item to draw.
  const LocalSave::EquipOne* held = save.mEquip->GetPropByID(item.NeedMatID());
  mMaterialData = held != nullptr ? *held : save.GetPropShowByID(item.NeedMatID());
  // Created on the first Init and reused afterwards, since Init runs again on each redraw for a
  // wearable item.
  if (mMaterial == nullptr && itemparent != nullptr) mMaterial = EquipOneCtrl::Create(itemparent);
  if (mMaterial != nullptr) {
    mMaterial->Init(mMaterialData);
    mMaterial->SetButtonEnable(false);
    mMaterial->SetCountShow(false);
  }
  // Holding 3 of 5 shows "3/5" in red; 5 of 5 is enough and stays in the normal colour.
  const int32_t have = mMaterialData.Count, need = item.NeedMatCount();
  const std::string name = mMaterialData.NameString();
  const std::string counts = std::to_string(have) + "/" + std::to_string(need);
  if (Text_Info != nullptr)
    Text_Info->SetText(have < need ? name + ": <color=#ff0000ff>" + counts + "</color>" : name + ": " + counts);
}

void EquipInfoNeedCtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText("升级材料1");
}

void EquipInfoUICtrl::Show(EquipInfoModuleProxy::Transfer transfer) {
  // The record must be registered before the window is shown, because OnOpen fetches it from the
  // facade.
  Facade::Instance()->RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
}

void EquipInfoUICtrl::OnInit() {
  if (mSetUp) return;
  mSetUp = true;
  engine::Transform* t = transform();
  Text_Name = Part<engine::Text>(t, "Text_Name");
  Text_Level = Part<engine::Text>(t, "Text_Level");
  Text_Attributes = Part<engine::Text>(t, "Text_Attributes");
  itemparent = At(t, "itemparent");
  mNeedCtrl = Part<EquipInfoNeedCtrl>(t, "Need");
  Button_Wear = Part<ButtonCtrl>(t, "Button_Wear");
  Text_Wear = Part<engine::Text>(t, "Button_Wear/Text");
  Button_Up = Part<ButtonCtrl>(t, "Button_Up");
  Text_Up = Part<engine::Text>(t, "Button_Up/Text");
  Button_Close = Part<ButtonCtrl>(t, "Button_Close");
  if (itemparent != nullptr) mItem = EquipOneCtrl::Create(itemparent);
  // The click handlers keep this reference instead of a raw pointer and resolve it at each click,
  // doing nothing when it yields null.
  engine::Ref<EquipInfoUICtrl> self(this);
  if (Button_Wear != nullptr)
    Button_Wear->onClick = [self] {
      if (EquipInfoUICtrl* c = self.Get()) c->OnClickWear();
    };
  if (Button_Up != nullptr)
    Button_Up->onClick = [self] {
      if (EquipInfoUICtrl* c = self.Get()) c->OnClickUp();
    };
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipInfo); };
}

void EquipInfoUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy(EquipInfoModuleProxy::NAME);
  // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a wrong
  // record ends up in the same branch as a missing proxy.
  const auto* data = proxy ? std::any_cast<EquipInfoModuleProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("EquipInfoUICtrl", "Proxy is null.");
    WindowUI::CloseWindow(WindowID::WindowID_EquipInfo);
    return;
  }
  mTransfer = *data;
  InitUI();
}

void EquipInfoUICtrl::InitUI() {
  LocalSave& save = LocalSave::Instance();
  // Matched by UniqueID, the bag's record replaces the copy taken at opening, which is how a new
  // level reaches the screen. An item the bag does not find keeps the record it was opened with.
  if (const LocalSave::EquipOne* held = save.mEquip->GetEquipByUniqueID(mTransfer.one.UniqueID)) mTransfer.one = *held;
  const LocalSave::EquipOne& item = mTransfer.one;
  if (mItem != nullptr) {
    mItem->Init(item);
    mItem->SetButtonEnable(false);
  }
  if (Text_Name != nullptr) {
    Text_Name->SetText(item.NameString());
    Text_Name->SetColor(item.qualityColor());
  }
  // Stacking items show their count, such as "x3"; others show level and current maximum, such as
  // "Lv.5/20".
  if (Text_Level != nullptr)
    Text_Level->SetText(item.Overlying()
                            ? "x" + std::to_string(item.Count)
                            : "Lv." + std::to_string(item.Level) + "/" + std::to_string(item.CurrentMaxLevel()));
  if (Text_Attributes != nullptr) {
    std::string lines;
    const TableTool::Equip_equip* row = item.data();
    // Without a table row the count is 0 and the text is cleared, so no lines of an earlier item
    // remain.
    const size_t count = row != nullptr ? row->Attributes.size() : 0;
    for (size_t i = 0; i < count; ++i)
      lines += (i > 0 ? "\n" : "") + item.GetAttName(static_cast<int32_t>(i)) + " " +
               item.GetCurrentAttributeString(static_cast<int32_t>(i));
    Text_Attributes->SetText(lines);
  }
  // This one test decides whether the material line and both action buttons appear.
  const bool wearable = item.PropType() == 0;
  if (mNeedCtrl != nullptr) {
    mNeedCtrl->gameObject()->SetActive(wearable);
    if (wearable) mNeedCtrl->Init(item);
  }
  if (Button_Wear != nullptr) Button_Wear->gameObject()->SetActive(wearable);
  if (Button_Up != nullptr) {
    Button_Up->gameObject()->SetActive(wearable);
    Button_Up->SetEnable(wearable && item.CanLevelUp() && item.GoldEnough());
  }
  // Runs last because the wear label depends on the item refreshed above.
  OnLanguageChange();
}

void EquipInfoUICtrl::OnLanguageChange() {
  // The instance check comes first, so with no save loaded the bag is not touched and the label
  // reads as not worn.
  const bool worn = LocalSave::HasInstance() && LocalSave::Instance().mEquip->IsWorn(mTransfer.one);
  if (Text_Wear != nullptr) Text_Wear->SetText(EquipInfoTid(worn ? "EquipUI_Unwear" : "EquipUI_Wear"));
  if (Text_Up != nullptr) Text_Up->SetText(EquipInfoTid("EquipUI_LevelUp"));
  if (mNeedCtrl != nullptr) mNeedCtrl->OnLanguageChange();
}

void EquipInfoUICtrl::OnClickWear() {
  // Copied out before closing, so the call no longer depends on the window's own record. The
  // callback runs after the close request and may be empty.
  std::function<void()> wear = mTransfer.wearcallback;
  WindowUI::CloseWindow(WindowID::WindowID_EquipInfo);
  if (wear) wear();
}

// One level: the gold and the upgrade material are spent, then the level
// rises; refused (nothing spent) when either is short or the item is at its
// maximum.
void EquipInfoUICtrl::OnClickUp() {
  LocalSave& save = LocalSave::Instance();
  LocalSave::EquipOne* held = save.mEquip->GetEquipByUniqueID(mTransfer.one.UniqueID);
  // Checked again on the bag's record, not on the window's copy or the button state, which date
  // from the last redraw.
  if (held == nullptr || !held->CanLevelUp() || !held->GoldEnough()) return;
  LocalSave::EquipOne* material = save.mEquip->GetPropByID(held->NeedMatID());
  // Leaves before the gold is touched, so a missing material record costs nothing.
  if (material == nullptr) return;
  // The material and gold costs are both read from the record before EquipLevelUp changes it.
  const int32_t need = held->NeedMatCount();
  save.Modify_Gold(-static_cast<int64_t>(held->NeedGold()), true);
  material->Count -= need;
  save.EquipLevelUp(*held);
  // The opener is told first, while the window is still open; InitUI then reloads the raised item
  // and re-evaluates the level-up button.
  if (mTransfer.updatecallback) mTransfer.updatecallback();
  InitUI();
}

UI_REGISTER_MEDIATOR(EquipInfoModuleMediator)

namespace {
// The constant exists for its initialiser, which registers the component types by name during
// static initialisation.
const bool kEquipInfoUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EquipInfoAttributeOne>("EquipInfoAttributeOne");
  engine::ComponentTypes::Register<EquipInfoAttributeCtrl>("EquipInfoAttributeCtrl");
  engine::ComponentTypes::Register<EquipInfoNeedCtrl>("EquipInfoNeedCtrl");
  engine::ComponentTypes::Register<EquipInfoUICtrl>("EquipInfoUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
