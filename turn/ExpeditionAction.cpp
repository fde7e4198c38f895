/*
 * Takes an expedition from its checks and the officers' consent through the raising of a
 * supporting army to the war task. CSupportedExpeditionAction::Start settles who marches and
 * raises the support; Execute then works as a state machine that is entered again after each
 * child: first CSupportArmyAction, then the war, then the season's music. Parent and support
 * action share m_supportArmy, which is emptied when the child attaches and refilled with those who
 * march. Role words stored in the officers carry the chosen troop kinds and roles until
 * ApplyWarRoles turns them into war flags.
 */
#include "turn/ExpeditionAction.h"

#include "engine/Random.h"
#include "turn/ExpeditionPlan.h"
#include "turn/Strategy.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/PresentationRecorder.h"
#include "world/Presenter.h"
#include "world/Skills.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

// The war model's name of the attacker's supporting army.
constexpr const char* kSupportArmyKindName = "攻擊方增援軍";

// ---- the stand-in war ----

class CStandInWar : public CTask {
 public:
  CStandInWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target)
      : CTask(parent), m_attack(attack), m_support(support), m_target(target) {}
  // Copies ids and figures instead of pointers, so a logged request stays readable after the
  // armies are gone. The closing SetNext hands control back to the expedition.
  void Run() override {
    WarRequest r;
    r.year = CCommandTreeProcess::GetYear();
    r.month = CCommandTreeProcess::GetMonth();
    r.targetCity = IsValidToshi(m_target) ? m_target->GetId() : -1;
    Record(m_attack, r.attackLeader, r.attack);
    Record(m_support, r.supportLeader, r.support);
    RecordBounded(WarRequestLog(), std::move(r));
    SetNext(GetParent(), 0);
  }

 private:
  // A missing army leaves the leader at -1 and the unit list empty, which is how the log shows an
  // expedition without support.
  static void Record(const WarArmy* army, int& leader, std::vector<WarRequest::Unit>& units) {
    if (!army) return;
    leader = IsValidBushou(army->leader) ? army->leader->GetId() : -1;
    for (CGameObject* o : army->officers) {
      auto* b = static_cast<CBushou*>(o);
      // The troop kind and flags are read from the officer himself, so ApplyWarRoles has to run
      // before the war does. The commander flag is tested first and wins if both are set.
      units.push_back({b->GetId(), b->GetHeika(), b->IsWarCommander() ? 2 : b->IsWarAdvisor() ? 1 : 0});
    }
  }
  WarArmy* m_attack;
  WarArmy* m_support;
  CToshi* m_target;
};

int SupportKeyOf(ListArg* block) { return SupportKey(ListElement<CBushou>(block)); }
// Doubling the soldiers avoids the division: of a maximum of 101, 50 men fail (100 < 101) and 51
// pass.
int HasHalfSoldiers(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  // At least half, with no rounding down of an odd maximum.
  return 2 * b->GetSoldiers() >= b->GetMaxSoldiers() ? 1 : 0;
}

// The computer's supporting army: the fullest five by the support key.
void PickSupportArmy(CBushouList& out, const CBushouList& candidates) {
  out.CopyIf0(candidates, &HasHalfSoldiers, 0);
  // Sorting has to come before the cut, or the five kept would be those who happen to stand first
  // in the city's list.
  out.Sort0(&SupportKeyOf, 0);
  out.Truncate(5);
}

// Gives the none officer instead of null when nobody holds the role, so callers test the result
// with IsValidBushou.
CBushou* FirstCommanderOf(const CBushouList& list) {
  for (CGameObject* o : list)
    if (ExpeditionRoleWord::Of(o).IsCommander()) return static_cast<CBushou*>(o);
  return NoneBushou();
}

}  // namespace

std::vector<WarRequest>& WarRequestLog() {
  static std::vector<WarRequest> log;
  return log;
}

CTask* MakeStandInWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) {
  return new CStandInWar(parent, attack, support, target);
}

namespace {

class CStandInWarMaker final : public CExpeditionWar {
 public:
  CTask* MakeWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) override {
    return MakeStandInWar(parent, attack, support, target);
  }
};

class CWarRoleChoices final : public CUnitChoices {
 public:
  void Apply(const CBushouList& officers, int mainArmy) override { ApplyWarRoles(officers, mainArmy); }
};

