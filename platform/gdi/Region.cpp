/*
 * Builds and queries pixel sets held as sorted bands of rows. Combine, FromMask, RoundRect and
 * Polygon each work from top to bottom, compute the x spans of a row or strip, and pass them to
 * AppendRows, which drops empty rows and merges equal neighbours. That keeps the one canonical
 * form that equality and the binary searches in BandAt and Contains depend on. Spans are flat
 * lists of edges, where even positions open a span and odd ones close it.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/Gdi.h"

namespace gdi {

namespace {

// Combines two span lists by the region mode.
void CombineSpans(const std::vector<LONG>& a, const std::vector<LONG>& b, int mode, std::vector<LONG>& out) {
  // Sweeps both edge lists from left to right, flipping membership in a or b at each edge and
  // emitting an edge only where the combined result changes.
  out.clear();
  std::size_t i = 0, j = 0;
  bool inA = false, inB = false;
  auto inside = [mode](bool x, bool y) {
    switch (mode) {
      case RGN_AND:
        return x && y;
      case RGN_OR:
        return x || y;
      case RGN_XOR:
        return x != y;
      case RGN_DIFF:
        return x && !y;
      default:
        return x;
    }
  };
  bool was = false;
  while (i < a.size() || j < b.size()) {
    LONG x;
    if (j >= b.size() || (i < a.size() && a[i] <= b[j]))
      x = a[i];
    else
      x = b[j];
    // Every edge at x is consumed before the result is tested. For the union of [0, 5) and [5, 9),
    // a closes and b opens at 5 together, so the output is the single span [0, 9).
    while (i < a.size() && a[i] == x) {
      inA = !inA;
      ++i;
    }
    while (j < b.size() && b[j] == x) {
      inB = !inB;
      ++j;
    }
    bool now = inside(inA, inB);
    if (now != was) {
      if (!now && !out.empty() && out.back() == x)
        out.pop_back();  // empty span
      else
        out.push_back(x);
      was = now;
    }
  }
}

// Merges overlapping or touching [x0, x1) spans given unsorted.
void NormaliseSpans(std::vector<std::pair<LONG, LONG>>& spans, std::vector<LONG>& out) {
  out.clear();
  // With spans ordered by start, only the last one written can touch the next: (0, 3), (3, 6), (8,
  // 9) becomes 0, 6, 8, 9.
  std::sort(spans.begin(), spans.end());
  for (auto& [x0, x1] : spans) {
    if (x1 <= x0) continue;
    if (!out.empty() && x0 <= out.back())
      out.back() = std::max(out.back(), x1);
    else {
      out.push_back(x0);
      out.push_back(x1);
    }
  }
}

}  // namespace

void Region::SetRect(const RECT& r) {
  bands_.clear();
  // An empty or inverted rectangle leaves the region empty, so no band ever gets a zero-width span
  // from here.
  if (r.right > r.left && r.bottom > r.top) bands_.push_back(Band{r.top, r.bottom, {r.left, r.right}});
}

// Band order gives top and bottom directly, but the widest row may be anywhere, so left and right
// need the scan. An empty region gives an all-zero box.
RECT Region::Box() const {
  RECT box{};
  if (bands_.empty()) return box;
  box.top = bands_.front().top;
  box.bottom = bands_.back().bottom;
  box.left = bands_.front().xs.front();
  box.right = bands_.front().xs.back();
  for (const Band& b : bands_) {
    box.left = std::min(box.left, b.xs.front());
    box.right = std::max(box.right, b.xs.back());
  }
  return box;
}

int Region::Complexity() const {
  if (bands_.empty()) return NULLREGION;
  return bands_.size() == 1 && bands_[0].xs.size() == 2 ? SIMPLEREGION : COMPLEXREGION;
}

const Band* Region::BandAt(LONG y) const {
  // Finds the first band whose exclusive bottom lies below y; y may still fall in the gap above
  // that band, hence the check on top.
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](LONG v, const Band& b) { return v < b.bottom; });
  if (it == bands_.end() || it->top > y) return nullptr;
  return &*it;
}

bool Region::Contains(LONG x, LONG y) const {
  const Band* b = BandAt(y);
  if (!b) return false;
  // Counts the edges at or left of x; an odd count means inside. For [2, 5), x = 2 passes one edge
  // and is in, x = 5 passes two and is out.
  auto it = std::upper_bound(b->xs.begin(), b->xs.end(), x);
  return ((it - b->xs.begin()) & 1) != 0;
}

bool Region::Intersects(const RECT& r) const {
  if (r.right <= r.left || r.bottom <= r.top) return false;
  for (const Band& b : bands_) {
    if (b.bottom <= r.top) continue;
    // Bands are sorted, so none after this one can reach the rectangle.
    if (b.top >= r.bottom) break;
    for (std::size_t i = 0; i < b.xs.size(); i += 2)
      if (b.xs[i] < r.right && b.xs[i + 1] > r.left) return true;
  }
  return false;
}

// Moving every edge by the same amount keeps order and gaps, so no renormalising is needed.
void Region::Offset(LONG dx, LONG dy) {
  for (Band& b : bands_) {
    b.top += dy;
    b.bottom += dy;
    for (LONG& x : b.xs) x += dx;
  }
}

std::vector<RECT> Region::Rects() const {
  std::vector<RECT> out;
  for (const Band& b : bands_)
    for (std::size_t i = 0; i < b.xs.size(); i += 2) out.push_back(RECT{b.xs[i], b.top, b.xs[i + 1], b.bottom});
  return out;
}

void Region::AppendRows(LONG top, LONG bottom, const std::vector<LONG>& xs) {
  if (bottom <= top || xs.empty()) return;
  if (!bands_.empty()) {
    Band& last = bands_.back();
    // Extending the last band is what keeps equal rows from being stored as two adjacent bands.
    // The spans themselves are taken as given, so callers must pass them sorted and non-touching.
    if (last.bottom == top && last.xs == xs) {
      last.bottom = bottom;
      return;
    }
  }
  bands_.push_back(Band{top, bottom, xs});
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
  if (mode == RGN_COPY) return a;
  Region out;
  std::vector<LONG> ys;
  ys.reserve((a.bands_.size() + b.bands_.size()) * 2);
  for (const Band& x : a.bands_) {
    ys.push_back(x.top);
    ys.push_back(x.bottom);
  }
  for (const Band& x : b.bands_) {
    ys.push_back(x.top);
    ys.push_back(x.bottom);
  }
  std::sort(ys.begin(), ys.end());
  // Between two neighbouring edges neither operand changes, so one span merge serves the whole
  // strip. Bands [0, 10) and [5, 15) give strips 0-5, 5-10 and 10-15.
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  static const std::vector<LONG> none;
  std::size_t ia = 0, ib = 0;
  std::vector<LONG> spans;
  for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
    LONG y0 = ys[k], y1 = ys[k + 1];
    while (ia < a.bands_.size() && a.bands_[ia].bottom <= y0) ++ia;
    while (ib < b.bands_.size() && b.bands_[ib].bottom <= y0) ++ib;
    // A strip that lies in a gap or past the last band of an operand uses the empty list. The band
    // indexes only move forward, since y0 grows.
    const std::vector<LONG>& sa = (ia < a.bands_.size() && a.bands_[ia].top <= y0) ? a.bands_[ia].xs : none;
    const std::vector<LONG>& sb = (ib < b.bands_.size() && b.bands_[ib].top <= y0) ? b.bands_[ib].xs : none;
    CombineSpans(sa, sb, mode, spans);
    out.AppendRows(y0, y1, spans);
  }
  return out;
}

// Any nonzero mask byte counts as inside; left and top place the mask's first pixel. Blank rows
// add nothing and leave a gap between bands.
Region Region::FromMask(const BYTE* mask, int width, int height, int pitch, int left, int top) {
  Region out;
  if (!mask || width <= 0 || height <= 0) return out;
  std::vector<LONG> xs;
  for (int y = 0; y < height; ++y) {
    const BYTE* row = mask + static_cast<std::ptrdiff_t>(pitch) * y;
    xs.clear();
    int x = 0;
    while (x < width) {
      while (x < width && !row[x]) ++x;
      if (x >= width) break;
      int x0 = x;
      while (x < width && row[x]) ++x;
      xs.push_back(left + x0);
      xs.push_back(left + x);
    }
    out.AppendRows(top + y, top + y + 1, xs);
  }
  return out;
}

Region Region::Ellipse(LONG left, LONG top, LONG right, LONG bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // Corners as wide and high as the box itself leave no straight sides, which makes the ellipse.
  return RoundRect(left, top, right, bottom, right - left, bottom - top);
}

Region Region::RoundRect(LONG left, LONG top, LONG right, LONG bottom, LONG ew, LONG eh) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Region out;
  if (right <= left || bottom <= top) return out;
  // The corner sizes are full diameters, so limiting them to the box keeps opposite corners from
  // overlapping.
  ew = std::clamp<LONG>(std::abs(ew), 0, right - left);
  eh = std::clamp<LONG>(std::abs(eh), 0, bottom - top);
  if (ew < 2 || eh < 2) {
    out.SetRect(RECT{left, top, right, bottom});
    return out;
  }
  const double a = ew / 2.0, b = eh / 2.0;
  std::vector<LONG> xs(2);
  for (LONG y = top; y < bottom; ++y) {
    // Each row is sampled at its centre, and dy is how far that lies into a corner zone, or 0
    // between the zones.
    double yc = y + 0.5, dy = 0;
    if (yc < top + b)
      dy = top + b - yc;
    else if (yc > bottom - b)
      dy = yc - (bottom - b);
    double t = dy / b;
    // For a 10 by 10 circle at the origin, row 0 has dy = 4.5 and t = 0.9, so the inset is about
    // 2.82, rounds to 3 and gives [3, 7).
    double inset = t >= 1 ? a : a - a * std::sqrt(1 - t * t);
    LONG in = static_cast<LONG>(std::lround(inset));
    xs[0] = left + in;
    xs[1] = right - in;
    if (xs[1] > xs[0]) out.AppendRows(y, y + 1, xs);
  }
  return out;
}

Region Region::Polygon(const POINT* points, int count, int fillMode) {
  Region out;
  if (!points || count < 3) return out;
  LONG top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  struct Cross {
    double x;
    int dir;
  };
  std::vector<Cross> cross;
  std::vector<std::pair<LONG, LONG>> spans;
  std::vector<LONG> xs;
  for (LONG y = top; y < bottom; ++y) {
    // Vertices have integer y, so a row centre never hits one and no crossing is counted twice.
    double yc = y + 0.5;
    cross.clear();
    for (int i = 0; i < count; ++i) {
      const POINT& p = points[i];
      const POINT& q = points[(i + 1) % count];
      if (p.y == q.y) continue;
      bool down = q.y > p.y;
      double y0 = down ? p.y : q.y, y1 = down ? q.y : p.y;
      if (yc < y0 || yc >= y1) continue;
      double x = p.x + (yc - p.y) * double(q.x - p.x) / double(q.y - p.y);
      cross.push_back({x, down ? 1 : -1});
    }
    std::sort(cross.begin(), cross.end(), [](const Cross& u, const Cross& v) { return u.x < v.x; });
    spans.clear();
    int wind = 0;
    for (std::size_t k = 0; k + 1 < cross.size(); ++k) {
      wind += cross[k].dir;
      // Winding mode fills while the signed crossings so far do not cancel; otherwise every second
      // gap is filled, starting with the first.
      bool in = fillMode == WINDING ? wind != 0 : (k % 2) == 0;
      if (!in) continue;
      // Picks the first pixel whose centre is at or right of the crossing: 2.3 gives 2, 2.6 gives
      // 3. Using the same rule for both ends lets shapes sharing an edge meet without overlap.
      LONG x0 = static_cast<LONG>(std::ceil(cross[k].x - 0.5));
      LONG x1 = static_cast<LONG>(std::ceil(cross[k + 1].x - 0.5));
      spans.emplace_back(x0, x1);
    }
    // Winding fill can yield touching spans, which must be joined before they are stored.
    NormaliseSpans(spans, xs);
    out.AppendRows(y, y + 1, xs);
  }
  return out;
}

}  // namespace gdi
