/*
 * Binds the section's widgets and fans each life-cycle call out to the chest items it collected.
 * OnAwake has to run first, since it fills the list the other methods walk; widgets that were not
 * found are skipped. OnInit may run many times over the same list.
 */
#include "screens/chest/ShopOneDiamondBox.h"

#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "screens/chest/ShopItemDiamondBoxBase.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

void ShopOneDiamondBox::OnAwake() {
  Text_Title = hubparts::Part<engine::Text>(transform(), "Text_Title");
  Button_Choose = hubparts::Part<ButtonCtrl>(transform(), "Button_Choose");
  Text_Choose = hubparts::Part<engine::Text>(transform(), "Button_Choose/Text_Choose");
  if (Button_Choose != nullptr) Button_Choose->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_BoxChoose); };
  // Emptied first so that a second awake would not list an item twice.
  mList.clear();
  if (engine::Transform* list = transform()->Find("list"))
    for (size_t i = 0; i < list->childCount(); ++i)
      if (auto* item = list->GetChild(i)->gameObject()->GetComponent<ShopItemDiamondBoxBase>()) mList.push_back(item);
}

void ShopOneDiamondBox::OnInit() {
  // The index counts chest items, not children: if the first child of the list has no chest
  // component, the second child still gets index 0.
  for (size_t i = 0; i < mList.size(); ++i) mList[i]->Init(static_cast<int32_t>(i));
  OnLanguageChange();
}

void ShopOneDiamondBox::OnLanguageChange() {
  LanguageManager& language = LanguageManager::Instance();
  if (Text_Title != nullptr) Text_Title->SetText(language.GetLanguageByTID("商店_宝箱标题"));
  if (Text_Choose != nullptr) Text_Choose->SetText(language.GetLanguageByTID("宝箱_标题"));
  for (ShopItemDiamondBoxBase* item : mList) item->LanguageChange();
}

void ShopOneDiamondBox::OnDeinit() {
  for (ShopItemDiamondBoxBase* item : mList) item->Deinit();
}

namespace {
const bool kShopOneDiamondBoxRegistered = [] {
  engine::ComponentTypes::Register<ShopOneDiamondBox>("ShopOneDiamondBox");
  return true;
}();
}  // namespace
