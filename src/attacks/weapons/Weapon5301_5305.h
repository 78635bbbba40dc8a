// Boss 5013's attacks and elite 3032's: aimed shots from the two hands and
// the chest, one shot from each of eight body nodes, and the diamond warning
// that leaves the rock-wave spawner; monster 3033's small diamond strike.
#pragma once

#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Three shots, each aimed anew at the target of that moment: from the left
// hand, the right hand (both raised 1.5) and bullet node 0.
class Weapon5301 : public WeaponBase {
 public:
  std::vector<std::string> fireEffects = {"BulletCreate_5013_attack01_01", "BulletCreate_5013_attack01_02",
                                          "BulletCreate_5013_attack01_03"};
  std::vector<float> times = {0.56f, 0.56f, 0.65f};
  std::vector<engine::Ref<engine::GameObject>> fxCache;
  engine::Vector3 targetPos;
  engine::Vector3 bodydir;
  virtual void AttackLaser(int count);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override;
  // Locks targetPos on the target and turns the shooter; false without a target.
  bool Aim();
  // Start point of shot i: the hands raised by `lift`, bullet node 0, else the origin.
  engine::Vector3 StartPoint(int i, float lift) const;
  // Effect i at the start point looking at the aim point, then the shot.
  void Fire(int i, engine::Vector3 start);
};

// Two shots toward one point aimed before the first: left hand, right hand.
class Weapon5304 : public Weapon5301 {
 public:
  void AttackLaser(int count) override;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One bullet 5302 from each of bullet nodes 0 to 7, along each node's facing.
class Weapon5302 : public WeaponBase {
 public:
  int32_t soundId = 2001088;
  std::string fireFX = "BulletCreate_5302_fire";
  std::vector<float> rotateAngles = std::vector<float>(8, 0.0f);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// At install a 28 by 28 diamond warning where the boss stands; the attack
// leaves there the spawner that drops the rock waves.
class Weapon5303 : public WeaponBase {
 public:
  // Queues the shot sound shootAudioDelayTime after now.
  void PlayShootAudioDelay();
  float shootAudioDelayTime = 0.2f;
  int32_t soundIdShoot = 2001094;
  std::vector<std::string> fireFXs = {"BulletCreate_5303_fire01", "BulletCreate_5303_fire02"};
  engine::Vector3 initPos;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  // The two fire effects at bullet nodes 8 and 9, then the bullet of the id
  // at initPos with its capsule switched off: it never hits itself.
  void LeaveMarker(int32_t bulletId);
};

// Monster 3033's strike: a 3.5 by 3.5 diamond warning on the hero's spot,
// then the marker there that sends out the rings of strikes.
class Weapon5305 : public Weapon5303 {
 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};
