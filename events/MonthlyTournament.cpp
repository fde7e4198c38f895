// The martial-arts tournament: who enters, the ruler's leave and the
// invitations, the bracket's seven bouts fought as duels, and the prizes.
#include "events/MonthlyTournament.h"

#include <algorithm>
#include <string>

#include "app/ChangeReport.h"
#include "app/Scene.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "events/EventScreens.h"
#include "events/EventServices.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Shougou.h"
#include "world/Skills.h"

namespace {

// Every second July this walks the forces and, for a player's force with enough fighters, gathers
// eight entrants and runs the contest as a child task. The child shuffles them into eight fixed
// slots and plays seven matches, four, then two, then the final, recording for each match the
// winner's slot number. Each bout is itself a child duel whose result is read on the next step; a
// draw sends the same pair back to fight until a cap settles it. The display flag, set while the
// players are invited, decides whether anything of the bracket is shown. Prizes follow the seventh
// match.
constexpr int kColumnSingleCombat = 79;
constexpr int kColumnWar = 12;
constexpr int kPrizeMusic = 20;
constexpr int kDuelShown = 2;
constexpr int kDuelHidden = 3;

constexpr const char* kTooFew = "由於人數不足，\n武術大會取消了。";
// Indexed by the match number, 0 to 3 for the first round, 4 and 5 for the semifinals and 6 for
// the final, the same numbering Fighters uses.
constexpr const char* kMatchTitles[7] = {"預賽第一場", "預賽第二場",   "預賽第三場", "預賽第四場",
                                         "準決賽第一場", "準決賽第二場", "決賽"};

bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

void Speak(CBushou* speaker, const CString& text) {
  if (IsValidBushou(speaker) && !text.IsEmpty()) Services().presenter->ShowBushouSpeech(speaker, text.GetString());
}

int Year() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetGameRecord()->GetYear() : 0;
}
int MonthOfYear() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetGameRecord()->GetMonth() : 0;
}

std::string Id(const CBushou* b) { return IsValidBushou(b) ? std::to_string(b->GetId()) : "-"; }

}  // namespace

// The health value has to be 0, the same value TakeResult restores to fighters with the medicine
// skill.
bool IsTournamentQualified(const CBushou* b) {
  return IsValidBushou(b) && b->IsStatusIn(kStatusMaskVassal) && b->GetHealth() == 0 && b->HasSkill(kSkillDuel);
}

// The war column is sorted last and so is the main key; single combat can only order officers who
// are equal in war.
void SortByStrength(CBushouList& list) {
  list.SortByColumn(kColumnSingleCombat, 0);
  list.SortByColumn(kColumnWar, 0);
}

const char* MatchTitle(int match) { return kMatchTitles[std::clamp(match, 0, 6)]; }

CTask* MakeTournamentPhase(CTask* parent) { return new CTournamentPhase(parent); }

// ---- the phase ----

CTournamentPhase::CTournamentPhase(CTask* parent) : CSubPhase(parent) {}

// Held in July of even years: 196 qualifies, 197 does not. Without game data the year reads 0,
// which is even, but the month reads 0 as well and the phase stays out.
bool CTournamentPhase::Start() { return Year() % 2 != 1 && MonthOfYear() == 7; }

