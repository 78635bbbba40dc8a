// Root of the classes the skills subsystem makes from data by class name
// (buff behaviours "BuffAlone" + id, skill effects "SkillAlone" + id): one
// registry of factories serves both, so a name registered for the wrong
// kind is told apart from a name registered for nothing.
#pragma once

#include "platform/core/ClassRegistry.h"

class SkillObjectBase {
 public:
  SkillObjectBase() = default;
  SkillObjectBase(const SkillObjectBase&) = delete;
  SkillObjectBase& operator=(const SkillObjectBase&) = delete;
  virtual ~SkillObjectBase() = default;

  using Registry = engine::ClassRegistry<SkillObjectBase>;
};

// At namespace scope in a .cpp: registers the class under its own name.
#define SKILLS_REGISTER_CLASS(Derived) ENGINE_REGISTER_CLASS(SkillObjectBase, Derived)
