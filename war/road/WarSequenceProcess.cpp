/*
 * Runs a war as a state machine: Run() applies a pending request, then performs one step, which
 * either moves to another state or starts a child task with the state to resume in already set. A
 * request therefore outranks the state a step left behind, which is how a child redirects the war.
 * Start() creates the field map and the manager the phases share, and OnEnd() or the destructor
 * destroys them. The main map's layout is kept in that manager, so EndWar() hands it back while
 * the manager still exists.
 */
#include "war/road/WarSequenceProcess.h"

#include <optional>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "mainmap/MainMapView.h"
#include "war/InstallWar.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/road/WarOpeningProcess.h"
#include "war/road/WarPhaseMakers.h"
#include "war/road/WarUnownedCityProcess.h"
#include "war/road/WarYasenSetupProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {
// Answers of a phase that is not there yet.
constexpr int kDecisionEndsWar = 11, kDecisionShownSiege = 12, kDecisionAutoSiege = 13;

// An officer the war took or felled: the aftermath decides his fate, and
// he gives no command in the meantime.
bool TakenOrFallen(const WarResultBlock& block, const CBushou* officer) {
  for (const WarArmyResult& army : block.armies)
    if (army.lists[1].Contains(officer) || army.lists[2].Contains(officer)) return true;
  return false;
}

// The main map as the war found it, for the aftermath's lines and the rest
// of the command; scrolled where the player left it, whoever holds the city
// now. Nothing comes back from a war nobody watched.
void HandBackMainMap(const CWarManager& war, const WarResultBlock& block) {
  CMainMapView* map = CMainMapView::Shown();
  if (!map || !war.GetKeptMapLayout()) return;
  MainMapLayout layout = *war.GetKeptMapLayout();
  // A commanding officer who was taken or has fallen is dropped from the copy, and the look flag
  // with him, so the restored map does not resume a command under him.
  if (TakenOrFallen(block, layout.commandOfficer)) {
    layout.commandOfficer = nullptr;
    layout.look = false;
  }
  map->RestoreLayout(layout);
}
}  // namespace

// Returns false without a frame or when the switch is refused. The layout is kept only when the
// main map was showing before and is gone afterwards, so a later change between two war screens
// does not overwrite it.
bool SwitchToWarScreen(CRuntimeClass* screen) {
  CMainFrame* frame = GetMainFrame();
  if (!frame) return false;
  // Leaving the map clears its panels: read them first.
  CMainMapView* map = CMainMapView::Shown();
  const std::optional<MainMapLayout> layout = map ? std::optional(map->GetLayout()) : std::nullopt;
  if (!frame->SwitchView(screen)) return false;
  if (layout && WarManagerExists() && !CMainMapView::Shown()) GetWarManager()->KeepMapLayout(*layout);
  return true;
}

// Gives null without an attacking army or a valid target; a null support is accepted.
CTask* MakeWarSequence(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) {
  if (!attack || !IsValidToshi(target)) return nullptr;
  return new CWarSequenceProcess(parent, attack, support, target);
}

// Holds no pointer to either WarArmy. Null leaders and a null target become the None objects, so
// the members are not null when the opening receives them.
CWarSequenceProcess::CWarSequenceProcess(CTask* parent, const WarArmy* attack, const WarArmy* reinforcement,
                                         CToshi* target)
    : CGameProcess(parent), m_attackLeader(NoneBushou()), m_reinforcementLeader(NoneBushou()), m_target(target) {
  SetRequest(0);
  if (attack) {
    m_attack.Assign(attack->officers);
    m_attackLeader = attack->leader ? attack->leader : NoneBushou();
  }
  if (reinforcement) {
    m_reinforcement.Assign(reinforcement->officers);
    m_reinforcementLeader = reinforcement->leader ? reinforcement->leader : NoneBushou();
  }
  if (!m_target) m_target = NoneToshi();
}

// Covers a sequence destroyed without OnEnd(). After a normal end the existence tests find nothing
// left to destroy.
CWarSequenceProcess::~CWarSequenceProcess() {
  DestroySingletons();
  ResetWarFocus(GetDocument());
}

void CWarSequenceProcess::DestroySingletons() {
  if (WarYasenMapExists()) DestroyWarYasenMap();
  if (WarManagerExists()) DestroyWarManager();
}

// The information windows must not keep pointing at the war's objects.
void CWarSequenceProcess::ResetWarFocus(CGameDoc* doc) {
  auto* tavo = dynamic_cast<CTavoDoc*>(doc);
  if (!tavo) return;
  tavo->FocusInfoWindow(TYPE_WARMANAGER, NoneWarManager(), nullptr);
  tavo->FocusInfoWindow(TYPE_WARBUTAI, NoneWarButai(), nullptr);
  tavo->FocusInfoWindow(TYPE_WARSAKURYAKU, NoneWarSakuryaku(), nullptr);
}

