// Scattered and placed volleys of ids 5005 to 5126: sprays of lobs from
// random offsets, bullets placed at random free cells, on the room's outer
// edge, on a square around the target or on a half ring around the shooter.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

// bulletcount lobs, each at a random yaw in [-90, 90] from a random offset
// within posoffset of the create node.
class Weapon5005 : public WeaponBase {
 public:
  float posoffset = 1;
  int32_t bulletcount = 20;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5025 : public Weapon5005 {};

class Weapon5120 : public Weapon5005 {
 protected:
  void OnInstall() override {
    posoffset = 0.5f;
    bulletcount = 15;
  }
};

class Weapon5087 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// 23 bullets, one at a new random free cell every 0.05 s.
class Weapon5054 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Ten pooled bullets at random free cells, one above the ground.
class Weapon5111 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Seven bullets from distinct cells of the room's edge toward the shooter.
class Weapon5113 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Five bullets on the target and the corners of a square around it.
class Weapon5126 : public WeaponBase {
 public:
  std::vector<engine::Vector3> mPosList;
  float length = 3;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Seven bullets on a half ring of radius 2 facing the hatred target.
class Weapon5085 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
