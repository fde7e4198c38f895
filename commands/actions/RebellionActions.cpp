/*
 * Carries out an officer's moves against the order of a city: rising in an unowned one, breaking
 * away with it, fighting its other officers over it, or handing it to another force. Check tests
 * the city and the force, and Execute then does the whole deed. Where officers must take sides,
 * SplitCaptives sorts them into two lists before any ownership changes. Rulers and forces that
 * later steps still need are read beforehand, since founding, killing or defecting alters what the
 * getters return. The small overrides supply each action's own questions, notices and history
 * entries.
 */
#include "commands/actions/RebellionActions.h"

#include <algorithm>
#include <vector>

#include "commands/CommandServices.h"
#include "commands/actions/CommandScenes.h"
#include "commands/actions/StratagemActions.h"
#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

namespace {

// The valid players' officers, slot by slot.
std::vector<CBushou*> PlayerOfficers() {
  // Without game data the result is empty, so loops over it do nothing. The list is rebuilt on
  // each call and so follows the present state of the slots.
  std::vector<CBushou*> out;
  if (CGameData* d = CCommandTreeProcess::Data())
    for (int slot = 0; slot < 8; ++slot)
      if (IsValidBushou(d->GetPlayerBushou(slot))) out.push_back(d->GetPlayerBushou(slot));
  return out;
}

// The officers of the list closest to `to`, highest intimacy first.
std::vector<CBushou*> Closest(const CBushouList& list, CBushou* to, size_t n) {
  // The sort is stable, so equals keep their order in the list: with intimacies 40, 70, 70 and n =
  // 2, both 70s come back in list order. A shorter list is returned whole.
  std::vector<CBushou*> v;
  for (CGameObject* o : list) v.push_back(static_cast<CBushou*>(o));
  std::stable_sort(v.begin(), v.end(),
                   [to](const CBushou* x, const CBushou* y) { return x->GetIntimacy(to) > y->GetIntimacy(to); });
  if (v.size() > n) v.resize(n);
  return v;
}

// Keeps the sorted order, so names formatted from the list run from the closest officer down.
CBushouList ToList(const std::vector<CBushou*>& v) {
  CBushouList l(50);
  for (CBushou* b : v) l.AddTail(b);
  return l;
}

// The accepting text must be passed first: only index 0 counts as yes, and any other result gives
// 0.
int TwoChoices(CCommandAction& action, const CString& prompt, const CString& yes, const CString& no) {
  const int r = action.ShowThreeChoices({yes.GetString(), no.GetString()}, prompt);
  return r == 0 ? 1 : 0;  // a cancelled choice stays
}

// One player officer with a status in the mask is enough, whatever force he belongs to; callers
// test the force themselves.
bool HasPlayerServing(int mask) {
  for (CBushou* p : PlayerOfficers())
    if (p->IsStatusIn(mask)) return true;
  return false;
}

}  // namespace

CString NoForceRecordText() { return FormatWorldMessage(kNoForceRecordReason); }

// Both pointers are validated before anything is asked of them, so an invalid officer gives false.
bool IsFollowerCandidate(const CBushou* leader, const CBushou* c) {
  return IsValidBushou(leader) && IsValidBushou(c) && c != leader && c->IsZaiya() && IsBushouInReach(leader, c);
}

// Asked in the checks of both founding commands and again in CHanpanAction::Win, where a victory
// may still found nothing.
bool CanFoundForce(const CBushou* officer) {
  return IsValidBushou(officer) && officer->CanBecomeIndependent(officer->GetToshi());
}

// ---- founding ----

CFoundingAction::CFoundingAction(CTask* parent, int index, CBushou* officer, const CBushouList& followers)
    : CPersonalAction(parent, index, officer), m_founded(NoneKunshu()) {
  // m_founded stays the none object until Execute stores the result of DeclareIndependence, so it
  // says nothing before then.
  m_followers.Assign(followers);
}

