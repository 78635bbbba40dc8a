// SkillAloneBase: the base of every numbered skill effect ("SkillAlone" +
// id); it adds nothing to the attribute controller. The skill only installs
// objects of this kind.
#pragma once

#include "skills/effects/AttributeCtrlBase.h"

class SkillAloneBase : public AttributeCtrlBase {};
