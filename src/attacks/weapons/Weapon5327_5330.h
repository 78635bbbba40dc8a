// Single shots released by an animation event of the attack clip: at where
// the hero was a moment ago under a red aim line that follows the hero, at
// the spot the hero held when the attack began, or at the hero now.
#pragma once

#include "attacks/weapons/ClipEventWeapon.h"
#include "framework/driver/FrameStep.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

// Binds "Attack01_Fire" and shows an aim line that keeps pointing at the
// target; the event fires at where the hero was 0.1 s ago.
class Weapon5327 : public ClipEventWeapon<> {
 public:
  engine::Ref<engine::GameObject> lineGo;
  void Attack01_Fire();

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  void OnUpdate(float delta);
  Zek::Util::FrameStep step_{"5327Weapon"};
};

class Weapon5329 : public Weapon5327 {};

// Remembers the hero's spot at install; "Attack02_Fire" fires there.
class Weapon5328 : public ClipEventWeapon<> {
 public:
  engine::Vector3 targetPos;
  void Attack02_Fire();

 protected:
  void OnInit() override;
  void OnInstall() override;
};

// "Attack02_Fire" fires at the hero where it stands.
class Weapon5330 : public ClipEventWeapon<> {
 public:
  void Attack02_Fire();

 protected:
  void OnInit() override;
};
