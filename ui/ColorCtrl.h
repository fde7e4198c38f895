/*
 * Declares self-painting controls for static text, combo boxes, list boxes and tabs; the item
 * template is defined in full here so that it can be instantiated for both of its bases. A control
 * copies its scheme in the constructor and afterwards works from its own members. Setters update
 * those members, rebuild the brush where the background is concerned and invalidate the window,
 * and Windows then calls back into the paint or DrawItem override. For statics and item controls
 * m_opaqueBrush, not m_mode, decides whether the background is filled.
 */
#pragma once
// Colour statics: text in the game's colours, opaque on a brush of their own
// or see-through over the dialog's background. Each takes its colours from
// a process-wide default scheme installed at start-up.
#include <type_traits>

#include "platform/gdi/DC.h"
#include "platform/mfc/Controls.h"
#include "platform/mfc/Wnd.h"

// The system colours the controls fall back on without a scheme.
constexpr COLORREF kSys3DFace = RGB(192, 192, 192);
constexpr COLORREF kSysWindowText = RGB(0, 0, 0);
constexpr COLORREF kSysHighlightText = RGB(255, 255, 255);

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
  // Can be TRUE while GetBkMode still says TRANSPARENT, because SetBkColor makes a solid brush and
  // leaves the mode alone.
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
  // Tells OnPaint whether m_brush may be used; MakeBrush keeps the two in step.
  BOOL m_opaqueBrush = FALSE;
};

struct ColorItemScheme {
  COLORREF text;
  COLORREF background;
  COLORREF selected;
  DWORD mode;
  UINT format;
  // Only the handle is copied into the controls, so the palette must stay alive as long as they
  // draw. Null means no palette is selected.
  HPALETTE palette;
};

struct ColorTabScheme {
  COLORREF text;
  COLORREF background;
  COLORREF selected;
  DWORD mode;
  HPALETTE palette;
};

// Combo boxes and list boxes in the game's colours: items drawn by the
// control itself, the selected one in its own colour with a focus frame.
template <class Base>
class CColorItemCtrl : public Base {
 public:
  static constexpr bool kCombo = std::is_same_v<Base, CComboBox>;
  // The HASSTRINGS styles make the control keep the item strings itself, which DrawItem relies on
  // to fetch the text; owner drawing alone would store only item data.
  static constexpr DWORD kOwnerDraw =
      kCombo ? (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS) : (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);

  CColorItemCtrl() {
    const ColorItemScheme s =
        Scheme().set
            ? Scheme().record
            : ColorItemScheme{kSysWindowText, kSys3DFace, RGB(255, 255, 0), 2, DT_SINGLELINE | DT_VCENTER, nullptr};
    m_text = s.text, m_background = s.background, m_selected = s.selected;
    m_mode = static_cast<int>(s.mode), m_format = s.format, m_palette = s.palette;
    MakeBrush(m_mode == OPAQUE);
  }
  static void SetDefaultColors(const ColorItemScheme* scheme) {
    Scheme().set = scheme != nullptr;
    if (scheme) Scheme().record = *scheme;
  }

