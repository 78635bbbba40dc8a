// SkillMasteryBase: a sub-behaviour an effect makes by class name
// ("SkillMastery" + a three-digit number) and keeps; SkillMastery101 is the
// weapon mastery, which only writes a log line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skills/SkillObjectBase.h"

class EntityBase;

class SkillMasteryBase : public SkillObjectBase {
 public:
  void Init(EntityBase* entity, std::string data);
  virtual void OnInit() = 0;

  // A mastery made from one skill argument: longer than four characters,
  // the first three a number N; the class "SkillMastery" + N with the text
  // from the fifth character on. None for any other argument or name.
  static std::unique_ptr<SkillMasteryBase> Create(EntityBase* entity, std::string_view argument);

  EntityBase* m_Entity = nullptr;
  std::string mData;
};

class SkillMastery101 : public SkillMasteryBase {
 public:
  void OnInit() override;
  int32_t wearweapontype = 0;  // not used
};
