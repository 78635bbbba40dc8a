// The drone weapons' attacks and installs, and their registration by class
// name for "Weapon" + id.
#include "weapons/DroneWeapons.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"

using engine::Vector3;

namespace drone_weapons {

// Turns each attack of a drone weapon into bullets whose count, spread and strength depend on the
// hero's skill tags. An OnAttack override makes its bullets with CreateBulletOverride or through
// the bow's own attack, and several then pass them to SetAttackFactor, which works from the
// drone's base attack. Shots spaced in time are queued on `action` as delegates with waits between
// them, so they run after OnAttack has returned and check their bullet and enemy again. With no
// hero, tag reads give 0, which leaves the weapons at their untagged values.
EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

EntityData* HeroData() {
  EntityBase* hero = Hero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}

// Gives 0 without a hero, so a count bonus adds nothing and an `== 1` switch reads as off.
int32_t TagValue(const std::string& name) {
  EntityData* d = HeroData();
  return d != nullptr ? d->GetTagValue(name) : 0;
}

// The result is used as a fraction: 0.25 adds 0.25 to an attack factor, or 25 to the attack-speed
// text in Weapon9030015.
float TagPercent(const std::string& name) {
  EntityData* d = HeroData();
  return d != nullptr ? d->GetTagPercent(name) : 0;
}

// Rounds up: factor 1.5 on a base attack of 25 is 37.5 and gives 38. A null drone or bullet, or a
// drone without data, changes nothing, so callers can pass the result of CreateBulletOverride
// straight in.
void SetAttackFactor(EntityBase* drone, BulletBase* bullet, double factor) {
  if (drone == nullptr || bullet == nullptr || !drone->m_EntityData) return;
  const auto base = static_cast<double>(drone->m_EntityData->GetAttackBase());
  bullet->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(factor * base)));
}

namespace {
// The drone's nearest enemies within 99 m, nearest first.
std::vector<EntityBase*> Nearest(EntityBase* drone, int32_t n) {
  // The list may hold fewer than `n` enemies, or none, so callers must not index it by shot number
  // alone.
  if (drone == nullptr || n < 1) return {};
  EntityManager* manager = EntityManager::Current();
  return manager != nullptr ? manager->GetNearEntitiesWithNum(*drone, 99, false, n) : std::vector<EntityBase*>{};
}

}  // namespace

}  // namespace drone_weapons

using drone_weapons::Nearest;
using drone_weapons::SetAttackFactor;
using drone_weapons::TagPercent;
using drone_weapons::TagValue;

void Weapon9030015::OnInstall() {
  Weapon1001::OnInstall();
  // Read at install only, so a change of this tag shows after the next install, while the damage
  // tag is read for each shot.
  isMaxAttack = TagValue("GaleBulletAngle") == 1;
  // The cast drops the fraction, and a bonus below one percent is skipped. A tag of 0.25 becomes
  // "AttackSpeed% + 25".
  const auto c = static_cast<int32_t>(TagPercent("GaleBulletFireSpeed") * 100);
  EntityBase* owner = Owner();
  if (!isDone && c >= 1 && owner != nullptr && owner->m_EntityData) {
    // Set only when the bonus is really applied: an install without the tag leaves a later one
    // free to add it, and a reinstall does not stack it.
    isDone = true;
    owner->m_EntityData->attribute->Excute("AttackSpeed% + " + std::to_string(c));
  }
}

void Weapon9030015::OnAttack(const std::vector<std::any>&) {
  EntityBase* owner = Owner();
  const int shots = isMaxAttack ? 2 : 1;
  // Widens the scatter for the double shot: x goes from 0.4 to 0.5 either side of the node, y from
  // 0.2 to 0.3.
  const float a = isMaxAttack ? 0.1f : 0;
  for (int i = 0; i < shots; ++i) {
    const float x = GameLogic::Random(-0.4f - a, 0.4f + a);
    const float y = GameLogic::Random(-0.2f - a, 0.2f + a);
    BulletBase* bullet = CreateBulletOverride(Vector3(x, y, 0.5f), 0, false);
    if (bullet == nullptr) continue;
    bullet->SetBulletAttributeFor(owner, BulletID, false, 0);
    bullet->SetTarget(Target.Get(), ParabolaSize);
    // Comes after the other setup calls, so this attack is the one that stands. Without the tag it
    // is 0.8 of the drone's base.
    SetAttackFactor(owner, bullet, initDamage + TagPercent("GaleBulletDamage"));
  }
}

