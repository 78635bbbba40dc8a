// Weapons of boss 5010: three fans swinging left, right and left again, a
// spray, and three splitting shots. Its twin volleys are Weapon5461's.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "weapons/WeaponBase.h"

namespace engine {
class Sequence;
}

// The boss's wanted facing turned toward where the hero was 0.2 s ago.
void Weapon5460Aim(EntityBase* e);

class Weapon5460 : public WeaponBase {
 public:
  // Five shots 10 degrees apart round the body's yaw plus the offset.
  void ShootBullets(float offset);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5526 : public WeaponBase {
 public:
  ~Weapon5526() override;
  std::shared_ptr<engine::Sequence> seq;
  int32_t bulletCount = 40;

 protected:
  void OnInstall() override {}
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5527 : public WeaponBase {
 public:
  ~Weapon5527() override;
  std::shared_ptr<engine::Sequence> seq;
  int32_t attackCount = 3;
  void KillSequence();

 protected:
  void OnInit() override {}
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};
