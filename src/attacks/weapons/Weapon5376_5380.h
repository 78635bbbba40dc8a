// Weapons of boss 5023 that its attack clips drive: the volley of bombs
// lobbed at the hero, one at each "Sk1_Fire" up to the boss's count, and the
// drill ambush, where the boss sinks into the ground out of reach and, on
// the next attack, bursts out under the hero and fires. The egg field is the
// plain weapon firing its own bullet.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "weapons/WeaponBase.h"

class Weapon5376 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5023> {
 public:
  // "Sk1_Fire": one bomb at where the hero last stood, while the count lasts.
  void Fire();
  int32_t attackCount = 0;
  int32_t maxAttackCount = 3;

 protected:
  void OnInit() override;
};

class Weapon5378 : public WeaponBase {};

// Comes out under the hero: "Sk3_Fire" shoots, "Sk3_DrillOut" lets the boss
// be hit again and "ShowBody" shows it again.
class Weapon5379 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5023> {
 public:
  void Fire();
  void DrillOut();
  void ShowBody();
  bool DrilledOut() const { return drilledOut_; }
  bool Shown() const { return shown_; }

 protected:
  void OnInit() override;
  void OnInstall() override;
  // An ambush whose clip was cut before it came out leaves the boss neither
  // hidden nor out of reach.
  void OnUnInstall() override;

 private:
  bool drilledOut_ = false;
  bool shown_ = false;
};

// Sinks the boss: it cannot be hit from here on, and "HideBody" hides it.
class Weapon5380 : public ClipEventWeapon<> {
 public:
  void HideBody();

 protected:
  void OnInit() override;
  void OnInstall() override;
};