void Weapon9030025::OnAttack(const std::vector<std::any>&) {
  // With a tag of 2 this is 8 shots, 45 degrees apart. If the sum is zero or less the loop does
  // not run, so the division by `n` is not reached.
  const int32_t n = initBulletNum + TagValue("EdgeBulletCount");
  for (int32_t i = 0; i < n; ++i) {
    BulletBase* bullet =
        CreateBulletOverride(Vector3(0, 1, 0), 360.0f / static_cast<float>(n) * static_cast<float>(i), false);
    // Each shot carries a fifth of the ratio: (1.5 + 0) * 0.2 = 0.3 of the base attack, or 0.4
    // with a tag of 0.5.
    SetAttackFactor(Owner(), bullet, (hitratio + TagPercent("EdgeBulletDamage")) * 0.2);
  }
}

void Weapon9030035::OnAttack(const std::vector<std::any>&) {
  for (int i = 0; i < 4; ++i)
    SetAttackFactor(Owner(), CreateBulletOverride(90.0f * static_cast<float>(i)),
                    initDamage + TagPercent("FusionBulletDamage"));
}

void Weapon9030043::OnAttack(const std::vector<std::any>&) {
  if (!action) return;
  for (int i = 0; i < 2; ++i) {
    // The delegate holds a plain `this`, so it must not run once the weapon is gone.
    action->AddActionDelegate([this] { CreateBulletOverride(); });
    action->AddActionWait(0.5f);
  }
}

void Weapon9030045::OnAttack(const std::vector<std::any>&) {
  if (isDoneAttack) return;
  // Set before the bullet is made, so the one shot is spent even if creation gives null.
  isDoneAttack = true;
  dmgMut = TagPercent("UltrasoundBulletDamage") + 0.8f;
  SetAttackFactor(Owner(), CreateBulletOverride(), dmgMut);
}

void Weapon9030050::OnAttack(const std::vector<std::any>&) {
  const int32_t n = GetBulletNum();
  const std::vector<EntityBase*> enemies = Nearest(Owner(), n);
  // A single missile goes straight out through the default call, with no queue, yaw or chosen
  // enemy.
  if (n < 2) {
    CreateBulletOverride();
    return;
  }
  if (!action) return;
  for (int32_t i = 0; i < n; ++i) {
    // Splits the side angle into n + 1 parts and skips both ends. With 90 degrees, two missiles
    // leave at -30 and -60, and three at -22.5, -45 and -67.5.
    const float yaw = -(sideAngle / static_cast<float>(n + 1)) * static_cast<float>(i + 1);
    std::vector<engine::Ref<EntityBase>> refs;
    // Enemies are chosen once, at the attack, but the missiles leave over several steps, so each
    // is held by Ref and checked for null at launch.
    for (EntityBase* e : enemies) refs.emplace_back(e);
    action->AddActionDelegate([this, yaw, refs, i] {
      BulletBase* bullet = CreateBulletOverride(yaw);
      if (bullet == nullptr || refs.empty()) return;
      // Missiles beyond the number of enemies share the last one: four missiles and two enemies A,
      // B give A, B, B, B.
      const size_t k = static_cast<size_t>(i) < refs.size() ? static_cast<size_t>(i) : refs.size() - 1;
      if (EntityBase* e = refs[k].Get()) bullet->SetTarget(e, 1);
    });
    action->AddActionWait(0.04f);
  }
}

void Weapon9030065::OnAttack(const std::vector<std::any>&) {
  for (int i = 0; i < 8; ++i) CreateBulletOverride(45.0f * static_cast<float>(i));
}

// Static, so one attack by any weapon of this class counts for all of them in the follow mode.
bool Weapon9030075::IsAttack = false;

void Weapon9030075::OnInstall() {
  // Installing any weapon of this class lets the shared flame be started again.
  IsAttack = false;
  Weapon1001::OnInstall();
}

