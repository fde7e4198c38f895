/*
 * Draws the realm map into an off-screen picture and turns mouse input into hovering, pressing and
 * selection of its 54 cities. One picture, 248, carries city numbers as pixel values: hit testing
 * reads them, and the territory layer colours them through a palette built from the owners. State
 * changes end in a redraw, where Compose stacks the layers and asks virtual methods which image
 * each city gets, so the derived controls differ mainly in those answers. A single timer drives
 * both blink and animation through a shared countdown. The force control keeps its flags per city
 * too, and changes all cities of a force together.
 */
#include "ui/MiddleMapCtrl.h"

#include <algorithm>

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "ui/ControlClass.h"
#include "ui/DIBButton.h"
#include "ui/MiddleMapGeometry.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CMiddleMapCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMiddleMapInformationCtrl, CMiddleMapCtrl)
IMPLEMENT_DYNAMIC(CMiddleMapToshiCtrl, CMiddleMapCtrl)
IMPLEMENT_DYNAMIC(CMiddleMapKunshuCtrl, CMiddleMapCtrl)

namespace {

constexpr char kInformationClass[] = "TAVO_MiddleMapInformationCtrl";
constexpr char kKunshuClass[] = "TAVO_MiddleMapKunshuCtrl";
constexpr char kToshiClass[] = "TAVO_MiddleMapToshiCtrl";
// DrawTerritory also fills its unused palette entries with this colour, so the two must stay equal
// for those pixels to drop out.
constexpr COLORREF kKey = RGB(0, 248, 0);
constexpr COLORREF kUnowned = RGB(232, 232, 232);

CGameData* Data() {
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc ? doc->GetGameData() : nullptr;
}

// Null for an index outside 0 to 53 or without an active document, so callers can pass the -1 of a
// missed hit test as long as they check the result.
CToshi* City(int i) {
  CGameData* data = Data();
  return data && i >= 0 && i < 54 ? data->GetToshi(i) : nullptr;
}

// Folds every failure, from a bad index to a city without a valid owner, into null, so callers
// need only one test.
CKunshu* OwnerOf(int i) {
  CToshi* c = City(i);
  CKunshu* k = IsValidToshi(c) ? c->GetKunshu() : nullptr;
  return IsValidKunshu(k) ? k : nullptr;
}

// Lays `image` on the canvas with its top-left at (x, y), cut at the edges.
void Put(CDIB* canvas, CDIB* image, int x, int y) {
  if (!canvas || !image) return;
  int w = image->GetWidth(), h = image->GetHeight(), sx = 0, sy = 0;
  // Cuts only the left and top here: a 20 wide image at x = -5 is read from column 5, 15 wide, and
  // lands at 0. The right and bottom overhang goes to Blit as it is.
  if (x < 0) sx = -x, w += x, x = 0;
  if (y < 0) sy = -y, h += y, y = 0;
  if (w <= 0 || h <= 0) return;
  const bool locked = image->LockBits();
  image->Blit(canvas, x, y, w, h, sx, sy, -1);
  // Undoes only a lock taken here; a failed LockBits must not be paired with an unlock.
  if (locked) image->UnlockBits();
}

// An image by id, centred on (x, y) and moved by (dx, dy).
void PutCentred(CDIB* canvas, int id, int x, int y, int dx = 0, int dy = 0) {
  // The state, overlay and dim lookups answer -1 for "nothing to draw", which ends here.
  if (id < 0 || !IsValidImageId(id)) return;
  CSprite* sprite = CreateImageSprite(id, true, kOwnPalette);
  if (!sprite) return;
  // Half the size is taken off each way: a 30 wide sprite for x = 100 starts at 85. The sprite
  // belongs to this call and is released after the copy.
  Put(canvas, sprite, x - sprite->GetWidth() / 2 + dx, y - sprite->GetHeight() / 2 + dy);
  sprite->Release();
}

}  // namespace

int GetFeatureIconImage(int feature) {
  static constexpr int kImages[5] = {3190, 3161, 3170, 3166, 3177};
  return feature >= 0 && feature < 5 ? kImages[feature] : -1;
}

COLORREF GetMiddleMapFlagColor(int flagNumber) {
  // 54 colours: nine hues in six shades, lighter to darker.
  static constexpr COLORREF kHues[9] = {RGB(200, 40, 40),  RGB(40, 80, 200), RGB(40, 160, 60),
                                        RGB(220, 200, 40), RGB(150, 60, 170), RGB(230, 130, 30),
                                        RGB(40, 170, 180), RGB(150, 100, 60), RGB(220, 110, 160)};
  if (flagNumber < 0 || flagNumber >= 54) return CLR_INVALID;
  // The remainder picks the hue and the quotient the shade, which scales each channel from 10/10
  // down to 5/10. Flag 10 gives hue 1 and shade 1, so (40, 80, 200) becomes (36, 72, 180).
  const COLORREF c = kHues[flagNumber % 9];
  const int shade = flagNumber / 9;
  auto mix = [&](int v) { return v * (10 - shade) / 10; };
  return RGB(mix(GetRValue(c)), mix(GetGValue(c)), mix(GetBValue(c)));
}

