/*
 * Fills one shop tile from a table row. Awake finds the widgets and binds the button, Init keeps a
 * copy of the row and draws it, and the setters change only the button or its price; a widget that
 * is not found is skipped.
 */
#include "ui/screens/BlackItemOnectrl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipOne.h"
#include "ui/widgets/GoldTextCtrl.h"

namespace {
template <class T>
T* PartAt(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void BlackItemOnectrl::Awake() {
  Image_Icon = PartAt<engine::Image>(this, "Image_Icon");
  Text_Name = PartAt<engine::Text>(this, "Text_Name");
  Button_Buy = PartAt<engine::Button>(this, "Button_Buy");
  mGoldCtrl = PartAt<GoldTextCtrl>(this, "Button_Buy/Price");
  if (Button_Buy != nullptr)
    Button_Buy->onClick().AddListener([this] {
      // OnClickBuy is read at the click, so the owner may set or change it after Awake; while it
      // is empty a click does nothing.
      if (OnClickBuy) OnClickBuy(this);
    });
}

void BlackItemOnectrl::Init(const TableTool::Shop_MysticShop& row) {
  mData = row;
  // A temporary equipment record with just the id set, used to look up the icon and name; it is
  // dropped when Init returns.
  LocalSaveParts::EquipOne item;
  item.EquipID = row.ProductId;
  if (Image_Icon != nullptr) Image_Icon->SetSprite(item.Icon());
  if (Text_Name != nullptr) Text_Name->SetText(item.NameString());
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(row.PriceType);
    mGoldCtrl->SetValue(row.Price);
  }
}

void BlackItemOnectrl::SetButtonEnable(bool value) {
  if (Button_Buy != nullptr) Button_Buy->SetInteractable(value);
}

void BlackItemOnectrl::ShowCurrency(bool value) {
  if (mGoldCtrl != nullptr) mGoldCtrl->gameObject()->SetActive(value);
}

namespace {
const bool kBlackItemOnectrlRegistered = [] {
  engine::ComponentTypes::Register<BlackItemOnectrl>("BlackItemOnectrl");
  return true;
}();
}  // namespace
