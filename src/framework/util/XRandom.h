// Reproducible seeded generator: the 48-bit linear congruential generator
// (multiplier 0x5DEECE66D, addend 0xB, modulus 2^48) with the well-known
// library draws on top, so the same seed gives the same sequence draw for draw
// on every device.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>

class XRandom {
 public:
  static constexpr int64_t multiplier = 0x5DEECE66DLL;
  static constexpr int64_t addend = 0xBLL;
  static constexpr int64_t mask = (int64_t{1} << 48) - 1;
  static constexpr double DOUBLE_UNIT = 1.0 / static_cast<double>(int64_t{1} << 53);
  static constexpr const char* BadBound = "bound must be positive";

  // Seeds from a process-wide uniquifier mixed with the clock.
  XRandom();
  explicit XRandom(int64_t seed);

  void setSeed(int64_t seed);

  int32_t nextInt();
  // Uniform in [0, bound). A bound of 0 or less is reported and gives 0.
  int32_t nextInt(int32_t bound);
  // Uniform in [min, max); min when max <= min.
  int32_t nextInt(int32_t min, int32_t max);
  int64_t nextLong();
  bool nextBoolean();
  float nextFloat();
  double nextDouble();
  void nextBytes(std::span<uint8_t> bytes);
  double nextGaussian();

 protected:
  // The top `bits` bits of the next 48-bit state.
  int32_t next(int bits);

 private:
  static int64_t Scramble(int64_t seed) { return (seed & mask) ^ multiplier; }

  int64_t seed = 0;
  double nextNextGaussian = 0;
  bool haveNextNextGaussian = false;
  std::mutex lock_;
};
