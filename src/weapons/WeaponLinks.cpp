// The weapons fill the entities' and the moves' links: the plain weapon
// every entity falls back to, and the moves' landing bullets and warning
// circles.
#include "weapons/WeaponLinks.h"

#include "ai_moves/AIMoveLink.h"
#include "entities/EntityLink.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

void WeaponLinks::Install() {
  EntityLink::Get().MakePlainWeapon = []() -> std::unique_ptr<EntityWeapon> { return std::make_unique<WeaponBase>(); };
  AIMoveLink::Get().CreateBullet = [](EntityBase* e, int32_t id, engine::Vector3 p, float heading) {
    BulletPools::Bullet().CreateBullet(e, id, p, heading);
  };
  AIMoveLink::Get().TipRedCircle = [](EntityBase* e, engine::Vector3 p, float radius, float duration) {
    BulletHelper::CreateTipRedCircle(e, p, radius, duration);
  };
}
