/*
 * Draws a text, with an optional shadow, filled frame and pointer, into a palette picture that can
 * be shown as a sprite. The setters store text, colours, style and font; Render then calls Layout
 * to measure the text and build the frame region, picks a fill index, creates the picture and
 * draws on its DC. The palette is kept from one Render to the next, so later changes can redraw
 * without one. The phased class cuts a longer text into pages, measures them all through the same
 * Layout and puts one page at a time into m_text.
 */
#include "engine/MessageDIB.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text/Big5.h"

IMPLEMENT_DYNCREATE(CMessageDIB, CSprite)
IMPLEMENT_DYNCREATE(CPhasedMessageDIB, CMessageDIB)

namespace {

// "細明體"
constexpr char kSystemFace[] = "細明體";

LOGFONT MakeDefaultDescription() {
  LOGFONT lf;
  lf.lfHeight = -1;  // the system's message font
  return lf;
}

LOGFONT g_defaultFont = MakeDefaultDescription();
// -1 means that no default size is set, and SetPointFont falls back to the system font's height.
int g_defaultPointSize = -1;
char g_defaultFace[LF_FACESIZE] = {};

void CopyFace(char* out, const char* face) {
  // The zero fill and the limit of LF_FACESIZE - 1 bytes keep the name terminated even when it is
  // cut; a null face gives an empty name.
  std::memset(out, 0, LF_FACESIZE);
  if (face) std::strncpy(out, face, LF_FACESIZE - 1);
}

// The description a font is made from: the height -1 stands for the system's
// message font.
LOGFONT Resolve(const LOGFONT& font) { return font.lfHeight == -1 ? GetSystemMessageFont() : font; }

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void Offset(RECT& r, LONG dx, LONG dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
}

// Squared distance, enough for comparing; the largest value is 3 * 255 * 255 = 195075.
LONG Distance(COLORREF a, COLORREF b) {
  const LONG dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b), db = GetBValue(a) - GetBValue(b);
  return dr * dr + dg * dg + db * db;
}

// A colour far from both, given to the fill (key) entry while drawing so that
// the text and the frame never take that entry.
RGBQUAD FarColour(COLORREF a, COLORREF b) {
  // Tries the eight corners of the colour cube and keeps the one whose nearer distance to a and b
  // is largest; on a tie the first stays. For black and white, red, green, blue and their mixtures
  // all score 65025, so red, tried first, wins.
  COLORREF best = 0;
  LONG bestDistance = -1;
  for (int corner = 0; corner < 8; ++corner) {
    const COLORREF c = RGB(corner & 1 ? 255 : 0, corner & 2 ? 255 : 0, corner & 4 ? 255 : 0);
    const LONG d = std::min(Distance(c, a), Distance(c, b));
    if (d > bestDistance) bestDistance = d, best = c;
  }
  return {GetBValue(best), GetGValue(best), GetRValue(best), 0};
}

// Where a pointer of extent `size` sits along a frame side of `extent`.
LONG Along(DWORD style, LONG extent, LONG size) {
  // With extent 100 and size 16 the pointer starts at 10 (near), 74 (far) or 42 (centred). On a
  // short side of 30, far would give 4 and is held at 10.
  switch (style & CMessageDIB::kPointerPlace) {
    case CMessageDIB::kPointerNear:
      return 10;
    case CMessageDIB::kPointerFar:
      return std::max<LONG>(10, extent - 10 - size);
    default:
      return (extent - size) / 2;
  }
}

}  // namespace

LOGFONT GetSystemMessageFont() {
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  CopyFace(lf.lfFaceName, kSystemFace);
  return lf;
}

// Objects copy the default when SetLogFont is given null, so those already made keep their font.
void SetDefaultMessageFont(const LOGFONT* font) { g_defaultFont = font ? *font : MakeDefaultDescription(); }

void SetDefaultPointFont(int pointSize, const char* face) {
  g_defaultPointSize = pointSize;
  CopyFace(g_defaultFace, face);
}

// --- CMessageDIB --------------------------------------------------------------

CMessageDIB::CMessageDIB() {
  SetLogFont(nullptr);
  // An empty region, so that m_frameRgn has a handle before the first Layout.
  m_frameRgn.CreateRectRgn(0, 0, 0, 0);
}

CMessageDIB::~CMessageDIB() = default;