void Weapon9030075::OnUnInstall() {
  // The effect goes back to the cache before the reference is dropped, as afterwards this weapon
  // has no handle to return it by.
  if (engine::GameObject* eff = curEff.Get()) GameLogic::EffectCache(eff);
  curEff = nullptr;
  Weapon1001::OnUnInstall();
}

void Weapon9030075::OnAttack(const std::vector<std::any>& args) {
  // Without the tag every attack is the plain volley and the shared flag is left alone.
  if (TagValue("FlameFollowHero") != 1) {
    Weapon1001::OnAttack(args);
    return;
  }
  if (IsAttack) return;
  Weapon1001::OnAttack(args);
  // Raised before the owner check, so the volley counts as used even when no effect can be played.
  IsAttack = true;
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  engine::Transform* muzzle = GetGunMuzzle();
  // The drone's own position stands in when there is no muzzle.
  const Vector3 at = muzzle != nullptr ? muzzle->position() : owner->position();
  curEff = owner->PlayEffect(90300752, at);
  ChangeFlare(curEff.Get());
}

void Weapon9030080::OnAttack(const std::vector<std::any>&) {
  BulletBase* bullet = CreateBulletOverride();
  EntityBase* owner = Owner();
  if (bullet == nullptr || owner == nullptr) return;
  // The bullet already exists here, so with no enemy found it still flies, just without a target
  // position.
  engine::GameObject* found = GameLogic::FindTarget(owner->gameObject());
  if (EntityBase* enemy = found != nullptr ? found->GetComponent<EntityBase>() : nullptr)
    bullet->SetTargetPosition(enemy, enemy->position(), Vector3());
}

void Weapon9030085::OnAttack(const std::vector<std::any>&) {
  const int32_t n = initBulletNum + TagValue("BlastBulletCount");
  // A negative tag can bring the count below one, and then nothing is queued.
  if (!action || n < 1) return;
  std::vector<engine::Ref<EntityBase>> refs;
  for (EntityBase* e : Nearest(Owner(), n)) refs.emplace_back(e);
  for (int32_t i = 0; i < n; ++i) {
    action->AddActionDelegate([this, refs, i] {
      BulletBase* bullet = CreateBulletOverride();
      if (bullet == nullptr) return;
      // Set before the enemy is looked up, so shots without a target also carry 1.5 times the base
      // attack.
      SetAttackFactor(Owner(), bullet, 1.5);
      if (refs.empty()) return;
      const size_t k = static_cast<size_t>(i) < refs.size() ? static_cast<size_t>(i) : refs.size() - 1;
      if (EntityBase* e = refs[k].Get()) {
        bullet->SetTarget(e, 1);
        // The position is read when the shot leaves, not when it was queued, so it is where the
        // enemy stands at that moment.
        bullet->SetTargetPosition(e, e->position(), Vector3());
      }
    });
    action->AddActionWait(0.1f);
  }
}

float Weapon9030125::GetWeaponAttackSpeed() const {
  // The tag is read on each call, so gaining or losing it takes effect without a reinstall.
  return TagValue("EdgeNormalNoCD") == 1 ? 3.0f : Weapon1001::GetWeaponAttackSpeed();
}

void Weapon9030135::OnAttack(const std::vector<std::any>&) {
  SetAttackFactor(Owner(), CreateBulletOverride(), initDamage + TagPercent("FusionBulletDamage"));
}

void Weapon9030175::OnAttack(const std::vector<std::any>&) {
  BulletBase* bullet = CreateBulletOverride();
  // SetAttackFactor accepts null, but the element is written through the bullet directly and needs
  // this check.
  if (bullet == nullptr) return;
  bullet->mBulletTransmit.SetHitStructElement(EElementType::eFire);
  SetAttackFactor(Owner(), bullet, damageMul);
}

