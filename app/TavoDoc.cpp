/*
 * Joins the framework's frame and views to the game's task tree, the presentation services and the
 * profile kept by the application. Idle passes step the root task and then pass changed focuses on
 * to the views, while menu commands either run here, go down to that task or fall through to the
 * base class. The turn officer, the current officer and the focus city are held as pointers that
 * fall back to a none record instead of null, so they can be dereferenced without a check. The
 * choosers share one path that opens a dialog when windows are shown and otherwise reads a
 * scripted answer. Results from them need no null test either, as a cancel gives the none record
 * or 0.
 */
#include "app/TavoDoc.h"

#include "app/AppWindows.h"
#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/LogoView.h"
#include "app/MainFrame.h"
#include "app/Scene.h"
#include "app/TavoApp.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/RecordingDocLink.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CTavoDoc, CGameDoc)

// ---- display services ----

namespace {

// Building a std::string from a null pointer is undefined, so null captions and class names become
// empty text here first.
std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

void CTavoDoc::SetGameOver() { SetDocFlag(0); }
void CTavoDoc::OnBushouLeft(CBushou* bushou) {
  // Only the dead are let go. An officer who leaves his force or joins
  // another lives on, and a player's officer who resigns is still the one
  // whose turn it is: the lists he opens next are drawn as he sees them.
  if (!bushou || !bushou->IsDead()) return;
  // The pointers go back to the none record, not to null: GetCurrentBushou, GetSecondBushou and
  // SetTurnBushou call methods on them, the first two without a null test.
  if (m_currentBushou == bushou) m_currentBushou = NoneBushou();
  if (m_turnBushou == bushou) m_turnBushou = NoneBushou();
}

void CTavoDoc::ShowPictureMessage(int picture, const char* text, int sound) {
  AppServices().display->ShowPictureMessage(m_currentDialog, picture, text, sound);
}
void CTavoDoc::ShowPicture(int kind) { AppServices().display->ShowPicture(kind); }
void CTavoDoc::ShowWarStatus(CObList* units, int kind) {
  // A null or empty unit list shows nothing at all, not even the picture that otherwise comes
  // before the status.
  if (!units || units->IsEmpty()) return;
  ShowPicture(kind);
  AppServices().display->ShowWarStatus(units, kind);
}
void CTavoDoc::ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) {
  AppServices().display->ShowWarStatusEx(text, a, b, c, d, e, g, f);
}
// Headless, the recorder needs no view: the scene plays on the clock alone.
int CTavoDoc::PlayScene(CSceneScript* script, CSceneDialogue* dialogue) {
  CView* view = GetMainView();
  // Only a missing view together with real windows gives -1. The last two arguments below ask for
  // a stage scene with the dim value 1, where PlaySceneEx asks for an overlay and lets its caller
  // choose the dimming.
  if (!view && AppServices().display->ShowsWindows()) return -1;
  return AppServices().display->PlayScene(view, script, dialogue, false, 1);
}
int CTavoDoc::PlaySceneEx(CSceneScript* script, CSceneDialogue* dialogue, int dim) {
  CView* view = GetMainView();
  if (!view && AppServices().display->ShowsWindows()) return -1;
  return AppServices().display->PlayScene(view, script, dialogue, true, dim);
}

// ---- the document ----

CTavoDoc* GetActiveTavoDoc() {
  // Each dynamic_cast turns null or a foreign type into null, so a missing main window, a frame of
  // another kind or another document class all end in a null answer.
  CWnd* main = AfxGetMainWnd();
  auto* frame = dynamic_cast<CFrameWnd*>(main);
  return frame ? dynamic_cast<CTavoDoc*>(frame->GetActiveDocument()) : nullptr;
}

CTavoDoc::CTavoDoc()
    : m_data(std::make_unique<CGameData>()),
      m_turnBushou(NoneBushou()),
      m_focusToshi(NoneToshi()),
      m_currentBushou(NoneBushou()) {
  // A new document starts a new record, with nothing scripted.
  PresenterRecord().Restart();
  // The root task receives this document only in the constructor body, when the game data and the
  // three none pointers are already in place. The window keeper is still null at this point, so
  // nothing run by the task's constructor may use it.
  m_root = std::make_unique<CMainSequenceProcess>(this);
  m_infoWindows = AppServices().infoWindows->MakeKeeper();
}

