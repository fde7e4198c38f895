#include "startup/TitleView.h"

#include <algorithm>
#include <tuple>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/SoundManager.h"
#include "platform/sys/System.h"
#include "platform/win/Window.h"

IMPLEMENT_DYNCREATE(CTitleView, CTavoView)

namespace {
constexpr int kSceneWidth = 1024, kSceneHeight = 768;
constexpr int kFrameWidth = 676, kFrameHeight = 652;

CVisualObject* PlainObject(CDIB* image, int x, int y, int depth) {
  auto* object = new CVisualObject;
  object->SetImage(image);
  object->SetPosition(x, y);
  object->SetZ(depth);
  return object;
}
}  // namespace

POINT CTitleView::SceneOrigin(int clientWidth, int clientHeight) {
  return POINT{(kSceneWidth - clientWidth) / 2, (kSceneHeight - clientHeight) / 2};
}

BOOL CTitleView::StartShow(int intervalMs, int skippable) {
  m_skippable = skippable;
  m_done = 0;
  m_interval = intervalMs;
  return m_hWnd && SetTimer(kTimerId, static_cast<UINT>(intervalMs), nullptr) == kTimerId;
}

// The show's timer only keeps the loop turning for the scene: the main loop
// sleeps while nothing is due, so the idle pass alone would never step the
// animation. It comes back when the next frame of the scene's animation is
// due (at least the interval StartShow asked for), and stops once the screen
// has been still for a second; a key or a click wakes the loop through its
// own message.
void CTitleView::OnTimer(UINT_PTR id) {
  if (id != kTimerId || !m_hWnd || m_done) return;
  const DWORD now = ::GetTickCount();
  m_list.StepAll(false);  // a frame due now moves now, so the next one is ahead
  const DWORD next = m_list.NextStepTick(now);
  if (next == CAnimationVO::kNever && now - tavo::win::LastScreenChangeTime() >= 1000) {
    KillTimer(kTimerId);
    return;
  }
  const DWORD wait = next == CAnimationVO::kNever ? 1000 : (next > now ? next - now : 0);
  SetTimer(kTimerId, std::max<DWORD>(wait, static_cast<DWORD>(m_interval)), nullptr);
}

void CTitleView::Finish() {
  m_done = 1;
  if (m_hWnd) KillTimer(kTimerId);
}

void CTitleView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (m_skippable == 1) Finish();
  CTavoView::OnKeyDown(ch, repeat, flags);
}
void CTitleView::OnLButtonDown(UINT flags, CPoint pt) {
  if (m_skippable == 1) Finish();
  CTavoView::OnLButtonDown(flags, pt);
}
void CTitleView::OnRButtonDown(UINT flags, CPoint pt) {
  if (m_skippable == 1) Finish();
  CTavoView::OnRButtonDown(flags, pt);
}

void CTitleView::BuildBackground() {
  CGameDoc* doc = GetGameDocument();
  if (!doc) return;
  COLORREF colour = RGB(0, 0, 0);
  if (CDIB* title = CreateImageDIB(m_background, true, kOwnPalette)) {
    if (const BYTE* first = title->GetPixelAddress(0, 0)) {
      const RGBQUAD* palette = title->GetColors();
      if (palette) colour = RGB(palette[*first].rgbRed, palette[*first].rgbGreen, palette[*first].rgbBlue);
    }
    title->Release();
  }
  if (CDIB* plain = CreateBlankDIB16(kSceneWidth, kSceneHeight, colour)) doc->SetBackground(plain, CGameDoc::kMainViewKey);
}

void CTitleView::ClearScene() { m_list.RemoveAll(true); }

