#include "ui/GameDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/GameDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "platform/mfc/WinApp.h"
#include "ui/DialogHost.h"
#include "ui/UiServices.h"

IMPLEMENT_DYNAMIC(CGameDlg, CDialog)
IMPLEMENT_DYNAMIC(CTavoDlg, CGameDlg)

namespace {

// Border rings: top-left colours outermost first, then bottom-right.
constexpr COLORREF kModalBorder[8] = {RGB(64, 56, 40), RGB(80, 88, 80), RGB(136, 136, 128), RGB(192, 192, 192),
                                      RGB(0, 0, 0),    RGB(40, 48, 40), RGB(112, 112, 104), RGB(136, 136, 128)};
constexpr COLORREF kPlainBorder[8] = {RGB(72, 72, 56), RGB(88, 96, 96),    RGB(0, 0, 0),    RGB(88, 96, 96),
                                      RGB(0, 0, 0),    RGB(168, 168, 168), RGB(72, 72, 56), RGB(168, 168, 168)};

SIZE ImageSizeOf(int id) {
  SIZE s{};
  if (IsValidImageId(id)) GetImageSize(&s, id);
  return s;
}

// Draws row `row` of a two-row title piece at x; returns its width.
int DrawPiece(CDC* dc, int id, int row, int x) {
  CPhasedSprite* piece = CreatePhasedSprite(id, 2, 1, true, kOwnPalette);
  if (!piece) return 0;
  piece->SetRow(row);
  const int w = piece->GetWidth();
  DrawImageAt(dc, piece, x, 0);
  piece->Release();
  return w;
}

// Draws a picture whole, opaque; returns its width.
int DrawWhole(CDC* dc, int id, int x, int y) {
  CDIB* image = IsValidImageId(id) ? CreateImageDIB(id, true, kOwnPalette) : nullptr;
  if (!image) return 0;
  const int w = image->GetWidth();
  DrawImageAt(dc, image, x, y);
  image->Release();
  return w;
}

void SetFontOnDescendants(HWND parent, HFONT font) {
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    ::SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetFontOnDescendants(c, font);
  }
}

}  // namespace

CDialogHost& GetDialogHost() { return *UiServices().dialogHost; }

CDialogHost& PlainDialogHost() {
  static CDialogHost host;
  return host;
}

void SplitHelpText(const CString& text, CString* helpLine, CString* toolTip) {
  const int nl = text.Find('\n');
  if (helpLine) *helpLine = nl < 0 ? text : text.Left(nl);
  if (toolTip) *toolTip = nl < 0 ? CString() : text.Mid(nl + 1);
}

// ==================================================================== CGameDlg

CGameDlg::CGameDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
    : CDialog(idd, parent), m_frameImage(frameImage), m_titleImage(titleImage), m_style(style) {}

CGameDlg::~CGameDlg() = default;

void CGameDlg::SetFrameImage(int image, BOOL apply) {
  m_frameImage = image;
  if (!apply || !m_hWnd) return;
  if (m_style & kDlgTiledFree) {
    if (!m_initialRect.IsRectEmpty()) MoveWindow(&m_initialRect, FALSE);
    return;
  }
  if (!IsValidImageId(image)) return;
  const SIZE s = ImageSizeOf(image);
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  int w = s.cx + (window.Width() - client.Width());
  int h = s.cy + (window.Height() - client.Height());
  if ((m_style & kDlgTitleBar) && !(m_style & kDlgSkin)) h += kTitleHeight;
  CPoint at = window.TopLeft();
  if (!m_initialRect.IsRectEmpty()) at = m_initialRect.TopLeft();
  MoveWindow(at.x, at.y, w, h, FALSE);
  if (m_style & kDlgSkin) {
    GetClientRect(&client);
    if (client.Width() == s.cx && client.Height() == s.cy) {
      m_region.DeleteObject();
      if (GetImageRegion(image, &m_region, 1, 1)) SetWindowRegionCopy(this, m_region, TRUE);
    }
  }
}

void CGameDlg::SetTitleImage(int image, BOOL redraw) {
  m_titleImage = image;
  if (redraw && m_hWnd) InvalidateTitleBand(kTitleHeight);
}

BOOL CGameDlg::SetTitleBarImages(int left, int afterTitle, int middle, int right) {
  const int ids[4] = {left, afterTitle, middle, right};
  const bool ok = std::all_of(ids, ids + 4, IsValidImageId);
  const int fallback[4] = {206, 207, 208, 209};
  std::copy_n(ok ? ids : fallback, 4, m_titlePieces);
  return ok;
}

