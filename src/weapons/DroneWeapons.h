// The survivor drones' weapons: each is the hero's bow on a drone, changing
// only how many shots an attack fires, where they go and how hard they hit;
// the strength comes from the hero's skill tags and the drone's base attack.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "weapons/Weapon1001.h"

class BulletBase;
class EntityData;

// The shared reading of the hero's tags and the drone's base attack.
namespace drone_weapons {
// The hero, or null outside a battle.
EntityBase* Hero();
// The hero's entity data, or null outside a battle.
EntityData* HeroData();
int32_t TagValue(const std::string& name);
float TagPercent(const std::string& name);
// Replaces the bullet's snapshot attack by ceil(factor x the drone's base attack).
void SetAttackFactor(EntityBase* drone, BulletBase* bullet, double factor);
}  // namespace drone_weapons

// Shots scattered around the node with a tag-driven attack; its install
// gives the drone an attack-speed bonus once.
class Weapon9030015 : public Weapon1001 {
 public:
  bool isMaxAttack = false;
  bool isDone = false;
  float initDamage = 0.8f;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};
class Weapon9030115 : public Weapon9030015 {};

// A ring of 6 + "EdgeBulletCount" shots 1 m above the node.
class Weapon9030025 : public Weapon1001 {
 public:
  int32_t initBulletNum = 6;
  float hitratio = 1.5f;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Four shots a quarter turn apart.
class Weapon9030035 : public Weapon1001 {
 public:
  float initDamage = 1;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Two shots half a second apart on the action queue.
class Weapon9030043 : public Weapon1001 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
class Weapon9030044 : public Weapon9030043 {};

// A single shot in the weapon object's life.
class Weapon9030045 : public Weapon1001 {
 public:
  bool isDoneAttack = false;
  float dmgMut = 0.8f;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Missiles fanned to one side, each at one of the drone's nearest enemies.
class Weapon9030050 : public Weapon1001 {
 public:
  float sideAngle = 90;
  virtual int32_t GetBulletNum() const { return 1; }

 protected:
  void OnInstall() override { Weapon1001::OnInstall(); }
  void OnUnInstall() override { Weapon1001::OnUnInstall(); }
  void OnAttack(const std::vector<std::any>& args) override;
};
class Weapon9030051 : public Weapon9030050 {
 public:
  int32_t GetBulletNum() const override { return 2; }
};
class Weapon9030052 : public Weapon9030051 {};
class Weapon9030053 : public Weapon9030050 {
 public:
  int32_t GetBulletNum() const override { return 3; }
};
class Weapon9030054 : public Weapon9030050 {
 public:
  int32_t GetBulletNum() const override { return 4; }
};
class Weapon9030055 : public Weapon9030050 {};

// Eight shots 45 degrees apart.
class Weapon9030065 : public Weapon1001 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The bow's volley; with "FlameFollowHero" one flame serves every such weapon.
class Weapon9030075 : public Weapon1001 {
 public:
  static bool IsAttack;
  engine::Ref<engine::GameObject> curEff;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// One shot at the drone's nearest enemy's position.
class Weapon9030080 : public Weapon1001 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
class Weapon9030083 : public Weapon9030080 {};

// Shots 0.1 s apart at the drone's nearest enemies.
class Weapon9030085 : public Weapon1001 {
 public:
  int32_t initBulletNum = 3;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
class Weapon9030185 : public Weapon9030085 {
 protected:
  void OnInstall() override {
    Weapon9030085::OnInstall();
    initBulletNum = 1;
  }
};

// The bow's volley, every 3 s with "EdgeNormalNoCD".
class Weapon9030125 : public Weapon1001 {
 public:
  float GetWeaponAttackSpeed() const override;
};

// One shot with the fusion attack.
class Weapon9030135 : public Weapon1001 {
 public:
  float initDamage = 1;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One fire shot at twice the base attack.
class Weapon9030175 : public Weapon1001 {
 public:
  float damageMul = 2;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Drone weapons that are the bow unchanged.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a class name
#define DRONE_WEAPONS_BOW(name) \
  class name : public Weapon1001 {};
// NOLINTEND(bugprone-macro-parentheses)
DRONE_WEAPONS_BOW(Weapon9030001)
DRONE_WEAPONS_BOW(Weapon9030002)
DRONE_WEAPONS_BOW(Weapon9030003)
DRONE_WEAPONS_BOW(Weapon9030004)
DRONE_WEAPONS_BOW(Weapon9030005)
DRONE_WEAPONS_BOW(Weapon9030010)
DRONE_WEAPONS_BOW(Weapon9030011)
DRONE_WEAPONS_BOW(Weapon9030012)
DRONE_WEAPONS_BOW(Weapon9030013)
DRONE_WEAPONS_BOW(Weapon9030014)
DRONE_WEAPONS_BOW(Weapon9030020)
DRONE_WEAPONS_BOW(Weapon9030021)
DRONE_WEAPONS_BOW(Weapon9030022)
DRONE_WEAPONS_BOW(Weapon9030023)
DRONE_WEAPONS_BOW(Weapon9030024)
DRONE_WEAPONS_BOW(Weapon9030030)
DRONE_WEAPONS_BOW(Weapon9030031)
DRONE_WEAPONS_BOW(Weapon9030032)
DRONE_WEAPONS_BOW(Weapon9030033)
DRONE_WEAPONS_BOW(Weapon9030034)
DRONE_WEAPONS_BOW(Weapon9030040)
DRONE_WEAPONS_BOW(Weapon9030041)
DRONE_WEAPONS_BOW(Weapon9030042)
DRONE_WEAPONS_BOW(Weapon9030060)
DRONE_WEAPONS_BOW(Weapon9030061)
DRONE_WEAPONS_BOW(Weapon9030062)
DRONE_WEAPONS_BOW(Weapon9030063)
DRONE_WEAPONS_BOW(Weapon9030064)
DRONE_WEAPONS_BOW(Weapon9030070)
DRONE_WEAPONS_BOW(Weapon9030071)
DRONE_WEAPONS_BOW(Weapon9030072)
DRONE_WEAPONS_BOW(Weapon9030073)
DRONE_WEAPONS_BOW(Weapon9030074)
DRONE_WEAPONS_BOW(Weapon9030081)
DRONE_WEAPONS_BOW(Weapon9030082)
DRONE_WEAPONS_BOW(Weapon9030084)
DRONE_WEAPONS_BOW(Weapon9030090)
DRONE_WEAPONS_BOW(Weapon9030091)
DRONE_WEAPONS_BOW(Weapon9030092)
DRONE_WEAPONS_BOW(Weapon9030093)
DRONE_WEAPONS_BOW(Weapon9030094)
DRONE_WEAPONS_BOW(Weapon9030095)
DRONE_WEAPONS_BOW(Weapon90300951)
DRONE_WEAPONS_BOW(Weapon9030105)
#undef DRONE_WEAPONS_BOW