CMiddleMapCtrl::CMiddleMapCtrl() {
  // The four columns are normal, selected, hovered and pressed, the order SetToshiImages takes and
  // GetStateImage indexes.
  for (int i = 0; i < kCityCount; ++i) {
    m_enabled[i] = 1;
    m_images[i][0] = 249;
    m_images[i][1] = 251;
    m_images[i][2] = 253;
    m_images[i][3] = 255;
  }
}

void CMiddleMapCtrl::SetToshiImages(int city, int normal, int selected, int hovered, int pressed) {
  if (city < 0 || city >= kCityCount) return;
  m_images[city][0] = normal;
  m_images[city][1] = selected;
  m_images[city][2] = hovered;
  m_images[city][3] = pressed;
}

// The tests run by rank: a list mark beats everything, then the disabled image, then pressed, and
// last hover and selection. Moving one of them up changes what a city in two states shows.
int CMiddleMapCtrl::GetStateImage(int city) {
  if (city < 0 || city >= kCityCount) return -1;
  if (m_listImage >= 0 && m_marked.Contains(City(city))) return m_listImage;
  if (!m_enabled[city]) return 257;
  const int* img = m_images[city];
  // OnLButtonDown sets the hover to -1, so that value has to count as "still on the pressed entry"
  // until the mouse moves. Dragging onto another entry drops the pressed look.
  if (IsSameEntry(city, m_pressed) && (IsSameEntry(city, m_hover) || m_hover == -1)) return img[3];
  // While an entry is held down, other unselected entries get no hover image. A selected entry
  // under the mouse uses the pressed image instead of the hovered one.
  if (!m_selected[city]) return m_pressed == -1 && IsSameEntry(city, m_hover) ? img[2] : img[0];
  return IsSameEntry(city, m_hover) ? img[3] : img[1];
}

int CMiddleMapCtrl::GetOverlayImage(int city) {
  CTavoDoc* doc = GetActiveTavoDoc();
  // The document's focus city gets the extra mark; without a document or a valid focus there is
  // none.
  CToshi* focus = doc ? doc->GetFocusToshi() : nullptr;
  return IsValidToshi(focus) && focus->GetId() == city ? 285 : -1;
}

int CMiddleMapCtrl::GetLabelText(int city, CString& text) {
  CToshi* c = City(city);
  if (!IsValidToshi(c)) return 0;
  text.Format("%s", c->GetName());
  return 1;
}

int CMiddleMapCtrl::HitTest(POINT pt) {
  if (!GetSafeHwnd()) return -1;
  CRect client;
  GetClientRect(&client);
  // Right and bottom are exclusive, as in Win32 rectangles. A point outside the client area can
  // arrive here while the button is held and the mouse is captured.
  if (pt.x < client.left || pt.y < client.top || pt.x >= client.right || pt.y >= client.bottom) return -1;
  CDIB* mask = CreateImageDIB(248, true, kOwnPalette);
  if (!mask) return -1;
  int city = -1;
  const int w = mask->GetWidth(), h = mask->GetHeight();
  // Only points inside the mask picture are read.
  const bool locked = mask->LockBits();
  if (pt.x < w && pt.y < h && locked && mask->GetBits() && mask->GetBitCount() == 8) {
    // Rows of our 8-bit pictures are kept padded to four bytes, so a row
    // starts a stride apart; for a mask whose width is a multiple of four
    // that is its width.
    const int stride = mask->GetStride();
    // A bottom-up picture stores its last row first, so with a height of 300 the point y = 10 lies
    // in stored row 289.
    const int row = mask->IsTopDown() ? pt.y : h - 1 - pt.y;
    const int value = mask->GetBits()[static_cast<size_t>(row) * stride + pt.x];
    // Pixel values are one above the city index: 1 is city 0 and 54 is city 53. Zero and the
    // values above 54, such as the border's 255, mean no city. DrawTerritory relies on the same
    // offset.
    if (value >= 1 && value <= kCityCount) city = value - 1;
  }
  if (locked) mask->UnlockBits();
  mask->Release();
  return city;
}

void CMiddleMapCtrl::Redraw(const RECT* rect) {
  if (!GetSafeHwnd()) return;
  // No erase is asked for, since the paint covers the map from a finished picture. UpdateWindow
  // then paints before this call returns, so state must be complete before calling Redraw.
  InvalidateRect(rect, FALSE);
  UpdateWindow();
}

void CMiddleMapCtrl::ToggleOverlay(BOOL redraw) {
  m_overlay = !m_overlay;
  if (redraw) Redraw();
}

// Zero starts and 1 stops; other values change nothing. The countdown is shared with the blink, so
// starting an animation during a blink also restarts the length of the blink's current phase.
void CMiddleMapCtrl::SetAnimation(int stop) {
  if (stop == 0) {
    m_animation = 1;
    // The first phase lasts its whole time, as a blink's does, whatever a
    // blink before left in the countdown.
    m_countdown = GetBlinkDuration(TRUE);
  } else if (stop == 1) {
    m_animation = 0;
  }
}

// States are 0 for off, 1 for shown and 2 for hidden. The return value is the length of the first
// shown phase in milliseconds, or 0 when switched off. Neither case redraws.
int CMiddleMapCtrl::SetBlink(BOOL on) {
  if (!on) {
    m_blink = 0;
    return 0;
  }
  m_blink = 1;
  m_countdown = GetBlinkDuration(TRUE);
  return m_countdown;
}

