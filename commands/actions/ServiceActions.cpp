/*
 * Handles a free officer's entry into the force that owns his city, and a serving officer's
 * departure. For entry, a human strategist may advise first; a human ruler then decides for
 * himself, while a computer ruler follows the advice or, without any, draws against the acceptance
 * chance. For departure, the officer's friends in the city are sorted into groups and a farewell
 * scene may keep him; otherwise he collects gifts and is released. In both actions the officer's
 * own history entry is written before his status changes.
 */
#include "commands/actions/ServiceActions.h"

#include <algorithm>
#include <vector>

#include "commands/CommandServices.h"
#include "commands/actions/CommandScenes.h"
#include "commands/player/CommandDialogs.h"
#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

// Intimacy shifted by 50 is scaled by the ruler's tendency. Intimacy 10 with tendency 3 gives 60 *
// 50 / 100 = 30; with tendency 1 and fame 800 it gives 60 * 80 / 100 = 48. An unknown tendency
// gives 0, and so does intimacy of -50 or less.
int GetShikanAcceptChance(const CBushou* applicant, const CBushou* ruler) {
  if (!IsValidBushou(applicant) || !IsValidBushou(ruler)) return 0;
  const int c = applicant->GetIntimacy(ruler);
  int d = 0;
  switch (ruler->GetPersonnelTendency()) {
    case 0:
    case 2: d = 100; break;
    case 1: d = applicant->GetFame() / 10; break;
    case 3: d = 50; break;
    default: break;
  }
  return std::clamp((c + 50) * d / 100, 0, 100);
}

// ---- 仕官 ----

bool CShikanAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CToshi* t = GetBushou()->GetToshi();
  if (IsValidToshi(t) && !t->IsUnowned()) return true;
  SetReasonId(4047);
  return false;
}

void CShikanAction::GetReasonText(int id, CString& text) {
  if (id == 4047)
    text = FormatWorldMessage(4047);
  else
    CCommand::GetReasonText(id, text);
}

int CShikanAction::Execute() {
  CBushou* a = GetBushou();
  CToshi* city = a->GetToshi();
  // The city is used without a test because Check has already required a valid, owned one.
  CKunshu* force = city->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) && IsValidBushou(force->GetRuler()) ? force->GetRuler() : NoneBushou();
  CBushou* s = IsValidKunshu(force) && IsValidBushou(force->GetGunshi()) ? force->GetGunshi() : NoneBushou();

  // Only a human strategist of standing advises; a dialog closed without a
  // button is no opinion.
  m_advice = 2;
  if (IsPlayerBushou(s) && s->GetGunshiValue() >= 100) {
    const int r = CommandServices().dialogs->AskServiceDetail(ruler, a, 0);
    m_advice = (r == 0 || r == 1) ? r : 2;
  }
  if (m_advice != 2) {
    // Advice costs 100 points, which is why the strategist needs at least that many to be asked.
    // No opinion costs nothing.
    s->SubGunshiValue(100);
    ShowBushouSpeech(s, FormatWorldMessage(m_advice == 0 ? 13084 : 13086, {s, ruler, a}));
    ShowBushouSpeech(ruler, FormatWorldMessage(m_advice == 0 ? 13085 : 13087, {ruler, s}));
  }

  // A human ruler decides in the dialog; closing it refuses.
  if (IsPlayerBushou(ruler))
    m_accepted = CommandServices().dialogs->AskServiceDetail(ruler, a, 1) == 0;
  else if (m_advice != 2)
    m_accepted = m_advice == 0;
  else
    m_accepted = IsValidBushou(ruler) && RandomPercent(GetShikanAcceptChance(a, ruler));

  // A human strategist counts as a party even when he gave no opinion, so he still hears the
  // result.
  const bool humanParty = IsPlayerBushou(a) || IsPlayerBushou(ruler) || IsPlayerBushou(s);
  if (!m_accepted) {
    if (IsPlayerBushou(a)) ShowSoldierText(FormatWorldMessage(13089, {a, ruler}), 4247);
    if (humanParty) DoShowMessage(FormatWorldMessage(13098, {a, ruler}));
    AddPlayerOfficerHistory(a, 47111, {a, ruler, city}, 16);
    return 0;
  }
  if (IsPlayerBushou(a)) {
    CommandServices().scenes->PlayEnterService(*this, a, ruler, s);
  } else if (IsPlayerBushou(ruler) || IsPlayerBushou(s)) {
    ShowBushouSpeech(a, FormatWorldMessage(13095, {a, ruler}));
  }
  if (IsPlayerCity(city) || humanParty) DoShowMessage(FormatWorldMessage(13096, {a, ruler, city}));
  // Written while he is still free, so the entry keeps his free-officer mask.
  AddPlayerOfficerHistory(a, 47053, {a, ruler, city}, 16);
  PlaceBushou(a, city);
  return 0;
}

