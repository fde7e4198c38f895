/*
 * Two personal actions of a single officer: searching a city for people not yet discovered, and
 * recommending a friend to the ruler. The search draws against the seeker's charisma for one
 * hidden officer after another until one is found, who then becomes a free officer of that city. A
 * recommendation has to pass two gates, the ruler's judgement and then the candidate's own
 * willingness, and only after both is the candidate moved to the recommender's city. Execute takes
 * its parties for granted, so Check has to pass first.
 */
#include "commands/actions/SeekActions.h"

#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

int g_remembered = -1;

}  // namespace

// ---- seeking ----

CTanbouAction::CTanbouAction(CTask* parent, CBushou* officer, CToshi* city)
    : CPersonalAction(parent, CMD_SEEK, officer), m_city(city ? city : NoneToshi()), m_found(NoneBushou()) {}

// The constructor turns a null city into the none-object, so the validity test here also catches a
// missing city.
bool CTanbouAction::Check(int arg) {
  return CCommand::Check(arg) && IsPlayerBushou(GetBushou()) && IsValidToshi(m_city);
}

int CTanbouAction::Execute() {
  CBushou* seeker = GetBushou();
  CBushouList all(50), hidden(50);
  m_city->GetAllBushou(all);
  for (CGameObject* o : all)
    if (static_cast<CBushou*>(o)->IsUndiscovered()) hidden.AddTail(o);
  // The loop below stops at the first success, so without the shuffle the officers at the head of
  // the city's list would be found far more often.
  hidden.Shuffle(3);
  m_found = NoneBushou();
  // Each hidden officer gets his own draw, so a city with more of them is easier to search:
  // charisma 50 and two hidden officers give 75 percent overall. With an empty list no draw is
  // made and the search counts as a failure.
  for (int i = 0; i < hidden.GetCount(); ++i)
    if (RandomPercent(seeker->GetCharisma())) {
      m_found = hidden.GetAt(i);
      break;
    }
  if (!IsValidBushou(m_found)) {
    DoShowMessage(FormatWorldMessage(9056, {seeker, m_city}));
    seeker->AddCharismaExp(1, 0);
    return 0;
  }
  CBushou* f = m_found;
  DoShowMessage(FormatWorldMessage(13101, {f, m_city}));
  if (IsPlayerBushou(seeker))
    seeker->AddHistory(FormatWorldMessage(47115, {seeker, f, m_city}), 0, 31, GetYear(), GetMonth());
  f->UndiscoveredBecomesZaiya(m_city);
  seeker->AddCharismaExp(5, 0);
  ShowBushouSpeech(seeker, FormatWorldMessage(13102, {seeker, f}));
  ShowBushouSpeech(f, FormatWorldMessage(13103, {f, seeker}));
  ShowBushouSpeech(seeker, FormatWorldMessage(13104, {seeker, f}));
  ShowBushouSpeech(f, FormatWorldMessage(13105, {f, seeker}));
  seeker->AddIntimacy(f, 1);
  return 0;
}

// ---- recommendation ----

bool IsRecommendable(const CBushou* officer, const CBushou* candidate) {
  if (!IsValidBushou(officer) || !IsValidBushou(candidate) || candidate == officer) return false;
  if (candidate->GetIntimacy(officer) <= 0) return false;
  if (candidate->IsZaiya()) return true;
  // The mask 0x0E is governor (2), strategist (4) and general (8). A ruler, bit 1, is left out and
  // so can't be recommended away from his own force.
  return candidate->IsStatusIn(0x0E) && candidate->GetKunshu() != officer->GetKunshu();
}

int GetRecommendAcceptance(const CBushou* r) {
  if (!IsValidBushou(r)) return 0;
  // The huge negative base rules out every other status, because no intimacy can lift it above
  // zero. A strategist with intimacy 25 gets 60 + 25 = 85. The sum is not clamped.
  int base = -50000;
  switch (r->GetStatus()) {
    case STATUS_TAISHU: base = 40; break;
    case STATUS_GUNSHI: base = 60; break;
    case STATUS_IPPAN: base = 20; break;
    default: break;
  }
  CBushou* k = r->GetRuler();
  return base + (IsValidBushou(k) ? r->GetIntimacy(k) : 0);
}

int GetRememberedRecommendation() { return g_remembered; }

// An invalid officer clears the memory instead of leaving the former number in place.
void RememberRecommendation(const CBushou* officer) { g_remembered = IsValidBushou(officer) ? officer->GetId() : -1; }

