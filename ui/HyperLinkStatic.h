#pragma once
// A static text that behaves as a link: underlined in the link colour, with
// the link cursor; a click asks the shell to open its target (its window
// text) and turns it to the visited colour.
#include "platform/gdi/DC.h"
#include "platform/mfc/Wnd.h"

class CHyperLinkStatic : public CWnd {
 public:
  CHyperLinkStatic() = default;
  ~CHyperLinkStatic() override;

  static BOOL SetLinkCursor(HCURSOR cursor);
  static HCURSOR GetLinkCursor();

  COLORREF m_visitedColor = RGB(128, 0, 128);
  COLORREF m_linkColor = RGB(0, 0, 255);
  const CString& GetTarget() const { return m_target; }
  // A target other than the text shown; an empty one is taken from the
  // text at the first click.
  void SetTarget(const char* target) { m_target = target ? target : ""; }
  // The text colour it draws with now; CLR_INVALID when it leaves the
  // colours to the dialog (a static that is not left, centred or right text).
  COLORREF GetDrawColor() const;

  // What a click does.
  void OnClicked();

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  // A second quick press is a press of the link as the first was.
  void OnLButtonDblClk(UINT flags, CPoint pt) override { OnLButtonDown(flags, pt); }
  void OnLButtonUp(UINT flags, CPoint pt) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL IsTextStatic() const { return (GetStyle() & 0xFF) <= 2; }

  BOOL m_visited = FALSE;
  // The link took the press the next release ends (and holds the pointer
  // until it): a release alone, whose press went elsewhere, opens nothing.
  BOOL m_pressed = FALSE;
  CString m_target;
  CFont m_underlined;
};
