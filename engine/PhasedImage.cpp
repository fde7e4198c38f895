/*
 * Dissolves one picture into another through a fixed 8 by 8 threshold pattern, and places
 * rectangles against each other. Both create methods build two source pictures of equal size and a
 * blank surface in the object itself; SetPhase then mixes the sources into that surface, pixel by
 * pixel. The sources are never changed by the mixing, so phases can be set in any order. The
 * rectangle helpers stand apart from the image class and share one set of alignment flags.
 */
#include "engine/PhasedImage.h"

#include "engine/GraphicManager.h"
#include "engine/Palette.h"

IMPLEMENT_DYNCREATE(CPhasedImage, CSprite)

namespace {

// The last phase at which each pixel still shows the first picture. Phase 0 shows it everywhere,
// phase 1 gives the 8 pixels marked 0 to the second, and at phase 10 only the two marked 10 are
// left.
constexpr BYTE kPattern[64] = {
    0, 0, 0, 0, 1,  1, 1, 1,  //
    3, 3, 3, 4, 4,  4, 5, 2,  //
    3, 6, 6, 7, 7,  7, 5, 2,  //
    2, 6, 8, 9, 10, 8, 5, 2,  //
    2, 5, 8, 10, 9, 8, 6, 2,  //
    2, 5, 7, 7, 7,  6, 6, 3,  //
    2, 5, 4, 4, 4,  3, 3, 3,  //
    1, 1, 1, 1, 0,  0, 0, 0,  //
};

// Clearing the pointer makes a second call harmless, which lets failure paths drop both pictures
// whether or not they were made.
void Drop(CDIB*& image) {
  if (image) image->Release();
  image = nullptr;
}

// A blank 8-bit picture of the size with the palette, holding one reference.
CDIB* NewPicture(const CGamePalette* palette, int width, int height) {
  auto* picture = new CDIB;
  if (!picture->CreateWithPalette(palette, width, -height, 0)) {
    // No reference has been taken yet, so the picture is deleted directly, not released.
    delete picture;
    return nullptr;
  }
  picture->AddRef();
  return picture;
}

}  // namespace

CPhasedImage::~CPhasedImage() {
  Drop(m_a);
  Drop(m_b);
}

bool CPhasedImage::CreateFromImages(const CGamePalette* palette, int width, int height, int idA, int idB) {
  if (!palette || idA < 0 || idB < 0 || width <= 0 || height <= 0) return false;
  CDIB* pictures[2] = {nullptr, nullptr};
  const int ids[2] = {idA, idB};
  for (int i = 0; i < 2; ++i) {
    SIZE own;
    ::GetImageSize(&own, ids[i]);
    CDIB lazy;
    pictures[i] = NewPicture(palette, width, height);
    bool ok = pictures[i] && own.cx > 0 && own.cy > 0 &&
              lazy.CreateLazyWithPalette(palette, own.cx, own.cy, ids[i], &GetImageBits) && lazy.LockBits();
    if (ok) lazy.Blit(pictures[i], 0, 0, own.cx, own.cy, 0, 0, -1);
    lazy.UnlockBits();
    if (!ok) {
      Drop(pictures[0]);
      Drop(pictures[1]);
      return false;
    }
  }
  if (!CreateWithPalette(palette, width, -height, 0)) {
    Drop(pictures[0]);
    Drop(pictures[1]);
    return false;
  }
  // The old sources go only after everything new has succeeded. The members take over the
  // references held by the local array, so no AddRef is needed.
  Drop(m_a);
  Drop(m_b);
  m_a = pictures[0];
  m_b = pictures[1];
  // The new surface holds no mix yet; SetPhase has to fill it.
  m_phase = kNoPhase;
  return true;
}

