// AnimationCtrlMonsterAdvance: the controller of soldiers and bosses with a
// looping attack: after the wind-up the weapon may loop until it reports
// finished before the shot; both attack states are always timed.
#pragma once

#include "entity_view/AnimationCtrlHero.h"

class AnimationCtrlMonsterAdvance : public AnimationCtrlHero {
 public:
  void Event_AttackPrevI(AniClass& state) override;
  void Event_AttackEndI(AniClass& state) override;
};