// An empty list passes, since followers are optional. Each one is tested again here, so a man who
// has since taken service or moved out of reach refuses the whole command. No reason id is set for
// that.
bool CFoundingAction::CheckFollowers() const {
  if (m_followers.GetCount() > kMaxFollowers) return false;
  for (CGameObject* o : m_followers)
    if (!IsFollowerCandidate(GetBushou(), static_cast<CBushou*>(o))) return false;
  return true;
}

// The base check comes first because the officer's city is read straight after it.
bool CKigiAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CToshi* t = GetBushou()->GetToshi();
  // The command's own reason where the city was taken in the meantime, so a
  // refused rising still tells the player why.
  if (!IsValidToshi(t) || !t->IsUnowned()) return SetReasonId(4046), false;
  // The comma expression stores the reason for GetReasonText and still yields false.
  if (!CanFoundForce(GetBushou())) return SetReasonId(kNoForceRecordReason), false;
  return CheckFollowers();
}

// Answers the two ids that Check sets here; any other id goes to the base class.
void CKigiAction::GetReasonText(int id, CString& text) {
  if (id == 4046)
    text = FormatWorldMessage(4046);
  else if (id == kNoForceRecordReason)
    text = NoForceRecordText();
  else
    CCommand::GetReasonText(id, text);
}

// The two tests are independent: a player leader is addressed only by followers he chose himself,
// while a player who joined gets a notice whoever leads.
void CKigiAction::ReportJoined(CBushou* b, CToshi* city) {
  (void)city;
  CBushou* leader = GetBushou();
  if (IsPlayerBushou(leader) && m_followers.Contains(b)) ShowBushouSpeech(b, FormatWorldMessage(13077, {b, leader}));
  if (IsPlayerBushou(b)) DoShowMessage(FormatWorldMessage(13076, {b, leader}));
}

int CKigiAction::AskRecruitConsent(CBushou* recruiter, CBushou* b) {
  (void)recruiter;
  return AskYesNo(FormatWorldMessage(13074, {b, b->GetRuler(), b->GetToshi()}));
}

// Histories and the leader's speech come before the founding, then the joiners are split off and
// passed to DeclareIndependence. Those who refuse are not used further here.
int CKigiAction::Execute() {
  CBushou* leader = GetBushou();
  CToshi* city = leader->GetToshi();
  for (CBushou* p : PlayerOfficers())
    if (p == leader)
      AddPlayerOfficerHistory(p, 47029, {leader, city}, 16);
    else
      AddPlayerOfficerHistory(p, 47028, {p, leader, city}, 31);
  if (IsPlayerBushou(leader)) ShowBushouSpeech(leader, FormatWorldMessage(13073, {leader, city}));
  CBushouList joiners(50), refusers(50);
  SplitCaptives(joiners, refusers, leader, m_followers);
  m_founded = DeclareIndependence(leader, joiners);
  // Troops are set, not added, so whatever the leader and his joiners had before is replaced.
  leader->SetSoldiers(10000);
  for (CGameObject* o : joiners) static_cast<CBushou*>(o)->SetSoldiers(1000);
  ShowPictureMessage(3323, FormatWorldMessage(13075, {leader, city}), 87);
  // Only a reputation above 50 brings gifts: 80 gives 800 gold and 8000 food, while 50 gives
  // nothing.
  const int standing = leader->GetToshiReputation(city);
  if (standing > 50) {
    const int oldGold = city->GetGold(), oldFood = city->GetFood();
    city->AddGold(standing * 10);
    city->AddFood(standing * 100);
    // The stores are compared with their old values, so if neither moved the people stay silent.
    // If only one moved, both are still reported.
    if (city->GetGold() != oldGold || city->GetFood() != oldFood) {
      ShowCommonerText(FormatWorldMessage(13078, {leader}), 4244);
      ReportObjectChange(city, 4, oldGold, 87);
      ReportObjectChange(city, 5, oldFood, 87);
    }
  }
  return 0;
}

// The ruler is remembered at construction because the closing picture names him after the
// founding, when the officer no longer serves him.
CDokuritsuAction::CDokuritsuAction(CTask* parent, CBushou* officer, const CBushouList& followers)
    : CFoundingAction(parent, CMD_INDEPENDENCE, officer, followers),
      m_oldRuler(IsValidBushou(officer) ? officer->GetRuler() : NoneBushou()) {}

