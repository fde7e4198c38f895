/*
 * Drives a human officer's turn as a state machine around the main map. Start opens the map on the
 * officer and leaves m_state at kStart; the first Run turns that into kAwaitCommand, the one state
 * in which OnParam takes a choice. A command, save or load starts a child task and sets the state
 * that tells a later Run how to read GetChildResult. Run then waits again, gives control back to
 * the parent or replaces the task chain, and OnEnd maps the last state to a result code. The
 * lookup table from command id to maker is built here too.
 */
#include "mainmap/PlayerStrategy.h"

#include <map>

#include "app/ApplicationServices.h"
#include "app/DocSeams.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "mainmap/MainMapServices.h"
#include "mainmap/MainMapView.h"
#include "ui/SlotDlg.h"
#include "ui/ToshiEditDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

namespace {

// The ids have gaps, so a range test would not do: 33522 and 33524 are listed, 33523 is not. A
// maker registered under an id that is not listed here is dropped by the CPlayerCommandTable
// constructor.
constexpr int kPlayerCommandIds[] = {
    33500, 33501, 33502, 33503, 33504, 33505, 33506, 33520, 33521, 33522, 33524, 33525, 33526, 33540,
    33541, 33542, 33543, 33544, 33560, 33561, 33562, 33563, 33564, 33565, 33580, 33581, 33582, 33583,
    33584, 33585, 33586, 33587, 33588, 33600, 33601, 33602, 33603, 33604, 33605, 33606, 33620, 33640,
    33700, 33701, 33702, 33703, 33704, 33720, 33721, 33722, 33723, 33740, 33741, 33742, 33743, 33744,
    33745, 33746, 33747, 33748, 33749, 33750};

class CGamePlayerTurns final : public CPlayerTurns {
 public:
  CTask* MakeTurn(CTask* parent, CBushou* officer) override { return new CPlayerStrategy(parent, officer); }
};

CTavoDoc* Doc() { return GetActiveTavoDoc(); }

// BushouRankKey reads a list argument block, so a single officer is wrapped in one: his pointer in
// the first slot, zero in the second.
int RankKey(CBushou* b) {
  ListArg block[2] = {reinterpret_cast<ListArg>(b), 0};
  return BushouRankKey(block);
}

}  // namespace

// Assigning through the index overwrites an earlier entry, where an insert would keep it. With
// 33500 given as A in the first list and B in the second, Find(33500) answers B.
CPlayerCommandTable::CPlayerCommandTable(std::initializer_list<std::span<const PlayerCommandEntry>> lists) {
  for (std::span<const PlayerCommandEntry> list : lists)
    for (const PlayerCommandEntry& e : list)
      if (IsPlayerCommandId(e.id)) m_makers[e.id] = e.make;
}

PlayerCommandMaker CPlayerCommandTable::Find(int id) const {
  auto it = m_makers.find(id);
  return it == m_makers.end() ? nullptr : it->second;
}

// The empty braces pass an empty set of lists, so Find answers null for every id. The static
// object lives until the program ends, so the reference may be kept.
const CPlayerCommandMakers& NoPlayerCommands() {
  static const CPlayerCommandTable none{};
  return none;
}

bool IsPlayerCommandId(int id) {
  for (int v : kPlayerCommandIds)
    if (v == id) return true;
  return false;
}

// EditBushou answers 0, the count for no confirmed edit, without opening anything; only the city
// list really runs.
CPlayerEditors& PlainPlayerEditors() {
  class CPlain final : public CPlayerEditors {
   public:
    int EditBushou(CTavoDoc*, CWnd*) override { return 0; }
    int EditToshi(CTavoDoc* doc, CWnd* parent) override { return RunToshiEditor(doc, parent); }
  };
  static CPlain editors;
  return editors;
}

CPlayerTurns& GamePlayerTurns() {
  static CGamePlayerTurns turns;
  return turns;
}

