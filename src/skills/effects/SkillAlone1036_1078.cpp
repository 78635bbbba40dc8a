// Walking shots, timed lightning, the fire line, the shoulder turret, shots
// at a random enemy and meteors by chance.
#include "skills/effects/SkillAlone1036_1078.h"

#include <cmath>
#include <string>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "framework/clocks/TimeClock.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "framework/visual/BeamLine.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletSlopeBase.h"
#include "weapons/BulletTransmit.h"

// Makes the owner strike by itself, driven from three kinds of source: a per-frame update (1036,
// 1043), a repeating clock (1042, 1044, 1076) and the owner's attack event (1078). Installs read
// their arguments first and subscribe last, so a failed read leaves nothing registered, and the
// uninstall finds its flag or clock id unset. When the source fires, a handler picks a target or a
// place, then sends a hit or makes a bullet. Where a ratio applies, damage is worked out from the
// owner's base attack at that moment, so a change in attack counts from the next strike.
SKILLS_REGISTER_CLASS(SkillAlone1036);
SKILLS_REGISTER_CLASS(SkillAlone1042);
SKILLS_REGISTER_CLASS(SkillAlone1043);
SKILLS_REGISTER_CLASS(SkillAlone1044);
SKILLS_REGISTER_CLASS(SkillAlone1076);
SKILLS_REGISTER_CLASS(SkillAlone1078);

using engine::Vector3;
using Zek::Util::TimeClock;
using Zek::Util::Updater;

namespace {

// Gives 0 when there is no owner or it has no data, so the strike carries no damage instead of
// reading through null.
int64_t BaseAttack1036(EntityBase* owner) {
  return owner != nullptr && owner->m_EntityData ? owner->m_EntityData->GetAttackBase() : 0;
}

// The ratio of the owner's base attack, rounded up.
int64_t CeilAttack1036(EntityBase* owner, float ratio) {
  // A ratio of 0.35 on a base attack of 101 is 35.35 and gives 36. Callers that send a hit negate
  // the result.
  return Zek::Util::MathZek::CeilToInt(ratio * static_cast<float>(BaseAttack1036(owner)));
}

Vector3 EffectNode1036(EntityBase* e) { return e->m_Body ? e->m_Body->EffectMask()->position() : e->position(); }

}  // namespace

// ---- Walking shots ---------------------------------------------------------------------------

SkillAlone1036::~SkillAlone1036() { OnUninstall(); }

void SkillAlone1036::OnInstall() {
  // The interval must be above 0: OnUpdate takes it off the time in a loop, which would never end
  // with an interval of 0.
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, delaytime) || delaytime <= 0) return;
  hooked_ = true;
  Updater::AddUpdate("SkillAlone1036", Updater::UpdateCallback(this, &SkillAlone1036::OnUpdate));
}

void SkillAlone1036::OnUninstall() {
  // The destructor comes through here too, so the flag makes a second call, or one after a failed
  // install, do nothing.
  if (!hooked_) return;
  hooked_ = false;
  Updater::RemoveUpdate("SkillAlone1036", Updater::UpdateCallback(this, &SkillAlone1036::OnUpdate));
}

void SkillAlone1036::OnUpdate(float dt) {
  // These checks come before the time is added, so a frame spent standing neither advances nor
  // clears it.
  if (m_Entity == nullptr || !m_Entity->m_MoveCtrl || !m_Entity->m_MoveCtrl->IsMoving()) return;
  auto* aim = dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get());
  if (aim == nullptr || !m_Entity->m_Body) return;
  time += dt;
  // A loop, so a long frame still gives each shot it owes: with an interval of 0.5, a time of 0.4
  // and a frame of 0.7, 1.1 makes two bullets and leaves 0.1.
  while (time >= delaytime) {
    time -= delaytime;
    ++index;
    // Made at the body's local point (0, 1, 1): a little up and ahead.
    const Vector3 at = m_Entity->m_Body->transform()->TransformPoint(Vector3{0, 1, 1});
    // The starting point turns with the body while the yaw comes from the aim, so the two may
    // differ.
    BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, aim->GetCurrentAngle());
  }
}

// ---- Timed lightning -------------------------------------------------------------------------

SkillAlone1042::~SkillAlone1042() { OnUninstall(); }

void SkillAlone1042::OnInstall() {
  // Strike uses m_Entity unchecked, so a missing owner is turned away here, before the clock
  // exists.
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, delaytime) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, hitratio) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(2), 2, range) || delaytime <= 0 || m_Entity == nullptr)
    return;
  // The callback holds this object, so the clock must be unregistered before the object dies.
  clockindex = TimeClock::Register("SkillAlone1042", delaytime, [this] { Strike(); });
}

void SkillAlone1042::OnUninstall() {
  if (clockindex != 0) TimeClock::Unregister(clockindex);
  // Back to 0, so the destructor does not unregister the same clock again.
  clockindex = 0;
}