int CTitleView::BuildScene() {
  BeginUpdate();
  ClearScene();
  if (CSprite* title = CreateImageSprite(kBackgroundImage, true, kOwnPalette)) {
    m_list.Add(PlainObject(title, 138, 82, 7));
  }
  // The strip takes the title's palette (7); without it the default one.
  CSprite* strip = CreateBlankSprite(kFrameWidth * 6, kFrameHeight, 7);
  if (!strip) strip = CreateBlankSprite(kFrameWidth * 6, kFrameHeight, kOwnPalette);
  if (strip) {
    for (int i = 0; i < 6; ++i) {
      const int x = kFrameWidth * i;
      for (const auto& [id, px, py] : {std::tuple{228 + i, x, 448}, std::tuple{234 + i, x + 184, 0}})
        if (CDIB* part = CreateImageDIB(id, true, kOwnPalette)) {
          if (part->LockBits()) {
            part->Blit(strip, px, py, part->GetWidth(), part->GetHeight(), 0, 0, -1);
            part->UnlockBits();
          }
          part->Release();
        }
    }
    // The strip cut into six phases of one row.
    auto* phased = new CPhasedSprite;
    phased->AddRef();
    phased->m_colorKey = 0;
    if (phased->CopyFrom(strip) && phased->SetRowCount(1) && phased->SetColumnCount(6)) {
      auto* animation = new CAnimationVO(0, -1);
      animation->AttachPhasedImage(phased, 1, 6, 230, 46);
      animation->SetInterval(250);
      animation->SetZ(7);
      m_list.Add(animation);
    } else {
      phased->Release();
    }
    strip->Release();
  }
  // The three further pictures are left out when they are missing.
  for (const auto& [id, x, y, depth] : {std::tuple{226, 356, 476, 8}, std::tuple{227, 346, 596, 7},
                                        std::tuple{224, 286, 626, 7}})
    if (CSprite* picture = CreateImageSprite(id, true, kOwnPalette)) {
      m_list.Add(PlainObject(picture, x, y, depth));
    }
  EndUpdate();
  // The generic rebuild (ReplaceVOs) removes keyed objects and makes them
  // again through CreateVOs; the title keys none and makes every object of
  // its scene above, so it is not run.
  return 1;
}

void CTitleView::OnSwitchView(int active) {
  if (active) {
    m_done = 1;
    BuildBackground();
    CRect client;
    GetClientRect(&client);
    const POINT o = SceneOrigin(client.Width(), client.Height());
    SetViewRect(RECT{o.x, o.y, o.x + client.Width(), o.y + client.Height()});
    BuildScene();
  } else {
    CTavoView::OnSwitchView(active);
    ClearScene();
  }
}

void CTitleView::OnSize(UINT type, int cx, int cy) {
  const bool visible = m_hWnd && IsWindowVisible();
  if (visible) BuildBackground();
  CTavoView::OnSize(type, cx, cy);
  if (visible) {
    const POINT o = SceneOrigin(cx, cy);
    SetViewRect(RECT{o.x, o.y, o.x + cx, o.y + cy});
    BuildScene();
  }
}

void CTitleView::OnDestroy() {
  ClearScene();
  CTavoView::OnDestroy();
}

// The title's plain background covers the whole view, so nothing is erased
// under it (the other screens fill black first): only before the background
// exists does the window's own erasing run.
BOOL CTitleView::OnEraseBkgnd(CDC* dc) { return CVOWindow::OnEraseBkgnd(dc); }

// ============================================================ CTitleProcess

CTitleView* CTitleProcess::GetTitleView() const { return dynamic_cast<CTitleView*>(CTask::GetView()); }

bool CTitleProcess::Start() {
  if (CTavoDoc* doc = GetDocument()) doc->SetModifiedFlag(FALSE);
  StopSE(-1);
  ChangeBGM(-1, 1);
  CMainFrame* frame = GetMainFrame();
  if (!frame || !frame->SwitchView(RUNTIME_CLASS(CTitleView))) return false;
  CTitleView* view = GetTitleView();
  return view && view->StartShow(10, 1);
}

void CTitleProcess::Run() {
  CTitleView* view = GetTitleView();
  if (view && view->IsDone()) SetNext(GetParent(), 0);
}

CTask* MakeTitleProcess(CTask* parent) { return new CTitleProcess(parent); }