void CMiddleMapCtrl::SetListMarks(const CToshiList& cities, int image) {
  // An invalid image leaves the earlier marks and their image in place. The information control
  // replaces GetStateImage without calling the base, so these marks don't appear there.
  if (!IsValidImageId(image)) return;
  m_listImage = image;
  m_marked.CopyFrom(&cities);
}

void CMiddleMapCtrl::SetHoverPoint(POINT pt) {
  const int hit = HitTest(pt);
  // The mouse position is stored only when the city changes, so the label stays where the pointer
  // entered the city. Unlike OnMouseMove, this sends no notification to the parent.
  if (hit == m_hover) return;
  m_hover = hit;
  m_mouse = pt;
  Redraw();
}

bool CMiddleMapCtrl::GetLabelRect(int labelW, int labelH, RECT* out) {
  if (m_hover == -1 || m_mouse.x == -1 || m_mouse.y == -1 || !GetSafeHwnd()) return false;
  CRect client;
  GetClientRect(&client);
  // The label starts 16 pixels under the pointer. In a client 400 wide, a 90 wide label at x = 350
  // would end at 440 and is moved back to 310.
  int x = m_mouse.x, y = m_mouse.y + 16;
  // The label stays inside the map at the right and bottom edges.
  if (x + labelW > client.Width()) x = client.Width() - labelW;
  if (y + labelH > client.Height()) y = client.Height() - labelH;
  *out = RECT{x, y, x + labelW, y + labelH};
  return true;
}

void CMiddleMapCtrl::DrawTerritory(CDIB* canvas) {
  // Each city's region in its owner's colour, the borders black, the rest
  // of the map showing through.
  PALETTEENTRY entries[256];
  // Every index starts as the key colour, so pixel values that belong to no valid city come out
  // transparent. Only the border index and the cities are overwritten below.
  for (PALETTEENTRY& e : entries) e = PALETTEENTRY{0, 248, 0, 4};
  entries[255] = PALETTEENTRY{0, 0, 0, 4};
  for (int k = 0; k < kCityCount; ++k) {
    CToshi* c = City(k);
    if (!IsValidToshi(c)) continue;
    CKunshu* owner = OwnerOf(k);
    COLORREF colour = owner ? GetMiddleMapFlagColor(owner->GetFlagNumber()) : kUnowned;
    // A flag number outside 0 to 53 gives CLR_INVALID, which is no drawable colour, so such a
    // force's land looks unowned.
    if (colour == CLR_INVALID) colour = kUnowned;
    // Index k + 1 matches the value HitTest reads for city k; the two must change together.
    entries[k + 1] = PALETTEENTRY{GetRValue(colour), GetGValue(colour), GetBValue(colour), 4};
  }
  CGamePalette palette;
  if (!palette.CreateFromEntries(entries, 256)) return;
  if (CSprite* regions = CreateImageSprite16(248, &palette, kKey)) {
    Put(canvas, regions, 0, 0);
    regions->Release();
  }
}

void CMiddleMapCtrl::DrawLabel(CDIB* canvas) {
  CString text;
  if (m_hover == -1 || m_mouse.x == -1 || !GetLabelText(m_hover, text)) return;
  CDIB* label = CreateLabelImage16(text, RGB(24, 16, 8), RGB(240, 232, 208), RGB(0, 0, 0), CTavoDoc::GetAppFont(1));
  if (!label) return;
  RECT at;
  // The label has to exist first because its size decides the position. The rectangle can still be
  // refused, and the label is released either way.
  if (GetLabelRect(label->GetWidth(), label->GetHeight(), &at)) Put(canvas, label, at.left, at.top);
  label->Release();
}

// Layers are painted back to front, so the order of the steps is the stacking order. The caller
// owns the returned picture and releases it.
CDIB* CMiddleMapCtrl::Compose() {
  CDIB* canvas = CreateImageDIB16(246, true, kOwnPalette);
  if (!canvas) return nullptr;
  const int cw = canvas->GetWidth(), ch = canvas->GetHeight();
  DrawTerritory(canvas);
  if (m_overlay) {
    if (CSprite* overlay = CreateImageSprite(247, true, kOwnPalette)) {
      Put(canvas, overlay, 0, 0);
      overlay->Release();
    }
    if (m_animation != 0)
      if (CSprite* mark = CreateImageSprite(282, true, kOwnPalette)) {
        // Each row holds two city indices and, at 3 and 4, the corner of an 8 by 8 cell. The mark
        // is centred on that cell: one 12 wide starts 2 pixels to its left.
        for (const auto& row : MiddleMapLinkMarks) {
          CToshi* a = City(row[0]);
          if (IsValidToshi(a) && a->IsRouteClosed(City(row[1])))
            Put(canvas, mark, row[3] + (8 - mark->GetWidth()) / 2, row[4] + (8 - mark->GetHeight()) / 2);
        }
        mark->Release();
      }
  }
  // State images go down for all cities before any overlay, so a neighbour's mark can't cover an
  // overlay.
  for (const auto& row : MiddleMapToshiPositions) PutCentred(canvas, GetStateImage(row[0]), row[1], row[2]);
  for (const auto& row : MiddleMapToshiPositions) PutCentred(canvas, GetOverlayImage(row[0]), row[1], row[2], 1, 1);
  // The shade goes over the finished map, marks included. What the dim methods return is drawn
  // after it and so is not darkened by it.
  if (m_dim) {
    if (CDIB* shade = CreateBlankDIB16(cw, ch, RGB(0, 0, 0))) {
      shade->m_blend = 128;
      shade->m_alpha = 128;
      Put(canvas, shade, 0, 0);
      shade->Release();
    }
    for (const auto& row : MiddleMapToshiPositions) PutCentred(canvas, GetDimImage(row[0]), row[1], row[2]);
    for (const auto& row : MiddleMapToshiPositions)
      if (CDIB* sprite = GetDimSprite(row[0])) {
        const int w = sprite->GetWidth(), h = sprite->GetHeight();
        // Near an edge the picture slides inwards: on a map 400 wide, a 100 wide picture for a
        // city at x = 30 starts at 0, not -20. The inner max keeps the upper bound from going
        // below 0, which std::clamp requires.
        Put(canvas, sprite, std::clamp(row[1] - w / 2, 0, std::max(0, cw - w)),
            std::clamp(row[2] - h / 2, 0, std::max(0, ch - h)));
        sprite->Release();
      }
    if (CDIB* picture = GetDimPicture()) {
      Put(canvas, picture, (cw - picture->GetWidth()) / 2, (ch - picture->GetHeight()) / 2);
      picture->Release();
    }
  }
  // Last, so the name stays readable above the shade and the war pictures.
  DrawLabel(canvas);
  return canvas;
}

