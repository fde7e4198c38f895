#include "ui/MiddleMapCtrl.h"

#include "ui/ControlClass.h"

#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CMiddleMapCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMiddleMapToshiCtrl, CMiddleMapCtrl)
IMPLEMENT_DYNAMIC(CMiddleMapKunshuCtrl, CMiddleMapCtrl)

namespace {

CGameData* Data() {
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc ? doc->GetGameData() : nullptr;
}

CToshi* City(int i) {
  CGameData* data = Data();
  return data && i >= 0 && i < 54 ? data->GetToshi(i) : nullptr;
}

}  // namespace

CMiddleMapCtrl::CMiddleMapCtrl() {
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

int CMiddleMapCtrl::GetStateImage(int city) {
  if (city < 0 || city >= kCityCount) return -1;
  if (!m_enabled[city]) return 257;
  const int* img = m_images[city];
  if (IsSameEntry(city, m_pressed) && (IsSameEntry(city, m_hover) || m_hover == -1)) return img[3];
  if (!m_selected[city]) return m_pressed == -1 && IsSameEntry(city, m_hover) ? img[2] : img[0];
  return IsSameEntry(city, m_hover) ? img[3] : img[1];
}

int CMiddleMapCtrl::HitTest(POINT pt) {
  if (!GetSafeHwnd()) return -1;
  CRect client;
  GetClientRect(&client);
  if (pt.x < client.left || pt.y < client.top || pt.x >= client.right || pt.y >= client.bottom) return -1;
  CDIB* mask = CreateImageDIB(248, true, kOwnPalette);
  if (!mask) return -1;
  int city = -1;
  const int w = mask->GetWidth(), h = mask->GetHeight();
  // Only points inside the mask picture are read.
  const bool locked = mask->LockBits();
  if (pt.x < w && pt.y < h && locked && mask->GetBits() && mask->GetBitCount() == 8) {
    const int stride = (w + 3) & ~3;
    const int row = mask->IsTopDown() ? pt.y : h - 1 - pt.y;
    const int value = mask->GetBits()[static_cast<size_t>(row) * stride + pt.x];
    if (value >= 1 && value <= kCityCount) city = value - 1;
  }
  if (locked) mask->UnlockBits();
  mask->Release();
  return city;
}

int CMiddleMapCtrl::SetSelected(const int* cities, int count, int select) {
  if (count <= 0) return 0;
  select = select ? 1 : 0;
  if (m_selected[cities[0]] == select) return 0;
  if (!select) {
    --m_selectedCount;
  } else {
    if (m_selectedCount >= m_maxSelected) {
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
  parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&n));
}

void CMiddleMapCtrl::OnLButtonDown(UINT, CPoint pt) {
  m_pressed = HitTest(pt);
  m_hover = -1;
  Redraw();
}

void CMiddleMapCtrl::OnLButtonUp(UINT, CPoint pt) {
  if (IsSameEntry(HitTest(pt), m_pressed)) OnEntryClicked();
  m_pressed = -1;
  Redraw();
}

void CMiddleMapCtrl::OnMouseMove(UINT flags, CPoint pt) {
  const int hit = HitTest(pt);
  if (hit == m_hover) return;
  m_hover = hit;
  // No label while dragging.
  m_mouse = (flags & MK_LBUTTON) ? POINT{-1, -1} : POINT{pt.x, pt.y};
  Notify(5, GetNotifyValue(hit));
  Redraw();
}

// ---- cities ----

int CMiddleMapToshiCtrl::SetToshiSelected(int city, int select, int redraw) {
  if (city < 0 || city >= kCityCount) return 0;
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

void CMiddleMapToshiCtrl::OnEntryClicked() {
  const int city = m_pressed;
  if (city < 0 || city >= kCityCount || !m_enabled[city]) return;
  const int was = IsToshiSelected(city);
  SetToshiSelected(city, !was, 1);
  Notify(was ? 2 : 1, city);
}

// ---- forces ----

CMiddleMapKunshuCtrl::CMiddleMapKunshuCtrl() {
  for (int i = 0; i < kCityCount; ++i) {
    CToshi* c = City(i);
    m_enabled[i] = IsValidToshi(c) && IsValidKunshu(c->GetKunshu()) ? 1 : 0;
  }
}

BOOL CMiddleMapKunshuCtrl::IsSameEntry(int a, int b) {
  CToshi* ca = City(a);
  CToshi* cb = City(b);
  if (!IsValidToshi(ca) || !IsValidToshi(cb)) return FALSE;
  CKunshu* ka = ca->GetKunshu();
  return IsValidKunshu(ka) && ka == cb->GetKunshu();
}

int CMiddleMapKunshuCtrl::GetNotifyValue(int city) {
  CToshi* c = City(city);
  CKunshu* k = IsValidToshi(c) ? c->GetKunshu() : nullptr;
  return IsValidKunshu(k) ? k->GetId() : -1;
}

int CMiddleMapKunshuCtrl::CitiesOf(int force, int* out) {
  int n = 0;
  if (force < 0 || force >= kCityCount) return 0;
  CGameData* data = Data();
  CKunshu* k = data ? data->GetKunshu(force) : nullptr;
  if (!IsValidKunshu(k)) return 0;
  for (int i = 0; i < kCityCount; ++i)
    if (CToshi* c = City(i); IsValidToshi(c) && c->GetKunshu() == k) out[n++] = i;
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

void CMiddleMapKunshuCtrl::OnEntryClicked() {
  const int city = m_pressed;
  if (city < 0 || city >= kCityCount || !m_enabled[city]) return;
  const int force = GetNotifyValue(city);
  if (force < 0) return;
  const int was = IsKunshuSelected(force);
  SetKunshuSelected(force, !was, 1);
  Notify(was ? 4 : 3, force);
}

// ---- window classes ----

BOOL RegisterMiddleMapClasses() {
  const BOOL cities = RegisterBootstrapClass<CMiddleMapToshiCtrlExported>("TAVO_MiddleMapToshiCtrl");
  const BOOL forces = RegisterBootstrapClass<CMiddleMapKunshuCtrlExported>("TAVO_MiddleMapKunshuCtrl");
  return cities && forces;
}

void UnregisterMiddleMapClasses() {
  ::UnregisterClass("TAVO_MiddleMapToshiCtrl", nullptr);
  ::UnregisterClass("TAVO_MiddleMapKunshuCtrl", nullptr);
}
