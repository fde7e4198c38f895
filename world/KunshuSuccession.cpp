/*
 * Replaces the ruler of a force when he dies or leaves, and handles the officer deaths and player
 * handovers around that. Run gathers the remaining officers, destroys the force if there are none,
 * and otherwise lets a dead player ruler's heir be picked in a dialog or has a council decide.
 * Both paths settle m_successor, take loyalty from the officers passed over, and end in
 * CKunshu::ChangeRuler with its messages and histories. The council hooks share the vote counts,
 * front runners, tie list and leader, so they depend on the order PlaySpoken uses: votes, tally,
 * at most one revote, then the decision.
 */
#include "world/KunshuSuccession.h"

#include <algorithm>

#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {
constexpr int kHeirColumns[8] = {11, 7, 27, 29, 12, 15, 18, 21};  // age, status, grade, merit, abilities
constexpr int kPickRounds = 1000;                                 // a scripted run that never answers still ends

CGameDocLink* Doc() { return GetGameDoc(); }

// The caller puts the ruler in block[1], while the officer being scored is read from the block
// itself. Any sort with this key therefore needs a two-entry block.
int HeirKey(ListArg* block) {
  return HeirScore(ListElement<CBushou>(block), reinterpret_cast<const CBushou*>(block[1]));
}
int SeatKey(ListArg* block) { return SeatScore(ListElement<CBushou>(block)); }

void Speak(CBushou* b, const CString& text) {
  if (Doc()) Services().presenter->ShowBushouSpeech(b, text);
}

// The list dialog of a required choice: it opens again until the player
// picks an officer and confirms him.
CBushou* PickConfirmed(const CBushouList& list, int captionId, const CGameObject* captionParam, int confirmId) {
  // An empty list or a missing document gives NoneBushou at once, and so does running out of
  // rounds. Callers must test the result before using it.
  CGameDocLink* d = Doc();
  if (!d || list.IsEmpty()) return NoneBushou();
  const CString caption = FormatWorldMessage(captionId, {captionParam});
  for (int round = 0; round < kPickRounds; ++round) {
    CBushou* b = d->ChooseBushou(caption, list, kHeirColumns, 8);
    if (IsValidBushou(b) && Services().presenter->AskOkCancel(FormatWorldMessage(confirmId, {b}))) return b;
  }
  return NoneBushou();
}

// Music piece 6 plays over the fall of a ruler; the piece before returns.
struct RulerMusic {
  // Whether to act is settled once here, so an inactive object leaves the music alone at both
  // ends. The old piece returns when the object goes out of scope, which makes the enclosing block
  // decide how long piece 6 plays.
  explicit RulerMusic(bool on) : active(on && Doc()) {
    if (active) previous = Doc()->ChangeBGM(6);
  }
  ~RulerMusic() {
    if (active && Doc()) Doc()->ChangeBGM(previous);
  }
  bool active;
  int previous = 0;
};

void ShowForceFallPicture(CKunshu* force) {
  if (IsValidKunshu(force))
    if (Doc()) Services().presenter->ShowPictureMessage(3301, FormatWorldMessage(23131, {force}), 87);
}
}  // namespace

// Kinship is a band in the millions, age or merit counts in thousands, and the id fills the last
// three digits. A child aged 20 with id 100 scores 63000000 + 20000 + 899 = 63020899, ahead of a
// sibling aged 45 with id 10 at 62045989. Merit ranks below all kin only while it stays under
// 61000. A null candidate or an invalid ruler scores 0.
int HeirScore(const CBushou* c, const CBushou* r) {
  if (!IsValidBushou(r) || !c) return 0;
  const int t = MaxInt(999 - c->GetId(), 0);
  const int a = c->GetAge();
  if (c->IsChildOf(r)) return 63000000 + a * 1000 + t;
  if (c->IsSiblingOf(r)) return 62000000 + a * 1000 + t;
  if (c->IsRelativeOf(r)) return 61000000 + a * 1000 + t;
  return c->GetMerit() * 1000 + t;
}

// The fixed 60010 puts the strategist first as long as the others' merit stays below 60009. The
// key has no id part, so officers of equal merit tie.
int SeatScore(const CBushou* b) { return b->IsGunshi() ? 60010 : b->GetMerit() + 1; }

