#include "app/TavoView.h"

#include <algorithm>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "app/VOMenu.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "platform/gdi/Gdi.h"
#include "platform/sys/System.h"

IMPLEMENT_DYNCREATE(CTavoView, CGameView)
IMPLEMENT_DYNCREATE(CTavoVOMenuView, CTavoView)

void CViewSoundRelay::OnVOEvent(CVisualObject*, int request, int effect, int flags) {
  if (request == 0)
    PlaySE(effect, static_cast<UINT>(flags));
  else if (request == 1)
    StopSE(effect);
}

CTavoView::CTavoView() { SetScrollBarMode(0); }

CTavoView::~CTavoView() { m_list.RemoveAll(true); }

CTavoDoc* CTavoView::GetTavoDoc() const { return dynamic_cast<CTavoDoc*>(GetDocument()); }

LRESULT CTavoView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (CTavoDoc* doc = GetTavoDoc(); doc && doc->GetRootTask())
    doc->SendTaskCommand(static_cast<int>(msg), static_cast<LPARAM>(wParam), lParam);
  return CGameView::WindowProc(msg, wParam, lParam);
}

void CTavoView::OnInitialUpdate() {
  CGameView::OnInitialUpdate();
  m_list.SetOwner(&m_relay);
  m_relay.SetView(this);
  if (CGamePalette* palette = ::GetPalette(0)) SetPalette(palette);
}

void CTavoView::GetDefaultSize(SIZE& size) {
  if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) {
    CRect r;
    main->GetClientRect(&r);
    size = SIZE{r.Width(), r.Height()};
    return;
  }
  // The work area decides. Windows live on the game's own screen, where no
  // task bar or docked bar takes room, so its work area is the whole screen
  // and the screen's size is read for it.
  const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
  size = (w > 800 || h > 600) ? SIZE{1024, 768} : SIZE{800, 600};
}

BOOL CTavoView::OnBackgroundChanged(CDIB* image) {
  if (!IsInitialised()) return TRUE;
  if (!CreateBackBuffer(image)) return FALSE;
  CRect client;
  GetClientRect(&client);
  CRect view = client;
  if (m_edgeScroll) {
    const int dx = (image->GetWidth() - client.Width()) / 2;
    if (dx > 0) view.OffsetRect(dx, 0);
  }
  SetViewRect(view);
  Compose(nullptr);
  Invalidate(FALSE);
  return TRUE;
}

int CTavoView::OnIdle() {
  if (m_edgeScroll && m_cursorId) {
    const int* found = std::find(std::begin(kPressedCursors), std::end(kPressedCursors), m_cursorId);
    if (found != std::end(kPressedCursors)) {
      const int direction = static_cast<int>(found - std::begin(kPressedCursors));
      // One step at once, a pause, then a step every idle pass: a short
      // press moves the view by one step, a held one runs on to the edge.
      // The battle views keep this rule too, rather than a step every
      // 300 ms throughout: one edge behaviour in every view.
      if (m_edgeSteps == 1 && GetTickCount() - m_firstStepTime <= kEdgePauseMs) return 1;
      if (EdgeScrollStep(direction, kEdgeStep)) {
        if (m_edgeSteps == 0) m_firstStepTime = GetTickCount();
        ++m_edgeSteps;
        return 1;
      }
      if (CMainFrame* frame = GetMainFrame()) {
        POINT p = frame->GetLastMousePos();
        ScreenToClient(&p);
        UpdateCursor(p, true);
      }
      return 1;
    }
  }
  BeginUpdate();
  const int ended = m_list.StepAll(false);
  EndUpdate();
  if (ended > 0)
    if (CTavoDoc* doc = GetTavoDoc()) doc->NotifyTask(0x8005, 0, 0);
  return 1;
}

void CTavoView::OnSwitchView(int) {
  if (CGameDoc* doc = GetGameDocument()) doc->RemoveBackground(0xE900);
}

int CTavoView::OnCreate(CREATESTRUCT* cs) { return CGameView::OnCreate(cs) == -1 ? -1 : 0; }

