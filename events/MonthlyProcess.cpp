// The month's calendar, its state order and the bookkeeping of officers,
// cities and forces.
#include "events/MonthlyProcess.h"

#include <array>

#include "app/ApplicationServices.h"
#include "app/ChangeReport.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "events/EventScreens.h"
#include "events/EventServices.h"
#include "events/MonthWatch.h"
#include "events/MonthlyPhases.h"
#include "events/MonthlyTournament.h"
#include "platform/win/Window.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"
#include "world/Presenter.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

CTask* MakeDipperPhase(CTask* parent) { return new CDipperPhase(parent); }
CTask* MakeTitlePhase(CTask* parent) { return new CTitleAdvancePhase(parent); }
CTask* MakePoetryPhase(CTask* parent) { return new CPoetryContestPhase(parent); }
// The index here is the number PushSubPhase receives: 0 Dippers, 1 titles, 2 tournament, 3 poetry.
// Run passes those numbers as literals, so a reordered entry would start the wrong phase.
constexpr std::array<SubPhaseMaker, 4> kSubPhaseMakers{&MakeDipperPhase, &MakeTitlePhase, &MakeTournamentPhase,
                                                       &MakePoetryPhase};

constexpr const char* kFarFutureText = "你作戰時非常勇猛。";

}  // namespace

void MonthLog(const std::string& line) { EventServices().monthWatch->OnLine(line); }
CTask* MakeMonthlyProcess(CTask* parent) { return new CMonthlyProcess(parent); }

// An active document plays the scene itself. Without one, the scene goes straight to the display
// with a null document, so callers need not know which case holds.
int PlayMonthScene(CSceneScript& script, CSceneDialogue& dialogue) {
  if (CTavoDoc* doc = GetActiveTavoDoc()) return doc->PlayScene(&script, &dialogue);
  return AppServices().display->PlayScene(nullptr, &script, &dialogue, false, 1);
}


// States below kProcessFirstState belong to the ending. 0 and 1 lead to 2, 2 hands control back to
// the parent task, and any other low value restarts at the first state. True means this call is
// used up and the caller must return at once. A phase therefore ends itself by setting its state
// to 2 and letting the next Run come here.
bool CSubPhase::HandleEndStates(int& state) {
  if (state >= kProcessFirstState) return false;
  if (state == 0 || state == 1) state = 2;
  else if (state == 2) SetNext(GetParent(), 0);
  else state = kProcessFirstState;
  return true;
}

// ---- display ----

CGameData* CMonthlyProcess::Data() const { return GetGameDataOfDoc(); }
CGameRecord* CMonthlyProcess::Record() const {
  CGameData* d = Data();
  return d ? d->GetGameRecord() : nullptr;
}

void CMonthlyProcess::Say(CBushou* speaker, const CString& text) {
  if (!IsValidBushou(speaker) || text.IsEmpty()) return;
  Services().presenter->ShowBushouSpeech(speaker, text.GetString());
}
void CSubPhase::ReportObjectChange(CGameObject* object, int column, int oldValue, int waitCode) {
  const CString text = ObjectChangeText(object, column, oldValue);
  if (!text.IsEmpty()) Services().presenter->ShowMessage(text.GetString(), waitCode, -1, 0x7FFFFFFF);
}

void CMonthlyProcess::Tell(const CString& text) {
  if (!text.IsEmpty()) Services().presenter->ShowMessage(text.GetString());
}

// Logs the city ids and shows the same cities on the status screen. A label "x" with cities 3 and
// 7 logs "x: 3 7". An empty list neither logs nor shows anything.
void CMonthlyProcess::Report(const CToshiList& cities, int kind, const char* what) {
  if (cities.IsEmpty()) return;
  std::string line = std::string(what) + ":";
  CObList units;
  for (CGameObject* c : cities) {
    line.append(" ").append(std::to_string(c->GetId()));
    // The list only borrows the city pointers, cast to the element type that CObList takes. It is
    // a local, so it lasts just until ShowWarStatus returns.
    units.AddTail(reinterpret_cast<CObject*>(c));
  }
  MonthLog(line);
  CTavoDoc::ShowWarStatus(&units, kind);
}

