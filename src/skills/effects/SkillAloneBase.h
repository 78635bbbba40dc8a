// SkillAloneBase: the base of every numbered skill effect ("SkillAlone" +
// id); it adds the making of a pet to the attribute controller. The skill
// only installs objects of this kind.
#pragma once

#include <cstdint>

#include "skills/effects/AttributeCtrlBase.h"

class SkillAloneBase : public AttributeCtrlBase {
 public:
  // A pet from the template "Game/Baby/BabyNode" + id under the battle node,
  // within 2 of the owner on x and z (seeded draws); none when the owner is
  // gone or the template or its entity is missing.
  EntityBase* CreateBaby(int32_t babyID);
};
