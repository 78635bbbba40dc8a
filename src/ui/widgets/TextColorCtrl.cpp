// TextColorCtrl: the three layers of a coloured title.
#include "ui/widgets/TextColorCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/OutLineZek.h"
#include "ui/widgets/TextColorZek.h"

// Finds the title's three child texts by name when first needed, caches them, and passes text,
// font size and colours on to them. A layer that is not found is skipped and looked up again on
// the next call. Awake applies the colour fields once, so a later change to a field does not reach
// the layers by itself.
engine::Text* TextColorCtrl::Layer(engine::Text** cache, const char* name) {
  if (*cache == nullptr)
    if (engine::Transform* t = transform()->Find(name)) *cache = t->gameObject()->GetComponent<engine::Text>();
  return *cache;
}

engine::Text* TextColorCtrl::text_top() { return Layer(&_text_top, "Text_Top"); }
engine::Text* TextColorCtrl::text_middle() { return Layer(&_text_middle, "Text_Middle"); }
engine::Text* TextColorCtrl::text_shadow() { return Layer(&_text_shadow, "Text_Shadow"); }

// The top and middle layers take their colours through effect components, each of which may be
// absent; the shadow takes its colour on the text itself.
void TextColorCtrl::Awake() {
  if (engine::Text* top = text_top()) {
    if (auto* gradient = top->gameObject()->GetComponent<Zek::UI::TextColorZek>()) {
      gradient->topColor = topColor1;
      gradient->bottomColor = topColor2;
    }
    if (auto* outline = top->gameObject()->GetComponent<Zek::UI::OutLineZek>()) outline->effectColor = topoutlineColor;
  }
  if (engine::Text* middle = text_middle())
    if (auto* outline = middle->gameObject()->GetComponent<Zek::UI::OutLineZek>())
      outline->effectColor = middleoutlineColor;
  if (engine::Text* shadow = text_shadow()) shadow->SetColor(shadowColor);
}

void TextColorCtrl::SetText(const std::string& value) {
  mText = value;
  for (engine::Text* layer : {text_top(), text_middle(), text_shadow()})
    if (layer != nullptr) layer->SetText(value);
}

// While the top layer is not found the size stays -1, so the next call tries again.
int TextColorCtrl::FontSize() {
  if (mFontSize == -1)
    if (engine::Text* top = text_top()) mFontSize = top->fontSize();
  return mFontSize;
}

void TextColorCtrl::SetFontSize(int size) {
  mFontSize = size;
  for (engine::Text* layer : {text_top(), text_middle(), text_shadow()})
    if (layer != nullptr) layer->SetFontSize(size);
  // Converted first so that the offsets keep their fractions: 45 gives 4.5, where integer division
  // would give 4.
  const float s = static_cast<float>(size);
  // Size 40 puts the middle layer at y -4 and the shadow at -8. Both calls also set x and z to 0.
  if (engine::Text* middle = text_middle()) middle->transform()->SetLocalPosition({0, -s / 10, 0});
  if (engine::Text* shadow = text_shadow()) shadow->transform()->SetLocalPosition({0, -s / 5, 0});
}

namespace {
const bool kTextColorCtrlRegistered = [] {
  engine::ComponentTypes::Register<TextColorCtrl>("TextColorCtrl")
      .Field("topColor1", &TextColorCtrl::topColor1)
      .Field("topColor2", &TextColorCtrl::topColor2)
      .Field("topoutlineColor", &TextColorCtrl::topoutlineColor)
      .Field("middleoutlineColor", &TextColorCtrl::middleoutlineColor)
      .Field("shadowColor", &TextColorCtrl::shadowColor);
  return true;
}();
}  // namespace
