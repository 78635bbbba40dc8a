// The hero demo scene (--demo hero): the hero walks under the stick, driven
// from the keyboard (WASD or the arrow keys) or a mouse drag, turns to a hit
// dummy on its own and floating numbers rise over the dummy.
#pragma once

#include "platform/core/MathTypes.h"

namespace app {

struct HeroDemoLayout {
  static constexpr engine::Vector3 kHero{-3, 0, 0};
  static constexpr engine::Vector3 kDummy{3, 0, 1};
  // Seconds between two shown hits on the dummy.
  static constexpr float kHitEvery = 0.25f;
};

// Creates the demo objects in the active scene.
void BuildHeroDemo();

}  // namespace app
