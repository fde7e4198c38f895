/*
 * Keeps two 32-bit seeds and turns them into bounded draws and percent chances, beside integer
 * arithmetic, bit-field and text-measuring helpers that hold no state. A main draw goes through
 * RandomInt to Random15 to RandomNext, which steps the seed in place, so the order of calls
 * decides the results. The second stream reuses that path by lending its seed to the main one for
 * one call. The seeds are plain globals without locking.
 */
#include "engine/Random.h"

#include <algorithm>
#include <climits>

namespace {

std::uint32_t g_mainSeed = 1;
std::uint32_t g_altSeed = 1;

int SaturateToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// The low bits of such a generator repeat quickly, so the result comes from bits 16 to 30. Seed 1
// becomes 1103527590, and the result is 16838.
int RandomNext(std::uint32_t& seed) {
  seed = seed * 1103515245u + 12345u;
  return static_cast<int>((seed >> 16) & 0x7FFF);
}

int Random15() { return RandomNext(g_mainSeed); }
std::uint32_t GetRandomSeed() { return g_mainSeed; }
void SetRandomSeed(std::uint32_t seed) { g_mainSeed = seed; }
void SetRandomSeedAlt(std::uint32_t seed) { g_altSeed = seed; }

int RandomInt(int n) {
  if (n < 2) return 0;
  // A draw ends at 32767, so a larger n never yields its upper values. When n does not divide
  // 32768, the low results are slightly more likely.
  return Random15() % n;
}

bool RandomPercent(int p) { return RandomInt(100) < p; }

// The second seed moves one step per call, even for n below 2. RandomInt then takes a further step
// on the borrowed main seed, and putting the saved seed back discards that step, so the main
// sequence goes on as if nothing had been drawn.
int RandomIntAlt(int n) {
  const std::uint32_t saved = g_mainSeed;
  RandomNext(g_altSeed);
  g_mainSeed = g_altSeed;
  const int result = RandomInt(n);
  g_mainSeed = saved;
  return result;
}

bool RandomPercentAlt(int p) { return RandomIntAlt(100) < p; }

int MinInt(int a, int b) { return a < b ? a : b; }
int MaxInt(int a, int b) { return a > b ? a : b; }
unsigned MinUInt(unsigned a, unsigned b) { return a < b ? a : b; }
unsigned MaxUInt(unsigned a, unsigned b) { return a > b ? a : b; }
int ClampInt(int value, int low, int high) { return MinInt(MaxInt(value, low), high); }

// Both are worked in 64 bits: a sum or difference past the int range would
// otherwise wrap round and slip under the cap or over the floor.
int AddCapInt(int a, int b, int cap) {
  const long long sum = static_cast<long long>(a) + b;
  return sum < cap ? static_cast<int>(sum) : cap;
}

int SubFloorInt(int a, int b) {
  const long long d = static_cast<long long>(a) - b;
  return d > 0 ? SaturateToInt(d) : 0;
}

// Where the 32-bit product fits the result is the plain one; where it would
// overflow the product is taken in 64 bits instead of wrapping.
int MulDivInt(int a, int b, int c) {
  if (c == 0) return 0x7FFF;
  // Division truncates toward zero: 7 * 50 / 100 gives 3 and -7 * 50 / 100 gives -3.
  const long long q = static_cast<long long>(a) * b / c;
  return SaturateToInt(q);
}

int PercentOfInt(int a, int b) { return MulDivInt(a, b, 100); }

// Weighted sums and percentages are taken in 64 bits too: a large value
// gives its true share instead of a wrapped one.
int WeightedMean(int a, int wa, int b, int wb) {
  const long long w = static_cast<long long>(wa) + wb;
  if (w == 0) return 0;
  return SaturateToInt((static_cast<long long>(a) * wa + static_cast<long long>(b) * wb) / w);
}

int SharePercent(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  // The zero test guards the division below, for pairs such as 5 and -5 as well as two zeros.
  if (sum == 0 || a == b) return 50;
  const long long share = static_cast<long long>(a) * 100 / sum;
  // A tiny share is lifted to 1: for 1 against 999 the quotient is 0 and the answer 1.
  return static_cast<int>(std::clamp<long long>(share, 1, 100));
}

// Integer Newton steps going down from a power of two near the root. For 10 the doubling loop ends
// at r = 4, the next estimate is 3, and the one after no longer falls, so 3 is returned.
int ISqrt(int n) {
  if (n <= 0) return 0;
  int r = 1;
  int m = n;
  while (r < m) {
    r *= 2;
    m /= 2;
  }
  for (;;) {
    const int t = (r + n / r) / 2;
    if (t >= r) break;
    r = t;
  }
  return r;
}

unsigned AbsDiffUInt(unsigned a, unsigned b) { return MaxUInt(a, b) - MinUInt(a, b); }

namespace {
// A mask ANDed with its two's complement negative keeps its lowest set bit. Dividing or
// multiplying by that bit shifts a field down or up: mask 0x7E0 gives 0x20.
std::uint32_t LowestBit(std::uint32_t mask) { return mask & (~mask + 1u); }
}  // namespace

unsigned GetBitField16(unsigned word, unsigned mask) {
  mask &= 0xFFFF;
  if (mask == 0) return 0;
  return ((word & 0xFFFF) & mask) / LowestBit(mask);
}

unsigned GetBitField(std::uint32_t word, std::uint32_t mask) {
  if (mask == 0) return 0;
  return (word & mask) / LowestBit(mask);
}

std::uint16_t* SetBitField16(std::uint16_t* word, unsigned mask, int value) {
  mask &= 0xFFFF;
  // Reading the mask through itself gives the largest value the field can hold, 63 for 0x7E0.
  // Clamping to it keeps a large value from spilling into neighbouring bits. A zero mask leaves
  // the word as it was.
  const long long top = GetBitField16(mask, mask);
  const long long v = std::clamp<long long>(value, 0, top);
  *word = static_cast<std::uint16_t>((static_cast<std::uint32_t>(v) * LowestBit(mask)) | (*word & ~mask));
  return word;
}

std::uint32_t* SetBitField(std::uint32_t* word, std::uint32_t mask, long long value) {
  const long long top = GetBitField(mask, mask);
  const long long v = std::clamp<long long>(value, 0, top);
  *word = (static_cast<std::uint32_t>(v) * LowestBit(mask)) | (*word & ~mask);
  return word;
}

// Null and empty text count as one line, and a closing newline opens another: "a\nb\n" gives 3.
int CountLines(const char* text) {
  int lines = 1;
  if (text)
    for (const char* p = text; *p; ++p)
      if (*p == '\n') ++lines;
  return lines;
}

int LongestLineLength(const char* text) {
  int longest = 0;
  int current = 0;
  if (text) {
    for (const char* p = text; *p; ++p) {
      if (*p == '\n') {
        longest = MaxInt(longest, current);
        current = 0;
      } else {
        ++current;
      }
    }
  }
  // The last line has no newline to close it, so it is compared here.
  return MaxInt(longest, current);
}
