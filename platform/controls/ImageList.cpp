// Image lists: equal-sized small pictures with an optional transparency mask.
#include <unordered_set>
#include <vector>

#include "platform/controls/ControlBase.h"

// Keeps small pictures as pixel arrays in memory and draws them pixel by pixel, building them from
// bitmaps, which can in turn be made from registered rows of characters. A set of live handles
// lets the list calls refuse an unknown or destroyed list without touching it. AddPictures cuts a
// wide bitmap into pictures and settles their transparency once, so that drawing only has to skip
// the clear pixels. RegisterBitmapResources has to run before LoadBitmap or ImageList_LoadBitmap
// can find an id.
struct IMAGELIST {
  int cx = 0;
  int cy = 0;
  bool masked = false;
  struct Image {
    // Row by row from the top, cx * cy entries; `clear` runs parallel to it, so both must grow
    // together.
    std::vector<COLORREF> pixels;
    std::vector<bool> clear;  // transparent pixels
  };
  std::vector<Image> images;
};

namespace {

std::unordered_set<HIMAGELIST>& Lists() {
  // Allocated once and never deleted, so the set still exists while static objects are being
  // destroyed at exit.
  static auto* lists = new std::unordered_set<HIMAGELIST>;
  return *lists;
}

bool Live(HIMAGELIST list) { return list && Lists().count(list); }

// Reads a bitmap's pixels through a memory DC; false for a bad handle.
bool ReadBitmap(HBITMAP bitmap, int& width, int& height, std::vector<COLORREF>& pixels) {
  BITMAP bm;
  if (!bitmap || GetObject(bitmap, sizeof bm, &bm) != static_cast<int>(sizeof bm)) return false;
  width = bm.bmWidth;
  height = std::abs(static_cast<int>(bm.bmHeight));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = GetPixel(dc, x, y);
  // The bitmap has to leave the DC before the DC goes, and before a caller can delete it.
  SelectObject(dc, old);
  DeleteDC(dc);
  return true;
}

int AddPictures(HIMAGELIST list, HBITMAP image, HBITMAP mask, COLORREF maskColour) {
  int w = 0, h = 0, mw = 0, mh = 0;
  std::vector<COLORREF> px, mpx;
  // Live comes first because list->cx may be read only for a known handle. A bitmap smaller than
  // one picture adds nothing.
  if (!Live(list) || !ReadBitmap(image, w, h, px) || w < list->cx || h < list->cy) return -1;
  if (mask && !ReadBitmap(mask, mw, mh, mpx)) return -1;
  int first = static_cast<int>(list->images.size());
  // Only full pictures are taken: a bitmap 70 wide with cx = 16 gives four, at 0, 16, 32 and 48,
  // and the last 6 columns are left out, as are rows below cy.
  for (int n = 0; n + list->cx <= w; n += list->cx) {
    IMAGELIST::Image img;
    for (int y = 0; y < list->cy; ++y)
      for (int x = n; x < n + list->cx; ++x) {
        COLORREF c = px[static_cast<std::size_t>(y) * w + x];
        bool clear = false;
        // A mask pixel other than black makes the pixel clear. Where the mask is smaller than the
        // image, the rest stays opaque.
        if (list->masked && mask && x < mw && y < mh)
          clear = (mpx[static_cast<std::size_t>(y) * mw + x] & 0xFFFFFF) != 0;
        if (list->masked && !mask && maskColour != CLR_NONE) clear = c == (maskColour & 0xFFFFFF);
        img.pixels.push_back(c);
        img.clear.push_back(clear);
      }
    list->images.push_back(std::move(img));
  }
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  // AddPictures steps by cx, so a width of 0 would keep its loop from ever ending.
  if (cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) return nullptr;
  auto* list = new IMAGELIST;
  list->cx = cx;
  list->cy = cy;
  list->masked = (flags & ILC_MASK) != 0;
  Lists().insert(list);
  return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  if (!Live(list)) return FALSE;
  Lists().erase(list);
  delete list;
  return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) { return AddPictures(list, image, mask, CLR_NONE); }

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
  return AddPictures(list, image, nullptr, mask);
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  if (!Live(list)) return FALSE;
  if (index < 0) {
    list->images.clear();
    return TRUE;
  }
  if (index >= static_cast<int>(list->images.size())) return FALSE;
  // Later pictures move down by one: after removing 1 of four, the old 2 and 3 are 1 and 2.
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) { return Live(list) ? static_cast<int>(list->images.size()) : 0; }

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  if (!Live(list)) return FALSE;
  if (cx) *cx = list->cx;
  if (cy) *cy = list->cy;
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT) {
  if (!Live(list) || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  const IMAGELIST::Image& img = list->images[static_cast<std::size_t>(index)];
  for (int j = 0; j < list->cy; ++j)
    for (int i = 0; i < list->cx; ++i) {
      std::size_t k = static_cast<std::size_t>(j) * list->cx + i;
      if (!img.clear[k]) SetPixel(dc, x + i, y + j, img.pixels[k]);
    }
  return TRUE;
}

// ---------------------------------------------------------------- bitmap resources

namespace {

std::vector<BitmapResource>& Bitmaps() {
  static auto* table = new std::vector<BitmapResource>;
  return *table;
}

// Digits stand for 0 to 9 and small letters for 10 to 35, so 'c' is 12. LoadBitmap paints other
// characters black.
int PaletteIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
  return -1;
}

}  // namespace

