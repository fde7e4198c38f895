// Arbitrary bytes as a program of region operations, checked against a
// pixel-by-pixel model.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {
// Runs five-byte steps through the region functions and keeps a 32 by 32 model of the accumulated
// region beside them. Each step combines one new shape into both, then aborts if a pixel differs
// or if a region rebuilt from the rectangles is not equal.
constexpr int N = 32;
using Model = std::vector<bool>;

Model Of(HRGN r) {
  Model m(N * N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) m[static_cast<std::size_t>(y * N + x)] = PtInRegion(r, x, y);
  return m;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HRGN acc = CreateRectRgn(0, 0, 0, 0);
  Model model(N * N);
  for (std::size_t i = 0; i + 5 <= size; i += 5) {
    // Corners are not sorted, so reversed and empty shapes are fed too.
    int l = data[i] % N, t = data[i + 1] % N, r = data[i + 2] % N, b = data[i + 3] % N;
    // Modes run from 1 to 4, leaving out RGN_COPY: 0x13 gives an ellipse with RGN_DIFF.
    int shape = (data[i + 4] >> 4) % 3, mode = (data[i + 4] & 3) + 1;
    HRGN s = shape == 0   ? CreateRectRgn(l, t, r, b)
             : shape == 1 ? CreateEllipticRgn(l, t, r, b)
                          : CreateRoundRectRgn(l, t, r, b, 6, 6);
    Model ms = Of(s);
    CombineRgn(acc, acc, s, mode);
    for (std::size_t k = 0; k < model.size(); ++k) {
      bool a = model[k], c = ms[k];
      model[k] = mode == RGN_AND ? (a && c) : mode == RGN_OR ? (a || c) : mode == RGN_XOR ? (a != c) : (a && !c);
    }
    DeleteObject(s);
    if (Of(acc) != model) std::abort();
    // The banded form is canonical: rebuilding from its rectangles gives an equal region.
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& rc : GetRegionRects(acc)) {
      HRGN p = CreateRectRgnIndirect(&rc);
      CombineRgn(copy, copy, p, RGN_OR);
      DeleteObject(p);
    }
    if (!EqualRgn(copy, acc)) std::abort();
    DeleteObject(copy);
  }
  DeleteObject(acc);
  return 0;
}
