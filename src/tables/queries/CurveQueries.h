// The small query models of the design data: animation curves built from
// "Curve_curve" rows (once per row, then kept), the experience per player
// level and the levels an experience gain is worth, and the share of players
// a score beats.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationCurve.h"

namespace TableTool {

class CurveQueries {
 public:
  // The curve of a row, the same object on every call; an id without a row
  // gives an empty curve (reported once).
  static const engine::AnimationCurve& GetCurve(int32_t id);
  static const engine::AnimationCurve& GetSin() { return GetCurve(200002); }
  // Keys "time,value,inTangent,outTangent" with "." as decimal point.
  static engine::AnimationCurve BuildCurve(const std::vector<std::string>& values);

  // Experience needed to leave `level`; 1 when the table lacks the level.
  static int64_t GetExp(int32_t level);
  static int32_t GetMaxLevel();
  // Levels gained from `level` with `exp` after gaining `gained`. A level
  // whose need is 0 or less ends the count (reported) instead of looping.
  static int32_t GetLevelUpCount(int32_t level, int64_t exp, int64_t gained);

  // "62.5%": the share of players a score beats, from the beat table.
  static std::string GetBeat(int32_t score);
  // Forgets the built curves (tests, table reloads).
  static void Reset();
};

}  // namespace TableTool
