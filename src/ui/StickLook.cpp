#include "ui/StickLook.h"

#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/ScrollCircle.h"

namespace {

constexpr engine::Color kBaseColour{0.12f, 0.16f, 0.24f, 0.55f};
constexpr engine::Color kKnobColour{0.95f, 0.78f, 0.3f, 0.9f};

engine::RectTransform* Part(engine::Transform* parent, const char* name, float size, engine::Color colour) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({size, size});
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return rect;
}

}  // namespace

engine::Vector2 StickLook::RestPosition(float width, float height) {
  return {-width * 0.5f + 200, -height * 0.5f + 180};
}

void StickLook::Draw(ScrollCircle& stick) {
  engine::GameObject* area = stick.gameObject();
  if (area == nullptr || area->transform()->Find(kLookName) != nullptr) return;
  // Presses reach the stick only through a drawn target; an invisible one
  // covers its area.
  if (area->GetComponent<engine::Image>() == nullptr) area->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  // The look is placed in canvas units from the screen centre, as the hooks
  // hand their points: its frame spans the whole screen whatever part of it
  // the stick's area covers.
  engine::Ref<engine::GameObject> look = engine::GameObject::Create(kLookName, area->transform());
  auto* frame = look->AddComponent<engine::RectTransform>();
  auto* areaRect = area->GetComponent<engine::RectTransform>();
  const engine::Vector2 areaMin = areaRect != nullptr ? areaRect->anchorMin() : engine::Vector2{0, 0};
  const engine::Vector2 areaMax = areaRect != nullptr ? areaRect->anchorMax() : engine::Vector2{1, 1};
  const engine::Vector2 span{areaMax.x - areaMin.x, areaMax.y - areaMin.y};
  // Anchors relative to the area that reach the screen's edges.
  frame->SetAnchorMin({span.x > 0 ? -areaMin.x / span.x : 0, span.y > 0 ? -areaMin.y / span.y : 0});
  frame->SetAnchorMax({span.x > 0 ? (1 - areaMin.x) / span.x : 1, span.y > 0 ? (1 - areaMin.y) / span.y : 1});
  frame->SetSizeDelta({0, 0});
  frame->SetAnchoredPosition({0, 0});
  engine::RectTransform* base = Part(look->transform(), "base", kBaseSize, kBaseColour);
  engine::RectTransform* knob = Part(look->transform(), "knob", kKnobSize, kKnobColour);
  const engine::Vector2 rest = RestPosition(static_cast<float>(Zek::link::GameLogic::Width()),
                                            static_cast<float>(Zek::link::GameLogic::Height()));
  base->SetAnchoredPosition(rest);
  knob->SetAnchoredPosition(rest);
  // The hooks hold the parts by reference: they live and die with the stick.
  engine::Ref<engine::RectTransform> baseRef = base, knobRef = knob;
  auto origin = std::make_shared<engine::Vector2>(rest);
  stick.onPointerDown = [baseRef, knobRef, origin](engine::Vector3 p) {
    *origin = {p.x, p.y};
    if (baseRef) baseRef->SetAnchoredPosition(*origin);
    if (knobRef) knobRef->SetAnchoredPosition(*origin);
  };
  stick.onDrag = [knobRef, origin](engine::Vector3 k, engine::Quaternion) {
    if (knobRef) knobRef->SetAnchoredPosition({origin->x + k.x, origin->y + k.y});
  };
  stick.onPointerUp = [baseRef, knobRef, rest, origin] {
    *origin = rest;
    if (baseRef) baseRef->SetAnchoredPosition(rest);
    if (knobRef) knobRef->SetAnchoredPosition(rest);
  };
}
