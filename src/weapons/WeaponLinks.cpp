// The weapons fill the entities' link: the plain weapon every entity falls
// back to.
#include "weapons/WeaponLinks.h"

#include "entities/EntityLink.h"
#include "weapons/WeaponBase.h"

void WeaponLinks::Install() {
  EntityLink::Get().MakePlainWeapon = []() -> std::unique_ptr<EntityWeapon> { return std::make_unique<WeaponBase>(); };
}
