// Boss 5012's charged chain of three dashes and monster 3036's uncharged
// one: each dash locks on the hero, runs at it up to a cap or the nearest
// wall and leaves a bullet riding on the body. The body's clip events drive
// every step; the weapons' attack does nothing.
#pragma once

#include <memory>

#include "attacks/weapons/ClipEventWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

namespace engine {
class Sequence;
class Transform;
class Tween;
}  // namespace engine

// What both chains share: the lock and the dash step.
class DashChainWeapon : public ClipEventWeapon<> {
 public:
  ~DashChainWeapon() override;
  std::shared_ptr<engine::Tween> tweenMove;
  int32_t index = 0;
  engine::Vector3 targetPos;
  engine::Vector3 bodydir;
  // "Atk01_Lock" and "Atk01_Move".
  virtual void Lock() = 0;
  virtual void AttackMove() = 0;
  // Locks on the hero's position `ago` seconds back (its current one at 0)
  // and turns toward it.
  void LockOn(float ago);
  // One dash toward targetPos of at most maxDistance, stopped by the nearest
  // wall, with its riding bullet from bulletNode and the effect of fxs[index].
  void AttackOnce(const int32_t* fxs, engine::Transform* bulletNode, float maxDistance, engine::Transform* endNode);

 protected:
  void OnUnInstall() override;
  // Bullet node `i` of the body, or its front where it has none.
  engine::Transform* BulletNode(size_t i) const;
};

// Charged: "ChargingStart" slows the clip to a tenth for 0.5 s, then three
// dashes at "Atk01_Lock" and "Atk01_Move" (3, 3 and 6 long at most), and
// "AttackFinish" lets the attack fire. The attack waits on that event; an
// attack whose event never comes finishes after kFinishTimeout all the same.
class Weapon5308 : public DashChainWeapon {
 public:
  static constexpr float kFinishTimeout = 6.0f;
  ~Weapon5308() override;
  int32_t fxs[3] = {6000001, 6000002, 6000003};
  std::shared_ptr<engine::Sequence> seq;
  bool isFinished = false;
  bool UseLoopAnimation() const override { return true; }
  bool IsFinished() const override { return isFinished; }
  void Lock() override;
  void AttackMove() override;
  void ChargingStart();
  void AttackFinish();

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  std::shared_ptr<engine::Sequence> timeout_;
};

// Uncharged, fired after the wind-up as usual: every dash locks on the hero
// 0.18 s back and runs at most 1.5.
class Weapon5312 : public DashChainWeapon {
 public:
  int32_t mfxs[3] = {6000004, 6000005, 6000006};
  void Lock() override;
  void AttackMove() override;

 protected:
  void OnInit() override;
};