// An officer who had no valid ruler when the command was made is refused; breaking away needs
// someone to break from.
bool CDokuritsuAction::Check(int arg) {
  if (!CCommand::Check(arg) || !IsValidBushou(m_oldRuler)) return false;
  if (!CanFoundForce(GetBushou())) return SetReasonId(kNoForceRecordReason), false;
  return CheckFollowers();
}

void CDokuritsuAction::GetReasonText(int id, CString& text) {
  if (id == kNoForceRecordReason)
    text = NoForceRecordText();
  else
    CCommand::GetReasonText(id, text);
}

// Works like the rising's version, but the player's own notice names the city instead of the
// leader.
void CDokuritsuAction::ReportJoined(CBushou* b, CToshi* city) {
  CBushou* g = GetBushou();
  if (IsPlayerBushou(g) && m_followers.Contains(b)) ShowBushouSpeech(b, FormatWorldMessage(13077, {b, g}));
  if (IsPlayerBushou(b)) DoShowMessage(FormatWorldMessage(13048, {b, city}));
}

int CDokuritsuAction::AskRecruitConsent(CBushou* g, CBushou* b) {
  return TwoChoices(*this, FormatWorldMessage(13025, {b, b->GetRuler(), g, b->GetToshi()}),
                    FormatWorldMessage(13026, {g}), FormatWorldMessage(13027, {g}));
}

void CDokuritsuAction::OnFled(CBushou* b, CToshi* destination, CToshi* city) {
  AddPlayerOfficerHistory(b, 47078, {b, city, destination}, 14);
}

int CDokuritsuAction::Execute() {
  CBushou* g = GetBushou();
  CToshi* city = g->GetToshi();
  CKunshu* force = g->GetKunshu();
  // Must run before DeclareIndependence: the middle case picks out player officers by the force
  // they belong to now, and the founding changes that membership.
  for (CBushou* p : PlayerOfficers())
    if (p == g)
      AddPlayerOfficerHistory(p, 47014, {g, m_oldRuler, city}, 15);
    else if (p->GetKunshu() == force)
      AddPlayerOfficerHistory(p, 47013, {p, g, city}, 15);
    else
      AddPlayerOfficerHistory(p, 47004, {p, g, m_oldRuler, city}, 31);
  if (IsPlayerBushou(g)) ShowBushouSpeech(g, FormatWorldMessage(13024, {g, m_oldRuler, city}));
  CBushouList candidates(50), joiners(50), refusers(50);
  // The chosen free followers come first, then the city's serving officers whose status is in the
  // mask. The Contains test keeps a man from being asked twice.
  candidates.Assign(m_followers);
  CBushouList staff(50);
  city->GetServingBushou(staff);
  for (CGameObject* o : staff)
    if (static_cast<CBushou*>(o)->IsStatusIn(0x0C) && !candidates.Contains(o)) candidates.AddTail(o);
  SplitCaptives(joiners, refusers, g, candidates);
  // Written before the founding, while GetRuler still names the lord being left. A free joiner
  // gets one entry, a serving one two.
  for (CGameObject* o : joiners) {
    auto* j = static_cast<CBushou*>(o);
    if (j->IsZaiya()) {
      AddPlayerOfficerHistory(j, 47003, {j, g}, 16);
    } else {
      AddPlayerOfficerHistory(j, 47001, {j, g, city}, 14);
      AddPlayerOfficerHistory(j, 47007, {j, j->GetRuler(), g}, 31);
    }
  }
  // Only free men who refused are recorded here; serving ones get no entry in this loop.
  for (CGameObject* o : refusers) {
    auto* r = static_cast<CBushou*>(o);
    if (r->IsZaiya()) AddPlayerOfficerHistory(r, 47002, {r, g}, 16);
  }
  m_founded = DeclareIndependence(g, joiners);
  ShowPictureMessage(3323, FormatWorldMessage(13028, {g, m_oldRuler, city}), 87);
  return 0;
}

// ---- rebellion ----

