// The game's random draws: one seeded 64-bit generator behind every integer,
// float and percent draw and the weighted picks, so that a seeded run
// repeats draw for draw.
#include <algorithm>
#include <random>

#include "battle/GameLogic.h"
#include "platform/core/Log.h"

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(GameLogic::kFirstSeed);
  return gen;
}

// Uniform in [0, 1], both ends included (53-bit steps).
double Unit() { return static_cast<double>(Generator()() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1); }
}  // namespace

void GameLogic::SetRandomSeed(uint64_t seed) { Generator().seed(seed); }

int64_t GameLogic::Random(int64_t min, int64_t max) {
  if (max <= min) return min;
  // Unbiased: rejection on the 64-bit draw, so sequences do not depend on
  // the standard library's distribution code.
  const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t r;
  do r = Generator()();
  while (r >= limit);
  return static_cast<int64_t>(static_cast<uint64_t>(min) + r % range);
}

int32_t GameLogic::Random(int32_t min, int32_t max) {
  return static_cast<int32_t>(Random(static_cast<int64_t>(min), static_cast<int64_t>(max)));
}

float GameLogic::Random(float min, float max) {
  return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * Unit());
}

float GameLogic::RandomFloat(float min, float max) {
  constexpr int32_t kSteps = 1 << 24;
  const int32_t r = Random(0, kSteps + 1);
  return min + (max - min) * (static_cast<float>(r) / static_cast<float>(kSteps));
}

bool GameLogic::RandomPercent(float percent) { return Unit() < percent; }

namespace {
bool WeightsOk(const std::vector<int32_t>& A, const std::vector<int32_t>& B) {
  if (A.empty() || A.size() != B.size()) {
    engine::Log::Error("Array lengths don't match or are empty.");
    return false;
  }
  for (int32_t w : B) {
    if (w < 0) {
      engine::Log::Error("Weights should be non-negative.");
      return false;
    }
  }
  return true;
}

// The first element whose running weight reaches r; `none` when none does.
int32_t Pick(const std::vector<int32_t>& A, const std::vector<int32_t>& B, int32_t none) {
  int64_t sum = 0;
  for (int32_t w : B) sum += w;
  const int64_t r = GameLogic::Random(int64_t{1}, sum + 1);
  int64_t running = 0;
  for (size_t i = 0; i < A.size(); ++i) {
    running += B[i];
    if (running >= r) return A[i];
  }
  return none;
}
}  // namespace

int32_t GameLogic::GetRandomElementWithWight(const std::vector<int32_t>& A, const std::vector<int32_t>& B) {
  if (!WeightsOk(A, B)) return -1;
  return Pick(A, B, -1);
}

std::vector<int32_t> GameLogic::GetRandomElementsWithWeight(const std::vector<int32_t>& A,
                                                            const std::vector<int32_t>& B, int32_t N) {
  if (!WeightsOk(A, B)) return {};
  std::vector<int32_t> picks(static_cast<size_t>(std::max(0, N)), 0);
  for (auto& pick : picks) pick = Pick(A, B, 0);
  return picks;
}

int32_t GameLogic::GetRandomElements(const std::vector<int32_t>& A) {
  if (A.empty()) return 0;  // a programmer's mistake: the caller promises elements
  return A[static_cast<size_t>(Random(0, static_cast<int32_t>(A.size())))];
}

std::vector<int32_t> GameLogic::GetRandomNumbers(int32_t N, int32_t m) {
  std::vector<int32_t> out;
  if (m <= 0) return out;
  out.reserve(static_cast<size_t>(m));
  if (N < m) {
    for (int32_t i = 0; i < m; ++i) out.push_back(Random(0, N));
    return out;
  }
  while (static_cast<int32_t>(out.size()) < m) {
    const int32_t v = Random(0, N);
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  }
  return out;
}