void CMessageDIB::Redraw(BOOL redraw) {
  // Until a Render has supplied a palette there is nothing to draw with, and the setters only
  // store their values.
  if (redraw && m_palette.IsAttached()) Render(nullptr);
}

void CMessageDIB::SetText(const char* text, BOOL redraw) {
  m_text = text ? text : "";
  Redraw(redraw);
}

void CMessageDIB::SetNumber(int value, BOOL redraw) {
  // Room for the longest 32-bit value, -2147483648, which takes 11 characters and the terminator.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  SetText(buffer, redraw);
}

BOOL CMessageDIB::FormatText(const char* format, ...) {
  if (!format) return FALSE;
  va_list args;
  va_start(args, format);
  // The arguments are walked twice, once to measure and once to write, and a va_list cannot be
  // reused after the first walk. The result is built apart from m_text, so an argument may point
  // into the present text.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return FALSE;
  }
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  text.resize(static_cast<std::size_t>(n));
  SetText(text.c_str(), TRUE);
  return TRUE;
}

void CMessageDIB::SetFormat(UINT flags, BOOL redraw) {
  m_format = flags == static_cast<UINT>(-1) ? kDefaultFormat : flags;
  Redraw(redraw);
}

void CMessageDIB::SetStyle(DWORD style, BOOL redraw) {
  m_style = style;
  Redraw(redraw);
}

void CMessageDIB::SetColors(COLORREF text, COLORREF background, BOOL redraw) {
  m_textColor = text;
  m_bkColor = background;
  Redraw(redraw);
}

void CMessageDIB::SetLogFont(const LOGFONT* font, BOOL redraw) {
  m_logFont = Resolve(font ? *font : g_defaultFont);
  // The old font must go first, as a CFont holds one handle at a time.
  m_font.DeleteObject();
  m_font.CreateFontIndirect(&m_logFont);
  Redraw(redraw);
}

void CMessageDIB::SetPointFont(int pointSize, const char* face, BOOL redraw) {
  const LOGFONT system = GetSystemMessageFont();
  // Sizes are in tenths of a point, as CreatePointFont takes them. -1 asks for the default size,
  // and if that is also -1 the system height of -16 gives 10 * 16 = 160.
  if (pointSize == -1) pointSize = g_defaultPointSize;
  if (pointSize == -1) pointSize = 10 * std::abs(system.lfHeight);
  if (!face) face = g_defaultFace[0] ? g_defaultFace : system.lfFaceName;
  m_font.DeleteObject();
  // The description is read back so that m_logFont matches the font made; if creation fails it
  // keeps its old value.
  if (m_font.CreatePointFont(pointSize, face)) m_font.GetLogFont(&m_logFont);
  Redraw(redraw);
}

void CMessageDIB::Prepare(DWORD style, COLORREF textColor, COLORREF background, UINT format) {
  SetStyle(style);
  SetColors(textColor, background);
  SetFormat(format);
  // Drops the size left by an earlier SetupSized, so that Layout measures the text again.
  m_requestedRect = {};
}

BOOL CMessageDIB::Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor,
                        COLORREF background, UINT format, const LOGFONT* font) {
  SetText(text);
  Prepare(style, textColor, background, format);
  SetLogFont(font);
  return Render(palette);
}

BOOL CMessageDIB::Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor,
                        COLORREF background, UINT format, int pointSize, const char* face) {
  SetText(text);
  Prepare(style, textColor, background, format);
  SetPointFont(pointSize, face);
  return Render(palette);
}

BOOL CMessageDIB::Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background,
                        UINT format, const LOGFONT* font) {
  // The lambda's palette pointer selects the palette overload of Setup, which does the work; the
  // same holds for the other picture forms below.
  return WithColoursOf(picture, [&](const CGamePalette* palette) {
    return Setup(palette, text, style, textColor, background, format, font);
  });
}

BOOL CMessageDIB::Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background,
                        UINT format, int pointSize, const char* face) {
  return WithColoursOf(picture, [&](const CGamePalette* palette) {
    return Setup(palette, text, style, textColor, background, format, pointSize, face);
  });
}

BOOL CMessageDIB::SetupSized(const CGamePalette* palette, int width, int height, const char* text, DWORD style,
                             COLORREF textColor, COLORREF background, UINT format) {
  if (width <= 0 || height <= 0) return FALSE;
  SetText(text);
  // DrawText honours DT_VCENTER only together with DT_SINGLELINE.
  Prepare(style, textColor, background, format | DT_SINGLELINE | DT_VCENTER);
  // Must follow Prepare, which clears the requested rectangle.
  m_requestedRect = {0, 0, width, height};
  return Render(palette);
}

