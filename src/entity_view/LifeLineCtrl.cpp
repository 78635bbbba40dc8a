/*
 * Every frame while started, stretches a line and two end effects between the effect nodes of two
 * entities and scrolls the line's texture. Awake looks up the parts by child name, UpdateEntity
 * sets the pair and the flag that lets Update draw, and Update gives the object back through Cache
 * once the pair is broken.
 */
#include "entity_view/LifeLineCtrl.h"

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kLifeLineCtrlRegistered = [] {
  engine::ComponentTypes::Register<LifeLineCtrl>("LifeLineCtrl");
  return true;
}();

engine::Vector3 EffectNode(EntityBase* e) {
  return e->m_Body != nullptr ? e->m_Body->EffectMask()->position() : e->position();
}
}  // namespace

void LifeLineCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("LifeBeamStart")) mStartObj = t->gameObject();
  if (engine::Transform* t = transform()->Find("LifeBeamEnd")) mEndObj = t->gameObject();
  if (engine::Transform* t = transform()->Find("Life Beam"))
    line = t->gameObject()->GetComponent<engine::LineRenderer>();
  if (line != nullptr) line->SetSortingLayerName("Hit");
}

void LifeLineCtrl::UpdateEntity(EntityBase* source, EntityBase* target) {
  m_Entity = source;
  entity = target;
  bStart = true;
}

void LifeLineCtrl::Cache() {
  bStart = false;
  GameLogic::EffectCache(gameObject());
}

void LifeLineCtrl::Update() {
  if (!bStart) return;
  if (m_Entity == nullptr || entity == nullptr || m_Entity->GetIsDead() || entity->GetIsDead()) {
    if (mCacheEvent) {
      // Runs a copy, so the callback may clear or replace mCacheEvent without destroying the
      // function being executed.
      std::function<void()> event = mCacheEvent;
      event();
    }
    // Clears bStart, so the callback is not called again unless UpdateEntity restarts the beam.
    Cache();
    return;
  }
  const engine::Vector3 to = EffectNode(entity.Get());
  transform()->LookAt(to);
  if (mStartObj != nullptr) mStartObj->transform()->SetPosition(EffectNode(m_Entity.Get()));
  if (mEndObj != nullptr) mEndObj->transform()->SetPosition(to);
  if (line == nullptr) return;
  const engine::Vector3 from = mStartObj != nullptr ? mStartObj->transform()->position() : EffectNode(m_Entity.Get());
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);
  if (auto material = line->material()) {
    // A beam 12 units long gets 12 / 3 = 4 repeats, so the texture is not stretched as the
    // entities move apart.
    material->SetMainTextureScale({(to - from).Magnitude() / kUnitsPerRepeat, 1});
    engine::Vector2 offset = material->mainTextureOffset();
    offset.x -= kScrollSpeed * engine::Time::deltaTime();
    material->SetMainTextureOffset(offset);
  }
}