CTavoDoc::~CTavoDoc() {
  // The global pointer is cleared only while it still names this document; another document
  // registered since then keeps its place.
  if (GetGameDoc() == this) SetGameDoc(nullptr);
  // The order is fixed by hand instead of following the member declarations. The game data goes
  // first, so GetGameData() already answers null while the root task and the keeper are destroyed.
  m_data.reset();
  m_root.reset();
  m_infoWindows.reset();
}

BOOL CTavoDoc::OnNewDocument() {
  const BOOL ok = CGameDoc::OnNewDocument();
  // Record ids are set up only once the base class has accepted the new document; on failure the
  // data stays as the constructor left it.
  if (ok) m_data->InitRecordIds();
  return ok;
}

int CTavoDoc::BroadcastPaletteMessage(UINT message, WPARAM wParam, LPARAM lParam, int key) {
  // The information windows hear it first.
  m_infoWindows->BroadcastPalette(message, wParam, lParam);
  return CGameDoc::BroadcastPaletteMessage(message, wParam, lParam, key);
}

void CTavoDoc::OnIdleStep() {
  // The task steps before the change marks are read, so a focus changed by this step reaches the
  // views in the same pass and not one pass later.
  if (m_root) m_root->Step();
  // The visual objects of each changed focus are made again, officers
  // before cities. Objects are keyed by the type code and the entity's id
  // (-1 for none).
  for (int typeCode : {int{TYPE_BUSHOU}, int{TYPE_TOSHI}, int{TYPE_KUNSHU}, int{TYPE_GAMERECORD}, 11, 12, 26})
    if (m_infoWindows->IsChanged(typeCode)) {
      // Type 26 is dispatched without asking the keeper for a focus, so its id is always -1. For
      // the other types -1 means that nothing is focused.
      CGameObject* focus = typeCode == 26 ? nullptr : m_infoWindows->GetFocus(typeCode);
      DispatchVOCommand(3, typeCode, focus ? focus->GetId() : -1, 0, kMainViewKey);
    }
  // The marks may be cleared only after the loop has read them, or the views would miss the
  // change.
  m_infoWindows->ClearChanges();
  // Several SetAllDirty calls between two passes set the same flag and so cost a single full
  // update.
  if (m_fullUpdate) {
    DispatchVOCommand(0, 0, 0, 0, kMainViewKey);
    m_fullUpdate = 0;
  }
}

// The answer is 1 whether or not a root task was there to hear the notice, so it can't be used to
// tell if it was delivered.
int CTavoDoc::NotifyTask(int code, LPARAM a, LPARAM b) {
  if (m_root) m_root->SendNotify(code, a, b);
  return 1;
}
void CTavoDoc::SendTaskParam(int value) {
  if (m_root) m_root->SendParam(value);
}
int CTavoDoc::SendTaskCommand(int a, LPARAM b, LPARAM c) { return m_root ? m_root->SendCommand(a, b, c) : 0; }

// The previous dialog is handed back so that a caller opening a nested one can restore it
// afterwards. The pointer is not owned here.
CWnd* CTavoDoc::SetCurrentDialog(CWnd* dialog) {
  CWnd* old = m_currentDialog;
  m_currentDialog = dialog;
  return old;
}

// The answer is the post's result when the turn passes from a player's
// officer to the computer's, else 0, also when it passes between two players'
// officers: no caller reads it, and only the first case has anything to tell.
int CTavoDoc::SetTurnBushou(CBushou* bushou) {
  CBushou* old = m_turnBushou;
  m_turnBushou = bushou ? bushou : NoneBushou();
  // The test looks at the stored officer, not the argument: a null argument has become the none
  // record by now, so IsPlayer() can be called on it.
  if (old && old->IsValid() && old->IsPlayer() && !m_turnBushou->IsPlayer()) {
    CView* view = GetMainView();
    return view ? view->PostMessage(WM_COMMAND, 1920, 0) : 0;
  }
  return 0;
}