int GetRebellionStrength(const CBushou* b) {
  // A serving officer with training 70, war 80, lower intelligence and 10000 soldiers weighs 70 +
  // 80 * 100 = 8070. A free one with charisma 50 counts 2500 troops, so with a best ability of 60
  // he weighs 50 + 60 * 50 = 3050. An officer who is neither keeps both parts at 0 and weighs
  // nothing.
  if (!IsValidBushou(b)) return 0;
  int base = 0, troops = 0;
  if (b->IsServing()) {
    base = std::max(b->GetTraining(), 50);
    troops = b->GetSoldiers();
  } else if (b->IsZaiya()) {
    base = 50;
    troops = b->GetCharisma() * 50;
  }
  return base + std::max(b->GetWar(), b->GetIntelligence()) * ISqrt(troops);
}

// Three joiners leave a chance of 70, or 20 with the people's support. The floor of 0 is reached
// at ten joiners, or at five with support.
int GetRebelDeathChance(int joiners, int support) { return std::max((support ? 50 : 100) - 10 * joiners, 0); }

// With war 80 the share is 40 - 8 = 32 percent for a winner and 20 - 8 = 12 for a loser, so 5000
// soldiers shrink by 1600 or 600. The floor keeps a very high war from turning the loss into a
// gain.
int GetRebellionLoss(const CBushou* b, int won) {
  if (!IsValidBushou(b)) return 0;
  return MulDivInt(b->GetSoldiers(), std::max((won ? 40 : 20) - b->GetWar() / 10, 0), 100);
}

// The city must have an owner, because Execute works with its force, ruler and governor.
bool CHanpanAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CToshi* t = GetBushou()->GetToshi();
  return IsValidToshi(t) && !t->IsUnowned();
}

int CHanpanAction::AskRecruitConsent(CBushou* rebel, CBushou* b) {
  (void)b;
  return TwoChoices(*this, FormatWorldMessage(13059, {rebel}), FormatWorldMessage(13060),
                    FormatWorldMessage(13061));
}

void CHanpanAction::OnFled(CBushou* b, CToshi* destination, CToshi* city) {
  AddPlayerOfficerHistory(b, 47091, {b, GetBushou(), city, destination}, 14);
}

