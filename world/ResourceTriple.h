#pragma once
// Gold, food and troops counted as one value: what a city holds and what
// commands move, ask for or pay. A plain value; only the operations clamp.
#include <cstdint>

class CToshi;

class ResourceTriple {
 public:
  static constexpr int kCap = 3000000;  // the same ceiling as a city's stocks

  ResourceTriple() = default;
  ResourceTriple(int gold, int food, int troops) : gold(gold), food(food), troops(troops) {}

  void Assign(const ResourceTriple& src) { *this = src; }
  void ReadFromCity(const CToshi* city);
  // Each element min(a + b, cap); not floored, so a negative operand can
  // leave a negative element.
  void SetSum(const ResourceTriple& a, const ResourceTriple& b);
  void Add(const ResourceTriple& other) { SetSum(*this, other); }
  // Each element max(a - b, 0).
  void SetDifference(const ResourceTriple& a, const ResourceTriple& b);
  void Subtract(const ResourceTriple& other) { SetDifference(*this, other); }
  void SetMax(const ResourceTriple& a, const ResourceTriple& b);
  void SetMin(const ResourceTriple& a, const ResourceTriple& b);
  int Total() const;
  bool IsEmpty() const { return gold <= 0 && food <= 0 && troops <= 0; }
  void SetScaled(const ResourceTriple& src, int mul, int div);
  void Scale(int mul, int div) { SetScaled(*this, mul, div); }
  // value * mul / div; values over 10,000 times the divisor are divided
  // first so large stocks do not overflow the product. 32767 for div 0.
  static int ScaleValue(int value, int mul, int div);

  friend bool operator==(const ResourceTriple&, const ResourceTriple&) = default;

  std::int32_t gold = 0;
  std::int32_t food = 0;
  std::int32_t troops = 0;
};