void CTavoDoc::SetFocusToshi(CToshi* toshi) {
  CToshi* old = m_focusToshi;
  m_focusToshi = toshi ? toshi : NoneToshi();
  // Comparing after null has been replaced means that clearing an already empty focus posts
  // nothing. The message is posted, not sent, so this returns before the view handles it.
  if (old != m_focusToshi)
    if (CView* view = GetMainView()) view->PostMessage(WM_COMMAND, 1900, 0);
}

CBushou* CTavoDoc::SetCurrentBushou(CBushou* bushou) {
  // A null or invalid officer is refused and the current one stays. The none record returned then
  // does not say who is current; TakeCurrentBushou is the way to clear him.
  if (!bushou || !bushou->IsValid()) return NoneBushou();
  CBushou* old = m_currentBushou;
  m_currentBushou = bushou;
  return old;
}

CBushou* CTavoDoc::TakeCurrentBushou() {
  CBushou* old = m_currentBushou;
  m_currentBushou = NoneBushou();
  return old;
}

// Here the none record is turned into null, so users of these two getters must test for null,
// unlike users of GetTurnBushou.
CBushou* CTavoDoc::GetCurrentBushou() { return m_currentBushou->IsValid() ? m_currentBushou : nullptr; }
CBushou* CTavoDoc::GetSecondBushou() { return m_turnBushou->IsValid() ? m_turnBushou : nullptr; }

int CTavoDoc::SetReassignAllowed(int value) {
  const int old = m_reassignAllowed;
  m_reassignAllowed = value;
  return old;
}

void CTavoDoc::QueryCommandState(int command, int& enabled, CString& text, int ask) {
  // Without `ask` the cache alone answers. On a miss `enabled` and `text` keep what the caller put
  // in them, so they should hold sensible defaults beforehand.
  if (!ask) {
    GetCachedCommandState(command, enabled, text);
    return;
  }
  if (m_root) m_root->QueryCommand(command, enabled, text);
  // What the task left in the two values is cached for later calls without `ask`. With no root
  // task, the caller's own values are what gets stored.
  StoreCommandState(command, enabled, text);
}

void CTavoDoc::StoreCommandState(int command, int enabled, const CString& text) {
  // An existing entry is overwritten in place, which keeps one entry per command; the lookup stops
  // at the first match and relies on that.
  for (CommandState& s : m_commandStates)
    if (s.command == command) {
      s.enabled = enabled;
      s.text = text;
      return;
    }
  m_commandStates.push_back({command, enabled, text});
}

bool CTavoDoc::GetCachedCommandState(int command, int& enabled, CString& text) const {
  for (const CommandState& s : m_commandStates)
    if (s.command == command) {
      enabled = s.enabled;
      text = s.text;
      return true;
    }
  return false;
}

// ---- profile ----

int CTavoDoc::MarkItemCollected(CItem* item) {
  CTavoApp* app = GetTavoApp();
  // Flags are indexed by entity id, so the none record is turned away before its id is used. A 0
  // can therefore also mean that there was no application or no valid item.
  return (app && item && item->IsValid()) ? app->SetItemFlag(item->GetId()) : 0;
}
int CTavoDoc::IsItemCollected(CItem* item) {
  CTavoApp* app = GetTavoApp();
  return (app && item && item->IsValid()) ? app->TestItemFlag(item->GetId()) : 0;
}
int CTavoDoc::UnmarkItemCollected(CItem* item) {
  CTavoApp* app = GetTavoApp();
  return (app && item) ? app->ClearItemFlag(item->GetId()) : 0;
}
int CTavoDoc::MarkMeishouSeen(CMeishou* meishou) {
  CTavoApp* app = GetTavoApp();
  return (app && meishou && meishou->IsValid()) ? app->SetMeishouFlag(meishou->GetId()) : 0;
}
int CTavoDoc::IsMeishouSeen(CMeishou* meishou) {
  CTavoApp* app = GetTavoApp();
  return (app && meishou && meishou->IsValid()) ? app->TestMeishouFlag(meishou->GetId()) : 0;
}
int CTavoDoc::MarkEventSeen(int n) {
  CTavoApp* app = GetTavoApp();
  return app ? app->SetEventFlag(n) : 0;
}
int CTavoDoc::IsEventSeen(int n) {
  CTavoApp* app = GetTavoApp();
  return app ? app->TestEventFlag(n) : 0;
}
int CTavoDoc::MarkSenjutsuCleared(int n) {
  CTavoApp* app = GetTavoApp();
  return app ? app->SetSenjutsuFlag(n) : 0;
}
int CTavoDoc::IsSenjutsuCleared(int n) {
  CTavoApp* app = GetTavoApp();
  return app ? app->TestSenjutsuFlag(n) : 0;
}
int CTavoDoc::SetGameClear(int bit) {
  CTavoApp* app = GetTavoApp();
  return app ? app->SetGameClear(bit) : 0;
}
int CTavoDoc::IsGameClear(int mask) {
  CTavoApp* app = GetTavoApp();
  return app ? app->TestGameClear(mask) : 0;
}
CFont* CTavoDoc::GetAppFont(int n) {
  CTavoApp* app = GetTavoApp();
  return app ? static_cast<CFont*>(app->GetFont(n)) : nullptr;
}