int CHanpanAction::Execute() {
  CBushou* rebel = GetBushou();
  CToshi* city = rebel->GetToshi();
  // Force and ruler are read before the fight and handed on, so the history entries can still tell
  // the old force's officers from the others.
  CKunshu* force = city->GetKunshu();
  CBushou* oldRuler = city->GetRuler();
  ShowBushouSpeech(rebel, FormatWorldMessage(13051, {rebel, city->GetTaishu(), rebel->GetRuler(), city}));
  if (!IsPlayerBushou(rebel)) DoShowMessage(FormatWorldMessage(13056, {rebel, oldRuler, city}));

  // Everyone in the city takes a side, those who have already worked this
  // month included.
  CBushouList candidates(50);
  // The rebel is taken out of the candidates so that he is neither asked about his own rising nor
  // counted twice; his strength is added separately below.
  candidates.SetToshiBushou(city, BushouStatusIn, CRangeFilterArgs(0x1E, 0), 0);
  candidates.Remove(rebel);
  SplitCaptives(m_rebels, m_loyalists, rebel, candidates);

  // Two hurdles: the city's order must lie under a random threshold, then the rebel must beat a
  // second draw, a player by his reputation in the city, others by charisma. With draws of 10 and
  // 15, order 45 is under 50, and a player's reputation of 80 beats 75.
  m_support = 0;
  if (city->GetPublicOrder() < 40 + RandomInt(20)) {
    if (IsPlayerBushou(rebel))
      m_support = 60 + RandomInt(40) < rebel->GetToshiReputation(city);
    else
      m_support = 60 + RandomInt(20) < rebel->GetCharisma();
  }
  // The list of names needs only a player's rebel or force; the speeches for a computer rebel also
  // need a player officer whose status fits the mask.
  const bool watched = IsPlayerBushou(rebel) || IsPlayerForce(rebel->GetKunshu());
  if (IsPlayerBushou(rebel) || (IsPlayerForce(rebel->GetKunshu()) && HasPlayerServing(0x1E))) {
    for (CBushou* b : Closest(m_rebels, rebel, 3)) ShowBushouSpeech(b, FormatWorldMessage(13057, {b, rebel}));
    if (m_support) ShowCommonerText(FormatWorldMessage(13058, {rebel}), 4242);
  }
  ShowPictureMessage(3322, "", 87);
  // At most five are named, closest first, and the rest are counted: eight rebels give five names
  // and 等3名.
  if (watched && !m_rebels.IsEmpty()) {
    CString names;
    FormatBushouNameList(names, ToList(Closest(m_rebels, rebel, 5)));
    if (m_rebels.GetCount() > 5) {
      CString more;
      more.Format("等%d名", m_rebels.GetCount() - 5);
      names += more;
    }
    DoShowMessage(FormatWorldMessageEx(13062, {names.GetString()}, {}, {rebel}));
  }

  // The rebel's own strength opens his side, while the loyal side starts from 0 and has only its
  // listed officers.
  int rebelSide = GetRebellionStrength(rebel), loyalSide = 0;
  for (CGameObject* o : m_rebels) rebelSide += GetRebellionStrength(static_cast<CBushou*>(o));
  // The people's support doubles the rising as a whole, the joined rebels
  // with their leader: the crowd stands behind every one of them.
  if (m_support) rebelSide *= 2;
  for (CGameObject* o : m_loyalists) loyalSide += GetRebellionStrength(static_cast<CBushou*>(o));
  // The stronger side wins outright; chance decides only an exact tie.
  m_won = loyalSide < rebelSide ? 1 : rebelSide < loyalSide ? 0 : RandomPercent(50);
  // Losses come after the outcome is fixed, because strength is worked out from the soldiers. The
  // leader is not in m_rebels, so these loops leave his troops alone.
  for (CGameObject* o : m_rebels) {
    auto* b = static_cast<CBushou*>(o);
    b->SubSoldiers(GetRebellionLoss(b, m_won));
  }
  for (CGameObject* o : m_loyalists) {
    auto* b = static_cast<CBushou*>(o);
    b->SubSoldiers(GetRebellionLoss(b, !m_won));
  }
  // Picks between the two wordings of each outcome, depending on whether a player's officer stood
  // on the loyal side.
  const int loyalHuman = HasPlayerBushou(m_loyalists);
  if (m_won)
    Win(city, force, oldRuler, loyalHuman);
  else
    Lose(city, force, loyalHuman);
  return 0;
}

