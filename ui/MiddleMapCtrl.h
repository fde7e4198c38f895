#pragma once
// The middle map: a small picture of the realm with a mark per city over
// regions coloured by their owner force. The base draws it double-buffered,
// tracks the mouse, the pressed and hovered city and the selection, shows
// the name label under the cursor and runs a blink timer; the information
// control colours the marks by a theme and shows the war picture, the ruler
// control picks forces by any of their cities, the city control picks
// cities. Parents hear of hovering and clicking by notifications.
#include "platform/gdi/DC.h"
#include "platform/mfc/Wnd.h"
#include "platform/win/Window.h"
#include "world/GameObjectList.h"

class CDIB;
class CSprite;
class CToshi;
class CKunshu;

struct MiddleMapNotify {
  NMHDR hdr;
  int value;
};

// The colour of a force's regions by its flag number (0-53); CLR_INVALID
// for any other number.
COLORREF GetMiddleMapFlagColor(int flagNumber);

// The small picture of a city feature (0-4) beside a city's name on the
// map's panels; -1 for any other code.
int GetFeatureIconImage(int feature);

class CMiddleMapCtrl : public CWnd {
  DECLARE_DYNAMIC(CMiddleMapCtrl)
 public:
  static constexpr int kCityCount = 54;
  static constexpr UINT_PTR kTimerId = 0x19991123;
  static constexpr int kTickMs = 200;
  CMiddleMapCtrl();

  virtual BOOL IsSameEntry(int a, int b) { return a != -1 && b != -1 && a == b; }
  virtual int GetStateImage(int city);
  virtual int GetNotifyValue(int city) { return city; }
  virtual int GetOverlayImage(int city);
  virtual int GetLabelText(int city, CString& text);
  virtual void OnEntryClicked() {}
  virtual int GetBlinkDuration(BOOL shown) { return shown ? 400 : 200; }
  // Pictures of the darkened map: an image id centred on a city; a picture
  // centred on a city but kept inside the map; one picture centred on the
  // map. The two pictures are handed over (the caller releases them).
  virtual int GetDimImage(int city) {
    (void)city;
    return -1;
  }
  virtual CDIB* GetDimSprite(int city) {
    (void)city;
    return nullptr;
  }
  virtual CDIB* GetDimPicture() { return nullptr; }
  virtual void OnBlinkStep(BOOL shown) { (void)shown; }

  // The city under a point of the client area, -1 for none.
  int HitTest(POINT pt);
  void Redraw(const RECT* rect = nullptr);
  void ToggleOverlay(BOOL redraw);
  void SetAnimation(int stop);
  int SetBlink(BOOL on);
  void SetListMarks(const CToshiList& cities, int image);
  void SetHoverPoint(POINT pt);
  void SetDim(BOOL on) { m_dim = on ? 1 : 0; }
  void SetMaxSelected(int n) { m_maxSelected = n < 1 ? 1 : n; }
  void SetClickOnly(int on) { m_clickOnly = on; }
  void SetToshiImages(int city, int normal, int selected, int hovered, int pressed);
  int GetHoverCity() const { return m_hover; }
  POINT GetMousePoint() const { return m_mouse; }
  int GetSelectedCount() const { return m_selectedCount; }
  int GetBlinkState() const { return m_blink; }
  int GetAnimationState() const { return m_animation; }
  int GetOverlaySwitch() const { return m_overlay; }
  int GetStyleWord() const { return m_styleWord; }
  void SetStyleWord(int word) { m_styleWord = word & 0xFFFF; }

  // The whole map as the next paint shows it (a new 16-bit picture the
  // caller releases); null without the map picture.
  CDIB* Compose();
  // Where the label of the hovered city goes, kept inside the map; false
  // when no label shows.
  bool GetLabelRect(int labelW, int labelH, RECT* out);

  int OnCreate(CREATESTRUCT* cs) override;
  void OnDestroy() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override { OnLButtonDown(flags, pt); }
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;

 protected:
  // The selection rule over a set of cities that change together.
  int SetSelected(const int* cities, int count, int select);
  void Notify(int code, int value);
  // Takes over a dialog's template control of this class.
  BOOL AttachItem(int id, CWnd* dialog, const CRuntimeClass* own);
  void DrawTerritory(CDIB* canvas);
  void DrawLabel(CDIB* canvas);

  int m_pressed = -1;
  int m_maxSelected = 1;
  int m_selectedCount = 0;
  int m_selected[kCityCount]{};
  int m_enabled[kCityCount];
  int m_hover = -1;
  int m_overlay = 1;
  int m_blink = 0;
  int m_animation = 0;
  int m_countdown = 0;
  int m_clickOnly = 0;
  int m_dim = 0;
  int m_listImage = -1;
  CToshiList m_marked{10};
  POINT m_mouse{-1, -1};
  int m_images[kCityCount][4];
  int m_styleWord = 0;
};