// ---- closing and commands ----

BOOL CTavoDoc::CanCloseFrame(CFrameWnd* frame) {
  static bool closing = false;  // the wait below pumps messages: no second close meanwhile
  if (closing) return FALSE;
  CTavoApp* app = GetTavoApp();
  if (app && !app->IsCloseEnabled()) return FALSE;
  // Document flag 1 skips the question. Otherwise the wording depends on whether the document was
  // modified, and Cancel leaves everything as it was, because no window or sound has been touched
  // yet.
  if (!TestDocFlag(1)) {
    const char* text = GetMessageText(IsModified() ? 4086 : 4088, 0);
    if (AfxMessageBox(text, MB_OKCANCEL) == IDCANCEL) return FALSE;
  }
  closing = true;
  CloseInfoWindows(false);
  if (auto* main = dynamic_cast<CMainFrame*>(frame)) main->SwitchView(RUNTIME_CLASS(CLogoView));
  StopSE(-1);
  ::ChangeBGM(-1, 1);
  // Sound fades while the logo shows; input and painting go on meanwhile.
  PumpMessagesFor(kCloseWaitMs + 1);
  // The flag is static and so shared by all documents; left set, it would refuse every later
  // close.
  closing = false;
  return TRUE;
}

BOOL CTavoDoc::OnCmdMsg(UINT id, int code) {
  // Only code 0 is handled here; other notifications for the same ids go to the base class.
  // Returning TRUE below ends the routing, even when no application was there to show the help.
  if (code != 0) return CGameDoc::OnCmdMsg(id, code);
  switch (id) {
    case 33001:
      SendTaskParam(33001);
      return TRUE;
    case 33203:  // the settings
      AppServices().windows->RunSettings(nullptr);
      return TRUE;
    case 33301:  // the help books
    case 33302:
      if (CTavoApp* app = GetTavoApp()) id == 33301 ? app->ShowHelpContext() : app->ShowHelpFinder();
      return TRUE;
    case 33107:
      OnBushouMissions();
      return TRUE;
    case 33108:
      OnChronology();
      return TRUE;
    case 34503:
      OnReassignPlayers();
      return TRUE;
    default:
      break;
  }
  return CGameDoc::OnCmdMsg(id, code);
}

// ---- list choosers ----

