// The officer's career: status, force membership, moving between cities,
// founding a force and death. Every operation keeps the city chains and
// owners, the force's ruler and strategist and the players' records in step.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/NameTables.h"
#include "world/Toshi.h"

namespace {
// The Big5 name tables of grades.
const char* const kGradeNames[6] = {
    "五品官", "四品官", "三品官", "二品官", "一品官", "無",
};
}  // namespace

// Each limit belongs to the higher grade: 499 is grade 0 and 500 is grade 1. The starts in
// MeritForGrade must match these limits, so change both together.
int GradeForMerit(int merit) {
  if (merit < 500) return 0;
  if (merit < 1500) return 1;
  if (merit < 5000) return 2;
  if (merit < 10000) return 3;
  return 4;
}

int SalaryForGrade(int grade) {
  switch (grade) {
    case 1:
      return 30;
    case 2:
      return 60;
    case 3:
      return 100;
    case 4:
      return 150;
    // Covers grade 0 as well as any grade out of range.
    default:
      return 10;
  }
}

int MeritForGrade(int grade) {
  static const int kStart[5] = {0, 500, 1500, 5000, 10000};
  return (grade >= 0 && grade <= 4) ? kStart[grade] : 0;
}

// Entry 5 is the name for having no grade. GradeForMerit does not return it; GetGradeName uses it
// for officers who are not serving.
const char* GradeName(int grade) { return (grade >= 0 && grade <= 5) ? kGradeNames[grade] : ""; }

void CBushou::SetStatusGunshi() {
  SetStatus(STATUS_GUNSHI);
  // Without a force he still gets the status, but there is no post to fill.
  if (m_kunshu == NoneKunshu()) return;
  // A force has one strategist: the one he replaces goes back to the ranks,
  // or a load would find two and keep the wrong one.
  CBushou* previous = m_kunshu->GetGunshi();
  // The recorded strategist is demoted only if he still holds that status in this same force, so
  // an outdated record cannot strip an officer who has since moved on.
  if (IsValidBushou(previous) && previous != this && previous->IsGunshi() && previous->GetKunshu() == m_kunshu)
    previous->SetStatus(STATUS_IPPAN);
  m_kunshu->SetGunshi(this);
}

// The limit follows status first and grade second: a ruler may lead 20000 whatever his grade, and
// an officer out of service none. A serving officer with a grade out of range gets the lowest
// limit.
int CBushou::GetMaxSoldiers() const {
  if (IsKunshu()) return 20000;
  if (!IsServing()) return 0;
  static const int kByGrade[5] = {10000, 12000, 14000, 17000, 20000};
  return (m_grade >= 0 && m_grade <= 4) ? kByGrade[m_grade] : 10000;
}

void CBushou::SetSoldiers(int n) {
  // A number out of range is ignored, not clamped, so callers must respect GetMaxSoldiers
  // themselves.
  if (n < 0 || n > GetMaxSoldiers()) return;
  m_soldiers = n;
  // No soldiers means no training, and a first body of troops starts at 50. Troops that already
  // have training keep it when their number changes.
  if (n == 0)
    m_training = 0;
  else if (m_training == 0)
    m_training = 50;
}

void CBushou::AddSoldiersMixTraining(int count, int training) {
  // The mean needs the old head count, so it comes before AddSoldiers. 1000 men at 60 joined by
  // 500 at 30 give 50.
  m_training = WeightedMean(GetTraining(), m_soldiers, training, count);
  AddSoldiers(count);
}

BOOL CBushou::HasShougun() const { return m_shougun != NoneShougun(); }
const char* CBushou::GetShougunName() const { return HasShougun() ? m_shougun->GetName() : ""; }
void CBushou::ClearShougun() { m_shougun = NoneShougun(); }

const char* CBushou::GetGradeName() const {
  if (m_grade < 0 || m_grade > 5) return "";
  if (IsKunshu()) return "－－－";
  return IsServing() ? GradeName(m_grade) : GradeName(5);
}

// Zero stands for the current year and a negative year stores 0. Other years keep their low 16
// bits.
void CBushou::SetServiceStartYear(int year) {
  if (year < 0)
    m_serviceYear = 0;
  else if (year == 0)
    m_serviceYear = CurrentGameYear() & 0xFFFF;
  else
    m_serviceYear = year & 0xFFFF;
}