class CMiddleMapInformationCtrl : public CMiddleMapCtrl {
  DECLARE_DYNAMIC(CMiddleMapInformationCtrl)
 public:
  CMiddleMapInformationCtrl();
  ~CMiddleMapInformationCtrl() override;
  static BOOL RegisterWindowClass();
  static void UnregisterWindowClass();
  BOOL AttachDlgItem(int id, CWnd* dialog) { return AttachItem(id, dialog, RUNTIME_CLASS(CMiddleMapInformationCtrl)); }

  int GetStateImage(int city) override;
  int GetOverlayImage(int city) override;
  int GetBlinkDuration(BOOL shown) override;
  void OnBlinkStep(BOOL shown) override;
  int GetDimImage(int city) override;
  CDIB* GetDimSprite(int city) override;
  CDIB* GetDimPicture() override;

  BOOL SetMode(int mode, BOOL redraw);
  int GetMode() const { return m_mode; }
  void SetToshiList(const CToshiList& cities);
  void SetWarToshi(CToshi* attacker, CToshi* defender, CToshi* attackerHelp, CToshi* defenderRelief,
                   CToshi* attackerJoint, CToshi* defenderSupport);
  void SetWarPhase(int phase, BOOL redraw);
  int GetWarPhase() const { return m_warPhase; }
  void SetWarResult(int outcome, const char* sideLabel, const char* resultText, int resultImage);
  int GetFrame() const { return m_frame; }
  BOOL IsWarDisplay() const;

 protected:
  BOOL IsListed(int city) const;
  int m_mode = 0;
  CToshiList m_list{10};
  int m_listMode = 0;
  CToshi* m_war[6];
  int m_warPhase = 0;
  int m_frame = 0;
  int m_outcome = 1;
  CString m_sideLabel;
  CString m_resultText;
  int m_resultImage = -1;
  CFont m_bigFont;
};

class CMiddleMapToshiCtrl : public CMiddleMapCtrl {
  DECLARE_DYNAMIC(CMiddleMapToshiCtrl)
 public:
  static BOOL RegisterWindowClass();
  static void UnregisterWindowClass();
  BOOL AttachDlgItem(int id, CWnd* dialog) { return AttachItem(id, dialog, RUNTIME_CLASS(CMiddleMapToshiCtrl)); }

  int GetOverlayImage(int city) override;
  int GetLabelText(int city, CString& text) override;
  int SetToshiSelected(int city, int select, int redraw);
  int IsToshiSelected(int city) const { return city >= 0 && city < kCityCount ? m_selected[city] : 0; }
  int IsToshiEnabled(int city) const { return city >= 0 && city < kCityCount ? m_enabled[city] : 0; }
  int EnableToshi(int city, int enable, int redraw);
  int EnableToshiList(const CToshiList& cities);
  int SetToshiImagesOf(CToshi* city, int normal, int selected, int hovered, int pressed);
  int SetToshiListImages(const CToshiList& cities, int normal, int selected, int hovered, int pressed);
  void OnEntryClicked() override;
};

class CMiddleMapKunshuCtrl : public CMiddleMapCtrl {
  DECLARE_DYNAMIC(CMiddleMapKunshuCtrl)
 public:
  CMiddleMapKunshuCtrl();
  static BOOL RegisterWindowClass();
  static void UnregisterWindowClass();
  BOOL AttachDlgItem(int id, CWnd* dialog) { return AttachItem(id, dialog, RUNTIME_CLASS(CMiddleMapKunshuCtrl)); }

  BOOL IsSameEntry(int a, int b) override;
  int GetNotifyValue(int city) override;
  int GetOverlayImage(int city) override;
  int GetLabelText(int city, CString& text) override;
  int SetKunshuSelected(int force, int select, int redraw);
  int IsKunshuSelected(int force);
  int IsKunshuEnabled(int force);
  int EnableKunshu(int force, int enable, int redraw);
  int EnableKunshuList(const CKunshuList& forces);
  int SetKunshuImages(CKunshu* force, int normal, int selected, int hovered, int pressed);
  void OnEntryClicked() override;

 private:
  // The cities the force owns, in index order.
  int CitiesOf(int force, int* out);
};

// The objects the registered window classes make for dialog templates: they
// keep the low word of the window style as the control's style word.
template <class Control>
class CMiddleMapExported : public Control {
 public:
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_NCCREATE && lParam) {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
      this->SetStyleWord(static_cast<int>(cs->style & 0xFFFF));
      cs->style &= ~0xFFFFL;
      ::SetWindowLongPtr(this->m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(cs->style));
    }
    return Control::WindowProc(msg, wParam, lParam);
  }
  void PostNcDestroy() override { delete this; }
};
using CMiddleMapInformationCtrlExported = CMiddleMapExported<CMiddleMapInformationCtrl>;
using CMiddleMapToshiCtrlExported = CMiddleMapExported<CMiddleMapToshiCtrl>;
using CMiddleMapKunshuCtrlExported = CMiddleMapExported<CMiddleMapKunshuCtrl>;

// Registers (or removes) the window classes of the three middle-map controls.
BOOL RegisterMiddleMapClasses();
void UnregisterMiddleMapClasses();