int CMiddleMapCtrl::OnCreate(CREATESTRUCT* cs) {
  const int r = CWnd::OnCreate(cs);
  // The timer runs for the window's whole life; OnTimer returns early when neither blink nor
  // animation is on.
  SetTimer(kTimerId, kTickMs);
  return r;
}

void CMiddleMapCtrl::OnDestroy() {
  KillTimer(kTimerId);
  CWnd::OnDestroy();
}

void CMiddleMapCtrl::OnPaint() {
  // Constructed before the picture is composed, so the update region is validated even when
  // Compose returns null. Otherwise Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  CDIB* canvas = Compose();
  if (!canvas) return;
  DrawImageAt(&dc, canvas, 0, 0);
  canvas->Release();
}

void CMiddleMapCtrl::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CWnd::OnTimer(id);
    return;
  }
  // The blink runs before the animation: while it runs the animation waits.
  int* state = m_blink == 1 || m_blink == 2 ? &m_blink : m_animation == 1 || m_animation == 2 ? &m_animation : nullptr;
  if (!state) return;
  // With 200 ms ticks, a 400 ms phase counts down on the first tick and flips on the second, while
  // a 200 ms phase flips on its first. A duration below one tick also lasts one tick.
  if (m_countdown > kTickMs) {
    m_countdown -= kTickMs;
    return;
  }
  *state = *state == 1 ? 2 : 1;
  // The new state sets the next duration, and OnBlinkStep runs before Redraw so that the paint
  // already shows the new frame.
  m_countdown = GetBlinkDuration(*state == 1);
  OnBlinkStep(*state == 1);
  Redraw();
}

BOOL CMiddleMapCtrl::AttachItem(int id, CWnd* dialog, const CRuntimeClass* own) {
  CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
  HWND hwnd = item ? item->GetSafeHwnd() : nullptr;
  if (!hwnd) return FALSE;
  // The registered window class may already have made an object for this handle. This object takes
  // its place, and a repeated call for the same window simply succeeds.
  if (CWnd* made = CWnd::FromHandlePermanent(hwnd)) {
    if (made == this) return TRUE;
    // The style word was taken from the window style while the window was being created, so it has
    // to be carried over before the earlier object goes.
    if (made->IsKindOf(own))
      if (auto* ctrl = dynamic_cast<CMiddleMapCtrl*>(made)) m_styleWord = ctrl->m_styleWord;
    // Detaching first keeps the window alive; deleting an object that still holds the handle would
    // destroy the window with it.
    made->Detach();
    delete made;
  }
  Attach(hwnd);
  SetSuperWndProc(&::DefWindowProc);
  // The window exists already, so OnCreate won't run for this object. Setting the same id on the
  // same window replaces a running timer and doesn't add a second.
  SetTimer(kTimerId, kTickMs);
  return TRUE;
}

// The cities change as one entry, and the first stands for all: its flag decides whether there is
// anything to do. Returns 1 if the request was accepted, 0 if it was already met or refused.
// Indices are not checked here, so callers must pass values from 0 to 53.
int CMiddleMapCtrl::SetSelected(const int* cities, int count, int select) {
  if (count <= 0) return 0;
  select = select ? 1 : 0;
  if (m_selected[cities[0]] == select) return 0;
  if (!select) {
    // The count is of entries, not cities: selecting a force with five cities adds 1.
    --m_selectedCount;
  } else {
    if (m_selectedCount >= m_maxSelected) {
      // At the limit, a single-choice control drops the old selection for the new one, while a
      // limit above 1 refuses the new entry until another is deselected.
      if (m_maxSelected != 1) return 0;
      for (int& s : m_selected) s = 0;
      m_selectedCount = 0;
    }
    ++m_selectedCount;
  }
  if (!m_clickOnly)
    for (int i = 0; i < count; ++i) m_selected[cities[i]] = select;
  return 1;
}