void RegisterBitmapResources(const BitmapResource* table, int count) {
  for (int i = 0; table && i < count; ++i) {
    auto& all = Bitmaps();
    // An id has one entry at most; registering it again, even within the same table, replaces the
    // earlier one.
    std::erase_if(all, [&](const BitmapResource& r) { return r.id == table[i].id; });
    all.push_back(table[i]);
  }
}

void ClearBitmapResources() { Bitmaps().clear(); }

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
  // Only numeric ids packed into the pointer are supported; a real string name gives null.
  if (!IS_INTRESOURCE(name)) return nullptr;
  const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
  for (const BitmapResource& r : Bitmaps()) {
    if (r.id != id) continue;
    if (r.width <= 0 || r.height <= 0 || !r.rows || !r.palette) return nullptr;
    // 32-bit rows, blue, green, red, unused.
    std::vector<BYTE> bits(static_cast<std::size_t>(r.width) * r.height * 4, 0);
    for (int y = 0; y < r.height; ++y) {
      const char* row = r.rows[y];
      // A null row or one that ends early leaves the remaining pixels at zero, which is black.
      for (int x = 0; x < r.width && row && row[x]; ++x) {
        const int k = PaletteIndex(row[x]);
        const COLORREF c = k >= 0 && k < r.paletteSize ? r.palette[k] : 0;
        // For a width of 8, the pixel at x = 3, y = 2 starts at byte (2 * 8 + 3) * 4 = 76.
        BYTE* p = &bits[(static_cast<std::size_t>(y) * r.width + x) * 4];
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
      }
    }
    return CreateBitmap(r.width, r.height, 1, 32, bits.data());
  }
  return nullptr;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, LPCSTR id, int cx, int grow, COLORREF mask) {
  HBITMAP bitmap = LoadBitmap(instance, id);
  if (!bitmap) return nullptr;
  BITMAP bm;
  HIMAGELIST list = nullptr;
  // The bitmap's height becomes the picture height, so a strip 64 wide with cx = 16 makes four
  // pictures.
  if (GetObject(bitmap, sizeof bm, &bm) == static_cast<int>(sizeof bm))
    list = ImageList_Create(cx, std::abs(static_cast<int>(bm.bmHeight)),
                            mask == CLR_NONE ? ILC_COLOR24 : ILC_COLOR24 | ILC_MASK, 0, grow);
  if (list && ImageList_AddMasked(list, bitmap, mask) < 0) {
    ImageList_Destroy(list);
    list = nullptr;
  }
  // The list holds its own copy of the pixels, so the bitmap is deleted on success and failure
  // alike.
  DeleteObject(bitmap);
  return list;
}
