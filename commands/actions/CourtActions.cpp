/*
 * Turns a gift of gold into court contribution for a force and, when that is enough, into a higher
 * rank. GiftStep pays the gift and picks the rank; with no human concerned it settles everything
 * at once, otherwise it hands over to CCourtRequestRunner, whose requests name a price for the
 * rank. AskEmperor plays the scene and sets the rank on acceptance, after which the request
 * collects its price. RewardStep comes last and learns the outcome only by comparing the force's
 * rank with m_rank, so the rank must be set before it runs.
 */
#include "commands/actions/CourtActions.h"

#include <algorithm>

#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "commands/dialogue/CourtDialogues.h"
#include "events/StageScripts.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Toshi.h"

namespace {

constexpr int kCourtMusic = 5;
constexpr int kContributionColumn = 26;
constexpr int kLoyaltyColumn = 24;

// These numbers must agree with the cases in MakeEvent and the names in GetName; -1 ends the list.
constexpr int kRequestList[] = {45, 46, 47, 48, 49, 50, 51, -1};

// Replaces an invalid officer with the none officer, so the result can go into messages and
// dialogues without another test.
CBushou* Valid(CBushou* b) { return IsValidBushou(b) ? b : NoneBushou(); }
CBushou* RulerOfForce(const CKunshu* k) { return IsValidKunshu(k) ? Valid(k->GetRuler()) : NoneBushou(); }

// Plays a court scene under the court's music and brings back what played.
int PlayCourtScene(CGameProcess& process, CSceneScript& script, CSceneDialogue& dialogue) {
  // A named local lasts until PlayScene has returned; an unnamed temporary would be destroyed
  // before the scene began.
  CSceneMusic music(kCourtMusic);
  return process.PlayScene(&script, &dialogue);
}

}  // namespace

// Politics below 70 counts as 70, and both divisions drop the remainder. Politics 85 with a gift
// of 5000 gives 17 + 5 - 10 = 12, or 24 for a force protecting an emperor. The smallest gift Check
// allows, 1000, still gives at least 14 + 1 - 10 = 5.
int GetCourtGain(const CBushou* envoy, const CKunshu* force, int gift) {
  if (!IsValidBushou(envoy)) return 0;
  const int gain = MaxInt(envoy->GetPolitics(), 70) / 5 + gift / 1000 - 10;
  return IsValidKunshu(force) && IsValidKoutei(force->GetProtectedKoutei()) ? 2 * gain : gain;
}

// A smaller number is a higher rank and costs more: rank 19 costs 30, rank 3 costs 190. Numbers
// above 19 stay at 30.
int CourtRankCost(int rankId) { return 10 * MaxInt(19 - rankId, 0) + 30; }

// Picks the next rank a force can afford, or the none rank. As cost rises with each step up, a
// force that cannot pay for the nearest rank cannot pay for one further up either; the further
// ones matter when the nearer are not in the list.
CRank* ChooseCourtRank(const CKunshu* force) {
  if (!IsValidKunshu(force)) return NoneRank();
  CRank* held = force->GetRank();
  const int c = IsValidRank(held) ? held->GetId() : kNoRankId;
  CRankList free(21);
  free.SetFreeRanks(nullptr, nullptr, 0);
  CRank* best = NoneRank();
  for (CGameObject* o : free) {
    auto* rank = static_cast<CRank*>(o);
    const int r = rank->GetId();
    // At most three steps up at a time, within ranks 3 to 19. From rank 10 the candidates are 9, 8
    // and 7, and rank 9 needs a contribution of 130.
    if (r < 3 || r > 19 || r < c - 3 || r >= c) continue;
    if (force->GetCourtContribution() < CourtRankCost(r)) continue;
    // The nearest rank above: the largest number.
    if (!IsValidRank(best) || r > best->GetId()) best = rank;
  }
  return best;
}

// ---- the action ----

CChouteiAction::CChouteiAction(CTask* parent, CBushou* leader, CBushou* envoy, int gift)
    : CGroupCommandAction(parent, CMD_COURT, leader, envoy), m_gift(gift), m_rank(NoneRank()) {}

// In both constructors m_rank starts as the none rank, which RewardStep reads as nothing granted,
// until GiftStep chooses one.
CChouteiAction::CChouteiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, int gift)
    : CGroupCommandAction(parent, CMD_COURT, leader, approver, envoy), m_gift(gift), m_rank(NoneRank()) {}

