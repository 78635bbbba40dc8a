/*
 * Gives an entity child colliders that copy its own hit shape, and uses them to keep its moves out
 * of map obstacles. Init finds the entity's collider, stores its unscaled size and then builds the
 * children, so it must run before the other calls have anything to act on. The children are kept
 * twice: as objects in childObjects_ for scaling and destruction, and as components in maps by
 * name for switching. WallBody reads their on/off state afresh for each query, so switching a
 * child changes what WallStep collides with at once.
 */
#include "entities/EntityHitCtrl.h"

#include <array>
#include <string_view>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"

namespace {

struct WallPair {
  std::string_view child;
  std::string_view wall;
};
constexpr std::array<WallPair, 3> kWalls{{
    {EntityBase::Entity2MapOutWall, "MapOutWall"},
    {EntityBase::Entity2Stone, "Stone"},
    {EntityBase::Entity2Water, "Waters"},
}};

// An unknown layer name gives 0, which adds nothing to a mask; shifting by a negative layer number
// would be undefined.
int32_t LayerBit(std::string_view name) {
  const int layer = engine::LayerMask::NameToLayer(name);
  return layer >= 0 ? int32_t{1} << layer : 0;
}

// The obstacle layer that a map child of the name meets; 0 for other names.
int32_t WallOf(const std::string& child) {
  for (const WallPair& w : kWalls) {
    if (child == w.child) return LayerBit(w.wall);
  }
  return 0;
}

// Adds the walls of the children that are on; the first such child is the body.
template <class Map>
void OnChildren(const Map& children, int32_t& mask, engine::Collider*& body) {
  // The map iterates in name order, so which child becomes the body depends on the names and not
  // on the order of creation.
  for (const auto& [name, c] : children) {
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    const int32_t wall = WallOf(name);
    if (wall == 0) continue;
    mask |= wall;
    // A body found in an earlier map is kept, which lets WallBody run this over all three maps in
    // turn.
    if (body == nullptr) body = c;
  }
}

}  // namespace

void EntityHitCtrl::Init(EntityBase* entity) {
  m_Entity = entity;
  engine::GameObject* object = entity != nullptr ? entity->gameObject() : nullptr;
  if (object != nullptr) {
    m_BoxCollider = object->GetComponent<engine::BoxCollider>();
    m_SphereCollider = object->GetComponent<engine::SphereCollider>();
    m_CapsuleCollider = object->GetComponent<engine::CapsuleCollider>();
  }
  // These stored sizes are the base that SetBodyScale multiplies, so they have to be read before
  // the first scaling.
  if (m_BoxCollider != nullptr) box_scale = m_BoxCollider->size();
  if (m_SphereCollider != nullptr) sphere_scale = m_SphereCollider->radius();
  if (m_CapsuleCollider != nullptr) capsule_scale = m_CapsuleCollider->radius();
  InitCollider();
}

void EntityHitCtrl::InitCollider() {
  if (m_Entity == nullptr) return;
  BattleModuleData& run = GameLogic::BattleData();
  // Outside survivor mode, or in a gold dungeon, every entity gets the children. Otherwise only
  // the player's own entity does, and a boss while parkour mode is on.
  const bool make = m_Entity->IsSelf() || (m_Entity->m_Type == EntityType::Boss && run.IsEnterParkourMode()) ||
                    !GameLogic::BattleData().isEnterSurvivor() || run.IsEnterGoldDungeon();
  if (!make) return;
  for (const std::string_view name :
       {EntityBase::Entity2MapOutWall, EntityBase::Entity2Stone, EntityBase::Entity2Water}) {
    CreateCollider(std::string(name), std::string(name), 0);
  }
}

void EntityHitCtrl::CreateCollider(const std::string& name, const std::string& layer, float newRadius) {
  engine::GameObject* owner = m_Entity != nullptr ? m_Entity->gameObject() : nullptr;
  if (owner == nullptr) return;
  // The child hangs under the owner with an identity local transform, so it follows the owner's
  // position, rotation and scale.
  engine::Ref<engine::GameObject> child = engine::GameObject::Create(name, owner->transform());
  child->transform()->SetLocalPosition(engine::Vector3());
  child->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  child->transform()->SetLocalRotation(engine::Quaternion());
  const int id = engine::Physics::layers().NameToLayer(layer);
  if (id >= 0) child->SetLayer(id);
  // Stored before the shape is chosen, so RemoveColliders also destroys a child that got no
  // collider because the entity has none.
  childObjects_.push_back(child);
  // Only the first shape found is copied, in the order box, sphere, capsule. Each copy has its
  // centre brought down to local height 0.
  if (m_BoxCollider != nullptr) {
    auto* c = child->AddComponent<engine::BoxCollider>();
    engine::Vector3 centre = m_BoxCollider->center();
    centre.y = 0;
    c->SetCenter(centre);
    c->SetSize(m_BoxCollider->size());
    m_ChildsBoxCollider[name] = c;
  } else if (m_SphereCollider != nullptr) {
    auto* c = child->AddComponent<engine::SphereCollider>();
    engine::Vector3 centre = m_SphereCollider->center();
    centre.y = 0;
    c->SetCenter(centre);
    c->SetRadius(m_SphereCollider->radius());
    m_ChildsSphereCollider[name] = c;
  } else if (m_CapsuleCollider != nullptr) {
    auto* c = child->AddComponent<engine::CapsuleCollider>();
    engine::Vector3 centre = m_CapsuleCollider->center();
    centre.y = 0;
    c->SetCenter(centre);
    const float r = m_CapsuleCollider->radius();
    // newRadius can only widen the capsule: with a body radius of 0.5, 0.8 gives 0.8, while 0.3 or
    // 0 gives 0.5. Boxes and spheres ignore it.
    c->SetRadius(newRadius > 0 && newRadius > r ? newRadius : r);
    c->SetHeight(m_CapsuleCollider->height());
    c->SetDirection(m_CapsuleCollider->direction());
    m_ChildsCapsuleCollider[name] = c;
  }
}

