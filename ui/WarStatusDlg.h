#pragma once
// The report window with the middle map and a message strip under it. A
// disaster report blinks the struck cities with the calamity's message; a
// war report shows both sides' cities on the darkened map, then the clash
// over the defender's city, then the outcome for the player's side. The
// strip pages at the player's message speed; a click turns the page and
// the pause button holds it.
#include "ui/GameDlg.h"
#include "ui/MiddleMapCtrl.h"
#include "ui/VOCtrlDlg.h"
#include "world/GameObjectList.h"

class CToshi;
class CVOCtrl;

class CWarStatusDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CWarStatusDlg)
 public:
  static constexpr UINT kIDD = 222;
  static constexpr int kMapId = 1323;
  static constexpr int kStripId = 1333;
  static constexpr UINT_PTR kTimerId = 0x100DE;
  static constexpr int kTick = 100;
  static constexpr int kWar = 9;
  static constexpr DWORD kTextFlag = 1;
  static constexpr DWORD kPauseFlag = 2;

  // A calamity of `kind` (0 flood … 8 revolt) over `cities`.
  CWarStatusDlg(int kind, const CToshiList& cities, CWnd* parent);
  // A war: `outcome` set when the attacking side won.
  CWarStatusDlg(const char* text, CToshi* attacker, CToshi* defender, CToshi* attackerHelp, CToshi* defenderRelief,
                CToshi* attackerJoint, CToshi* defenderSupport, int outcome, CWnd* parent);

  // The message of a calamity kind and the information mode it shows in
  // (0 and -1 for a kind without one).
  static int GetKindMessage(int kind);
  static int GetKindMode(int kind);

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override { OnLButtonDown(flags, pt); }
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

  int GetKind() const { return m_kind; }
  const CString& GetText() const { return m_text; }
  const CString& GetSideLabel() const { return m_sideLabel; }
  const CString& GetResultText() const { return m_resultText; }
  int GetResultEffect() const { return m_resultEffect; }
  int GetPageCount() const { return m_pageCount; }
  int GetPage() const { return m_page; }
  int GetCountdown() const { return m_countdown; }
  BOOL IsPaused() const { return m_paused; }
  CMiddleMapInformationCtrl& GetMap() { return m_map; }
  // Where the pause button lies in the strip.
  CRect GetPauseRect();

 protected:
  void WarResult(int outcome);
  void BuildStrip();
  void ResetCountdown();
  void NextPage();
  // A press at a point of the strip.
  void Press(CPoint stripPoint);
  void Finish(int result);
  CVisualObjectList* GetStripList();

  CMiddleMapInformationCtrl m_map;
  int m_kind;
  CString m_text;
  CToshiList m_cities{10};
  CToshi* m_war[6];
  int m_outcome = 0;
  CString m_sideLabel;
  CString m_resultText;
  int m_resultImage = -1;
  int m_resultEffect = -1;
  int m_music = -1;
  int m_pageCount = 0;
  int m_page = 0;
  int m_countdown = 0;
  // How long the last page has waited for the result effect.
  int m_effectWait = 0;
  int m_effectLength = 0;
  BOOL m_firstTick = TRUE;
  BOOL m_paused = FALSE;
  BOOL m_clicked = FALSE;
  CVOWindowNotify m_notify;
  CVOCtrl* m_strip = nullptr;
};
