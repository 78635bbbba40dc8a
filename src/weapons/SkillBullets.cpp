// Flight, walls and looks of the skill weapons' bullets.
#include "weapons/SkillBullets.h"

#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "tables/Weapon_weapon.h"

using engine::Vector3;

namespace {

// One step along the heading, the height kept.
void StepAlong(BulletBase& b, float d) {
  // Refreshed before use, because the returning blade changes bulletAngle just before it calls
  // this.
  b.UpdateMoveDirection();
  Vector3 p = b.transform()->position();
  p.x += b.moveDirection.x * d;
  p.z += b.moveDirection.z * d;
  b.transform()->SetPosition(p);
}

// RotateSpeed is added once per call and not scaled by time, so the turning rate follows the
// number of updates.
void Spin(BulletBase& b) {
  if (b.childMesh == nullptr || b.m_Data == nullptr) return;
  const Vector3 e = b.childMesh->localEulerAngles();
  b.childMesh->SetLocalEulerAngles({e.x, e.y + b.m_Data->RotateSpeed, e.z});
}

void TrailTimes(BulletBase& b, bool show) {
  if (b.mTrailCtrl) b.mTrailCtrl->SetTrailTime(show ? 2.0f : 1.0f);
}

}  // namespace

// ---- Returning blade -------------------------------------------------------------------------

void Bullet8001::OnInit() {
  // state 0 is the way out, 1 the way home; the reset lets the next life turn back again.
  HitWallAction = [this](engine::Collider* c) { OnThroughWalls(c); };
  state = 0;
}

void Bullet8001::OnUpdate() {
  if (!bbMoveEnable || m_Data == nullptr) return;
  EntityBase* shooter = m_Entity.Get();
  // The heading is taken anew on each update, so the blade follows a shooter who moves. If the
  // shooter is gone it keeps its last angle.
  if (state == 1 && shooter != nullptr) {
    const Vector3 d = shooter->position() - transform()->position();
    bulletAngle = Zek::Util::Utils::getAngle(d.x, d.z);
  }
  StepAlong(*this, FrameDistance());
  OnRotate();
  // Checked after the step, against the new position. No distance is added up in this method, so
  // coming within 2 units of the shooter is the only thing here that ends the flight.
  if (state == 1 && shooter != nullptr) {
    Vector3 d = shooter->position() - transform()->position();
    if (d.Magnitude() < 2) overDistance();
  }
}

void Bullet8001::OnRotate() { Spin(*this); }

void Bullet8001::OnThroughWalls(engine::Collider* /*collider*/) {
  // Only the first wall turns the blade; on the way home walls change nothing here.
  if (state != 0) return;
  mHitList.clear();
  // Set before the shooter is looked up, so the turn counts even without one: effect and bonus are
  // then skipped, and later walls are still ignored.
  state = 1;
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr) return;
  shooter->PlayEffect(1008001, transform()->position());
  if (shooter->m_EntityData) {
    const float back = shooter->m_EntityData->attribute->WeaponRoundBackAttackPercent.Value;
    // The bonus is passed as a factor: a value of 0.3 becomes 1.3.
    if (back > 0) mBulletTransmit.AddAttackRatio(1 + back);
  }
}

// ---- Plain bullet ----------------------------------------------------------------------------

void Bullet8002::OnThroughTrailShow(bool show) { TrailTimes(*this, show); }

// ---- Spinning blade --------------------------------------------------------------------------

void Bullet8003::SetCallbacks() {
  meshAlphaAction = [this](float v) { OnMeshAlpha(v); };
  HitWallAction = [this](engine::Collider* c) { OnHitWalls(c); };
  OnTrailShowEvent = [this](bool show) { OnTrailShowEvents(show); };
}

void Bullet8003::AwakeInit() { SetCallbacks(); }

void Bullet8003::OnInit() {
  // Every life starts with a fresh wall action; the blade keeps its own.
  SetCallbacks();
  auto* renderer =
      childMesh != nullptr ? childMesh->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  // The material and its colour are read once and kept for later lives. Reading the colour again
  // after a fade would store the faded alpha as the original.
  if (!mMaterial && renderer != nullptr && renderer->sharedMaterial()) {
    mMaterial = renderer->sharedMaterial();
    bHasColor = mMaterial->HasProperty("_Color");
    if (bHasColor) meshColor = mMaterial->GetColor("_Color");
  }
  // Undoes the alpha that OnMeshAlpha left on the material in an earlier life.
  if (mMaterial && bHasColor) mMaterial->SetColor("_Color", meshColor);
  if (renderer != nullptr && mMaterial) renderer->SetSharedMaterial(mMaterial);
  // Looked up afresh in each life, so the three pointers belong to the current model, or are null
  // when a node is absent.
  engine::Transform* model = mBulletModel;
  trailattparent = model != nullptr ? model->Find("child/child/trailattparent") : nullptr;
  trailtran = model != nullptr ? model->Find("child/child/trail") : nullptr;
  trailrender = trailtran != nullptr ? trailtran->gameObject()->GetComponent<engine::TrailRenderer>() : nullptr;
}

void Bullet8003::OnUpdate() {
  if (!bbMoveEnable || m_Data == nullptr) return;
  // Taken once, so that the distance moved and the distance counted agree. Counting from 0 with
  // mDistance 10 and steps of 0.3, the flight ends on update 34, at 10.2.
  const float d = FrameDistance();
  StepAlong(*this, d);
  Spin(*this);
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

void Bullet8003::OnHitWalls(engine::Collider* /*collider*/) {
  // The effect needs the shooter, the rebound does not: a blade whose shooter is gone still calls
  // Catapult.
  if (EntityBase* shooter = m_Entity.Get()) shooter->PlayEffect(1408003, transform()->position());
  Catapult();
}

void Bullet8003::OnMeshAlpha(float value) {
  if (!mMaterial) return;
  if (bHasColor) {
    // Works on a copy, so meshColor keeps the original alpha for the next life and repeated calls
    // do not build on each other.
    engine::Color c = meshColor;
    c.a = value;
    mMaterial->SetColor("_Color", c);
  }
  if (childMesh != nullptr)
    if (auto* r = childMesh->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true))
      r->SetSharedMaterial(mMaterial);
}

void Bullet8003::OnTrailShowEvents(bool show) {
  if (trailtran != nullptr) trailtran->gameObject()->SetActive(show);
  // Cleared on showing as well as hiding; otherwise points from an earlier place could be joined
  // to the new ones in a streak.
  if (trailrender != nullptr) trailrender->Clear();
}

void Bullet8003::OnThroughTrailShow(bool show) { TrailTimes(*this, show); }

// Falls back to the bullet's own transform, so a model without the node still yields a parent.
engine::Transform* Bullet8003::GetTrailAttParent() { return trailattparent != nullptr ? trailattparent : transform(); }

namespace {
const bool kSkillBulletsRegistered = [] {
  engine::ComponentTypes::Register<Bullet8001>("Bullet8001");
  engine::ComponentTypes::Register<Bullet8002>("Bullet8002");
  engine::ComponentTypes::Register<Bullet8003>("Bullet8003");
  return true;
}();
}  // namespace
