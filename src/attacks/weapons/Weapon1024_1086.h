// Beam-firing weapons: the glowing hand effect shown while the attack
// charges, the beam ring, and the aim lines drawn toward the target before
// the shot (one through walls, three staggered, one growing).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "attacks/weapons/CatalogueShots.h"
#include "platform/core/Ref.h"
#include "weapons/RedLineCtrl.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BulletRedLineCtrl;

// Hangs the hand effect "Game/WeaponHand/" + AttackEffect under the hand
// while installed and takes it away right after the weapon fires.
class Weapon1024 : public WeaponBase {
 public:
  std::string AttackEffect = "WeaponHand1024Effect";
  engine::Transform* effectparent = nullptr;
  engine::Ref<engine::GameObject> effect;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  // Runs right after the weapon fires: the effect goes back to its pool.
  virtual void AttackStartEnd();
  void RemoveEffect();

 private:
  AddedHook startEnd_;
};

class Weapon1025 : public Weapon1024 {};

class Weapon1026 : public Weapon1024 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A ring of bulletcount beams from the body's first bullet node.
class Weapon1027 : public Weapon1024 {
 public:
  int32_t bulletcount = 4;
  float perangle = 0;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// The hand effect and 5 straight shots 0.3 s apart.
class Weapon1039 : public Weapon1024 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One red aim line straight at the target, through walls, until the shot.
class Weapon1048 : public Weapon1024 {
 public:
  virtual int32_t count() const { return 1; }
  virtual float perangle() const { return 0; }
  virtual int32_t ReboundCount() const { return 0; }
  virtual bool ThroughWall() const { return true; }
  RedLinesCtrl lines;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void AttackStartEnd() override;
};

// Three aim lines at -40, 0 and 40 shown for 1 s, then three shots in that
// order 0.3 s apart on the same queue.
class Weapon1049 : public Weapon1024 {
 public:
  virtual int32_t count() const { return 1; }
  virtual float perangle() const { return 0; }
  virtual int32_t ReboundCount() const { return 0; }
  virtual bool ThroughWall() const { return true; }
  std::vector<std::unique_ptr<RedLineCtrl>> mRedLinesCtrls;
  std::vector<int32_t> angleIndexArr{0, 1, 2};

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void AttackStartEnd() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void RemoveLines();
};

// An aim line that grows to the free length ahead over alltime seconds and
// goes away when the attack fires.
class Weapon1066 : public Weapon1024 {
 public:
  Weapon1066() { AttackEffect = "WeaponHand1066Effect"; }
  engine::Ref<engine::GameObject> redline;
  BulletRedLineCtrl* ctrl = nullptr;
  float time = 0;
  float alltime = 0.5f;
  float mindis = 0;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Grow(float delta);
  void DestroyLine();
  bool growing_ = false;
};

class Weapon1074 : public Weapon1024 {
 public:
  Weapon1074() { AttackEffect = "WeaponHand1074Effect"; }
};

class Weapon1086 : public Weapon1074 {};