// The entry is dated with the cached m_year and m_month, so Start or AdvanceMonth must have loaded
// them first.
void CMonthlyProcess::AddHistoryTo(CBushou* officer, const CString& text, int statusMask) {
  if (!IsValidBushou(officer) || text.IsEmpty()) return;
  officer->AddHistory(text.GetString(), 0, statusMask, m_year, m_month);
}

bool CMonthlyProcess::IsReturnToTitle() const {
  CGameDocLink* doc = GetGameDoc();
  return (doc && doc->IsGameOver()) || TurnDisplay().IsReturnToTitle();
}

// ---- the process ----

CMonthlyProcess::CMonthlyProcess(CTask* parent) : CSubPhase(parent) {
  // A count of 0 marks a game whose first month has not been processed yet; Start branches on this
  // value.
  if (CGameRecord* r = Record()) m_elapsedMonths = r->GetElapsedMonths();
}

// Returns true only for a game already under way, whose month then goes through the states of Run.
// The first month does its short bookkeeping right here and returns false, as does a missing game
// record.
bool CMonthlyProcess::Start() {
  // Without a main map to show (headless, or a failed switch) the month
  // still runs: dropping it would stop the calendar.
  EventServices().mainMap->Show();
  CGameRecord* r = Record();
  if (!r) return false;
  m_year = r->GetYear();
  m_month = r->GetMonth();
  if (m_elapsedMonths != 0) return true;
  // A new game's first month: bookkeeping only, the calendar stands.
  TurnDisplay().ChangeBGM(GetSeasonMusic(), 1);
  // Counting the month now is what keeps the next process from taking this first-month path again.
  m_elapsedMonths = r->AddElapsedMonths(1);
  RepairCities();
  RenewMonthKey();
  RefreshOfficers();
  UpdateMerchants();
  MonthLog("first month " + std::to_string(m_year) + "/" + std::to_string(m_month));
  return false;
}

// The index is not checked, so it must be 0 to 3. If a maker returns null, no child is queued and
// the month goes on with its next state.
void CMonthlyProcess::PushSubPhase(int which) {
  if (CTask* child = kSubPhaseMakers[static_cast<std::size_t>(which)](this)) SetNext(child, 1);
}

// Performs one state per call, so a sub-phase or a scene can run between two steps of the month.
void CMonthlyProcess::Run() {
  if (HandleEndStates(m_state)) return;
  if (m_state > kRefreshMapAtEnd) {
    m_state = kProcessFirstState;
    return;
  }
  const int state = m_state;
  // The next state is set before the work is done. That lets a step override it, as the deaths do
  // with 2, and a sub-phase returns to find the process already past the state that started it.
  // After the last state comes 2, which HandleEndStates turns into the return to the parent.
  m_state = state == kRefreshMapAtEnd ? 2 : state + 1;
  switch (state) {
    case kRepairCities: RepairCities(); break;
    case kSpareStep: break;
    case kAdvanceMonth: AdvanceMonth(); break;
    case kRefreshMap: RefreshMainMap(); break;
    case kOldAgeDeaths:
      // Zero means the game is going back to the title, so the rest of the month is dropped.
      if (ProcessOldAgeDeaths() == 0) m_state = 2;
      break;
    case kBringOutWaitingOfficers: BringOutWaitingOfficers(); break;
    case kRefreshOfficers: RefreshOfficers(); break;
    case kClearCityMarks: ClearCityMarks(); break;
    case kClearForceMarks: ClearForceMarks(); break;
    case kCountDownCityKnowledge: CountDownCityKnowledge(); break;
    case kDecayIntimacy: DecayIntimacy(); break;
    case kRewardLongService: RewardLongService(); break;
    case kDipperPhase: PushSubPhase(0); break;
    case kTitlePhase: PushSubPhase(1); break;
    case kTournamentPhase: PushSubPhase(2); break;
    case kPoetryPhase: PushSubPhase(3); break;
    case kPromoteOfficers: PromoteOfficers(); break;
    case kMoveLocusts: MoveLocusts(); break;
    case kEndLocusts: EndLocusts(); break;
    case kMovePlague: MovePlague(); break;
    case kEndPlague: EndPlague(); break;
    case kRaiseDisasters: RaiseDisasters(); break;
    case kUpdateMerchants: UpdateMerchants(); break;
    case kGrowPopulation: GrowPopulation(); break;
    case kCollectTaxes: CollectTaxes(); break;
    case kHarvest: Harvest(); break;
    case kUpdatePacts: UpdatePacts(); break;
    case kUpdateMarketRates: UpdateMarketRates(); break;
    case kMoveEmperor: MoveEmperor(); break;
    case kRefreshMapAtEnd: RefreshMainMap(); break;
    default: break;
  }
}

