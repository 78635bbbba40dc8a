// Boomerangs, lobbing variants, the held skill and the summoning shot.
#include "attacks/weapons/Weapon1013_1104.h"

#include "attacks/weapons/CatalogueShots.h"
#include "entities/EntityBase.h"
#include "framework/util/MathZek.h"
#include "weapons/BulletBase.h"

namespace {
constexpr int32_t kHeldSkill = 1100003;
}  // namespace

void Weapon1013::OnInstall() {
  if (EntityBase* e = Owner()) e->AddSkill(kHeldSkill);
}

void Weapon1013::OnUnInstall() {
  if (EntityBase* e = Owner()) e->RemoveSkill(kHeldSkill);
}

void Weapon1020::OnInstall() {
  SetDizzyCantRemove();
  OnAttackStartEndAction = [this] {
    if (EntityBase* e = Owner()) e->WeaponHandShow(false);
  };
  OnBulletCache = [this](BulletBase* /*bullet*/) {
    if (EntityBase* e = Owner()) e->WeaponHandShow(true);
    SetAttackEndActionEnd(true);
  };
  SetAttackEndActionEnd(false);
}

void Weapon1020::OnUnInstall() {
  OnBulletCache = nullptr;
  OnAttackStartEndAction = nullptr;
}

BulletBase* Weapon1020::CreateBullet1020(float yaw) {
  BulletBase* bullet = CreateBulletOverride(yaw);
  if (bullet == nullptr) return nullptr;
  bullet->mBulletTransmit.mThroughEnemy = 1;
  bullet->mBulletTransmit.mThroughRatio = 1;
  bullet->SetTarget(Target.Get(), ParabolaSize);
  HookCache(bullet);
  return bullet;
}

void Weapon1020::HookCache(BulletBase* bullet) {
  // The pooled object outlives this throw: the hook clears itself when it
  // runs, so the object's next life does not call it, and it does nothing
  // once the weapon is gone.
  std::weak_ptr<bool> alive = Alive();
  bullet->OnBulletCache = [this, alive, bullet] {
    Weapon1020* weapon = this;
    BulletBase* b = bullet;
    const std::shared_ptr<bool> live = alive.lock();
    b->OnBulletCache = nullptr;  // ends this closure: only locals from here on
    if (live && *live && weapon->OnBulletCache) weapon->OnBulletCache(b);
  };
}

void Weapon1020::OnAttack(const std::vector<std::any>& /*args*/) { CreateBullet1020(0); }

void Weapon1096::OnAttack(const std::vector<std::any>& /*args*/) {
  if (Zek::Util::MathZek::RandomBool()) {
    for (int i = 0; i < 3; ++i) CreateBullet1020(CatalogueShots::Fan(i, 3, 90));
    return;
  }
  for (int i = 0; i < 3; ++i) {
    action->AddActionDelegate([this] { CreateBullet1020(0); });
    action->AddActionWait(0.15f);
  }
}

WEAPONS_REGISTER_CLASS(Weapon1013)
WEAPONS_REGISTER_CLASS(Weapon1020)
WEAPONS_REGISTER_CLASS(Weapon1043)
WEAPONS_REGISTER_CLASS(Weapon1057)
WEAPONS_REGISTER_CLASS(Weapon1064)
WEAPONS_REGISTER_CLASS(Weapon1072)
WEAPONS_REGISTER_CLASS(Weapon1081)
WEAPONS_REGISTER_CLASS(Weapon1096)
WEAPONS_REGISTER_CLASS(Weapon1104)