void CTavoView::OnDestroy() {
  CGameView::OnDestroy();
  m_list.RemoveAll(true);
}

BOOL CTavoView::OnEraseBkgnd(CDC* dc) {
  CRect r;
  GetClientRect(&r);
  if (dc) {
    HBRUSH black = ::CreateSolidBrush(RGB(0, 0, 0));
    ::FillRect(dc->GetSafeHdc(), &r, black);
    ::DeleteObject(black);
  }
  return TRUE;
}

void CTavoView::OnLButtonDown(UINT flags, CPoint pt) {
  m_edgeSteps = 0;
  UpdateCursor(pt, true);
  CGameView::OnLButtonDown(flags, pt);
}
void CTavoView::OnLButtonDblClk(UINT flags, CPoint pt) {
  m_edgeSteps = 0;
  UpdateCursor(pt, true);
  CGameView::OnLButtonDblClk(flags, pt);
}
void CTavoView::OnLButtonUp(UINT flags, CPoint pt) {
  UpdateCursor(pt, false);
  CGameView::OnLButtonUp(flags, pt);
}
void CTavoView::RecordPointer(CPoint pt) {
  if (CMainFrame* frame = GetMainFrame()) {
    POINT screen = pt;
    ClientToScreen(&screen);
    frame->SetLastMousePos(screen.x, screen.y);
  }
}

void CTavoView::OnMouseMove(UINT flags, CPoint pt) {
  RecordPointer(pt);
  UpdateCursor(pt, (flags & MK_LBUTTON) != 0);
  CGameView::OnMouseMove(flags, pt);
}

// Every pointer move first asks the window under it for its cursor, and the
// window's own answer is the class's plain arrow: while the pointer is in a
// zone the view scrolls towards, the zone's arrow is the answer instead, or
// it would show only until the next move.
BOOL CTavoView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  CMainFrame* frame = GetMainFrame();
  if (hitTest == HTCLIENT && m_edgeScroll && m_cursorId && !(frame && frame->IsSwitching()))
    if (HCURSOR cursor = ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(m_cursorId))) {
      ::SetCursor(cursor);
      return TRUE;
    }
  return CGameView::OnSetCursor(wnd, hitTest, message);
}

void CTavoView::OnDisplayChange() {
  BeginUpdate();
  const CRect before = m_viewRect;
  // The new back buffer puts the view at the background's corner, where the
  // view's objects are laid out again; then the view goes back to where it
  // stood and what stays on the screen follows it (OnScrolled).
  CGameView::OnDisplayChange();
  if (CDIB* bg = GetBackground()) {
    const CRect now = m_viewRect;
    CPoint target = before.TopLeft();
    if (now.Width() != before.Width() || now.Height() != before.Height()) {
      // A view of another size may not reach past the background's edge (nor
      // start before its corner when the background is the smaller).
      target.x = std::max(0, std::min<int>(target.x, bg->GetWidth() - now.Width()));
      target.y = std::max(0, std::min<int>(target.y, bg->GetHeight() - now.Height()));
    }
    if (target.x != now.left || target.y != now.top) MoveView(target.x - now.left, target.y - now.top);
  }
  EndUpdate();
}

int CTavoView::SetEdgeScroll(int on) {
  const int old = m_edgeScroll;
  m_edgeScroll = on;
  return old;
}

int CTavoView::GetEdgeCursorId(POINT point, bool pressed) {
  if (!m_edgeScroll || !CanEdgeScrollAt(point)) return 0;
  CDIB* bg = GetBackground();
  if (!bg) return 0;
  CRect client;
  GetClientRect(&client);
  const CRect v = m_viewRect;
  bool left = false, right = false, top = false, bottom = false;
  if (point.x < kEdgeZone)
    left = v.left != 0;
  else if (client.Width() - point.x < kEdgeZone)
    right = v.right != bg->GetWidth();
  if (point.y < kEdgeZone)
    top = v.top != 0;
  else if (client.Height() - point.y < kEdgeZone)
    bottom = v.bottom != bg->GetHeight();
  int direction = -1;
  if (top)
    direction = left ? 7 : right ? 4 : 0;
  else if (bottom)
    direction = left ? 6 : right ? 5 : 2;
  else if (left)
    direction = 3;
  else if (right)
    direction = 1;
  if (direction < 0) return 0;
  return pressed ? kPressedCursors[direction] : kHoverCursors[direction];
}