CKunshu* CChouteiAction::GetForce() const {
  CKunshu* k = GetLeader()->GetKunshu();
  return IsValidKunshu(k) ? k : NoneKunshu();
}
CBushou* CChouteiAction::GetForceRuler() const { return RulerOfForce(GetForce()); }

// A gift outside 1000 to 10000 fails without a reason of its own, while a lack of gold and a force
// already at the top rank set reasons that GetReasonText can put into words. GiftStep takes the
// gold without testing the amount again, so it relies on this check.
bool CChouteiAction::Check(int arg) {
  if (!CGroupCommandAction::Check(arg)) return false;
  if (m_gift < 1000 || m_gift > 10000) return false;
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || city->GetGold() < m_gift) {
    SetReasonId(4023);
    return false;
  }
  if (GetForce()->HasTopRank()) {
    SetReasonId(4060);
    return false;
  }
  return true;
}

void CChouteiAction::GetReasonText(int id, CString& text) {
  if (id == 4023 || id == 4060)
    text = FormatWorldMessage(id);
  else
    CGroupCommandAction::GetReasonText(id, text);
}

// The proposer speaks whenever either side is human, so a human proposer sees his request made
// even if the computer answers it. A computer approver is left to the group action's rule; for a
// human one only the answer 1 approves.
int CChouteiAction::AskApproval() {
  CBushou* proposer = GetProposer();
  CBushou* approver = GetApprover();
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer))
    ShowBushouSpeech(proposer, FormatWorldMessage(14019, {proposer, approver}));
  if (!IsPlayerBushou(approver)) return CGroupCommandAction::AskApproval();
  const CString proposal = FormatWorldMessage(14019, {proposer, approver});
  return CommandServices().approvals->AskCourt(*this, proposal) == 1 ? 1 : 0;
}

// Computer officers always consent. A human is asked, and his line of acceptance is spoken only
// after a yes; the lines for a refusal are in OnParticipantRefused.
int CChouteiAction::AskParticipantConsent(CBushou* p) {
  if (!IsPlayerBushou(p)) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(15027, {leader, p}));
  if (!AskYesNo(FormatWorldMessage(15033, {leader}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(15039, {p, leader}));
  return 1;
}

void CChouteiAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(p, FormatWorldMessage(15045, {p, leader}));
  ShowBushouSpeech(leader, FormatWorldMessage(15051, {leader, p}));
}

CTask* CChouteiAction::MakeRequestRunner() { return new CCourtRequestRunner(this, GetFirstParticipant(), m_rank); }

int CChouteiAction::Execute() {
  // The result is 1 when the request runner has been set as next and the reward is still to come,
  // 0 when GiftStep has already run RewardStep itself.
  if (m_step == kGift) return GiftStep();
  RewardStep();
  return 0;
}

int CChouteiAction::GiftStep() {
  CBushou* leader = GetLeader();
  CBushou* p = GetFirstParticipant();
  CKunshu* f = GetForce();
  CBushou* ruler = GetForceRuler();
  // Read before the gift is added, since the report below shows the change from this value.
  const int before = f->GetCourtContribution();
  if (IsPlayerBushou(leader) || IsPlayerBushou(p)) {
    CCourtSceneScript script;
    CChouteiDialogue dialogue(p);
    PlayCourtScene(*this, script, dialogue);
  }
  GetExecutingToshi()->SubGold(m_gift);
  f->AddCourtContribution(GetCourtGain(p, f, m_gift));
  if (IsPlayerBushou(leader) || IsPlayerBushou(p) || IsPlayerBushou(ruler))
    ReportObjectChange(f, kContributionColumn, before, 87);
  if (IsPlayerBushou(p)) {
    CGameData* d = Data();
    // Without game data or an emperor the none objects stand in, so the history entry can still be
    // written.
    CKoutei* emperor = d ? d->GetKoutei(0) : NoneKoutei();
    CToshi* court = IsValidKoutei(emperor) ? emperor->GetToshi() : NoneToshi();
    p->AddHistory(FormatWorldMessage(47009, {p, ruler, court}), 0, 15, GetYear(), GetMonth());
  }
  // The rank is asked for with the contribution the gift has just raised.
  m_rank = ChooseCourtRank(f);
  m_step = 0;
  CToshi* rulerCity = GetRulerCity();
  // If the ruler's city has only 999 gold, m_rank stays chosen but the force never receives it,
  // and RewardStep then skips the rank's cost and rewards.
  if (IsValidRank(m_rank) && IsValidToshi(rulerCity) && rulerCity->GetGold() >= 1000) {
    // The strategist counts here as well as the other three, because AskEmperor lets a human
    // strategist decide the answer.
    if (IsPlayerBushou(leader) || IsPlayerBushou(p) || IsPlayerBushou(ruler) || IsPlayerBushou(f->GetGunshi())) {
      SetNext(MakeRequestRunner(), 1);
      return 1;
    }
    // With no human concerned, a flat 1000 gold replaces the court's request. The rank has to be
    // set before RewardStep, which looks for it.
    rulerCity->SubGold(1000);
    f->SetRank(m_rank);
  }
  RewardStep();
  return 0;
}

