// The officer's player slot and the forwarders to his player record. An
// officer the computer plays has no record: the forwarders answer fixed or
// estimated values for him, so callers never ask who plays an officer.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

// Answers questions about an officer's player record and passes changes on to it. The state lives
// in the record, which is reached through ValidPlayer or ForPlayer, so an officer without one gets
// a fixed answer or, for gold and town reputation, an estimate from the elapsed months. Changes
// for such an officer are not kept. The history methods at the end go to the game record instead
// and work for officers of both kinds.
CPlayer* CBushou::GetPlayer() const { return IsPlayer() ? DocPlayer(m_playerIndex) : NonePlayer(); }

// Turns the none record into null, so that callers can test a plain pointer before using it.
CPlayer* CBushou::ValidPlayer() const {
  CPlayer* p = GetPlayer();
  return IsValidPlayer(p) ? p : nullptr;
}

// Works on the slot passed in and writes only the record's side; m_playerIndex is not set here. A
// slot outside the range is ignored.
void CBushou::TakePlayerSlot(int slot) {
  if (slot >= 0 && slot < kPlayerCount) DocPlayer(slot)->SetBushou(this);
}

void CBushou::ResetPlayerSlotState(int slot) {
  if (slot >= 0 && slot < kPlayerCount) DocPlayer(slot)->ResetForOfficer();
}

// A title counts only while a valid record holds one; otherwise the officer's name stands in, so
// the text column for it is not left blank by a missing title.
const char* CBushou::GetTitleOrName() const {
  CPlayer* p = ValidPlayer();
  return (p && p->HasTitle()) ? p->GetTitle() : GetName();
}

// The 1 returned by the lambda means that a record was found and called. It says nothing about
// whether the record accepted the text.
BOOL CBushou::SetPlayerTitle(const char* text) {
  return ForPlayer([&](CPlayer* p) {
    p->SetTitle(text);
    return 1;
  });
}

BOOL CBushou::SetPlayerTitleFrom(const char* text, int value) {
  return ForPlayer([&](CPlayer* p) {
    p->SetTitleFrom(text, value);
    return 1;
  });
}

BOOL CBushou::HasPlayerTitle() const {
  return ForPlayer([](CPlayer* p) { return p->HasTitle(); });
}

// Gold for an officer without a record: a base by status plus an income for every full three
// months. A 太守 with salary 200 after 24 months has 1000 + 200 * 8 = 2600. With the rich skill each
// step brings 300 more, giving 1000 + 8 * 500 = 5000.
int CBushou::EstimateGold() const {
  CGameRecord* rec = DocGameRecord();
  // Without a valid game record no months have passed, so only the base remains. The sums use long
  // long so that a long game cannot overflow before the limit is applied.
  const long long m = IsValidGameRecord(rec) ? rec->GetElapsedMonths() : 0;
  // Salary above 250 adds nothing more to the estimate.
  const long long s = MinInt(m_salary, 250);
  long long base = 0, used = s;
  switch (m_status) {
    case STATUS_KUNSHU:
      // A lord's income is a flat 100 per step, whatever salary is stored for him.
      base = 2000, used = 100;
      break;
    case STATUS_TAISHU:
      base = 1000;
      break;
    case STATUS_GUNSHI:
      base = 1500;
      break;
    case STATUS_IPPAN:
      // Grades 0 to 4 give 500 to 900. Any other grade starts from nothing but still earns his
      // salary.
      base = (m_grade >= 0 && m_grade <= 4) ? 500 + 100 * m_grade : 0;
      break;
    case STATUS_ZAIYA:
    case STATUS_UNDISCOVERED:
    case STATUS_WAITING:
      // No salary counts here, so the estimate stays at 300 unless the officer has the rich skill,
      // which then adds 300 per step.
      base = 300, used = 0;
      break;
    default:
      break;
  }
  // m / 3 is a whole division, so the sum moves only every third month: months 24, 25 and 26 all
  // count 8 steps.
  const long long gold = HasSkill(kSkillRich) ? base + (m / 3) * (used + 300) : base + used * (m / 3);
  // Held between 0 and 3000000 while still a long long, so the cast to int cannot lose anything.
  return static_cast<int>(gold < 0 ? 0 : gold > 3000000 ? 3000000 : gold);
}

