/*
 * Carries out the commands that move people and goods or win officers over: moving, summoning,
 * wandering, transport, searching and recruiting. Each action is a group command that supplies its
 * own eligibility test, consent talk, approval question and effect, while the free functions hold
 * the chances and destination rules, so they can be used without an action. Destinations and
 * targets passed as null are stored as none objects, which lets the validity tests run on them.
 * Effects test the present stocks and officers again, because a plan may be carried out after
 * things have changed. Messages depend on whether a player is involved, the changes do not.
 */
#include "commands/actions/PersonnelActions.h"

#include <algorithm>
#include <vector>

#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "commands/actions/CommandScenes.h"
#include "commands/actions/ProposalApproval.h"
#include "engine/MessageFormat.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

// Played by CSceneMusic around the joining scene when a player's officer accepts a recruiter.
constexpr int kJoinMusic = 18;
constexpr int kHandOverPicture = 3323;
// The city list columns whose captions name gold, food and reserve troops.
constexpr int kGoldColumn = 4, kFoodColumn = 5, kTroopsColumn = 26;
constexpr const char* kLineBreak = "\n";
constexpr const char* kNameJoint = "‧";

// Gives -1 when there is no game data or the city is invalid, so callers must not take two equal
// results as proof of a shared group.
int ToshiGroupOf(const CToshi* city) {
  CGameData* d = GetGameDataOfDoc();
  return d && IsValidToshi(city) ? d->GetToshiGroup(city->GetId()) : -1;
}

bool InOneGroup(const CToshi* a, const CToshi* b) {
  // The test for g >= 0 keeps two cities without a group, both -1, from counting as connected.
  const int g = ToshiGroupOf(a);
  return g >= 0 && g == ToshiGroupOf(b);
}

CBushou* RulerOf(const CKunshu* force) { return IsValidKunshu(force) ? force->GetRuler() : NoneBushou(); }
// An invalid officer or force ends in the none officer instead of a null pointer, so the result
// can go into IsValidBushou or a message.
CBushou* RulerOf(const CBushou* officer) {
  return IsValidBushou(officer) ? RulerOf(officer->GetKunshu()) : NoneBushou();
}

CString JoinedNames(const CBushouList& list) {
  CString names;
  FormatBushouNameList(names, list);
  return names;
}

const char* ElementName(int i) {
  // The order gold, food, troops has to match Element below, because the text builders use one
  // index for both the name and the amount.
  static constexpr int kColumns[3] = {kGoldColumn, kFoodColumn, kTroopsColumn};
  return GetToshiColumnName(kColumns[i]);
}

int Element(const ResourceTriple& t, int i) { return i == 0 ? t.gold : i == 1 ? t.food : t.troops; }

// Takes `out` from the source and gives `in` to the destination for each
// element the amounts ask for.
void TransferStocks(CToshi* from, CToshi* to, const ResourceTriple& asked, const ResourceTriple& out,
                    const ResourceTriple& in) {
  if (asked.gold > 0) {
    from->SubGold(out.gold);
    to->AddGold(in.gold);
  }
  if (asked.food > 0) {
    from->SubFood(out.food);
    to->AddFood(in.food);
  }
  if (asked.troops > 0) {
    from->SubReserveTroops(out.troops);
    to->AddReserveTroops(in.troops);
  }
}

// A plan or a proposal decided earlier may ask for more than the city holds
// by now: only what is there can leave it.
ResourceTriple ClampToStocks(const ResourceTriple& amounts, const CToshi* city) {
  // Takes the smaller of wish and stock for each element on its own: 500 gold and 800 food asked
  // of a city with 300 gold and 2000 food give 300 and 800.
  ResourceTriple stocks;
  if (IsValidToshi(city)) stocks.ReadFromCity(city);
  ResourceTriple r;
  r.SetMin(amounts, stocks);
  return r;
}

// The movers' arrival: who comes, and whose governor post they take.
void ReportArrival(CCommandAction& action, const CBushouList& movers, CToshi* from, CToshi* destination) {
  action.DoShowMessage(FormatWorldMessageWith(4112, {from, destination}, {JoinedNames(movers)}));
  CBushouList losers(50);
  // The second message appears only if the newcomers take the post from somebody, which
  // CollectPostLosers reports by its result as well as in the list.
  if (CollectPostLosers(losers, movers, destination))
    action.DoShowMessage(FormatWorldMessageWith(4113, {from, destination}, {JoinedNames(losers)}));
}

// Speaks the leader's request, then asks the player behind the officer. A no returns 0 silently;
// the words of refusal are in MoveRefusal, which the actions call from OnParticipantRefused.
int HumanMoveConsent(CCommandAction& action, CBushou* leader, CBushou* p, CToshi* city, CToshi* destination) {
  action.ShowBushouSpeech(leader, FormatWorldMessage(4101, {leader, p, destination}));
  if (!action.AskYesNo(FormatWorldMessage(4102, {leader, p, destination}))) return 0;
  action.ShowBushouSpeech(p, FormatWorldMessage(4105, {p, leader, city, destination}));
  return 1;
}