namespace {

// The chooser of a list's kind: the dialog when installed, else the
// document's display script (an index into the list, -1 Cancel).
int ChooseThrough(CGameObjectList& chosen, const CGameObjectList& list, int maxSelection, const char* caption,
                  const BYTE* ids, int count, const char* tabName, CWnd* parent, const char* what) {
  // Emptied before anything else, so a cancel or a failed call can't leave an earlier choice in
  // the result.
  chosen.RemoveAll();
  if (AppServices().display->ShowsWindows())
    return AppServices().listChooser->ChooseFromList(chosen, list, maxSelection, caption, ids, count, tabName, parent);
  if (!GetGameDoc()) return 0;
  PresenterRecord().Record({what, Text(caption), {}, {list.GetCount()}});
  const int i = PresenterRecord().NextAnswer(0);
  // With three entries the answers 0 to 2 pick one, while -1 and 3 count as a cancel; an empty
  // list accepts no answer. This path picks one entry at most, whatever `maxSelection` allows.
  if (i < 0 || i >= list.GetCount()) return 0;
  chosen.AddTail(list.GetAt(i));
  return 1;
}

// Types 5 to 7 as the player set them; 0 (the middle map) or 3 (a list).
// Types 5 to 7 follow the player's setting: the map dialog (0) or the
// list (3). On the map, type 6 turns on the dialog's first option and,
// for cities, type 7 its second.
int ResolveChoiceType(int type, CTavoDoc* doc, bool forces, int* options) {
  *options = 0;
  // Forces have no type 7. It comes back unchanged for them, and SelectOne then rejects it, since
  // it accepts only 0 and 3.
  const int last = forces ? 6 : 7;
  if (type < 5 || type > last) return type;
  if (!doc || !doc->GetGameData()) return 0;
  CGameRecord* record = doc->GetGameData()->GetGameRecord();
  const BOOL set = forces ? record->IsKunshuChoiceFlagSet() : record->IsToshiChoiceFlagSet();
  // The list setting is tested before the options are set, so they stay 0 for a list. Type 6, for
  // example, gives 3 with options 0 when the flag is set, and 0 with kMapAnimate when it is clear.
  if (set) return 3;
  if (type == 6) *options = CDocMapChooser::kMapAnimate;
  if (type == 7) *options = CDocMapChooser::kMapMarkUngoverned;
  return 0;
}

// Shared by the force and city choosers. The casts to T are unchecked, so `list` must hold objects
// of type T; `none` is returned for a cancel and for a type that can't be served.
template <class T>
T* SelectOne(const CGameObjectList& list, const char* caption, int type, CBushou* acting, CTavoDoc* doc, CWnd* parent,
             bool forces, T* none, const char* what) {
  int options = 0;
  type = ResolveChoiceType(type, doc, forces, &options);
  if (type != 0 && type != 3) return none;
  const bool asPlayer = doc && acting && acting->IsValid() && acting->IsPlayer();
  // The acting player's officer is current only while the chooser is open. There must be no return
  // between here and TakeCurrentBushou below, or he would stay current. Afterwards the none record
  // is current, not whoever was there before.
  if (asPlayer) doc->SetCurrentBushou(acting);
  // Type 0 chooses on the middle map when its dialogs are installed;
  // otherwise (and headless) as the list chooser does.
  T* picked = none;
  if (type == 0 && AppServices().display->ShowsWindows()) {
    if (CGameObject* on = AppServices().mapChooser->ChooseOnMap(list, caption, parent, options))
      picked = static_cast<T*>(on);
  } else {
    CGameObjectList chosen(list.GetTypeCode(), 10);
    const int ok = ChooseThrough(chosen, list, 1, caption, nullptr, 0, nullptr, parent, what);
    if (ok == 1 && !chosen.IsEmpty()) picked = static_cast<T*>(chosen.GetHead());
  }
  if (asPlayer) doc->TakeCurrentBushou();
  return picked;
}

}  // namespace

CBushou* CTavoDoc::ChooseBushou(const char* caption, const CBushouList& list, const int* columns, int columnCount) {
  if (!AppServices().display->ShowsWindows()) return CRecordingDocLink::ChooseFromScript(caption, list);
  std::vector<BYTE> ids;
  // Column ids travel as bytes, so values outside 0 to 255 are dropped and the count is taken from
  // what remains: {3, 300, 12} becomes {3, 12} with count 2. A null `columns` or an empty result
  // asks for no extra tab.
  for (int i = 0; columns && i < columnCount; ++i)
    if (columns[i] >= 0 && columns[i] < 256) ids.push_back(static_cast<BYTE>(columns[i]));
  CBushouList chosen(10);
  const int ok = AppServices().listChooser->ChooseFromList(chosen, list, 1, caption, ids.empty() ? nullptr : ids.data(),
                                                           static_cast<int>(ids.size()), "情報", nullptr);
  return ok == 1 && !chosen.IsEmpty() ? chosen.GetHead() : NoneBushou();
}

