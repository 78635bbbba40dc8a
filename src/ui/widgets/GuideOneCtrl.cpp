// The screen tutorial's pointer.
#include "ui/widgets/GuideOneCtrl.h"

#include <algorithm>

#include "framework/resources/ResourceManager1.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "ui/widgets/HighLightMask.h"

// Null also comes back when the object cannot be created. The transform is reset after parenting,
// so the template's own placement does not shift the pointer.
engine::GameObject* GuideOneCtrl::Make(engine::Transform* parent) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(kTemplate);
  if (!source) return nullptr;
  engine::GameObject* o = engine::Instantiate(source, parent).Get();
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  t->SetLocalEulerAngles({0, 0, 0});
  if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  return o;
}

// The parts hang in a chain: the arrow is looked for under effect/container and the ring under
// effect/particle. A missing link leaves everything below it null, and the later steps skip it.
void GuideOneCtrl::Awake() {
  mHighLight = gameObject()->GetComponentInChildren<HighLightMask>(true);
  effect = transform()->Find("effect");
  if (effect != nullptr) {
    if (engine::Transform* c = effect->Find("container"))
      container = c->gameObject()->GetComponent<engine::RectTransform>();
    particle = effect->Find("particle");
  }
  if (particle != nullptr)
    if (engine::Transform* r = particle->Find("Ring")) ring = r->gameObject()->GetComponent<engine::ParticleSystem>();
  // Read here once, because Init overwrites the multiplier. Scaling from the current value instead
  // would let the size build up from target to target.
  if (ring != nullptr) ringStartSize = ring->main.startSizeMultiplier();
  if (container != nullptr)
    if (engine::Transform* a = container->transform()->Find("arrow"))
      arrow = a->gameObject()->GetComponent<engine::RectTransform>();
}

void GuideOneCtrl::Init(engine::RectTransform* t) {
  target = engine::Ref<engine::RectTransform>(t);
  // 1. The hole over the target, cut at once.
  if (mHighLight != nullptr) mHighLight->SetTarget(t);
  // 2. The ring starts afresh.
  if (ring != nullptr) ring->Clear();
  // A null target has by now been passed to the mask and the ring is cleared; the arrow, the
  // container and the effect keep their last state.
  if (t == nullptr) return;
  // 3. The larger side of the target.
  const engine::Rect r = t->rect();
  // For a target of 300 by 100 this is 300, so a ring with a start size of 2 is drawn at 2 * 300 /
  // 200 = 3.
  const float m = std::max(r.width, r.height);
  // 4. The arrow on the upper edge; the container the target's size.
  if (arrow != nullptr) arrow->SetAnchoredPosition({0, m / 2});
  if (container != nullptr) {
    container->SetSizeDelta({r.width, r.height});
    container->SetAnchoredPosition({0, 0});
  }
  // 5. The ring drawn to the target's size.
  if (ring != nullptr) ring->main.SetStartSizeMultiplier(m * ringStartSize / kRingAuthoredSize);
  // 6. The effect over the target.
  if (effect != nullptr) effect->SetPosition(t->transform()->position());
}

// Only the position is followed. Sizes are taken in Init, so a target that changes size needs
// another Init. The target is tested on each update because it is empty before the first Init and
// after Init(nullptr).
void GuideOneCtrl::Update() {
  if (effect != nullptr && target) effect->SetPosition(target->transform()->position());
}

namespace {
// GuideNoMaskCtrl is an empty marker class, so its registration stands here beside the pointer's.
const bool kGuideOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<GuideOneCtrl>("GuideOneCtrl");
  engine::ComponentTypes::Register<GuideNoMaskCtrl>("GuideNoMaskCtrl");
  return true;
}();
}  // namespace