class CHeadlessExpeditionDialogs final : public CExpeditionDialogs {
 public:
  int Review(CBushou* proposer, CBushou* approver, CToshi*, const CBushouList&, CToshi* target) override {
    return Services().presenter->AskYesNo(FormatWorldMessage(14006, {proposer, approver, target})) ? 1 : 0;
  }
  int ChooseSupport(CBushou*, CToshi*, const CBushouList& candidates, CToshi*, const CBushouList&,
                    CBushouList& chosen) override {
    // A No leaves `chosen` as it came; RaiseSupport then keeps its army empty and its commander
    // unset.
    if (!Services().presenter->AskYesNo("要派出增援軍嗎？")) return 0;
    PickSupportArmy(chosen, candidates);
    // A role word may still hold a role, and supporting officers take none, so it is cleared and
    // stored back where ApplyWarRoles will read it.
    for (CGameObject* o : chosen) {
      ExpeditionRoleWord w = ExpeditionRoleWord::FromBushou(static_cast<CBushou*>(o));
      w.SetRole(ExpeditionRoleWord::kNoRole);
      w.StoreIn(o);
    }
    return 1;
  }
};

}  // namespace

CExpeditionWar& StandInWar() {
  static CStandInWarMaker war;
  return war;
}

CUnitChoices& ExpeditionWarRoles() {
  static CWarRoleChoices roles;
  return roles;
}

CExpeditionDialogs& HeadlessExpeditionDialogs() {
  static CHeadlessExpeditionDialogs dialogs;
  return dialogs;
}

// ---- helpers ----

int IsValidSupportCity(CBushou* leader, CToshi* executing, CToshi* city, CToshi* target) {
  // The target is not tested here: CSupportedExpeditionAction::Check calls this after the base
  // check has found it valid.
  if (!IsValidBushou(leader) || !IsValidToshi(city) || !IsValidToshi(executing)) return 0;
  if (city->GetKunshu() != leader->GetKunshu() || city == executing) return 0;
  if (GetToshiGroup(city) != GetToshiGroup(executing)) return 0;
  return city->CanAttack(target) ? 1 : 0;
}

// Goes through the kinds in order of preference, and each usable one still has a one in ten chance
// of being passed over. An officer with kind 2 alone gets it in 90% of cases and otherwise 0,
// which is also the answer for an invalid officer.
int ChooseHeika(const CBushou* b) {
  if (!IsValidBushou(b)) return 0;
  const unsigned usable = b->GetHeikaFlags();
  auto has = [usable](int k) { return (usable >> k) & 1u; };
  // With both 3 and 7 usable this line gives 3 in 59.4% of cases and 7 in 30.6%. The missing 10%
  // falls to the single tests below, which bring the totals to 68.4% and 31.5%.
  if (has(3) && has(7) && RandomPercent(90)) return RandomPercent(66) ? 3 : 7;
  if (has(3) && RandomPercent(90)) return 3;
  if (has(7) && RandomPercent(90)) return 7;
  if (has(2) && RandomPercent(90)) return 2;
  if (has(1) && RandomPercent(90)) return 1;
  // Kind 4 also needs the recovery skill or a war value below 75; an officer who has neither goes
  // on to kinds 5 and 6.
  if (has(4) && RandomPercent(90) && (b->HasSkill(kSkillRecovery) || b->GetWar() < 75)) return 4;
  if (has(5) && has(6) && RandomPercent(90)) return RandomPercent(66) ? 6 : 5;
  if (has(6) && RandomPercent(90)) return 6;
  if (has(5) && RandomPercent(90)) return 5;
  return 0;
}

// Every branch settles both war flags, so none is left over from an earlier war. List order
// decides between rivals: a second commander in the main army loses the flag and marches as a
// plain officer. Invalid entries are passed over unchanged.
void ApplyWarRoles(const CBushouList& army, int mainArmy) {
  bool commanderSet = false, advisorSet = false;
  for (CGameObject* o : army) {
    auto* b = static_cast<CBushou*>(o);
    if (!IsValidBushou(b)) continue;
    const ExpeditionRoleWord w = ExpeditionRoleWord::Of(b);
    b->SetHeika(w.GetHeika());
    switch (w.GetRole()) {
      case ExpeditionRoleWord::kAdvisor:
        b->ClearWarCommander();
        if (mainArmy && !advisorSet) {
          b->SetWarAdvisor();
          advisorSet = true;
        } else {
          b->ClearWarAdvisor();
        }
        break;
      case ExpeditionRoleWord::kCommander:
        if (mainArmy && !commanderSet) {
          b->SetWarCommander();
          commanderSet = true;
        } else {
          b->ClearWarCommander();
        }
        b->ClearWarAdvisor();
        break;
      default:
        b->ClearWarCommander();
        b->ClearWarAdvisor();
        break;
    }
  }
}

