// Reference values of the 48-bit generator (multiplier 0x5DEECE66D, addend
// 0xB, modulus 2^48, seed XOR multiplier, a draw of n bits = the top n bits of
// the new state, with the well-known library draws on top). They were
// computed from that definition with an independent one-off Python program
// using exact integer arithmetic:
//   M=0x5DEECE66D; A=0xB; MASK=(1<<48)-1
//   seed=(s ^ M) & MASK
//   next(bits): seed=(seed*M+A)&MASK; return signed32(seed >> (48-bits))
//   nextInt(bound): r=next(31); power of two: (bound*r)>>31; else redraw while
//                   signed32(u - u%bound + bound-1) < 0
//   nextFloat = next(24)/2^24; nextDouble = ((next(26)<<27)+next(27))*2^-53
//   nextLong = (next(32)<<32) + next(32)
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "LogCapture.h"
#include "framework/util/XRandom.h"

namespace {

struct SeedReference {
  int64_t seed;
  std::array<int32_t, 5> nextInt;
  std::array<int32_t, 8> nextInt10;
  std::array<int32_t, 8> nextInt16;
  std::array<int32_t, 4> nextIntLarge;  // bound 1000000007
  std::array<float, 4> nextFloat;
  std::array<double, 4> nextDouble;
  std::array<int64_t, 3> nextLong;
};

const SeedReference kReferences[] = {
    {0,
     {-1155484576, -723955400, 1033096058, -1690734402, -1557280266},
     {0, 8, 9, 7, 5, 3, 1, 1},
     {11, 13, 3, 9, 10, 4, 8, 1},
     {569741353, 785505941, 516548029, 302116440},
     {0.7309677600860596f, 0.8314409852027893f, 0.2405363917350769f, 0.6063451766967773f},
     {0.730967787376657, 0.24053641567148587, 0.6374174253501083, 0.5504370051176339},
     {-4962768465676381896LL, 4437113781045784766LL, -6688467811848818630LL}},
    {42,
     {-1170105035, 234785527, -1360544799, 205897768, 1325939940},
     {0, 3, 8, 4, 0, 5, 5, 8},
     {11, 0, 10, 0, 4, 15, 4, 11},
     {562431123, 117392763, 467211241, 102948884},
     {0.7275636792182922f, 0.054665207862854004f, 0.6832234263420105f, 0.047939300537109375f},
     {0.7275636800328681, 0.6832234717598454, 0.30871945533265976, 0.27707849007413665},
     {-5025562857975149833LL, -5843495416241995736LL, 5694868678511409995LL}},
};

}  // namespace

TEST(XRandom, MatchesTheReferenceSequences) {
  for (const SeedReference& ref : kReferences) {
    SCOPED_TRACE(ref.seed);
    XRandom a(ref.seed);
    for (int32_t v : ref.nextInt) EXPECT_EQ(a.nextInt(), v);
    XRandom b(ref.seed);
    for (int32_t v : ref.nextInt10) EXPECT_EQ(b.nextInt(10), v);
    XRandom c(ref.seed);
    for (int32_t v : ref.nextInt16) EXPECT_EQ(c.nextInt(16), v);
    XRandom d(ref.seed);
    for (int32_t v : ref.nextIntLarge) EXPECT_EQ(d.nextInt(1000000007), v);
    XRandom e(ref.seed);
    for (float v : ref.nextFloat) EXPECT_EQ(e.nextFloat(), v);
    XRandom f(ref.seed);
    for (double v : ref.nextDouble) EXPECT_EQ(f.nextDouble(), v);
    XRandom g(ref.seed);
    for (int64_t v : ref.nextLong) EXPECT_EQ(g.nextLong(), v);
  }
}

TEST(XRandom, BoundedDrawRedrawsInTheIncompleteStretch) {
  // Bound 2^30 + 1 rejects about half of the 31-bit draws; for seed 0 the
  // first two are rejected (same reference program).
  XRandom r(0);
  const int32_t expected[] = {516548029, 663681053, 251269761, 715581077, 542832677, 827187473};
  for (int32_t v : expected) EXPECT_EQ(r.nextInt((1 << 30) + 1), v);
}

TEST(XRandom, ReseedingRestartsTheSequence) {
  XRandom r(7);
  std::vector<int32_t> first;
  for (int i = 0; i < 4; ++i) first.push_back(r.nextInt());
  r.setSeed(7);
  for (int32_t v : first) EXPECT_EQ(r.nextInt(), v);
  XRandom other(7);
  for (int32_t v : first) EXPECT_EQ(other.nextInt(), v);
}

TEST(XRandom, RangeDraws) {
  XRandom r(42);
  XRandom untouched(42);
  EXPECT_EQ(r.nextInt(5, 5), 5);
  EXPECT_EQ(r.nextInt(9, 3), 9);
  EXPECT_EQ(r.nextInt(), untouched.nextInt());  // the empty ranges drew nothing

  // The full 32-bit range and any draw, the most negative one included, stay
  // inside [min, max).
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = r.nextInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(v, INT32_MAX);
    const int32_t w = r.nextInt(-3, 4);
    EXPECT_GE(w, -3);
    EXPECT_LT(w, 4);
  }
}

TEST(XRandom, BadBoundIsReported) {
  LogCapture log;
  XRandom r(1);
  EXPECT_EQ(r.nextInt(0), 0);
  EXPECT_EQ(r.nextInt(-5), 0);
  EXPECT_TRUE(log.Contains("bound must be positive"));
}

TEST(XRandom, BytesAndGaussians) {
  XRandom r(0);
  XRandom ints(0);
  std::array<uint8_t, 6> bytes{};
  r.nextBytes(bytes);
  const uint32_t w0 = static_cast<uint32_t>(ints.nextInt());
  const uint32_t w1 = static_cast<uint32_t>(ints.nextInt());
  // Lowest byte first; the second draw fills the last two bytes.
  EXPECT_EQ(bytes[0], w0 & 0xFF);
  EXPECT_EQ(bytes[3], w0 >> 24);
  EXPECT_EQ(bytes[4], w1 & 0xFF);
  EXPECT_EQ(bytes[5], (w1 >> 8) & 0xFF);

  XRandom g1(3), g2(3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g1.nextGaussian(), g2.nextGaussian());
  g1.setSeed(3);  // drops the kept second value
  XRandom g3(3);
  EXPECT_EQ(g1.nextGaussian(), g3.nextGaussian());
}