BOOL CMessageDIB::SetupSized(CDIB* picture, int width, int height, const char* text, DWORD style, COLORREF textColor,
                             COLORREF background, UINT format) {
  return WithColoursOf(picture, [&](const CGamePalette* palette) {
    return SetupSized(palette, width, height, text, style, textColor, background, format);
  });
}

bool CMessageDIB::PaletteFromDIB(CGamePalette& out, const CDIB* picture) {
  if (!picture || !picture->GetInfo()) return false;
  const int n = CDIB::GetTableSize(picture->GetInfo());
  if (n < 1) return false;
  PALETTEENTRY entries[CGamePalette::kEntries];
  const RGBQUAD* table = picture->GetColors();
  for (int i = 0; i < CGamePalette::kEntries; ++i) {
    // A picture with fewer colours than the palette leaves the remaining entries black.
    const RGBQUAD q = i < n ? table[i] : RGBQUAD{};
    entries[i] = {q.rgbRed, q.rgbGreen, q.rgbBlue, PC_RESERVED};
  }
  return out.CreateFromEntries(entries, CGamePalette::kEntries);
}

bool CMessageDIB::MakePointer(CRgn& out, int width, int height, DWORD side) {
  const bool across = side == kPointerLeft || side == kPointerRight;
  // One unit sets the whole shape: the height for a left or right pointer, the width for a top or
  // bottom one. The other measure is not used.
  const int u = across ? height : width;
  out.DeleteObject();
  // CombineRgn needs an existing region as its target, and the caller gets a valid, empty one when
  // false is returned.
  out.CreateRectRgn(0, 0, 0, 0);
  if (u <= 0) return false;
  CRgn first, second, both, box, clip;
  if (across) {
    // The ellipses are one unit apart and overlap, so between them only a small gap is left,
    // widening towards the edge of the box. For a left pointer with u = 16 they cross near x = 60,
    // which leaves a spike about 4 pixels deep whose base at x = 64 is 16 high.
    first.CreateEllipticRgn(0, 0, 4 * u, 2 * u);
    second.CreateEllipticRgn(0, u, 4 * u, 3 * u);
    box.CreateRectRgn(0, 0, 4 * u, 3 * u);
    if (side == kPointerLeft)
      clip.CreateRectRgn(2 * u, u, 4 * u, 2 * u);
    else
      clip.CreateRectRgn(0, u, 2 * u, 2 * u);
  } else {
    first.CreateEllipticRgn(0, 0, 2 * u, 2 * u);
    second.CreateEllipticRgn(u, 0, 3 * u, 2 * u);
    box.CreateRectRgn(0, 0, 3 * u, 2 * u);
    if (side == kPointerTop)
      clip.CreateRectRgn(u, u, 2 * u, 2 * u);
    else
      clip.CreateRectRgn(u, 0, 2 * u, u);
  }
  both.CreateRectRgn(0, 0, 0, 0);
  both.CombineRgn(&first, &second, RGN_OR);
  // The curved spike: what the two ellipses leave of the box, on one side.
  out.CombineRgn(&box, &both, RGN_DIFF);
  out.CombineRgn(&out, &clip, RGN_AND);
  RECT r;
  if (out.GetRgnBox(&r) == NULLREGION) return false;
  // Moved to the origin, so that Layout can read the pointer's width and height from the right and
  // bottom of its box.
  out.OffsetRgn(-r.left, -r.top);
  return true;
}

