// A skill tag's numbers: a whole value and a percent ratio, kept per entity
// by tag name and read by skills, bullets, buffs and the damage rule.
#pragma once

#include <cstdint>
#include <string>

#include "framework/util/Utils.h"

class SkillTagData {
 public:
  SkillTagData() = default;
  SkillTagData(int32_t v, float p) : value(v), percent(p) {}

  // "Value: {0}, Percent: {1}", for the log.
  std::string ToString() const { return Zek::Util::Utils::FormatString("Value: {0}, Percent: {1}", value, percent); }

  int32_t value = 0;
  float percent = 0;
};
