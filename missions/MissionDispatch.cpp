// The monthly offer and judging of missions, and the choice of the code to
// offer from the issuer's strategy tendency and the officer's last mission.
#include <algorithm>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "missions/MissionProcess.h"
#include "missions/MissionServices.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Player.h"

namespace {

// The makers of a code as wired.
const MissionCodeMakers& CodeMakers(int code) { return MissionServices().codes->byCode[code]; }

// Builds a throwaway order without a parent just to run its Check, then deletes it. Announce and
// Assign do not run, so Check cannot count on anything they set. A code without a maker is no
// candidate.
bool IsCandidate(int code, CBushou* officer) {
  MissionOrderMaker make = CodeMakers(code).order;
  if (!make) return false;
  CMissionOrderProcess* p = make(officer, nullptr);
  if (!p) return false;
  const bool ok = p->Check(-1);
  delete p;
  return ok;
}

// The no-offer path: the force has nothing for him this month.
void NoOffer(CBushou* officer) {
  ::PlaySE(kMissionSoundInterview, 0);
  CBushou* counterpart = CMissionProcess::GetCounterpart(officer);
  CKunshu* place = PickNeighbourKunshu(officer);
  CPresenter& display = *Services().presenter;
  auto say = [&](CBushou* who, int id, CBushou* other) {
    const CString text = FormatWorldMessage(id, {who, other, place});
    if (!text.IsEmpty()) display.ShowBushouSpeech(who, text.GetString());
  };
  const bool hasCounterpart = IsValidBushou(counterpart);
  // Without a counterpart the officer speaks alone; otherwise the counterpart opens and he
  // answers.
  if (!hasCounterpart) {
    say(officer, 48097, counterpart);
  } else {
    say(counterpart, 48099, officer);
    say(officer, 48103, counterpart);
  }
  CKunshu* force = officer->GetKunshu();
  const CString text =
      FormatWorldMessage(48107, {IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou()});
  if (!text.IsEmpty()) display.ShowMessage(text.GetString(), -1);
  if (hasCounterpart && officer->GetIntimacy(counterpart) == 0) officer->AddIntimacy(counterpart, 1);
  // Marks the officer as refused, so CreateMissionOrderProcess tries him again only in month 1 or
  // 7.
  officer->SetMissionCode(kMissionRefused);
  officer->ClearPlayerSwitch();
}

}  // namespace

// Returns the code itself when it is listed, else kMissionNone.
int FindMissionCode(const std::vector<int>& list, int code) {
  return std::find(list.begin(), list.end(), code) != list.end() ? code : kMissionNone;
}

// The first match in list order wins, not a before b. The candidates come in ascending order, so 0
// is taken when both 0 and 1 are there.
int FindMissionCodePair(const std::vector<int>& list, int a, int b) {
  for (int c : list)
    if (c == a || c == b) return c;
  return kMissionNone;
}

// Draws one bordering force that is not an ally; the none force when he has no valid force or no
// such neighbour exists.
CKunshu* PickNeighbourKunshu(CBushou* officer) {
  CKunshu* own = officer->GetKunshu();
  if (!IsValidKunshu(own)) return NoneKunshu();
  // The forces bordering his own, in force order, that are not its allies.
  CKunshuList bordering(10), list(10);
  CFilterArg of(own);
  bordering.SetAllIf(KunshuBorders, of, 0);
  for (CGameObject* k : bordering)
    if (!own->IsAllied(static_cast<CKunshu*>(k))) list.AddTail(k);
  if (list.IsEmpty()) return NoneKunshu();
  return static_cast<CKunshu*>(list.GetRandom());
}

// Runs the Check of every wired code for this officer; the list is in ascending code order.
std::vector<int> CollectMissionCandidates(CBushou* officer) {
  std::vector<int> list;
  for (int code = 0; code < kMissionCodeCount; ++code)
    if (IsCandidate(code, officer)) list.push_back(code);
  return list;
}