// ---- the calendar ----

void CMonthlyProcess::AdvanceMonth() {
  CGameRecord* r = Record();
  if (!r) return;
  r->AdvanceMonth();
  m_elapsedMonths = r->AddElapsedMonths(1);
  // The cached date is reloaded after the record moves on, because the quarterly checks and the
  // history entries read these copies and not the record.
  m_year = r->GetYear();
  m_month = r->GetMonth();
  RenewMonthKey();
  MonthLog("month " + std::to_string(m_year) + "/" + std::to_string(m_month));
  // Shown again every month from year 350 on, and the process waits until the box is closed.
  if (m_year >= 350) ::MessageBox(nullptr, kFarFutureText, "", MB_OK);
}

void CMonthlyProcess::RenewMonthKey() {
  if (CGameRecord* r = Record()) r->RenewRandomKey();
}

// Seasons 0 to 3 map to tracks 1 to 4, so season 2 plays track 3. A missing record or a season out
// of range falls back to track 1.
int CMonthlyProcess::GetSeasonMusic() {
  CGameRecord* r = Record();
  const int season = r ? r->GetSeason() : 0;
  return season >= 0 && season <= 3 ? season + 1 : 1;
}

void CMonthlyProcess::RefreshMainMap() {
  TurnDisplay().ChangeBGM(GetSeasonMusic(), 1);
  EventServices().mainMap->Refresh();
}

// ---- bookkeeping ----

void CMonthlyProcess::RepairCities() {
  CGameData* d = Data();
  if (!d) return;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    CBushou* governor = city->GetTaishu();
    // Only a city without an owner is repaired, and only when its governor is himself the ruler of
    // a valid force. An ordinary officer governing an unowned city changes nothing.
    if (IsValidBushou(governor) && governor->IsStatusIn(kStatusMaskServing) && city->IsUnowned() &&
        IsValidKunshu(governor->GetKunshu()) && governor->IsKunshu()) {
      // The ruler standing in the city takes it for his force, as an
      // officer entering an unowned city does: it counts as won by him.
      city->MarkMissionToshiFor(governor);
      city->SetKunshu(governor->GetKunshu());
    }
    CBushouList chain(50);
    city->GetAllBushou(chain);
    // Only the first officer in the city's chain may keep the governor's status. With governors A
    // and B followed by C, A stays and B becomes an ordinary officer. The first one is left as he
    // is, whatever his status.
    bool first = true;
    for (CGameObject* e : chain) {
      auto* b = static_cast<CBushou*>(e);
      if (!first && b->IsStatusIn(kStatusMaskServing) && b->GetStatus() == STATUS_TAISHU) b->SetStatusIppan();
      first = false;
    }
  }
}

