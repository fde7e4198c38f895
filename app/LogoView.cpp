/*
 * Shows the logo centred on a plain background until a time limit, a key or a mouse button ends
 * it. CLogoProcess switches the frame to the view and starts its timer, then polls IsDone on each
 * Run. The view's m_done flag is the link between them: StartTimer clears it and Finish sets it.
 */
#include "app/LogoView.h"

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "engine/SoundManager.h"
#include "platform/sys/System.h"

IMPLEMENT_DYNCREATE(CLogoView, CTavoView)

// ---- CLogoProcess ----

bool CLogoProcess::Start() {
  if (CTavoDoc* doc = GetDocument()) doc->SetModifiedFlag(FALSE);
  StopSE(-1);
  StopBGM(-1);
  CMainFrame* frame = GetMainFrame();
  if (!frame) return false;
  frame->SwitchView(RUNTIME_CLASS(CLogoView));
  auto* view = dynamic_cast<CLogoView*>(GetView());
  // The timer must start after the switch: OnSwitchView sets m_done to 1, and StartTimer clears it
  // again.
  return view && view->StartTimer(10, true);
}

void CLogoProcess::Run() {
  auto* view = dynamic_cast<CLogoView*>(GetView());
  // A view that has been replaced or is gone also ends the process, so it cannot wait forever.
  if (!view || view->IsDone()) SetNext(GetParent(), 0);
}

// ---- CLogoView ----

CLogoView::~CLogoView() { ClearObjects(); }

bool CLogoView::StartTimer(UINT interval, bool skippable) {
  m_done = 0;
  m_skippable = skippable ? 1 : 0;
  m_startTime = GetTickCount();
  return m_hWnd && SetTimer(kTimerId, interval, nullptr) != 0;
}

void CLogoView::Finish() {
  if (m_hWnd) KillTimer(kTimerId);
  m_done = 1;
}

void CLogoView::CreateBackground(int width, int height) {
  CDIB* logo = CreateImageDIB(m_imageId, true, 216);
  if (width == 0 && height == 0) {
    SIZE size;
    GetDefaultSize(size);
    width = size.cx;
    height = size.cy;
  }
  // Rounds the width up to a multiple of 8: 640 stays 640, 641 becomes 648.
  width = (width + 7) & ~7;
  // The logo's background colour: the palette entry of its first pixel.
  COLORREF fill = RGB(0, 0, 0);
  const BYTE* bits = GetImageBits(m_imageId);
  if (CGamePalette* palette = GetImagePalette(m_imageId); palette && bits) {
    const PALETTEENTRY& e = palette->GetEntry(bits[0]);
    fill = RGB(e.peRed, e.peGreen, e.peBlue);
  }
  CDIB* background = CreateBlankDIB16(width, height, fill);
  if (background) {
    if (CGameDoc* doc = GetGameDocument())
      doc->SetBackground(background, 0xE900);  // the document owns it now
    else
      background->Release();
  }
  if (logo) logo->Release();
}

void CLogoView::ClearObjects() { m_list.RemoveAll(true); }

// Activation builds the background before the logo object; leaving removes both, so the next
// screen does not find this background under the main view's key.
void CLogoView::OnSwitchView(int active) {
  if (active) {
    m_done = 1;
    CreateBackground(0, 0);
    ResetVOs();
    return;
  }
  if (CGameDoc* doc = GetGameDocument()) doc->RemoveBackground(0xE900);
  ClearObjects();
}

int CLogoView::ResetVOs() {
  BeginUpdate();
  ClearObjects();
  if (CDIB* logo = CreateImageDIB(m_imageId, true, 216)) {
    CRect client;
    GetClientRect(&client);
    auto* object = new CVisualObject;
    object->SetImage(logo);
    // Centres the logo in the client area: 640 wide with a 200 wide logo gives 320 + 0 - 100 =
    // 220.
    object->SetPosition(client.Width() / 2 + client.left - logo->GetWidth() / 2,
                        client.Height() / 2 + client.top - logo->GetHeight() / 2);
    object->SetZ(7);
    object->SetFlags(1);
    m_list.Add(object);  // the object holds the picture's reference
  }
  const int r = CTavoView::ResetVOs();
  EndUpdate();
  return r;
}

void CLogoView::OnTimer(UINT_PTR id) {
  // Unsigned difference: right across the tick counter's wrap.
  if (id == kTimerId && GetTickCount() - m_startTime >= kShowMs) Finish();
  CTavoView::OnTimer(id);
}

void CLogoView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (m_skippable) Finish();
  CTavoView::OnKeyDown(ch, repeat, flags);
}
void CLogoView::OnLButtonDown(UINT flags, CPoint pt) {
  if (m_skippable) Finish();
  CTavoView::OnLButtonDown(flags, pt);
}
void CLogoView::OnRButtonDown(UINT flags, CPoint pt) {
  if (m_skippable) Finish();
  CTavoView::OnRButtonDown(flags, pt);
}

// While the window is visible, the background is remade at the new size before the base class
// handles the change, and the logo is centred anew afterwards.
void CLogoView::OnSize(UINT type, int cx, int cy) {
  cx = (cx + 7) & ~7;
  const bool visible = m_hWnd && IsWindowVisible();
  if (visible) CreateBackground(cx, cy);
  CTavoView::OnSize(type, cx, cy);
  if (visible) ResetVOs();
}

// The timer and the objects go while the window still exists; the destructor clears the list again
// for a view that never got this message.
void CLogoView::OnDestroy() {
  if (m_hWnd) KillTimer(kTimerId);
  ClearObjects();
  CTavoView::OnDestroy();
}
