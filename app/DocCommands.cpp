// The document's entity accessors, its information-window operations, its
// questions and the menu commands that open windows of other subsystems.
#include <algorithm>

#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"

// ---- entity accessors ----

#define TAVO_DOC_ACCESSOR(Type, Name) \
  Type* CTavoDoc::Name(int i) { return m_data->Name(i); }
// The index goes to the game data unchecked, so the data decides what an index out of range gives.
TAVO_DOC_ACCESSOR(CBushou, GetBushou)
TAVO_DOC_ACCESSOR(CBushou, GetExtraBushou)
TAVO_DOC_ACCESSOR(CShuu, GetShuu)
TAVO_DOC_ACCESSOR(CKoutei, GetKoutei)
TAVO_DOC_ACCESSOR(CItem, GetItem)
TAVO_DOC_ACCESSOR(CKunshu, GetKunshu)
TAVO_DOC_ACCESSOR(CRank, GetRank)
TAVO_DOC_ACCESSOR(CGameRecord, GetGameRecord)
TAVO_DOC_ACCESSOR(CShougun, GetShougun)
TAVO_DOC_ACCESSOR(CToshi, GetToshi)
TAVO_DOC_ACCESSOR(CSpot, GetSpot)
TAVO_DOC_ACCESSOR(CPlayer, GetPlayer)
TAVO_DOC_ACCESSOR(CHistory, GetHistory)
TAVO_DOC_ACCESSOR(CNewBushou, GetNewBushou)
TAVO_DOC_ACCESSOR(CNewItem, GetNewItem)
TAVO_DOC_ACCESSOR(CNenpyou, GetNenpyou)
TAVO_DOC_ACCESSOR(CSenjutsuBattle, GetSenjutsuBattle)
TAVO_DOC_ACCESSOR(CBushou, GetPlayerBushou)
TAVO_DOC_ACCESSOR(CToshi, GetPlayerToshi)
TAVO_DOC_ACCESSOR(CKunshu, GetPlayerKunshu)
TAVO_DOC_ACCESSOR(CSoubi, GetSoubi)
TAVO_DOC_ACCESSOR(CMeishou, GetMeishou)
TAVO_DOC_ACCESSOR(CShougou, GetShougou)
#undef TAVO_DOC_ACCESSOR
CKunshu* CTavoDoc::FindFreeKunshu() { return m_data->FindFreeKunshu(); }
CBushou* CTavoDoc::GetCurrentPlayerBushou() { return m_data->GetCurrentPlayerBushou(); }
CToshi* CTavoDoc::GetCurrentPlayerToshi() { return m_data->GetCurrentPlayerToshi(); }
CKunshu* CTavoDoc::GetCurrentPlayerKunshu() { return m_data->GetCurrentPlayerKunshu(); }

// ---- information windows ----

bool CTavoDoc::ShowInfoWindow(const char* windowClass, bool show) {
  // True only when the keeper really has a window to show; closing answers false, as does a class
  // for which no window opens.
  if (show) return m_infoWindows->Open(windowClass, false) != nullptr;
  m_infoWindows->Close(windowClass);
  return false;
}
CWnd* CTavoDoc::FindInfoWindow(const char* windowClass) { return m_infoWindows->Find(windowClass); }
// Each request is also noted in `infoRequests` for the headless tests.
void CTavoDoc::CloseInfoWindows(bool remember) {
  RecordBounded(infoRequests, std::string(remember ? "close-remember" : "close"));
  m_infoWindows->CloseAll(remember);
}
void CTavoDoc::RestoreInfoWindows() {
  RecordBounded(infoRequests, std::string("restore"));
  m_infoWindows->Restore();
}
void CTavoDoc::SetInfoChanged(int typeCode, int refresh) {
  // Marked before the optional refresh, so that a keeper which looks at its marks while redrawing
  // already finds this type among them.
  m_infoWindows->MarkChanged(typeCode);
  if (refresh) m_infoWindows->Refresh();
}