void MoveRefusal(CCommandAction& action, CBushou* leader, CBushou* p, CToshi* city, CToshi* destination) {
  action.ShowBushouSpeech(p, FormatWorldMessage(4107, {p, leader, city, destination}));
  action.ShowBushouSpeech(leader, FormatWorldMessage(4109, {leader, p, city, destination}));
}

// The proposer's words to the approver, then the approver's decision: in
// the command's dialog when he is human.
template <class A>
int DecideProposal(A& action, int speech, const CGameObject* object, int (CApprovalAskers::*ask)(A&, const CString&)) {
  CBushou* proposer = action.GetProposer();
  const CString proposal = FormatWorldMessage(speech, {proposer, action.GetApprover(), object});
  return AskProposalApproval(action, proposer, proposal, ask);
}

// Stamps the entry with the current game year and month. The text is built by the caller, so calls
// have to come before any change to the cities or forces the text names.
void AddHistoryNow(CBushou* b, const CString& text, int mask) {
  b->AddHistory(text, 0, mask, CCommandTreeProcess::GetYear(), CCommandTreeProcess::GetMonth());
}

}  // namespace

// ---- chances and tests ----

int SearchChance(const CBushou* officer, const CToshi* city) {
  // Returns the searcher's charisma as his chance, or 0 when the given city has nobody
  // undiscovered. With an invalid city the hidden list isn't consulted and the charisma stands.
  if (!IsValidBushou(officer)) return 0;
  if (IsValidToshi(city)) {
    CBushouList hidden(50);
    // The mask has the single bit of the undiscovered status, so officers of any other status in
    // the city are left out. The cast is there because the list takes a city that isn't const.
    hidden.SetToshiBushou(const_cast<CToshi*>(city), BushouStatusIn, CRangeFilterArgs(1 << STATUS_UNDISCOVERED, 0), 0);
    if (hidden.IsEmpty()) return 0;
  }
  return officer->GetCharisma();
}

int SearchRecruitChance(const CBushou* searcher, const CBushou* found) {
  if (!IsValidBushou(searcher) || !IsValidBushou(found)) return 0;
  // Falls as the found man's duty rises and is higher for a relative of the searcher. With duty 8
  // it is 15 * 60 / 23 = 39 for a relative and 15 * 40 / 23 = 26 for a stranger; with duty 23 it
  // is 0. Multiplying first keeps the whole-number division from losing too much.
  return (23 - found->GetDuty()) * (found->IsRelativeOf(searcher) ? 60 : 40) / 23;
}

// A strong escort loses less, but a loss is at least 1 percent: war 80 gives 30 / 10 + 1 = 4, war
// 105 gives 0 + 1 = 1, and above 110 MaxInt stops the value from going negative.
int TransportLossPercent(int war) { return MaxInt(110 - war, 0) / 10 + 1; }

ResourceTriple TransportLoss(const ResourceTriple& amounts, int war) {
  ResourceTriple loss;
  // Each element is scaled by the same percentage, so 1000 gold under an escort with war 80 lose
  // 40.
  loss.SetScaled(amounts, TransportLossPercent(war), 100);
  return loss;
}

// Officers in service may go to any city of the same group, however far, while a zaiya may only
// step to a neighbouring city. Any other status has no destination, nor does the city he is
// already in count.
bool IsMoveDestination(const CBushou* officer, const CToshi* from, const CToshi* candidate) {
  if (!IsValidBushou(officer) || !IsValidToshi(candidate) || !IsValidToshi(from) || candidate == from) return false;
  if (officer->IsServing()) return InOneGroup(from, candidate);
  return officer->IsZaiya() && from->IsNeighbour(candidate);
}

// Men of the officer's own force are ruled out first. Those serving elsewhere need some link,
// either intimacy with the officer or knowledge of their city, while a zaiya must be in the city
// the command is given from. Statuses not listed, a ruler's among them, can't be approached.
bool IsRecruitTarget(const CBushou* officer, const CToshi* city, const CBushou* c) {
  if (!IsValidBushou(officer) || !IsValidBushou(c) || c == officer) return false;
  if (IsValidKunshu(c->GetKunshu()) && c->GetKunshu() == officer->GetKunshu()) return false;
  switch (c->GetStatus()) {
    case STATUS_TAISHU:
    case STATUS_GUNSHI:
    case STATUS_IPPAN:
      return officer->GetIntimacy(c) >= 1 || officer->GetToshiKnowledge(c->GetToshi()) >= 1;
    case STATUS_ZAIYA:
      return IsValidToshi(city) && c->GetToshi() == city;
    default:
      return false;
  }
}

