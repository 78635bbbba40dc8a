/*
 * Stateless numeric helpers over the C math library; the two random draws are the exception and
 * take their numbers from GameLogic. The narrowing casts expect results that fit in 32 bits.
 */
#include "framework/util/MathZek.h"

#include <cmath>

#include "framework/links/GameLogic.h"

namespace Zek::Util {

float MathZek::Sin(float angle) { return std::sin(angle * 3.1415927f / 180.0f); }
float MathZek::Cos(float angle) { return std::cos(angle * 3.1415927f / 180.0f); }

int32_t MathZek::CeilToInt(float f) { return static_cast<int32_t>(std::ceil(f)); }
int32_t MathZek::FloorToInt(float f) { return static_cast<int32_t>(std::floor(f)); }
int32_t MathZek::RoundToInt(float f) { return static_cast<int32_t>(std::nearbyint(f)); }

int32_t MathZek::CeilBig(float f) { return (f > 0 ? 1 : -1) * static_cast<int32_t>(std::ceil(std::fabs(f))); }

int32_t MathZek::GetSymbol(float value) { return value > 0 ? 1 : -1; }
int32_t MathZek::GetSymbol(int32_t value) { return value >= 1 ? 1 : -1; }
int32_t MathZek::GetSymbol(int64_t value) { return value >= 1 ? 1 : -1; }
// Zero counts as plus here, while GetSymbol turns it into -1.
std::string MathZek::GetSymbolString(int64_t value) { return value < 0 ? "-" : "+"; }

// The negation is done unsigned, because negating the most negative signed value is undefined
// behaviour.
int32_t MathZek::Abs(int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  return static_cast<int32_t>(value < 0 ? 0u - u : u);
}
float MathZek::Abs(float value) { return std::fabs(value); }
int64_t MathZek::Abs(int64_t value) {
  const uint64_t u = static_cast<uint64_t>(value);
  return static_cast<int64_t>(value < 0 ? 0u - u : u);
}

// From 350 toward 10 the difference -340 becomes 20, so a maxDelta of 5 gives 355.
float MathZek::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = target - current;
  delta -= std::floor(delta / 360.0f) * 360.0f;  // [0, 360)
  if (delta > 180.0f) delta -= 360.0f;           // (-180, 180]
  if (-maxDelta < delta && delta < maxDelta) return target;
  const float goal = current + delta;
  // A step of exactly maxDelta ends here, and the result is not wrapped: 350 toward 10 with
  // maxDelta 20 gives 370.
  if (std::fabs(goal - current) <= maxDelta) return goal;
  return current + (goal > current ? maxDelta : -maxDelta);
}

// A NaN fails both comparisons and comes back unchanged.
float MathZek::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int32_t MathZek::Clamp(int32_t value, int32_t min, int32_t max) {
  return value < min ? min : (value > max ? max : value);
}
int64_t MathZek::Clamp(int64_t value, int64_t min, int64_t max) {
  return value < min ? min : (value > max ? max : value);
}
float MathZek::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float MathZek::Pow(float f, float p) { return std::pow(f, p); }

int32_t MathZek::RandomSymbol() { return Zek::link::GameLogic::Random(0, 2) == 1 ? -1 : 1; }
bool MathZek::RandomBool() { return Zek::link::GameLogic::Random(0, 2) == 0; }

}  // namespace Zek::Util
