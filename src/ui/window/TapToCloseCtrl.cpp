/*
 * Binds the close button and runs the blinking hint. Awake looks up the parts and starts the first
 * blink; Show(true) restarts it through Play, and OnDestroy ends it. The text serves as the
 * tween's target, so killing by that target stops the previous blink.
 */
#include "ui/window/TapToCloseCtrl.h"

#include "framework/data/LanguageManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace {
// Panels may nest the parts under "child" or place them directly under the root; path `a` wins
// when both exist.
engine::Transform* FindEither(engine::Transform* root, const char* a, const char* b) {
  engine::Transform* t = root->Find(a);
  return t != nullptr ? t : root->Find(b);
}
}  // namespace

void TapToCloseCtrl::Awake() {
  engine::Transform* c = transform()->Find("child");
  // Without a "child" node the component's own object takes its place, so Show(false) then
  // deactivates that object.
  child = c != nullptr ? c->gameObject() : gameObject();
  if (engine::Transform* t = FindEither(transform(), "child/Button_Close", "Button_Close"))
    Button_Close = t->gameObject()->GetComponent<engine::Button>();
  if (engine::Transform* t = FindEither(transform(), "child/Text_Content", "Text_Content"))
    Text_Content = t->gameObject()->GetComponent<engine::Text>();
  if (Button_Close != nullptr)
    Button_Close->onClick().AddListener([this] {
      // OnClose is read at the click, so the owner may set or replace it after Awake.
      if (OnClose) OnClose();
    });
  Play();
}

void TapToCloseCtrl::OnDestroy() {
  if (Text_Content != nullptr) engine::Tweens::Kill(Text_Content);
}

void TapToCloseCtrl::Play() {
  engine::Text* text = Text_Content;
  if (text == nullptr) return;
  // Without this, a second Play would leave two endless tweens writing the same colour.
  engine::Tweens::Kill(text);
  engine::Color color = text->color();
  color.a = 0;
  text->SetColor(color);
  // The tween holds a handle: a text destroyed under it is left alone.
  engine::Ref<engine::Text> hint(text);
  engine::Tweens::FadeTo(
      text, [hint] { return hint ? hint->color() : engine::Color(); },
      [hint](const engine::Color& c) {
        if (engine::Text* t = hint.Get()) t->SetColor(c);
      },
      1.0f, kBlinkSeconds)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad)
      .SetUpdate(true);
  text->SetText(LanguageManager::Instance().GetLanguageByTID("TapToClose"));
}

void TapToCloseCtrl::Show(bool show) {
  if (child == nullptr) return;
  child->SetActive(show);
  if (show) Play();
}

namespace {
const bool kTapToCloseCtrlRegistered = [] {
  engine::ComponentTypes::Register<TapToCloseCtrl>("TapToCloseCtrl");
  return true;
}();
}  // namespace
