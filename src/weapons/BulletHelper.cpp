// The red decals, the effect placements by id and by name, the target tips
// and the weapon model builder.
#include "weapons/BulletHelper.h"

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "framework/pools/AutoTimers.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/visual/MarkerHelpers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace {

// Places warning decals and bullet effects and builds bullet models, all through static functions
// that keep no state. Decals and effects by id start in Play, which gets the object from the
// entity or from the room's effects; the caller then sets position, scale, yaw and lifetime.
// Effects by name come from CreateBulletFX instead. Target tips and models are loaded from
// templates or the effect pool, and a null result is passed on wherever no object could be made.
bool BulletHelperIsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

void BulletHelperDespawn(engine::GameObject* o, float duration) {
  // An object without an AutoDespawn on itself keeps whatever lifetime it has; the duration is
  // then ignored.
  if (auto* d = o->GetComponent<AutoDespawn>()) d->SetDespawnTime(duration);
}

void BulletHelperYaw(engine::GameObject* o, float rotate) {
  o->transform()->SetLocalRotation(engine::Quaternion::Yaw(rotate));
}

}  // namespace

// With an entity the effect is the entity's own, so the pool parent and the rotation reset below
// apply only to the room's version.
engine::GameObject* BulletHelper::Play(EntityBase* entityBase, int32_t fxId) {
  if (entityBase != nullptr)
    return entityBase->PlayEffect(fxId, Vector3{}, engine::Quaternion(), HitType::Normal, true).Get();
  engine::GameObject* o = GameLogic::PlayEffectWithRet(fxId, Vector3{});
  if (o == nullptr) return nullptr;
  // Without a pool node the effect stays under the parent it came with.
  if (engine::GameObject* pool = GameNode::m_PoolParent()) o->transform()->SetParent(pool->transform());
  o->transform()->SetRotation(engine::Quaternion());
  return o;
}

engine::GameObject* BulletHelper::CreateTipRedCircle(EntityBase* entityBase, Vector3 startPos, float radius,
                                                     float duration) {
  engine::GameObject* o = Play(entityBase, kRedCircle);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  o->transform()->SetLocalScale(Vector3::One() * radius);
  // A duration of exactly 0.8 leaves the effect's despawn time untouched; other values overwrite
  // it.
  if (duration != 0.8f) BulletHelperDespawn(o, duration);
  return o;
}

engine::GameObject* BulletHelper::CreateTipRedQuad(EntityBase* entityBase, Vector3 startPos, float x, float z,
                                                   float rotate, float duration) {
  engine::GameObject* o = Play(entityBase, kRedQuad);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  // x and z stretch the quad along its own sides, and the yaw then turns it, so the sizes do not
  // follow the world axes.
  o->transform()->SetLocalScale({x, 1, z});
  BulletHelperYaw(o, rotate);
  BulletHelperDespawn(o, duration);
  return o;
}

// Takes no duration, so the fan's despawn time is not set here.
engine::GameObject* BulletHelper::CreateTipRedAdjustableFan(EntityBase* entityBase, Vector3 startPos, float angle,
                                                            float radius, float rotate) {
  engine::GameObject* o = Play(entityBase, kRedAdjustableFan);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  // The angle goes into the ring's fill and the radius into the scale, so the two can be changed
  // independently. The search includes inactive children.
  if (auto* ring = o->GetComponentInChildren<TargetTipRing>(true)) ring->UpdateFill(angle);
  o->transform()->SetLocalScale(Vector3::One() * radius);
  BulletHelperYaw(o, rotate);
  return o;
}

engine::GameObject* BulletHelper::CreateTipRedLine(EntityBase* entityBase, Vector3 startPos, float distance,
                                                   float rotate, float duration) {
  engine::GameObject* o = Play(entityBase, kRedLine);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  // The line has a fixed width scale of 3, and only its length follows the distance.
  o->transform()->SetLocalScale({3, 1, distance});
  BulletHelperYaw(o, rotate);
  BulletHelperDespawn(o, duration);
  return o;
}

engine::GameObject* BulletHelper::CreateTipRedAdjustableLine(EntityBase* entityBase, Vector3 startPos, float distance,
                                                             float rotate, float totalDuration, float changeDuration,
                                                             float width, float startDis) {
  engine::GameObject* o = Play(entityBase, kRedAdjustableLine);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  BulletHelperYaw(o, rotate);
  BulletHelperDespawn(o, totalDuration);
  // Length and width go to the line component, not to the object's scale. totalDuration limits the
  // object's life, while changeDuration is handed to the line.
  if (auto* line = o->GetComponentInChildren<TargetAdjustableLine>(true))
    line->UpdateLineInfo(distance, changeDuration, width, startDis);
  return o;
}

engine::GameObject* BulletHelper::CreateBulletFx(EntityBase* entityBase, int32_t fxId, Vector3 startPos,
                                                 Vector3 lookPoint, engine::Transform* parent) {
  engine::GameObject* o = Play(entityBase, fxId);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  if (parent != nullptr) o->transform()->SetParent(parent, true);
  // A look point of exactly (0, 0, 0) means no look point and leaves the rotation alone, so an
  // effect cannot be aimed at the world origin this way. It runs after positioning, because the
  // direction depends on where the effect stands.
  if (!BulletHelperIsZero(lookPoint)) o->transform()->LookAt(lookPoint);
  return o;
}