void CMiddleMapCtrl::Notify(int code, int value) {
  if (!GetSafeHwnd()) return;
  CWnd* parent = GetParent();
  if (!parent) return;
  MiddleMapNotify n{};
  n.hdr.hwndFrom = GetSafeHwnd();
  n.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  n.hdr.code = static_cast<UINT>(code);
  n.value = value;
  // SendMessage returns only after the parent has handled it, so the structure can live on the
  // stack. The parent must not keep the pointer.
  parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&n));
}

void CMiddleMapCtrl::OnLButtonDown(UINT, CPoint pt) {
  m_pressed = HitTest(pt);
  // Clearing the hover makes GetStateImage show the pressed image at once and hides the label. The
  // next move over a city then counts as a new hover.
  m_hover = -1;
  Redraw();
}

void CMiddleMapCtrl::OnLButtonUp(UINT, CPoint pt) {
  // A click needs press and release on the same entry, which for the force control may be two
  // cities of one force. OnEntryClicked reads m_pressed, so it has to run before the reset.
  if (IsSameEntry(HitTest(pt), m_pressed)) OnEntryClicked();
  m_pressed = -1;
  Redraw();
}

void CMiddleMapCtrl::OnMouseMove(UINT flags, CPoint pt) {
  const int hit = HitTest(pt);
  // Compared by city and not by entry, so moving between two cities of one force notifies the
  // parent again with the same value.
  if (hit == m_hover) return;
  m_hover = hit;
  // No label while dragging.
  m_mouse = (flags & MK_LBUTTON) ? POINT{-1, -1} : POINT{pt.x, pt.y};
  // Code 5 reports hovering; moving off the cities sends -1.
  Notify(5, GetNotifyValue(hit));
  Redraw();
}

// ---- information ----

CMiddleMapInformationCtrl::CMiddleMapInformationCtrl() {
  // Empty slots hold the none object, so the array contains no uninitialised pointers before
  // SetWarToshi is called.
  for (CToshi*& c : m_war) c = NoneToshi();
}

CMiddleMapInformationCtrl::~CMiddleMapInformationCtrl() = default;

// The attacker's slot alone decides: with a valid city there the control shows the war picture,
// otherwise the theme.
BOOL CMiddleMapInformationCtrl::IsWarDisplay() const { return IsValidToshi(m_war[0]); }

BOOL CMiddleMapInformationCtrl::IsListed(int city) const {
  CToshi* c = City(city);
  return IsValidToshi(c) && m_list.Contains(c);
}

// Replaces the base rules completely, so hover, press and selection leave the marks unchanged
// here. 281 is the fallback wherever the theme doesn't apply, and in the war display every city
// gets it.
int CMiddleMapInformationCtrl::GetStateImage(int city) {
  if (IsWarDisplay()) return 281;
  CToshi* c = City(city);
  if (!IsValidToshi(c)) return 281;
  CTavoDoc* doc = GetActiveTavoDoc();
  CBushou* turn = doc ? doc->GetTurnBushou() : nullptr;
  const bool shown = m_blink != 2;
  // Calamity modes mark the listed cities when a list is given.
  auto struck = [&](BOOL own) { return m_listMode ? IsListed(city) : own != 0; };
  switch (m_mode) {
    case 0:
      return IsValidBushou(turn) && turn->GetToshi() == c ? 284 : 281;
    case 1: {
      CKunshu* mine = IsValidBushou(turn) ? turn->GetKunshu() : nullptr;
      CKunshu* owner = c->GetKunshu();
      return IsValidKunshu(mine) && IsValidKunshu(owner) && owner->IsAllied(mine) ? 258 : 281;
    }
    case 2: {
      CGameData* data = Data();
      CKoutei* emperor = data ? data->GetKoutei(0) : nullptr;
      return IsValidKoutei(emperor) && emperor->GetToshi() == c ? 267 : 281;
    }
    case 3: {
      static constexpr int kSpecialty[7] = {280, 272, 283, 263, 260, 266, 277};
      const int code = c->GetTokusan();
      // Codes outside the table, negative ones included, get the fallback mark.
      return code >= 0 && code < 7 ? kSpecialty[code] : 281;
    }
    case 4:
      return c->HasResidentMerchant() ? 276 : c->HasMerchant() ? 275 : 281;
    case 5:
      return shown && struck(c->HasHarvest()) ? 264 : 281;
    case 6:
      return shown && struck(c->HasPlague()) ? 259 : 281;
    case 7:
      return shown && struck(c->HasLocusts()) ? 265 : 281;
    case 8:
      return shown && struck(c->HasTyphoon()) ? 279 : 281;
    case 9:
      return shown && struck(c->HasFlood()) ? 269 : 281;
    case 10:
      return shown && struck(c->HasHeavySnow()) ? 273 : 281;
    case 11:
      return shown && m_listMode && IsListed(city) ? 261 : 281;
    default:
      return 281;
  }
}

int CMiddleMapInformationCtrl::GetOverlayImage(int city) {
  return IsWarDisplay() ? -1 : CMiddleMapCtrl::GetOverlayImage(city);
}

int CMiddleMapInformationCtrl::GetBlinkDuration(BOOL shown) {
  // 100 ms is less than one timer tick, so the state flips on every tick and the frames advance
  // every 200 ms.
  if (IsWarDisplay() && (m_warPhase == 1 || m_warPhase == 2)) return 100;
  return CMiddleMapCtrl::GetBlinkDuration(shown);
}