void CGameDlg::GetTitleBarImages(int* left, int* afterTitle, int* middle, int* right) const {
  *left = m_titlePieces[0], *afterTitle = m_titlePieces[1], *middle = m_titlePieces[2], *right = m_titlePieces[3];
}

void CGameDlg::AddToolTip(CWnd* control) {
  if (!control || !control->m_hWnd) return;
  if (m_toolTip.m_hWnd) m_toolTip.AddTool(control);
  m_tools.push_back(control->GetDlgCtrlID());
}

// A control the dialog makes itself once the layout's controls are tools (a
// slider, a row's buttons) becomes one as they are, whichever dialog makes it.
// Only the dialog's own controls: a child dialog keeps its own tools.
void CGameDlg::AddLateToolTip(HWND child) {
  if (!m_toolTip.m_hWnd || !child || ::GetParent(child) != m_hWnd) return;
  char cls[16] = {};
  ::GetClassName(child, cls, sizeof cls);
  if (std::strcmp(cls, "#32770") == 0) return;
  const int id = ::GetDlgCtrlID(child);
  // The help line is the base's own strip: it shows the tools' help.
  if (id == 0 || id == 0xFFFF || id == -1 || id == IDC_HELP_LINE) return;
  if (std::find(m_tools.begin(), m_tools.end(), id) != m_tools.end()) return;
  AddToolTip(CWnd::FromHandle(child));
}

CString CGameDlg::GetToolTipFor(int controlId) {
  CWnd* control = GetDlgItem(controlId);
  if (!control) return CString();
  CString text;
  control->GetWindowText(text);
  if (!GetToolTipText(controlId, text)) return CString();
  return text.GetLength() >= kToolTipBytes ? text.Left(kToolTipBytes - 1) : text;
}

void CGameDlg::InvalidateTitleBand(int height) {
  CRect r;
  GetClientRect(&r);
  r.bottom = r.top + height;
  InvalidateRect(&r, TRUE);
}

void CGameDlg::GetClientArea(RECT* rect, int style) {
  GetClientRect(rect);
  if (style & kDlgTitleBar) rect->top += kTitleHeight;
}

void CGameDlg::DrawBackground(CDC* dc) {
  // With no frame image, the dialog's default erase: the window framework
  // fills a dialog's client area with the brush its WM_CTLCOLORDLG gives,
  // the 3-D face colour unless the dialog picks another. No dialog of the
  // game picks one, and the message box calls this from its paint, outside
  // any erase, so the face colour is filled here rather than by replaying
  // the erase message.
  if (!IsValidImageId(m_frameImage)) {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, kSys3DFace);
    return;
  }
  CRect client;
  GetClientRect(&client);
  CDIB* image = (m_style & (kDlgTiledFree | kDlgTiled)) ? CreateTileDIB(client.Width(), client.Height(), m_frameImage)
                                                        : CreateImageDIB(m_frameImage, true, kOwnPalette);
  if (image) {
    DrawImageAt(dc, image, 0, (m_style & kDlgTitleBar) ? kTitleHeight : 0);
    image->Release();
  }
  if (m_style & kDlgTitleBar) DrawTitleBar(dc);
}

void CGameDlg::DrawTitleBar(CDC* dc) {
  const int row = IsActiveDialog() ? 1 : 0;
  CRect client;
  GetClientRect(&client);
  const bool titled = IsValidImageId(m_titleImage);
  const int x0 = ImageSizeOf(m_titlePieces[0]).cx + (titled ? ImageSizeOf(m_titleImage).cx : 0);
  // Right to left: the right end, middle tiles while more than a tile's room
  // is left, the piece after the title, then the left end and the title.
  int edge = client.Width() - ImageSizeOf(m_titlePieces[3]).cx;
  DrawPiece(dc, m_titlePieces[3], row, edge);
  const int tile = ImageSizeOf(m_titlePieces[2]).cx;
  while (tile > 0 && edge - x0 > tile) {
    edge -= tile;
    DrawPiece(dc, m_titlePieces[2], row, edge);
  }
  if (titled) DrawPiece(dc, m_titlePieces[1], row, edge - ImageSizeOf(m_titlePieces[1]).cx);
  const int left = DrawPiece(dc, m_titlePieces[0], row, 0);
  if (titled) DrawWhole(dc, m_titleImage, left, 0);
}

int CGameDlg::GetTitleButtonImage(int i) { return i == 0 ? 4309 : i == 1 ? 4310 : -1; }

