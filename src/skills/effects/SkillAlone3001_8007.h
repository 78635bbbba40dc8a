// Effects of the run's milestones and the hero's growing build: one that
// ends itself after a given room, buffs at every new room, healing after
// every cleared wave, attack speed per learned skill, attack per extra
// bullet of the volley, and bonuses for the owner's pets of one kind.
#pragma once

#include <cstdint>

#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"

// Stays through room `level` and uninstalls itself when a later room is built.
class SkillAlone3001 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t level = 0;

 private:
  SkillRoomToken room_;
};

// Buff `buffId` for the hero at every new room.
class SkillAloneRoomBuff : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  explicit SkillAloneRoomBuff(int32_t buff) : buffId(buff) {}
  void OnInstall() override;
  void OnUninstall() override;

  int32_t buffId;

 private:
  SkillRoomToken room_;
};

class SkillAlone8004 : public SkillAloneRoomBuff {
 public:
  SkillAlone8004() : SkillAloneRoomBuff(7103) {}
};
class SkillAlone8005 : public SkillAloneRoomBuff {
 public:
  SkillAlone8005() : SkillAloneRoomBuff(7104) {}
};

// Healing after every cleared wave but the first room.
class SkillAlone8007 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t OnWaveCompleted(int32_t wave);

  int32_t curWave = 0;
};

// Attack speed for every skill the owner has learned.
class SkillAlone8001 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnDoLearnSkill();

  float radio = 0;
  int32_t curCount = 0;
};

// Attack for every extra bullet of the owner's volley.
class SkillAlone8002 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void CheckBulletCountChange();

  float radio = 0;
  int32_t curBulletCount = 1;
};

// The owner's pets of character `mBabyID` get `percent` % of the hero's
// attack, once, at install.
class SkillAlone7001 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;

  int32_t mBabyID = 0;
  float percent = 20;
};

// The owner's pets of character `mBabyID` get buff `tagBuff`, once, at install.
class SkillAlone7002 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;

  int32_t mBabyID = 0;
  int32_t tagBuff = 10006;
};
