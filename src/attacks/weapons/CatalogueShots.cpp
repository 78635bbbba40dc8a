// Fan angles, shot lists, headings and added hooks of the catalogue weapons.
#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"

#include "framework/util/Utils.h"
#include "weapons/WeaponBase.h"

// Gives weapons their fan angles, headings and anchors, and makes two changes that can be undone:
// a call added to a hook and a shooter lifted into the air. AddedHook and LeapAirborne each
// remember in a flag whether their change is in force, so Remove and Land must get the same hook
// or entity that Add and Lift got.
float CatalogueShots::Fan(int i, int n, float a) { return Zek::Util::Utils::GetBulletAngle(i, n, a); }

void CatalogueShots::Shots(WeaponBase& weapon, std::initializer_list<float> yaws) {
  for (float yaw : yaws) weapon.CreateBulletOverride(yaw);
}

void CatalogueShots::Shots(WeaponBase& weapon, const std::vector<float>& yaws) {
  for (float yaw : yaws) weapon.CreateBulletOverride(yaw);
}

float CatalogueShots::Heading(engine::Vector3 from, engine::Vector3 to) {
  return Zek::Util::Utils::getAngle(engine::Vector3(to.x - from.x, 0, to.z - from.z));
}

engine::Transform* CatalogueShots::Anchor(EntityBase* e, engine::Transform* node) {
  if (node != nullptr) return node;
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr) return body->transform();
  return e != nullptr ? e->transform() : nullptr;
}

void AddedHook::Add(std::function<void()>& hook, std::function<void()> call) {
  // A second Add first restores the old hook, so added calls do not pile up: the hook runs the
  // original and the newest call.
  if (added_) Remove(hook);
  before_ = hook;
  added_ = true;
  // The lambda holds a copy instead of this, so the hook can still run after the AddedHook is
  // gone.
  std::function<void()> before = before_;
  hook = [before, call = std::move(call)] {
    if (before) before();
    if (call) call();
  };
}

void AddedHook::Remove(std::function<void()>& hook) {
  if (!added_) return;
  added_ = false;
  hook = std::move(before_);
  before_ = nullptr;
}

void LeapAirborne::Lift(EntityBase* e) {
  // Lifting twice would add 1 twice to each fly value, while Land takes back only 1.
  if (e == nullptr || airborne_) return;
  if (e->m_EntityData) {
    e->m_EntityData->Modify_FlyStone(1);
    e->m_EntityData->Modify_FlyWater(1);
  }
  e->SetCollider(false);
  airborne_ = true;
}

bool LeapAirborne::Land(EntityBase* e) {
  // A null entity returns before the flag is cleared, so Airborne() stays true.
  if (e == nullptr || !airborne_) return false;
  airborne_ = false;
  if (e->m_EntityData) {
    e->m_EntityData->Modify_FlyStone(-1);
    e->m_EntityData->Modify_FlyWater(-1);
  }
  e->SetCollider(true);
  return true;
}