int CBushou::GetServiceStartYear() const {
  const int now = CurrentGameYear();
  // Without a force, or with a stored year still ahead, service counts from now, so
  // GetServiceYears gives 1 and not a negative span.
  if (m_kunshu == NoneKunshu() || (IsServing() && m_serviceYear < 0) || m_serviceYear > now) return now;
  // Service cannot begin before his debut: a stored 0 with a debut in 190 reads as 190.
  if (IsServing() && m_serviceYear < m_debutYear) return m_debutYear;
  return m_serviceYear;
}

int CBushou::GetServiceYears() const { return MaxInt(CurrentGameYear() - GetServiceStartYear(), 0) + 1; }

void CBushou::PlantAsSleeper(CKunshu* k) {
  SetSleeperKunshu(k);
  SetSleeperMonths(6);
}

BOOL CBushou::IsSleeper() const { return IsValidKunshu(m_sleeperKunshu); }
BOOL CBushou::IsSleeperFor(const CKunshu* k) const { return IsValidKunshu(k) && k == m_sleeperKunshu; }

void CBushou::StartLobby(CKunshu* k) {
  if (!k || k == NoneKunshu()) return;
  SetLobbyKunshu(k);
  SetLobbyMonths(6);
}

void CBushou::ClearLobby() {
  m_lobbyKunshu = NoneKunshu();
  m_lobbyMonths = 0;
}

BOOL CBushou::IsLobbiedBy(const CKunshu* k) const { return k && k != NoneKunshu() && k == m_lobbyKunshu; }

// The stored value counts only for a serving officer below the ruler. A ruler is fully loyal to
// himself, and an officer out of service has nobody to be loyal to.
int CBushou::GetLoyalty() const {
  if (IsKunshu()) return 100;
  return IsServing() ? m_loyalty : 0;
}

CBushou* CBushou::GetRuler() const {
  return (m_kunshu != NoneKunshu() && IsValidKunshu(m_kunshu)) ? m_kunshu->GetRuler() : NoneBushou();
}

BOOL CBushou::HasRuler(const CBushou* ruler) const { return IsValidBushou(ruler) && ruler == GetRuler(); }

const char* CBushou::GetRulerName() const {
  CBushou* r = GetRuler();
  return r == NoneBushou() ? "" : r->GetName();
}

CBushou* CBushou::GetSleeperRuler() const {
  return m_sleeperKunshu == NoneKunshu() ? NoneBushou() : m_sleeperKunshu->GetRuler();
}

CBushou* CBushou::GetLobbyRuler() const {
  return m_lobbyKunshu == NoneKunshu() ? NoneBushou() : m_lobbyKunshu->GetRuler();
}

BOOL CBushou::IsInKunshu(const CKunshu* k) const { return IsValidKunshu(k) && k == m_kunshu; }

BOOL CBushou::IsSameKunshu(const CBushou* other) const {
  return IsValidBushou(other) && IsValidKunshu(m_kunshu) && m_kunshu == other->m_kunshu;
}

BOOL CBushou::IsAlliedWith(const CBushou* other) const {
  if (!IsValidBushou(this) || !IsValidBushou(other)) return FALSE;
  if (!IsValidKunshu(m_kunshu) || !IsValidKunshu(other->m_kunshu)) return FALSE;
  return m_kunshu->IsAllied(other->m_kunshu);
}

BOOL CBushou::IsAlliedWithKunshu(const CKunshu* k) const {
  return IsValidKunshu(k) && IsValidKunshu(m_kunshu) && m_kunshu->IsAllied(k);
}

BOOL CBushou::HoldsEmperorRank() const { return IsKunshu() && IsValidKunshu(m_kunshu) && m_kunshu->HasTopRank(); }

BOOL CBushou::ClaimEmperorRank() {
  if (!IsKunshu() || !IsValidKunshu(m_kunshu)) return FALSE;
  m_kunshu->SetRank(DocRank(0));
  return TRUE;
}

void CBushou::Unlink(CToshi* t) {
  // An invalid city is passed over, so callers may unlink him without checking where he was.
  if (IsValidToshi(t)) t->RemoveBushou(this);
}

