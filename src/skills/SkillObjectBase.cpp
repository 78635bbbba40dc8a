// SkillObjectBase: the class census names of the skills' shared registry.
#include "skills/SkillObjectBase.h"

namespace {
// The class census counts the buff behaviours, the skill effects and the
// masteries of the one registry apart.
[[maybe_unused]] const bool kSkillObjectClassCensus = [] {
  auto& registry = SkillObjectBase::Registry::Instance();
  registry.CountIn("buff", "BuffAlone");
  registry.CountIn("skill_effect", "SkillAlone");
  registry.CountIn("skill_mastery", "SkillMastery");
  return true;
}();
}  // namespace