// Works on a copy, so the order of `officers` is kept. `out` is emptied before that copy is made
// and so must be a different list. Returns how many heirs were stored, 0 to 3.
int RankHeirs(CBushou* ruler, const CBushouList& officers, CBushouList& out) {
  out.RemoveAll();
  CBushouList copy(50);
  copy.CopyFrom(&officers);
  copy.Remove(ruler);
  ListArg block[2] = {0, reinterpret_cast<ListArg>(ruler)};
  copy.Sort(HeirKey, block, 0);
  for (CGameObject* e : copy) {
    if (out.GetCount() >= 3) break;
    if (IsValidBushou(static_cast<CBushou*>(e))) out.AddTail(e);
  }
  return out.GetCount();
}

// An invalid force or ruler returns 0 before `out` is touched, so the caller should go by the
// return value and not by what the list holds.
int RankForceHeirs(CKunshu* force, CBushouList& out) {
  if (!IsValidKunshu(force) || !IsValidBushou(force->GetRuler())) return 0;
  CBushouList officers(50);
  force->GetBushouList(officers);
  return RankHeirs(force->GetRuler(), officers, out);
}

// The constructor reads the force through the ruler pointer, so validity is tested before the
// object is built. An officer who is not a ruler has nothing to pass on and is ignored.
void SucceedDeadRuler(CBushou* ruler) {
  if (!IsValidBushou(ruler) || !ruler->IsKunshu()) return;
  CKunshuSuccession(ruler, SUCCESSION_DEATH).Run();
}

void SucceedLeavingRuler(CBushou* ruler) {
  if (!IsValidBushou(ruler) || !ruler->IsKunshu()) return;
  CKunshuSuccession(ruler, SUCCESSION_LEAVE).Run();
}

// The force is taken from the old ruler now, before anything changes his status. Empty places hold
// NoneBushou, so later code can compare them and test them with IsValidBushou without a null
// check.
CKunshuSuccession::CKunshuSuccession(CBushou* oldRuler, int mode)
    : m_mode(mode),
      m_oldRuler(oldRuler),
      m_force(oldRuler->GetKunshu()),
      m_front{NoneBushou(), NoneBushou(), NoneBushou()},
      m_chairman(NoneBushou()),
      m_leader(NoneBushou()),
      m_successor(NoneBushou()) {
  std::fill(std::begin(m_playerVotes), std::end(m_playerVotes), NoneBushou());
  std::fill(std::begin(m_seatVotes), std::end(m_seatVotes), NoneBushou());
}

CBushou* CKunshuSuccession::GetSeat(int seat) const {
  return (seat >= 0 && seat < m_seats.GetCount()) ? m_seats.GetAt(seat) : NoneBushou();
}

// The counts are indexed by officer id, so ids outside 0 to 619 have no slot and read as zero
// votes.
int CKunshuSuccession::GetVotes(const CBushou* b) const {
  const int id = IsValidBushou(b) ? b->GetId() : -1;
  return (id >= 0 && id < 620) ? m_votes[id] : 0;
}

// Sets a flag, not a count. After a death it is enough that the force is a player's, even if the
// dead ruler was that player. When the ruler leaves, some other player must still be serving in
// the force.
void CKunshuSuccession::ComputePlayersInvolved() {
  m_playersInvolved = 0;
  if (!IsValidKunshu(m_force) || !m_force->IsPlayerKunshu()) return;
  if (m_mode == SUCCESSION_DEATH) {
    m_playersInvolved = 1;
    return;
  }
  for (int i = 0; i < kPlayerCount; ++i) {
    CBushou* p = DocPlayer(i)->GetBushou();
    if (IsValidPlayer(DocPlayer(i)) && IsValidBushou(p) && p != m_oldRuler && p->GetKunshu() == m_force &&
        p->IsServing())
      m_playersInvolved = 1;
  }
}

// m_front always gets three entries, padded with NoneBushou when the list is shorter. SeatLine
// compares votes with it, and a valid vote cannot match a padded entry.
void CKunshuSuccession::TakeFrontRunners(const CBushouList& list) {
  m_frontRunners.CopyFrom(&list);
  for (int i = 0; i < 3; ++i) m_front[i] = i < list.GetCount() ? list.GetAt(i) : NoneBushou();
}

// The heirs are ranked before the council reorders m_candidates, and the front runners are kept as
// their own list, so the later seating sort does not disturb them.
void CKunshuSuccession::Run() {
  if (!IsValidKunshu(m_force)) return;
  std::fill(std::begin(m_seatVotes), std::end(m_seatVotes), NoneBushou());
  ComputePlayersInvolved();
  m_force->GetBushouList(m_candidates);
  m_candidates.Remove(m_oldRuler);
  CBushouList ranked(50);
  RankHeirs(m_oldRuler, m_candidates, ranked);
  TakeFrontRunners(ranked);
  // With nobody left to rule, the force is destroyed and no successor is set. After a death the
  // old ruler's player slot is also passed to NoneBushou, since no heir can take it.
  if (m_candidates.IsEmpty()) {
    m_force->Destroy();
    if (m_mode == SUCCESSION_DEATH) m_oldRuler->PassPlayerSlotTo(NoneBushou());
    return;
  }
  if (m_mode == SUCCESSION_DEATH && m_oldRuler->IsPlayer())
    PlayerNamesHeir();
  else
    Council();
}

