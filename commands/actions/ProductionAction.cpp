/*
 * Works out which equipment a city can make and carries out the order to make one piece for a
 * receiving officer. The mask functions gather the specialties of the city's group, test each kind
 * with CanProduceSoubi and return the result as bits or as a list. CSeisanAction uses the same
 * rules for eligibility, seeks approval and the producer's consent, then charges the city and
 * gives the equipment bit to the receiver. That last step does not test gold or technology again,
 * so eligibility must be settled before it.
 */
#include "commands/actions/ProductionAction.h"
#include "commands/actions/ProposalApproval.h"

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

CSoubi* SoubiOfKind(int kind) {
  CGameData* data = CCommandTreeProcess::Data();
  return data ? data->GetSoubi(kind) : NoneSoubi();
}

}  // namespace

unsigned GetTerritoryTokusanMask(const CToshi* city) {
  CGameData* data = CCommandTreeProcess::Data();
  if (!IsValidToshi(city) || !data) return 0;
  // The territory is read from the group table alone: only its own cities
  // are looked at, not every city of the map.
  const std::int32_t* groups = data->GetToshiGroups();
  const int self = city->GetId();
  const int group = data->GetToshiGroup(self);
  unsigned mask = 0;
  for (int i = 0; i < kToshiCount; ++i) {
    if (i != self && groups[i] != group) continue;
    CToshi* t = data->GetToshi(i);
    if (!IsValidToshi(t)) continue;
    const int tokusan = t->GetTokusan();
    // The range test keeps the shift within 32 bits and skips a city without a usable specialty.
    // Specialties 2 and 5 in the group give 0x24.
    if (tokusan >= 0 && tokusan < 32) mask |= 1u << tokusan;
  }
  return mask;
}

bool CanProduceSoubi(const CSoubi* soubi, unsigned specialties, const CToshi* city, const CBushou* producer) {
  if (!IsValidSoubi(soubi) || !IsValidToshi(city)) return false;
  // Exact amounts are enough: a price of 500 passes with 500 gold in the city.
  if (city->GetGold() < soubi->GetPrice() || city->GetTechnology() < soubi->GetRequiredTech()) return false;
  if (!soubi->CanProduceIn(city)) return false;
  const std::uint32_t skills = soubi->GetRequiredSkills();
  // An invalid producer skips the skill test instead of failing it; GetCityProducibleMask relies
  // on this.
  if (IsValidBushou(producer) && skills != 0 && !producer->HasSkill(skills)) return false;
  return soubi->HasSpecialties(specialties);
}

bool CanProduceSoubiInCity(const CSoubi* soubi, const CToshi* city, const CBushou* producer) {
  return CanProduceSoubi(soubi, GetTerritoryTokusanMask(city), city, producer);
}

namespace {

// Bits come from GetBit, while SetProducibleSoubi reads them back as 1 << kind, so the two
// numberings must stay the same.
unsigned ProducibleMask(const CBushou* producer, const CToshi* city, unsigned specialties) {
  unsigned mask = 0;
  for (int kind = 0; kind < kSoubiCount; ++kind) {
    CSoubi* s = SoubiOfKind(kind);
    if (CanProduceSoubi(s, specialties, city, producer)) mask |= s->GetBit();
  }
  return mask;
}

}  // namespace

unsigned GetCityProducibleMask(const CToshi* city) {
  return ProducibleMask(NoneBushou(), city, GetTerritoryTokusanMask(city));
}

unsigned GetBushouProducibleMask(const CBushou* officer, const CToshi* city, unsigned specialties) {
  // Without this test an invalid officer would pass the skill rule and be credited with all that
  // the city can make.
  return IsValidBushou(officer) ? ProducibleMask(officer, city, specialties) : 0;
}

unsigned GetListProducibleMask(const CBushouList& officers, const CToshi* city) {
  // Computed once for the whole list, because it scans the map's group table and does not depend
  // on the officer.
  const unsigned specialties = GetTerritoryTokusanMask(city);
  unsigned mask = 0;
  for (int i = 0; i < officers.GetCount(); ++i) mask |= GetBushouProducibleMask(officers.GetAt(i), city, specialties);
  return mask;
}

// Replaces the old contents of the list. One capable officer is enough for a kind to appear, and
// an empty officer list gives an empty result and 0.
int SetProducibleSoubi(CSoubiList& list, const CToshi* city, const CBushouList& officers) {
  list.RemoveAll();
  const unsigned mask = GetListProducibleMask(officers, city);
  for (int kind = 0; kind < kSoubiCount; ++kind)
    if (mask & (1u << kind)) list.AddTail(SoubiOfKind(kind));
  return list.GetCount();
}

