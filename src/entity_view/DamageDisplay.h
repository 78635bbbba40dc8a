// The damage overlay, a development aid: while the battle flag
// IsShowDamageDisplay is set and a hero exists, every GUI pass lists the
// run's total damage, damage per second and damage per source on the right
// of the screen. The scripts' switch of that flag puts one on the battle
// root.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class DamageDisplay : public engine::Component {
 public:
  // The GUI pass, after the frame's other work.
  void LateUpdate() override;

  // The battle root's overlay, added when it has none.
  static DamageDisplay* Ensure();
  // The label font size for a screen this many pixels high.
  static int FontSize(int screenHeight);
  // The lines the overlay shows now; none while it is off.
  std::vector<std::string> Lines() const;

  engine::Color textColor{0, 0, 0.5f, 1};  // dark blue
  engine::Vector2 scrollPosition;
};