engine::GameObject* BulletHelper::CreateBulletFxWithRotation(EntityBase* entityBase, int32_t fxId, Vector3 startPos,
                                                             engine::Quaternion rotation, engine::Transform* parent) {
  engine::GameObject* o = Play(entityBase, fxId);
  if (o == nullptr) return nullptr;
  // The rotation is always applied here, unlike the look point version, where zero means none.
  o->transform()->SetPositionAndRotation(startPos, rotation);
  if (parent != nullptr) o->transform()->SetParent(parent, true);
  return o;
}

// The name is the last part of the path: "abc" asks for "game/bulletcreate/abc".
engine::GameObject* BulletHelper::CreateBulletFX(const std::string& fxName) {
  return GameLogic::MapEffectGet("game/bulletcreate/" + fxName);
}

engine::GameObject* BulletHelper::CreateBulletFxByNameWithLookPoint(const std::string& fxId, Vector3 startPos,
                                                                    Vector3 lookPoint) {
  engine::GameObject* o = CreateBulletFX(fxId);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startPos);
  if (!BulletHelperIsZero(lookPoint)) o->transform()->LookAt(lookPoint);
  return o;
}

engine::GameObject* BulletHelper::CreateBulletFxByNameWithRotation(const std::string& fxId, Vector3 startPos,
                                                                   engine::Quaternion rotation) {
  engine::GameObject* o = CreateBulletFX(fxId);
  if (o == nullptr) return nullptr;
  o->transform()->SetPositionAndRotation(startPos, rotation);
  return o;
}

// Returns null when the template is missing. Otherwise the caller gets a tip with a neutral local
// transform and must activate it before it shows.
engine::GameObject* BulletHelper::InitTargetTip(const std::string& tip) {
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>("Game/UI/" + tip);
  if (!asset) return nullptr;
  engine::GameObject* o = engine::Instantiate(asset).Get();
  if (o == nullptr) return nullptr;
  o->transform()->SetLocalScale(Vector3::One());
  o->transform()->SetLocalRotation(engine::Quaternion());
  o->transform()->SetLocalPosition({});
  // Switched off before it is handed to the effect cache.
  o->SetActive(false);
  GameLogic::EffectCache(o);
  return o;
}

engine::GameObject* BulletHelper::InitTargetRing(float angle) {
  engine::GameObject* o = InitTargetTip("Target_AdjustableFan");
  if (o == nullptr) return nullptr;
  // The ring is found although the tip is already inactive, since the search includes inactive
  // objects.
  if (auto* ring = o->GetComponentInChildren<TargetTipRing>(true)) ring->UpdateFill(angle);
  return o;
}

engine::GameObject* BulletHelper::CloneEmptyModel() {
  auto empty = ResourceManager1::Load<engine::ObjectTemplate>("Game/BulletModels/Empty");
  return empty ? engine::Instantiate(empty).Get() : nullptr;
}

void BulletHelper::ScaleTrails(engine::GameObject* o, float scale) {
  for (engine::TrailRenderer* t : o->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    // The widths are multiplied in place, so a second call on the same object adds up: a scale of
    // 0.5 used twice leaves a quarter of the width.
    t->startWidth *= scale;
    t->endWidth *= scale;
    t->SetSortingLayerName("BulletEffect");
  }
}

void BulletHelper::ClearTrails(engine::GameObject* o) {
  for (engine::TrailRenderer* t : o->GetComponentsInChildren<engine::TrailRenderer>(true)) t->Clear();
}

// Reuses a child of the parent that carries the model's name, or builds one. Null comes back for a
// missing row, an empty ModelID, a missing parent, or when even the empty model cannot be made.
engine::Transform* BulletHelper::Init_Model(const TableTool::Weapon_weapon* m_Data, engine::Transform* parent) {
  if (m_Data == nullptr || m_Data->ModelID.empty() || parent == nullptr) return nullptr;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    engine::Transform* c = parent->GetChild(i);
    // The name set further down is what makes this match work on the next call.
    if (c != nullptr && c->gameObject()->name() == m_Data->ModelID) {
      // A reused model is only switched on; returning here keeps its trails from being scaled a
      // second time.
      c->gameObject()->SetActive(true);
      return c;
    }
  }
  const std::string path = "Game/BulletModels/" + m_Data->ModelID;
  engine::GameObject* o = GameLogic::EffectGet(path);
  // A missing model is reported and replaced by the empty one. The replacement gets the wanted
  // name too, so later calls for this parent find it and do not report again.
  if (o == nullptr) {
    BulletWorld::Report("BulletBase_Model", "Init_Model BulletID:" + std::to_string(m_Data->WeaponID) +
                                                " path:" + path + " model:" + m_Data->ModelID + " is not found!!!");
    o = CloneEmptyModel();
  }
  if (o == nullptr) return nullptr;
  // Survivor mode has its own scale column in the row.
  const float scale = BulletWorld::IsSurvivor() ? m_Data->ModelScaleSurvivor : m_Data->ModelScale;
  o->SetName(m_Data->ModelID);
  GameTools::SetParentNormal(o->transform(), parent);
  // Set after the parent, so that the scale from the row is the one that remains.
  o->transform()->SetLocalScale(Vector3::One() * scale);
  ScaleTrails(o, scale);
  return o->transform();
}
