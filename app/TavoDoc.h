#pragma once
// CTavoDoc: the game's one document. It owns the game data and the root task
// (the main sequence), runs one task step per idle pass, relays input to the
// running task, caches command states for the menus, keeps the unlock flags
// of the profile, and shows messages, speeches, pictures and scenes.
#include <memory>
#include <string>
#include <vector>

#include "app/DocSeams.h"
#include "app/GameDoc.h"
#include "engine/SoundManager.h"
#include "world/GameDocLink.h"
#include "world/PresentationRecorder.h"

class CFont;
class CGameData;
class CMainSequenceProcess;
class CBushou;
class CToshi;
class CKunshu;
class CItem;
class CItemList;
class CMeishou;
class CGameRecord;
class CSceneScript;
class CSceneDialogue;
class CSoubi;
class CGameObject;
class CGameObjectList;
class CBushouList;
class CKunshuList;
class CToshiList;

// The windows the document shows besides the presenter's (world/
// Presenter.h): picture messages, pictures, scenes and the war status. The
// game's display (ui/) opens its windows and keeps the presenter's record
// of each call; a run without them has the recording twin
// (app/RecordingDocDisplay.h), which only keeps the record.
//
// The entries: "picture-message" (text, picture), "picture" (kind),
// "war-status" (kind), "war-status-ex" (text, the five city indexes, the
// won flag) and the scene's entries (app/Scene.h).
class CDocDisplay {
 public:
  virtual ~CDocDisplay() = default;
  virtual void ShowPictureMessage(CWnd* parent, int picture, const char* text, int sound) = 0;
  virtual void ShowPicture(int kind) = 0;
  virtual void ShowWarStatus(CObList* units, int kind) = 0;
  virtual void ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) = 0;
  // Plays a scene: a stage scene, or (noStage) an overlay over the view's
  // picture, darkened when dim is 1. The recording twin plays it without a
  // window on the game clock and records what shows. Returns the scene's
  // result.
  virtual int PlayScene(CView* parent, CSceneScript* script, CSceneDialogue* dialogue, bool noStage, int dim) = 0;
  // True where the display shows real windows; while it only records
  // (headless runs) the document's questions are answered from the
  // presenter's script.
  virtual bool ShowsWindows() const = 0;
};

// The list dialogs behind the document's choosers, the dialog framework's
// in the game. Where the display shows no windows the choosers answer from
// the document's display script and never ask them.
class CDocListChooser {
 public:
  virtual ~CDocListChooser() = default;
  // The list dialog of the list's kind over `list`, at most `maxSelection`
  // chosen (0 or 1: one). `ids` (null: none) gives a first tab of extra
  // columns. On OK `chosen` holds the choice and the answer is 1.
  virtual int ChooseFromList(CGameObjectList& chosen, const CGameObjectList& list, int maxSelection,
                             const char* caption, const BYTE* ids, int count, const char* tabName, CWnd* parent) = 0;
};

// The middle-map dialogs behind the force and city choosers of map kind,
// the dialog framework's like the list dialogs. Answers the
// chosen force or city among `list` (a force or a city list), or null
// after a cancel. `options` holds the dialog's display options: kMapAnimate
// runs the map's animation, kMapMarkUngoverned (cities only) marks the
// candidates without a governor.
class CDocMapChooser {
 public:
  static constexpr int kMapAnimate = 1;
  static constexpr int kMapMarkUngoverned = 2;
  virtual ~CDocMapChooser() = default;
  virtual CGameObject* ChooseOnMap(const CGameObjectList& list, const char* caption, CWnd* parent, int options) = 0;
};

class CTavoDoc : public CGameDoc, public CGameDocLink {
  DECLARE_DYNCREATE(CTavoDoc)
 public:
  CTavoDoc();
  ~CTavoDoc() override;

  // ---- document ----
  void Serialize() {}
  BOOL OnNewDocument() override;
  BOOL CanCloseFrame(CFrameWnd* frame) override;
  void OnViewRectChanged(const RECT&, int) override {}
  int BroadcastPaletteMessage(UINT message, WPARAM wParam, LPARAM lParam, int key) override;
  BOOL OnCmdMsg(UINT id, int code) override;
  // One task step and the view updates (once per idle pass).
  void OnIdleStep();

  // ---- tasks ----
  int NotifyTask(int code, LPARAM a, LPARAM b);
  void SendTaskParam(int value);
  int SendTaskCommand(int a, LPARAM b, LPARAM c);
  void SetAllDirty() override { m_fullUpdate = 1; }
  CMainSequenceProcess* GetRootTask() const { return m_root.get(); }