// The focus of a type code changes now; the views follow at the next idle
// pass. With a class, its window opens too.
void CTavoDoc::FocusInfoWindow(int typeCode, CGameObject* object, const char* windowClass) {
  m_infoWindows->SetFocus(typeCode, object);
  m_infoWindows->MarkChanged(typeCode);
  // A null or empty class name moves the focus without opening a window. The second argument is
  // true only when no dialog is current.
  if (windowClass && *windowClass) m_infoWindows->Open(windowClass, !HasCurrentDialog());
}
void CTavoDoc::ShowGameRecordInfo(CGameRecord* record, const char* windowClass) {
  FocusInfoWindow(TYPE_GAMERECORD, record, windowClass);
}
// The codes 11 to 14 used from here on must stay within the keeper's range of 0 to 26, because it
// silently ignores a focus or a mark for any other code.
void CTavoDoc::ShowWarButaiInfo(CGameObject* war, const char* windowClass) { FocusInfoWindow(11, war, windowClass); }
void CTavoDoc::ShowInfoWindowFor(CGameObject* unit, const char* windowClass) { FocusInfoWindow(12, unit, windowClass); }
void CTavoDoc::ShowWarSakuryakuInfo(CGameObject* stratagem, const char* windowClass) {
  FocusInfoWindow(13, stratagem, windowClass);
}
void CTavoDoc::ShowIkkiBushouInfo(CGameObject* duellist, const char* windowClass) {
  FocusInfoWindow(14, duellist, windowClass);
}

// ---- questions and the windows of later subsystems ----

void CTavoDoc::ShowChronology(CBushou* bushou) { AppServices().officerDialogs->ShowChronology(*this, bushou, nullptr); }

void CTavoDoc::PlayCouncilScene(CKunshuSuccession& council) { AppServices().councilScene->Play(*this, council); }

// ---- menu commands ----

void CTavoDoc::OnBushouMissions() { AppServices().officerDialogs->ShowMissions(*this, m_turnBushou, AfxGetMainWnd()); }

void CTavoDoc::OnChronology() { AppServices().officerDialogs->ShowChronology(*this, m_turnBushou, AfxGetMainWnd()); }

namespace {

// The texts of the players' reassignment.
constexpr const char* kReassignCaption = "可以改變擔當武將的狀況";
constexpr const char* kAddPlayers = "追加玩家擔當武將";
constexpr const char* kHandOverSome = "電腦處置指定武將";
constexpr const char* kHandOverAll = "電腦處置全部武將";
constexpr const char* kStop = "中止";
// 請重新選擇擔當武將（最多%d人）。
constexpr const char* kChooseAdded = "請重新選擇擔當武將（最多%d人）。";
// 請選擇由電腦處置的武將。
constexpr const char* kChooseHandedOver = "請選擇由電腦處置的武將。";
// 由電腦處置全部武將，\n觀看結果嗎？
constexpr const char* kConfirmAll = "由電腦處置全部武將，\n觀看結果嗎？";

// The officer list dialog chooses in the running game; without it the
// display script answers: an index into the list, -1 (or an index outside
// it) for Cancel.
int ChooseOfficers(CBushouList& chosen, const CBushouList& officers, int maxSelection, const char* caption) {
  // Emptied before either way of asking, so that a cancelled scripted choice leaves no officers
  // from an earlier use of the list.
  chosen.RemoveAll();
  if (AppServices().display->ShowsWindows())
    return SelectBushouList(chosen, officers, maxSelection, caption, nullptr, 0, nullptr, 3, nullptr);
  PresenterRecord().Record({"officers", PresentedText(caption), {}, {officers.GetCount(), maxSelection}});
  const int i = PresenterRecord().NextAnswer(-1);
  // An answer outside the list counts as Cancel and gives 0. Otherwise exactly one officer is
  // chosen, whatever maxSelection allows, and the 1 returned is the value the callers test for.
  if (i < 0 || i >= officers.GetCount()) return 0;
  chosen.AddTail(officers.GetAt(i));
  return 1;
}

}  // namespace

