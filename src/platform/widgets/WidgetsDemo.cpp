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
  Ref<GameObject> go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Text* Label(const char* name, Transform* parent, Vector2 size, Vector2 at, const char* text, int fontSize, Color color) {
  RectTransform* rt = Child(name, parent, size, at);
  Text* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

void BuildWidgetsDemo() {
  WidgetSystem::Install();
  if (!TextMetrics::fontLoaded()) TextMetrics::LoadFont(ROOMFALL_FONT_FILE);
  Ref<GameObject> root = GameObject::Create(WidgetsDemoLayout::kRoot);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({800, 600});
  canvas->SetMatchWidthOrHeight(0.5f);

  RectTransform* panel = Child("Panel", root->transform(), {440, 320}, {0, 0});
  panel->gameObject()->AddComponent<Image>()->SetColor(WidgetsDemoLayout::kPanelColor);

  Label("Title", panel->transform(), {400, 60}, {0, 110}, "Roomfall widgets", 36, WidgetsDemoLayout::kTitleColor);

  RectTransform* icon = Child("Icon", panel->transform(), {64, 64}, {-150, 10});
  auto* iconImage = icon->gameObject()->AddComponent<Image>();
  iconImage->SetColor({0.85f, 0.25f, 0.3f, 1});
  iconImage->SetType(Image::Type::Filled);
  iconImage->SetFillMethod(Image::FillMethod::Radial360);
  iconImage->SetFillAmount(0.75f);

  RectTransform* button = Child("Button", panel->transform(), {200, 60}, {0, -90});
  button->gameObject()->AddComponent<Image>()->SetColor({0.2f, 0.55f, 0.9f, 1});
  auto* b = button->gameObject()->AddComponent<Button>();
  b->onClick().AddListener([] { Log::Info("button clicked"); });
  Label("Label", button->transform(), {180, 50}, {0, 0}, "Press", 26, Color::White());
}

}  // namespace engine