// The loyalty an officer loses grows with his distance from the new ruler, and a relative of the
// old ruler costs less. A distance of 70 costs 70 / 7 = 10 under a relative and 70 / 5 = 14 under
// anyone else. m_successor must be set before this is called.
int CKunshuSuccession::LossFor(CBushou* b) const {
  const int d = b->AishouDistance(m_successor);
  return m_successor->IsRelativeOf(m_oldRuler) ? d / 7 : d / 5;
}

// The dialog lists every candidate in heir order, kin first. Once the heir is settled, every other
// candidate pays the plain LossFor, without the extra 5 that unseated officers pay after a
// council.
void CKunshuSuccession::PlayerNamesHeir() {
  CBushouList sorted(50);
  sorted.CopyFrom(&m_candidates);
  ListArg block[2] = {0, reinterpret_cast<ListArg>(m_oldRuler)};
  sorted.Sort(HeirKey, block, 0);
  CBushou* pick = NoneBushou();
  for (int round = 0; round < kPickRounds; ++round) {
    pick = PickConfirmed(sorted, 34083, m_oldRuler, 25016);
    // A pick that fails falls back to a random candidate, which is possible because Run has
    // already ruled out an empty list.
    if (!IsValidBushou(pick)) pick = m_candidates.GetAt(RandomInt(m_candidates.GetCount()));
    // A picked officer who is himself a player may refuse, which reopens the choice. With a single
    // candidate he is not asked, as there would be nobody else to choose.
    if (!pick->IsPlayer() || m_candidates.GetCount() < 2) break;
    CString ask;
    ask.Format("%s，\n接受成為%s的繼承人嗎？",  // %s，\n接受成為%s的繼承人嗎？
               pick->GetName(), m_oldRuler->GetName());
    if (!Doc() || Services().presenter->AskOkCancel(ask)) break;
  }
  m_successor = IsValidBushou(pick) ? pick : m_candidates.GetAt(0);
  Speak(m_successor, FormatWorldMessage(25030, {m_successor, m_oldRuler}));
  for (CGameObject* e : m_candidates) {
    auto* c = static_cast<CBushou*>(e);
    if (c != m_successor) c->SubLoyalty(LossFor(c));
  }
  ChangeRulerAndReport();
}

// Shuffling before the sort lets chance order officers with equal seat keys. The sort also leaves
// m_candidates in seat order, which later decides both the fallback successor and who leads a tied
// count.
void CKunshuSuccession::FillSeats() {
  m_candidates.Shuffle(10);
  m_candidates.Sort0(SeatKey, 0);
  m_seats.RemoveAll();
  for (CGameObject* e : m_candidates) {
    if (m_seats.GetCount() >= kSeats) break;
    if (IsValidBushou(static_cast<CBushou*>(e))) m_seats.AddTail(e);
  }
  CGameData* data = GetGameDataOfDoc();
  // Spare officers fill the seats a small force cannot. They are added to m_seats but not to
  // m_candidates, so they vote without being eligible. Their random traits are the ones
  // ComputerChoice reads. The loop stops when the spares run out, so fewer than five seats remains
  // possible.
  for (int i = 0; data && m_seats.GetCount() < kSeats; ++i) {
    CBushou* spare = data->GetExtraBushou(i);
    if (spare == NoneBushou()) break;
    const bool even = i % 2 == 0;
    spare->InitSpare(even ? "文官" : "武將", "", even ? 4250 : 4251);  // 文官 / 武將
    spare->SetDuty(RandomInt(16));
    spare->SetAmbition(RandomInt(16));
    spare->SetStrategyTendency(RandomInt(7));
    spare->SetPersonnelTendency(RandomInt(4));
    m_seats.AddTail(spare);
  }
  m_chairman = GetSeat(0);
}

// Seats vote from the last to the first, so the chairman in seat 0 votes last, the same order as
// in PlaySpoken.
void CKunshuSuccession::VoteAll() {
  for (int seat = kSeats - 1; seat >= 0; --seat) SeatVote(seat);
}

// Too few seats means no vote, and the first candidate in seat order succeeds. With players
// involved, the scene is expected to call the hooks that set m_successor, and the same candidate
// stands in if it did not.
void CKunshuSuccession::Council() {
  FillSeats();
  if (m_seats.GetCount() < kSeats) {
    m_successor = m_candidates.GetAt(0);
  } else if (m_playersInvolved) {
    if (CGameDocLink* d = Doc()) d->PlayCouncilScene(*this);
    if (!IsValidBushou(m_successor)) m_successor = m_candidates.GetAt(0);
    Speak(m_successor, FormatWorldMessage(m_mode == SUCCESSION_DEATH ? 25030 : 25034, {m_successor, m_oldRuler}));
  } else {
    VoteAll();
    CBushou* leader = Tally();
    if (m_tied.GetCount() == 1) {
      m_successor = leader;
    } else if (m_tied.GetCount() == 2) {
      // Only a two-way tie is voted on again here; three or more tied officers leave the choice to
      // seat order. If all five seats vote for one of two names, the second count cannot tie, 3 to
      // 2 being the closest result.
      CBushouList tied(50);
      tied.CopyFrom(&m_tied);
      StartRevote(tied);
      VoteAll();
      m_successor = Tally();
    } else {
      m_successor = m_candidates.GetAt(0);
    }
    if (!IsValidBushou(m_successor)) m_successor = m_candidates.GetAt(0);
  }
  ApplyLoyaltyLoss(true);
  ApplyIntimacy();
  ChangeRulerAndReport();
}

bool CKunshuSuccession::IsSeated(const CBushou* b) const { return m_seats.Contains(b) != 0; }

// Seated officers pay LossFor, and candidates without a seat pay 5 more. At a distance of 70 from
// a successor who is no relative, that is 14 for a seat holder and 19 for the rest.
void CKunshuSuccession::ApplyLoyaltyLoss(bool) {
  for (CGameObject* e : m_seats) {
    auto* s = static_cast<CBushou*>(e);
    if (s != m_successor) s->SubLoyalty(LossFor(s));
  }
  for (CGameObject* e : m_candidates) {
    auto* c = static_cast<CBushou*>(e);
    if (c != m_successor && !IsSeated(c)) c->SubLoyalty(LossFor(c) + 5);
  }
}

// Intimacy is raised by 1 only where it is below 1, so existing ties are left alone. A player
// successor gains it with the other candidates; otherwise each player among the candidates gains
// it with the successor. The seated officers then gain it among themselves, spares included.
void CKunshuSuccession::ApplyIntimacy() {
  if (m_successor->IsPlayer()) {
    for (CGameObject* e : m_candidates) {
      auto* c = static_cast<CBushou*>(e);
      if (c != m_successor && m_successor->GetIntimacy(c) < 1) m_successor->AddIntimacy(c, 1);
    }
  } else {
    for (CGameObject* e : m_candidates) {
      auto* c = static_cast<CBushou*>(e);
      if (c->IsPlayer() && c->GetIntimacy(m_successor) < 1) c->AddIntimacy(m_successor, 1);
    }
  }
  for (CGameObject* a : m_seats)
    for (CGameObject* b : m_seats) {
      auto* sa = static_cast<CBushou*>(a);
      auto* sb = static_cast<CBushou*>(b);
      if (sa != sb && sa->GetIntimacy(sb) < 1) sa->AddIntimacy(sb, 1);
    }
}

// The ruler changes first, so after a death the player slot has been handed on before the slots
// are walked below. An heir who takes over the slot thus gets the successor's history entry, and
// the other players get the onlooker's.
void CKunshuSuccession::ChangeRulerAndReport() {
  m_force->ChangeRuler(m_successor, m_mode);
  ShowPlainMessage(m_playersInvolved ? FormatWorldMessage(25037, {m_successor, m_oldRuler})
                                     : FormatWorldMessage(25038, {m_successor, m_oldRuler, m_force}));
  const int year = CurrentGameYear(), month = CurrentGameMonth();
  for (int i = 0; i < kPlayerCount; ++i) {
    CGameData* data = GetGameDataOfDoc();
    CBushou* p = data ? data->GetPlayerBushou(i) : NoneBushou();
    if (!IsValidBushou(p)) continue;
    if (p == m_successor) {
      p->AddHistory(FormatWorldMessage(47031, {p, m_oldRuler}), 0, kStatusMaskServing, year, month);
      continue;
    }
    p->AddHistory(FormatWorldMessage(47038, {p, m_successor, m_oldRuler}), 0, kStatusMaskActive, year, month);
    if (p->GetKunshu() == m_force && p->IsServing() && p != m_oldRuler)
      p->AddHistory(FormatWorldMessage(47007, {p, m_oldRuler, m_successor}), 0, kStatusMaskActive, year, month);
  }
}

// Adds one vote per call, so each seat must be called once per round. A player chooses from all
// candidates in the first round and from the tied ones in a revote, while a computer seat keeps to
// the front runners. The player's choice is also stored by player slot, because Decide checks
// whether he voted for himself. An invalid choice adds no vote.
int CKunshuSuccession::SeatVote(int seat) {
  CBushou* s = GetSeat(seat);
  if (!IsValidBushou(s)) return -1;
  CBushou* choice = NoneBushou();
  if (s->IsPlayer()) {
    choice = PickConfirmed(m_revote ? m_frontRunners : m_candidates, 34084, m_oldRuler, 25017);
    const int slot = s->GetPlayerIndex();
    if (slot >= 0 && slot < 8) m_playerVotes[slot] = choice;
  } else {
    choice = ComputerChoice(s, m_frontRunners);
  }
  if (IsValidBushou(choice)) {
    if (choice->GetId() >= 0 && choice->GetId() < 620) ++m_votes[choice->GetId()];
    m_seatVotes[seat] = choice;
  }
  return -1;
}

CBushou* CKunshuSuccession::ComputerChoice(CBushou* s, const CBushouList& list) const {
  const int n = list.GetCount();
  if (n == 0) return NoneBushou();
  if (n == 1) return list.GetAt(0);
  // Friendship with a player among the first three comes before the voter's own character. An
  // intimacy of 50 never counts, while 60 goes to a roll of RandomPercent(60). A failed roll moves
  // on to the next player in the list.
  for (int i = 0; i < 3 && i < n; ++i) {
    CBushou* e = list.GetAt(i);
    if (!IsValidBushou(e) || !e->IsPlayer()) continue;
    const int intimacy = s->GetIntimacy(e);
    if (intimacy >= 51 && RandomPercent(intimacy)) return e;
  }
  CBushouList sorted(50);
  sorted.CopyFrom(&list);
  // The traits are tested in a fixed order and the first match decides. With duty 5, ambition 12
  // exceeds 11 and picks the oldest, but ambition 11 does not. Sorting is done on the copy, so
  // `list` keeps its order and its head is the default choice when no trait applies.
  if (s->GetAmbition() > s->GetDuty() + 6) {
    sorted.SortByColumn(11, 0);  // the oldest
    return sorted.GetAt(0);
  }
  if (s->GetStrategyTendency() == 6) {
    sorted.SortByColumn(11, 1);  // the youngest
    return sorted.GetAt(0);
  }
  if (s->GetStrategyTendency() == 0) return list.GetAt(RandomInt(n));
  if (s->GetPersonnelTendency() == 1) {
    sorted.SortByColumn(30, 0);  // the most famous
    return sorted.GetAt(0);
  }
  if (s->GetPersonnelTendency() == 3) return list.GetAt(RandomInt(n));
  return list.GetAt(0);
}

// The strict comparison gives a tied lead to the earlier candidate, and m_tied holds everyone on
// the top count, the leader included. Votes of 2, 2 and 1 make the first officer leader with two
// in m_tied. With no votes at all the top count is 0 and every candidate is tied.
CBushou* CKunshuSuccession::Tally() {
  CBushou* leader = NoneBushou();
  int best = -1;
  for (CGameObject* e : m_candidates) {
    const int v = GetVotes(static_cast<CBushou*>(e));
    if (v > best) best = v, leader = static_cast<CBushou*>(e);
  }
  m_tied.RemoveAll();
  for (CGameObject* e : m_candidates)
    if (GetVotes(static_cast<CBushou*>(e)) == best) m_tied.AddTail(e);
  m_leader = leader;
  return leader;
}

// The counts must be cleared, or the second round would add to the first. Making the tied officers
// the front runners is what limits computer seats to them, and m_revote does the same for players.
// m_tied is left as it is for RevoteLine to read.
void CKunshuSuccession::StartRevote(const CBushouList& tied) {
  m_revote = 1;
  std::fill(std::begin(m_votes), std::end(m_votes), 0);
  std::fill(std::begin(m_playerVotes), std::end(m_playerVotes), NoneBushou());
  m_successor = NoneBushou();
  TakeFrontRunners(tied);
}

int CKunshuSuccession::CheckTie() {
  Tally();
  if (m_tied.GetCount() <= 1) return 0;
  CBushouList tied(50);
  tied.CopyFrom(&m_tied);
  StartRevote(tied);
  return 1;
}

// Returns 1 when the leader accepts and 0 when he gives way. Only a player leader who did not vote
// for himself is asked. m_tied is refilled with the runners-up, so the tie from Tally is gone
// afterwards, but m_leader stays and the yield lines can still name him. Someone with no votes can
// be a runner-up, because the search starts at -1.
int CKunshuSuccession::Decide() {
  CBushou* leader = Tally();
  CBushou* runnerUp = NoneBushou();
  int best = -1;
  for (CGameObject* e : m_candidates) {
    auto* c = static_cast<CBushou*>(e);
    if (c != leader && GetVotes(c) > best) best = GetVotes(c), runnerUp = c;
  }
  m_tied.RemoveAll();
  for (CGameObject* e : m_candidates)
    if (e != leader && GetVotes(static_cast<CBushou*>(e)) == best) m_tied.AddTail(e);
  const int runnerUps = m_tied.GetCount();
  const int slot = leader->GetPlayerIndex();
  const bool votedSelf = slot >= 0 && slot < 8 && m_playerVotes[slot] == leader;
  if (!leader->IsPlayer() || votedSelf || m_candidates.GetCount() == 1 || runnerUps == 0) {
    m_successor = leader;
    return 1;
  }
  CGameDocLink* d = Doc();
  const CString ask =
      runnerUps == 1 ? FormatWorldMessage(25024, {leader, runnerUp}) : FormatWorldMessage(25025, {leader});
  if (!d || Services().presenter->AskYesNo(ask)) {
    m_successor = leader;
    return 1;
  }
  if (runnerUps == 1) {
    m_successor = runnerUp;
  } else {
    CBushouList tied(50);
    tied.CopyFrom(&m_tied);
    CBushou* pick = PickConfirmed(tied, 34085, m_oldRuler, 25018);
    m_successor = IsValidBushou(pick) ? pick : runnerUp;
  }
  return 0;
}

int CKunshuSuccession::IsSeatLeader(int seat) const {
  CBushou* s = GetSeat(seat);
  return IsValidBushou(s) && s == m_leader;
}

int CKunshuSuccession::IsSeatSuccessor(int seat) const {
  CBushou* s = GetSeat(seat);
  return IsValidBushou(s) && s == m_successor;
}

// An invalid speaker leaves the line untouched and returns 0, which tells the scene to skip it.
int CKunshuSuccession::Say(SceneLine& line, CBushou* speaker, const CString& text) const {
  if (!IsValidBushou(speaker)) return 0;
  line.name = speaker->GetName();
  line.faceImageId = speaker->GetFaceImageId();
  line.text = text;
  line.style = kLineStyle;
  return 1;
}

int CKunshuSuccession::OpeningLine(SceneLine& line) {
  return Say(line, m_chairman,
             FormatWorldMessage(m_mode == SUCCESSION_DEATH ? 25009 : 25010, {m_chairman, m_oldRuler}));
}

int CKunshuSuccession::OpeningLine2(SceneLine& line) {
  return Say(line, m_chairman, FormatWorldMessage(25011, {m_chairman, m_oldRuler}));
}

// Needs SeatVote for the same seat first. The message depends on whether the vote went to the
// first front runner, the second or someone else, and in a revote those places belong to the tied
// officers.
int CKunshuSuccession::SeatLine(int seat, SceneLine& line) {
  CBushou* s = GetSeat(seat);
  CBushou* vote = (seat >= 0 && seat < kSeats) ? m_seatVotes[seat] : NoneBushou();
  if (!IsValidBushou(s) || !IsValidBushou(vote)) return 0;
  const int id = vote == m_front[0] ? 25012 : vote == m_front[1] ? 25013 : 25014;
  return Say(line, s, FormatWorldMessage(id, {s, vote}));
}

// Names appear in candidate order, two to a row. Officers without votes are skipped, and five
// names are enough because five seats cast at most five votes in a round.
int CKunshuSuccession::TallyLine(SceneLine& line) {
  CString text, entry;
  int shown = 0;
  for (CGameObject* e : m_candidates) {
    auto* c = static_cast<CBushou*>(e);
    if (GetVotes(c) < 1 || shown >= 5) continue;
    entry.Format("%s %d票", c->GetName(), GetVotes(c));
    text += entry;
    ++shown;
    if (shown == 1 || shown == 3 || shown == 5) text += "、";
    if (shown == 2 || shown == 4) text += "\n";
  }
  if (shown == 0) return 0;
  return Say(line, m_chairman, text);
}

// Reads the tie found by CheckTie, so it must come before the next Tally. A wider tie is voted on
// again without this line.
int CKunshuSuccession::RevoteLine(SceneLine& line) {
  if (m_tied.GetCount() != 2) return 0;
  return Say(line, m_chairman, FormatWorldMessage(25022, {m_chairman, m_tied.GetAt(0), m_tied.GetAt(1)}));
}

// Counts again, so after a revote m_leader reflects the second round. The chairman does not
// announce himself.
int CKunshuSuccession::LeaderLine(SceneLine& line) {
  CBushou* leader = Tally();
  if (leader == m_chairman) return 0;
  return Say(line, m_chairman, FormatWorldMessage(25023, {m_chairman, leader, m_oldRuler}));
}

int CKunshuSuccession::YieldLine(SceneLine& line) {
  if (!IsValidBushou(m_leader) || !IsValidBushou(m_successor)) return 0;
  return Say(line, m_leader, FormatWorldMessage(25027, {m_leader, m_successor}));
}

int CKunshuSuccession::ChairmanYieldLine(SceneLine& line) {
  if (!IsValidBushou(m_leader) || !IsValidBushou(m_chairman) || m_leader == m_chairman) return 0;
  return Say(line, m_chairman, FormatWorldMessage(25028, {m_chairman, m_leader}));
}

int CKunshuSuccession::SuccessorLine(SceneLine& line) {
  if (!IsValidBushou(m_successor)) return 0;
  return Say(line, m_successor, FormatWorldMessage(25029, {m_successor}));
}

// Each hook fills `l` while the arguments of `speak` are evaluated, and `speak` takes it by
// reference, so it reads the new line. Decide must run before the closing loops, which need both
// the leader and the successor. Those loops go by seat, so a leader or successor without a seat
// says nothing here.
void CKunshuSuccession::PlaySpoken() {
  CKunshuSuccession& c = *this;
  auto speak = [](int has, const SceneLine& l) {
    if (has) Services().presenter->ShowNamedSpeech(l.name, l.faceImageId, l.text);
  };
  SceneLine l;
  speak(c.OpeningLine(l), l);
  speak(c.OpeningLine2(l), l);
  auto pass = [&] {
    for (int seat = CKunshuSuccession::kSeats - 1; seat >= 0; --seat) {
      c.SeatVote(seat);
      speak(c.SeatLine(seat, l), l);
    }
    speak(c.TallyLine(l), l);
  };
  pass();
  if (c.CheckTie()) {
    speak(c.RevoteLine(l), l);
    pass();
  }
  speak(c.LeaderLine(l), l);
  if (!c.Decide()) {
    for (int seat = CKunshuSuccession::kSeats - 1; seat >= 0; --seat)
      if (c.IsSeatLeader(seat)) {
        speak(c.YieldLine(l), l);
        speak(c.ChairmanYieldLine(l), l);
      }
  }
  for (int seat = CKunshuSuccession::kSeats - 1; seat >= 0; --seat)
    if (c.IsSeatSuccessor(seat)) speak(c.SuccessorLine(l), l);
}

// Shared by all three modes. Items pass on only when the old ruler died; one who leaves keeps
// them, and his status and player slot are not changed here. Invalid officers on either side leave
// the force as it was.
void CKunshu::ChangeRuler(CBushou* heir, int mode) {
  CBushou* old = m_ruler;
  if (!IsValidBushou(old) || !IsValidBushou(heir)) return;
  if (mode == SUCCESSION_NAMED_HEIR) {
    // The inner block ends the music as soon as the picture is done, before the handover starts.
    RulerMusic music(true);
    ShowForceFallPicture(this);
  }
  if (mode == SUCCESSION_DEATH || mode == SUCCESSION_NAMED_HEIR) old->PassAllItems(heir);
  heir->ClearSleeper();
  heir->ClearLobby();
  heir->ClearRebelling();
  // An heir who was the strategist gives up that post, so the force does not have one man as both
  // ruler and strategist.
  if (m_gunshi == heir) m_gunshi = NoneBushou();
  heir->ClearShougun();
  heir->SetStatusKunshu();
  m_ruler = heir;
  heir->SetSubordinateValue(old->GetSubordinateValue());
  if (IsValidToshi(heir->GetToshi())) heir->MoveTo(heir->GetToshi());
  // The heir rules from his own city. The old ruler's seat, when it is
  // another city, is left without a governor: no one is named here. A
  // governor comes by appointment, as for any city without one: a player
  // ruler is reminded of such cities at each of his turns, and a computer
  // ruler's governor plan looks for them.
  if (mode == SUCCESSION_DEATH) {
    old->SetStatusDead();
    // The heir inherits the player slot only in this mode. With an heir named by the caller, the
    // slot is passed to NoneBushou instead.
    old->PassPlayerSlotTo(heir);
  } else if (mode == SUCCESSION_NAMED_HEIR) {
    old->SetStatusDead();
    old->PassPlayerSlotTo(NoneBushou());
  }
}

// Returns TRUE only after the slot has moved to the chosen officer. FALSE means the player
// declined, nobody qualified or no choice was confirmed, and the slot is then unchanged.
BOOL ChoosePlayerSuccessor(CBushou* o) {
  if (!IsValidBushou(o) || !o->IsPlayer()) return FALSE;
  CGameData* data = GetGameDataOfDoc();
  CGameDocLink* d = Doc();
  if (!data || !d) return FALSE;
  CBushouList candidates(50);
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* c = data->GetBushou(i);
    if (!IsValidBushou(c) || c == o || !c->IsVassal() || c->GetKunshu() != o->GetKunshu()) continue;
    // A candidate may not outrank the player's officer, needs a raw intimacy of at least 100, and
    // must not already be played by someone.
    if (c->GetGrade() > o->GetGrade() || o->GetIntimacyRaw(c) <= 99 || c->IsPlayer()) continue;
    candidates.AddTail(c);
  }
  if (candidates.IsEmpty()) return FALSE;
  ListArg block[2] = {0, reinterpret_cast<ListArg>(o)};
  candidates.Sort(
      [](ListArg* b) { return reinterpret_cast<const CBushou*>(b[1])->GetIntimacyRaw(ListElement<CBushou>(b)); }, block,
      0);
  CBushou* pick = NoneBushou();
  const CString caption = FormatWorldMessage(34083, {o});
  for (int round = 0; round < kPickRounds && !IsValidBushou(pick); ++round) {
    // The question returns after each cancelled pick, so the player can give up in any round.
    if (!Services().presenter->AskYesNo(FormatWorldMessage(25001, {o}))) return FALSE;
    CBushou* b = d->ChooseBushou(caption, candidates, kHeirColumns, 8);
    if (IsValidBushou(b) && Services().presenter->AskOkCancel(FormatWorldMessage(25002, {b}))) pick = b;
  }
  if (!IsValidBushou(pick) || !o->IsPlayer()) return FALSE;
  o->PassPlayerSlotTo(pick);
  pick->SetCommandMarked();
  Speak(pick, FormatWorldMessage(25003, {pick, o}));
  ShowPlainMessage(FormatWorldMessage(25005, {pick}));
  return TRUE;
}

namespace {
// Rulers and player officers always count. Anyone else needs a link to some player: the same
// force, the same city as a player who is zaiya, a city that player knows, or an intimacy of 51 or
// more. The force is checked for validity first, so two officers without one do not match.
bool ConcernsPlayer(CBushou* b) {
  if (b->IsPlayer() || b->IsKunshu()) return true;
  CGameData* data = GetGameDataOfDoc();
  if (!data) return false;
  for (int i = 0; i < kPlayerCount; ++i) {
    CBushou* p = data->GetPlayerBushou(i);
    if (!IsValidBushou(p)) continue;
    if (IsValidKunshu(b->GetKunshu()) && p->GetKunshu() == b->GetKunshu() && p->IsServing()) return true;
    if (p->IsZaiya() && p->GetToshi() == b->GetToshi()) return true;
    if (IsValidToshi(b->GetToshi()) && p->KnowsToshi(b->GetToshi())) return true;
    if (p->GetIntimacy(b) >= 51) return true;
  }
  return false;
}
}  // namespace

// The rank, city and ruler are read before Die, while the officer still holds them. The music
// object lives to the end of the function, so for a ruler piece 6 also plays through whatever Die
// sets off.
void ReportDeathAndDie(CBushou* b) {
  if (!IsValidBushou(b)) return;
  const bool ruler = b->IsKunshu() != 0;
  RulerMusic music(ruler);
  if (ConcernsPlayer(b)) {
    const CString text =
        FormatWorldMessageWith(25000, {b, b->GetToshi(), b->GetRuler()}, {CurrentGameYear(), CurrentGameMonth()});
    if (Doc()) Services().presenter->ShowPictureMessage(ruler ? 3303 : 3302, text, 87);
  }
  b->Die(NoneBushou());
}

// Gives no written notice of the officer's own death. A ruler gets the picture of his force's
// fall, and the music lasts until Die returns.
void KillOfficer(CBushou* b) {
  if (!IsValidBushou(b)) return;
  if (!b->IsKunshu()) {
    b->Die(NoneBushou());
    return;
  }
  RulerMusic music(true);
  ShowForceFallPicture(b->GetKunshu());
  b->Die(NoneBushou());
}