int IsServingWithSoldiers(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return b->IsServing() && b->GetSoldiers() > 0 ? 1 : 0;
}

int IsSupportCandidate(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return (b->IsGunshi() || b->IsIppan()) && IsServingWithSoldiers(block) ? 1 : 0;
}

// Training multiplies the whole sum, so an untrained unit scores 0 however strong its officer.
// Example: training 80, war 70, intelligence 60 and grade 3 give 80 * (65 + 15 + 5) = 6800; as a
// strategist he counts as grade 5 and reaches 7600. Intelligence of 91 or more spares him the 5
// points taken off war.
int SupportKey(const CBushou* b) {
  const int grade = b->GetGrade() + (b->IsGunshi() ? 2 : b->IsTaishu() ? 1 : 0);
  const int war = b->GetIntelligence() < 91 ? b->GetWar() - 5 : b->GetWar();
  return b->GetTraining() * (war + 5 * grade + 5);
}

// ---- CExpeditionAction ----

CExpeditionAction::CExpeditionAction(CTask* parent, CBushou* leader, const CBushouList& army, CToshi* target)
    : CGroupCommandAction(parent, CMD_EXPEDITION, leader, army), m_target(target ? target : NoneToshi()) {}

CExpeditionAction::CExpeditionAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& army,
                                     CToshi* target)
    : CGroupCommandAction(parent, CMD_EXPEDITION, leader, approver, army),
      m_target(target ? target : NoneToshi()) {}

// Gives the none force for an invalid city or one without a force, so the messages can take the
// result as it is; StartWar tests it before touching relations.
CKunshu* CExpeditionAction::GetTargetKunshu() const {
  CKunshu* k = IsValidToshi(m_target) ? m_target->GetKunshu() : nullptr;
  return k ? k : NoneKunshu();
}

CKunshu* CExpeditionAction::GetOwnKunshu() const {
  CKunshu* k = GetLeader()->GetKunshu();
  return k ? k : NoneKunshu();
}

bool CExpeditionAction::Check(int arg) {
  if (!CGroupCommandAction::Check(arg) || !IsValidToshi(m_target)) return false;
  CToshi* city = GetExecutingToshi();
  // Any food above zero is enough here; the amount is not weighed against the size of the army.
  return IsValidToshi(city) && city->CanAttack(m_target) && city->GetFood() > 0;
}

void CExpeditionAction::Begin() {
  // PayCosts is virtual and does nothing in CSupportArmyAction, so a supporting army is not
  // charged here, though its officers still gain intimacy with their commander.
  PayCosts();
  CBushouList army(50);
  GetParticipants(army);
  // The leader marches among them, but a man's intimacy with himself is no
  // relation: a player leader's record would only gain a figure for himself.
  for (CGameObject* o : army)
    if (o != GetLeader()) static_cast<CBushou*>(o)->AddIntimacy(GetLeader(), 1);
}

int CExpeditionAction::IsParticipantEligible(CBushou* b, int arg) {
  return CGroupCommandAction::IsParticipantEligible(b, arg) && b->GetSoldiers() > 0 ? 1 : 0;
}

// After a No the officer says nothing here; his refusal and the leader's reply come from
// OnParticipantRefused, so the two must use matching message ids.
int CExpeditionAction::AskHumanToMarch(CBushou* b, int speech, int question, int answer) {
  CBushou* leader = GetLeader();
  CToshi* city = GetExecutingToshi();
  ShowBushouSpeech(leader, FormatWorldMessage(speech, {leader, b, GetOwnKunshu(), GetTargetKunshu(), m_target, city}));
  if (!AskYesNo(FormatWorldMessage(question, {leader, GetOwnKunshu(), GetTargetKunshu(), m_target, city})))
    return 0;
  ShowBushouSpeech(b, FormatWorldMessage(answer, {b, leader, GetOwnKunshu(), GetTargetKunshu()}));
  return 1;
}