BOOL CGameDlg::GetTitleButtonRects(RECT* close, RECT* explanation) {
  CRect client;
  GetClientRect(&client);
  const SIZE c = ImageSizeOf(GetTitleButtonImage(0)), e = ImageSizeOf(GetTitleButtonImage(1));
  const int top = (kTitleHeight - c.cy) / 2;
  *close = CRect(client.right - c.cx / 4 - 4, top, client.right - 4, top + c.cy);
  *explanation = CRect(close->left - e.cx / 4, close->top, close->left, close->bottom);
  return TRUE;
}

void CGameDlg::LayoutControls() {
  CRect close, explanation;
  if ((m_style & kDlgTitleButtons) && GetTitleButtonRects(&close, &explanation)) {
    if (m_closeButton.m_hWnd) m_closeButton.MoveWindow(&close, FALSE);
    if (m_explainButton.m_hWnd) m_explainButton.MoveWindow(&explanation, FALSE);
  }
  CRect area;
  GetClientArea(&area, m_style);
  if (const ControlLayout* row = GetControlLayout())
    for (; row->id != -1; ++row)
      if (CWnd* control = GetDlgItem(row->id))
        control->MoveWindow(area.left + row->x, area.top + row->y, row->cx, row->cy, FALSE);
  Invalidate(TRUE);
  UpdateWindow();
}

CRect CGameDlg::LayoutRect(int id) {
  CRect area;
  GetClientArea(&area, m_style);
  for (const ControlLayout* row = GetControlLayout(); row && row->id != -1; ++row)
    if (row->id == id)
      return CRect(area.left + row->x, area.top + row->y, area.left + row->x + row->cx, area.top + row->y + row->cy);
  return CRect(0, 0, 0, 0);
}

void CGameDlg::AddToolTips() {
  m_tools.clear();
  if (!m_toolTip.m_hWnd && m_toolTip.Create(this, TTS_ALWAYSTIP)) m_toolTip.Activate(TRUE);
  if (const ControlLayout* row = GetControlLayout())
    for (; row->id != -1; ++row)
      if (CWnd* control = GetDlgItem(row->id)) AddToolTip(control);
}

BOOL CGameDlg::GetToolTipText(int, CString&) { return TRUE; }

const COLORREF* CGameDlg::GetBorderColors() { return (GetStyle() & DS_MODALFRAME) ? kModalBorder : kPlainBorder; }

void CGameDlg::DrawBorder() {
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  const int bx = (window.Width() - client.Width()) / 2, by = (window.Height() - client.Height()) / 2;
  const COLORREF* colors = GetBorderColors();
  if (!colors || (bx <= 0 && by <= 0)) return;
  CWindowDC dc(this);
  CRect r(0, 0, window.Width(), window.Height());
  const int n = std::clamp(std::min(bx, by), 0, 3);
  for (int i = 0; i < n; ++i) {
    dc.Draw3dRect(&r, colors[i], colors[4 + i]);
    r.DeflateRect(1, 1);
  }
  for (int i = 2 * n; i < std::max(bx, by); ++i) {
    dc.Draw3dRect(&r, RGB(0, 0, 0), RGB(0, 0, 0));
    r.DeflateRect(1, 1);
  }
}

INT_PTR CGameDlg::DoModal() {
  m_modalFlag = TRUE;
  return CDialog::DoModal();
}

BOOL CGameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetFrameImage(m_frameImage, TRUE);
  if (HFONT current = GetFont()) {
    LOGFONT lf;
    ::GetObject(current, sizeof lf, &lf);
    lf.lfHeight = -16;
    lf.lfWidth = 0;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "細明體");
    if (m_font.CreateFontIndirect(&lf)) {
      SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
      // Controls that hold windows of their own (a list's scroll bar) take the font too.
      SetFontOnDescendants(m_hWnd, m_font);
    }
  }
  if (m_style & kDlgTitleButtons) {
    if (m_closeButton.CreateButton("關閉視窗", WS_VISIBLE, CRect(0, 0, 1, 1), this, IDC_TITLE_CLOSE))
      m_closeButton.SetImage(GetTitleButtonImage(0));
    if (m_explainButton.CreateButton("顯示版本", WS_VISIBLE, CRect(0, 0, 1, 1), this, IDC_TITLE_EXPLAIN))
      m_explainButton.SetImage(GetTitleButtonImage(1));
  }
  if (InitControls()) {
    AddToolTips();
    LayoutControls();
  }
  if (m_closeButton.m_hWnd) m_closeButton.SetRegionMode(GetTitleButtonRegionMode(0));
  if (m_explainButton.m_hWnd) m_explainButton.SetRegionMode(GetTitleButtonRegionMode(1));
  if (m_modalFlag) CenterWindow();
  return TRUE;
}