bool IsTransportDestination(const CBushou* /*officer*/, const CToshi* source, const ResourceTriple& stocks,
                            const CToshi* candidate) {
  if (!IsValidToshi(candidate) || candidate == source || !InOneGroup(source, candidate)) return false;
  ResourceTriple held;
  held.ReadFromCity(candidate);
  const ResourceTriple full(ResourceTriple::kCap, ResourceTriple::kCap, ResourceTriple::kCap);
  ResourceTriple room;
  // Room is what is missing up to the cap, then cut to what the source has. The city qualifies if
  // one element remains: with its gold full but its food below the cap, a source holding food is
  // enough.
  room.SetDifference(full, held);
  room.SetMin(room, stocks);
  return !room.IsEmpty();
}

// ---- 移動 ----

CIdouAction::CIdouAction(CTask* parent, CBushou* leader, const CBushouList& participants, CToshi* destination,
                         const ResourceTriple& cargo)
    : CGroupCommandAction(parent, CMD_MOVE, leader, participants),
      m_destination(destination ? destination : NoneToshi()),
      m_cargo(cargo) {}

// Takes an approver as well, for a move that is proposed rather than ordered; AskApproval puts the
// case to him.
CIdouAction::CIdouAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& participants,
                         CToshi* destination, const ResourceTriple& cargo)
    : CGroupCommandAction(parent, CMD_MOVE, leader, approver, participants),
      m_destination(destination ? destination : NoneToshi()),
      m_cargo(cargo) {}

// The destination is tested first, so a none city ends the check before the group rules are looked
// at.
bool CIdouAction::Check(int arg) { return IsValidToshi(m_destination) && CGroupCommandAction::Check(arg); }

// Measured from each officer's own city, since the rule differs between men in service and zaiya.
int CIdouAction::IsParticipantEligible(CBushou* b, int arg) {
  return CGroupCommandAction::IsParticipantEligible(b, arg) && IsMoveDestination(b, b->GetToshi(), m_destination);
}

// Computer officers agree at once; the talk is only for a participant the player controls.
int CIdouAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  return HumanMoveConsent(*this, GetLeader(), p, GetExecutingToshi(), m_destination);
}

void CIdouAction::OnParticipantRefused(CBushou* p) {
  MoveRefusal(*this, GetLeader(), p, GetExecutingToshi(), m_destination);
}

int CIdouAction::AskApproval() { return DecideProposal(*this, 14024, m_destination, &CApprovalAskers::AskMove); }

// Costs are paid first, then the cargo changes cities in one step, before anybody moves. The
// people follow one by one in ExecuteParticipant, so the arrival report and the history entries
// here are made while the movers still stand in the old city.
void CIdouAction::Begin() {
  PayCosts();
  CToshi* from = GetExecutingToshi();
  if (IsValidToshi(from) && IsValidToshi(m_destination)) {
    // Cut to the present stocks, and the same triple then serves as asked, sent and received, as a
    // move loses nothing on the way.
    const ResourceTriple carried = ClampToStocks(m_cargo, from);
    TransferStocks(from, m_destination, carried, carried, carried);
  }
  CBushouList movers(50);
  if (!GetParticipants(movers)) return;
  if (IsPlayerBushou(GetLeader()) || IsPlayerCity(from) || IsPlayerCity(m_destination))
    ReportArrival(*this, movers, from, m_destination);
  RecordMoveHistory(movers, m_destination);
}

void CIdouAction::ExecuteParticipant(CBushou* p) {
  AddExperience(p, 10, 12, 0);
  MoveBushou(p, m_destination);
}

// ---- 召集 ----

CShoushuuAction::CShoushuuAction(CTask* parent, CBushou* leader, const CBushouList& participants, CToshi* destination)
    : CGroupCommandAction(parent, CMD_SUMMON, leader, participants),
      m_destination(destination ? destination : NoneToshi()) {}

CShoushuuAction::CShoushuuAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& participants,
                                 CToshi* destination)
    : CGroupCommandAction(parent, CMD_SUMMON, leader, approver, participants),
      m_destination(destination ? destination : NoneToshi()) {}

// The leader calls men of his own force to the destination, so one who is there already is left
// out, and so is one whose city lies in another group. The destination has to be valid before it
// is compared.
int CShoushuuAction::IsParticipantEligible(CBushou* b, int arg) {
  if (!CGroupCommandAction::IsParticipantEligible(b, arg) || !IsValidToshi(m_destination)) return 0;
  return b->GetKunshu() == GetLeader()->GetKunshu() && b->GetToshi() != m_destination &&
                 InOneGroup(b->GetToshi(), m_destination)
             ? 1
             : 0;
}

// Unlike a move, the men may come from different cities, so the talk names the officer's own city
// and not the one that executes the command.
int CShoushuuAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  return HumanMoveConsent(*this, GetLeader(), p, p->GetToshi(), m_destination);
}

void CShoushuuAction::OnParticipantRefused(CBushou* p) {
  MoveRefusal(*this, GetLeader(), p, p->GetToshi(), m_destination);
}

int CShoushuuAction::AskApproval() { return DecideProposal(*this, 14025, m_destination, &CApprovalAskers::AskSummon); }

