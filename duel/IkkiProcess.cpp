/*
 * Runs a duel as a state machine that does one step per Run, so the screen can animate between
 * steps. After the opening, each round asks both strategies, queues the moves and plays up to four
 * exchanges, until a life is gone or five rounds have passed. The strategy question is a task of
 * its own that takes over and then returns to the duel. Both duelists are members of the duel, and
 * the rules, the view and the winner and loser pointers refer to those same two objects. Close
 * settles the officers' counts and the caller's record before control goes back to the parent.
 */
#include "duel/IkkiProcess.h"

#include "app/TavoDoc.h"
#include "duel/DuelServices.h"
#include "duel/IkkiSakusenDlg.h"
#include "duel/IkkiTables.h"
#include "duel/IkkiViewLink.h"
#include "engine/Random.h"
#include "events/MonthlyTournament.h"
#include "platform/sys/System.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Shougou.h"

namespace {

constexpr const char* kBeastName = "虎";
constexpr int kBeastFace = 4239;
constexpr int kBeastNameMessage = 24105;
constexpr int kDuelMusic = 8;

CBushou* Valid(CBushou* b) { return b ? b : NoneBushou(); }

}  // namespace

// With a record, the caller decides the lives and who is played by a human; without one, both
// start at 100 and the officers' own player marks decide. The record is kept by pointer and
// written at the close, so it must outlive the duel.
CIkkiProcess::CIkkiProcess(CTask* parent, CBushou* a, CBushou* b, IkkiRecord* record, const IkkiScriptRecord* script)
    : CIkkiBaseProcess(parent),
      m_winner(NoneIkkiBushou()),
      m_loser(NoneIkkiBushou()),
      m_first(NoneIkkiBushou()),
      m_second(NoneIkkiBushou()),
      m_record(record) {
  a = Valid(a), b = Valid(b);
  int lifeA = 100, lifeB = 100, playerA, playerB;
  if (record) {
    lifeA = record->lifeA, lifeB = record->lifeB;
    playerA = record->playerA, playerB = record->playerB;
  } else {
    playerA = IsValidBushou(a) && a->IsPlayer();
    playerB = IsValidBushou(b) && b->IsPlayer();
  }
  m_a.Init(a, lifeA, playerA);
  m_b.Init(b, lifeB, playerB);
  if (script) m_script = *script;
}

CIkkiProcess::CIkkiProcess(CTask* parent, CBushou* officer, IkkiRecord* record)
    : CIkkiBaseProcess(parent),
      m_mode(kIkkiBeast),
      m_winner(NoneIkkiBushou()),
      m_loser(NoneIkkiBushou()),
      m_first(NoneIkkiBushou()),
      m_second(NoneIkkiBushou()),
      m_record(record) {
  if (!IsValidBushou(officer)) {
    CGameData* data = GetGameDataOfDoc();
    officer = data ? data->GetCurrentPlayerBushou() : NoneBushou();
  }
  officer = Valid(officer);
  int lifeA = 100, lifeB = 100, player;
  if (record) {
    // The record names no winner until Close fills it in.
    record->winner = NoneBushou();
    lifeA = record->lifeA, lifeB = record->lifeB, player = record->playerA;
  } else {
    player = IsValidBushou(officer) && officer->IsPlayer();
  }
  const int strength = 70 + RandomInt(31);
  m_a.Init(officer, lifeA, player);
  m_b.InitTiger(kBeastName, kBeastFace, strength, lifeB);
  CBushou* beast = m_b.GetOfficer();
  // The set-up has already given the beast its fallback name; the message text replaces it only
  // when there is one.
  if (beast != NoneBushou()) {
    const CString name = FormatWorldMessage(kBeastNameMessage, {beast});
    if (!name.IsEmpty()) beast->SetSei(name.GetString());
  }
}

CIkkiProcess::~CIkkiProcess() = default;

void CIkkiProcess::SetMode(int mode) {
  if (mode >= kIkkiDuel && mode <= kIkkiHidden) m_mode = mode;
}

// The clamp comes first because SetLife refuses a value out of range and would keep the old life:
// 130 becomes 100 here instead of being ignored.
void CIkkiProcess::SetLives(int lifeA, int lifeB) {
  m_a.SetLife(ClampInt(lifeA, 0, CIkkiBushou::kMaxLife));
  m_b.SetLife(ClampInt(lifeB, 0, CIkkiBushou::kMaxLife));
}

