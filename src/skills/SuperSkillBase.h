// SuperSkillBase: a double-tap super skill installed on the hero. The
// behaviours register under "SuperSkill" + id; the hero makes the one of
// its id, initialises it with itself and uses it on a double tap.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/ClassRegistry.h"

class EntityHero;

class SuperSkillBase {
 public:
  virtual ~SuperSkillBase() = default;
  virtual void Init(EntityHero& hero) = 0;
  virtual void DeInit() = 0;
  virtual bool CanUseSkill() const = 0;
  virtual void UseSkill() = 0;

  using Registry = engine::ClassRegistry<SuperSkillBase>;
  // The behaviour registered as "SuperSkill" + id; none when there is no
  // such class.
  static std::unique_ptr<SuperSkillBase> Make(int32_t id);
};