void CGameDlg::OnOK() {
  if (m_modalFlag)
    CDialog::OnOK();
  else
    DestroyWindow();
}

void CGameDlg::OnCancel() {
  if (m_modalFlag)
    CDialog::OnCancel();
  else
    DestroyWindow();
}

BOOL CGameDlg::OnCmdMsg(UINT id, int code) {
  if (id == IDC_TITLE_CLOSE && code == BN_CLICKED) {
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
  }
  if (id == IDC_TITLE_EXPLAIN && code == BN_CLICKED) return TRUE;
  return CDialog::OnCmdMsg(id, code);
}

BOOL CGameDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && header->code == TTN_SHOW && m_toolTip.m_hWnd && header->hwndFrom == m_toolTip.m_hWnd) {
    const BOOL placed = PlaceToolTip(reinterpret_cast<HWND>(header->idFrom));
    if (result) *result = placed;
    return TRUE;
  }
  auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
  if (!info || info->hdr.code != TTN_NEEDTEXT || !(info->uFlags & TTF_IDISHWND))
    return CDialog::OnNotify(wParam, lParam, result);
  const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(info->hdr.idFrom));
  const CString text = GetToolTipFor(id);
  std::memset(info->szText, 0, sizeof info->szText);
  std::memcpy(info->szText, text.GetString(), static_cast<std::size_t>(text.GetLength()));
  info->lpszText = info->szText;
  info->hinst = nullptr;
  if (m_toolTip.m_hWnd) m_toolTip.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (result) *result = 0;
  return TRUE;
}

BOOL CGameDlg::PreTranslateMessage(MSG* msg) {
  if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CGameDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCPAINT && (GetStyle() & 0x40680)) {
    DrawBorder();
    return 0;
  }
  if (msg == WM_PARENTNOTIFY && LOWORD(wParam) == WM_CREATE) AddLateToolTip(reinterpret_cast<HWND>(lParam));
  return CDialog::WindowProc(msg, wParam, lParam);
}

BOOL CGameDlg::OnEraseBkgnd(CDC* dc) {
  DrawBackground(dc);
  return TRUE;
}

void CGameDlg::OnPaint() { ValidateRect(nullptr); }

void CGameDlg::OnActivate(UINT, CWnd*, BOOL) {
  Default();
  InvalidateTitleBand(kTitleHeight);
}

void CGameDlg::OnSize(UINT type, int, int) {
  Default();
  if (type == SIZE_RESTORED) LayoutControls();
}

void CGameDlg::DragStart(UINT flags, CPoint pt) {
  if (flags != MK_LBUTTON) {
    Default();
    return;
  }
  if (m_style & kDlgNoDrag) return;
  if (m_dragDepth == 0) {
    m_dragPoint = pt;
    SetCapture();
  }
  ++m_dragDepth;
}

void CGameDlg::OnLButtonDown(UINT flags, CPoint pt) { DragStart(flags, pt); }
void CGameDlg::OnLButtonDblClk(UINT flags, CPoint pt) { DragStart(flags, pt); }

void CGameDlg::OnMouseMove(UINT, CPoint pt) {
  if (m_dragDepth < 1) {
    Default();
    return;
  }
  CRect r;
  GetWindowRect(&r);
  MoveWindow(r.left + pt.x - m_dragPoint.x, r.top + pt.y - m_dragPoint.y, r.Width(), r.Height(), TRUE);
}

void CGameDlg::OnLButtonUp(UINT, CPoint) {
  if (m_dragDepth < 1) {
    Default();
    return;
  }
  if (--m_dragDepth == 0) {
    ::ReleaseCapture();
    m_dragPoint = CPoint(0, 0);
  }
}

void CGameDlg::OnCancelMode() {
  ::ReleaseCapture();
  m_dragDepth = 0;
  m_dragPoint = CPoint(0, 0);
}

void CGameDlg::OnDestroy() {
  m_tools.clear();
  if (m_toolTip.m_hWnd) m_toolTip.DestroyWindow();
  Default();
  m_font.DeleteObject();
  if (m_style & kDlgSkin) m_region.DeleteObject();
}

BOOL CGameDlg::OnQueryNewPalette() {
  Invalidate(TRUE);
  return static_cast<BOOL>(Default());
}

void CGameDlg::OnPaletteChanged(CWnd* changer) {
  if (changer != this)
    Invalidate(TRUE);
  else
    Default();
}

// ==================================================================== CTavoDlg

CTavoDlg::CTavoDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
    : CGameDlg(frameImage, titleImage, style, idd, parent), m_pDocument(GetDialogHost().GetDocument()), m_idd(idd) {}