void CIkkiProcess::SetView(std::unique_ptr<CIkkiViewLink> view) {
  m_view = std::move(view);
  m_viewGiven = m_view != nullptr;
}

void CIkkiProcess::Trace(const std::string& line) {
  if (m_trace) m_trace->push_back(line);
}

// The first call only starts the clock and returns false, so the caller must stay in its state and
// ask again. A wait of 1000 begun at 5000 ends at 6001 at the earliest. There is one clock for the
// whole duel, so two such waits cannot overlap. The unsigned difference stays right when the tick
// count wraps.
bool CIkkiProcess::WaitMs(int ms) {
  if (m_mode == kIkkiHidden || ms < 1 || !m_view || !m_view->IsShowing()) return true;
  const DWORD now = GetTickCount();
  if (!m_waiting) {
    m_waiting = true;
    m_waitStart = now;
    return false;
  }
  if (now - m_waitStart > static_cast<DWORD>(ms)) {
    m_waiting = false;
    return true;
  }
  return false;
}

// True means stay in the state and ask again on the next step. A wait that ends, for whatever
// reason, clears its mark, so the next one gets the full ceiling for itself.
bool CIkkiProcess::Waiting(bool condition) {
  if (!condition || !m_view || !m_view->IsShowing()) {
    m_screenWaiting = false;
    return false;
  }
  const DWORD now = GetTickCount();
  if (!m_screenWaiting) {
    m_screenWaiting = true;
    m_screenWaitStart = now;
    return true;
  }
  if (now - m_screenWaitStart > kWaitCeilingMs) {
    m_screenWaiting = false;
    // The busy marks are what the effect states wait on; left set, they would start another full
    // wait at the next move.
    m_a.SetBusy(false);
    m_b.SetBusy(false);
    return false;
  }
  return true;
}

// The speaker must be one of this duel's two fighters, since Other takes anyone who is not A to be
// facing A.
void CIkkiProcess::Say(CIkkiBushou* speaker, int message) {
  if (!Shown() || !IsValidIkkiBushou(speaker)) return;
  m_view->Say(speaker, message, speaker->GetOfficer(), Other(speaker)->GetOfficer());
}

void CIkkiProcess::Play(int action, CIkkiBushou* actor, CIkkiBushou* reactor) {
  if (!Shown() || !IsValidIkkiBushou(actor)) return;
  m_view->PlayAction(action, actor, reactor);
}

void CIkkiProcess::ShowIdle() {
  if (Shown()) m_view->ShowIdle();
}

void CIkkiProcess::AskStrategy(CIkkiBushou& d, int next) {
  // Stored before the question takes over, so the duel goes on from the next state when control
  // returns instead of asking again.
  m_state = next;
  if (d.IsPlayerControlled() && !d.IsBeast()) {
    SetNext(new CIkkiSakusenProcess(this, &d), 1);
    return;
  }
  d.SetStrategy(ChooseIkkiStrategy(d));
}

void CIkkiProcess::Run() { Step(); }

