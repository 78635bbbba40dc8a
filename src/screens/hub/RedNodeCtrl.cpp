/*
 * Draws a badge from two stored fields, its kind and its number. Both setters save their value and
 * run the same Draw, which recolours the image, rewrites the text and shows or hides the object,
 * so they may be called in either order.
 */
#include "screens/hub/RedNodeCtrl.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {
bool Green(RedNodeType t) {
  return t == RedNodeType::eGreenCount || t == RedNodeType::eGreenEmpty || t == RedNodeType::eGreenUp;
}
// Kinds that show their number; the others are a plain mark.
bool Counted(RedNodeType t) {
  // eWarning is in neither this list nor the green one, so it draws as a red "!".
  return t == RedNodeType::eRedCount || t == RedNodeType::eRedWear || t == RedNodeType::eGreenCount;
}
}  // namespace

void RedNodeCtrl::SetType(RedNodeType type) {
  type_ = type;
  Draw();
}

void RedNodeCtrl::Value(int32_t count) {
  value_ = count;
  Draw();
}

void RedNodeCtrl::DestroyChild() { engine::Destroy(gameObject()); }

void RedNodeCtrl::Draw() {
  if (engine::Image* image = gameObject()->GetComponent<engine::Image>())
    image->SetColor(Green(type_) ? engine::Color{0.3f, 0.75f, 0.35f, 1} : engine::Color{0.85f, 0.2f, 0.2f, 1});
  if (engine::Transform* t = transform()->Find("Text"))
    if (engine::Text* text = t->gameObject()->GetComponent<engine::Text>()) {
      if (type_ == RedNodeType::eRedNew)
        text->SetText(LanguageManager::Instance().GetLanguageByTID("red_new"));
      else if (type_ == RedNodeType::eGreenUp || type_ == RedNodeType::eRedUp)
        text->SetText("^");
      else
        text->SetText(Counted(type_) ? std::to_string(value_) : std::string("!"));
    }
  // Acts on the badge's own object, so a number of 0 or less hides image and text together, while
  // the kind is kept for the next Value call.
  gameObject()->SetActive(value_ >= 1);
}

namespace {
const bool registered = [] {
  engine::ComponentTypes::Register<RedNodeCtrl>("RedNodeCtrl");
  return true;
}();
}  // namespace