// Puts him into a city's chain and settles who governs it. Callers take him out of the old city
// first, and m_kunshu must already name the force he serves, because an ownerless city is claimed
// for it and the comparisons with other officers rely on it.
BOOL CBushou::EnterToshiServing(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  if (!IsServing()) SetStatusIppan();
  CBushou* head = t->GetChainHead();
  if (t->GetKunshu() == NoneKunshu()) {
    t->MarkMissionToshiFor(this);
    t->SetKunshu(m_kunshu);
  } else if (IsValidBushou(head) && head != this && head->m_kunshu == m_kunshu &&
             (head->IsKunshu() || head->IsTaishu()) && IsTaishu()) {
    // A governor arriving where his own force's ruler or governor heads the chain steps back to
    // the ranks, so the city does not get a second one.
    SetStatusIppan();
  }
  // A ruler arriving takes the city over from its governor, wherever the
  // governor stands in the chain (another force's officer may lead it).
  if (IsKunshu()) {
    int n = 0;
    // The count bounds the walk, so a chain that loops back on itself cannot hang the game.
    for (CBushou* b = head; IsValidBushou(b) && n++ <= kBushouCount; b = b->GetNextBushou())
      if (b != this && b->IsTaishu() && b->GetKunshu() == m_kunshu) {
        b->SetStatusIppan();
        break;
      }
  }
  t->AddBushou(this);
  return TRUE;
}

void CBushou::LeaveKunshu(CToshi* t) {
  t->AddBushou(this);
  // The strategist's post is emptied while m_kunshu still leads to the old force; a few lines down
  // that link is cut.
  if (IsValidKunshu(m_kunshu) && m_kunshu->GetGunshi() == this) m_kunshu->SetGunshi(NoneBushou());
  ClearShougun();
  ClearRebelling();
  ClearSleeper();
  ClearLobby();
  m_merit = m_salary = m_grade = 0;
  m_kunshu = NoneKunshu();
  ResetServiceStartYear();
  SetToshi(t);
}

// A player's officer who leaves his force keeps a note of it and of its
// ruler as his superior.
void CBushou::MarkLeftForce() {
  CPlayer* p = ValidPlayer();
  if (!p || !IsValidKunshu(m_kunshu)) return;
  // Must run while m_kunshu still names the force being left, because the ruler noted below is
  // found through it.
  p->SetFlags(0x0800);
  // A valid superior already on record is kept.
  if (!IsValidBushou(p->GetSuperior())) p->SetSuperior(m_kunshu->GetRuler());
}

BOOL CBushou::BecomeOutside(CToshi* t, int status) {
  if (!IsValidToshi(t)) return FALSE;
  // The succession comes first, while he still has his status and his force. After LeaveKunshu
  // nothing would link him to the force that needs a new ruler.
  if (IsKunshu()) SucceedLeavingRuler(this);
  SetStatus(status);
  LeaveKunshu(t);
  // Told last, so the document sees him already out of the force and in his new city.
  if (CGameDocLink* doc = GetGameDoc()) doc->OnBushouLeft(this);
  return TRUE;
}

BOOL CBushou::BecomeZaiyaIn(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  RemoveFromPlayerSets(nullptr);
  // Has to come before BecomeOutside, which clears the force that the note is taken from.
  MarkLeftForce();
  return BecomeOutside(t, STATUS_ZAIYA);
}

BOOL CBushou::BecomeUndiscoveredIn(CToshi* t) {
  if (!BecomeOutside(t, STATUS_UNDISCOVERED)) return FALSE;
  ClearSleeper();
  return TRUE;
}

// Picks the move by status: a serving officer stays in his force, and a zaiya goes through
// BecomeZaiyaIn with its resets. Any other is simply added to the new chain. Both cities must be
// valid, or nothing changes.
BOOL CBushou::MoveTo(CToshi* t) {
  if (!IsValidToshi(t) || !IsValidToshi(m_toshi)) return FALSE;
  Unlink(m_toshi);
  if (IsServing()) return EnterToshiServing(t);
  if (IsZaiya()) return BecomeZaiyaIn(t);
  t->AddBushou(this);
  return TRUE;
}

// Unlike MoveTo, this accepts an officer who has no valid city yet, since Unlink passes over it.
BOOL CBushou::MoveServingTo(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  Unlink(m_toshi);
  return EnterToshiServing(t);
}

BOOL CBushou::BecomeKunshuIn(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  // The status is set before the move, so that EnterToshiServing treats him as a ruler and sends
  // the city's governor of his force back to the ranks.
  SetStatusKunshu();
  return MoveServingTo(t);
}