void CChouteiAction::RewardStep() {
  CBushou* leader = GetLeader();
  CBushou* p = GetFirstParticipant();
  CKunshu* f = GetForce();
  CBushou* ruler = GetForceRuler();
  const int before = f->GetCourtContribution();
  // Politics 85 and a gift of 5000 give 12 + 20 = 32 experience, doubled to 64 when the rank was
  // granted.
  int experience = GetCourtGain(p, f, m_gift) + 20;
  // Equality proves a fresh grant: ChooseCourtRank only returns numbers below the one held, so the
  // old rank can never match. The contribution is charged here, once, for both ways of getting the
  // rank.
  if (IsValidRank(m_rank) && f->GetRank() == m_rank) {
    experience *= 2;
    f->SubCourtContribution(CourtRankCost(m_rank->GetId()));
    DoShowMessage(FormatWorldMessage(35100, {ruler, m_rank}));
    // The ruler thanks a human envoy, but not when the envoy is a ruler himself. IsStatusIn takes
    // a bit mask, hence the shift.
    if (IsPlayerBushou(p) && !p->IsStatusIn(1 << STATUS_KUNSHU)) {
      ShowBushouSpeech(ruler, FormatWorldMessage(35101, {ruler, p}));
      ShowBushouSpeech(p, FormatWorldMessage(35102, {p, ruler}));
    }
    CGameData* d = Data();
    // The news goes into the history of each human player's officer, whatever force he serves.
    // Without game data the loop ends at once.
    for (int slot = 0; d && slot < 8; ++slot) {
      CBushou* q = d->GetPlayer(slot)->GetBushou();
      if (IsValidBushou(q)) q->AddHistory(FormatWorldMessage(46067, {q, ruler, m_rank}), 0, 31, GetYear(), GetMonth());
    }
    ruler->AddFame(m_rank->GetFame());
  }
  if (IsPlayerBushou(leader) || IsPlayerBushou(p) || IsPlayerBushou(ruler))
    ReportObjectChange(f, kContributionColumn, before, 87);
  AddExperience(p, experience, 18, 0);
}

// ---- the requests ----

CCourtRequestRunner::CCourtRequestRunner(CTask* parent, CBushou* envoy, CRank* rank)
    : CEventListProcess(parent, kRequestList), m_envoy(envoy), m_rank(rank) {}

// The requests all receive the same envoy and rank, and differ in when they apply and what they
// take. An unlisted number gives null.
CEvent* CCourtRequestRunner::MakeEvent(int number) {
  switch (number) {
    case 45:
      return new CCourtRankRequest(this, m_envoy, m_rank);
    case 46:
      return new CCourtFoodRequest(this, m_envoy, m_rank);
    case 47:
      return new CCourtTroopsRequest(this, m_envoy, m_rank);
    case 48:
      return new CCourtTreasureRequest(this, m_envoy, m_rank);
    case 49:
      return new CCourtSalaryRequest(this, m_envoy, m_rank);
    case 50:
      return new CCourtAllianceRequest(this, m_envoy, m_rank);
    case 51:
      return new CCourtGoldRequest(this, m_envoy, m_rank);
    default:
      return nullptr;
  }
}

CCourtRequest::CCourtRequest(CTask* parent, int number, CBushou* envoy, CRank* rank)
    : CBushouEvent(parent, number, envoy), m_rank(rank ? rank : NoneRank()) {}