// The governor decides what victory means. If he is not a ruler, the city breaks away under the
// rebel through DeclareIndependence; if he is, he is killed, and the officers then weigh their
// loyalty by their ties to the rebel.
void CHanpanAction::Win(CToshi* city, CKunshu* force, CBushou* oldRuler, int loyalHuman) {
  CBushou* rebel = GetBushou();
  m_died = 0;
  for (CGameObject* o : m_rebels) {
    auto* b = static_cast<CBushou*>(o);
    AddPlayerOfficerHistory(b, 47087, {b, rebel, city}, 30);
    if (b->IsZaiya())
      AddPlayerOfficerHistory(b, 47008, {b, oldRuler, rebel}, 16);
    else
      AddPlayerOfficerHistory(b, 47007, {b, oldRuler, rebel}, 31);
  }
  for (CGameObject* o : m_loyalists) {
    auto* b = static_cast<CBushou*>(o);
    if (b->IsZaiya()) AddPlayerOfficerHistory(b, 47092, {b, rebel, city}, 16);
  }
  CBushou* governor = city->GetTaishu();
  if (!IsValidBushou(governor) || !governor->IsKunshu()) {
    // Without a free force record the victory founds nothing: the city
    // stays with its force.
    if (!CanFoundForce(rebel)) {
      DoShowMessage(NoForceRecordText());
      return;
    }
    DoShowMessage(FormatWorldMessage(loyalHuman ? 13066 : 13067, {rebel}));
    for (CBushou* p : PlayerOfficers())
      if (p == rebel)
        AddPlayerOfficerHistory(p, 47025, {rebel, city}, 30);
      else if (p->GetKunshu() == force)
        AddPlayerOfficerHistory(p, 47023, {p, rebel, city}, 15);
      else
        AddPlayerOfficerHistory(p, 47005, {p, rebel, city}, 31);
    // The joined rebels go with him into the new force. The return skips the killing and the
    // loyalty changes, which belong to a fallen ruler.
    DeclareIndependence(rebel, m_rebels);
    return;
  }
  DoShowMessage(FormatWorldMessage(loyalHuman ? 13063 : 13064, {rebel}));
  // The fallen ruler's last words: spoken in his own voice, not as a notice.
  ShowBushouSpeech(governor, FormatWorldMessage(13065, {governor}));
  for (CBushou* p : PlayerOfficers())
    if (p == rebel)
      AddPlayerOfficerHistory(p, 47026, {rebel, governor, city}, 30);
    else if (p->GetKunshu() == force)
      p == governor ? AddPlayerOfficerHistory(p, 46069, {p, rebel}, 15) : AddPlayerOfficerHistory(p, 47024, {p, rebel, governor}, 15);
    else
      AddPlayerOfficerHistory(p, 47006, {p, rebel, governor, city}, 31);
  // Comes after the last words and the histories, which still need the governor in place and the
  // player officers in their old forces.
  KillBushou(governor, rebel);
  // A quarter of the intimacy is measured against 15: intimacy 80 gives 20 and adds 5 loyalty, 60
  // changes nothing, and 0 takes 15 away.
  auto sway = [rebel](CBushou* b) {
    const int x = rebel->GetIntimacy(b) / 4;
    if (x > 15)
      b->AddLoyalty(x - 15);
    else if (x < 15)
      b->SubLoyalty(15 - x);
  };
  for (CGameObject* o : m_loyalists) sway(static_cast<CBushou*>(o));
  // Read after the killing, so it is the force the rebel belongs to now. This city is skipped
  // because its loyalists were swayed just above and its rebels already stand with him.
  CKunshu* ruled = rebel->GetKunshu();
  if (IsValidKunshu(ruled)) {
    CToshiList cities(50);
    ruled->GetToshiList(cities);
    for (CGameObject* t : cities) {
      if (t == city) continue;
      CBushouList serving(50);
      static_cast<CToshi*>(t)->GetServingBushou(serving);
      for (CGameObject* o : serving)
        if (o != rebel) sway(static_cast<CBushou*>(o));
    }
  }
  // Only rebels who are still free are placed in the city here; those in service are left as they
  // are.
  for (CGameObject* o : m_rebels)
    if (static_cast<CBushou*>(o)->IsZaiya()) PlaceBushouInCity(rebel, static_cast<CBushou*>(o), city, 0);
}