// Fills the entrants and the display flag for m_force, and returns true only with eight entrants.
// The lists are emptied first, so nothing carries over from the force before.
bool CTournamentPhase::PrepareTournament() {
  CGameData* d = GetGameDataOfDoc();
  m_entrants.RemoveAll();
  m_officers.RemoveAll();
  m_players.RemoveAll();
  m_display = 0;
  if (!d || !IsValidKunshu(m_force) || !m_force->IsPlayerKunshu()) return false;
  m_force->GetBushouList(m_officers);
  CBushou* ruler = m_force->GetRuler();
  if (!IsValidBushou(ruler)) return false;
  // A player ruler sees the contest of his own force whether or not another player enters.
  if (IsPlayerOfficer(ruler)) m_display = 1;
  if (m_officers.GetCount() < 8) return false;
  CBushouList candidates(50);
  for (CGameObject* e : m_officers)
    if (e != ruler && IsTournamentQualified(static_cast<CBushou*>(e))) candidates.AddTail(e);
  SortByStrength(candidates);
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* p = d->GetPlayerBushou(slot);
    if (IsPlayerOfficer(p) && p->GetKunshu() == m_force && !m_players.Contains(p)) m_players.AddTail(p);
  }
  SortByStrength(m_players);
  // Players leave the candidates so that none of them is entered without being asked. Demanding
  // eight others after that means the field can be filled even if each player declines.
  candidates.RemoveAll(m_players);
  if (candidates.GetCount() < 8) return false;

  if (IsPlayerOfficer(ruler)) {
    CBushou* adviser = FindContestAdviser(m_force, m_officers, ruler);
    Speak(adviser, FormatWorldMessage(17075, {adviser, ruler}));
    if (!Services().presenter->AskOkCancel(FormatWorldMessage(17076, {adviser, ruler}).GetString())) {
      Speak(adviser, FormatWorldMessage(17077, {adviser, ruler}));
      // Only a player ruler can call the contest off, and this happens before anyone is invited.
      ruler->SetPlayerFlag2();
      MonthLog("tournament declined " + std::to_string(m_force->GetId()));
      return false;
    }
  }

  // The strongest players are asked first. One who enters or comes to watch turns the display on
  // for the whole contest, and after that players who cannot fight are no longer asked whether
  // they want to watch.
  for (CGameObject* e : m_players) {
    auto* b = static_cast<CBushou*>(e);
    if (IsTournamentQualified(b)) {
      // Once eight players have accepted nobody else is asked.
      if (m_entrants.GetCount() >= 8) break;
      const int answer = InviteToContest(b, 17078, 17079);
      if (answer == 0) {
        m_entrants.AddTail(b);
        m_display = 1;
      } else if (answer == 2) {
        m_display = 1;
      } else {
        MessengerSays(FormatWorldMessage(17080, {b}));
      }
    } else if (!m_display) {
      MessengerSays(FormatWorldMessage(17081, {b}));
      if (Services().presenter->AskOkCancel(FormatWorldMessage(17082, {b}).GetString())) m_display = 1;
    }
  }
  // The strongest candidates take the places left over: with three players entered, the first five
  // of the list join them.
  for (CGameObject* e : candidates) {
    if (m_entrants.GetCount() >= 8) break;
    m_entrants.AddTail(e);
  }
  if (m_entrants.GetCount() < 8) {
    Services().presenter->ShowMessage(kTooFew);
    MonthLog("tournament too few " + std::to_string(m_force->GetId()));
    return false;
  }
  return true;
}

void CTournamentPhase::Run() {
  if (HandleEndStates(m_state)) return;
  CGameData* d = GetGameDataOfDoc();
  switch (m_state) {
    case kFirstForce:
      m_force = nullptr;
      m_index = 0;
      m_display = 0;
      m_state = kClearEntrants;
      break;
    case kClearEntrants:
      m_entrants.RemoveAll();
      m_officers.RemoveAll();
      m_players.RemoveAll();
      m_display = 0;
      m_state = kLoadForce;
      break;
    case kLoadForce:
      m_force = d ? d->GetKunshu(m_index) : nullptr;
      m_state = kHoldTournament;
      break;
    case kHoldTournament:
      // Set before the push, so the walk continues with the next force both after a contest and
      // when none is held.
      m_state = kNextForce;
      if (PrepareTournament()) {
        MonthLog("tournament " + std::to_string(m_force->GetId()) + (m_display ? " shown" : ""));
        SetNext(new CTournamentBouts(this, m_force, m_entrants, m_display), 1);
      }
      break;
    case kNextForce:
      m_state = ++m_index >= kKunshuCount ? 2 : kClearEntrants;
      break;
    default:
      m_state = kProcessFirstState;
      break;
  }
}

// ---- the bouts ----

CTournamentBouts::CTournamentBouts(CTask* parent, CKunshu* force, const CBushouList& entrants, int display)
    : CSubPhase(parent), m_force(force), m_display(display) {
  m_entrants.CopyFrom(&entrants);
  m_slots.fill(NoneBushou());
  // -1 marks a match not yet played; Fighters and GetChampion turn it into the none officer.
  m_winners.fill(-1);
  m_a = m_b = m_winner = m_loser = NoneBushou();
  // A short list fills no slot: the bouts do not start.
  if (m_entrants.GetCount() < 8 || !IsValidKunshu(force)) return;
  m_host = force->GetRuler();
  for (int i = 0; i < 8; ++i) m_slots[static_cast<std::size_t>(i)] = m_entrants.GetAt(i);
  // Fifty random swaps shuffle the slots; a swap of a slot with itself does no harm. The order
  // must not change after this, because m_winners stores slot numbers.
  for (int n = 0; n < 50; ++n) {
    const int i = RandomInt(8);
    const int j = RandomInt(8);
    std::swap(m_slots[static_cast<std::size_t>(i)], m_slots[static_cast<std::size_t>(j)]);
  }
  if (IsPlayerOfficer(m_host)) m_host->SetPlayerFlag1();
  CGameData* d = GetGameDataOfDoc();
  for (int slot = 0; d && slot < kPlayerCount; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    if (IsPlayerOfficer(q) && q->GetKunshu() == force) q->SetPlayerFlag1();
  }
  for (CBushou* b : m_slots)
    if (IsPlayerOfficer(b)) b->SetPlayerFlag4();
}