// Works in two stages. A follow-up to the officer's last code is tried first; failing that,
// weighted groups and then a plain draw pick from the candidates other than that code. The caller
// must pass a list that is not empty.
int ChooseMissionCode(CBushou* officer, const std::vector<int>& candidates) {
  CKunshu* force = officer->GetKunshu();
  CBushou* issuer = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  // Without a valid issuer the tendency is 0, which skips both the follow-ups and the groups and
  // leaves the plain draw.
  const int t = IsValidBushou(issuer) ? issuer->GetStrategyTendency() : 0;
  const int a = officer->GetId();
  const int b = IsValidBushou(issuer) ? issuer->GetId() : -1;
  auto chance = [&](int p) { return MissionChance(p, a, b); };
  auto offered = [&](int code, int p) { return FindMissionCode(candidates, code) != kMissionNone && chance(p); };
  auto pair = [&](int p) { return FindMissionCodePair(candidates, 0, 1) != kMissionNone && chance(p); };
  // Falls as the tendency rises: 20 at t = 1, 5 at t = 4 and 0 from 5 up.
  const int low = 5 * std::max(5 - t, 0);
  int chosen = kMissionNone;
  const int mark = officer->GetPlayerMark();

  // Follow-ups need the player switch on; CreateMissionOrderProcess and NoOffer both clear it.
  if (officer->IsPlayerSwitchOn() && t >= 1 && t <= 4 && mark <= 25) {
    const int firstPair = FindMissionCodePair(candidates, 0, 1);
    // Within a case the order is the priority, and a later code is tried only if the earlier one
    // is absent or fails its chance. After code 7 with t = 2, code 8 is tried at 35, then the pair
    // at 40, then code 2 at 15.
    switch (mark) {
      case 0:
      case 1:
        if (offered(7, low + 20)) chosen = 7;
        else if (pair(5 * t + 10)) chosen = firstPair;
        break;
      case 2:
        if (offered(11, 5 * t + 15)) chosen = 11;
        break;
      case 6:
        if (offered(5, officer->GetGrade() * 20)) chosen = 5;
        else if (offered(4, officer->GetGrade() * 20)) chosen = 4;
        break;
      case 7:
        if (offered(8, low + 20)) chosen = 8;
        else if (pair(10 * t + 20)) chosen = firstPair;
        else if (offered(2, 5 * t + 5)) chosen = 2;
        break;
      case 8:
        if (pair(10 * t + 25)) chosen = firstPair;
        else if (offered(2, 5 * t + 10)) chosen = 2;
        break;
      case 11:
      case 12:
        if (pair(5 * t + 20)) chosen = firstPair;
        break;
      case 21:
        if (offered(9, low + 15)) chosen = 9;
        break;
      case 22:
        // Lets code 22 follow itself, which the pool below would rule out while other candidates
        // exist.
        if (offered(22, low)) chosen = 22;
        break;
      case 23:
        if (offered(17, 25)) chosen = 17;
        break;
      case 24:
        // War 90 gives a chance of 50; at 80 or below it is 0.
        if (offered(25, 5 * std::max(officer->GetWar() - 80, 0))) chosen = 25;
        break;
      case 25:
        if (pair(5 * t + 20)) chosen = firstPair;
        else if (offered(2, 5 * t + 5)) chosen = 2;
        break;
      default: break;
    }
  }
  if (chosen != kMissionNone) return chosen;

  std::vector<int> pool;
  for (int c : candidates)
    if (c != mark) pool.push_back(c);
  // The last code was the only candidate, so it is offered again.
  if (pool.empty()) return mark;

  // The first group that passes its chance and has a member in the pool decides. One that passes
  // with no member leaves the choice open to the next group.
  auto group = [&](int p, std::initializer_list<int> codes) {
    if (chosen != kMissionNone || !chance(p)) return;
    std::vector<int> members;
    for (int c : pool)
      if (std::find(codes.begin(), codes.end(), c) != codes.end()) members.push_back(c);
    if (!members.empty()) chosen = members[static_cast<std::size_t>(MissionRandom(static_cast<int>(members.size()), a, b))];
  };
  // Officers of other statuses skip the groups and get the plain draw.
  if (officer->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_TAISHU) | (1 << STATUS_GUNSHI))) {
    if (t >= 1 && t <= 4) {
      group(5 * t + 15, {0, 1, 2, 3});
      group(5 * t + 10, {8, 11, 12});
      group(low + 18, {7, 9, 10});
      group(low + 10, {4, 5, 6, 13, 14, 15});
      group(25, {16, 17, 18, 19});
    } else if (t == 6 && IsValidBushou(issuer)) {
      group(2 * issuer->GetAmbition() + 5, {4, 5, 6, 13, 14, 15});
    }
  }
  // Each pool entry can come up here, including codes that belong to no group.
  if (chosen == kMissionNone) chosen = pool[static_cast<std::size_t>(MissionRandom(static_cast<int>(pool.size()), a, b))];
  return chosen;
}

