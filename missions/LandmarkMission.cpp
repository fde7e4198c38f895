// Mission 21: see the landmark of a city.
#include <vector>

#include "missions/PersonalMissionCodes.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {
// Fills in the province and city as x1 and x2, plus the landmark's name, on top of the cast the
// base Words has set. An invalid city returns the words unchanged, so the texts then name the two
// officers only; an invalid landmark leaves just the name empty. The order and the result both use
// it.
MissionWords LandmarkWords(MissionWords w, CToshi* city) {
  if (!IsValidToshi(city)) return w;
  w.x1 = city->GetShuu();
  w.x2 = city;
  CMeishou* landmark = city->GetMeishou();
  if (IsValidMeishou(landmark)) w.name = landmark->GetName();
  return w;
}
}  // namespace

// Collects the owned cities whose landmark is valid and outside the officer's set and which have
// at least one active officer, then draws one. Check only asks whether a city comes back; Announce
// keeps the one it gets.
CToshi* CMissionOrderProcess21::ChooseToshi(const CBushou* b) {
  CGameData* d = GetGameDataOfDoc();
  std::vector<CToshi*> list;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city) || city->IsUnowned()) continue;
    CMeishou* landmark = city->GetMeishou();
    if (!IsValidMeishou(landmark) || b->IsInMeishouSet2(landmark)) continue;
    CBushouList present;
    // Only the count matters here; the filled list is dropped.
    if (city->GetActiveBushou(present) == 0) continue;
    list.push_back(city);
  }
  // Must come before the draw, which would otherwise index an empty list.
  if (list.empty()) return NoneToshi();
  return list[static_cast<std::size_t>(MissionRandom(static_cast<int>(list.size()), b->GetId(), 0))];
}

bool CMissionOrderProcess21::Check(int arg) {
  return CMissionOrderProcess::Check(arg) && GetBushou()->IsIppan() && IsValidToshi(ChooseToshi(GetBushou()));
}

void CMissionOrderProcess21::Announce() {
  // Has to run before Confirm, whose texts read m_toshi through Words.
  m_toshi = ChooseToshi(GetBushou());
  SetMonths(member::LongMissions() ? 36 : 12);
}

void CMissionOrderProcess21::Assign() {
  CMissionOrderProcess::Assign();
  // The result process takes its city from the officer, not from this order, so it is stored
  // there; a null becomes the none city.
  GetBushou()->SetMissionToshi(m_toshi ? m_toshi : NoneToshi());
}

MissionWords CMissionOrderProcess21::Words() const { return LandmarkWords(CInterviewOrder::Words(), m_toshi); }

int CMissionOrderProcess21::Confirm() {
  InterviewLines l;
  l.vassalC = 50000;
  l.question = 50001;
  l.refusal = 50002;
  l.accepted = 50005;
  l.refusedO = 50003;
  l.refusedC = 50004;
  return Interview(l);
}

MissionWords CMissionResultProcess21::Words() const {
  return LandmarkWords(CMemberResultProcess::Words(), m_bushou->GetMissionToshi());
}

// Returns 1 for success, 2 through Fail and 0 while the mission runs on. The visit is tested
// before the deadline, so one made by the due month still succeeds.
int CMissionResultProcess21::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CToshi* city = b->GetMissionToshi();
  if (IsValidToshi(city) && IsValidMeishou(city->GetMeishou()) && b->HasVisitedMeishou(city->GetMeishou())) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess21::OnSuccess() {
  ReportSteps s;
  s.message = 50006, s.history = 46333, s.historyMask = 15;
  s.lines.rulerC = 50008, s.lines.rulerO = 50009, s.lines.rulerAlone = 50007;
  s.lines.vassalO = 50010, s.lines.vassalC = 50011;
  s.reward = 300;
  s.forceLoyalty = true;
  Success(s);
}

void CMissionResultProcess21::OnFailure() {
  // The reason is what Judge passed to Fail: 0 for the deadline, 1 for abandonment.
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 50013, s.history = 46334, s.historyMask = 15;
      s.lines.rulerC = 50015, s.lines.rulerO = 50016, s.lines.rulerAlone = 50014;
      s.lines.vassalO = 50017, s.lines.vassalC = 50018;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    case 1: Abandoned(50019, 50020, 46335, 46336); break;
    default: break;
  }
}