bool CTavoView::UpdateCursor(POINT point, bool pressed) {
  if (!m_edgeScroll) return false;
  const int id = GetEdgeCursorId(point, pressed);
  if (id == m_cursorId) return false;
  m_cursorId = id;
  HCURSOR cursor = id ? ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(id)) : nullptr;
  ::SetCursor(cursor ? cursor : ::LoadCursor(nullptr, IDC_ARROW));
  return true;
}

void CTavoView::MoveView(int dx, int dy) {
  // A plain move: nothing is laid out again (what stays on the screen, the
  // menus, follows through OnScrolled), so it keeps the place it is given.
  m_viewRect.OffsetRect(dx, dy);
  OnScrolled(dx, dy);
  Compose(nullptr);
  Invalidate(FALSE);
}

bool CTavoView::EdgeScrollStep(int direction, int maximum) {
  CDIB* bg = GetBackground();
  if (!bg) return false;
  const CRect v = m_viewRect;
  int dx = 0, dy = 0;
  if ((direction == 1 || direction == 4 || direction == 5) && v.right < bg->GetWidth())
    dx = std::min<int>(bg->GetWidth() - v.right, maximum);
  if ((direction == 3 || direction == 6 || direction == 7) && v.left > 0) dx = -std::min<int>(v.left, maximum);
  if ((direction == 0 || direction == 4 || direction == 7) && v.top > 0) dy = -std::min<int>(v.top, maximum);
  if ((direction == 2 || direction == 5 || direction == 6) && v.bottom < bg->GetHeight())
    dy = std::min<int>(bg->GetHeight() - v.bottom, maximum);
  if (dx == 0 && dy == 0) return false;
  MoveView(dx, dy);
  return true;
}

void CTavoView::CenterOn(POINT p, bool always) {
  CDIB* bg = GetBackground();
  if (!bg) return;
  const CRect v = m_viewRect;
  if (!always && v.PtInRect(p)) return;
  const int width = bg->GetWidth(), height = bg->GetHeight();
  if (p.x < 0 || p.x >= width || p.y < 0 || p.y >= height) return;
  int dx = p.x - (v.left + v.right) / 2;
  if (dx <= 0 && v.left + dx < 0) dx = -v.left;
  if (dx > 0 && v.right + dx > width) dx = width - v.right;
  int dy = p.y - (v.top + v.bottom) / 2;
  if (dy <= 0 && v.top + dy < 0) dy = -v.top;
  if (dy > 0 && v.bottom + dy > height) dy = height - v.bottom;
  if (dx != 0 || dy != 0) MoveView(dx, dy);
}

CDIB* CTavoView::CreateSnapshot(const RECT& rect, bool inClient, bool darken, DWORD objectFlags) {
  CRect r(rect);
  if (inClient) r.OffsetRect(GetViewOrigin());
  CDIB* bg = GetBackground();
  if (!bg || r.IsRectEmpty()) return nullptr;
  CDIB* out = CreateBlankDIB16(r.Width(), r.Height(), 0);
  if (!out) return nullptr;
  bg->Blit(out, 0, 0, r.Width(), r.Height(), r.left, r.top, -1);
  if (objectFlags)
    for (POSITION p = m_list.GetHeadPosition(); p;) {
      auto* object = static_cast<CVisualObject*>(m_list.GetNext(p));
      if (object->GetFlags() & objectFlags) object->Draw(out, &r, &r);
    }
  if (darken) {
    if (CDIB* shade = CreateBlankDIB16(r.Width(), r.Height(), RGB(0, 0, 0))) {
      shade->m_blend = 128;
      shade->m_alpha = 128;
      shade->Blit(out, 0, 0, r.Width(), r.Height(), 0, 0, -1);
      shade->Release();
    }
  }
  return out;
}