const char* CCourtRequest::GetName() {
  switch (GetEventNumber()) {
    case 45:
      return "歸還官爵";
    case 46:
      return "要求軍糧";
    case 47:
      return "要求儲備軍";
    case 48:
      return "要求寶物";
    case 49:
      return "要求俸祿";
    case 50:
      return "要求同盟";
    case 51:
      return "金要求";
    default:
      return "※不明（朝廷）";
  }
}

// The roll comes before the condition, so a request that cannot apply still uses up a draw. After
// the first request the percentages run 16, 20, 25, 33, 50, close to one in six up to one in two,
// which evens out the odds when they are tried in that order.
bool CCourtRequest::CheckRequest(int arg, int percent, bool condition) {
  return CTask::Check(arg) && Chance(percent) && condition;
}

// Returns 1 when the price is accepted. The rank is already set by then, but the price is not yet
// paid: each caller must collect it.
int CCourtRequest::AskEmperor(CCourtRequestDialogue& dialogue) {
  CBushou* envoy = GetBushou();
  CBushou* ruler = Valid(envoy->GetRuler());
  ShowBushouSpeech(envoy, FormatWorldMessage(35084, {envoy, ruler}));
  ShowBushouSpeech(ruler, FormatWorldMessage(35085, {ruler, envoy}));
  CBushou* gunshi = GetGunshi();
  CCourtRequestSceneScript script(gunshi);
  int word = PlayCourtScene(*this, script, dialogue);
  if (word == -1) {
    // Without a stage the provider decides as the scene would have asked it.
    dialogue.SelectBranch(kSceneDecisionAdviser);
    // The adviser's branch is chosen before the decider's, and GetResult is read only after both.
    dialogue.SelectBranch(kSceneDecisionDecider);
    word = dialogue.GetResult();
  }
  const int advice = AnswerAdvice(word);
  int accepted = AnswerDecision(word) == 1 ? 1 : 0;
  // Advice 2 skips this block, so the strategist loses nothing and the decider's answer stands.
  // Otherwise 100 is deducted, and a human strategist overrules the decider: decision 1 with
  // advice 1 ends as a refusal, and advice 0 accepts whatever was decided.
  if (advice != 2 && IsValidBushou(gunshi)) {
    gunshi->SubGunshiValue(100);
    // A human strategist's word decides.
    if (gunshi->IsPlayer()) accepted = advice == 0 ? 1 : 0;
  }
  if (accepted) {
    CKunshu* f = envoy->GetKunshu();
    if (IsValidKunshu(f)) f->SetRank(m_rank);
  }
  return accepted;
}

bool CCourtRankRequest::Check(int arg) {
  CKunshu* f = GetBushou()->GetKunshu();
  // A valid rank object carrying kNoRankId does not count as a rank held, so there would be
  // nothing to return.
  const bool holds = IsValidKunshu(f) && IsValidRank(f->GetRank()) && f->GetRank()->GetId() != kNoRankId;
  return CheckRequest(arg, 10, holds);
}

CTask* CCourtRankRequest::Execute() {
  CCourtRankDialogue dialogue(GetBushou(), GetRequestedRank());
  // The result is ignored because there is no goods or gold to collect; AskEmperor has already put
  // the new rank in place of the old.
  AskEmperor(dialogue);
  return nullptr;
}

bool CCourtFoodRequest::Check(int arg) {
  CToshi* c = GetCity();
  return CheckRequest(arg, 16, IsValidToshi(c) && c->GetFood() >= 23000);
}
int CCourtFoodRequest::GetAmount() const {
  CToshi* c = GetCity();
  // Three tenths of the food, worked out in 64 bits so that the multiplication cannot overflow. At
  // the threshold of 23000 the court asks for 6900; the cap of 160000 takes hold above about
  // 533000.
  return IsValidToshi(c) ? ClampInt(static_cast<int>(static_cast<long long>(c->GetFood()) * 3 / 10), 0, 160000) : 0;
}
CTask* CCourtFoodRequest::Execute() {
  // Fixed before the scene, so the amount named in the dialogue is exactly the amount taken.
  const int amount = GetAmount();
  CCourtFoodDialogue dialogue(GetBushou(), GetRequestedRank(), amount);
  if (AskEmperor(dialogue)) GetCity()->SubFood(amount);
  return nullptr;
}