// Goes on only if reassignment is allowed, the game record is valid and the root's QueryBusy()
// gives non-zero. The active officers are split into players and candidates, and the menu offers
// just what these two lists make possible. Adding players fills the slots inside its own case and
// returns; the two ways of handing over only collect officers in handedOver, which the loop at the
// end releases.
void CTavoDoc::OnReassignPlayers() {
  if (!m_reassignAllowed || !IsValidGameRecord(m_data->GetGameRecord()) || !m_root || !m_root->QueryBusy()) return;
  CBushouList players(10), candidates(100);
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = m_data->GetBushou(i);
    if (!IsValidBushou(b) || !b->IsActive()) continue;
    (b->IsPlayer() ? players : candidates).AddTail(b);
  }
  // The number of player slots still open, held at 0 should the players ever outnumber the slots.
  // With none open the candidates are dropped, which also keeps the entry for adding players out
  // of the menu.
  const int free = std::max(kPlayerCount - players.GetCount(), 0);
  if (free == 0) candidates.RemoveAll();

  std::vector<std::string> items;
  std::vector<int> codes;
  // Texts and codes grow together, so that a position in the menu can be turned back into its
  // action when entries are left out. Without candidates the menu holds the codes 1, 2 and 3, and
  // index 0 then means code 1, not code 0.
  auto offer = [&](const char* text, int code) {
    items.emplace_back(text);
    codes.push_back(code);
  };
  if (!candidates.IsEmpty()) offer(kAddPlayers, 0);
  if (!players.IsEmpty()) {
    offer(kHandOverSome, 1);
    offer(kHandOverAll, 2);
  }
  offer(kStop, 3);
  const char* caption = kReassignCaption;
  int index = 0;
  if (AppServices().display->ShowsWindows()) {
    // The game's common choice window (frame 4313, buttons 3356): it has no
    // parent, unless a dialog of the game is open, over which it then stays.
    index = Services().presenter->AskChoice(caption, items);
  } else {
    PresenterRecord().Record(CRecordingPresenter::ChoiceEntry(caption, items));
    // The index passed here is that of the stop entry, which is always offered last.
    index = PresenterRecord().NextAnswer(static_cast<int>(items.size()) - 1);
  }
  // An index outside the menu ends the command with nothing changed. The check also protects the
  // lookup in codes below.
  if (index < 0 || index >= static_cast<int>(items.size())) return;

  CBushouList handedOver(10);
  switch (codes[static_cast<std::size_t>(index)]) {
    case 0: {
      // Limited by both the open slots and the officers available: with 3 slots open and 2
      // candidates, at most 2 can be chosen, and the prompt says so.
      const int most = std::min(free, candidates.GetCount());
      CString prompt;
      prompt.Format(kChooseAdded, most);
      CBushouList chosen(10);
      if (ChooseOfficers(chosen, candidates, most, prompt) != 1) return;
      int taken = 0;
      for (CGameObject* e : chosen) {
        // Holds the limit even if the chooser hands back more officers than it was asked for.
        if (taken++ >= most) break;
        for (int slot = 0; slot < kPlayerCount; ++slot) {
          CPlayer* p = m_data->GetPlayer(slot);
          // A slot with a valid officer is taken. An officer placed in an earlier round fills his
          // slot, so the next one moves on to the following open slot, and the break below keeps
          // each officer to a single slot.
          if (IsValidBushou(p->GetBushou())) continue;
          p->Reset();
          p->SetBushou(static_cast<CBushou*>(e));
          p->ResetForOfficer();
          break;
        }
      }
      return;
    }
    case 1: {
      CBushouList chosen(10);
      // Any number of them may go back to the computer at once.
      if (ChooseOfficers(chosen, players, players.GetCount(), kChooseHandedOver) != 1) return;
      // Copied because chosen ends with this case, while the release loop runs after the switch.
      handedOver.CopyFrom(&chosen);
      break;
    }
    case 2:
      // Handing over every player is confirmed first; a refusal leaves all the slots as they were.
      if (!Services().presenter->AskOkCancel(kConfirmAll)) return;
      handedOver.CopyFrom(&players);
      break;
    default:
      return;
  }
  bool turnOfficerHandedOver = false;
  for (CGameObject* e : handedOver) {
    auto* b = static_cast<CBushou*>(e);
    // An officer who is no longer a player has no slot to release, so his player index must not be
    // used.
    if (!b->IsPlayer()) continue;
    // Only noted here, so that the task is not told in the middle of the loop.
    if (b == m_turnBushou) turnOfficerHandedOver = true;
    m_data->GetPlayer(b->GetPlayerIndex())->ReleaseSlot();
  }
  // Sent once, after the last slot has been released, so the task finds the players as they will
  // stay. If the officer whose turn it is was not handed over, nothing is sent.
  if (turnOfficerHandedOver) NotifyTask(32774, 0, 0);
}