// The loyalists' entries are written whatever becomes of the rebel. Then one roll parts two
// endings: he dies and his followers only lose loyalty, or he lives and is thrown out with those
// closest to him.
void CHanpanAction::Lose(CToshi* city, CKunshu* force, int loyalHuman) {
  CBushou* rebel = GetBushou();
  for (CGameObject* o : m_loyalists) {
    auto* b = static_cast<CBushou*>(o);
    AddPlayerOfficerHistory(b, 47093, {b, rebel, city}, 30);
  }
  // The count leaves out the leader: four joiners without the people's support mean a 60 percent
  // chance of death.
  m_died = RandomPercent(GetRebelDeathChance(m_rebels.GetCount(), m_support));
  if (m_died) {
    DoShowMessage(FormatWorldMessage(loyalHuman ? 13068 : 13069, {rebel}));
    // Closeness to their own ruler softens the loss: intimacy 40 gives 15 - 6 = 9, and 100 gives
    // none. Men without a valid ruler are passed over.
    for (CGameObject* o : m_rebels) {
      auto* b = static_cast<CBushou*>(o);
      CBushou* r = b->GetRuler();
      if (IsValidBushou(r)) b->SubLoyalty(std::max(15 - b->GetIntimacy(r) * 3 / 20, 0));
    }
    AddPlayerOfficerHistory(rebel, 46068, {rebel, city}, 30);
    // The rebel has his own entry above; the force's entry tells of him as
    // of another man, so it goes to the force's other player officers only.
    for (CBushou* p : PlayerOfficers())
      if (p != rebel && p->GetKunshu() == force) AddPlayerOfficerHistory(p, 47090, {p, rebel, city}, 5);
    for (CGameObject* o : m_rebels) AddPlayerOfficerHistory(static_cast<CBushou*>(o), 47088, {o, rebel, city}, 30);
    // Kept until the entries that name him and compare forces are written. The return keeps the
    // dismissals below from touching a dead man.
    KillBushou(rebel, NoneBushou());
    return;
  }
  DoShowMessage(FormatWorldMessage(loyalHuman ? 13070 : 13071, {rebel}));
  AddPlayerOfficerHistory(rebel, 47027, {rebel, city}, 30);
  // As above: the force's entry is for its player officers other than him.
  for (CBushou* p : PlayerOfficers())
    if (p != rebel && p->GetKunshu() == force) AddPlayerOfficerHistory(p, 47089, {p, rebel, city}, 5);
  // Chosen once, before anyone is released, because the same men are named, dismissed and later
  // looked up as the ones thrown out.
  const std::vector<CBushou*> leaders = Closest(m_rebels, rebel, 5);
  if (IsPlayerBushou(rebel) || (IsPlayerForce(rebel->GetKunshu()) && HasPlayerServing(kStatusMaskServing))) {
    CString names;
    FormatBushouNameList(names, ToList(leaders));
    DoShowMessage(FormatWorldMessageEx(13072, {names.GetString()}, {}, {}));
  }
  // The rebel is dismissed along with them, last in line.
  std::vector<CBushou*> out = leaders;
  out.push_back(rebel);
  for (CBushou* b : out) {
    // Service must be tested before DismissBushou, which may end it. The rebel is left out because
    // his own entry was written above.
    if (b != rebel && b->IsServing()) AddPlayerOfficerHistory(b, 47022, {b, rebel, city}, 14);
    DismissBushou(b, city);
  }
  // Asked after the release: a ringleader thrown out of service is free by
  // now, so beside his dismissal he is told of the rebellion like the rest.
  for (CGameObject* o : m_rebels) {
    // A ringleader who is still in service gets no second entry, but each rebel, thrown out or
    // not, grows closer to the leader by 1.
    auto* b = static_cast<CBushou*>(o);
    const bool thrownOut = std::find(leaders.begin(), leaders.end(), b) != leaders.end();
    if (!thrownOut || b->IsZaiya()) AddPlayerOfficerHistory(b, 47088, {b, rebel, city}, 30);
    rebel->AddIntimacy(b, 1);
  }
}

// ---- defection ----

int GetHanpenChance(const CBushou* g, const CKunshu* target) {
  // Poor relations between the two forces help the defector: friendship 100 gives 0, 90 gives 50
  // and 80 gives 100. Lower values go above 100, as the result is not capped here. Allied forces
  // give 0.
  if (!IsValidBushou(g) || !IsValidKunshu(target)) return 0;
  CKunshu* own = g->GetKunshu();
  if (!IsValidKunshu(own) || own->IsAllied(target)) return 0;
  return std::max(100 - own->GetFriendship(target), 0) * 5;
}

// The governor's present ruler is looked up here, so the forecast has to be made before the city
// changes hands.
CString HanpenForecastText(bool success, CBushou* adviser, CBushou* targetRuler, CBushou* governor) {
  CBushou* own = IsValidBushou(governor) ? governor->GetRuler() : NoneBushou();
  return FormatWorldMessage(success ? 13036 : 13037, {adviser, targetRuler, governor, own});
}

void CHanpenAction::ReportAdvice(CBushou* adviser, int success) {
  ShowBushouSpeech(adviser, HanpenForecastText(success != 0, adviser, GetConsentingOfficer(), GetBushou()));
}

// A missing target becomes the none force, which Check then refuses. The governor's own force is
// kept because he has left it by the time the relations are reported.
CHanpenAction::CHanpenAction(CTask* parent, CBushou* officer, CKunshu* target)
    : CPersonalAction(parent, CMD_DEFECT, officer),
      m_target(target ? target : NoneKunshu()),
      m_own(IsValidBushou(officer) ? officer->GetKunshu() : NoneKunshu()) {}