// Offers a mission only to an officer without one, or to one marked as refused in months 1 and 7;
// a running mission gives null. When nothing qualifies, NoOffer plays out here and no task is
// created.
CMissionOrderProcess* CreateMissionOrderProcess(CBushou* officer, CTask* parent) {
  const int code = officer->GetMissionCode();
  const bool eligible = code == kMissionNone ||
                        (code == kMissionRefused && (CMissionProcess::Month() == 1 || CMissionProcess::Month() == 7));
  if (!eligible) return nullptr;
  const std::vector<int> candidates = CollectMissionCandidates(officer);
  if (candidates.empty()) {
    NoOffer(officer);
    return nullptr;
  }
  const int chosen = ChooseMissionCode(officer, candidates);
  // Recorded before the interview, so the code counts as the last one for the next choice even if
  // he refuses it.
  officer->SetPlayerMark(chosen);
  officer->ClearPlayerSwitch();
  MissionOrderMaker make = (chosen >= 0 && chosen < kMissionCodeCount) ? CodeMakers(chosen).order : nullptr;
  return make ? make(officer, parent) : nullptr;
}

CMissionResultProcess* CreateMissionResultProcess(CBushou* officer, CTask* parent) {
  const int code = officer->GetMissionCode();
  // A code outside the table has no result to judge; the test also guards the array access.
  if (code < 0 || code >= kMissionCodeCount) return nullptr;
  MissionResultMaker make = CodeMakers(code).result;
  return make ? make(officer, parent) : nullptr;
}

// ---- the dispatchers ----

namespace {
// Null stands for a slot without a valid player or officer, and Run then passes on to the next
// slot.
CBushou* SlotOfficer(int slot) {
  CGameData* d = GetGameDataOfDoc();
  CPlayer* player = d ? d->GetPlayer(slot) : nullptr;
  if (!IsValidPlayer(player)) return nullptr;
  CBushou* b = player->GetBushou();
  return IsValidBushou(b) ? b : nullptr;
}
}  // namespace

// Walks the eight player slots one step per call, handing each officer's task to the scheduler as
// a child.
void CMissionSlotDispatcher::Run() {
  if (m_state == 2) BeforeReturn();
  if (HandleEndStates(m_state)) return;
  switch (m_state) {
    case kFirstSlot: m_slot = 0; m_state = kSlotMission; break;
    case kSlotMission: {
      CBushou* b = SlotOfficer(m_slot);
      // Set before the child starts, so the dispatcher goes on with the next slot when it resumes.
      m_state = kNextSlot;
      if (CTask* child = b ? MakeFor(b) : nullptr) SetNext(child, 1);
      break;
    }
    // The slot is raised before the test, so slots 0 to 7 are visited and 8 ends the walk.
    case kNextSlot: m_state = ++m_slot < 8 ? kSlotMission : kAllSlotsDone; break;
    default: m_state = 2; break;
  }
}

bool CMissionOrderDispatcher::Check(int) {
  CGameRecord* r = Record();
  // No offers are made while the elapsed months equal 1, though results are judged even then.
  return r && r->IsStateFlag8() && r->GetElapsedMonths() != 1;
}

CTask* CMissionOrderDispatcher::MakeFor(CBushou* officer) {
  // A free officer is offered nothing, though his running mission is judged.
  return officer->IsZaiya() ? nullptr : CreateMissionOrderProcess(officer, this);
}

bool CMissionResultDispatcher::Check(int) {
  CGameRecord* r = Record();
  return r && r->IsStateFlag8();
}

CTask* CMissionResultDispatcher::MakeFor(CBushou* officer) { return CreateMissionResultProcess(officer, this); }

// Derives the next key from the date, the old key and the current seed: month 3, year 200, key 2
// and seed 5 give 3 * 200 * 2 + 5 = 1205. The unsigned arithmetic wraps on overflow.
void CMissionResultDispatcher::RenewMissionKey() {
  CGameRecord* r = Record();
  if (!r) return;
  // A stored key of 0 counts as 1; otherwise the product would drop the date and leave only the
  // seed.
  const std::uint32_t key = std::max<std::uint32_t>(r->GetMissionRandomKey(), 1u);
  const std::uint32_t seed = std::max<std::uint32_t>(GetRandomSeed(), 1u);
  r->SetMissionRandomKey(static_cast<std::uint32_t>(r->GetMonth()) * static_cast<std::uint32_t>(r->GetYear()) * key +
                         seed);
}
