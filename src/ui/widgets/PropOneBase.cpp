/*
 * Finds the icon's parts by child name, stores the record it is given and hands over to the
 * subclass hooks. InitCurrency and InitEquip wrap their arguments in a Transfer and go through
 * Init, which stores the record before OnInit so that the hook can read it from data.
 */
#include "ui/widgets/PropOneBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {
// A path without a child gives null, so a template may omit parts.
template <class T>
T* PropPartAt(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void PropOneBase::Awake() {
  mButton = gameObject()->GetComponent<engine::Button>();
  if (mButton == nullptr) mButton = PropPartAt<engine::Button>(this, "Button");
  Image_BG = PropPartAt<engine::Image>(this, "Image_BG");
  Image_Icon = PropPartAt<engine::Image>(this, "Image_Icon");
  Image_Type = PropPartAt<engine::Image>(this, "Image_Type");
  Image_QualityGold = PropPartAt<engine::Image>(this, "Image_QualityGold");
  Text_Value = PropPartAt<engine::Text>(this, "Text_Value");
  Text_Content = PropPartAt<engine::Text>(this, "Text_Content");
  if (mButton != nullptr) {
    // Without this, a listener already on the button would run beside Click.
    mButton->onClick().RemoveAllListeners();
    mButton->onClick().AddListener([this] { Click(); });
    // The Text is looked for on the button's own object, not below it.
    Text_Button = mButton->gameObject()->GetComponent<engine::Text>();
  }
  OnAwake();
}

void PropOneBase::Init(const Transfer& record) {
  data = record;
  OnInit();
}

void PropOneBase::InitCurrency(int32_t id, int64_t count) {
  Init({TableTool::PropType::eCurrency, PropOneEquipData::CurrencyData{id, count}});
}

void PropOneBase::InitEquip(int32_t id, int32_t count) {
  Init({TableTool::PropType::eEquip, PropOneEquipData::EquipData{id, count}});
}

void PropOneBase::InitProp(const TableTool::Drop_DropModel::DropData& entry) {
  if (entry.type == TableTool::PropType::eEquip)
    InitEquip(entry.id, entry.count);
  else if (entry.type == TableTool::PropType::eCurrency)
    InitCurrency(entry.id, entry.count);
}

void PropOneBase::SetButtonEnable(bool value) {
  if (mButton != nullptr) mButton->SetEnabled(value);
  if (Text_Button != nullptr) Text_Button->SetEnabled(value);
}

void PropOneBase::Click() {
  // Before the first Init the handler gets a default Transfer, eCurrency with no payload. The
  // conditional yields a temporary copy, so the handler may call Init on this icon while reading
  // its argument, but must not keep a reference to it after returning.
  if (OnClickEvent) OnClickEvent(this, data ? *data : Transfer{});
  OnClicked();
}