// Puts the ruler first, then serving officers by falling merit, then the rest. Merits of 200, 500
// and 500 with a ruler among them come out as ruler, 500, 500, 200, and the stable sort keeps the
// two equals in their former order. The key 60001 holds the ruler ahead of any merit up to 60000.
void CShoushuuAction::FilterParticipants(CBushouList& list) {
  std::vector<CBushou*> order;
  for (CGameObject* o : list) order.push_back(static_cast<CBushou*>(o));
  auto key = [](const CBushou* b) { return b->IsKunshu() ? 60001 : b->IsServing() ? b->GetMerit() : -1; };
  std::stable_sort(order.begin(), order.end(), [&](const CBushou* a, const CBushou* b) { return key(a) > key(b); });
  list.RemoveAll();
  for (CBushou* b : order) list.AddTail(b);
}

// The base part runs first, then the participants are read back; if none are left there is nothing
// to report or record.
void CShoushuuAction::Begin() {
  CGroupCommandAction::Begin();
  CBushouList movers(50);
  if (!GetParticipants(movers)) return;
  bool shown = IsPlayerBushou(GetLeader()) || IsPlayerCity(m_destination);
  for (CGameObject* o : movers) {
    auto* b = static_cast<CBushou*>(o);
    // One serving mover from a player's city is enough to show the arrival to the player, even if
    // leader and destination are not his.
    if (b->IsServing() && IsValidToshi(b->GetToshi()) && b->GetToshi()->IsPlayerToshi()) shown = true;
  }
  // The message has room for one city of origin, so it names that of the first mover even when
  // others come from elsewhere. The list isn't empty here, because GetParticipants succeeded.
  if (shown) ReportArrival(*this, movers, movers.GetHead()->GetToshi(), m_destination);
  RecordMoveHistory(movers, m_destination);
}

void CShoushuuAction::ExecuteParticipant(CBushou* p) {
  AddExperience(p, 10, 12, 0);
  MoveBushou(p, m_destination);
}

// ---- 流浪 ----

CRurouAction::CRurouAction(CTask* parent, CBushou* officer, CToshi* destination)
    : CGroupCommandAction(parent, CMD_WANDER, officer, officer),
      m_destination(destination ? destination : NoneToshi()) {}

// The wanderer is leader and sole participant at once, so his own city is the one the destination
// must differ from.
bool CRurouAction::Check(int arg) {
  CBushou* b = GetLeader();
  return IsValidToshi(m_destination) && IsValidBushou(b) && m_destination != b->GetToshi() &&
         CGroupCommandAction::Check(arg);
}

void CRurouAction::ExecuteParticipant(CBushou* b) {
  // The history entry has to be made before MoveBushou, because it names the city he leaves
  // through GetToshi, which would afterwards give the new one.
  if (b->IsPlayer()) AddHistoryNow(b, FormatWorldMessage(47094, {b, b->GetToshi(), m_destination}), 16);
  MoveBushou(b, m_destination);
  if (b->IsPlayer()) DoShowMessage(FormatWorldMessage(4111, {b, m_destination}));
  AddExperience(b, 5, 15, 0);
}

// ---- 輸送 ----

CYusouAction::CYusouAction(CTask* parent, CBushou* leader, CBushou* escort, CToshi* destination,
                           const ResourceTriple& amounts)
    : CGroupCommandAction(parent, CMD_TRANSPORT, leader, escort),
      m_destination(destination ? destination : NoneToshi()),
      m_amounts(amounts) {}

CYusouAction::CYusouAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* escort, CToshi* destination,
                           const ResourceTriple& amounts)
    : CGroupCommandAction(parent, CMD_TRANSPORT, leader, approver, escort),
      m_destination(destination ? destination : NoneToshi()),
      m_amounts(amounts) {}

bool CYusouAction::Check(int arg) { return IsValidToshi(m_destination) && CGroupCommandAction::Check(arg); }

// Reads the stocks anew at each call, so a city that has since run empty, or a destination that
// has since filled up, ends the eligibility.
int CYusouAction::IsParticipantEligible(CBushou* b, int arg) {
  if (!CGroupCommandAction::IsParticipantEligible(b, arg)) return 0;
  CToshi* from = GetExecutingToshi();
  if (!IsValidToshi(from)) return 0;
  ResourceTriple stocks;
  stocks.ReadFromCity(from);
  return IsTransportDestination(b, from, stocks, m_destination) ? 1 : 0;
}

// Same pattern as for a move, with texts of its own because the escort is asked to guard goods,
// not to change his post.
int CYusouAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(38000, {leader, p, m_destination}));
  if (!AskYesNo(FormatWorldMessage(38001, {leader, p, m_destination}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(38003, {p, leader, GetExecutingToshi(), m_destination}));
  return 1;
}

void CYusouAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(p, FormatWorldMessage(38005, {p, leader, GetExecutingToshi(), m_destination}));
  ShowBushouSpeech(leader, FormatWorldMessage(38008, {leader, p, GetExecutingToshi(), m_destination}));
}

int CYusouAction::AskApproval() { return DecideProposal(*this, 14026, m_destination, &CApprovalAskers::AskTransport); }