CKunshu* SelectKunshu(const CKunshuList& forces, const char* caption, int type, CBushou* acting, CTavoDoc* doc,
                      CWnd* parent) {
  // The `true` selects the force setting of the game record and limits the setting-driven types to
  // 5 and 6; SelectToshi passes `false` for the city setting and types 5 to 7.
  return SelectOne<CKunshu>(forces, caption, type, acting, doc, parent, true, NoneKunshu(), "select-kunshu");
}

CToshi* SelectToshi(const CToshiList& cities, const char* caption, int type, CBushou* acting, CTavoDoc* doc,
                    CWnd* parent) {
  return SelectOne<CToshi>(cities, caption, type, acting, doc, parent, false, NoneToshi(), "select-toshi");
}

int SelectBushouList(CBushouList& chosen, const CBushouList& officers, int maxSelection, const char* caption,
                     const BYTE* tabA, int tabB, const char* tabC, int type, CWnd* parent) {
  if (type == 5) type = 3;
  if (type != 3) return 0;
  // The choice is gathered in a local list and copied only on success, so after a cancel the
  // caller's `chosen` still holds its old contents.
  CBushouList picked(10);
  if (ChooseThrough(picked, officers, maxSelection, caption, tabA, tabA ? tabB : 0, tabC, parent,
                    "select-bushou-list") != 1)
    return 0;
  chosen.CopyFrom(&picked);
  return 1;
}

CItem* SelectItemFromList(const CItemList& items, const char* caption, const BYTE* tabA, int tabB, const char* tabC,
                          CWnd* parent) {
  CItemList picked(10);
  // The list is tested as well as the answer, because GetHead needs at least one element. `tabB`
  // is ignored when `tabA` is null.
  if (ChooseThrough(picked, items, 1, caption, tabA, tabA ? tabB : 0, tabC, parent, "select-item") != 1 ||
      picked.IsEmpty())
    return NoneItem();
  return picked.GetHead();
}

// ---- information windows ----

void CTavoDoc::SetInfoFocus(int typeCode, CGameObject* object, const char* windowClass) {
  // Codes 0 to 26 are accepted; others are dropped without a request being recorded. GetInfoFocus
  // uses the same bounds and answers null outside them.
  if (typeCode < 0 || typeCode >= 27) return;
  FocusInfoWindow(typeCode, object, windowClass);
  // City 12 under type 8 with no window class is recorded as "info|8|12|"; a null object gives -1
  // in place of the id.
  infoRequests.push_back("info|" + std::to_string(typeCode) + "|" + std::to_string(object ? object->GetId() : -1) +
                         "|" + Text(windowClass));
  // The log keeps the latest 256 requests, dropping the oldest, so it can't grow without limit
  // over a long game.
  if (infoRequests.size() > 256) infoRequests.erase(infoRequests.begin());
}

CGameObject* CTavoDoc::GetInfoFocus(int typeCode) const {
  return typeCode >= 0 && typeCode < 27 ? m_infoWindows->GetFocus(typeCode) : nullptr;
}

// Each of these wrappers ties an entity class to its type code. The keeper gives the focus back as
// a plain CGameObject, so the code is what tells a reader of GetInfoFocus which class to expect.
void CTavoDoc::ShowBushouInfo(CBushou* bushou, const char* windowClass) { SetInfoFocus(1, bushou, windowClass); }
void CTavoDoc::ShowItemInfo(CItem* item, const char* windowClass) { SetInfoFocus(4, item, windowClass); }
void CTavoDoc::ShowKunshuInfo(CKunshu* kunshu, const char* windowClass) { SetInfoFocus(3, kunshu, windowClass); }
void CTavoDoc::ShowToshiInfo(CToshi* toshi, const char* windowClass) { SetInfoFocus(8, toshi, windowClass); }
void CTavoDoc::ShowSoubiInfo(CSoubi* soubi, const char* windowClass) { SetInfoFocus(15, soubi, windowClass); }
