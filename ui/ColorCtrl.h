#pragma once
// Colour statics: text in the game's colours, opaque on a brush of their own
// or see-through over the dialog's background. Each takes its colours from
// a process-wide default scheme installed at start-up.
#include "platform/gdi/DC.h"
#include "platform/mfc/Wnd.h"

// The system colours the controls fall back on without a scheme.
constexpr COLORREF kSys3DFace = RGB(192, 192, 192);
constexpr COLORREF kSysWindowText = RGB(0, 0, 0);

struct ColorStaticScheme {
  COLORREF text;
  COLORREF background;
  DWORD mode;  // 2 opaque, else transparent
};

class CColorStatic : public CWnd {
  DECLARE_DYNCREATE(CColorStatic)
 public:
  CColorStatic();

  // Null clears the scheme.
  static void SetDefaultColors(const ColorStaticScheme* scheme);

  COLORREF SetTextColor(COLORREF color, BOOL redraw = TRUE);
  COLORREF SetBkColor(COLORREF color, BOOL redraw = TRUE);
  int SetBkMode(int mode, BOOL redraw = TRUE);
  void SetText(const char* text);
  void SetNumber(int n);
  COLORREF GetTextColor() const { return m_text; }
  COLORREF GetBkColor() const { return m_background; }
  int GetBkMode() const { return m_mode; }
  // The brush the control paints under its text; the hollow brush when see-through.
  HBRUSH GetBrush() const {
    return static_cast<HBRUSH>(m_opaqueBrush ? m_brush.GetSafeHandle() : ::GetStockObject(HOLLOW_BRUSH));
  }
  BOOL IsOpaqueBrush() const { return m_opaqueBrush; }

  BOOL CreateStatic(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 protected:
  void MakeBrush(bool solid);

  COLORREF m_text;
  COLORREF m_background;
  CBrush m_brush;
  int m_mode;
  BOOL m_opaqueBrush = FALSE;
};