  // ---- current dialog ----
  CWnd* SetCurrentDialog(CWnd* dialog);
  bool HasCurrentDialog() const { return m_currentDialog != nullptr; }
  CWnd* GetCurrentDialog() const { return m_currentDialog; }

  // ---- officers and city ----
  int SetTurnBushou(CBushou* bushou);
  CBushou* GetTurnBushou() const { return m_turnBushou; }
  void SetFocusToshi(CToshi* toshi);
  CToshi* GetFocusToshi() const { return m_focusToshi; }
  CBushou* SetCurrentBushou(CBushou* bushou);
  CBushou* TakeCurrentBushou();
  CBushou* GetCurrentBushou() override;
  CBushou* GetSecondBushou() override;
  int SetReassignAllowed(int value);

  // ---- flags ----
  void SetDocFlag(int n) { m_flags |= 1u << (n & 31); }
  void ClearDocFlag(int n) { m_flags &= ~(1u << (n & 31)); }
  bool TestDocFlag(int n) const { return (m_flags >> (n & 31)) & 1u; }
  bool TestWorldCondition(int) const { return false; }

  // ---- game data ----
  CGameData* GetGameData() override { return m_data.get(); }

  // ---- entity accessors (out of range: the table's none record) ----
  CBushou* GetBushou(int i);
  CBushou* GetExtraBushou(int i);
  CShuu* GetShuu(int i);
  CKoutei* GetKoutei(int i);
  CItem* GetItem(int i);
  CKunshu* GetKunshu(int i);
  CKunshu* FindFreeKunshu();
  CRank* GetRank(int i);
  CGameRecord* GetGameRecord(int i = 0);
  CShougun* GetShougun(int i);
  CToshi* GetToshi(int i);
  CSpot* GetSpot(int i);
  CPlayer* GetPlayer(int i);
  CHistory* GetHistory(int i);
  CNewBushou* GetNewBushou(int i);
  CNewItem* GetNewItem(int i);
  CNenpyou* GetNenpyou(int i);
  CSenjutsuBattle* GetSenjutsuBattle(int i);
  CBushou* GetPlayerBushou(int i);
  CBushou* GetCurrentPlayerBushou();
  CToshi* GetPlayerToshi(int i);
  CToshi* GetCurrentPlayerToshi();
  CKunshu* GetPlayerKunshu(int i);
  CKunshu* GetCurrentPlayerKunshu();
  CSoubi* GetSoubi(int i);
  CMeishou* GetMeishou(int i);
  CShougou* GetShougou(int i);

  // ---- information windows (through the keeper, app/DocSeams.h) ----
  CInfoWindowKeeper& GetInfoWindows() { return *m_infoWindows; }
  // Opens or closes; true when a window of the class now stands open.
  bool ShowInfoWindow(const char* windowClass, bool show);
  CWnd* FindInfoWindow(const char* windowClass);
  void CloseInfoWindows(bool remember);
  void RestoreInfoWindows();
  void SetInfoChanged(int typeCode, int refresh);
  // The focus setters: the keeper's object of the type code, marked changed
  // for the next idle pass; with a class name its window opens too.
  void FocusInfoWindow(int typeCode, CGameObject* object, const char* windowClass);
  void ShowGameRecordInfo(CGameRecord* record, const char* windowClass);
  void ShowWarButaiInfo(CGameObject* war, const char* windowClass);
  void ShowInfoWindowFor(CGameObject* unit, const char* windowClass);
  void ShowWarSakuryakuInfo(CGameObject* stratagem, const char* windowClass);
  void ShowIkkiBushouInfo(CGameObject* duellist, const char* windowClass);

  // ---- the windows of later subsystems (app/DocSeams.h) ----
  void ShowChronology(CBushou* bushou) override;
  void PlayCouncilScene(CKunshuSuccession& council) override;
  // Menu commands 33107 (the turn officer's missions), 33108 (his
  // chronology) and 34503 (handing the players' officers over).
  void OnBushouMissions();
  void OnChronology();
  void OnReassignPlayers();
  int IsReassignAllowed() const { return m_reassignAllowed; }

  // ---- command states ----
  void QueryCommandState(int command, int& enabled, CString& text, int ask);
  void StoreCommandState(int command, int enabled, const CString& text);
  bool GetCachedCommandState(int command, int& enabled, CString& text) const;