int CBushou::GetGold() const {
  CPlayer* p = ValidPlayer();
  return p ? p->GetGold() : EstimateGold();
}
// Without a record the value is dropped, and GetGold goes on answering with the estimate.
BOOL CBushou::SetGold(int v) {
  return ForPlayer([&](CPlayer* p) {
    p->SetGold(v);
    return 1;
  });
}
BOOL CBushou::AddGold(int n) {
  return ForPlayer([&](CPlayer* p) {
    p->AddGold(n);
    return 1;
  });
}
BOOL CBushou::SubGold(int n) {
  return ForPlayer([&](CPlayer* p) {
    p->SubGold(n);
    return 1;
  });
}

// Without a record the town makes no difference: reputation starts at 20 and gains one point a
// year. After 960 months it is 80 + 20 = 100 and stays there.
int CBushou::GetToshiReputation(const CToshi* t) const {
  if (CPlayer* p = ValidPlayer()) return p->GetToshiReputation(t);
  CGameRecord* rec = DocGameRecord();
  const int m = IsValidGameRecord(rec) ? rec->GetElapsedMonths() : 0;
  return ClampInt(m / 12 + 20, 20, 100);
}
int CBushou::SetToshiReputation(const CToshi* t, int v) {
  CPlayer* p = ValidPlayer();
  return p ? p->SetToshiReputation(t, v) : 0;
}
int CBushou::AddToshiReputation(const CToshi* t, int n) {
  CPlayer* p = ValidPlayer();
  return p ? p->AddToshiReputation(t, n) : 0;
}
int CBushou::SubToshiReputation(const CToshi* t, int n) {
  CPlayer* p = ValidPlayer();
  return p ? p->SubToshiReputation(t, n) : 0;
}

// Without a record the answer is a fixed 6 for every town, the same number AddToshiKnowledge gives
// for such an officer.
int CBushou::GetToshiKnowledge(const CToshi* t) const {
  CPlayer* p = ValidPlayer();
  return p ? p->GetToshiKnowledge(t) : 6;
}

// An officer without a record knows every valid town. A player's officer knows a town if his
// record says so, if he is in it, or if it belongs to his force.
BOOL CBushou::KnowsToshi(const CToshi* t) const {
  if (!IsValidToshi(t)) return FALSE;
  if (!ValidPlayer()) return TRUE;
  if (GetToshiKnowledge(t) != 0 || m_toshi == t) return TRUE;
  // His own force must be valid first; otherwise an officer without a force could match a town
  // without one.
  return IsValidKunshu(m_kunshu) && t->GetKunshu() == m_kunshu;
}

int CBushou::SetToshiKnowledge(const CToshi* t, int v) {
  CPlayer* p = ValidPlayer();
  return p ? p->SetToshiKnowledge(t, v) : 0;
}
int CBushou::AddToshiKnowledge(const CToshi* t, int n) {
  CPlayer* p = ValidPlayer();
  return p ? p->AddToshiKnowledge(t, n) : 6;
}
// Differs from AddToshiKnowledge only in the answer without a record, 0 instead of 6. Both call
// the same method of the record.
int CBushou::AddToshiKnowledge2(const CToshi* t, int n) {
  CPlayer* p = ValidPlayer();
  return p ? p->AddToshiKnowledge(t, n) : 0;
}

// The post is tested before the record: anyone who is not 軍師 gets 0, and one without a record gets
// a fixed 60000. The add and subtract methods below keep to the same order and answers.
int CBushou::GetGunshiValue() const {
  if (!IsGunshi()) return 0;
  CPlayer* p = ValidPlayer();
  return p ? p->GetGunshiValue() : 60000;
}
// Unlike the add and subtract methods, this answers 0 both for a wrong post and for a missing
// record.
int CBushou::SetGunshiValue(int v) {
  CPlayer* p = ValidPlayer();
  return (p && IsGunshi()) ? p->SetGunshiValue(v) : 0;
}
int CBushou::AddGunshiValue(int n) {
  if (!IsGunshi()) return 0;
  CPlayer* p = ValidPlayer();
  return p ? p->AddGunshiValue(n) : 60000;
}
int CBushou::SubGunshiValue(int n) {
  if (!IsGunshi()) return 0;
  CPlayer* p = ValidPlayer();
  return p ? p->SubGunshiValue(n) : 60000;
}

// Here a wrong post and a missing record give the same 1000, so a caller cannot tell them apart.
// The list column 142 shows this number.
int CBushou::GetTaishuValue() const {
  CPlayer* p = ValidPlayer();
  return (p && IsTaishu()) ? p->GetTaishuValue() : 1000;
}
int CBushou::SetTaishuValue(int v) {
  CPlayer* p = ValidPlayer();
  return (p && IsTaishu()) ? p->SetTaishuValue(v) : 0;
}
int CBushou::AddTaishuValue(int n) {
  CPlayer* p = ValidPlayer();
  return (p && IsTaishu()) ? p->AddTaishuValue(n) : 1000;
}
int CBushou::SubTaishuValue(int n) {
  CPlayer* p = ValidPlayer();
  return (p && IsTaishu()) ? p->SubTaishuValue(n) : 1000;
}

