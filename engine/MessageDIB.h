#pragma once
// Text sprites. CMessageDIB lays a text out with a font, gives it a frame of
// its own shape (plain or rounded, optionally with the pointer of a speech
// balloon), fills the frame, draws the text (optionally shadowed) and keys
// out everything outside the frame, so the sprite lies over any picture.
// CPhasedMessageDIB cuts a long text into pages of some lines; each phase
// shows one page.
#include <cstdarg>
#include <vector>

#include "engine/Palette.h"
#include "engine/Sprite.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/String.h"

class CMessageDIB : public CSprite {
  DECLARE_DYNCREATE(CMessageDIB)

 public:
  // Style bits.
  static constexpr DWORD kOpaque = 0x01;
  static constexpr DWORD kRounded = 0x02;
  static constexpr DWORD kShadow = 0x04;
  static constexpr DWORD kPointer = 0x10;
  static constexpr DWORD kPointerNear = 0x10000;  // 10 pixels from the left or top end
  static constexpr DWORD kPointerFar = 0x20000;   // 10 pixels from the right or bottom end
  static constexpr DWORD kPointerPlace = 0x30000;
  static constexpr DWORD kPointerLeft = 0;
  static constexpr DWORD kPointerRight = 0x40000;
  static constexpr DWORD kPointerTop = 0x80000;
  static constexpr DWORD kPointerBottom = 0xC0000;
  static constexpr DWORD kPointerSide = 0xC0000;
  static constexpr UINT kDefaultFormat = DT_NOPREFIX | DT_VCENTER;  // 0x0804
  static constexpr int kCorner = 20;                                // corner ellipse and frame margin

  CMessageDIB();
  ~CMessageDIB() override;

  // Setters; with redraw set and a palette held, the image is made again.
  void SetText(const char* text, BOOL redraw = FALSE);
  void SetNumber(int value, BOOL redraw = FALSE);
  // printf-style; always redraws. FALSE when formatting failed.
  BOOL FormatText(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void SetFormat(UINT flags, BOOL redraw = FALSE);  // -1: the default
  void SetStyle(DWORD style, BOOL redraw = FALSE);
  void SetColors(COLORREF text, COLORREF background, BOOL redraw = FALSE);
  // Null: the default font description.
  void SetLogFont(const LOGFONT* font, BOOL redraw = FALSE);
  // Tenths of a point (-1: the default size); null face: the default face.
  void SetPointFont(int pointSize, const char* face, BOOL redraw = FALSE);

  // Set-up in one call; TRUE when the image was made. A picture instead of a
  // palette lends its colour table.
  BOOL Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor, COLORREF background,
             UINT format, const LOGFONT* font);
  BOOL Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background, UINT format,
             const LOGFONT* font);
  BOOL Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor, COLORREF background,
             UINT format, int pointSize, const char* face);
  BOOL Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background, UINT format,
             int pointSize, const char* face);
  // A fixed size: the text on one line, centred vertically.
  BOOL SetupSized(const CGamePalette* palette, int width, int height, const char* text, DWORD style, COLORREF textColor,
                  COLORREF background, UINT format);
  BOOL SetupSized(CDIB* picture, int width, int height, const char* text, DWORD style, COLORREF textColor,
                  COLORREF background, UINT format);

  // Lays out and makes the image with the palette (null: the one held).
  BOOL Render(const CGamePalette* palette);
  BOOL RenderWithDIBPalette(CDIB* picture);

  const CString& GetText() const { return m_text; }
  DWORD GetStyle() const { return m_style; }
  UINT GetFormat() const { return m_format; }
  const LOGFONT& GetLogFont() const { return m_logFont; }
  const RECT& GetTextRect() const { return m_textRect; }
  const RECT& GetFrameBox() const { return m_frameBox; }
  const CRgn& GetFrameRegion() const { return m_frameRgn; }

  // The pointer of a balloon for a pointer size, its box starting at (0, 0).
  static bool MakePointer(CRgn& out, int width, int height, DWORD side);
  // The palette a picture's colour table gives.
  static bool PaletteFromDIB(CGamePalette& out, const CDIB* picture);

 protected:
  // Lays the current text out into the layout rectangle; false when empty.
  bool Layout();
  void Redraw(BOOL redraw);
  // Style, colours and format of a set-up, at the size of the text.
  void Prepare(DWORD style, COLORREF textColor, COLORREF background, UINT format);
  // Runs fn with the palette a picture's colours make (dropped after); FALSE
  // when the picture has no colour table.
  template <class Fn>
  static BOOL WithColoursOf(CDIB* picture, Fn&& fn) {
    CGamePalette palette;
    return PaletteFromDIB(palette, picture) ? fn(&palette) : FALSE;
  }

  CString m_text;
  CFont m_font;
  LOGFONT m_logFont;
  UINT m_format = kDefaultFormat;
  DWORD m_style = kRounded;
  COLORREF m_textColor = RGB(0, 0, 0);
  COLORREF m_bkColor = RGB(255, 255, 255);  // also the shadow colour
  CGamePalette m_palette;
  RECT m_textRect{};
  RECT m_frameBox{};
  RECT m_layoutRect{};
  RECT m_requestedRect{};
  CRgn m_frameRgn;
  bool m_autoKey = false;  // the key is chosen afresh at every rendering
};

class CPhasedMessageDIB : public CMessageDIB {
  DECLARE_DYNCREATE(CPhasedMessageDIB)

 public:
  static constexpr int kAllOnOnePage = 0x7FFFFFFF;

  void SetFullText(const char* text, BOOL redraw = FALSE);
  void SetLinesPerPage(int lines, BOOL redraw = FALSE);
  BOOL Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor, COLORREF background,
             UINT format, const LOGFONT* font, int linesPerPage);
  BOOL Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background, UINT format,
             const LOGFONT* font, int linesPerPage);
  BOOL Setup(const CGamePalette* palette, const char* text, DWORD style, COLORREF textColor, COLORREF background,
             UINT format, int pointSize, const char* face, int linesPerPage);
  BOOL Setup(CDIB* picture, const char* text, DWORD style, COLORREF textColor, COLORREF background, UINT format,
             int pointSize, const char* face, int linesPerPage);
  // Paginates, shows page 0 and makes the image.
  BOOL Render(const CGamePalette* palette);
  BOOL RenderWithDIBPalette(CDIB* picture);

  // An index beyond the last page wraps; a negative one is refused.
  BOOL SetPage(int page, BOOL redraw = FALSE);
  int GetPhase() const override { return m_page; }
  int GetPhaseCount() const override { return static_cast<int>(m_pages.size()); }
  int SetPhase(int n) override;
  const RECT& GetMaxPageRect() const { return m_maxPage; }
  const CString& GetPageText(int page) const;

 private:
  struct Page {
    CString text;
    RECT rect{};
  };
  bool Paginate();
  const Page& PageAt(int page) const;

  CString m_fullText;
  std::vector<Page> m_pages;
  Page m_spare;  // answered for an index outside the pages
  RECT m_maxPage{};
  int m_linesPerPage = kAllOnOnePage;
  int m_page = 0;
};

// The process-wide defaults: the font description (null: the system's
// message font) and the point size and face of point-size fonts.
void SetDefaultMessageFont(const LOGFONT* font);
void SetDefaultPointFont(int pointSize, const char* face);
// The system's message font: 16 pixels, "細明體".
LOGFONT GetSystemMessageFont();
