// The bow's install on the hand-held model, its clips, muzzle and flashes,
// and the registration of the equipment weapons by class name.
#include "weapons/Weapon1001.h"

#include "entities/EntityBase.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/WeaponActor.h"

// Ties the weapon to the model in its owner's hand and runs that model's clips and muzzle from the
// attack. Install finds the node "child/gong", caches its animation and actor as raw pointers and
// keeps a reference to the node itself. The methods here test that reference before they touch
// either pointer, since the pointers do not turn null when the node goes. The attack callbacks are
// set even without a hand model; their clips are then skipped.
void Weapon1001::OnInstall() {
  EntityBase* owner = Owner();
  engine::GameObject* hand = owner != nullptr ? owner->m_WeaponHand.Get() : nullptr;
  engine::Transform* gong = hand != nullptr ? hand->transform()->Find("child/gong") : nullptr;
  if (gong != nullptr) {
    weaponAni = gong->gameObject()->GetComponent<engine::LegacyAnimation>();
    if (weaponAni != nullptr) weaponAni->SetEnabled(true);
    weaponActor = gong->gameObject()->GetComponent<WeaponActor>();
    aniRef_ = engine::Ref<engine::GameObject>(gong->gameObject());
  }
  OnAttackStartStartAction = [this] { PlayBow("weapon1001_prev"); };
  OnAttackEndStartAction = [this] { PlayBow("weapon1001_end"); };
  OnAttackInterruptAction = [this] { PlayBow("weapon1001_reset"); };
}

void Weapon1001::OnUnInstall() {
  // Switches off what install switched on, provided the hand model still exists.
  if (aniRef_.Get() != nullptr && weaponAni != nullptr) weaponAni->SetEnabled(false);
  WeaponBase::OnUnInstall();
  // The callbacks capture this weapon; emptied, they can no longer play a clip for it after
  // removal.
  OnAttackStartStartAction = nullptr;
  OnAttackEndStartAction = nullptr;
  OnAttackInterruptAction = nullptr;
}

// Does nothing without a live model, so the callbacks need no checks of their own.
void Weapon1001::PlayBow(const char* clip) {
  if (aniRef_.Get() != nullptr && weaponAni != nullptr) weaponAni->Play(clip);
}

// Null when the hand model or its actor is absent, so the caller has to cope with having no
// muzzle.
engine::Transform* Weapon1001::OnGetGunMuzzle() {
  return aniRef_.Get() != nullptr && weaponActor != nullptr ? weaponActor->spawnLocatorMuzzleFlare : nullptr;
}

void Weapon1001::CreateGunMuzzle() {
  if (aniRef_.Get() != nullptr && weaponActor != nullptr) weaponActor->Fire();
}

void Weapon1001::CreateSingleGunMuzzle() {
  if (aniRef_.Get() != nullptr && weaponActor != nullptr) weaponActor->FireMuzzle();
}

void Weapon1001::ChangeFlare(engine::GameObject* o) {
  // Without a live actor the new flare is dropped, not remembered for a later install.
  if (aniRef_.Get() != nullptr && weaponActor != nullptr) weaponActor->curFlare = engine::Ref<engine::GameObject>(o);
}

// WEAPONS_BOW in the header only defines a class; a new equipment weapon also needs its line here.
WEAPONS_REGISTER_CLASS(Weapon1001)
WEAPONS_REGISTER_CLASS(Weapon1010101)
WEAPONS_REGISTER_CLASS(Weapon1010102)
WEAPONS_REGISTER_CLASS(Weapon1010103)
WEAPONS_REGISTER_CLASS(Weapon1010104)
WEAPONS_REGISTER_CLASS(Weapon1010401)
WEAPONS_REGISTER_CLASS(Weapon1010402)
WEAPONS_REGISTER_CLASS(Weapon1010403)
WEAPONS_REGISTER_CLASS(Weapon1010404)
WEAPONS_REGISTER_CLASS(Weapon1010201)
WEAPONS_REGISTER_CLASS(Weapon1010202)
WEAPONS_REGISTER_CLASS(Weapon1010203)
WEAPONS_REGISTER_CLASS(Weapon1010204)
WEAPONS_REGISTER_CLASS(Weapon1010301)
WEAPONS_REGISTER_CLASS(Weapon1010302)
WEAPONS_REGISTER_CLASS(Weapon1010303)
WEAPONS_REGISTER_CLASS(Weapon1010304)
WEAPONS_REGISTER_CLASS(Weapon141010)
WEAPONS_REGISTER_CLASS(Weapon141011)
WEAPONS_REGISTER_CLASS(Weapon141110)
WEAPONS_REGISTER_CLASS(Weapon141111)
WEAPONS_REGISTER_CLASS(Weapon141210)
WEAPONS_REGISTER_CLASS(Weapon141211)
WEAPONS_REGISTER_CLASS(Weapon141310)
WEAPONS_REGISTER_CLASS(Weapon141311)
WEAPONS_REGISTER_CLASS(Weapon141410)
WEAPONS_REGISTER_CLASS(Weapon141411)
WEAPONS_REGISTER_CLASS(Weapon141610)
WEAPONS_REGISTER_CLASS(Weapon141611)
WEAPONS_REGISTER_CLASS(Weapon151310)
WEAPONS_REGISTER_CLASS(Weapon151410)
WEAPONS_REGISTER_CLASS(Weapon151610)
WEAPONS_REGISTER_CLASS(Weapon1000247)
WEAPONS_REGISTER_CLASS(Weapon1000249)
WEAPONS_REGISTER_CLASS(Weapon1000251)
WEAPONS_REGISTER_CLASS(Weapon1000253)
WEAPONS_REGISTER_CLASS(Weapon1010701)
