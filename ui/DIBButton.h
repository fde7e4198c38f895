#pragma once
// Picture buttons and statics. A CDIBButton shows one of four phases of a
// phased sprite by its state (normal, pressed, focused, disabled), with its
// window text on top when asked; check and radio buttons show the phase of
// their check state; CTileButton stretches a three-piece picture to any
// width; CDIBStatic shows a picture, optionally over the parent's background.
// They take over a "Button" or "Static" window and paint it themselves.
#include "engine/Sprite.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/Wnd.h"

// Paints what the parent shows under `child` into the child's DC, so that a
// see-through control lies over its dialog's background.
void PaintParentBackground(CWnd* child, CDC* dc);
// Draws a (possibly lazy) image at (x, y) with its pixels locked meanwhile.
int DrawImageAt(CDC* dc, CDIB* image, int x, int y);
// Fills width x height from a 3 x 3 phased sprite: corners once, edges and
// the middle tiled, the right and bottom pieces flush with the far edges.
void DrawGridTiles(CDC* dc, CPhasedSprite* grid, int width, int height);
// Gives a window a copy of a region as its shape (the window system takes
// over the handle it is given; the caller keeps its own).
void SetWindowRegionCopy(CWnd* wnd, const CRgn& region, BOOL redraw);

class CDIBButton : public CWnd {
  DECLARE_DYNCREATE(CDIBButton)
 public:
  CDIBButton() = default;
  ~CDIBButton() override;

  virtual CPhasedSprite* LoadImage(int imageId);
  virtual BOOL GetImageRegion(CRgn* region);
  virtual BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column);
  virtual void DrawText(CDC* dc, const DRAWITEMSTRUCT* item);
  virtual void DrawItem(const DRAWITEMSTRUCT* item);

  // Creates a "Button" child and takes it over.
  BOOL CreateButton(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);

  BOOL SetSprite(CPhasedSprite* picture, int regionMode, BOOL drawText, BOOL redraw);
  BOOL SetImage(int imageId, BOOL redraw = TRUE, BOOL drawText = FALSE);
  int SetRegionMode(int mode, BOOL redraw = TRUE);
  COLORREF SetTextColor(COLORREF color, BOOL redraw = TRUE);
  // The owner-draw state of the button now.
  UINT GetItemState() const;
  BOOL DrawsText() const { return m_drawText; }

  // How a caption sits on a face of the given size: the font height it is
  // drawn at (0 for the button's own font), the width its lines are broken
  // at (0 for one line), and the size it takes.
  struct CaptionFit {
    int height = 0;
    int wrapWidth = 0;
    CSize size;
  };
  CaptionFit FitCaption(CDC* dc, const CString& text, CSize face);

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnCaptureChanged(CWnd* wnd) override;
  void OnSetFocus(CWnd* old) override;
  void OnKillFocus(CWnd* next) override;
  void OnEnable(BOOL enable) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 protected:
  void RebuildRegion(BOOL redraw);

  CPhasedSprite* m_pSprite = nullptr;
  BOOL m_drawText = FALSE;
  COLORREF m_textColor = ::GetSysColor(COLOR_WINDOWTEXT);
  int m_regionMode = 2;
  CRgn m_region;
  BOOL m_pressed = FALSE;
};

class CDIBCheckButton : public CDIBButton {
  DECLARE_DYNCREATE(CDIBCheckButton)
 public:
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetCheck(int state, BOOL redraw = TRUE);
  int GetCheck() const { return m_check; }
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 protected:
  int m_check = 0;
  CRect m_downRect;
};

class CDIBRadioButton : public CDIBButton {
  DECLARE_DYNCREATE(CDIBRadioButton)
 public:
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetCheck(int state, BOOL redraw = TRUE);
  int GetCheck() const { return m_check; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 protected:
  int m_check = 0;
};

class CTileButton : public CDIBButton {
  DECLARE_DYNCREATE(CTileButton)
 public:
  CPhasedSprite* LoadImage(int imageId) override;
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void DrawItem(const DRAWITEMSTRUCT* item) override;
};

class CDIBStatic : public CWnd {
  DECLARE_DYNCREATE(CDIBStatic)
 public:
  CDIBStatic() = default;
  ~CDIBStatic() override;

  BOOL SetImage(CPhasedSprite* picture, int alignment = 5);
  BOOL SetImageId(int imageId, int columns = 1, int alignment = 5);
  BOOL SetPhase(int n);
  int SetDrawMode(int mode, BOOL redraw = TRUE);
  DWORD EnableNotify(BOOL on);
  CPhasedSprite* GetSprite() const { return m_pSprite; }

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;

 protected:
  // Composite drawing: a last change to the picture over the background
  // (`at` is where the picture lies) before it is shown.
  virtual void AdjustComposite(CDIB* canvas, const RECT& at) { (void)canvas, (void)at; }

  CPhasedSprite* m_pSprite = nullptr;
  int m_drawMode = 2;
  int m_alignment = 5;
};

// A picture larger than its box (a treasure's full picture in a dialog's
// small slot) shown whole, shrunk to the box and centred, instead of cut to
// its top-left corner; a picture that fits is drawn as it is, centred.
class CFittedDIBStatic : public CDIBStatic {
  DECLARE_DYNCREATE(CFittedDIBStatic)
 public:
  void OnPaint() override;
};
