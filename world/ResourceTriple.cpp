/*
 * Does the arithmetic on gold, food and troops element by element. Sums are capped, differences
 * floored at zero, and maximum and minimum left as they are. Each result is built as a whole
 * before it is assigned, so an operand may be the target itself, as Add, Subtract and Scale need.
 */
#include "world/ResourceTriple.h"

#include <algorithm>
#include <climits>

#include "engine/Random.h"
#include "world/Toshi.h"

namespace {

// Sums and differences are taken wide so that out-of-range elements clamp
// instead of wrapping.
int CappedSum(int a, int b) {
  // 2,900,000 + 200,000 gives the cap of 3,000,000, while -5 + 3 stays -2.
  const long long s = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(s, INT_MIN, ResourceTriple::kCap));
}

int FlooredDifference(int a, int b) {
  // 500 - 800 gives 0; the upper bound matters only when b is negative.
  const long long d = static_cast<long long>(a) - b;
  return static_cast<int>(std::clamp<long long>(d, 0, INT_MAX));
}

}  // namespace

void ResourceTriple::ReadFromCity(const CToshi* city) {
  gold = city->GetGold();
  food = city->GetFood();
  troops = city->GetReserveTroops();
}

void ResourceTriple::SetSum(const ResourceTriple& a, const ResourceTriple& b) {
  *this = ResourceTriple(CappedSum(a.gold, b.gold), CappedSum(a.food, b.food), CappedSum(a.troops, b.troops));
}

void ResourceTriple::SetDifference(const ResourceTriple& a, const ResourceTriple& b) {
  *this = ResourceTriple(FlooredDifference(a.gold, b.gold), FlooredDifference(a.food, b.food),
                         FlooredDifference(a.troops, b.troops));
}

void ResourceTriple::SetMax(const ResourceTriple& a, const ResourceTriple& b) {
  *this = ResourceTriple(std::max(a.gold, b.gold), std::max(a.food, b.food), std::max(a.troops, b.troops));
}

void ResourceTriple::SetMin(const ResourceTriple& a, const ResourceTriple& b) {
  *this = ResourceTriple(std::min(a.gold, b.gold), std::min(a.food, b.food), std::min(a.troops, b.troops));
}

int ResourceTriple::Total() const {
  // The total is not held to kCap: three full stocks give 9,000,000.
  const long long t = static_cast<long long>(gold) + food + troops;
  return static_cast<int>(std::clamp<long long>(t, INT_MIN, INT_MAX));
}

void ResourceTriple::SetScaled(const ResourceTriple& src, int mul, int div) {
  *this =
      ResourceTriple(ScaleValue(src.gold, mul, div), ScaleValue(src.food, mul, div), ScaleValue(src.troops, mul, div));
}

int ResourceTriple::ScaleValue(int value, int mul, int div) {
  // With 3,000,000 * 50 / 100, q is 300, above 100, so 30,000 is multiplied by 50. Dividing first
  // drops the remainder of value / div.
  const int q = value / 10000;
  if (q > div && div > 0) return MulDivInt(value / div, mul, 1);
  return MulDivInt(value, mul, div);
}
