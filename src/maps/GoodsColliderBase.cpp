/*
 * Polls for the hero under a trap's box and hands each hit to m_Goods as ChildTriggerEnter. It
 * reports no exits, and does nothing until m_Goods is set.
 */
#include "maps/GoodsColliderBase.h"

#include "maps/GoodsBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

void GoodsColliderBase::Update() {
  const float now = engine::Time::time();
  // Starting lasttime at -1 lets a first frame at time 0 through.
  if (now <= lasttime || m_Goods == nullptr) return;  // game time stands still
  lasttime = now;
  auto* box = gameObject()->GetComponent<engine::BoxCollider>();
  if (box == nullptr) return;
  const engine::Vector3 scale = transform()->lossyScale();
  const engine::Vector3 size = box->size();
  // The cast takes half extents in world scale: size 2 at scale 1.5 gives 1.5.
  const engine::Vector3 half{size.x * scale.x * 0.5f, size.y * scale.y * 0.5f, size.z * scale.z * 0.5f};
  const auto hits = engine::Physics::BoxCastAll(transform()->position(), half, {0, 1, 0}, transform()->rotation(), 0.0f,
                                                engine::LayerMask::GetMask("Player"));
  for (const auto& hit : hits)
    if (hit.collider != nullptr) m_Goods->ChildTriggerEnter(hit.collider->gameObject());
}
