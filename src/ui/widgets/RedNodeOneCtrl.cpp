/*
 * Draws a badge from a table of looks: SetType applies the row for its type, and SetValue turns a
 * number into text that SetText writes only if the current type allows it. Set the type before the
 * value, because text refused under one type is not written later when the type changes.
 */
#include "ui/widgets/RedNodeOneCtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {
// Gives null for a missing child, so a template may leave out parts.
template <class T>
T* RedNodePart(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
void Show(engine::Component* part, bool show) {
  if (part != nullptr) part->gameObject()->SetActive(show);
}

// One row of the look table: the dot's sprite, the icon's (none: hidden),
// whether the number text shows and whether the badge bounces.
struct Look {
  RedNodeType type;
  const char* dot;
  const char* icon;
  bool text;
  bool animated;
};
// SetType searches by type, so the order of the rows is free. A type without a row, such as
// eInvalid, leaves the previous look in place. eGreenUp shares its arrow sprite with eRedUp and
// differs in the dot and the bounce.
constexpr Look kLooks[] = {
    {RedNodeType::eRedCount, "UICommon_RedNode", nullptr, true, true},
    {RedNodeType::eRedEmpty, "UICommon_RedNode", nullptr, false, true},
    {RedNodeType::eRedWear, "UICommon_RedNode", "UICommon_RedNode_Wear", false, true},
    {RedNodeType::eRedNew, "UICommon_RedNode", nullptr, true, true},
    {RedNodeType::eRedUp, "UICommon_RedNode", "UICommon_RedNode_Up", false, true},
    {RedNodeType::eGreenCount, "UICommon_GreenNode", nullptr, true, false},
    {RedNodeType::eGreenEmpty, "UICommon_GreenNode", nullptr, false, false},
    {RedNodeType::eGreenUp, "UICommon_GreenNode", "UICommon_RedNode_Up", false, false},
    {RedNodeType::eWarning, "UICommon_RedNode", "UICommon_RedNode_Combine", false, true},
};
}  // namespace

void RedNodeOneCtrl::Awake() {
  child = RedNodePart<engine::RectTransform>(this, "child");
  image = RedNodePart<engine::Image>(this, "child/Image");
  image_icon = RedNodePart<engine::Image>(this, "child/Image_Icon");
  text_count = RedNodePart<engine::Text>(this, "child/Text_Count");
  ani = RedNodePart<engine::LegacyAnimation>(this, "child");
}

void RedNodeOneCtrl::SetValue(int32_t value) {
  count = value;
  // 7 gives "7" and 0 gives an empty text. Under a type that shows no count, only the count field
  // changes.
  SetText(value < 1 ? std::string() : std::to_string(value));
}

void RedNodeOneCtrl::SetText(const std::string& value) {
  if (CanSetText() && text_count != nullptr) text_count->SetText(value);
}

void RedNodeOneCtrl::SetType(RedNodeType type) {
  // mType starts as eInvalid, so the first listed type always gets through and replaces the
  // template's look.
  if (type == mType) return;
  mType = type;
  for (const Look& look : kLooks) {
    if (look.type != type) continue;
    Show(image, true);
    if (image != nullptr) image->SetSprite(SpriteManager::GetUICommon(look.dot));
    // Hidden as well as shown here, since the type before may have had an icon.
    Show(image_icon, look.icon != nullptr);
    if (image_icon != nullptr && look.icon != nullptr) image_icon->SetSprite(SpriteManager::GetUICommon(look.icon));
    Show(text_count, look.text);
    // Written directly because SetText refuses every type but the two counts. For the same reason
    // a later SetValue leaves this word alone.
    if (type == RedNodeType::eRedNew && text_count != nullptr)
      text_count->SetText(LanguageManager::Instance().GetLanguageByTID("red_new"));
    SetAniEnable(look.animated);
    return;
  }
}

void RedNodeOneCtrl::SetAniEnable(bool value) {
  if (ani != nullptr) ani->SetEnabled(value);
  // The animation can stop partway through a bounce, which would leave the badge off its place.
  if (!value && child != nullptr) child->SetAnchoredPosition({0, 0});
}

namespace {
const bool kRedNodeOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<RedNodeOneCtrl>("RedNodeOneCtrl");
  return true;
}();
}  // namespace
