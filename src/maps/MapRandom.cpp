// Uniform draws over the game's seeded generator.
#include "maps/MapRandom.h"

#include <cmath>

#include "framework/links/GameLogic.h"

int MapRandom::Int(int min, int max) { return Zek::link::GameLogic::Random(min, max); }

float MapRandom::Range(float min, float max) {
  constexpr int kSteps = 1 << 24;
  const float t = static_cast<float>(Zek::link::GameLogic::Random(0, kSteps + 1)) / static_cast<float>(kSteps);
  return min + (max - min) * t;
}

engine::Vector2 MapRandom::InsideUnitCircle() {
  // Angle and square-root radius: uniform over the disc's area.
  const float angle = Range(0, 2 * engine::kPi);
  const float radius = std::sqrt(Range(0, 1));
  return {radius * std::cos(angle), radius * std::sin(angle)};
}
