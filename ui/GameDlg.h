#pragma once
// CGameDlg replaces the system look of a dialog: the client area is painted
// from a frame image, an optional 24-pixel title bar is composed from image
// pieces (inactive and active look), close and explanation buttons sit in
// it, the body can be dragged, and the controls are placed from a table of
// rectangles. CTavoDlg adds skin frames that carry their own title band, a
// help line that follows the mouse, the game's modal loop and modeless
// dialogs that reopen where they were closed.
#include <vector>

#include "platform/mfc/Controls.h"
#include "platform/mfc/Dialog.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"

class CGameDoc;

// Style word bits.
constexpr int kDlgTitleBar = 0x1;
constexpr int kDlgTitleButtons = 0x2;
constexpr int kDlgTiledFree = 0x4;
constexpr int kDlgTiled = 0x8;
constexpr int kDlgSkin = 0x1000;
constexpr int kDlgNoDrag = 0x2000;
constexpr int kDlgHelpLine = 0x10000;

// Reserved control ids of every skinned dialog.
constexpr int IDC_TITLE_CLOSE = 8;
constexpr int IDC_TITLE_EXPLAIN = 9;
constexpr int IDC_HELP_LINE = 6993;

// One row of a control layout table; a row with id -1 ends it.
struct ControlLayout {
  int id, x, y, cx, cy;
};

class CGameDlg : public CDialog {
  DECLARE_DYNAMIC(CGameDlg)
 public:
  static constexpr int kTitleHeight = 24;
  static constexpr int kToolTipBytes = 80;

  CGameDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent);
  ~CGameDlg() override;

  virtual void DrawBackground(CDC* dc);
  virtual const ControlLayout* GetControlLayout() = 0;
  virtual BOOL InitControls() { return TRUE; }
  virtual BOOL GetTitleButtonRects(RECT* close, RECT* explanation);
  virtual void LayoutControls();
  virtual void AddToolTips();
  virtual BOOL GetToolTipText(int controlId, CString& text);
  virtual void GetClientArea(RECT* rect, int style);
  virtual void DrawTitleBar(CDC* dc);
  virtual int GetTitleButtonImage(int i);
  virtual int GetTitleButtonRegionMode(int i) {
    (void)i;
    return 2;
  }
  virtual const COLORREF* GetBorderColors();

  void SetFrameImage(int image, BOOL apply);
  void SetTitleImage(int image, BOOL redraw);
  BOOL SetTitleBarImages(int left, int afterTitle, int middle, int right);
  void GetTitleBarImages(int* left, int* afterTitle, int* middle, int* right) const;
  void SetInitialRect(const RECT* rect) { m_initialRect = *rect; }
  void AddToolTip(CWnd* control);
  void AddLateToolTip(HWND child);
  void GetLayoutArea(RECT* rect) { GetClientArea(rect, m_style); }
  // A control's rectangle from the layout table, in client pixels (empty
  // for an id the table does not hold).
  CRect LayoutRect(int id);
  // The tooltip a tool shows: its window text through GetToolTipText, cut
  // to 79 bytes; empty when none is given.
  CString GetToolTipFor(int controlId);
  const std::vector<int>& GetToolIds() const { return m_tools; }

  int GetFrameImage() const { return m_frameImage; }
  int GetTitleImage() const { return m_titleImage; }
  int GetStyleWord() const { return m_style; }
  CDIBButton& GetCloseButton() { return m_closeButton; }
  CDIBButton& GetExplainButton() { return m_explainButton; }

  CToolTipCtrl& GetToolTipCtrl() { return m_toolTip; }
  // Asked as a tooltip is about to show for `tool`, placed below the
  // pointer: TRUE when the dialog has placed it elsewhere itself.
  virtual BOOL PlaceToolTip(HWND tool) {
    (void)tool;
    return FALSE;
  }

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnCancelMode() override;
  void OnDestroy() override;
  BOOL OnQueryNewPalette() override;
  void OnPaletteChanged(CWnd* changer) override;

 protected:
  BOOL IsActiveDialog() const { return m_hWnd && ::GetActiveWindow() == m_hWnd; }
  void InvalidateTitleBand(int height);
  void DrawBorder();
  void DragStart(UINT flags, CPoint pt);

  CDIBButton m_closeButton;
  CDIBButton m_explainButton;
  CToolTipCtrl m_toolTip;
  std::vector<int> m_tools;  // the controls the tooltip control serves
  int m_frameImage;
  int m_titleImage;
  int m_style;
  CFont m_font;
  BOOL m_modalFlag = FALSE;
  int m_dragDepth = 0;
  CPoint m_dragPoint{0, 0};
  CRect m_initialRect{0, 0, 0, 0};
  CRgn m_region;
  int m_titlePieces[4] = {206, 207, 208, 209};
};

