// The numbered super skills: each does one thing when the hero uses it - a
// ring or a stream of bullets, a buff on the hero, a buff on every enemy, or
// a heal.
#pragma once

#include <memory>

#include "framework/actions/ActionBasic.h"
#include "skills/SuperSkillBase.h"

class BulletBase;

// Shared by the numbered super skills: bullets from the hero's raised
// position and buffs sent to the hero.
class SuperSkillNumbered : public SuperSkillBase {
 protected:
  BulletBase* Shoot(int32_t bulletId, float heading);
  void BuffHero(int32_t buffId);
};

// A ring of 16 bullets 8901.
class SuperSkill1001 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1001"; }

 protected:
  void OnUseSkill() override;
};

// Buff 1001 on the hero.
class SuperSkill1002 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1002"; }

 protected:
  void OnUseSkill() override;
};

// Buff 1024 on every live, active enemy, with the hero as source.
class SuperSkill1003 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1003"; }

 protected:
  void OnUseSkill() override;
};

// Ten bullets 8901 along the hero's heading, 0.07 s apart.
class SuperSkill1004 : public SuperSkillNumbered {
 public:
  SuperSkill1004();
  const char* ClassName() const override { return "SuperSkill1004"; }

 protected:
  void OnInit() override;
  void OnDeInit() override;
  void OnUseSkill() override;

 private:
  std::unique_ptr<ActionBasic> action;
};

// A heal of `percent` of the hero's HP (the first of the row's Args).
class SuperSkill1005 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1005"; }

 protected:
  void OnInit() override;
  void OnUseSkill() override;

 private:
  float percent = 0;
};

// Buff 1025 on the hero.
class SuperSkill1006 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1006"; }

 protected:
  void OnUseSkill() override;
};

// Buff 1026 on the hero.
class SuperSkill1007 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1007"; }

 protected:
  void OnUseSkill() override;
};

// Buff 1027 on the hero.
class SuperSkill1008 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1008"; }

 protected:
  void OnUseSkill() override;
};

// Four bullets 8902 on the diagonals, each rebounding six times off walls
// and carrying debuff 1029.
class SuperSkill1009 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1009"; }

 protected:
  void OnUseSkill() override;
};

// Buff 1028 on the hero.
class SuperSkill1010 : public SuperSkillNumbered {
 public:
  const char* ClassName() const override { return "SuperSkill1010"; }

 protected:
  void OnUseSkill() override;
};
