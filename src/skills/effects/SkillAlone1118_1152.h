// The encircling balls: an effect that puts balls of one kind on the
// owner's ring, tells the rest of the game about their element, and keeps
// their damage in step with the owner's attack; and the effects that raise
// the damage of the balls already made (fire balls may also lay a burn).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/HitStruct.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"

class BulletBase;
namespace GameEvents::Msgs {
class MSGOnEntityAttributeChange;
}

// Balls of `ballType` from weapon `bulletid`, `bulletcnt` of them, each
// dealing `hitratio` of the owner's attack.
class SkillAlone1118 : public SkillAloneBase {
 public:
  ~SkillAlone1118() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  virtual void OnCreateBall(BulletBase* /*ball*/) {}
  void CreateBulletBase();
  void SetBulletAttack(BulletBase* ball);
  static int32_t GetElement(int32_t id);
  void OnEntityAttributeChange(GameEvents::Msgs::MSGOnEntityAttributeChange& message);
  void OnGoToNextRoom();
  void ClearTrail();
  // The owning skill row as a JSON object of strings, led by "Idx".
  std::string SkillToString(int32_t idx) const;

  int32_t bulletid = 0;
  int32_t bulletcnt = 0;
  float hitratio = 0;
  std::vector<BulletBase*> bulletBases;
  BulletBase* bulletBase = nullptr;
  std::string ballType;

 private:
  void TakeBallsOffTheRing();
  void StopListening();
  SkillRoomToken room_;
  bool listening_ = false;
};

// The same balls; its fifth argument is read and kept.
class SkillAlone1150 : public SkillAlone1118 {
 public:
  using SkillAlone1118::OnInstall;
  void OnInstall() override;
  void OnCreateBall(BulletBase* /*ball*/) override {}

  float info = 0;
};

// Raises the balls of `type` once, at install; with the hero's skill
// 1150031, fire-ball hits lay the growing burn on the owner's target.
class SkillAlone1149 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void AddValue();
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);

  float info = 0;
  std::string type;

 private:
  bool hooked_ = false;
};

// Raises the fire balls once, at install.
class SkillAlone1151 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override {}
  void AddValue();

  float info = 0;
};

// Listens to the owner's shots and does nothing with them.
class SkillAlone1152 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void FireOnce() {}
  void AddValue() {}

  int32_t info = 0;
  int32_t index = 0;

 private:
  bool hooked_ = false;
};