int CBushou::GetShougouIndex() const {
  CPlayer* p = ValidPlayer();
  return p ? p->GetTitleIndex() : -1;
}
int CBushou::SetShougouIndex(int index) {
  return ForPlayer([&](CPlayer* p) {
    p->SetTitleIndex(index);
    return 1;
  });
}

// Getters of the mission block: the record's value, else the kind's none.
#define TAVO_MISSION_GET(Type, Name, Getter, None) \
  Type CBushou::Name() const {                     \
    CPlayer* p = ValidPlayer();                    \
    return p ? p->Getter() : None;                 \
  }
// The last argument is the answer without a record. Several of the numbers lie just past the valid
// codes: 8 as troop kind or status has no entry in the name tables, so HeikaName(8) is empty, and
// skill 32 is one past the last skill bit, 31.
TAVO_MISSION_GET(int, GetMissionCode, GetMissionCode, 255)
TAVO_MISSION_GET(CToshi*, GetMissionToshi, GetMissionToshi, NoneToshi())
TAVO_MISSION_GET(CToshi*, GetMissionBaseToshi, GetMissionBaseToshi, NoneToshi())
TAVO_MISSION_GET(CKunshu*, GetMissionKunshu, GetMissionKunshu, NoneKunshu())
TAVO_MISSION_GET(CShuu*, GetMissionShuu, GetMissionShuu, NoneShuu())
TAVO_MISSION_GET(CItem*, GetMissionItem, GetMissionItem, NoneItem())
TAVO_MISSION_GET(CSoubi*, GetMissionSoubi, GetMissionSoubi, NoneSoubi())
TAVO_MISSION_GET(CRank*, GetMissionRank, GetMissionRank, NoneRank())
TAVO_MISSION_GET(int, GetMissionGrade, GetMissionGrade, 6)
TAVO_MISSION_GET(int, GetMissionHeika, GetMissionTroopKind, 8)
TAVO_MISSION_GET(int, GetMissionSkill, GetMissionSkill, 32)
TAVO_MISSION_GET(int, GetMissionItemKind, GetMissionItemKind, 12)
TAVO_MISSION_GET(int, GetMissionBaseStatus, GetMissionBaseStatus, 8)
TAVO_MISSION_GET(CBushou*, GetSuperior, GetSuperior, NoneBushou())
TAVO_MISSION_GET(CBushou*, GetMissionBushou, GetMissionBushou, NoneBushou())
TAVO_MISSION_GET(CBushou*, GetMissionBushou2, GetMissionBushou2, NoneBushou())
TAVO_MISSION_GET(int, GetPlayerMark, GetPlayerMark, 255)
TAVO_MISSION_GET(int, GetMissionDueYear, GetMissionDueYear, 0)
TAVO_MISSION_GET(int, GetMissionDueMonth, GetMissionDueMonth, 0)
TAVO_MISSION_GET(int, GetPlayerCounter, GetCounterValue, 0)
TAVO_MISSION_GET(BOOL, IsPlayerSwitchOn, IsSwitchOn, FALSE)
TAVO_MISSION_GET(BOOL, TestPlayerByteFlag, TestByteFlag, FALSE)
#undef TAVO_MISSION_GET

int CBushou::GetMissionAmount7() const {
  // Amount 7 has its own getter because it answers 36 without a record, where GetMissionAmount(7)
  // would answer 0.
  CPlayer* p = ValidPlayer();
  return p ? p->GetMissionAmount(7) : 36;
}
int CBushou::GetMissionAmount(int n) const {
  CPlayer* p = ValidPlayer();
  return p ? p->GetMissionAmount(n) : 0;
}
void CBushou::GetPlayerNote(CString& text) const {
  // Emptied first, so an officer without a record does not leave the caller with an older note.
  text.Empty();
  if (CPlayer* p = ValidPlayer()) p->GetNote(text);
}
int CBushou::PlayerCounter(int which) const {
  CPlayer* p = ValidPlayer();
  return p ? p->GetCounter(which) : 0;
}

// Plain setters: the record's, nothing for the computer.
#define TAVO_PLAYER_SET(Name, ArgType, Call) \
  BOOL CBushou::Name(ArgType v) {            \
    return ForPlayer([&](CPlayer* p) {       \
      p->Call(v);                            \
      return 1;                              \
    });                                      \
  }
