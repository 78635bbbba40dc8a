/*
 * Builds a sample widget tree in code, from a scaled canvas down to a clickable button. Child
 * makes a sized and placed object, Label puts a text on one, and both answer null on failure, so
 * later steps can be chained on the result. Only the objects that other steps need stop the build;
 * a missing title or background image is passed over.
 */
#include "platform/widgets/WidgetsDemo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetSystem.h"

namespace engine {
namespace {

RectTransform* Child(const char* name, Transform* parent, Vector2 size, Vector2 at) {
  GameObject* go = GameObject::Create(name, parent).Get();
  auto* rt = go ? go->AddComponent<RectTransform>() : nullptr;
  if (!rt) return nullptr;
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Text* Label(const char* name, Transform* parent, Vector2 size, Vector2 at, const char* text, int fontSize,
            Color color) {
  RectTransform* rt = Child(name, parent, size, at);
  Text* t = rt ? rt->gameObject()->AddComponent<Text>() : nullptr;
  if (!t) return nullptr;
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // The text takes no pointer hits, so a press on the button's caption lands on the button beneath
  // it.
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

void BuildWidgetsDemo() {
  WidgetSystem::Install();
  TextMetrics::LoadBundledFonts();
  GameObject* root = GameObject::Create(WidgetsDemoLayout::kRoot).Get();
  auto* canvas = root ? root->AddComponent<Canvas>() : nullptr;
  // The names "Panel", "Title" and "Button" also appear in the paths of WidgetsDemoLayout; rename
  // them in both places.
  RectTransform* panel = canvas ? Child("Panel", root->transform(), {440, 320}, {0, 0}) : nullptr;
  RectTransform* icon = panel ? Child("Icon", panel->transform(), {64, 64}, {-150, 10}) : nullptr;
  RectTransform* button = panel ? Child("Button", panel->transform(), {200, 60}, {0, -90}) : nullptr;
  // Checking these two covers the whole chain, since a missing root, canvas or panel leaves both
  // null. Objects already created stay in the scene.
  if (!button || !icon) {
    Log::Error("WidgetsDemo: cannot build the panel");
    return;
  }
  canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({800, 600});
  // Halfway between the two, so width and height weigh equally in the scale.
  canvas->SetMatchWidthOrHeight(0.5f);

  if (auto* image = panel->gameObject()->AddComponent<Image>()) image->SetColor(WidgetsDemoLayout::kPanelColor);

  Label("Title", panel->transform(), {400, 60}, {0, 110}, "Roomfall widgets", 36, WidgetsDemoLayout::kTitleColor);

  auto* iconImage = icon->gameObject()->AddComponent<Image>();
  if (!iconImage) return;
  iconImage->SetColor({0.85f, 0.25f, 0.3f, 1});
  iconImage->SetType(Image::Type::Filled);
  iconImage->SetFillMethod(Image::FillMethod::Radial360);
  // Three quarters of a full radial fill, which leaves a 90 degree gap in the icon.
  iconImage->SetFillAmount(0.75f);

  if (auto* face = button->gameObject()->AddComponent<Image>()) face->SetColor({0.2f, 0.55f, 0.9f, 1});
  auto* b = button->gameObject()->AddComponent<Button>();
  if (!b) return;
  b->onClick().AddListener([] { Log::Info("button clicked"); });
  Label("Label", button->transform(), {180, 50}, {0, 0}, "Press", 26, Color::White());
}

}  // namespace engine
