// Volleys of monsters and bosses spread over time from their body points:
// the elite's fans swept one way and back, the boss's tuned fan sweeps, the
// aimed burst, the paired shots of the hands and the turning rings.
#pragma once

#include <memory>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "weapons/WeaponBase.h"

namespace engine {
class Sequence;
}

// A fan of the tuned bullet from the left bullet point, one shot per step
// along the indices, `sk1perFreq` apart; it aims anew at the hatred target
// and keeps the direction for the sweep back.
class Weapon5401 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty3066> {
 public:
  AIProperties::Comps::AIProperty3066* AIProperty() { return Property(); }

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  // Whether the fan is swept from its last shot to its first.
  virtual bool Reversed() const { return false; }
  // Whether the attack aims anew (else it reuses the stored direction).
  virtual bool Aims() const { return true; }
};

class Weapon5402 : public Weapon5401 {
 protected:
  bool Reversed() const override { return true; }
  bool Aims() const override { return false; }
};

// The same sweep with the boss's second skill: its bullet, step and count,
// along the direction its AI stored.
class Weapon5407 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5027> {
 public:
  AIProperties::Comps::AIProperty5027* AIProperty() { return Property(); }

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  virtual bool Reversed() const { return false; }
};

class Weapon5408 : public Weapon5407 {
 protected:
  bool Reversed() const override { return true; }
};

// Five shots 0.1 s apart at where the hatred target stands at each shot.
class Weapon5422 : public WeaponBase {
 public:
  void MyAttack(int32_t bulletId);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Turns toward where the hero was 0.2 s ago and fires four pairs from body
// points 3 and 4, 0.5 s apart, along the headings those points had then.
class Weapon5461 : public WeaponBase {
 public:
  static constexpr int32_t kBullet = 5461;
  std::shared_ptr<engine::Sequence> seq;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override;
};

class Weapon5525 : public Weapon5461 {};

// Three rings from the left bullet point 0.5 s apart, each turned a step
// further about its forward direction.
class Weapon5470 : public WeaponBase {
 public:
  int32_t attackCount = 3;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  // The ring's bullet, its count and spacing, and the turn between rings.
  virtual int32_t RingBullet() const { return 5470; }
  virtual int32_t RingCount() const { return 18; }
  virtual float RingStep() const { return 20; }
  virtual float RingTurn() const { return 20; }
};

class Weapon5524 : public Weapon5470 {
 protected:
  int32_t RingBullet() const override { return 5524; }
  float RingTurn() const override { return 10; }
};

class Weapon6003 : public TunedWeapon<Weapon5470, AIProperties::Comps::AIProperty5023> {
 protected:
  void OnInit() override;
  int32_t RingBullet() const override { return 6003; }
  int32_t RingCount() const override { return 12; }
  float RingStep() const override { return 30; }
  float RingTurn() const override { return 10; }
};