void CTavoView::Wipe(int bands, int lines, int stepMs, bool closing, COLORREF colour) {
  if (!m_pBackBuffer || !m_hMemDC || GetUpdateDepth() > 0 || bands <= 0 || lines <= 0) return;
  CRect client;
  GetClientRect(&client);
  CRect area;
  if (!area.IntersectRect(client, CRect(0, 0, m_pBackBuffer->GetWidth(), m_pBackBuffer->GetHeight()))) return;
  const DWORD oldStyle = GetStyle();
  ModifyStyle(WS_CLIPCHILDREN, 0);
  HDC dc = ::GetDC(m_hWnd);
  // The stripes copied from the back buffer must come out in the view's own
  // colours, as every other copy of the view to the screen does.
  const HPALETTE oldPalette = SelectOwnPalette(dc, FALSE);
  HBRUSH brush = colour == static_cast<COLORREF>(-1) ? nullptr : ::CreateSolidBrush(colour);
  const int h = ((area.Height() + bands) * lines - 1) / (bands * lines);
  const int steps = (h + 2 * lines - 1) / (2 * lines);
  int a = closing ? 0 : h / 2;
  int b = closing ? h - lines : h / 2 - lines;
  auto stripe = [&](int y) {
    CRect r(area.left, y, area.right, y + lines);
    if (brush)
      ::FillRect(dc, &r, brush);
    else
      ::BitBlt(dc, r.left, r.top, r.Width(), lines, m_hMemDC, r.left, r.top, SRCCOPY);
  };
  for (int k = 0; k < steps; ++k) {
    const DWORD begun = GetTickCount();
    for (int j = 0; j < bands; ++j) {
      const int offset = area.top + j * h;
      stripe(offset + a);
      stripe(offset + b);
    }
    // Wait out the step while painting, timers and sound go on; the player's
    // input of that time is dropped rather than given to the view leaving.
    const DWORD spent = GetTickCount() - begun;
    if (spent < static_cast<DWORD>(stepMs)) PumpMessagesFor(static_cast<DWORD>(stepMs) - spent, false);
    a += lines;
    b -= lines;
  }
  if (brush) ::DeleteObject(brush);
  if (oldPalette) ::SelectPalette(dc, oldPalette, FALSE);
  ::ReleaseDC(m_hWnd, dc);
  if (oldStyle & WS_CLIPCHILDREN) ModifyStyle(0, WS_CLIPCHILDREN);
}

void CTavoVOMenuView::OnScrolled(int dx, int dy) {
  for (POSITION p = m_list.GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(m_list.GetNext(p));
    if (item) {
      CRect r;
      item->GetRect(&r);
      item->SetPosition(r.left + dx, r.top + dy);
    }
  }
}

BOOL CTavoVOMenuView::CanEdgeScrollAt(POINT point) {
  return m_list.HitTestMenu(ToBackground(CPoint(point.x, point.y)), true) == nullptr;
}

POINT CTavoVOMenuView::ToBackground(CPoint pt) const {
  const CPoint o = GetViewOrigin();
  return POINT{pt.x + o.x, pt.y + o.y};
}

void CTavoVOMenuView::SetItemPhase(CMenuVO* item, int phase) {
  item->SetPhase(phase);
  item->SetDepthFromPhase();
}

void CTavoVOMenuView::Unhighlight(CMenuVO* item) {
  if (!item) return;
  item->SetPhase(CMenuVO::kNormal);
  if (item->IsPanelObject()) item->SetDepthFromPhase();
}

void CTavoVOMenuView::OpenItem(CMenuVO* item) {
  CRect r;
  item->GetRect(&r);
  const bool opened = item->m_pMenu && item->m_pMenu->OpenPopup(item->m_itemId, r.TopLeft());
  m_failedOpen = opened ? nullptr : item;
  m_openedByMove = false;
  SetItemPhase(item, CMenuVO::kSelected);
}