void CIkkiProcess::Step() {
  // Read before the switch, so it is still false in the opening step that creates the view; that
  // step calls Shown() afresh for the rules.
  const bool shown = Shown();
  switch (m_state) {
    case kOpen:
      if (m_mode != kIkkiHidden) {
        // A view handed in through SetView is kept; the default is made only when there is none.
        if (!m_view) m_view = DuelServices().screens->Make();
        m_view->Open(m_mode, &m_a, &m_b);
      }
      m_rules.a = &m_a, m_rules.b = &m_b;
      m_rules.view = Shown() ? m_view.get() : nullptr;
      m_rules.protectA = m_script.protectA, m_rules.protectB = m_script.protectB;
      m_rules.nobodyFalls = m_script.nobodyFalls;
      m_rules.trace = m_trace;
      m_state = kOpened;
      return;
    case kOpened:
      m_state = kFirstIntroPanel;
      return;
    case kFirstIntroPanel:
      if (shown) m_view->BringIntroPanels(1);
      m_state = kSecondIntroPanel;
      return;
    case kSecondIntroPanel:
    case kThirdIntroPanel:
      // The state number gives the panel: 1003 waits for panel 1 and brings in 2, 1004 waits for 2
      // and brings in 3. These states must therefore stay consecutive and lead on to kBuildStage.
      if (shown && Waiting(!m_view->IntroPanelsInPlace(m_state - kFirstIntroPanel))) return;
      if (shown) m_view->BringIntroPanels(m_state - kFirstIntroPanel + 1);
      ++m_state;
      return;
    case kBuildStage:
      if (shown && Waiting(!m_view->IntroPanelsInPlace(0))) return;
      if (shown && m_mode != kIkkiTournament) m_view->PlaySound(72);
      if (shown) m_view->BuildStage();
      m_state = kComputeShares;
      return;
    case kComputeShares:
      ComputeIkkiShares(m_a, m_b);
      m_waiting = false;
      m_round = m_exchange = 0;
      m_winner = m_loser = m_first = m_second = NoneIkkiBushou();
      if (shown) m_view->ShowRoundLabel(0);
      Trace("shares " + std::to_string(m_a.GetShare()) + "/" + std::to_string(m_b.GetShare()) + " lives " +
            std::to_string(m_a.GetLife()) + "/" + std::to_string(m_b.GetLife()));
      m_state = kWordsOfA;
      return;
    case kWordsOfA:
    case kWordsOfAAgain:
      Say(&m_a, 24000);
      Play(kIkkiActWords, &m_a, &m_b);
      m_state = kWordsOfB;
      return;
    case kWordsOfB:
      if (shown && Waiting(m_view->IsSpeaking())) return;
      Say(&m_b, 24017);
      Play(kIkkiActWords, &m_b, &m_a);
      m_state = kWalk;
      return;
    case kWalk:
      if (shown && Waiting(m_view->IsSpeaking())) return;
      if (shown) m_view->StartWalks();
      m_state = kMeet;
      return;
    case kMeet:
      if (shown && Waiting(!m_view->WalksDone())) return;
      if (shown) {
        // Both duelists take the meeting point as their position once the walks are over, before
        // the idle picture is shown.
        for (CIkkiBushou* d : {&m_a, &m_b}) {
          int x, y;
          m_view->MeetingPoint(d->GetSide(), x, y);
          d->SetScreenPos(x, y);
        }
        m_view->ShowIdle();
        m_view->RefreshPanels();
      }
      m_state = kRoundStart;
      return;
    case kRoundStart:
      m_exchange = 0;
      m_first = m_second = NoneIkkiBushou();
      m_queueA.clear();
      m_queueB.clear();
      if (shown) m_view->ShowRoundLabel(m_round);
      m_state = kAskStrategyA;
      return;
    case kAskStrategyA:
      AskStrategy(m_a, kAskStrategyB);
      return;
    case kAskStrategyB:
      // A bout where nobody falls still asks for both strategies, but gets its queues from
      // FillExhibitionQueues and skips the filling and matching.
      AskStrategy(m_b, m_script.nobodyFalls ? kExhibitionQueues : kFillQueueA);
      return;
    case kFillQueueA:
      Trace("round " + std::to_string(m_round + 1) + " strategies " + std::to_string(m_a.GetStrategy()) + "/" +
            std::to_string(m_b.GetStrategy()));
      FillIkkiQueue(m_a, m_b, m_queueA);
      m_state = kFillQueueB;
      return;
    case kFillQueueB:
      FillIkkiQueue(m_b, m_a, m_queueB);
      m_state = kMatchQueues;
      return;
    case kMatchQueues: {
      MatchIkkiQueue(m_a, m_queueA);
      MatchIkkiQueue(m_b, m_queueB);
      std::string line = "queues";
      for (int m : m_queueA) line += " " + std::to_string(m);
      line += " /";
      for (int m : m_queueB) line += " " + std::to_string(m);
      Trace(line);
      m_state = kPickFirstMover;
      return;
    }
    case kExhibitionQueues: {
      FillExhibitionQueues(m_queueA, m_queueB);
      std::string line = "exhibition round " + std::to_string(m_round + 1);
      // Reads four moves from each side without a check, so FillExhibitionQueues must leave at
      // least four in both queues.
      for (int k = 0; k < 4; ++k) line += " " + std::to_string(m_queueA[k]) + ":" + std::to_string(m_queueB[k]);
      Trace(line);
      m_state = kPickFirstMover;
      return;
    }
    // Decided anew for every exchange, since kEndExchange leads back here. The rules get the round
    // counted from 0, while the trace counts from 1.
    case kPickFirstMover: {
      const bool aFirst = IkkiAMovesFirst(m_a, m_b);
      m_first = aFirst ? &m_a : &m_b;
      m_second = aFirst ? &m_b : &m_a;
      m_rules.round = m_round;
      m_state = kFirstMoves;
      return;
    }
    case kFirstMoves:
    case kSecondMoves: {
      CIkkiBushou* mover = m_state == kFirstMoves ? m_first : m_second;
      IkkiQueue& own = mover == &m_a ? m_queueA : m_queueB;
      IkkiQueue& other = mover == &m_a ? m_queueB : m_queueA;
      // The moves are only read here and stay at the front of their queues, because TakeEffect
      // needs the same move later. An empty queue counts as doing nothing.
      m_rules.Perform(mover, own.empty() ? kIkkiNothing : own.front(), other.empty() ? kIkkiNothing : other.front());
      ++m_state;
      return;
    }
    case kFirstTakesEffect:
    case kSecondTakesEffect: {
      if (shown && Waiting(m_a.IsBusy() || m_b.IsBusy() || m_view->IsEffectPlaying())) return;
      ShowIdle();
      CIkkiBushou* mover = m_state == kFirstTakesEffect ? m_first : m_second;
      IkkiQueue& own = mover == &m_a ? m_queueA : m_queueB;
      m_rules.TakeEffect(mover, own.empty() ? kIkkiNothing : own.front());
      // A life that runs out ends the round at once: if the first mover fells his opponent, the
      // second never gets his move. Otherwise the next number is the next step, 1020 to 1021 and
      // 1022 to 1023.
      m_state = m_a.GetLife() < 1 || m_b.GetLife() < 1 ? kEndRound : m_state + 1;
      return;
    }
    case kEndExchange:
      ShowIdle();
      // Both used moves leave together, which keeps the two queues in step for the next exchange.
      if (!m_queueA.empty()) m_queueA.erase(m_queueA.begin());
      if (!m_queueB.empty()) m_queueB.erase(m_queueB.begin());
      if (m_a.GetLife() < 1 || m_b.GetLife() < 1) {
        m_state = kEndRound;
        return;
      }
      m_state = ++m_exchange >= 4 ? kEndRound : kPickFirstMover;
      return;
    case kEndRound:
      ShowIdle();
      EndOfRound();
      return;
    case kFall:
      if (shown && Waiting(m_view->IsSpeaking())) return;
      if (!WaitMs(1000)) return;
      // After a draw both pointers are still the none duelist, so nobody falls and the duel goes
      // straight on to its close.
      if (m_winner != NoneIkkiBushou() && m_loser != NoneIkkiBushou() && shown) {
        m_view->PlaySound(m_mode == kIkkiTournament ? 14 : 73);
        m_view->Fall(m_loser);
      }
      m_state = kCloseDuel;
      return;
    case kCloseDuel:
      if (shown && Waiting(!m_view->FallDone())) return;
      if (!WaitMs(1000)) return;
      Close();
      m_state = 2;
      return;
    case 0:
    case 1:
    case 2:
      // A hidden duel never left the screen it began on, so it leaves it as
      // it is rather than going to the main map: a duel of a battle fought
      // with its messages off must not take the player away from that battle.
      if (shown) {
        m_view->StopSound();
        m_view->Close();
      }
      // Set before the parent takes over: a further run then does nothing, and HasMoreSteps stops
      // asking for steps.
      m_state = -1;
      SetNext(GetParent(), 0);
      return;
    case -1:
      return;  // ending
    default:
      // A state the duel does not have: end it as a draw rather than fight
      // it again from the start.
      Trace("unknown state " + std::to_string(m_state));
      m_winner = m_loser = NoneIkkiBushou();
      m_outcome = 2;
      Close();
      m_state = 2;
      return;
  }
}

