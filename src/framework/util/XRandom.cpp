/*
 * Draws are built on next, which advances the one 48-bit state and returns its top bits, so the
 * number and order of calls decide what follows. The wider draws join two steps, and nextGaussian
 * makes values in pairs, keeping the second for the next call. The non-recursive lock_ is not
 * taken in next, because nextGaussian gets there while holding it.
 */
#include "framework/util/XRandom.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"

namespace {
std::atomic<int64_t> _seedUniquifier{8682522807148012LL};

int64_t NextUniquifier() {
  int64_t current = _seedUniquifier.load();
  int64_t next;
  // A failed exchange reloads current, so the product is worked out again and two threads never
  // take the same step.
  do {
    next = static_cast<int64_t>(static_cast<uint64_t>(current) * 181783497276652981ULL);
  } while (!_seedUniquifier.compare_exchange_weak(current, next));
  return next;
}

// Calendar ticks (100 ns since 0001-01-01) of the current time.
int64_t NowTicks() {
  using namespace std::chrono;
  const int64_t unix100ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
  return unix100ns + 621355968000000000LL;
}
}  // namespace

XRandom::XRandom() : XRandom(NextUniquifier() ^ static_cast<int64_t>(static_cast<uint64_t>(NowTicks()) * 100u)) {}

XRandom::XRandom(int64_t s) : seed(Scramble(s)) {}

void XRandom::setSeed(int64_t s) {
  std::lock_guard<std::mutex> guard(lock_);
  seed = Scramble(s);
  // A value kept from the old seed would otherwise come out in the new sequence.
  haveNextNextGaussian = false;
}

int32_t XRandom::next(int bits) {
  const uint64_t state =
      (static_cast<uint64_t>(seed) * static_cast<uint64_t>(multiplier) + addend) & static_cast<uint64_t>(mask);
  seed = static_cast<int64_t>(state);
  return static_cast<int32_t>(static_cast<uint32_t>(state >> (48 - bits)));
}

int32_t XRandom::nextInt() { return next(32); }

int32_t XRandom::nextInt(int32_t bound) {
  if (bound <= 0) {
    engine::Log::Error(BadBound);
    return 0;
  }
  int32_t r = next(31);
  // A power of two takes the high bits of r: bound 8 and r 2^30 give 4. For bound 3, u =
  // 2147483646 gives r = 0, and adding m passes INT32_MAX, so it is redrawn.
  const int32_t m = bound - 1;
  if ((bound & m) == 0) return static_cast<int32_t>((static_cast<int64_t>(bound) * r) >> 31);
  // Redraw while the draw falls in the last, incomplete stretch of bound.
  for (int64_t u = r; u - (r = static_cast<int32_t>(u % bound)) + m > INT32_MAX; u = next(31)) {
  }
  return r;
}

int32_t XRandom::nextInt(int32_t min, int32_t max) {
  // 64-bit range and absolute value: a full-width range or the most negative
  // draw must still land in [min, max).
  const int64_t range = static_cast<int64_t>(max) - min;
  if (range <= 0) return min;
  const int64_t draw = next(32);
  return static_cast<int32_t>(min + (draw < 0 ? -draw : draw) % range);
}

int64_t XRandom::nextLong() {
  const int64_t high = next(32);
  const int64_t low = next(32);
  // low is signed, so a negative one borrows from the high half: 1 and -1 give 4294967295.
  return static_cast<int64_t>(static_cast<uint64_t>(high) << 32) + low;
}

bool XRandom::nextBoolean() { return next(1) != 0; }

float XRandom::nextFloat() { return static_cast<float>(next(24)) / static_cast<float>(1 << 24); }

double XRandom::nextDouble() {
  const int64_t high = next(26);
  const int64_t low = next(27);
  return static_cast<double>((high << 27) + low) * DOUBLE_UNIT;
}

void XRandom::nextBytes(std::span<uint8_t> bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    uint32_t rnd = static_cast<uint32_t>(nextInt());
    // Low byte first; bytes left over from the last draw are dropped.
    for (int n = 0; n < 4 && i < bytes.size(); ++n, rnd >>= 8) bytes[i++] = static_cast<uint8_t>(rnd);
  }
}

double XRandom::nextGaussian() {
  std::lock_guard<std::mutex> guard(lock_);
  if (haveNextNextGaussian) {
    haveNextNextGaussian = false;
    return nextNextGaussian;
  }
  double v1, v2, s;
  do {
    v1 = 2 * nextDouble() - 1;
    v2 = 2 * nextDouble() - 1;
    s = v1 * v1 + v2 * v2;
  } while (s >= 1 || s == 0);
  const double multiplier_ = std::sqrt(-2 * std::log(s) / s);
  nextNextGaussian = v2 * multiplier_;
  haveNextNextGaussian = true;
  return v1 * multiplier_;
}