// The officer's method and the record's may have different names: SetMissionHeika calls
// SetMissionTroopKind, and AddToMissionOwnToshi calls AddToOwnToshiSet. Check the third argument
// when following a call.
TAVO_PLAYER_SET(ResetMission, int, ResetMission)
TAVO_PLAYER_SET(SetMissionCode, int, SetMissionCode)
TAVO_PLAYER_SET(SetMissionToshi, CToshi*, SetMissionToshi)
TAVO_PLAYER_SET(SetMissionKunshu, CKunshu*, SetMissionKunshu)
TAVO_PLAYER_SET(SetMissionShuu, CShuu*, SetMissionShuu)
TAVO_PLAYER_SET(SetMissionItem, CItem*, SetMissionItem)
TAVO_PLAYER_SET(SetMissionSoubi, CSoubi*, SetMissionSoubi)
TAVO_PLAYER_SET(SetMissionRank, CRank*, SetMissionRank)
TAVO_PLAYER_SET(SetMissionGrade, int, SetMissionGrade)
TAVO_PLAYER_SET(SetMissionHeika, int, SetMissionTroopKind)
TAVO_PLAYER_SET(SetMissionSkill, int, SetMissionSkill)
TAVO_PLAYER_SET(SetMissionItemKind, int, SetMissionItemKind)
TAVO_PLAYER_SET(SetMissionBaseToshi, CToshi*, SetMissionBaseToshi)
TAVO_PLAYER_SET(SetMissionBaseStatus, int, SetMissionBaseStatus)
TAVO_PLAYER_SET(SetMissionDueYear, int, SetMissionDueYear)
TAVO_PLAYER_SET(SetMissionDueMonth, int, SetMissionDueMonth)
TAVO_PLAYER_SET(SetSuperior, CBushou*, SetSuperior)
TAVO_PLAYER_SET(SetMissionBushou, CBushou*, SetMissionBushou)
TAVO_PLAYER_SET(SetMissionBushou2, CBushou*, SetMissionBushou2)
TAVO_PLAYER_SET(AddToMissionToshiSet0, const CToshi*, AddToMissionToshiSet0)
TAVO_PLAYER_SET(RemoveFromMissionToshiSet0, const CToshi*, RemoveFromMissionToshiSet0)
TAVO_PLAYER_SET(AddToMissionOwnToshi, const CToshi*, AddToOwnToshiSet)
TAVO_PLAYER_SET(RemoveFromMissionOwnToshi, const CToshi*, RemoveFromOwnToshiSet)
TAVO_PLAYER_SET(AddToMissionOtherToshi, const CToshi*, AddToOtherToshiSet)
TAVO_PLAYER_SET(RemoveFromMissionOtherToshi, const CToshi*, RemoveFromOtherToshiSet)
TAVO_PLAYER_SET(AddToMissionToshiSet3, const CToshi*, AddToMissionToshiSet3)
TAVO_PLAYER_SET(RemoveFromMissionToshiSet3, const CToshi*, RemoveFromMissionToshiSet3)
TAVO_PLAYER_SET(MarkToshiInPlayerSet, const CToshi*, MarkToshi)
TAVO_PLAYER_SET(UnmarkToshiInPlayerSet, const CToshi*, UnmarkToshi)
TAVO_PLAYER_SET(AddMissionTargetBushou, const CBushou*, AddMissionTargetBushou)
TAVO_PLAYER_SET(RemoveMissionTargetBushou, const CBushou*, RemoveMissionTargetBushou)
TAVO_PLAYER_SET(SetMissionTargetBushouList, const CBushouList&, SetMissionTargetBushouList)
TAVO_PLAYER_SET(AddToPlayerBushouSet, const CBushou*, AddToPlayerBushouSet)
TAVO_PLAYER_SET(RemoveFromPlayerBushouSet, const CBushou*, RemoveFromPlayerBushouSet)
TAVO_PLAYER_SET(SetPlayerBushouSet, const CBushouList&, SetPlayerBushouSet)
TAVO_PLAYER_SET(SetPlayerFlags, unsigned, SetFlags)
TAVO_PLAYER_SET(ClearPlayerFlags, unsigned, ClearFlags)
TAVO_PLAYER_SET(MarkVisitedMeishou, const CMeishou*, MarkVisitedMeishou)
TAVO_PLAYER_SET(UnmarkVisitedMeishou, const CMeishou*, UnmarkVisitedMeishou)
TAVO_PLAYER_SET(MarkMeishouSet2, const CMeishou*, MarkMeishouSet2)
TAVO_PLAYER_SET(UnmarkMeishouSet2, const CMeishou*, UnmarkMeishouSet2)
TAVO_PLAYER_SET(SetPlayerMark, int, SetPlayerMark)
TAVO_PLAYER_SET(SetPlayerCounter, int, SetCounterValue)
TAVO_PLAYER_SET(SetPlayerNote, const char*, SetNote)
#undef TAVO_PLAYER_SET

