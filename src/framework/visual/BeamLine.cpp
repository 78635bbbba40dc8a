/*
 * Two kinds of beam are drawn here. The fire and lightning beams share DrawBeam, which sets both
 * ends of a line renderer and scrolls its texture, while the thunder beam places, turns and
 * stretches its own transform. Awake looks up the child nodes by name, so it has to run before a
 * beam can show. The lightning and thunder beams then redraw themselves in Update, whereas the
 * fire beam moves only when UpdateLine is called.
 */
#include "framework/visual/BeamLine.h"

#include "framework/links/EntityVisualLink.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/res/ComponentTypes.h"

void DrawBeam(engine::LineRenderer* line, engine::Transform* endEffect, engine::Vector3 s, engine::Vector3 e,
              float delta) {
  if (line == nullptr) return;
  line->SetPositionCount(2);
  line->SetPosition(0, s);
  line->SetPosition(1, e);
  const float dx = e.x - s.x, dy = e.y - s.y, dz = e.z - s.z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (auto m = line->material()) {
    // Tiling follows the length to keep the pattern's size constant: a beam of 6 units repeats it
    // twice.
    m->SetTextureScale("_MainTex", engine::Vector2{d / 3, 1});
    engine::Vector2 off = m->GetTextureOffset("_MainTex");
    // The offset is read back from the material and carried on, so the scroll continues from frame
    // to frame whatever the beam's length.
    off.x -= 8 * delta;
    m->SetTextureOffset("_MainTex", off);
  }
  if (endEffect != nullptr) endEffect->SetPosition(e);
}

void FireLineCtrl::Awake() {
  if (engine::Transform* c = transform()->Find("child")) {
    child = c->gameObject()->GetComponent<engine::LineRenderer>();
    if (child) child->SetSortingLayerName("Hit");
  }
  endeffect = transform()->Find("FrostBeamImpact");
}

void FireLineCtrl::UpdateLine(engine::Vector3 start, engine::Vector3 end) {
  DrawBeam(child, endeffect, start, end, engine::Time::deltaTime());
}

void LightingLineCtrl::Awake() {
  if (engine::Transform* c = transform()->Find("child")) {
    child = c->gameObject()->GetComponent<engine::LineRenderer>();
    if (child) child->SetSortingLayerName("Hit");
  }
  endeffect = transform()->Find("break");
  ps = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void LightingLineCtrl::Init(engine::Transform* start, engine::Component* targetEntity) {
  ball_child = start;
  target = targetEntity;
  // Drawn at once, so the beam is in place before the first Update.
  Draw();
}

void LightingLineCtrl::Update() { Draw(); }

void LightingLineCtrl::Draw() {
  engine::Transform* start = ball_child.Get();
  engine::Component* entity = target.Get();
  // Both ends are fetched again on every draw; once either is gone the line is left as it was last
  // drawn.
  if (start == nullptr || entity == nullptr) return;
  engine::Transform* node = Zek::link::EntityVisualLink::Get().effectNode(entity);
  if (node == nullptr) return;
  DrawBeam(child, endeffect, start->position(), node->position(), engine::Time::deltaTime());
}

void ThunderLineCtrl::Awake() {
  child = transform()->Find("line");
  meshes = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  for (engine::MeshRenderer* mesh : meshes) mesh->SetSortingLayerName("BulletEffect");
}

void ThunderLineCtrl::UpdateEntity(engine::Component* fromEntity, engine::Component* toEntity) {
  auto& link = Zek::link::EntityVisualLink::Get();
  // The marks go on before Draw, which does nothing unless both entities carry them.
  if (fromEntity) link.setThunderLine(fromEntity, true);
  if (toEntity) link.setThunderLine(toEntity, true);
  from = fromEntity;
  to = toEntity;
  Draw();
}

void ThunderLineCtrl::Update() { Draw(); }

void ThunderLineCtrl::Draw() {
  engine::Component* a = from.Get();
  engine::Component* b = to.Get();
  if (a == nullptr || b == nullptr || child == nullptr) return;
  auto& link = Zek::link::EntityVisualLink::Get();
  if (!link.hasThunderLine(a) || !link.hasThunderLine(b)) return;
  engine::Transform* deadA = link.deadNode(a);
  engine::Transform* deadB = link.deadNode(b);
  if (deadA == nullptr || deadB == nullptr) return;
  frompos = deadA->position() + engine::Vector3{0, 0.5f, 0};
  topos = deadB->position() + engine::Vector3{0, 0.5f, 0};
  // Position comes before LookAt, since the direction is taken from where the transform stands.
  transform()->SetPosition(frompos);
  transform()->LookAt(topos);
  const engine::Vector3 d = topos - frompos;
  engine::Vector3 scale = child->localScale();
  // Only x is stretched, at 0.6 per unit of distance: ends 5 units apart give a scale of 3.
  scale.x = 0.6f * std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  child->SetLocalScale(scale);
}

namespace {
// The thunder-line, lightning-line and fire-line effect templates carry
// their beams by name.
const bool kBeamLineRegistered = [] {
  engine::ComponentTypes::Register<FireLineCtrl>("FireLineCtrl");
  engine::ComponentTypes::Register<ThunderLineCtrl>("ThunderLineCtrl");
  engine::ComponentTypes::Register<LightingLineCtrl>("LightingLineCtrl");
  // The result only gives the constant a value, so that the registration runs during static
  // initialization.
  return true;
}();
}  // namespace