// The round is counted first, so the fifth one arrives here as 5 and is the last. One life at 0
// decides the duel for the other side; both at 0, or both left after round five, leave winner and
// loser unset, which makes a draw.
void CIkkiProcess::EndOfRound() {
  ++m_round;
  bool decided = true;
  if (m_b.GetLife() != 0) {
    if (m_a.GetLife() == 0) {
      m_winner = &m_b, m_loser = &m_a;
    } else if (m_round < 5) {
      decided = false;
    }
  } else if (m_a.GetLife() != 0) {
    m_winner = &m_a, m_loser = &m_b;
  }
  if (!decided) {
    m_state = kRoundStart;
    return;
  }
  m_outcome = m_winner == &m_a ? 0 : m_winner == &m_b ? 1 : 2;
  Trace("end after round " + std::to_string(m_round) + ": " +
        (m_outcome == 2 ? std::string("draw") : m_outcome == 0 ? "A wins" : "B wins") + " lives " +
        std::to_string(m_a.GetLife()) + "/" + std::to_string(m_b.GetLife()));
  if (Shown()) ClosingWords();
  m_state = kFall;
}

// The loser speaks before the winner. Against the beast only the officer has words, whichever way
// it ended.
void CIkkiProcess::ClosingWords() {
  if (m_outcome != 2) {
    if (!IsValidIkkiBushou(m_winner) || !IsValidIkkiBushou(m_loser)) return;
    Play(kIkkiActEnd, m_winner, m_loser);
    if (m_mode == kIkkiBeast) {
      if (!m_loser->IsBeast()) Say(m_loser, 24043);
      if (!m_winner->IsBeast()) Say(m_winner, 24048);
    } else {
      Say(m_loser, m_mode == kIkkiTournament ? 24053 : 24030);
      Say(m_winner, m_mode == kIkkiTournament ? 24057 : 24037);
    }
    return;
  }
  // The one with more life left speaks first, and A does when they are equal.
  CIkkiBushou* first = m_b.GetLife() > m_a.GetLife() ? &m_b : &m_a;
  CIkkiBushou* second = Other(first);
  if (m_mode == kIkkiBeast) {
    Say(&m_a, 24087);
  } else if (m_mode == kIkkiTournament) {
    Say(first, 24092);
    Say(second, 24098);
  } else {
    // The words depend on how far apart the lives are: up to 20, 21 to 40, or more. Lives of 70
    // and 45 give a gap of 25, so 24068 and then 24072.
    const int gap = first->GetLife() - second->GetLife();
    Say(first, gap <= 20 ? 24061 : gap > 40 ? 24077 : 24068);
    Say(second, gap <= 20 ? 24066 : gap > 40 ? 24081 : 24072);
  }
}