int CExpeditionAction::AskParticipantConsent(CBushou* b) {
  // Officers of the computer agree without a question.
  if (!b->IsPlayer()) return 1;
  return AskHumanToMarch(b, 3050, 3056, 3063);
}

void CExpeditionAction::SayRefusal(CBushou* b, int officerLine, int leaderLine) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(b, FormatWorldMessage(officerLine, {b, leader, GetTargetKunshu()}));
  ShowBushouSpeech(leader, FormatWorldMessage(leaderLine, {leader, b, GetTargetKunshu()}));
}

void CExpeditionAction::OnParticipantRefused(CBushou* b) { SayRefusal(b, 3074, 3081); }

// ---- CSupportedExpeditionAction ----

CSupportedExpeditionAction::CSupportedExpeditionAction(CTask* parent, CBushou* leader, const CBushouList& army,
                                                       CToshi* target, CToshi* supportCity)
    : CExpeditionAction(parent, leader, army, target),
      m_supportCity(supportCity ? supportCity : NoneToshi()),
      m_supportCommander(NoneBushou()) {}

CSupportedExpeditionAction::CSupportedExpeditionAction(CTask* parent, CBushou* leader, CBushou* approver,
                                                       const CBushouList& army, CToshi* target, CToshi* supportCity)
    : CExpeditionAction(parent, leader, approver, army, target),
      m_supportCity(supportCity ? supportCity : NoneToshi()),
      m_supportCommander(NoneBushou()) {}

// An invalid support city means an expedition without support and passes. A city that is given but
// cannot help makes the whole check fail.
bool CSupportedExpeditionAction::Check(int arg) {
  if (!CExpeditionAction::Check(arg)) return false;
  return !IsValidToshi(m_supportCity) ||
         IsValidSupportCity(GetLeader(), GetExecutingToshi(), m_supportCity, m_target);
}

// A player asked to be commander or advisor hears lines for that role. Everyone else goes to the
// base method, which uses the plain lines for a player and gives consent at once for the others.
int CSupportedExpeditionAction::AskParticipantConsent(CBushou* b) {
  const ExpeditionRoleWord w = ExpeditionRoleWord::Of(b);
  if (!b->IsPlayer() || !(w.IsCommander() || w.IsAdvisor())) return CExpeditionAction::AskParticipantConsent(b);
  return w.IsCommander() ? AskHumanToMarch(b, 3052, 3058, 3066) : AskHumanToMarch(b, 3054, 3060, 3071);
}

void CSupportedExpeditionAction::OnParticipantRefused(CBushou* b) {
  const ExpeditionRoleWord w = ExpeditionRoleWord::Of(b);
  if (w.IsCommander())
    SayRefusal(b, 3077, 3083);
  else if (w.IsAdvisor())
    SayRefusal(b, 3079, 3085);
  else
    CExpeditionAction::OnParticipantRefused(b);
}

// The proposer speaks if either side is a player, so a human proposer sees his request even when
// the computer decides. A human approver decides in the review dialog, where 1 alone counts as
// approval; for a computer approver the base method decides.
int CSupportedExpeditionAction::AskApproval() {
  CBushou* approver = GetApprover();
  CBushou* proposer = GetProposer();
  if (approver->IsPlayer() || proposer->IsPlayer())
    ShowBushouSpeech(proposer, FormatWorldMessage(14006, {proposer, approver, m_target}));
  if (!approver->IsPlayer()) return CExpeditionAction::AskApproval();
  CBushouList all(50);
  GetAllParticipants(all);
  return TurnServices().expeditionDialogs->Review(proposer, approver, GetExecutingToshi(), all, m_target) == 1 ? 1 : 0;
}

