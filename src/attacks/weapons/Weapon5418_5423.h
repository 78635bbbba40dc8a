// Weapons of boss 5028: the spinning dash to its fly point with eight
// bullets orbiting on its body nodes, the spinning dash that sprays from
// every node, and the burst of lobbed bullets of its green phase. While it
// spins it drops a slowing patch now and then.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "attacks/weapons/Weapon5401_6003.h"
#include "framework/driver/FrameStep.h"
#include "platform/core/Ref.h"
#include "weapons/WepaonSprint.h"

namespace GameAI::AIBullets {
class Bullet5418;
}

class Weapon5418 : public TunedWeapon<WepaonSprint, AIProperties::Comps::AIProperty5028> {
 public:
  bool isFinished = false;
  bool isRotating = false;
  bool isHide = false;
  std::array<engine::Ref<BulletBase>, 8> _bulletBases{};
  // The flight serial each orbiter had when it was made.
  std::array<int32_t, 8> _bulletSerials{};
  float otherBulletTimer = 0;

  bool UseLoopAnimation() const override { return true; }
  bool IsFinished() const override { return isFinished; }
  void BeforeLoopAttack() override;
  virtual void OnUpdate(float delta);
  virtual void OnOtherBulletAttack();
  void SprintEnd();

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& /*args*/) override {}
  // The dash to the fly point, spinning from here until it ends.
  void StartDash();

 private:
  void HideBullets();
  Zek::Util::FrameStep step_{"Weapon5418"};
};

class Weapon5420 : public Weapon5418 {
 public:
  float shootTimer = 0;
  float shootFreq = 0.2f;

  void BeforeLoopAttack() override;
  void OnUpdate(float delta) override;
  void OnOtherBulletAttack() override;
};

class Weapon5423 : public Weapon5422 {
 protected:
  void OnAttack(const std::vector<std::any>& /*args*/) override { MyAttack(5423); }
};