// Must run once per duel, as each call adds to the officers' counts; the states that call it move
// straight on to the ending.
void CIkkiProcess::Close() {
  CBushou* a = m_a.GetOfficer();
  CBushou* b = m_b.GetOfficer();
  // The beast's spare record keeps no friendship, duel counts or titles.
  const bool officers = IsValidBushou(a) && IsValidBushou(b) && !m_a.IsBeast() && !m_b.IsBeast();
  // Officers who have nothing between them yet come out with an intimacy of 1; any other value
  // stays as it is.
  if (officers && a->GetIntimacy(b) == 0) a->AddIntimacy(b, 1);
  auto counts = [](CIkkiBushou* d) { return IsValidIkkiBushou(d) && !d->IsBeast(); };
  if (m_outcome == 2) {
    // Draws against the beast or in a tournament are not counted, while wins and losses are
    // counted in every mode.
    if (m_mode != kIkkiBeast && m_mode != kIkkiTournament)
      for (CIkkiBushou* d : {&m_a, &m_b})
        if (counts(d)) d->GetOfficer()->AddIkkiDraws(1);
  } else {
    if (counts(m_winner)) {
      CBushou* w = m_winner->GetOfficer();
      w->AddIkkiWins(1);
      // Tested after the new win is added, so the tenth win already counts: 10 wins and 3 losses
      // earn the title, 10 and 4 do not.
      if (w->GetIkkiWins() > 9 && w->GetIkkiLosses() <= 3) ApplyBushouShougou(w, 1, 0);
    }
    if (counts(m_loser)) m_loser->GetOfficer()->AddIkkiLosses(1);
  }
  if (m_record) {
    // When the beast wins, this is its spare record, so a caller may find an officer here who is
    // neither of its own.
    m_record->winner = m_outcome == 2 ? NoneBushou() : m_winner->GetOfficer();
    m_record->lifeA = m_a.GetLife();
    m_record->lifeB = m_b.GetLife();
  }
  Trace("record winner " +
        std::string(m_outcome == 2 ? "none" : std::to_string(m_winner->GetOfficer()->GetId())) + " lives " +
        std::to_string(m_a.GetLife()) + "/" + std::to_string(m_b.GetLife()));
  if (Shown()) {
    m_view->RemoveBalloons();
    m_view->RestoreMusic();
  }
}

