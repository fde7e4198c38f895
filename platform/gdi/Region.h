#pragma once
// A set of pixels kept as y-x bands: each band is a run of rows sharing the
// same sorted, disjoint, non-touching x spans; bands are sorted, disjoint and
// never equal-and-adjacent. Equal sets therefore compare equal.
#include <vector>

#include "platform/win/Types.h"

namespace gdi {

struct Band {
  LONG top = 0;
  LONG bottom = 0;
  std::vector<LONG> xs;  // pairs: [x0, x1) spans
  friend bool operator==(const Band&, const Band&) = default;
};

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& r) { SetRect(r); }

  void Clear() { bands_.clear(); }
  void SetRect(const RECT& r);
  bool Empty() const { return bands_.empty(); }
  RECT Box() const;
  int Complexity() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
  bool Contains(LONG x, LONG y) const;
  bool Intersects(const RECT& r) const;
  void Offset(LONG dx, LONG dy);
  std::vector<RECT> Rects() const;
  const std::vector<Band>& Bands() const { return bands_; }
  // The band holding row y, or null.
  const Band* BandAt(LONG y) const;

  // Appends a row span set below everything held so far (rows must come in
  // increasing order); used to build regions scan line by scan line.
  void AppendRows(LONG top, LONG bottom, const std::vector<LONG>& xs);

  static Region Combine(const Region& a, const Region& b, int mode);
  static Region FromMask(const BYTE* mask, int width, int height, int pitch, int left, int top);
  static Region Ellipse(LONG left, LONG top, LONG right, LONG bottom);
  static Region RoundRect(LONG left, LONG top, LONG right, LONG bottom, LONG ew, LONG eh);
  static Region Polygon(const POINT* points, int count, int fillMode);

  friend bool operator==(const Region&, const Region&) = default;

 private:
  std::vector<Band> bands_;
};

}  // namespace gdi