bool CSupportedExpeditionAction::Start() {
  if (!CExpeditionAction::Start()) return false;
  // The participants are read after the base Start, because the commander may have dropped out by
  // refusing.
  CBushouList army(50);
  GetParticipants(army);
  // Without a commander the expedition is called off, however many others would march. The message
  // takes his name from the refusers, since he is no longer among the participants.
  if (!IsValidBushou(FirstCommanderOf(army))) {
    if (GetLeader()->IsPlayer() || HasPlayerParticipant()) {
      CBushouList refusers(50);
      GetRefusers(refusers);
      DoShowMessage(FormatWorldMessage(
          3087, {FirstCommanderOf(refusers), GetOwnKunshu(), GetTargetKunshu(), m_target, GetExecutingToshi()}));
    }
    return false;
  }
  // Support is raised last, so the second city is not troubled for an expedition that has already
  // failed.
  if (IsValidToshi(m_supportCity)) RaiseSupport();
  return true;
}

// Finds who commands the support city, asks him for an army and fills m_supportArmy and
// m_supportCommander. On any early return or refusal both keep their starting values, and Execute
// goes on to the war without support.
void CSupportedExpeditionAction::RaiseSupport() {
  CBushouList serving(50), candidates(50);
  m_supportCity->GetServingBushou(serving);
  candidates.CopyIf0(serving, &IsSupportCandidate, 0);
  if (candidates.IsEmpty()) return;
  CBushou* leader = GetLeader();
  CBushou* c = m_supportCity->GetTaishu();
  // A city without a governor is answered for by the ruler, provided he stays in the same
  // territory group. If he does not, nobody can send the army.
  if (!IsValidBushou(c)) {
    CBushou* ruler = leader->GetRuler();
    c = IsValidBushou(ruler) && IsValidToshi(ruler->GetToshi()) &&
                GetToshiGroup(ruler->GetToshi()) == GetToshiGroup(m_supportCity)
            ? ruler
            : NoneBushou();
  }
  if (!IsValidBushou(c)) return;
  CToshi* city = GetExecutingToshi();
  // Speeches are shown when a human takes part, but not when the commander is the leader himself,
  // who would be talking to himself.
  const bool talk = c != leader && (leader->IsPlayer() || c->IsPlayer());
  if (talk)
    ShowBushouSpeech(leader, FormatWorldMessage(3031, {leader, c, GetTargetKunshu(), city, m_supportCity, m_target}));
  CBushouList chosen(50);
  if (c->IsPlayer()) {
    CBushouList main(50);
    GetParticipants(main);
    const int ok =
        TurnServices().expeditionDialogs->ChooseSupport(c, m_supportCity, candidates, m_target, main, chosen);
    if (ok) {
      m_supportArmy.Assign(chosen);
      m_supportCommander = c;
    }
  } else {
    // A ruler or strategist gets a chance of 100; for another leader it is his intimacy with the
    // commander plus 50, so an intimacy of 30 gives 80.
    const int p = leader->IsKunshu() || leader->IsGunshi() ? 100 : leader->GetIntimacy(c) + 50;
    if (Chance(p, 0)) {
      PickSupportArmy(m_supportArmy, candidates);
      m_supportCommander = c;
      // The computer's officers have had no dialog to choose in, so their troop kind is drawn here
      // and stored with an empty role for ApplyWarRoles.
      for (CGameObject* o : m_supportArmy) {
        ExpeditionRoleWord w = ExpeditionRoleWord::Of(o);
        w.SetRole(ExpeditionRoleWord::kNoRole);
        w.SetHeika(ChooseHeika(static_cast<CBushou*>(o)));
        w.StoreIn(o);
      }
    }
  }
  if (!talk) return;
  // The list is tested, not the commander: he may have agreed and still found no officer with half
  // his soldiers, and that is answered as a refusal too.
  if (!m_supportArmy.IsEmpty()) {
    ShowBushouSpeech(c, FormatWorldMessage(3036, {c, leader, GetTargetKunshu(), city, m_supportCity, m_target}));
  } else {
    ShowBushouSpeech(c, FormatWorldMessage(3039, {c, leader, GetTargetKunshu(), city, m_supportCity, m_target}));
    ShowBushouSpeech(leader, FormatWorldMessage(3044, {leader, c, GetTargetKunshu(), city, m_supportCity, m_target}));
  }
}

