// AnimationCtrlMonster: the full controller of soldiers (in survivor runs of
// survivor elites and of soldiers that keep their animator); it plays and
// times every state as the hero's handlers do.
#pragma once

#include "entity_view/AnimationCtrlHero.h"

class AnimationCtrlMonster : public AnimationCtrlHero {};