  COLORREF SetTextColor(COLORREF c, BOOL redraw = TRUE) { return Set(m_text, c, redraw); }
  COLORREF SetSelTextColor(COLORREF c, BOOL redraw = TRUE) { return Set(m_selected, c, redraw); }
  COLORREF SetBkColor(COLORREF c, BOOL redraw = TRUE) {
    // Stores without a repaint, since the brush is still in the old colour; MakeBrush must run
    // after the new colour is in the field.
    const COLORREF old = Set(m_background, c, FALSE);
    MakeBrush(true);  // a set colour paints, whatever the mode says
    Redraw(redraw);
    return old;
  }
  void SetColors(COLORREF text, COLORREF background, COLORREF selected, BOOL redraw = TRUE) {
    // Only the last call may repaint, so three changes cost at most one redraw request.
    SetTextColor(text, FALSE);
    SetBkColor(background, FALSE);
    SetSelTextColor(selected, redraw);
  }
  int SetBkMode(int mode, BOOL redraw = TRUE) {
    const int old = m_mode;
    m_mode = mode;
    MakeBrush(mode == OPAQUE);
    Redraw(redraw);
    return old;
  }
  // See-through (any mode but opaque): items leave the parent's background.
  BOOL IsOpaqueBrush() const { return m_opaqueBrush; }
  COLORREF GetSelTextColor() const { return m_selected; }
  COLORREF GetBkColor() const { return m_background; }

  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    CDC* dc = CDC::FromHandle(dis->hDC);
    HPALETTE oldPalette = m_palette ? ::SelectPalette(dis->hDC, m_palette, TRUE) : nullptr;
    if (m_palette) ::RealizePalette(dis->hDC);
    if (m_opaqueBrush) dc->FillRect(&dis->rcItem, &m_brush);
    CString text;
    // An empty list with the focus sends itemID as 0xFFFFFFFF, which becomes -1 here: there is no
    // text to fetch, but an opaque background has still been filled.
    if (static_cast<int>(dis->itemID) >= 0) {
      // The two bases name this call differently, so the branch must be settled at compile time:
      // the other one would not compile for this base.
      if constexpr (kCombo)
        this->GetLBText(static_cast<int>(dis->itemID), text);
      else
        this->GetText(static_cast<int>(dis->itemID), text);
    }
    if (!text.IsEmpty()) {
      const bool selected = (dis->itemState & ODS_SELECTED) != 0;
      const COLORREF oldColor = dc->SetTextColor(selected ? m_selected : m_text);
      const int oldMode = dc->SetBkMode(TRANSPARENT);
      CRect r = dis->rcItem;
      dc->DrawText(text, &r, m_format);
      if (selected) dc->DrawFocusRect(&dis->rcItem);
      dc->SetBkMode(oldMode);
      dc->SetTextColor(oldColor);
    }
    if (oldPalette) ::SelectPalette(dis->hDC, oldPalette, TRUE);
  }
  // Keeps the item height that Windows passed in.
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}

 protected:
  struct SchemeSlot {
    ColorItemScheme record{};
    bool set = false;
  };
  // A static inside a template member exists once per base, so combo boxes and list boxes have
  // separate schemes. It is built on first use, which also works from another global's
  // constructor.
  static SchemeSlot& Scheme() {
    static SchemeSlot slot;
    return slot;
  }
  COLORREF Set(COLORREF& field, COLORREF c, BOOL redraw) {
    // The control draws its items itself from now on.
    if (this->m_hWnd) this->ModifyStyle(0, kOwnerDraw);
    const COLORREF old = field;
    field = c;
    Redraw(redraw);
    return old;
  }
  void Redraw(BOOL redraw) {
    if (redraw && this->m_hWnd) this->Invalidate(TRUE);
  }
  void MakeBrush(bool solid) {
    m_brush.DeleteObject();
    if (solid) m_brush.CreateSolidBrush(m_background);
    m_opaqueBrush = solid;
  }

  COLORREF m_text, m_background, m_selected;
  int m_mode;
  // Comes from the scheme at construction; no setter here changes it.
  UINT m_format;
  CBrush m_brush;
  BOOL m_opaqueBrush = FALSE;
  HPALETTE m_palette;
};

using CColorComboBox = CColorItemCtrl<CComboBox>;
using CColorListBox = CColorItemCtrl<CListBox>;

class CColorTabCtrl : public CTabCtrl {
 public:
  CColorTabCtrl();
  static void SetDefaultColors(const ColorTabScheme* scheme);
  COLORREF SetTextColor(COLORREF c, BOOL redraw = TRUE);
  COLORREF SetBkColor(COLORREF c, BOOL redraw = TRUE);
  COLORREF SetSelTextColor(COLORREF c, BOOL redraw = TRUE);
  void SetColors(COLORREF text, COLORREF background, COLORREF selected, BOOL redraw = TRUE);
  int SetBkMode(int mode, BOOL redraw = TRUE);
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  BOOL OnEraseBkgnd(CDC* dc) override;

 protected:
  COLORREF Set(COLORREF& field, COLORREF c, BOOL redraw);
  COLORREF m_text, m_background, m_selected;
  // Affects only erasing: DrawItem fills a tab with m_background even in transparent mode.
  int m_mode;
  HPALETTE m_palette;
};