CTavoDlg::~CTavoDlg() {
  // A dialog that dies while current hands the place back.
  if (GetDialogHost().GetCurrentDialog() == this) GetDialogHost().SetCurrentDialog(m_pPrevious);
}

int CTavoDlg::GetSkinClass() const {
  if (!((m_style & kDlgSkin) && (m_style & kDlgTitleBar))) return 6;
  const int f = m_frameImage;
  if (f >= 0 && f <= 31) return 0;
  if (f >= 32 && f <= 39) return 1;
  if (f >= 40 && f <= 57) return 2;
  if (f >= 58 && f <= 79) return 3;
  if (f >= 80 && f <= 90) return 4;
  if (f >= 91 && f <= 92) return 5;
  return 6;
}

const ControlLayout* CTavoDlg::GetControlLayout() {
  static const ControlLayout kEnd[] = {{-1, 0, 0, 0, 0}};
  return kEnd;
}

void CTavoDlg::GetClientArea(RECT* rect, int style) {
  if ((style & kDlgSkin) && (style & kDlgTitleBar)) {
    GetClientRect(rect);
    rect->top += kSkinTitleHeight;
    rect->left += kSkinInset;
    rect->right -= kSkinInset;
    rect->bottom -= kSkinInset;
  } else {
    CGameDlg::GetClientArea(rect, style);
  }
  if (style & kDlgHelpLine) rect->bottom -= kHelpLineHeight;
}

void CTavoDlg::GetHelpLineRect(RECT* out) {
  CRect r;
  GetClientArea(&r, m_style & ~kDlgHelpLine);
  r.DeflateRect(8, 8);
  r.top = r.bottom - 12;
  *out = r;
}

BOOL CTavoDlg::GetTitleButtonRects(RECT* close, RECT* explanation) {
  if (!((m_style & kDlgSkin) && (m_style & kDlgTitleBar))) {
    if (!CGameDlg::GetTitleButtonRects(close, explanation)) return FALSE;
    close->left -= 6, close->right -= 6;
    explanation->left -= 6, explanation->right -= 6;
    return TRUE;
  }
  CRect area;
  GetClientRect(&area);
  const SIZE c = ImageSizeOf(GetTitleButtonImage(0)), e = ImageSizeOf(GetTitleButtonImage(1));
  // Placed from the window's top-right corner, in the frame's title band
  // above the body.
  *close = CRect(area.right - 31 - c.cx / 4, area.top + 14, area.right - 31, area.top + 14 + c.cy);
  *explanation = CRect(area.right - 55 - e.cx / 4, area.top + 14, area.right - 55, area.top + 14 + e.cy);
  return TRUE;
}

int CTavoDlg::GetTitleButtonImage(int i) {
  if ((m_style & kDlgSkin) && (m_style & kDlgTitleBar)) return i == 0 ? 3516 : i == 1 ? 3519 : -1;
  return CGameDlg::GetTitleButtonImage(i);
}

BOOL CTavoDlg::GetToolTipText(int controlId, CString& text) {
  CString help;
  if (!GetControlHelpText(controlId, help)) return FALSE;
  SplitHelpText(help, nullptr, &text);
  return TRUE;
}

void CTavoDlg::DrawBackground(CDC* dc) {
  if (!(m_style & kDlgSkin)) {
    CGameDlg::DrawBackground(dc);
    return;
  }
  DrawWhole(dc, m_frameImage, 0, 0);
  if (m_style & kDlgTitleBar) DrawTitleBar(dc);
}