// Two tests protect the goods: intelligence first, and if that fails, war. Passing either brings
// everything through; failing both costs the share from TransportLoss. Stocks change after the
// messages, and players who took no part are informed last.
void CYusouAction::ExecuteParticipant(CBushou* p) {
  CToshi* from = GetExecutingToshi();
  if (!IsValidToshi(from) || !IsValidToshi(m_destination)) return;
  CBushou* leader = GetLeader();
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(p);
  // Holds what really leaves the city; both the loss and the report are worked out from it, not
  // from the amounts first asked for.
  const ResourceTriple sent = ClampToStocks(m_amounts, from);
  ResourceTriple arrived = sent;
  if (Chance(p->GetIntelligence(), 0)) {
    if (human) DoShowMessage(FormatWorldMessage(38012, {leader, p, from, m_destination}));
  } else {
    ResourceTriple loss;
    // A passed war test leaves the loss empty, which the report below uses to choose between the
    // message of a fight without loss and the full list.
    if (!Chance(p->GetWar(), 0)) loss = TransportLoss(sent, p->GetWar());
    arrived.SetDifference(arrived, loss);
    if (human) {
      DoShowMessage(FormatWorldMessage(38010, {leader, p, from, m_destination}));
      if (loss.IsEmpty())
        DoShowMessage(FormatWorldMessage(38013, {leader, p, from, m_destination}));
      else
        ShowReport(p, sent, arrived);
    }
  }
  // The source gives up all that was sent, while the destination receives what remains after the
  // loss, so the difference disappears from the game.
  TransferStocks(from, m_destination, m_amounts, sent, arrived);
  // Skipped when the leader or escort is a player's, as he has seen the messages above. Otherwise
  // the players' officers at the source learn what left, and those at the destination what
  // arrived.
  if (!human) {
    CBushouList watchers(8), atSource(8), atDestination(8);
    CollectPlayerBushou(watchers, 0x06);
    for (CGameObject* o : watchers) {
      auto* w = static_cast<CBushou*>(o);
      if (w->GetToshi() == from) atSource.AddTail(w);
      if (w->GetToshi() == m_destination) atDestination.AddTail(w);
    }
    if (!atSource.IsEmpty()) ShowNotice(38014, atSource, sent);
    if (!atDestination.IsEmpty()) ShowNotice(38017, atDestination, arrived);
  }
  AddExperience(p, 10, 12, 0);
}

void CYusouAction::ShowReport(CBushou* escort, const ResourceTriple& sent, const ResourceTriple& arrived) {
  DoShowMessage(FormatWorldMessageWith(38011, {GetLeader(), escort, GetExecutingToshi(), m_destination},
                                       {TransportReportLines(sent, arrived)}));
}

// Speaks in the name of the leader's ruler to the first of the watchers, so it must be called with
// a list that isn't empty; ExecuteParticipant tests that beforehand.
void CYusouAction::ShowNotice(int id, const CBushouList& watchers, const ResourceTriple& amounts) {
  CBushou* ruler = RulerOf(GetLeader());
  ShowBushouSpeech(ruler, FormatWorldMessageWith(id, {ruler, watchers.GetHead(), GetExecutingToshi(), m_destination},
                                                 {TransportNoticeKinds(amounts)}));
  DoShowMessage(FormatWorldMessageWith(38021, {GetExecutingToshi(), m_destination}, {TransportNoticeLines(amounts)}));
}

CString TransportReportLines(const ResourceTriple& sent, const ResourceTriple& arrived) {
  CString lines;
  // One line for each element of which something arrived, with the amount sent beside the amount
  // received. Each line starts with its own break, so the result can be attached directly to a
  // heading.
  for (int i = 0; i < 3; ++i) {
    if (Element(arrived, i) <= 0) continue;
    lines += kLineBreak;
    // "→" in the game's code page.
    lines += FormatMessageText(
        "%-8s%7d→%7d", {MessageArg(ElementName(i)), MessageArg(Element(sent, i)), MessageArg(Element(arrived, i))});
  }
  return lines;
}

CString TransportNoticeKinds(const ResourceTriple& amounts) {
  CString names;
  for (int i = 0; i < 3; ++i) {
    if (Element(amounts, i) <= 0) continue;
    // The joint goes in front of each name but the first, so a single kind stands alone and
    // nothing trails at the end.
    if (!names.IsEmpty()) names += kNameJoint;
    names += ElementName(i);
  }
  return names;
}

// Like the report lines but with one amount, since a watcher at either end is told only what
// concerns his own city.
CString TransportNoticeLines(const ResourceTriple& amounts) {
  CString lines;
  for (int i = 0; i < 3; ++i) {
    if (Element(amounts, i) <= 0) continue;
    lines += kLineBreak;
    lines += FormatMessageText("%-6s  %7d", {MessageArg(ElementName(i)), MessageArg(Element(amounts, i))});
  }
  return lines;
}

// ---- 搜索 ----