// Works only in months 1, 4, 7 and 10, where month % 3 is 1. Returns 0 when a death sends the game
// back to the title, and 1 in all other cases, including months without a check.
int CMonthlyProcess::ProcessOldAgeDeaths() {
  if (m_month % 3 != 1) return 1;
  CGameData* d = Data();
  if (!d) return 1;
  CBushouList all(50);
  all.SetAll();
  // By force, and the ruler first within his force. Column 7 holds
  // 8 - status, so the status order (ruler first) is its descending order.
  all.SortByColumn(7, 0);
  // The last sort decides the main order, so the two calls cannot be swapped. It also has to leave
  // officers of equal value in the order made by the first sort.
  all.SortByColumn(42, 0);
  for (CGameObject* e : all) {
    auto* b = static_cast<CBushou*>(e);
    // The list was filled before the first death, so the status is tested here for each officer as
    // his turn comes.
    if (!IsValidBushou(b) || b->GetStatus() == STATUS_WAITING || b->GetStatus() == STATUS_DEAD) continue;
    if (!b->DiesOfAgeCheck()) continue;
    CToshi* city = b->GetToshi();
    const bool ruler = b->IsKunshu() != 0;
    // History is written before the death is carried out, while the officer's city and force can
    // still be read. A player who dies gets his own entry only. A ruler's death goes to the other
    // players in any force, and anyone else's only to players related to him.
    for (int slot = 0; slot < kPlayerCount; ++slot) {
      CBushou* q = d->GetPlayerBushou(slot);
      if (!IsValidBushou(q)) continue;
      if (q == b) {
        AddHistoryTo(q, FormatWorldMessage(46174, {q, city}), kStatusMaskActive);
      } else if (ruler) {
        AddHistoryTo(q, FormatWorldMessage(47041, {q, b, city}), kStatusMaskActive);
        // The second entry is for a force that has no officer besides the dying ruler.
        if (b->GetKunshu()->GetBushouCount() <= 1)
          AddHistoryTo(q, FormatWorldMessage(47074, {q, b}), kStatusMaskActive);
      } else if (q->IsRelativeOf(b)) {
        AddHistoryTo(q, FormatWorldMessage(47039, {q, b, city}), kStatusMaskActive);
      }
    }
    MonthLog("death " + std::to_string(b->GetId()) + " age " + std::to_string(b->GetAge()));
    ReportDeathAndDie(b);
    // Tested after each death, since any one of them may end the game; the remaining officers are
    // then not checked.
    if (IsReturnToTitle()) return 0;
  }
  return 1;
}

void CMonthlyProcess::RefreshOfficers() {
  CGameData* d = Data();
  if (!d) return;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (!IsValidBushou(b) || !b->IsStatusIn(kStatusMaskActive)) continue;
    b->AddActionPoints(b->GetActionRecovery());
    // Above 0 means ill. The value is read before the medicine skill acts, so an officer treated
    // by it still reaches ImproveHealth below, where a result of 0 brings the recovery message and
    // the refreshed abilities.
    const int healthBefore = b->GetHealth();
    b->ClearStateBits(0x8000 | 0x400 | 0x200);
    b->ClearStateBits2(0x400 | 0x200 | 0x800);
    b->SetUserData(nullptr);
    if (healthBefore > 0) {
      if (b->HasSkill(kSkillMedicine)) b->CureHealth();
      if (b->ImproveHealth() == 0) {
        if (b->IsPlayer()) Tell(FormatWorldMessage(18091, {b}));
        b->RefreshAbilities();
      }
    }
    // With 2 months left, this month lowers the count to 1 in silence and the next one ends the
    // lobbying. The messages must come before ClearLobby, as they read the lobbying ruler and
    // force. A force still recorded with no months left is cleared without a message.
    if (b->GetLobbyMonths() > 0) {
      if (b->SubLobbyMonths(1) == 0) {
        if (b->IsPlayer() && IsValidBushou(b->GetLobbyRuler())) Tell(FormatWorldMessage(17007, {b->GetLobbyRuler()}));
        if (HasPlayerLeader(b->GetLobbyKunshu())) Tell(FormatWorldMessage(17008, {b}));
        b->ClearLobby();
      }
    } else if (IsValidKunshu(b->GetLobbyKunshu())) {
      b->ClearLobby();
    }
    // Runs like the lobby countdown, but only a player leading the sleeper's force is told, not
    // the officer himself.
    if (b->GetSleeperMonths() > 0) {
      if (b->SubSleeperMonths(1) == 0) {
        if (HasPlayerLeader(b->GetSleeperKunshu())) Tell(FormatWorldMessage(17009, {b}));
        b->ClearSleeper();
      }
    } else if (IsValidKunshu(b->GetSleeperKunshu())) {
      b->ClearSleeper();
    }
    // The count is lowered only while it is above 0, so the dislike is cleared once, in the month
    // it runs out.
    if (b->GetDislikeMonths() > 0 && b->SubDislikeMonths(1) == 0) b->ClearDislike();
    b->ClearVisitedMarks();
    b->ClearLearnedMarks();
  }
}

