#include "framework/visual/BeamLine.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

void DrawBeam(engine::LineRenderer* line, engine::Transform* endEffect, engine::Vector3 s, engine::Vector3 e,
              float delta) {
  if (line == nullptr) return;
  line->SetPositionCount(2);
  line->SetPosition(0, s);
  line->SetPosition(1, e);
  const float dx = e.x - s.x, dy = e.y - s.y, dz = e.z - s.z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (auto m = line->material()) {
    m->SetTextureScale("_MainTex", engine::Vector2{d / 3, 1});
    engine::Vector2 off = m->GetTextureOffset("_MainTex");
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
