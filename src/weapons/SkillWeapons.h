// The weapons four skills give their learner: each keeps the plain volley
// and changes the owner's damage factor while installed; 8001 and 8003 hide
// the hand-held model during the throw and 8001 adds a skill of its own.
#pragma once

#include <string>

#include "weapons/Weapon1001.h"
#include "weapons/WeaponBase.h"

class EntitySkill;

// Applies the damage-factor string filled with "AttackModify%".
void ApplyAttackModify(EntityBase* owner, const std::string& format);

class Weapon8001 : public WeaponBase {
 public:
  int32_t throughID = 1200001;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  EntitySkill* added_ = nullptr;
};

class Weapon8002 : public WeaponBase {
 protected:
  void OnInit() override {}
  void OnInstall() override;
  void OnUnInstall() override;
};

class Weapon8003 : public WeaponBase {
 protected:
  void OnInit() override {}
  void OnInstall() override;
  void OnUnInstall() override;
};

class Weapon8004 : public Weapon1001 {
 protected:
  void OnInstall() override;
  void OnUnInstall() override;
};

// Equipment weapons that carry the penalty of 8002.
class Weapon1010501 : public Weapon8002 {};
class Weapon1010601 : public Weapon8002 {};