// Frames advance on both halves of the blink. Phase 1 loops through 8 and phase 2 through 4, about
// 1.6 and 0.8 seconds per round. Without a running blink or animation the frame stands still.
void CMiddleMapInformationCtrl::OnBlinkStep(BOOL) {
  if (!IsWarDisplay()) return;
  if (m_warPhase == 1) m_frame = (m_frame + 1) % 8;
  if (m_warPhase == 2) m_frame = (m_frame + 1) % 4;
}

int CMiddleMapInformationCtrl::GetDimImage(int city) {
  // The role marks belong to phase 0 and disappear during the hidden half of a blink.
  if (!IsWarDisplay() || m_blink == 2 || m_warPhase != 0) return -1;
  CToshi* c = City(city);
  if (!IsValidToshi(c)) return -1;
  // Attacker, defender, their reinforcement and relief, the joint attacker
  // and the defender's supporter: the first role that fits wins.
  static constexpr int kRoleImages[6] = {268, 278, 288, 271, 270, 274};
  for (int i = 0; i < 6; ++i)
    if (m_war[i] == c) return kRoleImages[i];
  return -1;
}

CDIB* CMiddleMapInformationCtrl::GetDimSprite(int city) {
  // Only the defender's city in phase 1 gets the sprite. Compose asks for every city, so the
  // others must answer null.
  if (!IsWarDisplay() || m_warPhase != 1 || !IsValidToshi(m_war[1]) || City(city) != m_war[1]) return nullptr;
  CPhasedSprite* clash = CreatePhasedSprite(291, 1, 8, true, kOwnPalette);
  if (clash) clash->SetColumn(m_frame % 8);
  return clash;
}

CDIB* CMiddleMapInformationCtrl::GetDimPicture() {
  if (!IsWarDisplay() || m_warPhase != 2 || !IsValidToshi(m_war[1])) return nullptr;
  // The backdrop uses the key colour passed here, so areas that nothing is drawn on stay
  // transparent over the darkened map.
  CSprite* picture = CreateColorSprite16(400, 360, RGB(0, 248, 0));
  if (!picture) return nullptr;
  if (CPhasedSprite* outcome = CreatePhasedSprite(m_outcome ? 290 : 293, 1, 4, true, kOwnPalette)) {
    // The frame isn't reset between phases, so it can arrive above 3: frame 6 left from phase 1
    // draws column 2.
    outcome->SetColumn(m_frame % 4);
    Put(picture, outcome, (400 - outcome->GetWidth()) / 2, (360 - outcome->GetHeight()) / 2);
    outcome->Release();
  }
  if (!m_sideLabel.IsEmpty()) {
    // The font is made at first use and kept as a member for later paints, which avoids creating
    // one for every frame.
    if (!m_bigFont.GetSafeHandle()) {
      LOGFONT lf{};
      lf.lfHeight = 40;
      lf.lfWeight = 700;
      lf.lfCharSet = CHINESEBIG5_CHARSET;
      std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "細明體");
      m_bigFont.CreateFontIndirect(&lf);
    }
    if (CMessageDIB* label = CreateMessageDIB(m_sideLabel, 0, RGB(240, 240, 216), kNoShadow, &m_bigFont)) {
      // Centres the text on a 40 high line starting at 286: a label 50 high starts at 281.
      Put(picture, label, (400 - label->GetWidth()) / 2, 286 - (label->GetHeight() - 40) / 2);
      label->Release();
    }
  }
  if (m_resultImage >= 0 && IsValidImageId(m_resultImage))
    if (CSprite* result = CreateImageSprite(m_resultImage, true, kOwnPalette)) {
      Put(picture, result, 157, 72);
      result->Release();
    }
  return picture;
}

BOOL CMiddleMapInformationCtrl::SetMode(int mode, BOOL redraw) {
  // The return value tells whether the mode differs from before, but a requested redraw happens
  // even if it doesn't.
  const BOOL changed = mode != m_mode;
  m_mode = mode;
  if (redraw) Redraw();
  return changed;
}

void CMiddleMapInformationCtrl::SetToshiList(const CToshiList& cities) {
  m_list.CopyFrom(&cities);
  // From here on the calamity modes go by the list alone, so an empty list marks no city.
  m_listMode = 1;
}

void CMiddleMapInformationCtrl::SetWarToshi(CToshi* attacker, CToshi* defender, CToshi* attackerHelp,
                                            CToshi* defenderRelief, CToshi* attackerJoint,
                                            CToshi* defenderSupport) {
  // The slot order is shared with GetDimImage's role images, and slots 0 and 1 are also read
  // directly as attacker and defender. Nothing is redrawn here.
  CToshi* cities[6] = {attacker, defender, attackerHelp, defenderRelief, attackerJoint, defenderSupport};
  for (int i = 0; i < 6; ++i) m_war[i] = cities[i] ? cities[i] : NoneToshi();
}

void CMiddleMapInformationCtrl::SetWarPhase(int phase, BOOL redraw) {
  // Phase 0 shows the role marks, 1 the sprite at the defender's city and 2 the large result
  // picture, which uses the values from SetWarResult.
  m_warPhase = phase;
  if (redraw) Redraw();
}

