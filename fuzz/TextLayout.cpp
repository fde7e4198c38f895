// Arbitrary bytes as Big5 text through conversion, measuring and drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/text/Big5.h"

// Reads a six-byte header of text format, box size and position, and takes the rest as text. The
// text goes through both conversions and is then drawn and measured on a device context kept
// between runs. No result is compared, so only a crash or a sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  UINT format = data[0] | (data[1] << 8);
  int width = data[2] % 200;
  int height = (data[3] % 24) + 1;
  int x = static_cast<std::int8_t>(data[4]);
  int y = static_cast<std::int8_t>(data[5]);
  std::string s(reinterpret_cast<const char*>(data + 6), size - 6);
  std::string utf8 = text::Big5ToUtf8(s);
  std::string back;
  text::Utf8ToBig5(utf8, back);
  // The raw bytes also go in as if they were UTF-8, which feeds the decoder malformed sequences.
  text::Utf8ToBig5(s, back);

  static HDC dc = [] {
    std::vector<std::uint8_t> mem(sizeof(BITMAPINFOHEADER) + 1024);
    auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
    bi->bmiHeader = BITMAPINFOHEADER{};
    bi->bmiHeader.biWidth = 64;
    bi->bmiHeader.biHeight = -48;
    bi->bmiHeader.biBitCount = 8;
    HDC d = CreateCompatibleDC(nullptr);
    void* bits;
    SelectObject(d, CreateDIBSection(d, bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    return d;
  }();
  HFONT f =
      CreateFont(-height, 0, 0, 0, (format & 0x8000) ? FW_BOLD : FW_NORMAL, 0, format & 0x4000, 0, 136, 0, 0, 0, 0, "");
  HGDIOBJ old = SelectObject(dc, f);
  SetBkMode(dc, (format & 0x2000) ? OPAQUE : TRANSPARENT);
  RECT r{x, y, x + width, y + 40};
  DrawText(dc, s.data(), static_cast<int>(s.size()), &r, format & 0x0FFF);
  TextOut(dc, x, y, s.data(), static_cast<int>(s.size()));
  SIZE sz;
  GetTextExtentPoint32(dc, s.data(), static_cast<int>(s.size()), &sz);
  // The font must be out of the context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(f);
  return 0;
}
