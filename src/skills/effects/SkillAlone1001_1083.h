// What the owner hands its pets: a skill for all pets, attributes for all
// pets, copies of its pet skills, pets that block bullets; the pet's heal of
// its master at its attacks; and the masteries made by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skills/effects/SkillAloneBase.h"

// A skill handed to the pets (or a weapon skill of the hero).
class SkillAlone1001 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  int32_t skillid = 0;
};

// Every argument is an attribute string for all pets, taken back at uninstall.
class SkillAlone1030 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  std::vector<std::string> added_;
};

// Every recorded pet skill of the owner installed again.
class SkillAlone1060 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
};

// Pets block bullets while installed (counted).
class SkillAlone1062 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool added_ = false;
};

// The masteries named by the arguments ("101" + one separator + text).
class SkillAlone1069 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  // How many masteries the last install made.
  int32_t made = 0;
};

// A pet's attack heals its living master by chance.
class SkillAlone1083 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float ratio = 0;
  float hppercent = 0;
  EntityBase* Parent() const { return mParent.Get(); }

 private:
  engine::Ref<EntityBase> mParent;
  bool bInit = false;
  void OnAttack();
};