bool CMessageDIB::Layout() {
  m_layoutRect = {};
  m_frameRgn.DeleteObject();
  // A requested size overrides measuring: text, frame and picture share that rectangle, the
  // rounded and pointer styles have no effect on the region, and an empty text is accepted.
  if (!IsEmpty(m_requestedRect)) {
    m_textRect = m_frameBox = m_layoutRect = m_requestedRect;
    m_frameRgn.CreateRectRgnIndirect(&m_requestedRect);
    return true;
  }
  m_frameRgn.CreateRectRgn(0, 0, 0, 0);
  if (m_text.IsEmpty()) return false;
  // Measured with the font on a DC like the screen's.
  HDC dc = ::CreateCompatibleDC(nullptr);
  if (!dc) return false;
  HGDIOBJ old = ::SelectObject(dc, m_font.GetSafeHandle());
  RECT text{0, 0, 0, 0};
  ::DrawText(dc, m_text, m_text.GetLength(), &text, m_format | DT_CALCRECT);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  m_textRect = text;
  // The added kCorner lies to the right and below for now; Render centres the text in the frame,
  // which splits it between both sides.
  RECT frame{text.left, text.top, text.right + kCorner, text.bottom + kCorner};
  m_frameRgn.DeleteObject();
  if (m_style & kRounded)
    m_frameRgn.CreateRoundRectRgn(frame.left, frame.top, frame.right, frame.bottom, kCorner, kCorner);
  else
    m_frameRgn.CreateRectRgnIndirect(&frame);
  m_frameRgn.GetRgnBox(&m_frameBox);

  if (m_style & kPointer) {
    const LONG tw = text.right - text.left, th = text.bottom - text.top;
    // Narrow texts use their full extent, larger ones half of it up to a limit. A width of 31
    // gives 31, 32 gives 16 and 64 or more gives 32; a height of 15 gives 15, 16 gives 8 and 32 or
    // more gives 16.
    const int w = static_cast<int>(tw < 32 ? tw : std::min<LONG>(tw / 2, 32));
    const int h = static_cast<int>(th < 16 ? th : std::min<LONG>(th / 2, 16));
    const DWORD side = m_style & kPointerSide;
    CRgn pointer;
    RECT pbox;
    if (MakePointer(pointer, w, h, side) && pointer.GetRgnBox(&pbox) != NULLREGION) {
      const LONG pw = pbox.right, ph = pbox.bottom;
      const LONG fw = m_frameBox.right - m_frameBox.left, fh = m_frameBox.bottom - m_frameBox.top;
      // fx and fy move the frame to make room for a pointer on its left or top; px and py place
      // the pointer relative to the frame's old corner.
      LONG fx = 0, fy = 0, px = 0, py = 0;
      switch (side) {
        case kPointerLeft:
          fx = pw, px = 0, py = Along(m_style, fh, ph);
          break;
        case kPointerRight:
          px = fw, py = Along(m_style, fh, ph);
          break;
        case kPointerTop:
          fy = ph, py = 0, px = Along(m_style, fw, pw);
          break;
        default:
          py = fh, px = Along(m_style, fw, pw);
          break;
      }
      m_frameRgn.OffsetRgn(fx, fy);
      Offset(m_textRect, fx, fy);
      Offset(m_frameBox, fx, fy);
      // m_frameBox has already moved, so fx and fy are taken off again. With a left pointer 4 wide
      // and a frame at 0, the frame goes to 4 and the pointer stays at 0.
      pointer.OffsetRgn(m_frameBox.left - fx + px, m_frameBox.top - fy + py);
      m_frameRgn.CombineRgn(&m_frameRgn, &pointer, RGN_OR);
    }
  }
  RECT box;
  m_frameRgn.GetRgnBox(&box);
  // The box now includes the pointer. Its width is rounded up to a multiple of 4, so 61 becomes 64
  // and 60 stays.
  m_layoutRect = {box.left, box.top, box.left + (((box.right - box.left) + 3) & ~3), box.bottom};
  return !IsEmpty(m_layoutRect);
}

