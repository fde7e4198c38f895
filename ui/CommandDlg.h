#pragma once
// The command dialogs' bases. CMainCommandDlg knows its command and the
// officer who gives it, puts the execute and cancel buttons at the bottom
// right, collects update requests and delivers them on a 100 ms timer, and
// offers helpers that make controls, show a chosen object's name, pick
// objects and format values. CCityCommandDlg adds what every city command
// shows: the city, the officer, the action-point cost, the delegation badge
// and a picture.
#include "app/VOCtrl.h"
#include "ui/GameDlg.h"
#include "world/GameObjectList.h"

class CBushou;
class CItem;
class CKunshu;
class CSoubi;
class CToshi;

// A held game-object pointer; small scoped helpers derive from it.
class CObjectRef {
 public:
  explicit CObjectRef(CGameObject* object) : m_pObject(object) {}
  CGameObject* m_pObject;
};

class CMainCommandDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CMainCommandDlg)
 public:
  static constexpr int kUpdateAll = 0x7FFFFFFF;
  static constexpr int kDefaultStyle = kDlgTitleBar | kDlgTitleButtons | kDlgSkin | kDlgHelpLine;
  static constexpr int kChosenCapacity = 50;

  CMainCommandDlg(int command, CBushou* subject, int frameImage, int titleImage, BOOL withUpdateTimer, UINT idd,
                  CWnd* parent);
  ~CMainCommandDlg() override;

  virtual void UpdateContents(int flags) { (void)flags; }
  virtual CString GetCommandName();

  // Flags wait for the next tick unless `now` delivers them (with any
  // earlier ones) at once.
  void RequestUpdate(int flags, BOOL now);
  int GetPendingFlags() const { return m_pendingFlags; }
  UINT_PTR GetUpdateTimerId() const { return m_updateTimerId; }
  // One tick of the update timer.
  void DeliverPendingUpdates();

  int GetCommand() const { return m_command; }
  CBushou* GetSubject() const { return m_pSubject; }
  CKunshu* GetSubjectForce() const;
  CToshi* GetSubjectCity() const;
  CDIBButton& GetExecuteButton() { return m_execute; }
  CDIBButton& GetCancelButton() { return m_cancel; }

  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy() override;
  void OnPaint() override;

  // Child controls, visible, at `rect` with `id`.
  BOOL CreateStatic(CColorStatic& s, const char* text, const RECT& rect, int id);
  BOOL CreateButton(CDIBButton& b, const char* text, const RECT& rect, int id, int image);
  BOOL CreatePictureStatic(CDIBStatic& s, const char* text, const RECT& rect, int id, int image, int columns);
  BOOL CreatePictureView(CVOCtrl& v, const char* text, const RECT& rect, int id, int image);
  static void SetButtonImageText(CDIBButton& b, int image, int messageId);

  static void ShowWithBonus(CWnd* wnd, int value, int bonus);
  static void ShowFullBonus(CWnd* wnd);
  static void ShowItemText(CWnd* wnd, CItem* item);
  static void SetChangeText(CWnd* wnd, int before, int after, int width1, int width2);

  // The object of a candidate list: the only element, the first when
  // allowed, else the kind's none object; `choosable` tells whether the
  // player has something to choose.
  CBushou* PickOfficer(int* choosable, CString* name, const CGameObjectList& list, BOOL allowFirst);
  CToshi* PickCity(int* choosable, CString* name, const CGameObjectList& list, BOOL allowFirst);
  CKunshu* PickKunshu(int* choosable, CString* name, const CGameObjectList& list, BOOL allowFirst);
  CItem* PickItem(int* choosable, CString* name, const CGameObjectList& list, BOOL allowFirst);
  CSoubi* PickSoubi(int* choosable, CString* name, const CGameObjectList& list, BOOL allowFirst);
  CBushou* ShowOfficerName(CWnd* button, CWnd* nameStatic, const CGameObjectList& list, BOOL allowFirst);
  CToshi* ShowCityName(CWnd* button, CWnd* nameStatic, const CGameObjectList& list, BOOL allowFirst);
  CKunshu* ShowKunshuName(CWnd* button, CWnd* nameStatic, const CGameObjectList& list, BOOL allowFirst);
  CItem* ShowItemName(CWnd* button, CWnd* nameStatic, const CGameObjectList& list, BOOL allowFirst);

  CKunshu* SelectKunshu(const CKunshuList& candidates, const char* prompt, int type);
  CKunshu* SelectKunshu(const CKunshuList& candidates, int promptId);
  virtual CToshi* SelectToshi(const CToshiList& candidates, const char* prompt, int type);
  CToshi* SelectToshi(const CToshiList& candidates, int promptId);
  // Mode 4 chooses in the command officer list, where the commander's
  // action points bound the choice; other modes go to the game's chooser.
  virtual BOOL ChooseOfficers(CBushouList& result, const CBushouList& candidates, int maximum, const char* prompt,
                              const BYTE* tabIds, int tabCount, int mode);
  BOOL ChooseOfficers(CBushouList& result, const CBushouList& candidates, int maximum, int promptId,
                      const BYTE* tabIds, int tabCount);
  CBushou* ChooseOne(const CBushouList& candidates, const char* prompt, const BYTE* tabIds, int tabCount, int mode);
  CBushou* ChooseOne(const CBushouList& candidates, int promptId, const BYTE* tabIds, int tabCount);

 protected:
  // The area the controls are placed in: the client area without 8 pixels.
  CRect GetInnerArea();

  CDIBButton m_execute;
  CDIBButton m_cancel;
  UINT_PTR m_updateTimerId;
  int m_pendingFlags = -1;
  int m_command;
  CBushou* m_pSubject;
};