// The remembered city starts as the none object. OnParam overwrites it with the officer's city
// whenever a command is started.
CPlayerStrategy::CPlayerStrategy(CTask* parent, CBushou* officer)
    : CBushouStrategy(parent, STRATEGY_PLAYER, officer), m_rememberedCity(NoneToshi()) {}

// Run asks this again after each command, because a command can leave the officer invalid,
// inactive or no longer a player's. The validity test stands before the member calls, which are
// skipped when it fails.
bool CPlayerStrategy::Check(int arg) {
  CBushou* b = GetBushou();
  return CBushouStrategy::Check(arg) && IsValidBushou(b) && b->IsPlayer() && b->IsActive();
}

// Fails without a main map view, as the turn has nowhere to take choices from. The focus city is
// moved to the officer's before the view starts the turn, so the document already points at his
// city by then.
bool CPlayerStrategy::Start() {
  if (!CBushouStrategy::Start()) return false;
  CMainMapView* view = GetMainMapView();
  if (!view) return false;
  CBushou* officer = GetBushou();
  if (CTavoDoc* doc = Doc()) doc->SetFocusToshi(officer->GetToshi());
  // Showing the officer on the map is the view's own turn start (his town
  // rebuilt, his command panel opened), and closing the map's menus at the
  // end is its closing of that panel with the look menu (OnEnd).
  view->StartPlayerTurn(officer);
  if (const char* text = GetMessageText(25041, 1, officer); text && *text)
    Services().presenter->ShowMessage(text, 0);
  if (officer->IsKunshu()) RemindOfVacantGovernors();
  return true;
}

// A ruler hears of each city of his without a governor from its best
// vassal, in his force's order of cities.
void CPlayerStrategy::RemindOfVacantGovernors() {
  CBushou* ruler = GetBushou();
  CKunshu* force = ruler->GetKunshu();
  if (!IsValidKunshu(force)) return;
  CToshiList cities(10);
  force->GetToshiList(cities);
  // A city is passed over when it has a valid governor, and also when no officer in it qualifies
  // as speaker.
  for (CGameObject* o : cities) {
    auto* city = static_cast<CToshi*>(o);
    if (!IsValidToshi(city) || IsValidBushou(city->GetTaishu())) continue;
    CBushouList officers(20);
    officers.SetToshiBushou0(city, nullptr, 0);
    CBushou* best = nullptr;
    for (int i = 0; i < officers.GetCount(); ++i) {
      CBushou* b = officers.GetAt(i);
      const int s = b->GetStatus();
      if (!IsValidBushou(b) || s < STATUS_TAISHU || s > STATUS_IPPAN) continue;
      // The comparison is strict, so among equal keys the earlier officer stays: keys 40, 70, 70
      // pick the second one.
      if (!best || RankKey(b) > RankKey(best)) best = b;
    }
    if (!best) continue;
    if (const char* text = GetMessageText(25040, 3, best, ruler, city); text && *text)
      Services().presenter->ShowBushouSpeech(best, text);
  }
}