BOOL CMessageDIB::Render(const CGamePalette* palette) {
  // Comes before any change to palette or pixels, so a message with neither text nor requested
  // size fails and leaves the picture as it was.
  if (!Layout()) return FALSE;
  // Null keeps the palette of the last Render, and the object's own palette is not copied onto
  // itself.
  if (palette && palette != &m_palette && !m_palette.CopyFrom(palette)) return FALSE;
  if (!m_palette.IsAttached()) return FALSE;

  // The first Render without a key decides: opaque messages get none, others choose one
  // automatically. m_autoKey stays set, so each later Render chooses again for its colours.
  if (m_colorKey == kKeyUnknown) {
    if (m_style & kOpaque)
      m_colorKey = kNoKey;
    else
      m_autoKey = true;
  }
  int fill;
  if (m_autoKey) {
    // An index that neither the text nor the background colour comes near.
    const int textIndex =
        FindNearestPaletteIndex(&m_palette, GetRValue(m_textColor), GetGValue(m_textColor), GetBValue(m_textColor));
    const int bkIndex =
        FindNearestPaletteIndex(&m_palette, GetRValue(m_bkColor), GetGValue(m_bkColor), GetBValue(m_bkColor));
    // The search stays within the palette's own entries and steps over at most the two indices in
    // use. If the text matches kFirstOwn and the background the next entry, the fill is kFirstOwn
    // + 2.
    const int end = std::min(m_palette.GetEntryCount(), CGamePalette::kLastOwn) - 1;
    fill = CGamePalette::kFirstOwn;
    while (fill < end && (fill == textIndex || fill == bkIndex)) ++fill;
    m_colorKey = kKeyUnknown;  // taken from the pixel at (0, 0), which is the fill
  } else {
    fill = static_cast<int>(m_colorKey & 0xFF);
  }

  const int width = m_layoutRect.right - m_layoutRect.left, height = m_layoutRect.bottom - m_layoutRect.top;
  if (!CreateWithPalette(&m_palette, width, height, static_cast<DWORD>(fill))) return FALSE;
  if (m_autoKey) m_colorKey = fill;
  CDC* dc = GetDC(nullptr);
  if (!dc) return FALSE;
  // Has to precede the brush and the text, because GDI matches their colours against the table as
  // it draws.
  if (m_colorKey != kNoKey) {
    const RGBQUAD hidden = FarColour(m_textColor, m_bkColor);
    ::SetDIBColorTable(dc->GetSafeHdc(), static_cast<UINT>(fill), 1, &hidden);
  }
  CFont* oldFont = dc->SelectObject(&m_font);
  // Without either style the frame region is not painted, so a pointer does not show and the
  // background colour serves only the shadow.
  if (m_style & (kOpaque | kRounded)) {
    CBrush brush(m_bkColor);
    dc->FillRgn(&m_frameRgn, &brush);
  }
  CPalette* oldPalette = dc->SelectPalette(&m_palette, FALSE);
  dc->RealizePalette();
  // Keeps the character cells from painting over the frame or the key colour.
  dc->SetBkMode(TRANSPARENT);
  RECT text = m_textRect;
  // Matches the centres of the two boxes: a text from 0 to 50 in a frame from 0 to 60 moves by 5.
  // With a requested size both are equal and nothing moves.
  Offset(text, (m_frameBox.left + m_frameBox.right - text.left - text.right) / 2,
         (m_frameBox.top + m_frameBox.bottom - text.top - text.bottom) / 2);
  if (m_style & kShadow) {
    dc->SetTextColor(m_bkColor);
    // Three copies, one pixel down, diagonal and right, drawn first so that the text lies on top.
    // DT_NOCLIP lets them pass the measured rectangle.
    for (const POINT d : {POINT{0, 1}, POINT{1, 1}, POINT{1, 0}}) {
      RECT r = text;
      Offset(r, d.x, d.y);
      dc->DrawText(m_text, &r, m_format | DT_NOCLIP);
    }
  }
  dc->SetTextColor(m_textColor);
  dc->DrawText(m_text, &text, m_format | DT_NOCLIP);
  // m_font must leave the DC, since a font still selected there cannot be deleted by a later
  // SetLogFont.
  dc->SelectObject(oldFont);
  if (oldPalette) dc->SelectPalette(oldPalette, FALSE);
  const bool synced = SyncFromDC();
  ReleaseDC();
  return synced ? TRUE : FALSE;
}

BOOL CMessageDIB::RenderWithDIBPalette(CDIB* picture) {
  return WithColoursOf(picture, [this](const CGamePalette* palette) { return Render(palette); });
}

// --- CPhasedMessageDIB -------------------------------------------------------

void CPhasedMessageDIB::SetFullText(const char* text, BOOL redraw) {
  // The whole text is kept here, while m_text holds just the current page.
  m_fullText = text ? text : "";
  if (redraw && m_palette.IsAttached()) Render(nullptr);
}

void CPhasedMessageDIB::SetLinesPerPage(int lines, BOOL redraw) {
  m_linesPerPage = lines;
  if (redraw && m_palette.IsAttached()) Render(nullptr);
}

BOOL CPhasedMessageDIB::Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor,
                              COLORREF background, UINT format, const LOGFONT* font, int linesPerPage) {
  // Text and page length are both set before Render, which paginates from them.
  SetFullText(text);
  SetLinesPerPage(linesPerPage);
  Prepare(style, textColor, background, format);
  SetLogFont(font);
  return Render(palette);
}