// Key functions for CGameObjectList::Sort0 in its descending mode (0):
// higher values first, equal values keep lower ids first.
int SortKeyWar(ListArg* block);
int SortKeyIntelligence(ListArg* block);
int SortKeyPolitics(ListArg* block);
int SortKeyCharisma(ListArg* block);
int SortKeyPlace(ListArg* block);
int SortKeyLoyalty(ListArg* block);

class CCityCommandDlg : public CMainCommandDlg {
  DECLARE_DYNAMIC(CCityCommandDlg)
 public:
  static constexpr int kOfficerNameId = 6992;
  static constexpr int kCityNameId = 6991;
  static constexpr int kCostId = 6990;
  static constexpr int kBadgeId = 6994;
  static constexpr int kPictureId = 6995;

  CCityCommandDlg(int command, CBushou* subject, CToshi* city, int frameImage, int titleImage, UINT idd,
                  CWnd* parent);

  void SetMode(int mode) { m_mode = mode; }
  // Modes outside 0-2 read as 0.
  int GetMode() const { return (m_mode >= 0 && m_mode <= 2) ? m_mode : 0; }
  CToshi* GetCity() const { return m_pCity; }
  CBushou* GetCommander() const;
  // Whose action points the cost is taken from: in mode 2 the commander's.
  CBushou* GetPayer() const;
  void ShowCost(int cost);
  void ShowCostFor(CBushou* officer);
  void ShowCostForList(const CGameObjectList& officers);
  int CostFor(CBushou* officer) const;
  int CostForList(const CGameObjectList& officers) const;
  // Whether the paying officer's action points cover that cost: 執行 stays
  // grey for a choice he cannot pay, since the action would take what he
  // has and no more.
  bool CanPayForList(const CGameObjectList& officers) const;

  CColorStatic& GetCostStatic() { return m_cost; }
  CColorStatic& GetCityNameStatic() { return m_cityName; }
  CColorStatic& GetOfficerNameStatic() { return m_officerName; }
  CDIBStatic& GetBadge() { return m_badge; }
  // The badge's picture (-1: none shown).
  int GetBadgeImage() const { return m_badgeImage; }

  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  void OnDestroy() override;

 protected:
  CColorStatic m_officerName;
  CColorStatic m_cityName;
  CColorStatic m_cost;
  CDIBStatic m_badge;
  CVOCtrl m_picture;
  CToshi* m_pCity;
  int m_mode = 0;
  int m_badgeImage = -1;
};