// Null arguments become the None objects, so later code can test validity without a separate null
// check.
CSeisanAction::CSeisanAction(CTask* parent, CBushou* leader, CBushou* producer, CBushou* receiver, CSoubi* soubi)
    : CGroupCommandAction(parent, CMD_PRODUCE, leader, producer),
      m_receiver(receiver ? receiver : NoneBushou()),
      m_soubi(soubi ? soubi : NoneSoubi()) {}

CSeisanAction::CSeisanAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* producer,
                             CBushou* receiver, CSoubi* soubi)
    : CGroupCommandAction(parent, CMD_PRODUCE, leader, approver, producer),
      m_receiver(receiver ? receiver : NoneBushou()),
      m_soubi(soubi ? soubi : NoneSoubi()) {}

const char* CSeisanAction::SoubiText() const { return IsValidSoubi(m_soubi) ? m_soubi->GetName() : ""; }

int CSeisanAction::IsParticipantEligible(CBushou* producer, int arg) {
  // The producer is passed on, so here his skills count, unlike in the city-wide mask.
  return CGroupCommandAction::IsParticipantEligible(producer, arg) && IsValidBushou(m_receiver) &&
         IsValidSoubi(m_soubi) && CanProduceSoubiInCity(m_soubi, GetExecutingToshi(), producer);
}

int CSeisanAction::AskApproval() {
  const CString proposal = FormatWorldMessageEx(14003, {SoubiText()}, {}, {GetLeader(), GetApprover()});
  return AskProposalApproval<CSeisanAction>(*this, proposal, &CApprovalAskers::AskProduction);
}

int CSeisanAction::AskParticipantConsent(CBushou* producer) {
  // Officers not run by a player agree at once, with no dialogue. A player hears the leader's
  // request first, and answering no returns 0 before the acceptance speech; the refusal speeches
  // are in OnParticipantRefused.
  if (!producer->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessageEx(10045, {SoubiText()}, {}, {leader, producer}));
  if (!AskYesNo(FormatWorldMessage(10046, {leader}))) return 0;
  ShowBushouSpeech(producer, FormatWorldMessage(10048, {producer, leader}));
  return 1;
}

void CSeisanAction::OnParticipantRefused(CBushou* producer) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(producer, FormatWorldMessage(10050, {producer, leader}));
  ShowBushouSpeech(leader, FormatWorldMessage(10052, {leader, producer}));
}

bool CSeisanAction::IsMissionSoubi(const CBushou* officer) const {
  // Mission code 11 is the one that equipment can fulfil here.
  if (!IsValidBushou(officer) || officer->GetMissionCode() != 11 || !IsValidSoubi(m_soubi)) return false;
  const int kind = m_soubi->GetId();
  // Translates the mission's troop number into equipment kinds; the numberings differ, so 4 asks
  // for kind 5. Number 3 accepts kinds 2, 3 and 4, while kinds 6 and 9 match no mission.
  switch (officer->GetMissionHeika()) {
    case 1:
      return kind == 1;
    case 2:
      return kind == 2;
    case 3:
      return kind == 2 || kind == 3 || kind == 4;
    case 4:
      return kind == 5;
    case 5:
      return kind == 7;
    case 6:
      return kind == 8;
    case 7:
      return kind == 10;
    default:
      return false;
  }
}

void CSeisanAction::ExecuteParticipant(CBushou* producer) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidBushou(producer) || !IsValidBushou(m_receiver) || !IsValidSoubi(m_soubi)) return;
  city->SubGold(m_soubi->GetPrice());
  m_receiver->AddSoubi(m_soubi->GetBit());
  CBushou* leader = GetLeader();
  leader->AddIntimacy(m_receiver, 1);
  // Speeches appear if a player is involved in any of the three roles. One officer may fill two
  // roles, and the branches below then use a single speech instead of having him address himself.
  if (IsPlayerBushou(leader) || IsPlayerBushou(producer) || IsPlayerBushou(m_receiver)) {
    const char* name = SoubiText();
    if (producer == leader) {
      ShowBushouSpeech(producer, FormatWorldMessageEx(10057, {name}, {}, {producer}));
    } else {
      ShowBushouSpeech(producer, FormatWorldMessageEx(10054, {name}, {}, {producer, leader}));
      ShowBushouSpeech(leader, FormatWorldMessageEx(10055, {name}, {}, {leader, producer}));
    }
    if (m_receiver == leader) {
      ShowBushouSpeech(leader, FormatWorldMessageEx(10064, {name}, {}, {leader}));
    } else {
      ShowBushouSpeech(leader, FormatWorldMessageEx(10061, {name}, {}, {leader, m_receiver}));
      ShowBushouSpeech(m_receiver, FormatWorldMessageEx(10062, {name}, {}, {m_receiver, leader}));
    }
  }
  // Leader and producer can have the mission marked, but a player who is merely the receiver gets
  // no mark.
  for (CBushou* b : {leader, producer})
    if (IsPlayerBushou(b) && IsMissionSoubi(b)) b->SetPlayerFlag8000();
  AddExperience(producer, 40, 15, 0);
}