// Classes that only inherit their behaviour have their own line too, since each is looked up under
// its own name. A new weapon needs one here besides its class in the header.
WEAPONS_REGISTER_CLASS(Weapon9030015)
WEAPONS_REGISTER_CLASS(Weapon9030115)
WEAPONS_REGISTER_CLASS(Weapon9030025)
WEAPONS_REGISTER_CLASS(Weapon9030035)
WEAPONS_REGISTER_CLASS(Weapon9030043)
WEAPONS_REGISTER_CLASS(Weapon9030044)
WEAPONS_REGISTER_CLASS(Weapon9030045)
WEAPONS_REGISTER_CLASS(Weapon9030050)
WEAPONS_REGISTER_CLASS(Weapon9030051)
WEAPONS_REGISTER_CLASS(Weapon9030052)
WEAPONS_REGISTER_CLASS(Weapon9030053)
WEAPONS_REGISTER_CLASS(Weapon9030054)
WEAPONS_REGISTER_CLASS(Weapon9030055)
WEAPONS_REGISTER_CLASS(Weapon9030065)
WEAPONS_REGISTER_CLASS(Weapon9030075)
WEAPONS_REGISTER_CLASS(Weapon9030080)
WEAPONS_REGISTER_CLASS(Weapon9030083)
WEAPONS_REGISTER_CLASS(Weapon9030085)
WEAPONS_REGISTER_CLASS(Weapon9030185)
WEAPONS_REGISTER_CLASS(Weapon9030125)
WEAPONS_REGISTER_CLASS(Weapon9030135)
WEAPONS_REGISTER_CLASS(Weapon9030175)
WEAPONS_REGISTER_CLASS(Weapon9030001)
WEAPONS_REGISTER_CLASS(Weapon9030002)
WEAPONS_REGISTER_CLASS(Weapon9030003)
WEAPONS_REGISTER_CLASS(Weapon9030004)
WEAPONS_REGISTER_CLASS(Weapon9030005)
WEAPONS_REGISTER_CLASS(Weapon9030010)
WEAPONS_REGISTER_CLASS(Weapon9030011)
WEAPONS_REGISTER_CLASS(Weapon9030012)
WEAPONS_REGISTER_CLASS(Weapon9030013)
WEAPONS_REGISTER_CLASS(Weapon9030014)
WEAPONS_REGISTER_CLASS(Weapon9030020)
WEAPONS_REGISTER_CLASS(Weapon9030021)
WEAPONS_REGISTER_CLASS(Weapon9030022)
WEAPONS_REGISTER_CLASS(Weapon9030023)
WEAPONS_REGISTER_CLASS(Weapon9030024)
WEAPONS_REGISTER_CLASS(Weapon9030030)
WEAPONS_REGISTER_CLASS(Weapon9030031)
WEAPONS_REGISTER_CLASS(Weapon9030032)
WEAPONS_REGISTER_CLASS(Weapon9030033)
WEAPONS_REGISTER_CLASS(Weapon9030034)
WEAPONS_REGISTER_CLASS(Weapon9030040)
WEAPONS_REGISTER_CLASS(Weapon9030041)
WEAPONS_REGISTER_CLASS(Weapon9030042)
WEAPONS_REGISTER_CLASS(Weapon9030060)
WEAPONS_REGISTER_CLASS(Weapon9030061)
WEAPONS_REGISTER_CLASS(Weapon9030062)
WEAPONS_REGISTER_CLASS(Weapon9030063)
WEAPONS_REGISTER_CLASS(Weapon9030064)
WEAPONS_REGISTER_CLASS(Weapon9030070)
WEAPONS_REGISTER_CLASS(Weapon9030071)
WEAPONS_REGISTER_CLASS(Weapon9030072)
WEAPONS_REGISTER_CLASS(Weapon9030073)
WEAPONS_REGISTER_CLASS(Weapon9030074)
WEAPONS_REGISTER_CLASS(Weapon9030081)
WEAPONS_REGISTER_CLASS(Weapon9030082)
WEAPONS_REGISTER_CLASS(Weapon9030084)
WEAPONS_REGISTER_CLASS(Weapon9030090)
WEAPONS_REGISTER_CLASS(Weapon9030091)
WEAPONS_REGISTER_CLASS(Weapon9030092)
WEAPONS_REGISTER_CLASS(Weapon9030093)
WEAPONS_REGISTER_CLASS(Weapon9030094)
WEAPONS_REGISTER_CLASS(Weapon9030095)
WEAPONS_REGISTER_CLASS(Weapon90300951)
WEAPONS_REGISTER_CLASS(Weapon9030105)
