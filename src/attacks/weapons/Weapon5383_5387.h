// Weapons of boss 5025: the rains of rocks thrown around the hero, the gear
// walls along the top and left of the room with the blink to the hero's far
// side, and the coloured fan that launches the gears of the chosen colour.
// Each reads the boss's tuning component, which also holds the gears between
// the two gear weapons, and fires nothing without it.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

class Weapon5383 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5025> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  // The rocks' count of this weapon.
  virtual int32_t Count(const AIProperties::Comps::AIProperty5025& p) const { return p.sk1_count; }
};

class Weapon5384 : public Weapon5383 {
 protected:
  int32_t Count(const AIProperties::Comps::AIProperty5025& p) const override { return p.sk2_count; }
};

// Driven by the attack clip's events; its attack itself does nothing.
class Weapon5385 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5025> {
 public:
  // "GearShow": the two walls of gears, each colour n of them.
  void GearShow();
  // "Sk3_FlashStart": the blink point, its warning, the colour, the boss
  // hidden and the chosen gears shown.
  void FlashStart();
  // "Sk3_FlashEnd": the boss shown again at the blink point.
  void FlashEnd();
  void FxFlashStart();
  void FxFlashEnd();
  // The point `flashDis` beyond the target on the line from the boss, or
  // the outer wall's hit where that is nearer.
  engine::Vector3 BlinkPoint() const;
  engine::Vector3 flashPoint;
  // Between the blink's start and end.
  bool Blinking() const { return blinking_; }

 protected:
  void OnInit() override;
  // A blink whose clip was cut before its end shows the boss again there.
  void OnUnInstall() override;

 private:
  bool blinking_ = false;
};

class Weapon5387 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5025> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