// ---- 下野 ----

void CGeyaAction::SortFriends(CBushou* b) {
  // The groups are members and outlive the call, so the friends of an earlier run have to be
  // cleared first.
  m_holders.RemoveAll();
  m_givers.RemoveAll();
  m_others.RemoveAll();
  CBushouList serving(50);
  b->GetToshi()->GetServingBushou(serving);
  std::vector<CBushou*> friends;
  for (CGameObject* o : serving) {
    auto* f = static_cast<CBushou*>(o);
    if (f != b && f->GetIntimacy(b) > 50) friends.push_back(f);
  }
  // The stable sort keeps the city's order among equal friends, so the cut to five below depends
  // on nothing but intimacy and that order.
  std::stable_sort(friends.begin(), friends.end(),
                   [b](const CBushou* x, const CBushou* y) { return x->GetIntimacy(b) > y->GetIntimacy(b); });
  if (friends.size() > 5) friends.resize(5);
  // A ruler holds him back, and so does a vassal of duty 11 or more with loyalty 90 or more. Duty
  // 11 with loyalty 80 misses that and falls to the 30 percent draw for giving money, as does duty
  // 8; whoever fails the draw joins the others.
  for (CBushou* f : friends) {
    const bool vassal = f->IsStatusIn(kStatusMaskVassal);
    if (f->IsKunshu() || (vassal && f->GetDuty() >= 11 && f->GetLoyalty() >= 90))
      m_holders.AddTail(f);
    else if (vassal && f->GetDuty() > 7 && RandomPercent(30))
      m_givers.AddTail(f);
    else
      m_others.AddTail(f);
  }
}

int CGeyaAction::Execute() {
  CBushou* b = GetBushou();
  CToshi* city = b->GetToshi();
  m_left = 0;
  // Only a human officer has a farewell; a computer officer leaves without his friends being
  // sorted.
  if (IsPlayerBushou(b)) {
    SortFriends(b);
    if (m_holders.GetCount() + m_givers.GetCount() + m_others.GetCount() > 0) {
      const int stays = CommandServices().scenes->PlayFarewell(*this, b, m_holders, m_givers, m_others);
      // Only a real answer holds him back; a scene that could not be shown
      // lets him go.
      if (stays > 0) return 0;
      int gift = 0;
      // Each giver adds 300 plus a random number of hundreds: two givers drawing 2 and 5 bring 500
      // + 800 = 1300 gold.
      for (int i = 0; i < m_givers.GetCount(); ++i) gift += 300 + 100 * RandomInt(8);
      if (gift > 0) b->AddGold(gift);
    }
  }
  // Read before the release below, since the announcement and the head count concern the force he
  // is leaving.
  CKunshu* force = b->GetKunshu();
  if (IsPlayerForce(force) || b->IsKunshu()) DoShowMessage(FormatWorldMessage(13023, {b, city}));
  if (b->IsKunshu() || b->IsTaishu()) b->SubToshiReputation(city, 50);
  AddPlayerOfficerHistory(b, 47017, {b}, 31);
  // With at most one officer left his departure empties the force, and this is noted for all eight
  // player slots. It has to come before DismissBushou, while he is still counted.
  if (IsValidKunshu(force) && force->GetBushouCount() <= 1) {
    if (CGameData* d = Data())
      for (int slot = 0; slot < 8; ++slot) AddPlayerOfficerHistory(d->GetPlayerBushou(slot), 47074, {d->GetPlayerBushou(slot), b}, 31);
  }
  // His release hands a ruler's force on (or lets it fall) itself, once;
  // the note of his old superior then names himself, which a free officer
  // does not keep.
  DismissBushou(b, city);
  if (b->GetSuperior() == b) b->SetSuperior(NoneBushou());
  m_left = 1;
  return 0;
}