bool CTournamentBouts::Start() {
  if (!IsValidKunshu(m_force) || !IsValidBushou(m_host)) return false;
  return std::all_of(m_slots.begin(), m_slots.end(), [](CBushou* b) { return IsValidBushou(b); });
}

// Match 2 pairs slots 4 and 5. Match 5 gives first = 2 and so pairs the winners of matches 2 and
// 3: if those are 4 and 7, the officers in slots 4 and 7 meet. Match 6 reads winners 4 and 5 in
// the same way. An unplayed match yields the none officer.
void CTournamentBouts::Fighters(int match, CBushou*& a, CBushou*& b) const {
  a = b = NoneBushou();
  auto slot = [&](int i) { return i >= 0 && i < 8 ? m_slots[static_cast<std::size_t>(i)] : NoneBushou(); };
  if (match >= 0 && match < 4) {
    a = slot(match * 2);
    b = slot(match * 2 + 1);
  } else if (match >= 4 && match < 7) {
    const int first = (match - 4) * 2;
    a = slot(m_winners[static_cast<std::size_t>(first)]);
    b = slot(m_winners[static_cast<std::size_t>(first + 1)]);
  }
}

CBushou* CTournamentBouts::GetChampion() const {
  const int w = m_winners[6];
  return w >= 0 && w < 8 ? m_slots[static_cast<std::size_t>(w)] : NoneBushou();
}

// The other finalist, found by pairing the final again; the none officer while there is no
// champion.
CBushou* CTournamentBouts::GetRunnerUp() const {
  CBushou *a, *b;
  Fighters(6, a, b);
  CBushou* champion = GetChampion();
  if (!IsValidBushou(champion)) return NoneBushou();
  return champion == a ? b : a;
}

void CTournamentBouts::ShowBracket() {
  if (m_display) EventServices().tournament->ShowBracket(m_slots, m_winners);
}

// A player's own bout is shown without asking, and his opening line is spoken only the first time.
// For two computer fighters the question is asked for each bout, rematches included.
bool CTournamentBouts::ShowBout() {
  if (!m_display) return false;
  if (IsPlayerOfficer(m_a) || IsPlayerOfficer(m_b)) {
    if (!m_rematch) {
      CBushou* speaker = IsPlayerOfficer(m_a) ? m_a : m_b;
      Speak(speaker, FormatWorldMessage(17084, {speaker, speaker == m_a ? m_b : m_a}));
    }
    return true;
  }
  return Services().presenter->AskYesNo(FormatWorldMessage(17086, {m_a, m_b}).GetString());
}

// The state already stands at kTakeResult when this runs, so the duel's result, or the one set
// below, is read on the next step.
void CTournamentBouts::PushBout() {
  const bool shown = ShowBout();
  const int life = m_rematch ? kRematchLife : -1;
  MonthLog("bout " + std::to_string(m_match + 1) + ": " + Id(m_a) + " vs " + Id(m_b) + (shown ? " shown" : "") +
           (m_rematch ? " rematch" : ""));
  CTask* duel = EventServices().tournament->StartBout(this, m_a, m_b, shown ? kDuelShown : kDuelHidden, life, life);
  if (duel) {
    SetNext(duel, 1);
    return;
  }
  // Without a duel to fight the bout is a draw, which the cap settles.
  SetChildResult(2);
}

// 0 means the first fighter won and 1 the second; any other result is treated as a draw.
void CTournamentBouts::TakeResult(int result) {
  if (result == 2 || result < 0 || result > 2) {
    if (m_rematches < kMaxRematches) {
      if (m_display) Services().presenter->ShowMessage(FormatWorldMessage(24029, {m_a, m_b}).GetString());
      MonthLog("bout " + std::to_string(m_match + 1) + " drawn");
      m_rematch = true;
      ++m_rematches;
      // Goes back to the fight and not to the announcement, which would reset m_rematches and let
      // drawn bouts go on without end.
      m_state = kFightBout;
      return;
    }
    // Ten drawn rematches: the stronger goes on, so a match always ends.
    CBushouList pair(2);
    pair.AddTail(m_a);
    pair.AddTail(m_b);
    SortByStrength(pair);
    result = pair.GetHead() == m_a ? 0 : 1;
    MonthLog("bout " + std::to_string(m_match + 1) + " drawn " + std::to_string(m_rematches + 1) +
             " times: the stronger goes on");
  }
  m_winner = result == 0 ? m_a : m_b;
  m_loser = result == 0 ? m_b : m_a;
  m_rematch = false;
  m_rematches = 0;
  // The slot number is stored rather than the officer, since later pairings and the bracket look
  // winners up by slot.
  int slot = -1;
  for (int i = 0; i < 8; ++i)
    if (m_slots[static_cast<std::size_t>(i)] == m_winner) slot = i;
  m_winners[static_cast<std::size_t>(m_match)] = slot;
  MonthLog("bout " + std::to_string(m_match + 1) + " won by " + Id(m_winner));
  ++m_match;
  // Both fighters recover if they have the skill, the loser too. Others keep whatever health the
  // duel left them.
  for (CBushou* b : {m_a, m_b})
    if (IsValidBushou(b) && b->HasSkill(kSkillMedicine)) b->SetHealth(0);
  ShowBracket();
  m_state = m_match < 7 ? kNextMatch : kGivePrizes;
}