int CSupportedExpeditionAction::Execute() {
  // An unknown state starts again from the sending of support. States 0, 1 and 2 pass both blocks
  // below and go straight to the music and the end.
  if (m_execState != 0 && m_execState != 1 && m_execState != 2 && m_execState != kStartWar) m_execState = kSendSupport;
  if (m_execState == kSendSupport) {
    if (IsValidBushou(m_supportCommander) && !m_supportArmy.IsEmpty()) {
      // m_supportArmy goes in twice: as the officers to march and, by pointer, as the list that
      // receives those who do. The state moves on before the child runs, so the next entry starts
      // the war.
      auto* child = new CSupportArmyAction(this, m_supportCommander, m_supportArmy, m_target, &m_supportArmy);
      m_execState = kStartWar;
      SetNext(child, 1);
      return 1;
    }
    m_execState = kStartWar;
  }
  if (m_execState == kStartWar) {
    // The state is set to 0 first, so the entry after the war falls through to the music. If no
    // war was made, the same call goes on there at once.
    m_execState = 0;
    if (StartWar()) return 1;
  }
  TurnDisplay().ChangeBGM(GetSeasonBGM(), 1);
  return 0;
}

bool CSupportedExpeditionAction::StartWar() {
  CKunshu* own = GetOwnKunshu();
  CKunshu* enemy = GetTargetKunshu();
  DoShowMessage(FormatWorldMessage(3047, {GetExecutingToshi(), m_target, own, enemy}));
  if (!m_supportArmy.IsEmpty() && own->IsPlayer()) {
    DoShowMessage(FormatWorldMessageWith(3049, {m_supportCity}, {kSupportArmyKindName}));
  }
  // A city without a force has no relations to strain. The 25 points are lost before the war task
  // is made, so they stay lost even if MakeWar returns null.
  if (IsValidKunshu(enemy)) {
    UpdateTargetAfterAttack(enemy, own);
    own->SubFriendship(enemy, 25);
  }
  m_attack = std::make_unique<WarArmy>();
  m_attack->leader = GetLeader();
  GetParticipants(m_attack->officers);
  ApplyWarRoles(m_attack->officers, 1);
  // The list now holds what CSupportArmyAction left in it. If it is empty, m_support stays null
  // and the war is told of no supporting army.
  if (!m_supportArmy.IsEmpty()) {
    m_support = std::make_unique<WarArmy>();
    m_support->leader = m_supportCommander;
    m_support->officers.Assign(m_supportArmy);
    ApplyWarRoles(m_support->officers, 0);
  }
  // The war gets plain pointers while the expedition keeps ownership, so both armies must outlive
  // the war task.
  CTask* war = TurnServices().war->MakeWar(this, m_attack.get(), m_support.get(), m_target);
  if (!war) return false;
  SetNext(war, 1);
  return true;
}

// ---- CSupportArmyAction ----

CSupportArmyAction::CSupportArmyAction(CTask* parent, CBushou* commander, const CBushouList& army, CToshi* target,
                                       CBushouList* parentArmy)
    : CExpeditionAction(parent, commander, army, target), m_parentArmy(parentArmy) {}

// Emptying the parent's list here means that if this action stops before Execute, the list stays
// empty and the war starts without support.
void CSupportArmyAction::OnAttach() {
  CExpeditionAction::OnAttach();
  if (m_parentArmy) m_parentArmy->RemoveAll();
}

bool CSupportArmyAction::Start() { return m_parentArmy && CExpeditionAction::Start(); }

// Replaces the base check instead of extending it. One unfit officer fails the whole supporting
// army, as nobody is dropped from the list at this point.
bool CSupportArmyAction::Check(int arg) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidToshi(m_target) || !city->CanAttack(m_target) || city->GetFood() <= 0)
    return false;
  CBushouList all(50);
  GetAllParticipants(all);
  for (CGameObject* o : all)
    if (!IsParticipantEligible(static_cast<CBushou*>(o), arg)) return false;
  return true;
}

// Also stands in for the base test: the officer needs a fitting status and soldiers, and must be a
// strategist or general, as in IsSupportCandidate.
int CSupportArmyAction::IsParticipantEligible(CBushou* b, int /*arg*/) {
  return IsValidBushou(b) && IsStatusInMask(b, GetParticipantMask()) && b->GetSoldiers() > 0 &&
                 (b->IsGunshi() || b->IsIppan())
             ? 1
             : 0;
}

int CSupportArmyAction::Execute() {
  // Writes those who march back into the expedition's m_supportArmy, which StartWar then reads.
  if (m_parentArmy) GetParticipants(*m_parentArmy);
  return 0;
}