  // ---- profile ----
  static int MarkItemCollected(CItem* item);
  static int IsItemCollected(CItem* item);
  static int UnmarkItemCollected(CItem* item);
  static int MarkMeishouSeen(CMeishou* meishou);
  static int IsMeishouSeen(CMeishou* meishou);
  static int MarkEventSeen(int n);
  static int IsEventSeen(int n);
  static int MarkSenjutsuCleared(int n);
  static int IsSenjutsuCleared(int n);
  static int SetGameClear(int bit);
  static int IsGameClear(int mask);
  // The application's font n; none without an application.
  static CFont* GetAppFont(int n);

  // ---- display services ----
  // The picture message over the current dialog (the presenter,
  // world/Presenter.h, shows messages, speeches and questions).
  void ShowPictureMessage(int picture, const char* text, int sound);
  // The world's music changes go to the sound manager.
  // Scene music repeats until the caller restores the piece it replaced.
  int ChangeBGM(int piece) override { return ::ChangeBGM(piece, SOUND_LOOP); }
  // Document flag 0: the main sequence returns to the title (and clears
  // it there).
  void SetGameOver() override;
  bool IsGameOver() const override { return TestDocFlag(0); }
  // A departed officer stops being the current or the turn officer.
  void OnBushouLeft(CBushou* bushou) override;
  // A single choice among officers through the officer list dialog.
  CBushou* ChooseBushou(const char* caption, const CBushouList& list, const int* columns, int columnCount) override;

  // ---- information windows ----
  // The focus object of an information window's kind and the window to
  // open (by class name). The information-window keeper acts on these;
  // until it exists each request is recorded in `infoRequests`.
  void ShowBushouInfo(CBushou* bushou, const char* windowClass);
  void ShowItemInfo(CItem* item, const char* windowClass);
  void ShowKunshuInfo(CKunshu* kunshu, const char* windowClass);
  void ShowToshiInfo(CToshi* toshi, const char* windowClass);
  void ShowSoubiInfo(CSoubi* soubi, const char* windowClass);
  CGameObject* GetInfoFocus(int typeCode) const;
  std::vector<std::string> infoRequests;

  static void ShowPicture(int kind);
  static void ShowWarStatus(CObList* units, int kind);
  static void ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f);
  // The scene's result (the dialogue's); -1 without a view to play on.
  int PlayScene(CSceneScript* script, CSceneDialogue* dialogue);
  int PlaySceneEx(CSceneScript* script, CSceneDialogue* dialogue, int dim);

  // The wait before the frame closes (virtual milliseconds headless).
  static constexpr DWORD kCloseWaitMs = 2000;

 private:
  struct CommandState {
    int command;
    int enabled;
    CString text;
  };
  std::vector<CommandState> m_commandStates;
  CWnd* m_currentDialog = nullptr;
  std::unique_ptr<CGameData> m_data;
  std::unique_ptr<CMainSequenceProcess> m_root;
  int m_fullUpdate = 0;
  CBushou* m_turnBushou;
  CToshi* m_focusToshi;
  CBushou* m_currentBushou;
  DWORD m_flags = 0;
  int m_reassignAllowed = 0;
  void SetInfoFocus(int typeCode, CGameObject* object, const char* windowClass);
  std::unique_ptr<CInfoWindowKeeper> m_infoWindows;
};

// The main frame's active document when it is the game's.
CTavoDoc* GetActiveTavoDoc();

// The choosers of a force, a city and officers. Types 5 and 6 (and 7 for
// cities) follow the player's choice setting; the list dialog serves them
// all until the middle-map choosers exist. A cancelled choice answers the
// none entity (or 0).
CKunshu* SelectKunshu(const CKunshuList& forces, const char* caption, int type, CBushou* actingBushou, CTavoDoc* doc,
                      CWnd* parent);
CToshi* SelectToshi(const CToshiList& cities, const char* caption, int type, CBushou* actingBushou, CTavoDoc* doc,
                    CWnd* parent);
// Type 5 counts as 3; any other type than 3 answers 0 at once. tabA/tabB/
// tabC: the column ids, count and name of a first tab (none when tabA is null).
int SelectBushouList(CBushouList& chosen, const CBushouList& officers, int maxSelection, const char* caption,
                     const BYTE* tabA, int tabB, const char* tabC, int type, CWnd* parent);
// One treasure of the list in the list dialog (columns as above): the none
// treasure when cancelled.
CItem* SelectItemFromList(const CItemList& items, const char* caption, const BYTE* tabA, int tabB, const char* tabC,
                          CWnd* parent);