bool CCourtTroopsRequest::Check(int arg) {
  CToshi* c = GetCity();
  return CheckRequest(arg, 20, IsValidToshi(c) && c->GetReserveTroops() >= 15000);
}
int CCourtTroopsRequest::GetAmount() const {
  CToshi* c = GetCity();
  // Three tenths again, from 4500 at the threshold of 15000 up to the cap of 100000.
  return IsValidToshi(c) ? MinInt(static_cast<int>(static_cast<long long>(c->GetReserveTroops()) * 3 / 10), 100000) : 0;
}
CTask* CCourtTroopsRequest::Execute() {
  const int amount = GetAmount();
  CCourtTroopsDialogue dialogue(GetBushou(), GetRequestedRank(), amount);
  if (AskEmperor(dialogue)) {
    // The soldiers go home to their fields.
    GetCity()->SubReserveTroops(amount);
    GetCity()->AddPopulation(amount);
  }
  return nullptr;
}

bool CCourtTreasureRequest::Check(int arg) { return CheckRequest(arg, 25, true); }
// Check only rolls the dice; whether there is something to ask for is settled here. Execute uses
// the m_treasure chosen here, so Start must have succeeded first.
bool CCourtTreasureRequest::Start() {
  if (!CBushouEvent::Start()) return false;
  CBushou* ruler = Valid(GetBushou()->GetRuler());
  CItemList held(122), offered(122);
  ruler->CollectItems(held);
  // Items 54, 55 and 56 are never asked for, and a ruler who holds nothing else makes the request
  // fail.
  for (CGameObject* o : held)
    if (o->GetId() < 54 || o->GetId() > 56) offered.AddTail(o);
  if (offered.IsEmpty()) return false;
  m_treasure = static_cast<CItem*>(offered.GetRandom());
  return IsValidItem(m_treasure);
}
CTask* CCourtTreasureRequest::Execute() {
  CCourtTreasureDialogue dialogue(GetBushou(), GetRequestedRank(), m_treasure);
  // The treasure leaves the force: nobody else receives it.
  if (AskEmperor(dialogue)) Valid(GetBushou()->GetRuler())->DropItem(m_treasure);
  return nullptr;
}

bool CCourtSalaryRequest::Check(int arg) { return CheckRequest(arg, 33, true); }
bool CCourtSalaryRequest::Start() {
  if (!CBushouEvent::Start()) return false;
  CBushou* envoy = GetBushou();
  CKunshu* f = envoy->GetKunshu();
  if (!IsValidKunshu(f)) return false;
  CBushouList all(620);
  all.SetAll();
  CBushou* best = nullptr;
  for (CGameObject* o : all) {
    auto* b = static_cast<CBushou*>(o);
    // The envoy cannot be named himself, and a salary of 250 or more rules an officer out. The
    // status argument is a bit mask accepting statuses 1 and 3.
    if (b == envoy || b->GetKunshu() != f || !b->IsStatusIn(0x0A) || b->GetSalary() >= 250) continue;
    // The most famous candidate wins; on equal fame the earlier one in the list stays.
    if (!best || b->GetFame() > best->GetFame()) best = b;
  }
  m_named = best;
  return best != nullptr;
}
CTask* CCourtSalaryRequest::Execute() {
  CCourtBushouDialogue dialogue(GetBushou(), GetRequestedRank(), m_named);
  if (!AskEmperor(dialogue)) return nullptr;
  CBushou* b = m_named;
  const int before = b->GetLoyalty();
  b->AddSalary(10);
  // A lower duty brings a larger gain: duty 9 gives (15 - 9) / 3 + 5 = 7 plus the draw, duty 0
  // gives 10 plus the draw. Tendency 6 ignores duty and gets that same 10.
  const int gain = b->GetStrategyTendency() == 6 ? 10 + Random(2) : (15 - b->GetDuty()) / 3 + 5 + Random(2);
  b->AddLoyalty(gain);
  if (IsPlayerBushou(b)) {
    CBushou* ruler = Valid(GetBushou()->GetRuler());
    ShowBushouSpeech(ruler, FormatWorldMessage(5060, {ruler, b}));
    ShowBushouSpeech(b, FormatWorldMessage(5061, {b, ruler}));
  }
  ReportObjectChange(b, kLoyaltyColumn, before, 87);
  return nullptr;
}

