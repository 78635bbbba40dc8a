/*
 * Answers size questions for one rectangle by combining what its enabled widgets report with the
 * overrides of an enabled layout element. A layout group on the object is asked for its own size,
 * so groups can be nested. No result is stored; each call reads the components again.
 */
#include "platform/widgets/LayoutUtility.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace engine {
namespace {

// A disabled element counts as absent, so its sizes and its ignoreLayout flag both lose their
// effect.
LayoutElement* ElementOf(RectTransform* rect) {
  auto* e = rect->GetComponent<LayoutElement>();
  return (e && e->enabled()) ? e : nullptr;
}

// The largest answer wins: a text of 80 and an image of 64 give 80. Texts and images have no say
// in the minimum; only a layout group does.
float FromWidgets(RectTransform* rect, int axis, bool minimum) {
  float size = 0;
  if (auto* t = rect->GetComponent<Text>(); t && t->enabled() && !minimum)
    size = std::max(size, axis == 0 ? t->preferredWidth() : t->preferredHeight());
  if (auto* i = rect->GetComponent<Image>(); i && i->enabled() && !minimum)
    size = std::max(size, axis == 0 ? i->preferredWidth() : i->preferredHeight());
  if (auto* g = rect->GetComponent<LayoutGroup>(); g && g->enabled())
    size = std::max(size, minimum ? g->MinSize(axis) : g->PreferredSize(axis));
  return size;
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
  if (!rect) return 0;
  if (LayoutElement* e = ElementOf(rect)) {
    float v = axis == 0 ? e->minWidth : e->minHeight;
    // Zero counts as set, so an element can lower the minimum below what the widgets give.
    if (v >= 0) return v;
  }
  return FromWidgets(rect, axis, true);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
  if (!rect) return 0;
  float size = FromWidgets(rect, axis, false);
  if (LayoutElement* e = ElementOf(rect)) {
    float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
    if (v >= 0) size = v;
  }
  // The minimum also bounds an element's preferred size: preferred 50 with minimum 80 gives 80.
  return std::max(size, GetMinSize(rect, axis));
}

// Only a layout element can make an object flexible; the widgets are not asked.
float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
  if (!rect) return 0;
  if (LayoutElement* e = ElementOf(rect)) {
    float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (v >= 0) return v;
  }
  return 0;
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(RectTransform* parent) {
  std::vector<RectTransform*> out;
  if (!parent) return out;
  Transform* t = parent->transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    Transform* c = t->GetChild(i);
    if (!c->gameObject()->activeInHierarchy()) continue;
    auto* r = c->GetComponent<RectTransform>();
    if (!r) continue;
    if (LayoutElement* e = ElementOf(r); e && e->ignoreLayout) continue;
    out.push_back(r);
  }
  return out;
}

}  // namespace engine