CMenuVO* CTavoVOMenuView::DisableMenus() {
  RemovePopupItems();
  CMenuVO* open = m_list.FindSelectedPanelItem();
  if (open) SetItemPhase(open, CMenuVO::kNormal);
  m_menusEnabled = 0;
  return open;
}

BOOL CTavoVOMenuView::ActivateMenuItem(CMenuVO* item) {
  // A pop-up item goes with the pop-ups: its menu and id are taken first.
  CVOMenu* menu = item ? item->m_pMenu : nullptr;
  const int id = item ? item->m_itemId : -1;
  BeginUpdate();
  RemovePopupItems();
  if (CMenuVO* open = m_list.FindSelectedPanelItem()) SetItemPhase(open, CMenuVO::kNormal);
  EndUpdate();
  return menu ? menu->OnCommand(id) : FALSE;
}

void CTavoVOMenuView::MenuPress(POINT p) {
  // The button a release may still act on is the one this press opens, if
  // any: not one an earlier press opened and its release left.
  m_failedOpen = nullptr;
  BeginUpdate();
  if (CMenuVO* tip = m_list.FindTip()) m_list.Remove(tip, true);
  CMenuVO* hit = m_list.HitTestMenu(p, false);
  CMenuVO* open = m_list.FindSelectedPanelItem();
  if (!hit) {
    if (open) {
      RemovePopupItems();
      SetItemPhase(open, CMenuVO::kNormal);
    }
  } else if (!hit->IsEnabled()) {
    // a greyed item does nothing
  } else if (hit->IsPanelObject()) {
    if (hit == open && m_openedByMove) {
      // The pointer opened it on its way to press it: the press is the
      // player asking for this menu, so it stays open.
      m_openedByMove = false;
    } else if (hit == open) {
      RemovePopupItems();
      SetItemPhase(hit, CMenuVO::kHighlighted);
    } else {
      // A press on another bar button opens that one at once; closing the
      // open one only would cost the player the command he reached for.
      if (open) {
        RemovePopupItems();
        SetItemPhase(open, CMenuVO::kNormal);
      }
      OpenItem(hit);
    }
  } else if (hit->IsPopupObject()) {
    hit->SetPhase(CMenuVO::kSelected);
  }
  EndUpdate();
}

void CTavoVOMenuView::MenuCancel() {
  BeginUpdate();
  if (CMenuVO* tip = m_list.FindTip()) m_list.Remove(tip, true);
  if (CMenuVO* open = m_list.FindSelectedPanelItem()) {
    RemovePopupItems();
    SetItemPhase(open, CMenuVO::kNormal);
  }
  EndUpdate();
}

void CTavoVOMenuView::OnLButtonDown(UINT flags, CPoint pt) {
  m_failedOpen = nullptr;
  m_leftPressed = true;
  if (m_menusEnabled) MenuPress(ToBackground(pt));
  CTavoView::OnLButtonDown(flags, pt);
}

void CTavoVOMenuView::OnLButtonDblClk(UINT flags, CPoint pt) {
  m_leftPressed = true;
  if (m_menusEnabled) MenuPress(ToBackground(pt));
  CTavoView::OnLButtonDblClk(flags, pt);
}

void CTavoVOMenuView::OnLButtonUp(UINT flags, CPoint pt) {
  const bool pressed = m_leftPressed;
  m_leftPressed = false;
  if (m_menusEnabled && pressed) {
    CMenuVO* hit = m_list.HitTestMenu(ToBackground(pt), false);
    if (hit && hit->IsEnabled() && (hit->IsPopupObject() || (hit->IsPanelObject() && hit == m_failedOpen))) {
      if (hit->IsPopupObject()) {
        BeginUpdate();
        hit->SetPhase(CMenuVO::kHighlighted);
        EndUpdate();
      }
      m_failedOpen = nullptr;
      ActivateMenuItem(hit);
      return;
    }
  }
  CTavoView::OnLButtonUp(flags, pt);
}