void CTavoDlg::DrawTitleBar(CDC* dc) {
  if (!(m_style & kDlgSkin)) {
    // The classic bar, left to right.
    const int row = IsActiveDialog() ? 1 : 0;
    CRect client;
    GetClientRect(&client);
    int x = DrawPiece(dc, m_titlePieces[0], row, 0);
    if (IsValidImageId(m_titleImage)) x += DrawWhole(dc, m_titleImage, x, 0);
    x += DrawPiece(dc, m_titlePieces[1], row, x);
    const int right = ImageSizeOf(m_titlePieces[3]).cx;
    const int tile = ImageSizeOf(m_titlePieces[2]).cx;
    while (tile > 0 && x < client.Width() - right) x += DrawPiece(dc, m_titlePieces[2], row, x);
    DrawPiece(dc, m_titlePieces[3], row, client.Width() - right);
    return;
  }
  static const int kTiles[7][2] = {{147, 170}, {142, 143}, {122, 133}, {105, 115}, {94, 99}, {94, 98}, {94, 98}};
  const int cls = GetSkinClass();
  const int tile = kTiles[cls][0], end = kTiles[cls][1];
  CRect client;
  GetClientRect(&client);
  const SIZE a = ImageSizeOf(m_titleImage), t = ImageSizeOf(tile), e = ImageSizeOf(end);
  const int w = client.Width();
  // The band is painted whether the dialog is active or not. A frame picture
  // serves many dialogs, so its own band cannot carry any one dialog's
  // title: left to it, a dialog under a chooser or a question loses its
  // title, and the player no longer sees which window the chooser serves.
  // The title picture has the active band's ground, so the whole active
  // band is painted with it rather than the title alone as a patch.
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(0, 0, w, std::max({a.cy, t.cy, e.cy}));
  DrawWhole(dc, m_titleImage, 0, 0);
  for (int x = a.cx; t.cx > 0 && x <= w - e.cx; x += t.cx) {
    const int s = dc->SaveDC();
    dc->IntersectClipRect(x, 0, w - e.cx, t.cy);
    DrawWhole(dc, tile, x, 0);
    dc->RestoreDC(s);
  }
  DrawWhole(dc, end, w - e.cx, 0);
  dc->RestoreDC(saved);
}

BOOL CTavoDlg::OnInitDialog() {
  CGameDlg::OnInitDialog();
  if (m_style & kDlgHelpLine) {
    CRect r;
    GetHelpLineRect(&r);
    if (m_helpLine.CreateStatic("", WS_VISIBLE | 0x200 /* vertically centred */, r, this, IDC_HELP_LINE)) {
      if (CFont* font = GetDialogHost().GetAppFont(1)) m_helpLine.SetFont(*font, FALSE);
      m_helpTimer = SetTimer(0xFF0000 | (m_idd & 0xFFFF), 100);
    }
  }
  if (!HasExplanationButton() && m_explainButton.m_hWnd) {
    m_explainButton.EnableWindow(FALSE);
    m_explainButton.ShowWindow(SW_HIDE);
  }
  if (m_modalFlag) KeepOwnersHelpLineWhole();
  return TRUE;
}

