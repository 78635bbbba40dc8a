// Fan angles, shot lists, headings and added hooks of the catalogue weapons.
#include "attacks/weapons/CatalogueShots.h"

#include "framework/util/Utils.h"
#include "weapons/WeaponBase.h"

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

void AddedHook::Add(std::function<void()>& hook, std::function<void()> call) {
  if (added_) Remove(hook);
  before_ = hook;
  added_ = true;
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
