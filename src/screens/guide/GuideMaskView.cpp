// GuideMaskView: the maskless guide pointer from the UI object supply.
#include "screens/guide/GuideMaskView.h"

#include "battle/GameNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "save/ProgressLink.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/window/UIResourceCreator.h"

namespace {
// The function-local static is built on first use, so it does not depend on the order in which
// files initialise their globals.
engine::Ref<engine::GameObject>& GuideMaskViewShown() {
  static engine::Ref<engine::GameObject> shown;
  return shown;
}
// A reset only forgets the pointer; it does not destroy the object as Remove does.
const engine::ResetRegistry::Entry kGuideMaskViewReset("screens.GuideMaskView", [] { GuideMaskViewShown() = nullptr; });
}  // namespace

void GuideMaskView::Install() {
  ProgressLink::Get().showGuideMask = [](float x, float y, float w, float h) { Show(x, y, w, h); };
  ProgressLink::Get().removeGuideMask = [] { Remove(); };
}

void GuideMaskView::Show(float x, float y, float width, float height) {
  // Runs before the layer check, so the earlier pointer goes even when no new one can be made.
  Remove();
  engine::GameObject* layer = GameNode::m_Front();
  if (layer == nullptr) return;
  GuideNoMaskCtrl* view = UIResourceCreator::Instance().GetGuideNoMask(layer);
  if (view == nullptr) return;
  // Recorded before the rectangle is looked up, so Remove can still find a view that has no
  // RectTransform.
  GuideMaskViewShown() = engine::Ref<engine::GameObject>(view->gameObject());
  auto* rect = view->gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  // From screen pixels to the layer's own units.
  engine::Transform* parent = layer->transform();
  // Centre and top right corner are converted, and their distance is half the size. If a local
  // unit equals a pixel, x 100 and width 40 give centre 120 and corner 140, hence 2 * 20 = 40.
  const engine::Vector3 centre = parent->InverseTransformPoint({x + width / 2, y + height / 2, 0});
  const engine::Vector3 corner = parent->InverseTransformPoint({x + width, y + height, 0});
  rect->transform()->SetLocalPosition({centre.x, centre.y, 0});
  rect->SetSizeDelta({2 * (corner.x - centre.x), 2 * (corner.y - centre.y)});
}

void GuideMaskView::Remove() {
  if (engine::GameObject* shown = GuideMaskViewShown().Get()) engine::Destroy(shown);
  // Cleared explicitly, so Current returns null at once, whenever the destruction itself takes
  // effect.
  GuideMaskViewShown() = nullptr;
}

engine::GameObject* GuideMaskView::Current() { return GuideMaskViewShown().Get(); }
