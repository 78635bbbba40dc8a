/*
 * Drives markers by writing to their transforms and materials. The line and arrow hand their
 * motion to tweens, which then run without any per-frame code here. The fills push a value into a
 * shader property each time a caller updates them and do nothing when the renderer or its material
 * is missing.
 */
#include "framework/visual/MarkerHelpers.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"

void TargetAdjustableLine::UpdateLineInfo(float dist, float dur, float width, float start) {
  // The previous tween goes first, or it would keep writing the same scale as the new one.
  if (tween) tween->Kill();
  distance = dist;
  duration = dur;
  startDistance = start;
  // Sets the starting length at once, so the tween runs from start to dist.
  transform()->SetLocalScale(engine::Vector3{width, width, start});
  tween = engine::Tweens::Scale(transform(), engine::Vector3{width, width, dist}, dur);
}

namespace {
// A renderer assigned to the component wins; otherwise it is looked up on the component's own
// object at each call and may be null.
engine::Renderer* RendererOf(engine::Component* c, engine::Renderer* set) {
  return set ? set : c->gameObject()->GetComponent<engine::Renderer>();
}
}  // namespace

void TargetAdjustableRing::UpdateFill(float inner) {
  if (auto* r = RendererOf(this, sprite))
    if (auto m = r->material()) m->SetFloat("_InnerRadius", inner);
}

// A full angle of 90 reaches the shader as 45.
void TargetTipRing::UpdateFill(float angle) {
  if (auto* r = RendererOf(this, sprite))
    if (auto m = r->material()) m->SetFloat("_Angle", angle / 2);
}

void Fake3DSprite::Set2DRenderTx(std::shared_ptr<const engine::Texture> texture) {
  if (auto* r = RendererOf(this, _renderer))
    if (auto m = r->material()) m->SetTexture("_MainTex", std::move(texture));
}

void HandleMeshReanderer::Start() {
  auto* mesh = gameObject()->GetComponent<engine::MeshRenderer>();
  if (mesh == nullptr) return;
  int id = engine::SortingLayers::NameToID(layerName);
  if (!engine::SortingLayers::IsValid(id)) id = engine::SortingLayers::firstLayerID();
  mesh->SetSortingLayerID(id);
  mesh->SetSortingOrder(layerId);
}

void ArrowMove::Start() {
  const float y = transform()->position().y;
  // The target is absolute: from y 3 with a moveDistance of 2, the arrow swings between 3 and 5.
  tween = engine::Tweens::MoveY(transform(), y + moveDistance, moveDuration);
  tween->SetEase(easeType).SetLoops(-1, engine::LoopType::Yoyo);
}

namespace {
// The aim warnings' templates carry their fills by name, on the node of the
// sprite they fill.
const bool kMarkerHelpersRegistered = [] {
  engine::ComponentTypes::Register<TargetAdjustableRing>("TargetAdjustableRing");
  engine::ComponentTypes::Register<TargetTipRing>("TargetTipRing");
  // The hero's and partner's templates carry the portrait node.
  engine::ComponentTypes::Register<Fake3DSprite>("Fake3DSprite");
  return true;
}();
}  // namespace