BOOL CBushou::SetMissionAmount(int n, int v) {
  // Written out because the macro above takes one argument; the next four take none. The result
  // means the same: 1 once the record was called.
  return ForPlayer([&](CPlayer* p) {
    p->SetMissionAmount(n, v);
    return 1;
  });
}
BOOL CBushou::SetPlayerSwitch() {
  return ForPlayer([](CPlayer* p) {
    p->SetSwitch();
    return 1;
  });
}
BOOL CBushou::ClearPlayerSwitch() {
  return ForPlayer([](CPlayer* p) {
    p->ClearSwitch();
    return 1;
  });
}
BOOL CBushou::SetPlayerByteFlag() {
  return ForPlayer([](CPlayer* p) {
    p->SetByteFlag();
    return 1;
  });
}
BOOL CBushou::ClearPlayerByteFlag() {
  return ForPlayer([](CPlayer* p) {
    p->ClearByteFlag();
    return 1;
  });
}

// Plain tests: the record's answer, FALSE for the computer.
#define TAVO_PLAYER_TEST(Name, ArgType, Call)                 \
  BOOL CBushou::Name(ArgType v) const {                       \
    return ForPlayer([&](CPlayer* p) { return p->Call(v); }); \
  }
// These return the record's own answer, not a fixed 1, so FALSE can mean either no record or a
// real no.
TAVO_PLAYER_TEST(IsInMissionToshiSet0, const CToshi*, IsInMissionToshiSet0)
TAVO_PLAYER_TEST(IsInMissionOwnToshi, const CToshi*, IsInOwnToshiSet)
TAVO_PLAYER_TEST(IsInMissionOtherToshi, const CToshi*, IsInOtherToshiSet)
TAVO_PLAYER_TEST(IsInMissionToshiSet3, const CToshi*, IsInMissionToshiSet3)
TAVO_PLAYER_TEST(IsOutsideMissionToshi, const CToshi*, IsOutsideMissionToshi)
TAVO_PLAYER_TEST(IsToshiInPlayerSet, const CToshi*, IsToshiMarked)
TAVO_PLAYER_TEST(IsMissionTargetBushou, const CBushou*, IsMissionTargetBushou)
TAVO_PLAYER_TEST(IsInPlayerBushouSet, const CBushou*, IsInPlayerBushouSet)
TAVO_PLAYER_TEST(TestPlayerFlags, unsigned, TestFlags)
TAVO_PLAYER_TEST(HasVisitedMeishou, const CMeishou*, HasVisitedMeishou)
TAVO_PLAYER_TEST(IsInMeishouSet2, const CMeishou*, IsInMeishouSet2)
#undef TAVO_PLAYER_TEST

int CBushou::CollectMissionTargetBushou(CBushouList& list) const {
  CPlayer* p = ValidPlayer();
  // The list is emptied by hand because no record is there to fill it, and the caller must not
  // take old entries for a result.
  if (!p) {
    list.RemoveAll();
    return 0;
  }
  return p->CollectMissionTargetBushou(list);
}

int CBushou::CollectPlayerBushouSet(CBushouList& list) const {
  CPlayer* p = ValidPlayer();
  if (!p) {
    list.RemoveAll();
    return 0;
  }
  return p->CollectPlayerBushouSet(list);
}

int CBushou::AddHistory(const char* text, int, int statusMask, int year, int month) {
  // The status mask decides whether this officer gets the entry at all: without a matching status
  // nothing is written and 0 is returned. The unnamed int parameter is not used.
  if (!IsValidBushou(this) || !IsStatusIn(statusMask)) return 0;
  CGameRecord* rec = DocGameRecord();
  return IsValidGameRecord(rec) ? rec->AddHistory(this, text, statusMask, year, month) : 0;
}

int CBushou::CollectHistory(CHistoryList& list) const {
  CGameRecord* rec = DocGameRecord();
  // The returned 0 and the emptied list go together, so a caller may rely on either when no game
  // record is valid.
  if (!IsValidGameRecord(rec)) {
    list.RemoveAll();
    return 0;
  }
  return rec->CollectHistory(this, list);
}