// ---- the strategy question ----

CIkkiSakusenProcess::CIkkiSakusenProcess(CTask* parent, CIkkiBushou* duelist)
    : CIkkiBaseProcess(parent), m_duelist(duelist ? duelist : NoneIkkiBushou()) {}

// Only stores the answer; Run picks it up on its next step, so the window is hidden before the
// strategy is set.
void CIkkiSakusenProcess::OnNotify(int code, LPARAM value, LPARAM) {
  if (code != 0) return;
  m_answered = true;
  m_answer = static_cast<int>(value);
}

void CIkkiSakusenProcess::Run() {
  CTavoDoc* doc = GetDocument();
  switch (m_state) {
    case kOpenWindow:
      // Cleared before the window is shown, so that only an answer given from then on counts.
      m_answered = false;
      m_state = kShowWindow;
      return;
    case kShowWindow:
      m_windowOpen = false;
      if (doc) {
        doc->ShowIkkiBushouInfo(m_duelist, kWindowClass);
        m_windowOpen = doc->FindInfoWindow(kWindowClass) != nullptr;
      }
      if (!m_windowOpen) {
        // Nobody can be asked: the computer chooses for him.
        m_answer = ChooseIkkiStrategy(*m_duelist);
        m_answered = true;
      }
      m_state = kAwaitAnswer;
      return;
    case kAwaitAnswer:
      if (!m_answered) {
        // A window closed under the question leaves the choice to the computer.
        if (!doc || !doc->FindInfoWindow(kWindowClass)) {
          m_answer = ChooseIkkiStrategy(*m_duelist);
          m_answered = true;
        }
        return;
      }
      m_state = kHideWindow;
      return;
    case kHideWindow:
      if (doc && m_windowOpen) doc->ShowInfoWindow(kWindowClass, false);
      m_state = kTakeAnswer;
      return;
    case kTakeAnswer:
      // SetStrategy refuses anything outside 0 to 4, in which case the duelist keeps the strategy
      // he had.
      m_duelist->SetStrategy(m_answer);
      m_state = 2;
      return;
    case 0:
    case 1:
    case 2:
      m_state = -1;
      SetNext(GetParent(), 0);
      return;
    case -1:
      return;
    default:
      // An unknown state asks the question again from the start, where the duel itself would end
      // as a draw.
      m_state = kOpenWindow;
      return;
  }
}

// ---- wiring ----

CTask* StartTigerDuel(CTask* parent, CBushou* officer, IkkiRecord* record) {
  auto* duel = new CIkkiProcess(parent, officer, record);
  // Without a main window there is no screen to draw on, and the hidden mode keeps the opening
  // step from making a view.
  if (!GetMainFrameWnd()) duel->SetMode(kIkkiHidden);
  return duel;
}

CTask* StartTournamentBout(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB) {
  // No record is passed, so the officers' own marks decide who is a player, and the result reaches
  // the parent only as the task's outcome.
  auto* duel = new CIkkiProcess(parent, a, b, nullptr, nullptr);
  duel->SetMode(GetMainFrameWnd() ? mode : kIkkiHidden);
  // Both lives must be given: 30 and -1 leave both duelists at the 100 the constructor set.
  if (lifeA >= 0 && lifeB >= 0) duel->SetLives(lifeA, lifeB);
  return duel;
}

void InstallDuel() { RegisterIkkiDialogs(); }