bool CCourtAllianceRequest::Check(int arg) { return CheckRequest(arg, 50, true); }
bool CCourtAllianceRequest::Start() {
  if (!CBushouEvent::Start()) return false;
  CKunshu* e = GetBushou()->GetKunshu();
  if (!IsValidKunshu(e)) return false;
  CKunshuList all(54);
  all.SetAll();
  CKunshu* best = nullptr;
  for (CGameObject* o : all) {
    auto* t = static_cast<CKunshu*>(o);
    // At 54 months there is still room for 6 under the limit of 60 that Execute applies, and 6 is
    // the least it draws.
    if (t == e || e->GetAlliancePeriod(t) > 54) continue;
    // Never a force a human player leads or advises.
    if (IsPlayerBushou(t->GetRuler()) || IsPlayerBushou(t->GetGunshi())) continue;
    // The force with the lowest friendship towards the envoy's is chosen, the first one found on a
    // tie.
    if (!best || t->GetFriendship(e) < best->GetFriendship(e)) best = t;
  }
  m_partner = best;
  return best != nullptr;
}
CTask* CCourtAllianceRequest::Execute() {
  CBushou* envoy = GetBushou();
  CKunshu* e = envoy->GetKunshu();
  CKunshu* t = m_partner;
  const int drawn = Random(7) + 6;
  // The extension is cut so that the total stays within 60: with 50 months left a draw of 9
  // stands, with 54 left it becomes 6.
  const int months = MinInt(drawn, MaxInt(60 - e->GetAlliancePeriod(t), 0));
  CCourtAllianceDialogue dialogue(envoy, GetRequestedRank(), t, months);
  if (!AskEmperor(dialogue)) return nullptr;
  CBushou* eRuler = RulerOfForce(e);
  CBushou* tRuler = RulerOfForce(t);
  const int before = e->GetFriendship(t);
  DoShowMessage(FormatWorldMessageEx(35088, {}, {months}, {envoy, Valid(e->GetGunshi()), eRuler, tRuler, Valid(t->GetGunshi())}),
                -1);
  // Read before the months are added, so it tells an extended alliance from a new one. Only a new
  // one raises the alliance counts of both forces.
  const bool allied = e->IsAllied(t);
  CGameData* d = CCommandTreeProcess::Data();
  for (int slot = 0; d && slot < 8; ++slot) {
    CBushou* q = d->GetPlayer(slot)->GetBushou();
    if (!IsValidBushou(q)) continue;
    const int id = allied ? 47081 : 47083;
    // Players of the two forces alone get an entry, each told from his own side with his own ruler
    // named first.
    if (q->GetKunshu() == e)
      q->AddHistory(FormatWorldMessage(id, {q, eRuler, tRuler}), 0, 15, CCommandTreeProcess::GetYear(),
                    CCommandTreeProcess::GetMonth());
    else if (q->GetKunshu() == t)
      q->AddHistory(FormatWorldMessage(id, {q, tRuler, eRuler}), 0, 15, CCommandTreeProcess::GetYear(),
                    CCommandTreeProcess::GetMonth());
  }
  e->AddFriendship(t, 25);
  if (!allied) {
    e->AddAllianceCount(1);
    t->AddAllianceCount(1);
  }
  e->AddAlliancePeriod(t, months);
  if (IsPlayerForce(e) || IsPlayerForce(t)) ReportKunshuRelationChange(e, t, before, 87);
  return nullptr;
}

int CCourtGoldRequest::GetAmount() const {
  CToshi* c = GetCity();
  const long long gold = IsValidToshi(c) ? c->GetGold() : 0;
  // 50000 gold gives 15000, while 3000 would give 900 and is raised to 1000. That floor equals the
  // gold GiftStep demands in the ruler's city before it starts the requests.
  return static_cast<int>(std::clamp<long long>(gold * 3 / 10, 1000, 20000));
}
CTask* CCourtGoldRequest::Execute() {
  const int amount = GetAmount();
  CCourtGoldDialogue dialogue(GetBushou(), GetRequestedRank(), amount);
  if (AskEmperor(dialogue)) GetCity()->SubGold(amount);
  return nullptr;
}
