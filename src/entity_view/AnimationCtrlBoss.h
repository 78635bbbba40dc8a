// AnimationCtrlBoss: the full controller of bosses without a looping attack;
// it plays and times every state as the hero's handlers do.
#pragma once

#include "entity_view/AnimationCtrlHero.h"

class AnimationCtrlBoss : public AnimationCtrlHero {};