CSousakuAction::CSousakuAction(CTask* parent, CBushou* leader, CBushou* searcher)
    : CGroupCommandAction(parent, CMD_SEARCH, leader, searcher) {}

CSousakuAction::CSousakuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* searcher)
    : CGroupCommandAction(parent, CMD_SEARCH, leader, approver, searcher) {}

// This is the chance of finding somebody, not of winning him: persuading the man found takes a
// second draw in ExecuteParticipant.
int CSousakuAction::GetSuccessChance() { return SearchChance(GetFirstParticipant(), GetExecutingToshi()); }

void CSousakuAction::ReportAdvice(CBushou* adviser, int favourable) {
  ShowBushouSpeech(adviser, FormatWorldMessage(favourable ? 9043 : 9044,
                                               {adviser, GetLeader(), GetFirstParticipant(), GetExecutingToshi()}));
}

int CSousakuAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(9045, {leader, p, p->GetToshi()}));
  if (!AskYesNo(FormatWorldMessage(9046, {leader}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(9048, {p, leader}));
  return 1;
}

void CSousakuAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(p, FormatWorldMessage(9049, {p, leader}));
  ShowBushouSpeech(leader, FormatWorldMessage(9050, {leader, p}));
}

int CSousakuAction::AskApproval() {
  return DecideProposal(*this, 14013, GetExecutingToshi(), &CApprovalAskers::AskSearch);
}

// Ends in one of three ways: nobody is found, the man found joins, or he refuses. The experience
// differs accordingly, 10, 150 and 50, so finding someone pays even if he won't serve.
void CSousakuAction::ExecuteParticipant(CBushou* p) {
  CToshi* e = GetExecutingToshi();
  CBushou* leader = GetLeader();
  CBushou* ruler = RulerOf(leader);
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(p);
  CBushouList hidden(50);
  if (IsValidToshi(e)) hidden.SetToshiBushou(e, BushouStatusIn, CRangeFilterArgs(1 << STATUS_UNDISCOVERED, 0), 0);
  CBushou* f = NoneBushou();
  // The draw is made only when someone is there to be found; then charisma decides, and any of the
  // hidden men may turn up.
  if (!hidden.IsEmpty() && Chance(p->GetCharisma(), 1)) f = static_cast<CBushou*>(hidden.GetRandom());
  if (!IsValidBushou(f)) {
    if (human) {
      ShowBushouSpeech(p, FormatWorldMessage(9051, {p}));
      DoShowMessage(FormatWorldMessage(9056));
    }
    AddExperience(p, 10, 21, 0);
    return;
  }
  // The man found may himself be a player's officer, in which case the conversation is shown
  // although neither leader nor searcher is a player's.
  const bool anyHuman = human || IsPlayerBushou(f);
  if (human) DoShowMessage(FormatWorldMessage(9053, {f}));
  if (anyHuman) ShowBushouSpeech(p, FormatWorldMessage(9008, {p, f, ruler}));
  if (Chance(SearchRecruitChance(p, f), 0)) {
    if (anyHuman) {
      ShowBushouSpeech(f, FormatWorldMessage(9012, {f, p, ruler}));
      ShowBushouSpeech(p, FormatWorldMessage(9023, {p, f, ruler}));
    }
    bool watched = false;
    if (IsPlayerForce(leader->GetKunshu()) && AnyPlayerBushouIn(0x05))
      watched = true;
    else if (IsPlayerCity(e) && AnyPlayerBushouIn(0x0A))
      watched = true;
    if (watched) DoShowMessage(FormatWorldMessage(9054, {p, leader, f, e, leader->GetKunshu()}));
    // Written before PlaceBushouInCity, as the text names the city through the found man, whose
    // place may change there.
    if (p->IsPlayer()) AddHistoryNow(p, FormatWorldMessage(47119, {p, f, f->GetToshi()}), 15);
    PlaceBushouInCity(p, f, e, 0);
    AddExperience(p, 150, 21, 0);
    return;
  }
  // A refusal still brings him into the open: he is now a zaiya in this city, so IsRecruitTarget
  // accepts him and a later recruiting command can try again.
  f->UndiscoveredBecomesZaiya(e);
  p->SubIntimacy(f, 1);
  if (anyHuman) {
    ShowBushouSpeech(f, FormatWorldMessage(9032, {f, p, ruler}));
    ShowBushouSpeech(p, FormatWorldMessage(9033, {p, f}));
    DoShowMessage(FormatWorldMessage(9055, {f}));
  }
  AddExperience(p, 50, 21, 0);
}

// ---- 錄用 ----

CRokuyouAction::CRokuyouAction(CTask* parent, CBushou* leader, CBushou* recruiter, CBushou* target)
    : CGroupCommandAction(parent, CMD_RECRUIT, leader, recruiter),
      m_target(target ? target : NoneBushou()),
      m_formerForce(IsValidBushou(target) ? target->GetKunshu() : NoneKunshu()),
      m_formerCity(IsValidBushou(target) ? target->GetToshi() : NoneToshi()) {}