// Works on the body and all children alike, so enabling also turns on a child that SetFlyOne had
// switched off.
void EntityHitCtrl::SetCollider(bool enable) {
  bEnable = enable;
  if (m_BoxCollider != nullptr) m_BoxCollider->SetEnabled(enable);
  if (m_SphereCollider != nullptr) m_SphereCollider->SetEnabled(enable);
  if (m_CapsuleCollider != nullptr) m_CapsuleCollider->SetEnabled(enable);
  for (auto& [name, c] : m_ChildsBoxCollider) c->SetEnabled(enable);
  for (auto& [name, c] : m_ChildsSphereCollider) c->SetEnabled(enable);
  for (auto& [name, c] : m_ChildsCapsuleCollider) c->SetEnabled(enable);
}

void EntityHitCtrl::SetFlyOne(const std::string& name, bool flying) {
  if (auto it = m_ChildsBoxCollider.find(name); it != m_ChildsBoxCollider.end()) it->second->SetEnabled(!flying);
  if (auto it = m_ChildsSphereCollider.find(name); it != m_ChildsSphereCollider.end()) {
    it->second->SetEnabled(!flying);
  }
  if (auto it = m_ChildsCapsuleCollider.find(name); it != m_ChildsCapsuleCollider.end()) {
    it->second->SetEnabled(!flying);
  }
}

void EntityHitCtrl::SetTrigger(bool on) {
  // Requests are counted, so calls must come in pairs: on, on, off leaves 1 and the body stays a
  // trigger until the second off. The children are not touched.
  triggerCount += on ? 1 : -1;
  const bool trigger = triggerCount > 0;
  if (m_BoxCollider != nullptr) m_BoxCollider->SetTrigger(trigger);
  if (m_SphereCollider != nullptr) m_SphereCollider->SetTrigger(trigger);
  if (m_CapsuleCollider != nullptr) m_CapsuleCollider->SetTrigger(trigger);
}

bool EntityHitCtrl::GetTrigger() const {
  if (m_BoxCollider != nullptr) return m_BoxCollider->isTrigger();
  if (m_CapsuleCollider != nullptr) return m_CapsuleCollider->isTrigger();
  if (m_SphereCollider != nullptr) return m_SphereCollider->isTrigger();
  // An entity without any collider counts as a trigger.
  return true;
}

bool EntityHitCtrl::GetColliderTrigger() const {
  return m_CapsuleCollider != nullptr && m_CapsuleCollider->isTrigger();
}

// With no scales recorded the product is 1, which leaves the base sizes unchanged.
float EntityHitCtrl::ScaleFactor() const {
  float f = 1;
  for (const float s : scales) f *= s;
  return f;
}

void EntityHitCtrl::SetBodyScale(float scale) {
  scales.push_back(scale);
  const float f = ScaleFactor();
  if (m_BoxCollider != nullptr) m_BoxCollider->SetSize(box_scale * f);
  if (m_SphereCollider != nullptr) m_SphereCollider->SetRadius(sphere_scale * f);
  if (m_CapsuleCollider != nullptr) m_CapsuleCollider->SetRadius(capsule_scale * f);
}

void EntityHitCtrl::SetCollidersScale(float scale) {
  SetBodyScale(scale);
  for (engine::Ref<engine::GameObject>& child : childObjects_) {
    // The children take this call's value directly as their local scale, not the accumulated
    // factor.
    if (child != nullptr) child->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  }
}

float EntityHitCtrl::GetColliderHeight() const {
  return m_CapsuleCollider != nullptr ? m_CapsuleCollider->height() : 0.0f;
}

float EntityHitCtrl::GetCollidersSize() const {
  return m_CapsuleCollider != nullptr ? m_CapsuleCollider->radius() : 0.0f;
}

void EntityHitCtrl::RemoveColliders() {
  for (engine::Ref<engine::GameObject>& child : childObjects_) {
    if (child != nullptr) engine::Destroy(child);
  }
  childObjects_.clear();
  // The maps hold plain pointers to components of the objects just destroyed, so they must be
  // emptied together with the list.
  m_ChildsBoxCollider.clear();
  m_ChildsSphereCollider.clear();
  m_ChildsCapsuleCollider.clear();
}

// ---- Walls -------------------------------------------------------------------------

int32_t EntityHitCtrl::AllWallsMask() {
  int32_t mask = 0;
  for (const WallPair& w : kWalls) mask |= LayerBit(w.wall);
  return mask;
}

int32_t EntityHitCtrl::WallsMask() const {
  int32_t mask = 0;
  WallBody(mask);
  return mask;
}

// Layers are added to `mask` and never cleared from it, so the caller starts from 0. Boxes are
// searched first, then spheres, then capsules.
engine::Collider* EntityHitCtrl::WallBody(int32_t& mask) const {
  engine::Collider* body = nullptr;
  OnChildren(m_ChildsBoxCollider, mask, body);
  OnChildren(m_ChildsSphereCollider, mask, body);
  OnChildren(m_ChildsCapsuleCollider, mask, body);
  return body;
}

engine::Vector3 EntityHitCtrl::WallStep(engine::Vector3 delta) const {
  // The children are copies of one shape, so one of them stands for all
  // against the walls any of them meets.
  int32_t mask = 0;
  const engine::Collider* body = WallBody(mask);
  if (body == nullptr || mask == 0) return delta;
  return engine::Physics::Slide(*body, delta, mask);
}