bool CWarSequenceProcess::Start() {
  if (!WarYasenMapExists()) CreateWarYasenMap();
  if (!WarManagerExists()) CreateWarManager();
  ResetWarFocus(GetDocument());
  // The modified flag stays down from here until OnEnd() raises it, whatever it was before the
  // war.
  if (CGameDoc* doc = GetDocument()) doc->SetModifiedFlag(FALSE);
  return true;
}

int CWarSequenceProcess::OnEnd() {
  DestroySingletons();
  ResetWarFocus(GetDocument());
  if (CGameDoc* doc = GetDocument()) doc->SetModifiedFlag(TRUE);
  return 1;
}

void CWarSequenceProcess::TakeRequest() {
  // Indexed by request minus 1001, because requests and states are numbered differently: request
  // 1008 gives index 7 and so kUnownedCity, which is state 1002.
  static constexpr int kStateOf[] = {kOpening,    kOperations, kShownField,  kAutoField, kFieldDecision,
                                     kShownSiege, kAutoSiege,  kUnownedCity, kEndOfWar};
  const int request = GetRequest();
  if (request == 0) return;
  // A request outside 1001-1009 leaves the state alone but is still cleared below.
  if (request >= kRequestOpening && request <= kRequestEndOfWar) m_state = kStateOf[request - kRequestOpening];
  SetRequest(0);
}

void CWarSequenceProcess::Run() {
  TakeRequest();
  Step();
}

// A null child skips its phase: the state has moved on, and the next Run() continues there.
void CWarSequenceProcess::Push(CTask* child, int next) {
  m_state = next;
  if (child) SetNext(child, 1);
}

void CWarSequenceProcess::Step() {
  switch (m_state) {
    case kStart:
      GetWarManager()->SetCampaignBattle(20);
      m_state = kOpening;
      return;
    case kOpening:
      Push(new CWarOpeningProcess(this, m_attack, m_attackLeader, m_reinforcement, m_reinforcementLeader, m_target),
           kOperations);
      return;
    case kUnownedCity:
      Push(new CWarUnownedCityProcess(this), kEndOfWar);
      return;
    case kOperations:
      // Without the operations phase the battle goes to the computer.
      if (CTask* child = WarServices().phaseMakers->MakeOperations(this)) return Push(child, kShownField);
      m_state = kShownField;
      // Takes precedence over the state set above: the next Run() turns it into kAutoField before
      // it steps.
      SetRequest(kRequestAutoField);
      return;
    case kShownField:
      Push(WarServices().phaseMakers->MakeShownField(this), kFieldDecision);
      return;
    case kAutoField:
      // With the hand-over flag set, the automatic battle continues a started one and skips the
      // plans and purchases.
      Push(new CWarYasenSetupProcess(this, GetWarManager()->TestFlag(kWarFieldHandOver) ? 1 : 0), kFieldDecision);
      return;
    case kFieldDecision:
      if (CTask* child = WarServices().phaseMakers->MakeFieldDecision(this)) return Push(child, kFieldDecided);
      // Stands in for a child's answer, so that kFieldDecided needs no case of its own for a
      // missing decision phase.
      SetChildResult(kDecisionEndsWar);
      m_state = kFieldDecided;
      return;
    case kFieldDecided: {
      const int answer = GetChildResult();
      // Answer 12 leads to the shown siege and 13 to the automatic one; anything else ends the
      // war.
      m_state = answer == kDecisionShownSiege ? kShownSiege : answer == kDecisionAutoSiege ? kAutoSiege : kEndOfWar;
      return;
    }
    case kShownSiege:
    case kAutoSiege:
      // m_state is read for the argument before Push() changes it.
      Push(WarServices().phaseMakers->MakeSiege(this, m_state == kAutoSiege ? 1 : 0), kSiegeDecision);
      return;
    case kSiegeDecision:
      Push(WarServices().phaseMakers->MakeSiegeDecision(this), kEndOfWar);
      return;
    case kEndOfWar:
      EndWar();
      return;
    default:
      // State 2, set by EndWar(), returns control to the parent once the aftermath is done.
      if (m_state <= 2) SetNext(GetParent(), 0);
      return;
  }
}

void CWarSequenceProcess::EndWar() {
  WarResultBlock block;
  CWarManager* war = GetWarManager();
  war->AwardWarMerit();
  war->CollectWarResult(block);
  war->RecoverCityWall();
  // The switch has to come before the hand-back, which does nothing unless the main map is
  // showing.
  if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(RUNTIME_CLASS(CMainMapView));
  HandBackMainMap(*war, block);
  if (war->GetSavedMusic() != -1) {
    if (CGameDocLink* doc = GetGameDoc()) doc->ChangeBGM(war->GetSavedMusic());
  }
  // Set before the aftermath starts, so the step after it, or the next one if there is no
  // aftermath, leaves the sequence.
  m_state = 2;
  if (CTask* child = WarServices().phaseMakers->MakeAftermath(this, block)) SetNext(child, 1);
}