// Force and city of the target are noted at construction, because a successful recruiting changes
// both while the messages, the friendship and the handing over of his city still need the old
// ones.
CRokuyouAction::CRokuyouAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* recruiter, CBushou* target)
    : CGroupCommandAction(parent, CMD_RECRUIT, leader, approver, recruiter),
      m_target(target ? target : NoneBushou()),
      m_formerForce(IsValidBushou(target) ? target->GetKunshu() : NoneKunshu()),
      m_formerCity(IsValidBushou(target) ? target->GetToshi() : NoneToshi()) {}

// The base check runs first; the target is then judged from the leader's side, not the
// recruiter's, so it is the leader's intimacy and knowledge that count.
bool CRokuyouAction::Check(int arg) {
  if (!CGroupCommandAction::Check(arg)) return false;
  return IsValidBushou(m_target) && m_target != GetLeader() &&
         IsRecruitTarget(GetLeader(), GetExecutingToshi(), m_target);
}

// Uses the same function as the draw in ExecuteParticipant, so the adviser's opinion and the real
// attempt rest on the same calculation.
int CRokuyouAction::GetSuccessChance() { return GetRecruitChance(GetFirstParticipant(), m_target); }

void CRokuyouAction::ReportAdvice(CBushou* adviser, int favourable) {
  ShowBushouSpeech(
      adviser, FormatWorldMessage(favourable ? 9000 : 9001, {adviser, GetLeader(), GetFirstParticipant(), m_target}));
}

// Asked of the target when he has to choose between following his ruler and the force that wants
// him; both parameters are unused because the action already knows everyone involved.
int CRokuyouAction::AskRecruitConsent(CBushou* /*recruiter*/, CBushou* /*officer*/) {
  CBushou* ruler = RulerOf(GetLeader());
  const CString prompt = FormatWorldMessage(13044, {m_target, RulerOf(m_formerForce), ruler, m_formerCity});
  const std::vector<std::string> items = {FormatWorldMessage(13045).GetString(), FormatWorldMessage(13046).GetString()};
  // Only the first answer follows; a cancelled choice stays.
  return ShowThreeChoices(items, prompt.GetString()) == 0 ? 1 : 0;
}

// Takes the two cities as arguments instead of asking the officer, so the entry doesn't depend on
// where he stands at the time of the call.
void CRokuyouAction::OnFled(CBushou* officer, CToshi* destination, CToshi* city) {
  AddHistoryNow(officer, FormatWorldMessage(47050, {officer, city, destination}), 14);
}

int CRokuyouAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(9002, {leader, p, m_target}));
  if (!AskYesNo(FormatWorldMessage(9003, {leader, m_target}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(9005, {p, leader, m_target}));
  return 1;
}

void CRokuyouAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(p, FormatWorldMessage(9006, {p, leader, m_target}));
  ShowBushouSpeech(leader, FormatWorldMessage(9007, {leader, p}));
}

int CRokuyouAction::AskApproval() { return DecideProposal(*this, 14012, m_target, &CApprovalAskers::AskRecruit); }

// A target who belongs to a player answers for himself, any other is decided by the recruiting
// chance.
void CRokuyouAction::ExecuteParticipant(CBushou* p) {
  CBushou* leader = GetLeader();
  CBushou* t = m_target;
  if (!IsValidBushou(t)) return;
  const bool anyHuman = IsPlayerBushou(leader) || IsPlayerBushou(p) || IsPlayerBushou(t);
  if (anyHuman) ShowBushouSpeech(p, FormatWorldMessage(9008, {p, t, RulerOf(leader)}));
  int accepted;
  if (t->IsPlayer())
    accepted = AskYesNo(FormatWorldMessage(9011, {p->GetKunshu()}));
  else
    accepted = Chance(GetRecruitChance(p, t), 1);
  CKunshu* own = leader->GetKunshu();
  // Noted before Accept or Refuse can lower it, so that the report can show the change; -1 stands
  // for a missing force on either side.
  const int friendship = IsValidKunshu(m_formerForce) && IsValidKunshu(own) ? own->GetFriendship(m_formerForce) : -1;
  if (accepted)
    Accept(p, friendship);
  else
    Refuse(p, friendship);
}

