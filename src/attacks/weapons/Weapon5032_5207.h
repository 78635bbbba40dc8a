// Charges and dashes of ids 5032 to 5207: per-frame charges of a fixed
// length along the facing, one throwing lobs to both sides as it runs, and
// the two tweened charges of boss 5009 that trail bullets behind them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ai/AITimeEvent.h"
#include "attacks/weapons/WeaponLife.h"
#include "framework/actions/ActionBasic.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponSprintBase.h"
#include "weapons/WepaonSprint.h"

namespace AIProperties::Comps {
class AIProperty5009;
}

// A sprint-base charge with its own length, delay and run time.
class WeaponFixedCharge : public WeaponSprintBase {
 public:
  WeaponFixedCharge(float dist, float delay, float run) : dist_(dist), delay_(delay), run_(run) {}

 protected:
  void OnInit() override;

 private:
  float dist_, delay_, run_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names and constructor values
#define ATTACKS_CHARGE_WEAPON(name, dist, delay, run) \
  class name : public WeaponFixedCharge {             \
   public:                                            \
    name() : WeaponFixedCharge(dist, delay, run) {}   \
  };
// NOLINTEND(bugprone-macro-parentheses)

ATTACKS_CHARGE_WEAPON(Weapon5032, 10, 0.4f, 0.1f)
ATTACKS_CHARGE_WEAPON(Weapon5033, 8, 0.2f, 0.1f)
ATTACKS_CHARGE_WEAPON(Weapon5041, 3.5f, 0.2f, 0.1f)
ATTACKS_CHARGE_WEAPON(Weapon5042, 5, 0.2f, 0.1f)
ATTACKS_CHARGE_WEAPON(Weapon5070, 7, 0.5f, 0.1f)
ATTACKS_CHARGE_WEAPON(Weapon5097, 7, 0.3f, 0.25f)
ATTACKS_CHARGE_WEAPON(Weapon5098, 8, 0.55f, 0.1f)
ATTACKS_CHARGE_WEAPON(Weapon5099, 10, 0.7f, 0.15f)
ATTACKS_CHARGE_WEAPON(Weapon5207, 15, 0.2f, 0.4f)

// A charge of 9 that throws a pair of lobs sideways every 2.4 of its run.
class Weapon5090 : public WeaponSprintBase {
 public:
  float onedis = 2.4f;
  float alldis = 0;

 protected:
  void OnInit() override;
  void OnUpdateMove(float currentdis) override;
};

// Boss 5009's long charge behind a ground marker, spinning out bullet pairs
// when its tuning asks for them.
class Weapon5205 : public WepaonSprint {
 public:
  ~Weapon5205() override;
  float sprintDis = 10;
  bool isFireBullet = false;
  engine::Vector3 targetPos;
  AIProperties::Comps::AIProperty5009* property = nullptr;
  int32_t index = 0;
  ActionBasic* Queue() const { return mSpAction.get(); }
  // Stops the own queue; nothing calls it.
  void stopMyAction() { BulletDestroy(); }

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void BulletDestroy();
  void FirePair();
  void HideMarker();
  void Unsubscribe();
  std::unique_ptr<ActionBasic> mSpAction;
  engine::Ref<EntityBase> subscribed_;
};

// Boss 5009's short charge: a bullet left at every physics step of the dash
// and, when its tuning asks, lobs thrown diagonally backward.
class Weapon5206 : public WeaponLife<WepaonSprint> {
 public:
  ~Weapon5206() override;
  float sprintDis = 12;
  float sprintSpeed = 40;
  bool isFireBullet = false;
  bool isStartBullet = false;
  engine::Vector3 targetPos;
  float targetAngle = 0;
  std::optional<AITimeEvent> fireEvent;
  AIProperties::Comps::AIProperty5009* property = nullptr;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Step();
  void ThrowBack();
  void StopStepping();
  bool stepping_ = false;
};
