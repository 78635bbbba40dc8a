// Weapons of elites 3064 and 3065: four-way cross bursts along the world
// axes or the diagonals, laid in three timed steps round the elite, and the
// teleport its clip drives (hidden and out of reach from "HideBody" to
// "ShowBody", moved at "Transfer").
#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

// The cross's four points round the elite and the yaw of point i.
class Weapon5395Cross {
 public:
  virtual ~Weapon5395Cross() = default;
  virtual float rotateAngle() const { return 0; }
  // Along +z, +x, -z, -x of the world from p, r out.
  virtual std::array<engine::Vector3, 4> GetDirectPositions(engine::Vector3 p, float r) const;
  float Yaw(size_t i) const { return static_cast<float>(i) * 90 + rotateAngle(); }
};

// The diagonal form: (r, r), (r, -r), (-r, -r), (-r, r) from p.
std::array<engine::Vector3, 4> Weapon5395Diagonal(engine::Vector3 p, float r);

class Weapon5395 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty3064>, public Weapon5395Cross {
 public:
  std::array<engine::Vector3, 4> bullet02Positions{};
  bool hasPositions = false;
  int32_t createFX01 = 6100011;
  int32_t createFX02 = 6100012;

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5396 : public Weapon5395 {
 public:
  float rotateAngle() const override { return 45; }
  std::array<engine::Vector3, 4> GetDirectPositions(engine::Vector3 p, float r) const override {
    return Weapon5395Diagonal(p, r);
  }
};

class Weapon5398 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty3065>, public Weapon5395Cross {
 public:
  std::array<engine::Vector3, 4> bullet02Positions{};
  bool hasPositions = false;
  int32_t createFX01 = 6100013;
  int32_t createFX02 = 6100014;
  int32_t createFX03 = 6100015;

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;
  // The burst with its radius, waits, second effect, last bullet and the
  // state its first bullets play.
  void Burst(float r, float w1, float w2, int32_t fx2, int32_t lastBullet, const char* state);
};

class Weapon5399 : public Weapon5398 {
 public:
  float rotateAngle() const override { return 225; }
  std::array<engine::Vector3, 4> GetDirectPositions(engine::Vector3 p, float r) const override {
    return Weapon5395Diagonal(p, r);
  }

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5397 : public ClipEventWeapon<> {
 public:
  void HideBody();
  void Transfer();
  void ShowBody();
  bool Hidden() const { return hidden_; }

 protected:
  void OnInit() override;
  // A teleport whose clip was cut while hidden shows the elite again.
  void OnUnInstall() override;

 private:
  bool hidden_ = false;
};