void SkillAlone1042::Strike() {
  EntityManager* registry = SkillHelper::Registry();
  EntityBase* target = registry != nullptr ? registry->GetNearEntity(*m_Entity, range, false, false) : nullptr;
  // With nobody in range this beat is lost; the clock runs on and the strike is not held over.
  if (target == nullptr) return;
  if (engine::GameObject* look = GameLogic::MapEffectGet(kLook)) look->transform()->SetPosition(EffectNode1036(target));
  // Set right before the hit, so the tracker already holds this name while the hit is dealt with.
  DamageTrackerMgr::Instance().SetDamageName("SkillAlone1042");
  // Damage goes out as a negative amount: ratio 0.5 of 75 is 37.5, rounded up to 38 and sent as
  // -38.
  GameLogic::SendHit_Skill(m_Entity, target, -CeilAttack1036(m_Entity, hitratio));
}

// ---- The fire line ---------------------------------------------------------------------------

SkillAlone1043::~SkillAlone1043() {
  if (hooked_) Updater::RemoveUpdate("SkillAlone1043", Updater::UpdateCallback(this, &SkillAlone1043::OnUpdate));
}

void SkillAlone1043::OnInstall() {
  // Argument 2 is read and not used.
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, attack_delaytime) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, hitratio) || m_Entity == nullptr || attack_delaytime <= 0)
    return;
  range = 10;
  line = GameLogic::EffectGet(kLine);
  // The component belongs to the line object and is only good as long as that is held. Without
  // either one, the hits and the buff still work.
  linectrl = line ? line->GetComponent<FireLineCtrl>() : nullptr;
  hooked_ = true;
  Updater::AddUpdate("SkillAlone1043", Updater::UpdateCallback(this, &SkillAlone1043::OnUpdate));
}

void SkillAlone1043::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Updater::RemoveUpdate("SkillAlone1043", Updater::UpdateCallback(this, &SkillAlone1043::OnUpdate));
  if (engine::GameObject* o = line.Get()) GameLogic::EffectCache(o);
  // Cleared along with linectrl, which points into the object just handed back.
  line = {};
  linectrl = nullptr;
  target = {};
}

void SkillAlone1043::Show(bool show) {
  // Kept even without a line object, since OnUpdate compares against it to notice a change.
  bLineShow = show;
  if (engine::GameObject* o = line.Get()) o->SetActive(show);
}

void SkillAlone1043::OnUpdate(float dt) {
  if (m_Entity == nullptr) return;
  find_time += dt;
  // find_time starts at 10, so the first frame searches at once. One interval comes off per frame,
  // so about the first twenty frames search in a row before the half-second rhythm sets in.
  if (find_time >= find_delaytime) {
    find_time -= find_delaytime;
    EntityManager* registry = SkillHelper::Registry();
    target = registry != nullptr ? registry->GetNearEntity(*m_Entity, range, false, false) : nullptr;
  }
  attack_time += dt;
  // At most one hit per frame, with the rest of the time carried over. The interval also runs
  // without a target, and a beat that finds none is lost.
  if (attack_time >= attack_delaytime) {
    attack_time -= attack_delaytime;
    // The kept target may have died since the last search.
    if (EntityBase* t = target.Get()) {
      DamageTrackerMgr::Instance().SetDamageName("SkillAlone1043");
      const float attack = static_cast<float>(BaseAttack1036(m_Entity));
      // Cut toward zero, unlike CeilAttack1036: 0.35 of 101 is 35.35 and is sent as -35.
      GameLogic::SendHit_Skill(m_Entity, t, -static_cast<int64_t>(std::trunc(hitratio * attack)));
    }
  }
  // Fetched again, because the hit above may have killed the target.
  EntityBase* t = target.Get();
  const bool show = t != nullptr && !t->GetIsDead();
  // Only a change between some target and none gets in here. Passing from one live target to
  // another moves the line without sending the buff again.
  if (show != bLineShow) {
    Show(show);
    if (show) GameLogic::SendBuff(t, m_Entity, kBuff, {});
  }
  if (show && linectrl != nullptr) linectrl->UpdateLine(EffectNode1036(m_Entity), EffectNode1036(t));
}

// ---- The shoulder turret ----------------------------------------------------------------------

SkillAlone1044::~SkillAlone1044() {
  if (clockindex != 0) TimeClock::Unregister(clockindex);
}