void CTavoVOMenuView::OnMouseMove(UINT flags, CPoint pt) {
  if (!m_menusEnabled) {
    CTavoView::OnMouseMove(flags, pt);
    return;
  }
  // The pointer is recorded on every move, also where the menus take the
  // move for themselves below: a box opened at the mouse opens where the
  // pointer is, not where it entered the item it hovers.
  RecordPointer(pt);
  const POINT p = ToBackground(pt);
  const bool held = (flags & MK_LBUTTON) != 0;
  if (!(flags & (MK_LBUTTON | MK_RBUTTON))) {
    CMenuVO* under = m_list.HitTestMenu(p, true);
    CMenuVO* tip = m_list.FindTip();
    if (!under && tip) {
      BeginUpdate();
      m_list.Remove(tip, true);
      EndUpdate();
    } else if (under && (!tip || tip->m_itemId != under->m_itemId) && under->m_pMenu) {
      BeginUpdate();
      if (tip) m_list.Remove(tip, true);
      under->m_pMenu->ShowTip(under->m_itemId, POINT{pt.x, pt.y});
      EndUpdate();
    }
  }
  CMenuVO* hit = m_list.HitTestMenu(p, false);
  CMenuVO* hl = m_list.FindHighlighted();
  if (!hl) hl = m_list.FindSelectedPopupItem();
  if (hit && hit == hl) return;
  UpdateHelpStrip(hit);
  if (hit || hl) {
    BeginUpdate();
    CMenuVO* open = m_list.FindSelectedPanelItem();
    const bool enabled = hit && hit->IsEnabled();
    if (!open) {
      Unhighlight(hl);
      if (enabled) {
        if (hit->IsPopupObject())
          hit->SetPhase(held ? CMenuVO::kSelected : CMenuVO::kHighlighted);
        else
          SetItemPhase(hit, CMenuVO::kHighlighted);
      }
    } else if (enabled && hit->IsPanelObject()) {
      if (hit == open) {
        Unhighlight(hl);
      } else if (hit->m_pMenu == open->m_pMenu) {
        RemovePopupItems();
        SetItemPhase(open, CMenuVO::kNormal);
        OpenItem(hit);
        m_openedByMove = true;
      }
    } else if (enabled && hit->IsPopupObject()) {
      Unhighlight(hl);
      hit->SetPhase(held ? CMenuVO::kSelected : CMenuVO::kHighlighted);
    } else if (!enabled) {
      Unhighlight(hl);
    }
    EndUpdate();
  }
  // A move over no item, with none lit, also goes on to the edge cursors:
  // stopping there would leave the cursor of the last edge the pointer was
  // at, and a button held at an edge would go on scrolling after the
  // pointer left it.
  if (!m_list.FindSelectedPanelItem()) CTavoView::OnMouseMove(flags, pt);
}

void CTavoVOMenuView::OnRButtonDown(UINT flags, CPoint pt) {
  m_rightClosedMenu = m_menusEnabled && m_list.FindSelectedPanelItem();
  m_rightPressed = true;
  if (m_menusEnabled) MenuCancel();
  CGameView::OnRButtonDown(flags, pt);
}

void CTavoVOMenuView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (m_menusEnabled && ch == VK_ESCAPE && m_list.FindSelectedPanelItem()) {
    MenuCancel();
    return;
  }
  CTavoView::OnKeyDown(ch, repeat, flags);
}

void CTavoVOMenuView::OnRButtonDblClk(UINT flags, CPoint pt) {
  m_rightClosedMenu = m_menusEnabled && m_list.FindSelectedPanelItem();
  m_rightPressed = true;
  if (m_menusEnabled) MenuCancel();
  CGameView::OnRButtonDblClk(flags, pt);
}

