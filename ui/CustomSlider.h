#pragma once
// The game's numeric input: a value box, a left arrow, a bar track and a
// right arrow. Arrows step (then auto-repeat with growing steps); pressing
// and dragging on the track sets the value. Template controls of the window
// class "CustomSlider" get an object by themselves; dialog code takes the
// window over with AttachDlgItem. CValueCtrl ("LURN_ValueCtrl") is the
// read-only bar gauge built the same way.
#include "platform/gdi/DC.h"
#include "platform/mfc/Wnd.h"

// The notification record the slider sends its parent (WM_NOTIFY).
struct SliderNotify {
  NMHDR hdr;  // code 1
  int newPos;
  int oldPos;
};

struct SliderScheme {
  COLORREF entries[10];
};

class CCustomSlider : public CWnd {
  DECLARE_DYNCREATE(CCustomSlider)
 public:
  enum Part { kNone = 0, kLeftArrow, kRightArrow, kTrack, kValueBox };
  static constexpr UINT kRepeatInterval = 80;
  static constexpr DWORD kNotify = 0x1;
  static constexpr DWORD kShowMax = 0x2;

  struct PartState {
    CRect rect{0, 0, 0, 0};
    int state = 0;  // 0 normal, 1 hot, 2 pressed, 3 disabled
    COLORREF color = static_cast<COLORREF>(-1);
  };

  CCustomSlider() = default;
  ~CCustomSlider() override;

  static void SetDefaultColors(const SliderScheme* scheme);
  static COLORREF SchemeColor(int entry);

  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void SetSelRange(int low, int high, BOOL redraw = FALSE);
  void GetRange(int* minimum, int* maximum) const { *minimum = m_min, *maximum = m_max; }
  void GetSelRange(int* low, int* high) const { *low = m_selMin, *high = m_selMax; }
  void SetPos(int value);
  int GetPos() const { return m_pos; }
  int SetDisplayScale(int n);
  int GetDisplayScale() const { return m_scale; }
  COLORREF SetBarColor(COLORREF color);
  COLORREF SetValueTextColor(COLORREF color);
  BOOL AttachDlgItem(int id, CWnd* dialog);
  DWORD GetSliderStyle() const { return m_flags; }
  const PartState& GetPart(Part p) const;
  int GetRepeatCounter() const { return m_repeatCount; }

  void StepUp(int n);
  void StepDown(int n);
  void SetPosFromPoint(int x);
  void Layout(int width, int height);

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnTimer(UINT_PTR id) override;
  void OnEnable(BOOL enable) override;
  void OnDestroy() override;
  int OnCreate(CREATESTRUCT* cs) override;

 protected:
  virtual void Draw(CDC* dc);
  void Press(CPoint pt);
  void ChangePos(int value);
  Part HitPart(CPoint pt) const;
  PartState& PartOf(Part p);
  void StartRepeat();
  void StopRepeat();
  void Repaint() {
    if (m_hWnd) {
      Invalidate(FALSE);
      UpdateWindow();
    }
  }

  DWORD m_flags = 0;
  int m_pos = 0;
  int m_min = 0, m_max = 0;
  int m_selMin = 0, m_selMax = 0;
  Part m_hot = kNone;
  Part m_pressed = kNone;
  CRect m_client{0, 0, 0, 0};
  PartState m_valueBox, m_track, m_left, m_right;
  int m_scale = 1;
  UINT_PTR m_timer = 0;
  int m_repeatCount = -1;

  friend class CCustomSliderExported;
};

class CGamePalette;

// The slider of the command dialogs, painted through the game palette (on
// our 16-bit screen the colours come out the same as the plain slider's).
// Paints as the custom slider does: the screen is 16-bit, so drawing through
// an 8-bit image of the palette would only round the scheme's colours to
// the palette's nearest entries. The palette is kept for those who ask.
class CColorSlider : public CCustomSlider {
  DECLARE_DYNCREATE(CColorSlider)
 public:
  // Returns the palette installed before.
  static CGamePalette* SetPalette(CGamePalette* palette);
  static CGamePalette* GetPalette();
};

class CCustomSliderExported : public CCustomSlider {
 public:
  static BOOL RegisterClass();
  static BOOL UnregisterClass();
  void PostNcDestroy() override { delete this; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class CValueCtrl : public CWnd {
  DECLARE_DYNCREATE(CValueCtrl)
 public:
  static void SetDefaultColors(const SliderScheme* scheme);
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void GetRange(int* minimum, int* maximum) const { *minimum = m_min, *maximum = m_max; }
  void SetValue(int value);
  int GetValue() const { return m_value; }
  BOOL AttachDlgItem(int id, CWnd* dialog);

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  int OnCreate(CREATESTRUCT* cs) override;

 protected:
  DWORD m_flags = 0;
  int m_value = 0;
  int m_min = 0, m_max = 0;
  CRect m_client{0, 0, 0, 0};
  friend class CValueCtrlExported;

 private:
  void Draw(CDC* dc);
};

class CValueCtrlExported : public CValueCtrl {
 public:
  static BOOL RegisterClass();
  static BOOL UnregisterClass();
  void PostNcDestroy() override { delete this; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
