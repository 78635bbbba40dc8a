// The per-frame chaining flight and the retargeting at each enemy hit.
#include "weapons/BulletDecorate5485.h"

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace GameAI::AIBulletDecorate {

namespace {

// Steers a bullet from a component beside it by moving the shared object toward a chosen entity.
// SetDecoration sets the starting state and, through HookHits, makes enemy hits call ChangeEntity,
// which picks the next target; Update then runs the virtual Fly while flying_ holds.
// BulletDecorate5485 starts without a target along a given direction, while BulletDecorate5486
// starts on an entity and follows its height too. Awake must have found the bullet before
// SetDecoration, or no hit is hooked.
Vector3 Anchor(EntityBase* e) {
  if (e->m_Body.Get() != nullptr)
    if (engine::Transform* t = e->m_Body->EffectMask()) return t->position();
  return e->position();
}

bool Alive(EntityBase* e) { return e != nullptr && !e->GetIsDead(); }

}  // namespace

void BulletDecorate5485::Awake() { bulletBase = gameObject()->GetComponent<BulletBase>(); }

void BulletDecorate5485::HookHits() {
  if (BulletBase* b = bulletBase.Get()) {
    // The callback holds a Ref and not a bare this, so a hit reported after the component is gone
    // does nothing.
    engine::Ref<BulletDecorate5485> self(this);
    b->OnHitEnemy = [self](EntityBase* hit) {
      if (BulletDecorate5485* d = self.Get()) d->ChangeEntity(hit);
    };
  }
}

void BulletDecorate5485::SetDecoration(EntityBase* entities, Vector3 dir, bool split) {
  startEntity = entities;
  // Without a first target the ball keeps to initDir until a hit picks one.
  entity = nullptr;
  initDir = dir;
  isSplit = split;
  HookHits();
  dir_ = initDir;
  flying_ = true;
}

void BulletDecorate5485::ChangeEntity(EntityBase* entityBase) {
  EntityManager* m = BulletWorld::Entities();
  // A null target is allowed here: Fly then holds the last heading.
  entity = m != nullptr ? m->FindNearAliveArrowEjectEntity(entityBase, 99) : nullptr;
}

void BulletDecorate5485::Update() {
  if (!flying_) return;
  // Once the bullet is gone the flight stays off until SetDecoration starts it again.
  if (bulletBase.Get() == nullptr) {
    flying_ = false;
    return;
  }
  Fly();
}

void BulletDecorate5485::Fly() {
  engine::Transform* t = transform();
  const Vector3 p = t->position();
  if (EntityBase* e = entity.Get(); Alive(e)) {
    const Vector3 a = Anchor(e);
    // Leaves y out, so an anchor above or below the ball does not tilt its heading.
    const Vector3 d(a.x - p.x, 0, a.z - p.z);
    // Level with the anchor the length is 0 and gives no direction, so the previous one stays.
    if (d.Magnitude() > 0) dir_ = d.Normalized();
  }
  t->SetPosition(p + dir_ * (flySpeed * engine::Time::deltaTime()));
}

void BulletDecorate5486::SetDecoration(EntityBase* entities) {
  startEntity = entities;
  entity = entities;
  HookHits();
  // With the defaults 12 and 2 the speed is drawn from the range 10 to 14, once per SetDecoration.
  speed = flySpeed + GameLogic::Random(-speedAddOffset, speedAddOffset);
  // A starting heading for when the entity is null, dead or ignored from the first frame.
  dir_ = Vector3(1, 0, 0);
  flying_ = true;
}

void BulletDecorate5486::Fly() {
  engine::Transform* t = transform();
  const Vector3 p = t->position();
  EntityBase* e = entity.Get();
  BulletBase* b = bulletBase.Get();
  // While the target is the entity the bullet ignores, the heading is held, so the ball does not
  // turn back into it.
  if (Alive(e) && (b == nullptr || e != b->IgnoreEntity())) {
    const Vector3 d = Anchor(e) - p;
    if (d.Magnitude() > 0) dir_ = d.Normalized();
  }
  t->SetPosition(p + dir_ * (speed * engine::Time::deltaTime()));
}

namespace {
const bool kBulletDecorate5485Registered = [] {
  engine::ComponentTypes::Register<BulletDecorate5485>("BulletDecorate5485")
      .Field("flySpeed", &BulletDecorate5485::flySpeed);
  engine::ComponentTypes::Register<BulletDecorate5486>("BulletDecorate5486")
      .Field("flySpeed", &BulletDecorate5485::flySpeed)
      .Field("speedAddOffset", &BulletDecorate5486::speedAddOffset);
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBulletDecorate
