/*
 * Drives three bullets through the framework's start, update and teardown hooks: a blade that
 * spins with its hit box on for a set time, a shot that hops between nearby entities, and a beam
 * that strikes on a timer. Small helpers look up the battle hero and its tags, yielding null or
 * zero when there is none, and the beam takes its attack share, crit chance and kill rewards from
 * them. The beam's line and fire effects follow its target and return to the effect cache when its
 * time runs out or the bullet ends.
 */
#include "attacks/bullets/Bullet5472_5538.h"

#include <cmath>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

namespace {

EntityBase* BattleHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}
// The result is borrowed from the hero, so callers use it at once and do not store it.
EntityData* HeroData() {
  EntityBase* hero = BattleHero();
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData.get() : nullptr;
}
float HeroTagPercent(const char* name) {
  EntityData* d = HeroData();
  return d != nullptr ? d->GetTagPercent(name) : 0.0f;
}
int32_t HeroTagValue(const char* name) {
  EntityData* d = HeroData();
  return d != nullptr ? d->GetTagValue(name) : 0;
}
bool Living(EntityBase* e) { return e != nullptr && e->IsAlive() && !e->GetIsDead(); }

}  // namespace

// ---- Spinning blade -----------------------------------------------------------------------------

void Bullet5472::OnInit() {
  timer = 0;
  spinning_ = true;
  BoxEnable(true);
}

void Bullet5472::OnUpdate() {
  if (spinning_) {
    const float step = rotateSpeed * Zek::Util::Updater::delta();
    mTransform->Rotate(engine::Vector3(0, step, 0));
    // The effect is a separate object and gets the same step, which keeps it in line with the
    // blade.
    if (engine::GameObject* e = eff.Get()) e->transform()->Rotate(engine::Vector3(0, step, 0));
    timer += Zek::Util::Updater::delta();
    if (timer >= time) {
      spinning_ = false;
      // Only the hit box and the spin stop here; the bullet lives on and the base update keeps
      // running.
      BoxEnable(false);
    }
  }
  BulletBase::OnUpdate();
}

void Bullet5472::OnDeInit() {
  spinning_ = false;
  // Dropped so that the next life does not turn an effect left over from this one.
  eff = nullptr;
  BulletBase::OnDeInit();
}

// ---- Bouncing shot ------------------------------------------------------------------------------

void Bullet5535::OnInit() { IsDestory = false; }

// Past its range, the shot only marks itself as finished, which turns any bounce still waiting in
// a sequence into a no-op.
void Bullet5535::OnOverDistance() { IsDestory = true; }

void Bullet5535::OnDeInit() {
  BulletBase::OnDeInit();
  IsDestory = true;
}

void Bullet5535::OnHitHero(EntityBase* entity) {
  if (IsDestory) return;
  // The entity may vanish during the 0.1 second wait, so it is held through a Ref and looked up
  // again when the bounce runs.
  engine::Ref<EntityBase> hit(entity);
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(0.1f);
  seq->AppendCallback([this, hit] { DoBounce(hit.Get()); });
}

// Picks a random entity in range other than the one just hit and steers toward it. A bounce is
// spent only when there is somewhere to go; with no candidate or no bounces left the shot ends.
// The big variant bursts in either case.
void Bullet5535::DoBounce(EntityBase* hit) {
  if (IsDestory) return;
  const engine::Vector3 p = mTransform->position();
  std::vector<EntityBase*> near;
  if (EntityManager* manager = EntityManager::Current())
    for (EntityBase* e : manager->GetRoundEntitiesWithPos(p, nullptr, bounceRange, false))
      if (e != hit) near.push_back(e);
  if (isBig) BulletPools::Bullet().CreateBoomBullet(m_Entity.Get(), p, 0.5f, 1.5f);
  if (!near.empty() && bounceCount > 0) {
    --bounceCount;
    // Relies on the integer upper bound being exclusive: three candidates give index 0, 1 or 2.
    EntityBase* next = near[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(near.size())))];
    const engine::Vector3 to = next->position();
    bulletAngle = Zek::Util::Utils::getAngle(to.x - p.x, to.z - p.z);
    UpdateMoveDirection();
    return;
  }
  // Raised before the destroy call, so a second bounce queued by another hit finds it set and does
  // nothing.
  IsDestory = true;
  BulletDestroy();
}

// ---- Locked beam --------------------------------------------------------------------------------

void Bullet5538::OnInit() {
  // attackRadio is a factor on the shooter's attack, not a distance: the base share plus whatever
  // the card tag adds.
  attackRadio = HeroTagPercent("SkillCard7Attack") + initRadio;
  starttime = Zek::Util::Updater::AliveTime();
  // Counting from zero means the first strike comes one full interval after the start.
  attack_starttime = 0;
  attackTarget = nullptr;
  // The beam strikes by itself: its body never hits.
  BoxEnable(false);
  FindTarget();
  lines.clear();
  if (EntityBase* shooter = m_Entity.Get()) {
    lineGo = shooter->PlayEffect(kLineEffect, shooter->position());
    if (engine::GameObject* go = lineGo.Get()) {
      lines = go->GetComponentsInChildren<engine::LineRenderer>(true);
      // Hidden until UpdateLinePos has set its end points, so that the line is not seen in a stale
      // place.
      go->SetActive(false);
    }
  }
  playFireEffect();
}

void Bullet5538::playFireEffect() {
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr) return;
  engine::Transform* body = shooter->m_Body.Get() != nullptr ? shooter->m_Body->transform() : shooter->transform();
  const engine::Vector3 at(body->position().x, 1.2f, body->position().z);
  mCreateEffect = PlayEffect(kFireEffect, at, engine::Quaternion());
}

// Shows both effects only while the target lives and the shooter exists, and otherwise hides them
// without giving them up, so they can reappear on the next target.
void Bullet5538::UpdateLinePos() {
  EntityBase* target = attackTarget.Get();
  EntityBase* shooter = m_Entity.Get();
  engine::GameObject* line = lineGo.Get();
  engine::GameObject* fire = mCreateEffect.Get();
  const bool shown = Living(target) && shooter != nullptr;
  if (line != nullptr) line->SetActive(shown);
  if (fire != nullptr) fire->SetActive(shown);
  if (!shown) return;
  engine::Transform* body = shooter->m_Body.Get() != nullptr ? shooter->m_Body->transform() : shooter->transform();
  if (line != nullptr) line->transform()->SetPosition(body->position());
  // The weapon may be absent or of another type; the beam then starts from the shooter's body in
  // place of the muzzle.
  auto* weapon = dynamic_cast<WeaponBase*>(shooter->m_Weapon.get());
  engine::Transform* muzzle = weapon != nullptr ? weapon->GetGunMuzzle() : nullptr;
  const engine::Vector3 from = muzzle != nullptr ? muzzle->position() : body->position();
  if (fire != nullptr) fire->transform()->SetPosition(from);
  engine::Transform* targetBody = target->m_Body.Get() != nullptr ? target->m_Body->transform() : target->transform();
  const engine::Vector3 to = targetBody->position() + engine::Vector3(0, 1, 0);
  for (engine::LineRenderer* part : lines) {
    if (part == nullptr) continue;
    part->SetPositionCount(2);
    part->SetPosition(0, from);
    part->SetPosition(1, to);
  }
}

void Bullet5538::ReturnEffects() {
  if (engine::GameObject* go = lineGo.Get()) GameLogic::EffectCache(go);
  if (engine::GameObject* go = mCreateEffect.Get()) GameLogic::EffectCache(go);
  // With the references cleared a second call does nothing, which matters because both OnUpdate
  // and OnDeInit come through here. The line parts belong to the returned object, so their
  // pointers go as well.
  lineGo = nullptr;
  mCreateEffect = nullptr;
  lines.clear();
}

void Bullet5538::OnDeInit() {
  ReturnEffects();
  BulletBase::OnDeInit();
}

void Bullet5538::FindTarget() {
  EntityBase* hero = BattleHero();
  EntityManager* manager = EntityManager::Current();
  // The search is centred on the battle hero, even though damage and effects use the shooter.
  attackTarget = hero != nullptr && manager != nullptr ? manager->GetNearTargetWithLock(*hero) : nullptr;
}

void Bullet5538::OnUpdate() {
  // After lifeTime the beam hands back its effects and stays idle; this update does not destroy
  // the bullet.
  if (Zek::Util::Updater::AliveTime() - starttime >= lifeTime) {
    if (lineGo.Get() != nullptr || mCreateEffect.Get() != nullptr) ReturnEffects();
    return;
  }
  // A living target is kept even if another comes closer, and a new search is made only when it
  // dies or is missing.
  if (!Living(attackTarget.Get())) FindTarget();
  UpdateLinePos();
  attack_starttime += Zek::Util::Updater::delta();
  if (attack_starttime >= attack_inter) {
    // Reset to zero without carrying the excess over, so a long frame gives one strike and not
    // several.
    attack_starttime = 0;
    DoAttack();
  }
}

void Bullet5538::DoAttack() {
  EntityBase* target = attackTarget.Get();
  EntityBase* shooter = m_Entity.Get();
  if (!Living(target) || shooter == nullptr || !shooter->m_EntityData) return;
  EntityData& data = *shooter->m_EntityData;
  // The fraction is dropped: a factor of 0.5 on an attack of 101 gives 50.
  auto c = static_cast<int64_t>(attackRadio * static_cast<float>(data.GetAttackBase()));
  const float p = HeroTagPercent("SkillCard7Crit");
  // The small margin treats a crit chance of 0.001 or less as none. Otherwise a roll below p times
  // 100 crits, so 0.25 needs a roll under 25, while IsNextCrit crits whatever the roll. That flag
  // is spent on this strike.
  if (IsNextCrit || p - 0.001f > 0) {
    const int32_t d = GameLogic::Random(0, 100);
    if ((IsNextCrit || static_cast<float>(d) < p * 100) && data.attribute)
      c *= static_cast<int64_t>(data.attribute->CritValue.Value);
    IsNextCrit = false;
  }
  GameLogic::SendHit_Skill(shooter, target, -c);
  // Only a strike that kills hands the card its reset.
  const bool killed = target->GetIsDead() || !target->m_EntityData || target->m_EntityData->CurrentHP <= 0;
  // The target was alive when this method began, so finding it dead here means it fell to this
  // strike. The check must therefore stay after the hit is sent.
  if (HeroTagValue("SkillCard7KillResetCD") == 1 && killed) {
    // Set after the flag was cleared above, so the guaranteed crit goes to the next strike.
    if (HeroTagValue("SkillCard7ResetCrit") == 1) IsNextCrit = true;
    if (shooter->m_EntityAction) shooter->m_EntityAction->UpdateCardSkillAction.Invoke(kResetId);
  }
}

namespace {
const bool kBullet5472_5538Registered = [] {
  RegisterBulletType<Bullet5472>("Bullet5472");
  RegisterBulletType<Bullet5535>("Bullet5535").Field("isBig", &Bullet5535::isBig);
  RegisterBulletType<Bullet5538>("Bullet5538");
  return true;
}();
}  // namespace