void CMiddleMapInformationCtrl::SetWarResult(int outcome, const char* sideLabel, const char* resultText,
                                             int resultImage) {
  m_outcome = outcome;
  // Null becomes an empty string, for which GetDimPicture leaves the line out.
  m_sideLabel = sideLabel ? sideLabel : "";
  m_resultText = resultText ? resultText : "";
  m_resultImage = resultImage;
}

// ---- cities ----

int CMiddleMapToshiCtrl::GetOverlayImage(int city) {
  CToshi* c = City(city);
  // Column 59 is the count of months that GetLabelText prints. Its mark takes precedence over the
  // focus mark, since a city gets one overlay at most.
  if (IsValidToshi(c) && c->GetColumnValue(59) >= 1) return 286;
  return CMiddleMapCtrl::GetOverlayImage(city);
}

int CMiddleMapToshiCtrl::GetLabelText(int city, CString& text) {
  CToshi* c = City(city);
  if (IsValidToshi(c)) {
    const int spy = c->GetColumnValue(59);
    if (spy >= 1) {
      text.Format("%s：諜報剩餘%d個月。", c->GetName(), spy);
      return 1;
    }
  }
  return CMiddleMapCtrl::GetLabelText(city, text);
}

int CMiddleMapToshiCtrl::SetToshiSelected(int city, int select, int redraw) {
  if (city < 0 || city >= kCityCount) return 0;
  // Goes through the shared selection rule but doesn't test m_enabled or notify the parent;
  // OnEntryClicked does both. The redraw happens even if the rule refuses.
  const int done = SetSelected(&city, 1, select);
  if (redraw) Redraw();
  return done;
}

int CMiddleMapToshiCtrl::EnableToshi(int city, int enable, int redraw) {
  if (city < 0 || city >= kCityCount) return 0;
  m_enabled[city] = enable ? 1 : 0;
  if (redraw) Redraw();
  return 1;
}

int CMiddleMapToshiCtrl::EnableToshiList(const CToshiList& cities) {
  // Everything is disabled first, so the list replaces the earlier set. A city listed twice counts
  // twice in the result, and the caller has to redraw.
  for (int& e : m_enabled) e = 0;
  int n = 0;
  for (int i = 0; i < cities.GetCount(); ++i) {
    auto* c = static_cast<CToshi*>(cities.GetAt(i));
    if (!IsValidToshi(c) || c->GetId() < 0 || c->GetId() >= kCityCount) continue;
    m_enabled[c->GetId()] = 1;
    ++n;
  }
  return n;
}

int CMiddleMapToshiCtrl::SetToshiImagesOf(CToshi* city, int normal, int selected, int hovered, int pressed) {
  // All four images must be valid before any is stored, so a city never ends up with a partly
  // changed set.
  if (!IsValidToshi(city) || !IsValidImageId(normal) || !IsValidImageId(selected) || !IsValidImageId(hovered) ||
      !IsValidImageId(pressed))
    return 0;
  SetToshiImages(city->GetId(), normal, selected, hovered, pressed);
  return 1;
}

int CMiddleMapToshiCtrl::SetToshiListImages(const CToshiList& cities, int normal, int selected, int hovered,
                                            int pressed) {
  int n = 0;
  for (int i = 0; i < cities.GetCount(); ++i)
    n += SetToshiImagesOf(static_cast<CToshi*>(cities.GetAt(i)), normal, selected, hovered, pressed);
  return n;
}

void CMiddleMapToshiCtrl::OnEntryClicked() {
  const int city = m_pressed;
  if (city < 0 || city >= kCityCount || !m_enabled[city]) return;
  // Read before the toggle, because afterwards the old state is gone and the code, 2 for a
  // selected city and 1 otherwise, couldn't be chosen.
  const int was = IsToshiSelected(city);
  SetToshiSelected(city, !was, 1);
  Notify(was ? 2 : 1, city);
}

// ---- forces ----

CMiddleMapKunshuCtrl::CMiddleMapKunshuCtrl() {
  // Ownership is sampled once, at construction. If cities gain or lose an owner later, the flags
  // stay until one of the enable methods sets them.
  for (int i = 0; i < kCityCount; ++i) m_enabled[i] = OwnerOf(i) ? 1 : 0;
}

BOOL CMiddleMapKunshuCtrl::IsSameEntry(int a, int b) {
  CKunshu* ka = OwnerOf(a);
  // An unowned city matches nothing, not even itself, so it can't show as hovered or pressed and
  // can't be clicked.
  return ka && ka == OwnerOf(b);
}

int CMiddleMapKunshuCtrl::GetNotifyValue(int city) {
  CKunshu* k = OwnerOf(city);
  return k ? k->GetId() : -1;
}

int CMiddleMapKunshuCtrl::GetOverlayImage(int city) {
  CKunshu* k = OwnerOf(city);
  // Column 17 is the number of months of alliance left that the label prints. Every city of the
  // force gets the mark, ahead of the focus mark.
  if (k && k->GetColumnValue(17) >= 1) return 286;
  return CMiddleMapCtrl::GetOverlayImage(city);
}

int CMiddleMapKunshuCtrl::GetLabelText(int city, CString& text) {
  CKunshu* k = OwnerOf(city);
  if (!k) return 0;
  text = k->GetDisplayName();
  const int period = k->GetColumnValue(17);
  if (period > 0) {
    CString tail;
    tail.Format("：同盟剩餘%d個月", period);
    text += tail;
  }
  return 1;
}