// The tip of a control low in the dialog would drop over the help line,
// which shows that same control's help as the pointer rests on it: the tip
// goes above the control instead, so the line, the control and the tip all
// read.
BOOL CTavoDlg::PlaceToolTip(HWND tool) {
  if (!m_helpLine.m_hWnd || !m_toolTip.m_hWnd || !m_helpLine.IsWindowVisible()) return FALSE;
  CRect tip, line;
  m_toolTip.GetWindowRect(&tip);
  m_helpLine.GetWindowRect(&line);
  if (tip.right <= line.left || tip.left >= line.right || tip.bottom <= line.top || tip.top >= line.bottom)
    return FALSE;
  int above = line.top;
  POINT pointer{tip.left, line.top};
  if (::GetCursorPos(&pointer)) above = std::min<int>(above, pointer.y);
  RECT control{};
  if (tool && ::IsWindow(tool) && ::GetWindowRect(tool, &control)) above = std::min<int>(above, control.top);
  constexpr int kGap = 2;
  int top = above - kGap - tip.Height();
  if (top < 0) top = line.bottom + kGap;  // no room above: below the line
  m_toolTip.SetWindowPos(nullptr, tip.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

void CTavoDlg::KeepOwnersHelpLineWhole() {
  auto* owner = dynamic_cast<CTavoDlg*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  if (!owner || !owner->m_helpLine.m_hWnd) return;
  CRect me, line;
  GetWindowRect(&me);
  owner->m_helpLine.GetWindowRect(&line);
  // A few pixels clear of the line's words, above or below.
  constexpr int kGap = 4;
  if (me.right <= line.left || me.left >= line.right) return;
  if (me.bottom <= line.top - kGap || me.bottom >= line.bottom + kGap || me.top >= line.top) return;
  // Centred over a dialog a little taller than itself, a chooser's lower edge
  // would run through the owner's help line and leave half its words: it
  // covers the line whole instead, or, with no room below, ends above it.
  int dy = line.bottom + kGap - me.bottom;
  if (me.bottom + dy > ::GetSystemMetrics(SM_CYSCREEN)) dy = line.top - kGap - me.bottom;
  if (me.top + dy < 0) return;
  ::SetWindowPos(m_hWnd, nullptr, me.left, me.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CTavoDlg::SetCurrentDialog(BOOL enter) {
  CDialogHost& host = GetDialogHost();
  if (!m_pDocument) return FALSE;
  const BOOL had = m_hasPrevious;
  if (enter) {
    m_pPrevious = host.GetCurrentDialog();
    m_hasPrevious = TRUE;
    host.SetCurrentDialog(this);
  } else if (m_hasPrevious) {
    host.SetCurrentDialog(m_pPrevious);
    m_pPrevious = nullptr;
    m_hasPrevious = FALSE;
  }
  return had;
}

void CTavoDlg::PumpWaiting() {
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
    CWinApp* app = AfxGetApp();
    if (app) {
      if (!app->PumpMessage()) {
        ::PostQuitMessage(0);
        return;
      }
      continue;
    }
    ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
}

// Nothing here swallows an exception out of the pumping: the game throws
// only on a programming fault, and a dialog loop that went on past one would
// leave the player on screens showing stale values with no trace of why.
// The fault ends the game with its message instead.
INT_PTR CTavoDlg::DoModal() {
  CDialogHost& host = GetDialogHost();
  const BOOL closeWas = host.EnableClose(FALSE);
  SetCurrentDialog(TRUE);
  if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) {
    // While the game is minimised the dialog waits, flashing the caption.
    DWORD lastFlash = ::tavo::win::Now();
    while (main->m_hWnd && main->IsIconic()) {
      MSG msg;
      if (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        PumpWaiting();
        if (::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) break;
      } else {
        ::WaitMessage();  // the platform's clock wakes us; no spinning
      }
      const DWORD now = ::tavo::win::Now();
      if (now - lastFlash >= 500 || now < lastFlash) {
        main->FlashWindow(TRUE);
        lastFlash = now >= 0xFFFFFE0C ? 0 : now;
      }
    }
    main->FlashWindow(FALSE);
    PumpWaiting();
  }
  const INT_PTR result = CGameDlg::DoModal();
  PumpWaiting();
  SetCurrentDialog(FALSE);
  host.EnableClose(closeWas);
  return result;
}

BOOL CTavoDlg::Create(CWnd* parent, const RECT* rect) {
  bool neverPlaced = false;
  if (rect) {
    SetInitialRect(rect);
  } else {
    const POINT p = GetSavedPosition();
    SIZE s = GetSavedSize();
    const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
    // The place is pulled back on the screen; a remembered size larger than
    // the screen (kept from a larger screen, or a damaged setting) is cut to
    // it too, or the window runs past its edges, its border cut.
    s.cx = std::min<LONG>(s.cx, sw);
    s.cy = std::min<LONG>(s.cy, sh);
    const int x = std::max(std::min(static_cast<int>(p.x), sw - static_cast<int>(s.cx)), 0);
    const int y = std::max(std::min(static_cast<int>(p.y), sh - static_cast<int>(s.cy)), 0);
    const CRect r(x, y, x + s.cx, y + s.cy);
    SetInitialRect(&r);
    neverPlaced = s.cx <= 0 || s.cy <= 0;
  }
  if (!CDialog::Create(m_idd, parent)) return FALSE;
  // A window the player never placed opens in the middle, not over the
  // date and the map's corner.
  if (neverPlaced && m_hWnd) CenterWindow();
  return TRUE;
}

BOOL CTavoDlg::OnCmdMsg(UINT id, int code) {
  if (id == IDC_TITLE_EXPLAIN && code == BN_CLICKED) {
    GetDialogHost().ShowExplanationBalloon(this, &m_explainButton);
    return TRUE;
  }
  return CGameDlg::OnCmdMsg(id, code);
}

void CTavoDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  if (!(m_style & kDlgSkin)) {
    CGameDlg::OnActivate(state, other, minimized);
    return;
  }
  Default();
  InvalidateTitleBand(kSkinTitleHeight);
}

void CTavoDlg::OnRButtonDown(UINT flags, CPoint) {
  // Only a plain right press cancels: with Shift, Ctrl or another button held
  // it is some other gesture and goes to the default handling.
  if (flags == MK_RBUTTON && m_modalFlag && (GetStyle() & DS_NOIDLEMSG)) {
    OnCancel();
    return;
  }
  Default();
}

CString CTavoDlg::HelpLineFor(int key) {
  CString text, line;
  if ((key != IDC_HELP_LINE && GetControlHelpText(key, text)) || GetControlHelpText(static_cast<int>(m_idd), text))
    SplitHelpText(text, &line, nullptr);
  return line;
}

void CTavoDlg::UpdateHelpLine(int key) {
  if (!m_helpLine.m_hWnd) return;
  const CString line = HelpLineFor(key);
  CString current;
  m_helpLine.GetWindowText(current);
  if (!(current == line)) m_helpLine.SetText(line);
}

int CTavoDlg::HelpKeyAt(POINT clientPoint) {
  int key = static_cast<int>(m_idd);
  // The child under the point (hidden and see-through ones skipped).
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (!(::GetWindowLongPtr(c, GWL_STYLE) & WS_VISIBLE) || (::GetWindowLongPtr(c, GWL_EXSTYLE) & WS_EX_TRANSPARENT))
      continue;
    CRect r;
    ::GetWindowRect(c, &r);
    ScreenToClient(&r);
    if (r.PtInRect(clientPoint)) {
      if (const int id = ::GetDlgCtrlID(c)) key = id;
      break;
    }
  }
  return key;
}

void CTavoDlg::UpdateHelpLineAt(POINT clientPoint) { UpdateHelpLine(HelpKeyAt(clientPoint)); }

// The help tick lets an exception through for the same reason as the modal
// loop: only a programming fault throws, and a help line kept going past it
// would hide the fault.
void CTavoDlg::OnTimer(UINT_PTR id) {
  if (id != m_helpTimer || !m_helpTimer) {
    Default();
    return;
  }
  if (!(m_style & kDlgHelpLine) || ::GetActiveWindow() != m_hWnd) return;
  POINT p;
  ::GetCursorPos(&p);
  ScreenToClient(&p);
  UpdateHelpLineAt(p);
}

void CTavoDlg::OnDestroy() {
  if (!m_modalFlag && !IsZoomed() && !IsIconic()) {
    CRect r;
    GetWindowRect(&r);
    SavePosition(r.left, r.top);
    SaveSize(r.Width(), r.Height());
  }
  if (m_helpTimer) KillTimer(m_helpTimer);
  m_helpTimer = 0;
  CGameDlg::OnDestroy();
}

void CTavoDlg::PostNcDestroy() {
  if (!m_bKept) return;
  GetDialogHost().OnKeptDialogClosed(this);
  delete this;
}

namespace {
CString EntryName(const CObject* dlg, const char* name) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%s %s", dlg->GetRuntimeClass()->m_lpszClassName, name);
  return CString(buf);
}
}  // namespace

