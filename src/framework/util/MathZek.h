// Numeric helpers of gameplay code: trigonometry in degrees, the engine's
// integer rounding, clamps, signs, angle steps and fifty-fifty draws.
#pragma once

#include <cstdint>
#include <string>

namespace Zek::Util {

class MathZek {
 public:
  // Angles in degrees; single precision.
  static float Sin(float angle);
  static float Cos(float angle);

  static int32_t CeilToInt(float f);
  static int32_t FloorToInt(float f);
  // Halves go to the even integer.
  static int32_t RoundToInt(float f);
  // Rounds away from zero: CeilBig(-2.1) is -3, CeilBig(0) is 0.
  static int32_t CeilBig(float f);

  // 1 when above 0, else -1 (0 gives -1).
  static int32_t GetSymbol(float value);
  // 1 when at least 1, else -1.
  static int32_t GetSymbol(int32_t value);
  static int32_t GetSymbol(int64_t value);
  // "-" below 0, else "+".
  static std::string GetSymbolString(int64_t value);

  // The integer forms wrap: the most negative value comes back unchanged.
  static int32_t Abs(int32_t value);
  static float Abs(float value);
  static int64_t Abs(int64_t value);

  // Moves current toward target by at most maxDelta degrees the short way
  // round; target itself once within maxDelta.
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  static float Clamp(float value, float min, float max);
  static int32_t Clamp(int32_t value, int32_t min, int32_t max);
  static int64_t Clamp(int64_t value, int64_t min, int64_t max);
  static float Clamp01(float value);
  static float Pow(float f, float p);

  // Fifty-fifty draws from the global generator.
  static int32_t RandomSymbol();
  static bool RandomBool();
};

}  // namespace Zek::Util