void CPlayerStrategy::Run() {
  // States 0 to 2 are let through because they mean that the turn is ending. kStart, negative
  // values and 3 to 999 become waiting: 500 waits, 0 ends the turn.
  if (m_state == kStart || m_state < 0 || (m_state >= 3 && m_state <= 999)) m_state = kAwaitCommand;
  switch (m_state) {
    case kAwaitCommand:
      return;
    case kCommandDone:
      // Only a child result of exactly 1 counts as an action taken; with another result
      // AfterCommand merely brings the windows back.
      if (Check(-1)) {
        AfterCommand(GetChildResult() == 1);
        m_state = kAwaitCommand;
        return;
      }
      {
        // The officer can no longer play. If some player officer is still listed, the turn ends
        // normally and the parent goes on; otherwise the next Run finds kNoPlayerLeft and leaves
        // for the logo.
        CBushouList players(8);
        if (players.SetPlayerBushou0(nullptr, 0) > 0) {
          m_state = 2;
          SetNext(GetParent(), 0);
        } else {
          m_state = kNoPlayerLeft;
        }
      }
      return;
    case kLoadDone:
      // As for a save: a load that failed leaves the game in memory, still
      // unsaved, so the modified flag goes only when it worked.
      if (GetChildResult() != 0) {
        if (CTavoDoc* doc = Doc()) doc->SetModifiedFlag(FALSE);
        // m_state stays at kLoadDone here, the value that OnEnd maps to 3; resetting it would make
        // OnEnd answer 11.
        ReplaceChain(new CMainSequenceRequest(sequence::kCommandPhase), 1);
      } else {
        m_state = kAwaitCommand;
      }
      return;
    case kSaveDone:
      // A save clears the modified flag only when it worked.
      if (GetChildResult() != 0)
        if (CTavoDoc* doc = Doc()) doc->SetModifiedFlag(FALSE);
      m_state = kAwaitCommand;
      return;
    case kQuitToStartup:
      ReplaceChain(new CMainSequenceRequest(sequence::kStartup), 1);
      return;
    case kNoPlayerLeft:
      ReplaceChain(new CMainSequenceRequest(sequence::kLogo), 1);
      return;
    case 0:
    case 1:
      // State 2 has to be set before control goes back to the parent, since OnEnd marks the
      // officer's command only for that state.
      m_state = 2;
      [[fallthrough]];
    case 2:
      SetNext(GetParent(), 0);
      return;
    default:
      m_state = kAwaitCommand;
  }
}

int CPlayerStrategy::OnEnd() {
  CTask::OnEnd();
  if (CMainMapView* view = GetMainMapView()) view->CloseCommandPanel(1);
  if (CTavoDoc* doc = Doc()) doc->CloseInfoWindows(0);
  switch (m_state) {
    case kLoadDone:
      return 3;
    case kQuitToStartup:
      return 7;
    case kNoPlayerLeft:
      return 8;
    // The result is the same as the default's, but the officer is also marked. He is tested first
    // because Run also reaches state 2 when its check of him has failed.
    case 2:
      if (IsValidBushou(GetBushou())) GetBushou()->SetCommandMarked();
      return 11;
    default:
      return 11;
  }
}

// A null city is replaced by the none object, so a maker can count on a pointer that is not null.
// The new task belongs to the caller until it is handed on.
CTask* MakeRegisteredPlayerCommand(int id, CTask* parent, CBushou* officer, CToshi* city) {
  PlayerCommandMaker make = MainMapServices().playerCommands->Find(id);
  return make ? make(parent, officer, city ? city : NoneToshi()) : nullptr;
}

// The command is made for the document's focus city, which need not be the city the officer stands
// in.
CTask* CPlayerStrategy::MakePlayerCommand(int id) {
  CTavoDoc* doc = Doc();
  return MakeRegisteredPlayerCommand(id, this, GetBushou(), doc ? doc->GetFocusToshi() : NoneToshi());
}

void CPlayerStrategy::CreateCommandTask(int commandId, CTask*& task) { task = MakePlayerCommand(commandId); }

