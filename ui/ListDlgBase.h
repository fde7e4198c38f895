#pragma once
// CListDlgBase: the common base of the game's list dialogs. A resizable
// dialog with a row of tabs, one game list filling the tab area, an
// optional caption line and an optional row of four buttons (check all,
// uncheck all, OK, Cancel). As a modal chooser it is given candidates and a
// maximum and hands back the chosen objects; as a modeless information
// window it lists the objects of a target and opens an object's
// information window on a click.
#include <memory>

#include "ui/GameDlg.h"
#include "ui/GameListCtrl.h"

class CListDlgBase : public CTavoDlg {
  DECLARE_DYNAMIC(CListDlgBase)
 public:
  static constexpr UINT kIDD = 131;
  static constexpr int kListId = 6800;
  static constexpr int kTabId = 6801;
  static constexpr int kCheckAllId = 6802;
  static constexpr int kUncheckAllId = 6803;
  static constexpr int kCaptionId = 6804;
  static constexpr int kDefaultStyle = kDlgTitleBar | kDlgTitleButtons | kDlgTiledFree;

  CListDlgBase(const CGameObjectList* source, int maxSelection, int typeCode, int frameImage, int titleImage,
               BOOL withButtons, CWnd* parent);
  ~CListDlgBase() override;

  int FillList(const CGameObjectList& list, int maxSelection, int tab);
  void SetCaption(const char* text, BOOL show);
  BOOL SetCustomTab(const BYTE* ids, int count, const char* name);
  int GetSelection(CGameObjectList& list);
  CGameObject* GetSelectedObject();
  int GetCheckedCount();
  virtual CGameListCtrl* GetListCtrl() = 0;
  // The information variants' target: the world's entities are no CObjects,
  // so the information-window keeper hands them over here.
  virtual void SetTargetObject(CGameObject* target) { (void)target; }

  void SetUnavailableTest(PreselectPredicate test) { m_unavailable = test; }
  void SetCancelAllowed(BOOL allowed) { m_cancelAllowed = allowed; }
  BOOL HasButtons() const { return m_buttonsShown; }
  int GetMaxSelection() const { return m_maxSelection; }
  CColorTabCtrl& GetTabCtrl() { return m_tab; }
  CColorStatic& GetCaptionStatic() { return m_caption; }
  // The smallest size the window may take.
  virtual SIZE GetMinimumSize() const { return SIZE{400, 300}; }
  // The tab background and the light border colour of the dialog's theme.
  virtual COLORREF GetThemeDark() const { return RGB(64, 56, 32); }
  virtual COLORREF GetThemeLight() const { return RGB(176, 184, 176); }
  virtual COLORREF GetTabBackground() const { return GetThemeDark(); }

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  const ControlLayout* GetControlLayout() override { return m_layout; }
  BOOL InitControls() override;
  void LayoutControls() override;
  BOOL GetToolTipText(int controlId, CString& text) override;
  const COLORREF* GetBorderColors() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnGetMinMaxInfo(MINMAXINFO* mmi) override;
  void OnDestroy() override;

 protected:
  // A click on the list; single choice closes on an available row.
  virtual void OnListClick();
  void OnTabChanged();

  CDIBButton m_checkAll, m_uncheckAll, m_ok, m_cancel;
  CColorStatic m_caption;
  CColorTabCtrl m_tab;
  // One layout table per dialog: a modeless list window and a modal
  // chooser never lay out over each other.
  ControlLayout m_layout[8];
  BOOL m_buttonsShown;
  CString m_captionText;
  BOOL m_captionShown = FALSE;
  PreselectPredicate m_unavailable = nullptr;
  CGameObjectList m_source;
  CGameObjectList m_chosen;
  int m_maxSelection;
  BOOL m_cancelAllowed = TRUE;
  COLORREF m_borderColors[8] = {};
};

// Where the information variants send a clicked object: the information
// requests of the dialogs' services (ui/InfoRequests.h).
void RequestListInfo(int typeCode, CGameObject* object, const char* windowClass);
// What the information lists of a force or a city hold, as they show it;
// each answers the count (0 for a null or none target).
int CollectKunshuBushou(CKunshu* force, CBushouList& list);
int CollectToshiBushou(CToshi* city, CBushouList& list);
int CollectKunshuSoubi(CKunshu* force, CSoubiList& list);
int CollectKunshuToshi(CKunshu* force, CToshiList& list);
// The officer whose turn it is, as the information lists see it.
CBushou* GetListTurnBushou();
// The list dialogs behind the document's choosers (the dialog services
// register the list bitmaps at start-up).
class CDocListChooser;
CDocListChooser& GameListChooser();
