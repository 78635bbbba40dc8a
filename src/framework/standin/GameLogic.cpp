#include "framework/standin/GameLogic.h"

#include <random>

#include "framework/driver/EngineClock.h"

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(20240601u);
  return gen;
}
}  // namespace

bool GameLogic::Paused() { return bPause > 0; }

void GameLogic::SetPause(bool pause) {
  bPause += pause ? 1 : -1;
  Zek::EngineClock::SetTimeScale(bPause < 1 ? 1.0f : 0.0f);
}

void GameLogic::ResetPause() { bPause = 0; }

int32_t GameLogic::Random(int32_t min, int32_t max) {
  if (max <= min) return min;
  // Unbiased: rejection on the 64-bit draw, so sequences do not depend on
  // the standard library's distribution code.
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t r;
  do r = Generator()();
  while (r >= limit);
  return static_cast<int32_t>(min + static_cast<int64_t>(r % range));
}

void GameLogic::SetRandomSeed(uint64_t seed) { Generator().seed(seed); }