void CTavoDlg::WriteWindowInt(const char* name, int value) {
  if (CWinApp* app = AfxGetApp()) app->WriteProfileInt("Window", EntryName(this, name), value);
}

int CTavoDlg::GetWindowInt(const char* name, int def) {
  CWinApp* app = AfxGetApp();
  return app ? static_cast<int>(app->GetProfileInt("Window", EntryName(this, name), def)) : def;
}

void CTavoDlg::WriteWindowString(const char* name, const char* text) {
  if (CWinApp* app = AfxGetApp()) app->WriteProfileString("Window", EntryName(this, name), text);
}

CString CTavoDlg::GetWindowString(const char* name, const char* def) {
  CWinApp* app = AfxGetApp();
  return app ? app->GetProfileString("Window", EntryName(this, name), def) : CString(def);
}

POINT CTavoDlg::GetSavedPosition() {
  const auto v = static_cast<DWORD>(GetWindowInt("Pos", 0));
  return POINT{static_cast<SHORT>(v & 0xFFFF), static_cast<SHORT>(v >> 16)};
}

SIZE CTavoDlg::GetSavedSize() {
  const auto v = static_cast<DWORD>(GetWindowInt("Size", 0));
  return SIZE{static_cast<LONG>(v & 0xFFFF), static_cast<LONG>(v >> 16)};
}

void CTavoDlg::SetFractionText(CWnd* wnd, int a, int b, int widthA, int widthB) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*d/%*d", widthA, a, widthB, b);
  if (wnd) wnd->SetWindowText(buf);
}

void CTavoDlg::SetFractionStrings(CWnd* wnd, const char* a, const char* b, int widthA, int widthB) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%*s/%*s", widthA, a ? a : "", widthB, b ? b : "");
  if (wnd) wnd->SetWindowText(buf);
}

bool PassMouseMessage(CWnd* from, CWnd* to, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result,
                      bool pressForDoubleClick) {
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      break;
    case WM_LBUTTONDBLCLK:
      if (pressForDoubleClick) msg = WM_LBUTTONDOWN;
      break;
    case WM_RBUTTONDBLCLK:
      if (pressForDoubleClick) msg = WM_RBUTTONDOWN;
      break;
    default:
      return false;
  }
  *result = 0;
  if (!from || !to || !from->m_hWnd || !to->m_hWnd) return true;
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::MapWindowPoints(from->m_hWnd, to->m_hWnd, &p, 1);
  *result = to->SendMessage(msg, wParam, MAKELPARAM(p.x, p.y));
  return true;
}
