#pragma once
// CVOWindow shows a background image with visual objects on it. It composes
// both into an off-screen back buffer (a DIB section the size of the visible
// area) and copies only changed rectangles to the screen. Changes arrive as
// dirty rectangles; inside a BeginUpdate/EndUpdate bracket they are
// collected and repainted together when the outermost bracket closes. The
// document keeps the background and the list under the window's view key.
#include <deque>
#include <vector>

#include "engine/VisualObject.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/FrameWnd.h"

class CDIB;
class CGameDoc;
class CGamePalette;

class CVOWindow : public CView, public CVODisplay {
  DECLARE_DYNCREATE(CVOWindow)
 public:
  static constexpr int kMaxDirty = 64;
  // Palette sources.
  static constexpr int kPaletteFromImage = 1;
  static constexpr int kPaletteFixed = 3;

  CVOWindow() = default;
  ~CVOWindow() override;

  // ---- virtual operations ----
  virtual BOOL OnBackgroundChanged(CDIB* image);
  virtual CDIB* GetBackground();
  CVisualObjectList* GetVOList() override;
  // rect in client coordinates, or null for the whole view.
  virtual void Compose(const RECT* rect);
  virtual int Present(CDC* dc, const RECT* rect);
  virtual void Redraw();
  virtual BOOL IsActivatedByClick() { return FALSE; }
  // 0 reset, 1 add, 2 remove, 3 replace.
  virtual int DispatchVOCommand(int type, int a, int b, int c);
  virtual int ResetVOs() { return 0; }
  // Tells the parent that the window's contents changed: message 0x500 with
  // the dialog-item id and an empty rectangle; 0 without a parent.
  int NotifyParentChanged();
  virtual int CreateVOs(CObList* result, int a, int b, int c) {
    (void)result, (void)a, (void)b, (void)c;
    return 0;
  }
  virtual int RemoveVOs(int a, int b, int c);
  virtual int AddVOs(int a, int b, int c);
  virtual int ReplaceVOs(int a, int b, int c);
  virtual int FindVOs(CObList* result, int a, int b, int c);
  virtual void OnViewRectChanged();
  virtual void GetScrollLimits(SIZE* limits);

  // ---- framework overrides ----
  void OnDraw(CDC* dc) override { Present(dc, nullptr); }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override {}
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnPaletteChanged(CWnd* changer) override;
  BOOL OnQueryNewPalette() override;
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  // ---- updates ----
  // True when this call opened the outermost bracket.
  BOOL BeginUpdate();
  // True when this call closed the outermost bracket (and flushed).
  BOOL EndUpdate();
  void Flush();
  void ResetUpdate();
  // rect in background coordinates.
  void AddDirtyRect(const RECT& rect) override;

  void SetPalette(const CGamePalette* palette);
  CGameDoc* SetDocument(CGameDoc* doc);
  CGameDoc* GetGameDocument() const;
  // 1 keeps the top-left corner; 2 and 4 keep the vertical and horizontal centre.
  void FitWindowToImage(int flags);
  BOOL GetViewRect(RECT* rect) const;
  void SetViewRect(const RECT& rect);
  void SetViewOrigin(POINT point);
  CPoint GetViewOrigin() const { return m_viewRect.TopLeft(); }

  int GetViewKey() const { return m_viewKey; }
  void SetViewKey(int key) { m_viewKey = key; }
  int GetUpdateDepth() const { return m_updateDepth; }
  CDIB* GetBackBuffer() const { return m_pBackBuffer; }
  CGamePalette* GetPalette() const { return m_pPalette; }
  const std::deque<CRect>& GetDirtyRects() const { return m_dirty; }

  // Every rectangle copied to the screen, in client coordinates, since
  // RecordCopies (tests and the benchmark count them). Nothing is kept
  // until one asks: a view lives for the session and copies at every
  // animation step, so a record kept by default would grow while the game
  // runs.
  const std::vector<CRect>& GetCopiedRects() const { return m_copied; }
  void RecordCopies() {
    m_recordCopies = true;
    m_copied.clear();
  }

 protected:
  BOOL CreateBackBuffer(CDIB* image);
  void FlushDirty();
  BOOL RealizeAndRepaint(BOOL background);
  // Selects the window's palette into dc and realizes it (`realized`: the
  // entries that changed the device's colours); the palette it replaced
  // (null without a palette or a DC), to be selected back.
  HPALETTE SelectOwnPalette(HDC dc, BOOL background, UINT* realized = nullptr);
  virtual void OnDisplayChange();
  void FreeBackBuffer();

  CDIB* m_pBackBuffer = nullptr;
  CGamePalette* m_pPalette = nullptr;
  HBITMAP m_hSection = nullptr;
  HDC m_hMemDC = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
  CRect m_viewRect{0, 0, 0, 0};
  std::deque<CRect> m_dirty;  // newest first
  int m_deferred = 0;
  int m_updateDepth = 0;
  int m_viewKey = 0;
  int m_paletteSource = kPaletteFromImage;
  int m_scrolling = 0;
  bool m_recordCopies = false;
  std::vector<CRect> m_copied;
};