CSuisenAction::CSuisenAction(CTask* parent, CBushou* officer, CBushou* recommended)
    : CPersonalAction(parent, CMD_RECOMMEND, officer), m_recommended(recommended ? recommended : NoneBushou()) {}

bool CSuisenAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CBushou* r = GetBushou();
  if (!IsPlayerBushou(r) || !IsValidBushou(m_recommended) || m_recommended == r) return false;
  // Only this rule sets a reason the player can read; the failures above return without one from
  // here.
  if (IsRecommendable(r, m_recommended)) return true;
  SetReasonId(4006);
  return false;
}

void CSuisenAction::GetReasonText(int id, CString& text) {
  if (id == 4006)
    text = FormatWorldMessage(4006);
  else
    CCommand::GetReasonText(id, text);
}

// Two draws in a row, so the chances multiply: acceptance 85 before a ruler of tendency 3 comes to
// about 42 percent. Tendency 1 looks at the candidate's fame, where 600 means 60 percent. An
// invalid ruler maps to -1 and refuses.
bool CSuisenAction::RulerAccepts(CBushou* k) {
  if (!RandomPercent(GetRecommendAcceptance(GetBushou()))) return false;
  switch (IsValidBushou(k) ? k->GetPersonnelTendency() : -1) {
    case 0:
    case 2: return true;
    case 1: return RandomPercent(m_recommended->GetFame() / 10);
    case 3: return RandomPercent(50);
    default: return false;
  }
}

int CSuisenAction::Execute() {
  CBushou* r = GetBushou();
  CBushou* k = r->GetRuler();
  CBushou* n = m_recommended;
  ShowBushouSpeech(r, FormatWorldMessage(13106, {r, k, n, n->GetToshi()}));
  if (!RulerAccepts(k)) {
    m_outcome = 0;
    ShowBushouSpeech(k, FormatWorldMessage(13109, {k, r}));
    return 0;
  }
  // Kept from before the rewards, because the report at the end shows the change against these
  // values.
  const int oldMerit = r->GetMerit(), oldFame = r->GetFame();
  ShowBushouSpeech(k, FormatWorldMessage(13110, {k, r, n, n->GetToshi()}));
  ShowBushouSpeech(r, FormatWorldMessage(13112, {r, k, n, n->GetToshi()}));
  ShowBushouSpeech(r, FormatWorldMessage(9008, {r, n, k}));
  if (RandomPercent(GetRecruitChance(r, n))) {
    m_outcome = 2;
    ShowBushouSpeech(n, FormatWorldMessage(9012, {n, r, k}));
    ShowBushouSpeech(r, FormatWorldMessage(9023, {r, n, k}));
    DoShowMessage(FormatWorldMessage(13114, {n}));
    // Both forces are read before PlaceBushouInCity moves the candidate, so the friendship loss
    // and the history entries name the force he is leaving.
    CKunshu* own = r->GetKunshu();
    CKunshu* theirs = n->GetKunshu();
    if (n->IsServing() && IsValidKunshu(theirs)) {
      CBushou* oldRuler = theirs->GetRuler();
      const int old = IsValidKunshu(own) ? own->GetFriendship(theirs) : 0;
      if (IsValidKunshu(own)) {
        own->SubFriendship(theirs, 5);
        ReportKunshuRelationChange(own, theirs, old, 87);
      }
      AddPlayerOfficerHistory(r, 47113, {r, n, k, oldRuler}, 15);
      AddPlayerOfficerHistory(n, 47059, {n, r, k, oldRuler}, 30);
    } else {
      AddPlayerOfficerHistory(r, 47112, {r, n, k}, 15);
      AddPlayerOfficerHistory(n, 47058, {n, r, k}, 30);
    }
    if (IsPlayerBushou(r)) {
      if (IsMissionHeikaUsable(r, n)) r->SetPlayerFlag8000();
      r->AddToPlayerBushouSet(n);
    }
    PlaceBushouInCity(r, n, r->GetToshi(), 0);
    r->AddMerit(100);
    r->AddFame(100);
    r->AddGunshiValue(100);
    r->AddCharismaExp(10, 0);
  } else {
    m_outcome = 1;
    ShowBushouSpeech(n, FormatWorldMessage(9028, {n, r, k}));
    ShowBushouSpeech(r, FormatWorldMessage(9033, {r, n}));
    DoShowMessage(FormatWorldMessage(13113, {n}));
    r->AddCharismaExp(1, 0);
    r->SubIntimacy(n, 1);
  }
  if (IsPlayerBushou(r) || IsPlayerBushou(n)) ReportBushouPairChange(r, oldMerit, oldFame, 87);
  return 0;
}