bool CPhasedImage::CreateFromDIBs(const CGamePalette* palette, CDIB* a, CDIB* b) {
  if (!palette || (!a && !b)) return false;
  // The first picture given sets the size for both. A null one is replaced by a blank picture, so
  // an image can dissolve from or to nothing.
  CDIB* first = a ? a : b;
  const int width = first->GetWidth(), height = first->GetHeight();
  CDIB* pictures[2] = {nullptr, nullptr};
  CDIB* sources[2] = {a, b};
  for (int i = 0; i < 2; ++i) {
    pictures[i] = NewPicture(palette, width, height);
    if (!pictures[i]) {
      Drop(pictures[0]);
      return false;
    }
    if (sources[i]) {
      sources[i]->LockBits();
      sources[i]->CDIB::Blit(pictures[i], 0, 0, width, height, 0, 0, -1);
      sources[i]->UnlockBits();
    }
  }
  if (!CreateWithPalette(palette, width, -height, 0)) {
    Drop(pictures[0]);
    Drop(pictures[1]);
    return false;
  }
  Drop(m_a);
  Drop(m_b);
  m_a = pictures[0];
  m_b = pictures[1];
  m_phase = kNoPhase;
  return true;
}

int CPhasedImage::SetPhase(int n) {
  if (!m_a || !m_b || !GetBits()) return kNoPhase;
  // -1 is accepted as the starting phase; other values out of range leave the pixels alone but
  // mark the phase invalid.
  if (n == -1) n = 0;
  if (n < 0 || n >= kPhaseCount) {
    m_phase = kInvalidPhase;
    return kInvalidPhase;
  }
  const int w = GetWidth(), h = GetHeight();
  for (int y = 0; y < h; ++y) {
    BYTE* d = GetPixelAddress(0, y);
    const BYTE* a = m_a->GetPixelAddress(0, y);
    const BYTE* b = m_b->GetPixelAddress(0, y);
    if (!d || !a || !b) continue;
    const BYTE* row = kPattern + (y & 7) * 8;
    for (int x = 0; x < w; ++x) d[x] = n <= row[x & 7] ? a[x] : b[x];
  }
  m_phase = n;
  return n;
}

// Moves rect without resizing it. Bits 1 and 2 act across, 4 and 8 down; both bits of a pair
// centre it, none leaves that axis alone. Centring 0..10 in 0..100 adds (100 - 10) / 2 = 45,
// giving 45..55.
void AlignRect(RECT* rect, const RECT* ref, int flags) {
  if (!rect || !ref) return;
  const LONG w = rect->right - rect->left, h = rect->bottom - rect->top;
  switch (flags & 3) {
    case 1:
      rect->left = ref->left;
      break;
    case 2:
      rect->left = ref->right - w;
      break;
    case 3:
      rect->left += (ref->left + ref->right - rect->left - rect->right) / 2;
      break;
    default:
      break;
  }
  rect->right = rect->left + w;
  switch (flags & 12) {
    case 4:
      rect->top = ref->top;
      break;
    case 8:
      rect->top = ref->bottom - h;
      break;
    case 12:
      rect->top += (ref->top + ref->bottom - rect->top - rect->bottom) / 2;
      break;
    default:
      break;
  }
  rect->bottom = rect->top + h;
}

void AlignRectAtPoint(RECT* rect, POINT point, int flags) {
  // An empty rectangle at the point makes flag 1 put the left edge there, 2 the right edge and 3
  // the middle.
  const RECT at{point.x, point.y, point.x, point.y};
  AlignRect(rect, &at, flags);
}

void KeepRectInside(RECT* rect, const RECT* bounds, int flags) {
  if (!rect || !bounds) return;
  int align = flags & 15;
  // An axis with a flag is simply aligned, without a size check. One without is moved only when it
  // sticks out: 90..120 within 0..100 becomes 70..100, while 0..150 is too long and is cut to
  // 0..100.
  if (!(flags & 3)) {
    if (rect->right - rect->left > bounds->right - bounds->left) {
      rect->left = bounds->left;
      rect->right = bounds->right;
    } else if (rect->left < bounds->left) {
      align |= 1;
    } else if (rect->right > bounds->right) {
      align |= 2;
    }
  }
  if (!(flags & 12)) {
    if (rect->bottom - rect->top > bounds->bottom - bounds->top) {
      rect->top = bounds->top;
      rect->bottom = bounds->bottom;
    } else if (rect->top < bounds->top) {
      align |= 4;
    } else if (rect->bottom > bounds->bottom) {
      align |= 8;
    }
  }
  AlignRect(rect, bounds, align);
}