void SkillAlone1044::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, delaytime) || delaytime <= 0 || m_Entity == nullptr ||
      !m_Entity->m_Body)
    return;
  engine::GameObject* made = GameLogic::EffectGet("Game/SkillPrefab/SkillAlone" + std::to_string(ClassID()));
  // Without the turret no clock is started, so the effect stays idle.
  if (made == nullptr) return;
  good = made;
  engine::Transform* t = made->transform();
  t->SetParent(m_Entity->m_Body->EffectMask(), false);
  // The local pose is reset after parenting, so the turret sits exactly on the node and moves with
  // it.
  t->SetLocalPosition(Vector3(0, 0, 0));
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(Vector3(1, 1, 1));
  child = t->Find("child");
  clockindex = TimeClock::Register("SkillAlone1044", delaytime, [this] { Shoot(); });
}

void SkillAlone1044::OnUninstall() {
  // The clock goes first, so no shot is due once the turret is destroyed.
  if (clockindex != 0) TimeClock::Unregister(clockindex);
  clockindex = 0;
  // Destroyed, not pooled: the turret is not handed out again.
  if (engine::GameObject* o = good.Get()) engine::Destroy(o);
  good = {};
  child = {};
}

void SkillAlone1044::Shoot() {
  EntityManager* registry = SkillHelper::Registry();
  EntityBase* enemy = registry != nullptr ? registry->GetNearEntity(*m_Entity, 100, false, false) : nullptr;
  if (enemy == nullptr) return;
  BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kBullet);
  if (b == nullptr) return;
  engine::Transform* from = child.Get();
  // Placed before it is turned, since LookAt works from the current position. A turret without the
  // child node fires from the owner's position.
  b->mTransform->SetPosition(from != nullptr ? from->position() : m_Entity->position());
  b->mTransform->LookAt(enemy->position());
  b->SetBulletAttribute(BulletTransmit(m_Entity, kBullet, true));
}

// ---- Shots at a random enemy ----------------------------------------------------------------

SkillAlone1076::~SkillAlone1076() { OnUninstall(); }

void SkillAlone1076::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, bulletid) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, delaytime) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(2), 2, hitratio) || delaytime <= 0 || m_Entity == nullptr)
    return;
  engine::Log::Info("1076 create");
  clockindex = TimeClock::Register("SkillAlone1076", delaytime, [this] { Shoot(); });
}

void SkillAlone1076::OnUninstall() {
  if (clockindex != 0) TimeClock::Unregister(clockindex);
  clockindex = 0;
}

void SkillAlone1076::Shoot() {
  EntityManager* registry = SkillHelper::Registry();
  EntityBase* t = registry != nullptr ? registry->FindCanAttackRandom(*m_Entity) : nullptr;
  if (t == nullptr) return;
  const Vector3 from = m_Entity->position(), to = t->position();
  // The spread of up to 10 degrees either way shifts the starting point as well as the yaw,
  // because both use rota.
  const float rota = Zek::Util::Utils::getAngle(to.x - from.x, to.z - from.z) + GameLogic::Random(-10.0f, 10.0f);
  const float dx = to.x - from.x, dz = to.z - from.z;
  // The start is found by going back from the target by the distance less one. With the owner at
  // (0, 0), the target at z 10 and yaw 0, d is 9 and the start is z 1. With yaw 10 the start is
  // about (-1.56, 1.14), and the path still runs through the target.
  const float d = std::sqrt(dx * dx + dz * dz) - 1;
  const float back = (rota + 180) * 3.14159265f / 180.0f;
  // About one unit from the owner, on the line to the target, flying at it.
  const Vector3 at{to.x + d * std::sin(back), 1, to.z + d * std::cos(back)};
  if (BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, bulletid, at, rota))
    b->mBulletTransmit.SetAttack(CeilAttack1036(m_Entity, hitratio));
}

// ---- Meteors by chance --------------------------------------------------------------------------

void SkillAlone1078::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, bulletid) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, createweight) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(2), 2, hitratio) || m_Entity == nullptr)
    return;
  hooked_ = true;
  m_Entity->Event_OnAttack.Add({this, &SkillAlone1078::OnAttack});
}

void SkillAlone1078::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnAttack.Remove({this, &SkillAlone1078::OnAttack});
}

void SkillAlone1078::OnAttack() {
  // The roll is in percent: a weight of 30 lets through rolls up to 30, about three attacks in
  // ten.
  if (GameLogic::Random(0.0f, 100.0f) > static_cast<float>(createweight)) return;
  // Starts as the owner's position, so without a room map the meteor comes down there.
  Vector3 cell = m_Entity->position();
  if (MapCreator* map = GameLogic::RoomMap()) map->RandomItem(m_Entity->position(), 100, cell.x, cell.z);
  // Start and end share x and z, so the fall is straight down from kHeight to the ground.
  BulletSlopeBase* b = BulletPools::Bullet().CreateSlopeBullet(m_Entity, bulletid, Vector3{cell.x, kHeight, cell.z},
                                                               {cell.x, 0, cell.z});
  if (b != nullptr) b->mBulletTransmit.SetAttack(CeilAttack1036(m_Entity, hitratio));
}