void CPlayerStrategy::OnParam(int id) {
  // Only the waiting map takes a choice. While a command, a load or the
  // turn's end runs, a click the map passes on between their steps would
  // start a second child beside the running one (or a command after the
  // turn has ended); it is dropped, as the map takes no choice then.
  if (m_state != kAwaitCommand) return;
  if (CTask* command = MakePlayerCommand(id)) {
    // A task that passes its check goes to SetNext. One that fails was never handed over, so its
    // reason is shown and it is deleted here.
    if (command->RunCheck(-1)) {
      SetNext(command, 1);
      if (CTavoDoc* doc = Doc()) doc->CloseInfoWindows(1);
      // Noted so that AfterCommand can tell whether the command moved the officer.
      m_rememberedCity = GetBushou()->GetToshi();
      m_state = kCommandDone;
    } else {
      CString reason;
      command->GetReason(reason);
      ShowMessage2(reason, 87);
      delete command;
    }
    return;
  }
  CTavoDoc* doc = Doc();
  switch (id) {
    case 33001:
      // Cancelling leaves the state at kAwaitCommand, so the turn goes on. Confirming sets 0,
      // which the next Run turns into 2.
      if (Services().presenter->AskOkCancel(GetMessageText(10044, 0))) {
        if (doc) doc->SetModifiedFlag(TRUE);
        m_state = 0;
      }
      return;
    case 33101:
      if (doc) doc->ShowBushouInfo(NoneBushou(), "CAllBushouListInfoDlg");
      return;
    case 33102:
      if (doc) doc->ShowKunshuInfo(NoneKunshu(), "CAllKunshuListInfoDlg");
      return;
    case 33103:
      if (doc) doc->ShowToshiInfo(NoneToshi(), "CAllToshiListInfoDlg");
      return;
    case 33104:
    case 33106:
      return;
    case 33105:
      if (doc) doc->ShowInfoWindow("CRankListInfoDlg", true);
      return;
    case 33311:
    case 33312: {
      CPlayerEditors& editors = *MainMapServices().editors;
      if (id == 33311)
        editors.EditBushou(doc, nullptr);
      else
        editors.EditToshi(doc, nullptr);
      // The open windows hear of each edit as it is made (the editors mark
      // what changed); the map, which the modal list covers all the while,
      // is drawn again once, when the player closes the list.
      if (CMainMapView* view = GetMainMapView()) view->RefreshAfterEdit();
      return;
    }
    case 33400:
      if (doc) doc->ShowBushouInfo(GetBushou(), "CMiddleMapInformationDlg");
      return;
    case 33420:
      if (doc) {
        CToshi* city = doc->GetFocusToshi();
        doc->ShowKunshuInfo(IsValidToshi(city) ? city->GetKunshu() : NoneKunshu(), "CKunshuInfoDlg");
      }
      return;
    case 33430:
      if (doc) doc->ShowToshiInfo(doc->GetFocusToshi(), "CToshiInfoDlg");
      return;
    case 33440:
      if (doc) doc->ShowBushouInfo(GetBushou(), "CBushouInfoDlg");
      return;
    default:
      // MakeFileTask sets m_state itself. Null means a cancelled dialog, an unknown id or a quit,
      // and a quit works through the state alone.
      if (CTask* task = MakeFileTask(id)) SetNext(task, 1);
      return;
  }
}

// Sets the ending state without looking at the current one, unlike OnParam, which ignores choices
// outside kAwaitCommand.
void CPlayerStrategy::OnNotify(int code, LPARAM, LPARAM) {
  if (code == 32774) m_state = 0;
}

void CPlayerStrategy::GetCommandState(int commandId, int& enabled, CString& text) {
  switch (commandId) {
    case 33101:
    case 33102:
    case 33103:
    case 33105:
    case 33108:
    case 33201:
    case 33202:
    case 33311:
    case 33312:
    case 33400:
    case 33440:
      enabled = 1;
      break;
    case 33107: {
      CGameRecord* r = Record();
      enabled = IsValidGameRecord(r) && r->IsStateFlag8() ? 1 : 0;
      break;
    }
    case 33420:
    case 33430: {
      // The city and force windows are offered only for a valid focus city that the player knows.
      CTavoDoc* doc = Doc();
      CToshi* city = doc ? doc->GetFocusToshi() : nullptr;
      enabled = IsValidToshi(city) && city->IsKnownToPlayer() ? 1 : 0;
      break;
    }
    default:
      CBushouStrategy::GetCommandState(commandId, enabled, text);
      break;
  }
  // Reached from the default branch as well, so a text written by the base class is dropped.
  text.Empty();
}