bool CHanpenAction::Check(int arg) {
  return CCommand::Check(arg) && IsValidKunshu(m_target) && IsValidKunshu(m_own) && m_target != m_own;
}

// The target force is validated before its strategist is asked for; without one the none officer
// is returned, which callers must test.
CBushou* CHanpenAction::GetAdvisingStrategist() {
  return IsValidKunshu(m_target) && IsValidBushou(m_target->GetGunshi()) ? m_target->GetGunshi() : NoneBushou();
}

CBushou* CHanpenAction::GetConsentingOfficer() {
  return IsValidKunshu(m_target) && IsValidBushou(m_target->GetRuler()) ? m_target->GetRuler() : NoneBushou();
}

// The first two answers come back as 0 and 1, and everything else as 2.
int CHanpenAction::AskStrategistAdvice() {
  CBushou* g = GetBushou();
  CBushou* s = GetAdvisingStrategist();
  const CString prompt = FormatWorldMessageEx(13032, {}, {s->GetGunshiValue()}, {g, g->GetToshi()});
  const int r = ShowThreeChoices({FormatWorldMessageEx(13033, {}, {100}).GetString(),
                                  FormatWorldMessageEx(13034, {}, {100}).GetString(),
                                  FormatWorldMessage(13035).GetString()},
                                 prompt);
  return (r == 0 || r == 1) ? r : 2;  // a cancelled choice is no advice
}

int CHanpenAction::AskHumanConsent() {
  CBushou* g = GetBushou();
  return AskYesNo(FormatWorldMessage(13038, {g, g->GetToshi()}));
}

int CHanpenAction::AskRecruitConsent(CBushou* g, CBushou* /*officer*/) {
  return TwoChoices(*this, FormatWorldMessage(13044, {g, g->GetRuler(), GetConsentingOfficer(), g->GetToshi()}),
                    FormatWorldMessage(13045, {g}), FormatWorldMessage(13046, {g}));
}

void CHanpenAction::OnFled(CBushou* b, CToshi* destination, CToshi* city) {
  AddPlayerOfficerHistory(b, 47050, {b, city, destination}, 14);
}

// With no player as governor, target ruler or strategist, no scene is played and the consent goes
// straight into the upper 16 bits: consent 1 gives 0x10002. Otherwise the scene supplies the
// result.
int CHanpenAction::Negotiate() {
  CBushou* g = GetBushou();
  if (!IsPlayerBushou(g) && !IsPlayerBushou(GetConsentingOfficer()) && !IsPlayerBushou(GetAdvisingStrategist()))
    return (GetTargetConsent() << 16) | 2;
  return CommandServices().scenes->PlayDefection(*this);
}

// A refusal changes nothing: the governor keeps his city and only a player is told. Both endings
// return 0.
int CHanpenAction::Execute() {
  CBushou* g = GetBushou();
  CBushou* target = GetConsentingOfficer();
  m_accepted = ResolveNegotiation();
  if (!m_accepted) {
    if (IsPlayerBushou(g)) DoShowMessage(FormatWorldMessage(13050, {target}));
    return 0;
  }
  // City, old ruler and friendship are read before DefectCity, since the picture and the relation
  // report after it still need the old values.
  CToshi* city = g->GetToshi();
  CBushou* oldRuler = g->GetRuler();
  const bool watched = IsPlayerForce(m_own) || IsPlayerForce(m_target);
  const int before = m_own->GetFriendship(m_target);
  ShowBushouSpeech(g, FormatWorldMessage(13043, {g, oldRuler, target, city}));
  // The city counts as won for the defector's own mission and for no one else's.
  CBushouList bringers(1);
  bringers.AddTail(g);
  DefectCity(city, m_target, bringers);
  ShowPictureMessage(3323, FormatWorldMessage(13049, {g, oldRuler, target, city}), 87);
  if (watched) ReportKunshuRelationChange(m_own, m_target, before, 87);
  return 0;
}