void CTournamentBouts::GivePrizes() {
  CBushou* w = GetChampion();
  CBushou* host = m_host;
  if (!IsValidBushou(w) || !IsValidBushou(host)) return;
  CGameData* d = GetGameDataOfDoc();
  // The win is added before the tests, so the fifth and the tenth victory themselves bring the
  // title. Testing for equality grants each only once.
  w->AddTournamentWins(1);
  if (w->GetTournamentWins() == 5) ApplyBushouShougou(w, 9, 0);
  if (w->GetTournamentWins() == 10) ApplyBushouShougou(w, 11, 0);
  ContestPrize prize{kPrizeMusic, 17096};
  // If the host has no force left to give from, the champion keeps his win and title, but the
  // runner-up's rewards, the history and the experience are dropped.
  if (!GiveContestPrize(w, host, m_display != 0, prize)) return;
  CItem* t = prize.treasure;
  const int r = prize.salaryRise;
  MonthLog("champion " + Id(w) + " wins " + std::to_string(w->GetTournamentWins()) +
           (IsValidItem(t) ? " treasure " + std::to_string(t->GetId()) : " salary " + std::to_string(r)));

  CBushou* second = GetRunnerUp();
  if (IsValidBushou(second)) {
    second->AddMerit(200);
    second->AddFame(200);
    second->AddGold(400);
    if (second->GetIntimacy(host) == 0) second->SetIntimacy(host, 1);
    // Told even when the contest was not shown.
    Services().presenter->ShowMessage(FormatWorldMessage(17095, {second}).GetString());
    // Adds 3 or 4, as RandomInt(2) draws 0 or 1.
    second->AddLoyalty(3 + RandomInt(2));
    MonthLog("runner-up " + Id(second));
  }
  if (IsPlayerOfficer(w)) {
    const CString text = FormatWorldMessage(47079, {w, second});
    if (!text.IsEmpty() && d)
      w->AddHistory(text.GetString(), 0, kStatusMaskVassal, d->GetGameRecord()->GetYear(),
                    d->GetGameRecord()->GetMonth());
    w->SetPlayerFlag8();
  }
  if (IsPlayerOfficer(second)) second->SetPlayerFlag8();
  // All eight entrants gain war experience, from 7 to 17 each, however far they came.
  for (CBushou* b : m_slots)
    if (IsValidBushou(b)) b->AddWarExp(RandomInt(11) + 7, 0);
}

void CTournamentBouts::Run() {
  if (HandleEndStates(m_state)) return;
  switch (m_state) {
    case kOpenBracket:
      m_match = 0;
      if (m_display) {
        Speak(m_host, FormatWorldMessage(17083, {m_host}));
        ShowBracket();
      }
      {
        // The braces keep this string out of reach of the later case labels, as a switch may not
        // jump past an initialisation.
        std::string line = "bracket:";
        for (CBushou* b : m_slots) line.append(" ").append(Id(b));
        MonthLog(line);
      }
      m_state = kNextMatch;
      break;
    case kNextMatch:
      m_state = kAnnounceMatch;
      break;
    case kAnnounceMatch:
      m_a = m_b = m_winner = m_loser = NoneBushou();
      // The rematch count belongs to one match, so it is cleared here, before the fighters are
      // picked.
      m_rematch = false;
      m_rematches = 0;
      if (m_display) Services().presenter->ShowMessage(MatchTitle(m_match));
      m_state = kPickFighters;
      break;
    case kPickFighters:
      Fighters(m_match, m_a, m_b);
      m_state = kFightBout;
      break;
    case kFightBout:
      // Set first because PushBout only pushes the duel or leaves a draw as the result; neither
      // moves the state on.
      m_state = kTakeResult;
      PushBout();
      break;
    case kTakeResult:
      TakeResult(GetChildResult());
      break;
    case kGivePrizes:
      GivePrizes();
      m_state = 2;
      break;
    default:
      m_state = kProcessFirstState;
      break;
  }
}