BOOL CBushou::BecomeTaishuIn(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  SetStatusTaishu();
  // TRUE means that he moved, not that he governs: EnterToshiServing may have returned him to the
  // ranks if his ruler or another governor of his force heads that city.
  BOOL ok = MoveServingTo(t);
  // A governor does not keep the strategist's post, so the force's record of him is emptied too.
  if (IsValidKunshu(m_kunshu) && m_kunshu->GetGunshi() == this) m_kunshu->SetGunshi(NoneBushou());
  return ok;
}

BOOL CBushou::BecomeGunshiIn(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  // Replaces the force's former strategist before the move, so one officer holds the post.
  SetStatusGunshi();
  return MoveServingTo(t);
}

// He is not serving yet, so EnterToshiServing gives him ordinary status on arrival. The force
// itself is not changed here.
BOOL CBushou::ZaiyaEntersService(CToshi* t) { return MoveServingTo(t); }
BOOL CBushou::UndiscoveredEntersService(CToshi* t) { return MoveServingTo(t); }

BOOL CBushou::MoveZaiyaTo(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  Unlink(m_toshi);
  return BecomeZaiyaIn(t);
}

BOOL CBushou::UndiscoveredBecomesZaiya(CToshi* t) { return MoveZaiyaTo(t); }

BOOL CBushou::ZaiyaBecomesUndiscovered(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  Unlink(m_toshi);
  return BecomeUndiscoveredIn(t);
}

BOOL CBushou::DisbandAndBecomeZaiya(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  // The soldiers go to the city he is leaving, so this must happen before BecomeZaiyaIn makes t
  // his city. They are then zeroed, so the same men are not counted twice.
  if (IsValidToshi(m_toshi)) m_toshi->AddReserveTroops(m_soldiers);
  m_soldiers = m_training = 0;
  Unlink(m_toshi);
  return BecomeZaiyaIn(t);
}

BOOL CBushou::DisbandAndHide(CToshi* t) {
  if (!IsValidToshi(t)) return FALSE;
  // As in DisbandAndBecomeZaiya, the troops stay behind in the old city's reserve before he goes.
  if (IsValidToshi(m_toshi)) m_toshi->AddReserveTroops(m_soldiers);
  m_soldiers = m_training = 0;
  Unlink(m_toshi);
  return BecomeUndiscoveredIn(t);
}

BOOL CBushou::LeaveThenRandom(CToshi* t, bool hide) {
  CToshi* drawn = DocToshi(RandomInt(kToshiCount));
  CToshi* here = m_toshi;
  if (IsValidToshi(here))
    Unlink(here);
  else
    here = drawn;
  // The order of choice is the city asked for, then the one he was in, then the one drawn at
  // random. The draw is made on each call, even if it goes unused.
  CToshi* target = IsValidToshi(t) ? t : here;
  return hide ? BecomeUndiscoveredIn(target) : BecomeZaiyaIn(target);
}

BOOL CBushou::BecomeZaiyaInOrRandom(CToshi* t) { return LeaveThenRandom(t, false); }
BOOL CBushou::HideIn(CToshi* t) { return LeaveThenRandom(t, true); }

// Takes him out of every player's officer set, except the sets of players
// whose own officer serves `keepFor`.
void CBushou::RemoveFromPlayerSets(const CKunshu* keepFor) {
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (!IsValidPlayer(p) || !p->IsInPlayerBushouSet(this)) continue;
    // When he changes force, the new one is passed here, so players already serving it keep him in
    // their sets. With null he leaves every set.
    if (keepFor && p->GetBushou()->GetKunshu() == keepFor) continue;
    p->RemoveFromPlayerBushouSet(this);
  }
}

// A force record without a ruler is refused like the none force: an officer
// who joined it would serve nobody.
void CBushou::JoinKunshu(CKunshu* k, CToshi* t, int kind) {
  // Any invalid force or city (a freed record as well as the none one) is
  // refused before anything about him changes.
  if (!IsValidKunshu(k) || !IsValidToshi(t) || !IsValidToshi(m_toshi)) return;
  if (kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 5) Unlink(m_toshi);
  // Runs while m_kunshu still names the old force, whose posts and notes it has to settle. Only
  // then is m_kunshu changed, and EnterToshiServing comes last because it claims an ownerless city
  // for the new force.
  ApplyJoinKunshu(k, t, kind);
  m_kunshu = k;
  EnterToshiServing(t);
}

