// Fonts and text drawing over the font engine. Text is Big5 bytes; every
// face draws with AR PL UMing TW in fixed cells (half width for a single
// byte, full width for a double-byte character).
#include <cstring>
#include <string>

#include "platform/gdi/Objects.h"
#include "platform/text/Big5.h"
#include "platform/text/FontEngine.h"

using gdi::IsDC;

namespace {

// Cell sizes and styles derived from a LOGFONT. DCFont works it out afresh for each text call, so
// nothing here outlives the call.
struct CellFont {
  int size = 16;
  int single = 8;  // advance of a single-byte character
  int dbl = 16;    // advance of a double-byte character
  bool bold = false;
  bool underline = false;
  bool strike = false;
  text::CellMetrics m;
};

// The sign of lfHeight is ignored and 0 becomes 16. Height -15 gives size 15, a single cell of 7
// (halves round down) and a double cell of 15.
CellFont CellFontOf(HFONT font) {
  CellFont f;
  const LOGFONT& lf = font->log;
  LONG h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  if (h == 0) h = 16;
  f.size = std::clamp<int>(h, 1, 256);
  f.single = f.size / 2;
  f.dbl = f.size;
  // An explicit width replaces both advances but leaves the size alone: height 16 with width 10
  // gives cells of 10 and 20 and still 16-pixel glyphs.
  if (lf.lfWidth > 0) {
    f.single = std::min<int>(lf.lfWidth, 512);
    f.dbl = 2 * f.single;
  }
  // Bold is a yes or no here: weights below 600 draw as regular.
  f.bold = lf.lfWeight >= 600;
  f.underline = lf.lfUnderline != 0;
  f.strike = lf.lfStrikeOut != 0;
  // The metrics depend on the size alone, so lfWidth never changes the line height.
  f.m = text::MetricsFor(f.size);
  return f;
}

// A DC with no font selected measures and draws with the stock system font.
CellFont DCFont(HDC dc) {
  return CellFontOf(dc->st.font ? dc->st.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

// One character of a byte string. The offset also indexes the caller's dx array, which has an
// entry per byte, not per character.
struct Ch {
  std::size_t at;  // byte offset
  std::size_t len;
  WORD code;
};

std::vector<Ch> Split(const char* s, std::size_t n) {
  std::vector<Ch> out;
  for (std::size_t i = 0; i < n;) {
    std::size_t k = text::CharLength(s + i, n - i);
    // The lead byte goes in the high half: bytes A4 40 give 0xA440. The BYTE casts matter because
    // a signed char above 0x7F would sign-extend and spoil the code.
    WORD code = k == 2 ? static_cast<WORD>(static_cast<BYTE>(s[i]) << 8 | static_cast<BYTE>(s[i + 1]))
                       : static_cast<BYTE>(s[i]);
    out.push_back({i, k, code});
    i += k;
  }
  return out;
}

int Advance(const CellFont& f, const Ch& c) { return c.len == 2 ? f.dbl : f.single; }

int Width(const CellFont& f, const char* s, std::size_t n) {
  int w = 0;
  for (const Ch& c : Split(s, n)) w += Advance(f, c);
  return w;
}

// Draws pixels of a glyph cell into the surface through the DC clip and an
// optional extra clip rectangle (surface coordinates).
struct Painter {
  HDC dc;
  DWORD value;
  const RECT* bound;
  // Paints row y from x0 up to but not including x1. The bound is half-open too, so its right
  // column and bottom row stay untouched.
  void Run(LONG y, LONG x0, LONG x1) const {
    if (bound) {
      if (y < bound->top || y >= bound->bottom) return;
      x0 = std::max(x0, bound->left);
      x1 = std::min(x1, bound->right);
    }
    gdi::ForClipped(dc, y, x0, x1, [&](LONG yy, LONG a, LONG e) { gdi::FillRun(dc->surface, yy, a, e, value); });
  }
};

// Draws one character with its cell's top-left corner at surface (X, Y). The caller does the
// advancing, so a dx spacing moves the cells apart without changing the glyph or the box.
void DrawCell(const Painter& p, const CellFont& f, LONG X, LONG Y, const Ch& c) {
  int adv = Advance(f, c);
  char32_t u = c.code < 0x20 ? 0 : text::Big5ToUnicode(c.code);
  // Byte 0 is not skipped like the other control bytes: its u is 0, so no glyph is looked up and
  // it shows as the hollow box.
  if (c.code == 0x20 || (c.code < 0x20 && c.code != 0)) return;  // blanks and control bytes
  const text::Glyph* g = u ? text::FontEngine::Instance().GetGlyph(u, f.size) : nullptr;
  if (!g) {
    // A hollow box stands for a character the fonts do not have.
    LONG x0 = X + 1, x1 = X + adv - 1, y0 = Y + 1, y1 = Y + f.m.height - 1;
    // With less than two pixels either way there is no room for separate edges, so nothing is
    // drawn. x1 and y1 are exclusive, hence the - 1 on the right and bottom edges below.
    if (x1 - x0 < 2 || y1 - y0 < 2) return;
    p.Run(y0, x0, x1);
    p.Run(y1 - 1, x0, x1);
    for (LONG y = y0 + 1; y < y1 - 1; ++y) {
      p.Run(y, x0, x0 + 1);
      p.Run(y, x1 - 1, x1);
    }
    return;
  }
  // Y + ascent is the baseline and g->top counts upwards from it, so glyphs of different heights
  // line up on the same baseline.
  LONG gx = X + g->left, gy = Y + f.m.ascent - g->top;
  int extra = f.bold ? 1 : 0;
  for (int y = 0; y < g->rows; ++y) {
    // One byte per pixel, g->width bytes per row. A nonzero byte is painted solid, with no
    // blending. A row 0 0 9 9 0 at gx 10 paints columns 12 and 13, and bold adds 14.
    const BYTE* row = g->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g->width);
    int x = 0;
    while (x < g->width) {
      while (x < g->width && !row[x]) ++x;
      if (x >= g->width) break;
      int x0 = x;
      while (x < g->width && row[x]) ++x;
      // Bold smears every run one pixel to the right.
      p.Run(gy + y, gx + x0, gx + x + extra);
    }
  }
}

// Draws a text line with its top-left cell corner at surface (X, Y).
// `underlineAt` marks a byte offset whose character gets a prefix underline.
void DrawLine(HDC dc, const CellFont& f, LONG X, LONG Y, const char* s, std::size_t n, const RECT* bound,
              const int* dx = nullptr, std::size_t underlineAt = std::string::npos) {
  // The text colour is converted to a surface pixel value once for the whole line.
  Painter p{dc, gdi::DCPixel(dc, dc->st.textColor), bound};
  std::vector<Ch> chars = Split(s, n);
  LONG x = X;
  for (const Ch& c : chars) {
    int adv = Advance(f, c);
    // dx replaces the font's own advances. A double-byte character takes the sum of its two
    // entries, which keeps the total equal to the width ExtTextOut adds up byte by byte.
    if (dx) {
      adv = dx[c.at];
      if (c.len == 2) adv += dx[c.at + 1];
    }
    DrawCell(p, f, x, Y, c);
    if (c.at == underlineAt) {
      // The underline sits just below the baseline but is held to the cell's last row: ascent 15
      // in a height of 16 gives row 15, not 16.
      LONG uy = Y + std::min(f.m.ascent + 1, f.m.height - 1);
      p.Run(uy, x, x + adv);
    }
    x += adv;
  }
  if (f.underline || f.strike) {
    // x now stands after the last character, so font underline and strikeout are single runs that
    // also cross blanks.
    if (f.underline) p.Run(Y + std::min(f.m.ascent + 1, f.m.height - 1), X, x);
    if (f.strike) p.Run(Y + f.m.ascent - f.m.ascent / 3, X, x);
  }
}

void FillBk(HDC dc, RECT r, const RECT* bound) {
  if (bound) {
    r.left = std::max(r.left, bound->left);
    r.top = std::max(r.top, bound->top);
    r.right = std::min(r.right, bound->right);
    r.bottom = std::min(r.bottom, bound->bottom);
  }
  // A brush on the stack is enough for one fill, so no GDI object has to be created and deleted.
  HBRUSH__ b;
  b.color = dc->st.bkColor;
  gdi::FillSurfaceRect(dc, r, &b);
}

// A negative count means the text ends at its NUL. A null pointer counts as empty whatever length
// came with it.
std::size_t Length(LPCSTR s, long n) {
  if (!s) return 0;
  if (n < 0) return std::strlen(s);
  return static_cast<std::size_t>(n);
}

// Prefix processing: "&x" underlines x, "&&" is one "&".
std::string StripPrefix(const char* s, std::size_t n, std::size_t* underlineAt) {
  std::string out;
  *underlineAt = std::string::npos;
  for (std::size_t i = 0; i < n;) {
    std::size_t k = text::CharLength(s + i, n - i);
    // A lone & at the very end has nothing to mark and is kept as text.
    if (k == 1 && s[i] == '&' && i + 1 < n) {
      ++i;
      k = text::CharLength(s + i, n - i);
      // The offset refers to the stripped text, and the last mark wins: "A&&B&C" becomes "A&BC"
      // with offset 3.
      if (s[i] != '&') *underlineAt = out.size();
    }
    out.append(s + i, k);
    i += k;
  }
  return out;
}

// One laid-out line. Layout leaves underlineAt unset, and DrawText fills it in when there is just
// one line.
struct Line {
  std::string text;
  std::size_t underlineAt = std::string::npos;
  int width = 0;
};

// Splits text into lines by line breaks and, with word breaking, by width:
// a line breaks at the last space that fits, or beside a double-byte
// character where Chinese text may break (text::CanBreakBetween).
std::vector<Line> Layout(const CellFont& f, const std::string& all, UINT format, int maxWidth) {
  std::vector<std::string> paragraphs;
  if (format & DT_SINGLELINE) {
    std::string one;
    // Working byte by byte is fine here, as Big5 trail bytes start at 0x40 and cannot look like CR
    // or LF.
    for (char c : all)
      if (c != '\r' && c != '\n') one += c;
    paragraphs.push_back(one);
  } else {
    std::string cur;
    for (std::size_t i = 0; i < all.size();) {
      std::size_t k = text::CharLength(all.data() + i, all.size() - i);
      if (k == 1 && (all[i] == '\n' || all[i] == '\r')) {
        // CR LF counts as one break, while a lone CR or LF is a break of its own.
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        paragraphs.push_back(cur);
        cur.clear();
        ++i;
        continue;
      }
      cur.append(all, i, k);
      i += k;
    }
    // The rest is pushed even when empty, so "a\n" gives two lines and an empty text gives one.
    paragraphs.push_back(cur);
  }
  std::vector<Line> lines;
  for (std::string& para : paragraphs) {
    if (format & DT_EXPANDTABS) {
      std::string t;
      // A tab becomes eight spaces wherever it stands; there are no tab stops.
      for (char c : para) t += c == '\t' ? std::string(8, ' ') : std::string(1, c);
      para = t;
    }
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      lines.push_back(Line{para, std::string::npos, Width(f, para.data(), para.size())});
      continue;
    }
    std::vector<Ch> chars = Split(para.data(), para.size());
    // Between Chinese characters only where Chinese text may break.
    const auto mayBreak = [&](std::size_t k) {
      return text::CanBreakBetween(para.data() + chars[k - 1].at, chars[k - 1].len, para.data() + chars[k].at,
                                   chars[k].len);
    };
    std::size_t start = 0;  // index into chars
    while (start < chars.size()) {
      int w = 0;
      std::size_t i = start, lastBreak = start;  // a break before chars[lastBreak]
      bool haveBreak = false;
      for (; i < chars.size(); ++i) {
        int adv = Advance(f, chars[i]);
        bool space = chars[i].len == 1 && para[chars[i].at] == ' ';
        // The i > start test puts at least one character on each line, so the loop advances even
        // at width 0. Spaces never overflow; they may hang past the edge and are trimmed later.
        if (w + adv > maxWidth && i > start && !space) break;
        if (i > start && (chars[i].len == 2 || chars[i - 1].len == 2) && mayBreak(i)) {
          lastBreak = i;
          haveBreak = true;
        }
        if (space) {
          lastBreak = i + 1;
          haveBreak = true;
        }
        w += adv;
      }
      // Overflowing at i: break at the last chance (after a space, or on
      // either side of a double-byte character); a word longer than the line
      // is cut.
      std::size_t end = i;
      // The overflowing character left the loop before its own gap was tested, so that gap is
      // tested here. It beats lastBreak because it fills the line furthest.
      bool breakHere = i < chars.size() && (chars[i].len == 2 || chars[i - 1].len == 2) && mayBreak(i);
      // With 8-pixel cells and a width of 40, "ab cde" overflows at e, goes back to the break
      // after the space and gives "ab" and "cde".
      if (i < chars.size() && !breakHere && haveBreak && lastBreak > start) end = lastBreak;
      std::size_t b0 = chars[start].at;
      std::size_t b1 = end < chars.size() ? chars[end].at : para.size();
      std::string piece = para.substr(b0, b1 - b0);
      while (!piece.empty() && piece.back() == ' ') piece.pop_back();
      lines.push_back(Line{piece, std::string::npos, Width(f, piece.data(), piece.size())});
      start = end;
      while (start < chars.size() && chars[start].len == 1 && para[chars[start].at] == ' ') ++start;
    }
    // An empty paragraph never enters the loop above, yet it must still take up one line of
    // height.
    if (chars.empty()) lines.push_back(Line{});
  }
  return lines;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return nullptr;
  auto* f = gdi::NewObject<HFONT__>();
  f->log = *lf;
  // GetTextFace runs strlen on the name, so it must end in a zero even if the caller filled the
  // whole array.
  f->log.lfFaceName[LF_FACESIZE - 1] = 0;
  return f;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // strncpy adds no terminator to a name that is too long; CreateFontIndirect sets the last byte
  // to zero.
  if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR s, int length, SIZE* size) {
  if (!IsDC(dc) || !size || length < 0 || (!s && length > 0)) return FALSE;
  CellFont f = DCFont(dc);
  size->cx = Width(f, s, static_cast<std::size_t>(length));
  size->cy = f.m.height;
  return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm) {
  if (!IsDC(dc) || !tm) return FALSE;
  CellFont f = DCFont(dc);
  const LOGFONT& lf = dc->st.font->log;
  *tm = TEXTMETRIC{};
  tm->tmHeight = f.m.height;
  tm->tmAscent = f.m.ascent;
  tm->tmDescent = f.m.descent;
  tm->tmAveCharWidth = f.single;
  tm->tmMaxCharWidth = f.dbl;
  // Weight 0 means no preference, so the normal weight is reported instead.
  tm->tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
  tm->tmItalic = lf.lfItalic;
  tm->tmUnderlined = lf.lfUnderline;
  tm->tmStruckOut = lf.lfStrikeOut;
  tm->tmCharSet = CHINESEBIG5_CHARSET;
  tm->tmPitchAndFamily = FF_MODERN;  // fixed pitch: the pitch bit stays clear
  return TRUE;
}

int GetTextFace(HDC dc, int size, LPSTR out) {
  if (!IsDC(dc)) return 0;
  const char* face = dc->st.font->log.lfFaceName;
  int n = static_cast<int>(std::strlen(face));
  // Without a buffer the result is the size needed, including the terminator; with one it is the
  // characters copied, without it. A 10-character name in a buffer of 4 copies 3.
  if (!out) return n + 1;
  if (size <= 0) return 0;
  int k = std::min(n, size - 1);
  std::memcpy(out, face, static_cast<std::size_t>(k));
  out[k] = 0;
  return k;
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR s, UINT length, const int* dx) {
  if (!IsDC(dc) || (!s && length > 0)) return FALSE;
  if (!dc->surface.Valid()) return TRUE;
  CellFont f = DCFont(dc);
  std::size_t n = length;
  int w = 0;
  if (dx) {
    for (std::size_t i = 0; i < n; ++i) w += dx[i];
  } else {
    w = Width(f, s, n);
  }
  UINT align = dc->st.textAlign;
  LONG lx = x, ly = y;
  if (align & TA_UPDATECP) {
    lx = dc->st.current.x;
    ly = dc->st.current.y;
  }
  // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the full masks
  // must be compared first.
  if ((align & TA_CENTER) == TA_CENTER)
    lx -= w / 2;
  else if (align & TA_RIGHT)
    lx -= w;
  if ((align & TA_BASELINE) == TA_BASELINE)
    ly -= f.m.ascent;
  else if (align & TA_BOTTOM)
    ly -= f.m.height;
  if (align & TA_UPDATECP) dc->st.current.x += (align & TA_RIGHT) && !((align & TA_CENTER) == TA_CENTER) ? -w : w;
  RECT bound{}, *pb = nullptr;
  if (rect) {
    bound = RECT{dc->SX(rect->left), dc->SY(rect->top), dc->SX(rect->right), dc->SY(rect->bottom)};
    // The opaque fill covers the whole rectangle, even where no text falls, and must come before
    // the glyphs.
    if (options & ETO_OPAQUE) FillBk(dc, bound, nullptr);
    if (options & ETO_CLIPPED) pb = &bound;
  }
  LONG X = dc->SX(lx), Y = dc->SY(ly);
  if (dc->st.bkMode == OPAQUE && !(options & ETO_OPAQUE)) FillBk(dc, RECT{X, Y, X + w, Y + f.m.height}, pb);
  DrawLine(dc, f, X, Y, s, n, pb, dx);
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR s, int length) {
  // Checked before the cast, which would turn a negative length into a huge count.
  if (length < 0) return FALSE;
  return ExtTextOut(dc, x, y, 0, nullptr, s, static_cast<UINT>(length), nullptr);
}

// Strips prefixes, lays out the lines, then either reports their size or draws them. The order
// matters: widths must be measured on the text without its & marks.
int DrawText(HDC dc, LPCSTR s, int length, RECT* rect, UINT format) {
  if (!IsDC(dc) || !rect) return 0;
  std::size_t n = Length(s, length);
  CellFont f = DCFont(dc);
  std::string body(s ? s : "", n);
  std::size_t underlineAt = std::string::npos;
  if (!(format & DT_NOPREFIX)) body = StripPrefix(body.data(), body.size(), &underlineAt);
  // An inverted rectangle counts as width 0, where word breaking puts "abc" on three lines.
  int maxWidth = std::max<LONG>(rect->right - rect->left, 0);
  std::vector<Line> lines = Layout(f, body, format, maxWidth);
  // A prefix underline survives only where no line breaking moved text.
  if (lines.size() == 1) lines[0].underlineAt = underlineAt;
  int lineHeight = f.m.height;
  int height = lineHeight * static_cast<int>(lines.size());
  int widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  // Measuring moves only the right and bottom edges and draws nothing.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  LONG top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      top = rect->bottom - lineHeight;
  }
  if (!dc->surface.Valid()) return height;
  RECT bound{dc->SX(rect->left), dc->SY(rect->top), dc->SX(rect->right), dc->SY(rect->bottom)};
  // The same bound limits both the background fill and the glyphs.
  const RECT* pb = (format & DT_NOCLIP) ? nullptr : &bound;
  LONG y = top;
  for (const Line& l : lines) {
    LONG x = rect->left;
    if (format & DT_CENTER)
      x = rect->left + (rect->right - rect->left - l.width) / 2;
    else if (format & DT_RIGHT)
      x = rect->right - l.width;
    LONG X = dc->SX(x), Y = dc->SY(y);
    if (dc->st.bkMode == OPAQUE) FillBk(dc, RECT{X, Y, X + l.width, Y + lineHeight}, pb);
    DrawLine(dc, f, X, Y, l.text.data(), l.text.size(), pb, nullptr, l.underlineAt);
    y += lineHeight;
  }
  // For vertically placed single lines the result runs from the rectangle's top to the text's
  // bottom: a 16-pixel line centred in 40 starts at 12 and returns 28.
  return (format & (DT_VCENTER | DT_BOTTOM)) && (format & DT_SINGLELINE) ? static_cast<int>(top - rect->top) + height
                                                                         : height;
}