void CRokuyouAction::Accept(CBushou* p, int friendship) {
  CBushou* leader = GetLeader();
  CBushou* t = m_target;
  CKunshu* own = leader->GetKunshu();
  CBushou* ruler = RulerOf(own);
  CBushou* formerRuler = RulerOf(m_formerForce);
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(p);
  t->AddIntimacy(p, 1);
  // The leader gains intimacy too, but not if he is the ruler, and not a second time when he did
  // the recruiting himself.
  if (!leader->IsKunshu() && p != leader) t->AddIntimacy(leader, 1);
  if (human) {
    ShowBushouSpeech(t, FormatWorldMessage(9012, {t, p, ruler}));
    ShowBushouSpeech(p, FormatWorldMessage(9023, {p, t, ruler}));
  }
  // Who hears of it: the players of the force he leaves, and those of the
  // force he joins or of the cities concerned.
  CBushouList high(8), low(8);
  CollectPlayerBushou(high, 0x05);
  CollectPlayerBushou(low, 0x0A);
  const bool formerWatched =
      !t->IsPlayer() && ((IsPlayerForce(m_formerForce) && !high.IsEmpty()) ||
                         (IsPlayerCity(m_formerCity) && m_formerCity != GetExecutingToshi() && !low.IsEmpty()));
  bool watched;
  // The player of the joining force hears of it in any case, that of the force left behind only if
  // the target isn't his own man. If this fails, ownership of the cities decides, with the second
  // group of players.
  if (!high.IsEmpty() && (IsPlayerForce(own) || (IsPlayerForce(m_formerForce) && !t->IsPlayer())))
    watched = true;
  else
    watched = !t->IsPlayer() && (IsPlayerCity(GetExecutingToshi()) || IsPlayerCity(m_formerCity)) && !low.IsEmpty();
  if (formerWatched) DoShowMessage(FormatWorldMessage(9038, {t, formerRuler, m_formerCity}));
  if (watched) DoShowMessage(FormatWorldMessage(9039, {p, leader, t, formerRuler, own, m_formerForce, m_formerCity}));
  if (t->IsPlayer()) {
    CSceneMusic music(kJoinMusic);
    CommandServices().scenes->PlayJoin(t, ruler, IsValidKunshu(own) ? own->GetGunshi() : NoneBushou());
  }
  // Still the ruler from before the change, as the target is placed in his new force further down;
  // the history entries below depend on that order.
  CBushou* present = RulerOf(t->GetKunshu());
  if (p->IsPlayer()) {
    if (IsValidKunshu(t->GetKunshu()))
      AddHistoryNow(p, FormatWorldMessage(47118, {p, t, present, t->GetToshi()}), 15);
    else
      AddHistoryNow(p, FormatWorldMessage(47117, {p, t, t->GetToshi()}), 15);
  }
  if (t->IsPlayer()) {
    if (IsValidKunshu(t->GetKunshu()))
      AddHistoryNow(t, FormatWorldMessage(47063, {t, p, present, RulerOf(p)}), 14);
    else
      AddHistoryNow(t, FormatWorldMessage(47062, {t, p, RulerOf(p), t->GetToshi()}), 16);
  }
  // Leader and recruiter each get credit if they are players'. When both are the same man, the
  // break after the first round keeps him from being entered twice.
  for (CBushou* b : {leader, p}) {
    if (!b->IsPlayer()) continue;
    if (IsMissionHeikaUsable(b, t)) b->SetPlayerFlag8000();
    b->AddToPlayerBushouSet(t);
    if (b == p && p == leader) break;
  }
  // A governor brings his whole city with him through DefectCity; anyone else simply moves to the
  // executing city, and the friendship between the two forces drops by 5.
  if (t->IsTaishu()) {
    // The governor's city is won by the leader and the recruiter who won
    // him over, and lost to every other player's mission.
    CBushouList bringers(2);
    bringers.AddTail(leader);
    if (p != leader) bringers.AddTail(p);
    DefectCity(m_formerCity, own, bringers);
    ShowPictureMessage(kHandOverPicture, FormatWorldMessage(13049, {t, formerRuler, ruler, m_formerCity}), 87);
  } else {
    if (IsValidKunshu(m_formerForce)) m_formerForce->SubFriendship(p->GetKunshu(), 5);
    PlaceBushouInCity(p, t, GetExecutingToshi(), 0);
  }
  // Uses the friendship noted before the attempt, and is shown just to those who were also told of
  // the recruiting.
  if (IsValidKunshu(m_formerForce) && watched) ReportKunshuRelationChange(own, m_formerForce, friendship, 87);
  AddExperience(p, 100, 21, 0);
}

// A refusal lowers the target's intimacy with the recruiter by 1 and moves nobody. Friendship
// suffers only between allies, and then by 1, against the 5 of a successful recruiting.
void CRokuyouAction::Refuse(CBushou* p, int friendship) {
  CBushou* leader = GetLeader();
  CBushou* t = m_target;
  CKunshu* own = leader->GetKunshu();
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(p);
  t->SubIntimacy(p, 1);
  const bool allied = IsValidKunshu(m_formerForce) && IsValidKunshu(own) && own->IsAllied(m_formerForce);
  if (allied) m_formerForce->SubFriendship(p->GetKunshu(), 1);
  if (human || t->IsPlayer()) {
    ShowBushouSpeech(t, FormatWorldMessage(9028, {t, p, RulerOf(leader)}));
    ShowBushouSpeech(p, FormatWorldMessage(9033, {p, t}));
    DoShowMessage(FormatWorldMessage(9042, {t}));
  }
  // Tied to the alliance because without one the friendship wasn't touched and there would be no
  // change to report.
  if (human && allied) ReportKunshuRelationChange(own, m_formerForce, friendship, 87);
  AddExperience(p, 10, 21, 0);
}