class CTavoDlg : public CGameDlg {
  DECLARE_DYNAMIC(CTavoDlg)
 public:
  static constexpr int kSkinTitleHeight = 36;
  static constexpr int kSkinInset = 16;
  static constexpr int kHelpLineHeight = 32;

  CTavoDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent);
  ~CTavoDlg() override;

  void DrawBackground(CDC* dc) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetTitleButtonRects(RECT* close, RECT* explanation) override;
  BOOL GetToolTipText(int controlId, CString& text) override;
  void GetClientArea(RECT* rect, int style) override;
  void DrawTitleBar(CDC* dc) override;
  int GetTitleButtonImage(int i) override;
  int GetTitleButtonRegionMode(int i) override {
    (void)i;
    return 1;
  }

  virtual int GetReservedId() { return -1; }
  virtual int GetExplanationId() { return -1; }
  virtual void SetTarget(CObject* target) { (void)target; }
  virtual int GetTargetType() { return -2; }
  using CDialog::Create;
  virtual BOOL Create(CWnd* parent, const RECT* rect);
  virtual BOOL SetCurrentDialog(BOOL enter);
  virtual BOOL GetControlHelpText(int id, CString& text) {
    (void)id, (void)text;
    return FALSE;
  }
  virtual void GetHelpLineRect(RECT* out);
  BOOL PlaceToolTip(HWND tool) override;

  // Skin size class of the frame image (6 when the dialog has no skin title).
  int GetSkinClass() const;
  BOOL HasExplanationButton() const { return GetSkinClass() <= 2; }
  CGameDoc* GetDocument() const { return m_pDocument; }
  UINT GetIDD() const { return m_idd; }
  CColorStatic& GetHelpLine() { return m_helpLine; }
  UINT_PTR GetHelpTimerId() const { return m_helpTimer; }
  // One help tick (the help-line timer calls it every 100 ms).
  void UpdateHelpLineAt(POINT clientPoint);
  void UpdateHelpLine(int key);
  // The key whose help the line shows with the pointer at this point of the
  // client area, and the line it shows for a key (empty when there is none).
  int HelpKeyAt(POINT clientPoint);
  CString HelpLineFor(int key);

  // Profile values of the dialog, section "Window", "<class> <name>".
  void WriteWindowInt(const char* name, int value);
  int GetWindowInt(const char* name, int def);
  void WriteWindowString(const char* name, const char* text);
  CString GetWindowString(const char* name, const char* def);
  void SavePosition(int x, int y) { WriteWindowInt("Pos", (y << 16) | (x & 0xFFFF)); }
  void SaveSize(int cx, int cy) { WriteWindowInt("Size", (cy << 16) | (cx & 0xFFFF)); }
  POINT GetSavedPosition();
  SIZE GetSavedSize();

  static void SetFractionText(CWnd* wnd, int a, int b, int widthA, int widthB);
  static void SetFractionStrings(CWnd* wnd, const char* a, const char* b, int widthA, int widthB);

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void PostNcDestroy() override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

  // The kept flag: the information-window manager owns the dialog.
  BOOL m_bKept = FALSE;

 protected:
  static void PumpWaiting();
  // Moves a modal dialog opened over another so that it covers the other's
  // help line whole or leaves it whole, never cutting its words across.
  void KeepOwnersHelpLineWhole();

  CColorStatic m_helpLine;
  CGameDoc* m_pDocument;
  UINT m_idd;
  CTavoDlg* m_pPrevious = nullptr;
  BOOL m_hasPrevious = FALSE;
  UINT_PTR m_helpTimer = 0;
};

// Splits a help text at its first newline: the help line's part and the
// tooltip's part (empty when there is no newline).
void SplitHelpText(const CString& text, CString* helpLine, CString* toolTip);

// For a window that leaves the mouse to another beneath it (`to`): a mouse
// move or button message it got is sent on to `to`, its point made `to`'s
// (a double click as a plain press when `pressForDoubleClick`, for a window
// that takes no double clicks). False for any other message.
bool PassMouseMessage(CWnd* from, CWnd* to, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result,
                      bool pressForDoubleClick = false);
