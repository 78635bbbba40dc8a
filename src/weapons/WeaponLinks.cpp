// The weapons fill the entities' and the entity view's links: the plain
// weapon every entity falls back to and the shooterless bullet of the bomb
// layer.
#include "weapons/WeaponLinks.h"

#include "entities/EntityLink.h"
#include "entity_view/EntityViewLink.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

void WeaponLinks::Install() {
  EntityLink::Get().MakePlainWeapon = []() -> std::unique_ptr<EntityWeapon> { return std::make_unique<WeaponBase>(); };
  EntityViewLink::Get().CreateBullet = [](int32_t weaponId, engine::Vector3 pos, float heading, int64_t attack) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, weaponId, pos, heading);
    if (b == nullptr) return false;
    b->SetTarget(nullptr, 1);
    b->mBulletTransmit.SetAttack(attack);
    return true;
  };
}