CDIB* CTavoVOMenuView::CreateHelpStripImage(const char* text) {
  CFont* font = CTavoDoc::GetAppFont(1);
  CDIB* words = CreateMessageDIBSized(596, 12, text, RGB(248, 248, 248), kNoShadow, DT_LEFT, font);
  CSprite* left = CreateImageSprite(294, true, kOwnPalette);
  CSprite* middle = CreateImageSprite(295, true, kOwnPalette);
  CSprite* right = CreateImageSprite(296, true, kOwnPalette);
  CSprite* strip = nullptr;
  if (words && left && middle && right && middle->GetWidth() > 0) {
    const int textWidth = words->GetWidth(), textHeight = words->GetHeight();
    const int height = left->GetHeight();
    strip = CreateColorSprite16(textWidth + left->GetWidth() + right->GetWidth(), height, RGB(0, 248, 0));
    if (strip) {
      // The pieces' pixels are read from the image cache while held.
      for (CDIB* piece : {static_cast<CDIB*>(left), static_cast<CDIB*>(middle), static_cast<CDIB*>(right)})
        piece->LockBits();
      left->Blit(strip, 0, 0, left->GetWidth(), left->GetHeight(), 0, 0, -1);
      int x = left->GetWidth();
      for (int covered = 0; covered < textWidth; covered += middle->GetWidth(), x += middle->GetWidth())
        middle->Blit(strip, x, 0, middle->GetWidth(), middle->GetHeight(), 0, 0, -1);
      right->Blit(strip, x, 0, right->GetWidth(), right->GetHeight(), 0, 0, -1);
      for (CDIB* piece : {static_cast<CDIB*>(left), static_cast<CDIB*>(middle), static_cast<CDIB*>(right)})
        piece->UnlockBits();
      words->Blit(strip, left->GetWidth(), (height - textHeight) / 2, textWidth, textHeight, 0, 0, -1);
    }
  }
  for (CDIB* piece : {words, static_cast<CDIB*>(left), static_cast<CDIB*>(middle), static_cast<CDIB*>(right)})
    if (piece) piece->Release();
  return strip;
}

void CTavoVOMenuView::UpdateHelpStrip(CMenuVO* hovered) {
  CMenuVO* strip = nullptr;
  CMenuVO* backing = nullptr;
  for (POSITION p = m_list.GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(m_list.GetNext(p));
    if (!item || (hovered && item->m_pMenu != hovered->m_pMenu)) continue;
    if (item->m_itemId == kHelpStripItem && !strip) strip = item;
    if (item->m_itemId == kHelpBackingItem && !backing) backing = item;
  }
  if (!strip || !backing) return;
  CString text;
  int enabled = 0;
  CTavoDoc* doc = GetTavoDoc();
  if (hovered && doc) doc->GetCachedCommandState(hovered->m_itemId, enabled, text);
  // Only the strip's own pictures are 16-bit: one that shows the blank
  // picture already needs no new blank at every move over the town.
  auto blank = [](CMenuVO* item) { return !item->GetImage() || item->GetImage()->GetBitCount() != 16; };
  if (text.IsEmpty() && blank(strip) && blank(backing)) return;
  CDIB* stripImage = nullptr;
  CDIB* backingImage = nullptr;
  if (!text.IsEmpty() && (stripImage = CreateHelpStripImage(text)) != nullptr) {
    backingImage = CreateBlankDIB16(stripImage->GetWidth(), stripImage->GetHeight(), RGB(0, 0, 0));
    if (backingImage) backingImage->m_blend = backingImage->m_alpha = 128;
  }
  if (!stripImage || !backingImage) {
    if (stripImage) stripImage->Release();
    if (backingImage) backingImage->Release();
    stripImage = CreateImageSprite(kHelpBlankImage, true, kOwnPalette);
    backingImage = CreateImageSprite(kHelpBlankImage, true, kOwnPalette);
  }
  BeginUpdate();
  // Detaching first repaints the old picture's place, which a shorter new
  // picture would leave showing.
  for (auto [item, image] : {std::pair{strip, stripImage}, std::pair{backing, backingImage}}) {
    if (!image) continue;
    if (CDIB* old = item->DetachImage()) old->Release();
    item->SetImage(image);
  }
  EndUpdate();
}
