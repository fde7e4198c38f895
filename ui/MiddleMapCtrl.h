#pragma once
// The middle map: a small picture of the realm with a mark per city. The
// base tracks the mouse, the pressed and hovered city and the selection;
// the ruler control picks forces by any of their cities, the city control
// picks cities. Parents hear of hovering and clicking by notifications.
#include "platform/mfc/Wnd.h"
#include "platform/win/Window.h"

class CToshi;
class CKunshu;

struct MiddleMapNotify {
  NMHDR hdr;
  int value;
};

class CMiddleMapCtrl : public CWnd {
  DECLARE_DYNAMIC(CMiddleMapCtrl)
 public:
  static constexpr int kCityCount = 54;
  CMiddleMapCtrl();

  virtual BOOL IsSameEntry(int a, int b) { return a != -1 && b != -1 && a == b; }
  virtual int GetStateImage(int city);
  virtual int GetNotifyValue(int city) { return city; }
  virtual void OnEntryClicked() {}

  // The city under a point of the client area, -1 for none.
  int HitTest(POINT pt);
  void SetMaxSelected(int n) { m_maxSelected = n < 1 ? 1 : n; }
  void SetClickOnly(int on) { m_clickOnly = on; }
  void SetToshiImages(int city, int normal, int selected, int hovered, int pressed);
  int GetHoverCity() const { return m_hover; }
  int GetPressedCity() const { return m_pressed; }
  POINT GetMousePoint() const { return m_mouse; }
  int GetSelectedCount() const { return m_selectedCount; }

  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override { OnLButtonDown(flags, pt); }
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;

 protected:
  // The selection rule over a set of cities that change together.
  int SetSelected(const int* cities, int count, int select);
  void Notify(int code, int value);
  void Redraw() {
    if (GetSafeHwnd()) Invalidate(FALSE);
  }

  int m_pressed = -1;
  int m_maxSelected = 1;
  int m_selectedCount = 0;
  int m_selected[kCityCount]{};
  int m_enabled[kCityCount];
  int m_hover = -1;
  int m_clickOnly = 0;
  POINT m_mouse{-1, -1};
  int m_images[kCityCount][4];
};

class CMiddleMapToshiCtrl : public CMiddleMapCtrl {
  DECLARE_DYNAMIC(CMiddleMapToshiCtrl)
 public:
  int SetToshiSelected(int city, int select, int redraw);
  int IsToshiSelected(int city) const { return city >= 0 && city < kCityCount ? m_selected[city] : 0; }
  int IsToshiEnabled(int city) const { return city >= 0 && city < kCityCount ? m_enabled[city] : 0; }
  int EnableToshi(int city, int enable, int redraw);
  void OnEntryClicked() override;
};

class CMiddleMapKunshuCtrl : public CMiddleMapCtrl {
  DECLARE_DYNAMIC(CMiddleMapKunshuCtrl)
 public:
  CMiddleMapKunshuCtrl();
  BOOL IsSameEntry(int a, int b) override;
  int GetNotifyValue(int city) override;
  int SetKunshuSelected(int force, int select, int redraw);
  int IsKunshuSelected(int force);
  int IsKunshuEnabled(int force);
  int EnableKunshu(int force, int enable, int redraw);
  void OnEntryClicked() override;

 private:
  // The cities the force owns, in index order.
  int CitiesOf(int force, int* out);
};

// The objects the registered window classes make for dialog templates.
class CMiddleMapToshiCtrlExported : public CMiddleMapToshiCtrl {
 public:
  void PostNcDestroy() override { delete this; }
};
class CMiddleMapKunshuCtrlExported : public CMiddleMapKunshuCtrl {
 public:
  void PostNcDestroy() override { delete this; }
};
// Registers (or removes) the window classes of the middle-map controls.
BOOL RegisterMiddleMapClasses();
void UnregisterMiddleMapClasses();