// Does the part of joining that depends on both forces: leaving the old one's posts, setting
// merit, trimming troops and working out loyalty. The caller, JoinKunshu, changes m_kunshu and the
// city afterwards.
void CBushou::ApplyJoinKunshu(CKunshu* k, CToshi* t, int kind) {
  (void)t;
  CKunshu* oldForce = m_kunshu;
  CToshi* oldCity = m_toshi;
  const bool oldValid = IsValidKunshu(oldForce);
  if (oldValid && oldForce != k) RemoveFromPlayerSets(k);
  MarkLeftForce();
  // For these kinds, a newcomer or former ruler is graded by half his fame: fame 4000 gives merit
  // 2000, grade 2 and salary 60. An officer already serving under a ruler keeps his merit, grade
  // and salary.
  if ((kind == 1 || kind == 2 || kind == 5) && !(IsServing() && !IsKunshu())) {
    SetMerit(m_fame / 2);
    const int grade = GradeForMerit(m_fame / 2);
    SetGrade(grade);
    SetSalary(SalaryForGrade(grade));
  }
  if (oldValid && oldForce != k && oldForce->GetGunshi() == this) oldForce->SetGunshi(NoneBushou());
  SetStatusIppan();
  // Kind 0 brings no soldiers along: they all go to the old city's reserve if that city is valid.
  if (kind == 0) {
    if (IsValidToshi(oldCity)) oldCity->AddReserveTroops(m_soldiers);
    m_soldiers = m_training = 0;
  } else {
    // Read after SetStatusIppan, so the limit goes by his new grade and not by a ruler's 20000. A
    // former ruler of grade 1 with 15000 men keeps 12000 and leaves 3000 in the old city.
    const int max = GetMaxSoldiers();
    if (m_soldiers > max) {
      if (IsValidToshi(oldCity)) oldCity->AddReserveTroops(m_soldiers - max);
      m_soldiers = max;
    }
  }
  ResetServiceStartYear();
  ClearShougun();
  ClearSleeper();
  ClearLobby();
  SetActionLocked();
  m_previousCommand = -1;
  ClearRebelling();
  SetLoyalty(InitialLoyalty(k, this, kind));
  // Raised after the loyalty is worked out, so this point does not count towards it.
  if (IsValidKunshu(k) && IsValidBushou(k->GetRuler())) AddIntimacy(k->GetRuler(), 1);
  // The document is told only when he really leaves a valid force for a different one.
  if (oldValid && oldForce != k)
    if (CGameDocLink* doc = GetGameDoc()) doc->OnBushouLeft(this);
}

int CBushou::InitialLoyalty(CKunshu* k, CBushou* b, int kind) {
  CBushou* ruler = (k && k != NoneKunshu()) ? k->GetRuler() : NoneBushou();
  // Without a valid ruler or a known kind, loyalty starts at a neutral 50.
  if (!IsValidBushou(ruler) || kind < 0 || kind > 5) return 50;
  const int r = RandomInt(6);
  // The start is 70 plus a quarter of his intimacy with the ruler and a random 0 to 5. Intimacy 60
  // gives 85 to 90.
  return ClampInt(r + b->GetIntimacy(ruler) / 4 + 70, 0, 100);
}

CKunshu* CBushou::FindIndependenceKunshu(CToshi* t) const {
  CGameData* data = GetGameDataOfDoc();
  if (!IsValidToshi(t) || !data) return NoneKunshu();
  // A new force needs a free record, so without one nobody can become independent.
  CKunshu* rec = data->FindFreeKunshu();
  if (rec == NoneKunshu()) return rec;
  if (!IsValidKunshu(m_kunshu)) return rec;
  // A force with a single city cannot lose it to a founder. An officer without a force has passed
  // already, as he takes no city from a lord of his own.
  if (m_kunshu->GetToshiCount() <= 1) return NoneKunshu();
  CBushou* r = rec->GetRuler();
  // The free record may still name a ruler, and if that officer is in this very city the record is
  // refused.
  if (IsValidBushou(r) && r->GetToshi() == t) return NoneKunshu();
  return rec;
}

BOOL CBushou::CanBecomeIndependent(CToshi* t) const { return FindIndependenceKunshu(t) != NoneKunshu(); }

CKunshu* CBushou::BecomeIndependent(CToshi* t) {
  // The conditions are looked up again, so a caller who skipped CanBecomeIndependent gets the none
  // force back and nothing has changed.
  CKunshu* rec = FindIndependenceKunshu(t);
  if (rec == NoneKunshu()) return rec;
  ClearShougun();
  ClearSleeper();
  ClearLobby();
  rec->SetRuler(this);
  rec->Found(this);
  t->MarkMissionToshiFor(this);
  t->SetKunshu(rec);
  // The city already belongs to the new force when he leaves his old chain and joins this one.
  Unlink(m_toshi);
  t->AddBushou(this);
  ClearActionLocked();
  rec->SetRank(DocRank(kNoRankId));
  return rec;
}