BOOL CPhasedMessageDIB::Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor,
                              COLORREF background, UINT format, int pointSize, const char* face, int linesPerPage) {
  SetFullText(text);
  SetLinesPerPage(linesPerPage);
  Prepare(style, textColor, background, format);
  SetPointFont(pointSize, face);
  return Render(palette);
}

BOOL CPhasedMessageDIB::Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background,
                              UINT format, const LOGFONT* font, int linesPerPage) {
  return WithColoursOf(picture, [&](const CGamePalette* palette) {
    return Setup(palette, text, style, textColor, background, format, font, linesPerPage);
  });
}

BOOL CPhasedMessageDIB::Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background,
                              UINT format, int pointSize, const char* face, int linesPerPage) {
  return WithColoursOf(picture, [&](const CGamePalette* palette) {
    return Setup(palette, text, style, textColor, background, format, pointSize, face, linesPerPage);
  });
}

bool CPhasedMessageDIB::Paginate() {
  m_pages.clear();
  m_maxPage = {};
  const char* s = m_fullText;
  const std::size_t n = static_cast<std::size_t>(m_fullText.GetLength());
  std::size_t start = 0;
  int lines = 0;
  for (std::size_t i = 0; i < n;) {
    // Steps by whole characters, so the second byte of a double-byte character is not examined by
    // itself.
    const std::size_t step = text::CharLength(s + i, n - i);
    // The newline that ends a page belongs to neither side. With two lines per page, "a\nb\nc"
    // gives "a\nb" and "c". A page length of 0 or less acts like 1.
    if (step == 1 && s[i] == '\n' && ++lines >= m_linesPerPage) {
      m_pages.push_back({CString(s + start, static_cast<int>(i - start)), {}});
      start = i + 1;
      lines = 0;
    }
    i += step;
  }
  // Added even when empty, so m_pages has at least one page; a text that ends exactly at a page
  // break gets an empty last one.
  m_pages.push_back({CString(s + start, static_cast<int>(n - start)), {}});
  LONG maxWidth = 0, maxHeight = 0;
  for (Page& page : m_pages) {
    // Layout measures m_text, so each page is put there in turn. Afterwards m_text holds the last
    // page, which is why Render calls SetPage next.
    m_text = page.text;
    Layout();
    page.rect = m_layoutRect;
    maxWidth = std::max(maxWidth, m_layoutRect.right - m_layoutRect.left);
    maxHeight = std::max(maxHeight, m_layoutRect.bottom - m_layoutRect.top);
  }
  m_maxPage = {0, 0, maxWidth, maxHeight};
  return !IsEmpty(m_maxPage);
}

BOOL CPhasedMessageDIB::Render(const CGamePalette* palette) {
  if (palette && palette != &m_palette && !m_palette.CopyFrom(palette)) return FALSE;
  if (!Paginate()) return FALSE;
  // No redraw here, as the base Render that follows lays out and draws the first page.
  SetPage(0, FALSE);
  return CMessageDIB::Render(nullptr);
}

BOOL CPhasedMessageDIB::RenderWithDIBPalette(CDIB* picture) {
  return WithColoursOf(picture, [this](const CGamePalette* palette) { return Render(palette); });
}

BOOL CPhasedMessageDIB::SetPage(int page, BOOL redraw) {
  if (page < 0 || m_pages.empty()) return FALSE;
  // Page numbers wrap: with 3 pages, 4 selects page 1.
  m_page = page % static_cast<int>(m_pages.size());
  SetText(m_pages[static_cast<std::size_t>(m_page)].text, redraw);
  return TRUE;
}

int CPhasedMessageDIB::SetPhase(int n) {
  // -1 means the next page, going from the last back to the first; other negative numbers fail in
  // SetPage and return -1.
  if (n == -1) n = m_page + 1;
  if (!SetPage(n, TRUE)) return -1;
  return m_page;
}

const CPhasedMessageDIB::Page& CPhasedMessageDIB::PageAt(int page) const {
  // Out-of-range numbers get the spare page, so a reference can be returned in every case.
  // References to real pages end when Paginate clears m_pages.
  if (page < 0 || page >= static_cast<int>(m_pages.size())) return m_spare;
  return m_pages[static_cast<std::size_t>(page)];
}

const CString& CPhasedMessageDIB::GetPageText(int page) const { return PageAt(page).text; }
