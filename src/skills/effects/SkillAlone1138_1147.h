// Skill effects that change hits on their way through the owner's two hit
// chains: the blows it takes (a softened first blow per attacker and room, a
// dodge that heals, a dodge that builds up from blows taken) and the blows it
// deals (a buff on the owner or on the target, a doubled blow).
#pragma once

#include <cstdint>
#include <vector>

#include "entities/HitStruct.h"
#include "platform/core/Ref.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// Each attacker's first damaging blow in a room loses `multipler` of it.
class SkillAlone1138 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  std::vector<engine::Ref<EntityBase>> attackEntities;
  float multipler = 0.2f;

 private:
  HitStruct OnHittedWithData(HitStruct hit);
  void OnGotoNextRoom();
  SkillRoomToken room_;
};

// Some damaging blows become a dodge that heals a share of base HP.
class SkillAlone1139 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  float precent = 0.2f;
  float hpAdd = 0.03f;

 private:
  HitStruct OnHittedWithData(HitStruct hit);
};

// Dodge that grows with every blow taken, up to `maxMiss`, and is all given
// back at the first dodge.
class SkillAlone1140 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  float miss = 0.05f;
  float maxMiss = 0.7f;
  float addMiss = 0;

 private:
  void OnHitted();
  HitStruct OnHittedWithData(HitStruct hit);
  void LowerMiss(float amount);
};

// The same effect under a second id.
class SkillAlone1142 : public SkillAlone1140 {};

// Every damaging blow of the owner lays buff `buffId` on the owner.
class SkillAlone1143 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t buffId = 0;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Some damaging blows of the owner lay buff `buffId` on the target.
class SkillAlone1144 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t buffId = 0;
  float percent = 0.3f;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Some damaging blows of the owner are doubled.
class SkillAlone1147 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  float percent = 0.2f;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};