void CMonthlyProcess::ClearCityMarks() {
  CGameData* d = Data();
  if (!d) return;
  // Both of a city's monthly marks go: the conscription mark and the
  // plain monthly mark, which the city's own flags say lasts one month,
  // whatever a scenario or an old save carried in.
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city)) continue;
    city->ClearConscripted();
    city->ClearMonthlyMark();
  }
}

void CMonthlyProcess::ClearForceMarks() {
  CGameData* d = Data();
  if (!d) return;
  for (int i = 0; i < kKunshuCount; ++i)
    if (IsValidKunshu(d->GetKunshu(i))) d->GetKunshu(i)->ClearTurnSkipped();
}

void CMonthlyProcess::CountDownCityKnowledge() {
  CGameData* d = Data();
  if (!d) return;
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CPlayer* p = d->GetPlayer(slot);
    if (!IsValidPlayer(p)) continue;
    // Knowledge is kept per player, so each valid player loses one month on every valid city
    // separately.
    for (int i = 0; i < kToshiCount; ++i) {
      CToshi* city = d->GetToshi(i);
      if (IsValidToshi(city)) p->SubToshiKnowledge(city, 1);
    }
  }
}

// Like the old age check, this acts only in months 1, 4, 7 and 10.
void CMonthlyProcess::DecayIntimacy() {
  if (m_month % 3 != 1) return;
  CGameData* d = Data();
  if (!d) return;
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CPlayer* player = d->GetPlayer(slot);
    if (!IsValidPlayer(player)) continue;
    CBushou* p = player->GetBushou();
    if (!IsValidBushou(p) || !p->IsStatusIn(kStatusMaskActive)) continue;
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* q = d->GetBushou(i);
      if (!IsValidBushou(q) || !q->IsStatusIn(kStatusMaskActive)) continue;
      // Values below 2 and above 99 do not fade either. An intimacy of 52 can drop to 51 and then
      // stays there until something else changes it.
      const int v = player->GetIntimacy(q);
      // The thresholds of friendship are resting points: they never fade.
      if (v < 2 || v > 99 || v == 21 || v == 51 || v == 81) continue;
      // The distance between the two officers is the percent chance of losing one point: at 30
      // about three checks in ten cost a point, so ill-matched pairs drift apart faster.
      if (RandomPercent(p->AishouDistance(q))) player->SubIntimacy(q, 1);
    }
  }
}

// True when a player's officer belongs to the force and his status is within mask 7. The force is
// validated here, so callers can pass a lobby or sleeper force without testing it first.
bool CMonthlyProcess::HasPlayerLeader(const CKunshu* force) {
  if (!IsValidKunshu(force)) return false;
  CGameData* d = GetGameDataOfDoc();
  if (!d) return false;
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    if (IsValidBushou(q) && q->GetKunshu() == force && q->IsStatusIn(7)) return true;
  }
  return false;
}

// Only players whose officer is in the city at this moment get the entry. The message is filled
// with the officer first and the city second, so the text behind the id must expect that order.
void CMonthlyProcess::AddCityHistory(int messageId, CToshi* city) {
  CGameData* d = Data();
  if (!d || !IsValidToshi(city)) return;
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    if (IsValidBushou(q) && q->GetToshi() == city)
      AddHistoryTo(q, FormatWorldMessage(messageId, {q, city}), kStatusMaskActive);
  }
}
