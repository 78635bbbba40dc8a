// The weapons fill the entities', the entity view's and the moves' links:
// the plain weapon every entity falls back to, the shooterless bullet of the
// bomb layer, and the moves' landing bullets and warning circles.
#include "weapons/WeaponLinks.h"

#include "ai_moves/AIMoveLink.h"
#include "entities/EntityLink.h"
#include "entity_view/EntityViewLink.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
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
  AIMoveLink::Get().CreateBullet = [](EntityBase* e, int32_t id, engine::Vector3 p, float heading) {
    BulletPools::Bullet().CreateBullet(e, id, p, heading);
  };
  AIMoveLink::Get().TipRedCircle = [](EntityBase* e, engine::Vector3 p, float radius, float duration) {
    BulletHelper::CreateTipRedCircle(e, p, radius, duration);
  };
}