// Collects by scanning the current owners, so the result follows the game data at the time of the
// call. The output array needs room for all 54 cities; 0 means a bad index, an invalid force or
// one without cities.
int CMiddleMapKunshuCtrl::CitiesOf(int force, int* out) {
  int n = 0;
  if (force < 0 || force >= kCityCount) return 0;
  CGameData* data = Data();
  CKunshu* k = data ? data->GetKunshu(force) : nullptr;
  if (!IsValidKunshu(k)) return 0;
  for (int i = 0; i < kCityCount; ++i)
    if (OwnerOf(i) == k) out[n++] = i;
  return n;
}

int CMiddleMapKunshuCtrl::SetKunshuSelected(int force, int select, int redraw) {
  int cities[kCityCount];
  const int n = CitiesOf(force, cities);
  const int done = n ? SetSelected(cities, n, select) : 0;
  if (redraw) Redraw();
  return done;
}

int CMiddleMapKunshuCtrl::IsKunshuSelected(int force) {
  int cities[kCityCount];
  // The lowest-numbered city answers for the whole force, which works because selecting sets the
  // flag on all of the force's cities at once.
  return CitiesOf(force, cities) ? m_selected[cities[0]] : 0;
}

int CMiddleMapKunshuCtrl::IsKunshuEnabled(int force) {
  int cities[kCityCount];
  return CitiesOf(force, cities) ? m_enabled[cities[0]] : 0;
}

int CMiddleMapKunshuCtrl::EnableKunshu(int force, int enable, int redraw) {
  int cities[kCityCount];
  const int n = CitiesOf(force, cities);
  for (int i = 0; i < n; ++i) m_enabled[cities[i]] = enable ? 1 : 0;
  if (redraw) Redraw();
  return n ? 1 : 0;
}

int CMiddleMapKunshuCtrl::EnableKunshuList(const CKunshuList& forces) {
  for (int& e : m_enabled) e = 0;
  for (int i = 0; i < forces.GetCount(); ++i)
    if (auto* k = static_cast<CKunshu*>(forces.GetAt(i)); IsValidKunshu(k)) EnableKunshu(k->GetId(), 1, 0);
  // This is the length of the list, invalid entries included, unlike EnableToshiList, which counts
  // only accepted ones.
  return forces.GetCount();
}

int CMiddleMapKunshuCtrl::SetKunshuImages(CKunshu* force, int normal, int selected, int hovered, int pressed) {
  if (!IsValidKunshu(force) || !IsValidImageId(normal) || !IsValidImageId(selected) || !IsValidImageId(hovered) ||
      !IsValidImageId(pressed))
    return 0;
  int cities[kCityCount];
  // A valid force without cities changes nothing and still returns 1; 0 is kept for an invalid
  // force or image.
  const int n = CitiesOf(force->GetId(), cities);
  for (int i = 0; i < n; ++i) SetToshiImages(cities[i], normal, selected, hovered, pressed);
  return 1;
}

void CMiddleMapKunshuCtrl::OnEntryClicked() {
  const int city = m_pressed;
  if (city < 0 || city >= kCityCount) return;
  // From the pressed city on, everything works by force number, so clicking any city toggles the
  // whole force. The parent gets that number with code 3 or 4, where the city control sends 1 or
  // 2.
  const int force = GetNotifyValue(city);
  if (force < 0 || !IsKunshuEnabled(force)) return;
  const int was = IsKunshuSelected(force);
  SetKunshuSelected(force, !was, 1);
  Notify(was ? 4 : 3, force);
}

// ---- window classes ----

BOOL CMiddleMapInformationCtrl::RegisterWindowClass() {
  // The class makes the exported variant, which stores the style word at creation and deletes
  // itself when its window is gone.
  return RegisterBootstrapClass<CMiddleMapInformationCtrlExported>(kInformationClass);
}
void CMiddleMapInformationCtrl::UnregisterWindowClass() { ::UnregisterClass(kInformationClass, nullptr); }
BOOL CMiddleMapToshiCtrl::RegisterWindowClass() {
  return RegisterBootstrapClass<CMiddleMapToshiCtrlExported>(kToshiClass);
}
void CMiddleMapToshiCtrl::UnregisterWindowClass() { ::UnregisterClass(kToshiClass, nullptr); }
BOOL CMiddleMapKunshuCtrl::RegisterWindowClass() {
  return RegisterBootstrapClass<CMiddleMapKunshuCtrlExported>(kKunshuClass);
}
void CMiddleMapKunshuCtrl::UnregisterWindowClass() { ::UnregisterClass(kKunshuClass, nullptr); }

BOOL RegisterMiddleMapClasses() {
  // All three results are taken before they are combined, so one failure doesn't keep the other
  // classes from being registered.
  const BOOL information = CMiddleMapInformationCtrl::RegisterWindowClass();
  const BOOL cities = CMiddleMapToshiCtrl::RegisterWindowClass();
  const BOOL forces = CMiddleMapKunshuCtrl::RegisterWindowClass();
  return information && cities && forces;
}

void UnregisterMiddleMapClasses() {
  // Windows refuses to unregister a class while windows of it exist, so the controls must be
  // destroyed before this is called.
  CMiddleMapInformationCtrl::UnregisterWindowClass();
  CMiddleMapToshiCtrl::UnregisterWindowClass();
  CMiddleMapKunshuCtrl::UnregisterWindowClass();
}