void CBushou::Die(CBushou* heir) {
  if (IsPlayer()) {
    if (CGameDocLink* doc = GetGameDoc()) {
      // Shown first, while his force, city and status are still in place for it to read.
      doc->ShowChronology(this);
      doc->SetAllDirty();
    }
  }
  // His soldiers outlive him in the city's reserve. This must come before ClearOnDeath, which
  // drops the link to the city.
  if (IsValidToshi(m_toshi)) m_toshi->AddReserveTroops(m_soldiers);
  m_soldiers = m_training = 0;
  if (IsZaiya() || IsUndiscovered()) {
    Unlink(m_toshi);
    DropAllItems();
  } else if (IsServing()) {
    if (IsValidKunshu(m_kunshu) && m_kunshu->GetGunshi() == this) m_kunshu->SetGunshi(NoneBushou());
    Unlink(m_toshi);
    // A serving officer's items go to his ruler. For a ruler, the named heir takes over if valid;
    // otherwise SucceedDeadRuler settles the succession. Both need m_kunshu, which ClearOnDeath
    // resets.
    if (!IsKunshu())
      PassAllItems(GetRuler());
    else if (IsValidBushou(heir) && IsValidKunshu(m_kunshu))
      m_kunshu->ChangeRuler(heir, 2);
    else
      SucceedDeadRuler(this);
  }
  // Looked at once more for every status and after any succession, since after ClearOnDeath he no
  // longer leads to the force that might name him.
  if (IsValidKunshu(m_kunshu) && m_kunshu->GetGunshi() == this) m_kunshu->SetGunshi(NoneBushou());
  ClearOnDeath();
}

// Cuts the links between him and the rest of the world. Die calls it last, because the succession
// and the handing over of troops and items still use those links.
void CBushou::ClearOnDeath() {
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = data->GetBushou(i);
      // Nobody alive goes on disliking a dead officer.
      if (IsValidBushou(b) && !b->IsDead() && b->GetDislikedBushou() == this) b->ClearDislike();
    }
  }
  // A successor is sought first. Only if none is chosen does the player lose the slot, and the
  // game ends when no other player remains.
  if (IsPlayer() && !ChoosePlayerSuccessor(this)) {
    // The player is fetched before m_playerIndex is reset, and the slot is released before
    // AnyPlayerLeft looks, so this dying officer does not count as a player still in the game.
    CPlayer* p = GetPlayer();
    p->ReleaseSlot();
    m_playerIndex = -1;
    if (!AnyPlayerLeft())
      if (CGameDocLink* doc = GetGameDoc()) doc->SetGameOver();
  }
  ClearShougun();
  ClearSleeper();
  ClearLobby();
  m_soldiers = m_training = 0;
  SetStatusDead();
  ClearDislike();
  DropAllItems();
  m_kunshu = NoneKunshu();
  m_toshi = NoneToshi();
  // No player's officer set keeps a dead officer, and whatever a running
  // action holds of him is let go.
  RemoveFromPlayerSets(nullptr);
  if (CGameDocLink* doc = GetGameDoc()) doc->OnBushouLeft(this);
}

void CBushou::PassPlayerSlotTo(CBushou* b) {
  if (!IsPlayer()) return;
  CPlayer* p = GetPlayer();
  // The slot is freed before the new officer takes it, and p is kept because its id is still
  // needed after m_playerIndex is reset.
  p->ReleaseSlot();
  m_playerIndex = -1;
  // An officer who already has a player is not given a second one; the slot then stays empty.
  if (IsValidBushou(b) && !b->IsPlayer()) {
    b->TakePlayerSlot(p->GetId());
    b->ResetPlayerSlotState(p->GetId());
  }
  // Asked after the handover, so a successful change of officer does not end the game.
  if (!AnyPlayerLeft())
    if (CGameDocLink* doc = GetGameDoc()) doc->SetGameOver();
}

BOOL AnyPlayerLeft() {
  for (int i = 0; i < kPlayerCount; ++i)
    if (IsValidBushou(DocPlayer(i)->GetBushou())) return TRUE;
  return FALSE;
}