// Answers -1 both for a cancelled dialog and when the display shows no windows. MakeFileTask takes
// a negative slot as a cancel, so slot 0 is a real choice.
int CPlayerStrategy::ChooseSlot(bool save) {
  if (!AppServices().display->ShowsWindows()) return -1;
  if (save) {
    CSaveDlg dlg(nullptr);
    return dlg.DoModal() == IDOK ? dlg.GetSelectedSlot() : -1;
  }
  CLoadDlg dlg(nullptr);
  return dlg.DoModal() == IDOK ? dlg.GetSelectedSlot() : -1;
}

CTask* CPlayerStrategy::MakeSlotTask(int operation, int slot) { return new CSaveSlotTask(this, operation, slot); }

CTask* CPlayerStrategy::MakeFileTask(int id) {
  CTavoDoc* doc = Doc();
  const bool modified = doc && doc->IsModified();
  switch (id) {
    case 33201: {
      const int slot = ChooseSlot(true);
      if (slot < 0) return nullptr;
      // Set only once a slot is chosen. Were it set before the dialog, a cancel would leave Run
      // reading the result of a save that never started.
      m_state = kSaveDone;
      return MakeSlotTask(SLOT_SAVE, slot);
    }
    case 33202: {
      if (modified && !Services().presenter->AskOkCancel(GetMessageText(4084, 0))) return nullptr;
      const int slot = ChooseSlot(false);
      if (slot < 0) return nullptr;
      m_state = kLoadDone;
      return MakeSlotTask(SLOT_LOAD, slot);
    }
    case 33204:
      // The question is asked in either case; unsaved changes only select message 4085 instead of
      // 4087.
      if (Services().presenter->AskOkCancel(GetMessageText(modified ? 4085 : 4087, 0))) m_state = kQuitToStartup;
      return nullptr;
    default:
      return nullptr;
  }
}

void CPlayerStrategy::AfterCommand(bool acted) {
  CTavoDoc* doc = Doc();
  if (acted) {
    CToshi* city = GetBushou()->GetToshi();
    // The panel names the new city at once, as the next command takes it.
    if (city != m_rememberedCity) {
      // Without a view the document's focus is moved directly, so the next command still gets the
      // new city.
      if (CMainMapView* view = GetMainMapView())
        view->FocusCity(city);
      else if (doc)
        doc->SetFocusToshi(city);
    }
    if (doc) doc->SetModifiedFlag(TRUE);
    // The whole world may have changed: the information windows and the
    // main map are refreshed after this step.
    if (doc) doc->GetInfoWindows().MarkChanged(26);
    PraiseGovernor();
  }
  // Runs whether or not the command acted, since OnParam closed the windows when it started the
  // command.
  if (doc) doc->RestoreInfoWindows();
}

// Rewards a governor whose value has reached 1100 and sets it back to 1000, so it must climb by
// 100 again before the next praise. At 1099 nothing happens; at 1130 he gains 200 merit and 10
// intimacy. Without a valid ruler the method returns early and the value is kept.
void CPlayerStrategy::PraiseGovernor() {
  CBushou* officer = GetBushou();
  if (!officer->IsTaishu() || officer->GetTaishuValue() < 1100) return;
  CKunshu* force = officer->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : nullptr;
  if (!IsValidBushou(ruler)) return;
  CTavoDoc* doc = Doc();
  CToshi* city = doc ? doc->GetFocusToshi() : NoneToshi();
  if (const char* text = GetMessageText(25138, 3, ruler, officer, city); text && *text)
    Services().presenter->ShowBushouSpeech(ruler, text);
  // The old values are read before the changes because the two reports below are given them to
  // compare with.
  const int oldMerit = officer->GetMerit();
  const int oldFame = officer->GetFame();
  const int oldIntimacy = officer->GetIntimacy(ruler);
  officer->AddMerit(200);
  officer->AddIntimacy(ruler, 10);
  ReportBushouPairChange(officer, oldMerit, oldFame, 87);
  ReportRelationChange(officer, ruler, oldIntimacy, 87);
  officer->SetTaishuValue(1000);
}
