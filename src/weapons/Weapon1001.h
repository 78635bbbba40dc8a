// The hero's bow: the base volley with the bow's own draw, release and reset
// clips in step with the attack states, the muzzle its bullets start from and
// a muzzle flash for every bullet. Many equipment weapons are this bow.
#pragma once

#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
class LegacyAnimation;
}  // namespace engine
class WeaponActor;

class Weapon1001 : public WeaponBase {
 public:
  void ChangeFlare(engine::GameObject* o);
  engine::LegacyAnimation* weaponAni = nullptr;
  WeaponActor* weaponActor = nullptr;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void AttackJoyTouchDown() override {}
  void AttackJoyTouchUp() override {}
  void CreateGunMuzzle() override;
  void CreateSingleGunMuzzle() override;
  engine::Transform* OnGetGunMuzzle() override;

 private:
  void PlayBow(const char* clip);
  engine::Ref<engine::GameObject> aniRef_;
  engine::Ref<engine::GameObject> actorRef_;
};

// Equipment weapons that are the bow.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a class name
#define WEAPONS_BOW(name) \
  class name : public Weapon1001 {};
// NOLINTEND(bugprone-macro-parentheses)
WEAPONS_BOW(Weapon1010101)
WEAPONS_BOW(Weapon1010102)
WEAPONS_BOW(Weapon1010103)
WEAPONS_BOW(Weapon1010104)
WEAPONS_BOW(Weapon1010401)
WEAPONS_BOW(Weapon1010402)
WEAPONS_BOW(Weapon1010403)
WEAPONS_BOW(Weapon1010404)
WEAPONS_BOW(Weapon1010201)
WEAPONS_BOW(Weapon1010301)
WEAPONS_BOW(Weapon141010)
WEAPONS_BOW(Weapon141011)
WEAPONS_BOW(Weapon141110)
WEAPONS_BOW(Weapon141111)
WEAPONS_BOW(Weapon141210)
WEAPONS_BOW(Weapon141211)
WEAPONS_BOW(Weapon141310)
WEAPONS_BOW(Weapon141311)
WEAPONS_BOW(Weapon141410)
WEAPONS_BOW(Weapon141411)
WEAPONS_BOW(Weapon141610)
WEAPONS_BOW(Weapon141611)
WEAPONS_BOW(Weapon151310)
WEAPONS_BOW(Weapon151410)
WEAPONS_BOW(Weapon151610)
#undef WEAPONS_BOW
class Weapon1010202 : public Weapon1010201 {};
class Weapon1010203 : public Weapon1010201 {};
class Weapon1010204 : public Weapon1010201 {};
class Weapon1010302 : public Weapon1010301 {};
class Weapon1010303 : public Weapon1010301 {};
class Weapon1010304 : public Weapon1010301 {};

// Equipment weapons that are the plain weapon.
class Weapon1000247 : public WeaponBase {};
class Weapon1000249 : public WeaponBase {};
class Weapon1000251 : public WeaponBase {};
class Weapon1000253 : public WeaponBase {};
class Weapon1010701 : public WeaponBase {
 protected:
  void OnInit() override { WeaponBase::OnInit(); }
  void OnBulletCreate(BulletBase* bullet) override { WeaponBase::OnBulletCreate(bullet); }
};
