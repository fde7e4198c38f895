#pragma once
// The force record: ruler, strategist, friendship and alliance tables, war
// plan, court rank and counters, flags and the 168-byte record.
#include <cstdint>

#include "world/Chain.h"
#include "world/GameObject.h"
#include "world/GameObjectList.h"
#include "world/RecordIo.h"

constexpr int kKunshuCount = 54;
constexpr int kKunshuRecordSize = 168;
constexpr int kNoRankId = 20;

// The force list's column table (62 columns and an empty end row), and the
// force's own captions and widths, which differ from it in three columns;
// "未設定" and 0 outside 0-61.
constexpr int kKunshuColumnCount = 62;
extern const ListColumnDef KunshuListColumns[kKunshuColumnCount + 1];
const char* GetKunshuColumnCaption(int column);
int GetKunshuColumnWidth(int column);

// How hostile a force is toward another: 0 for an invalid one or itself;
// else 200 (toward its target force) or 100, less its friendship, 0-200.
int GetHostility(const CKunshu* force, const CKunshu* other);

// The computer's plan word of a force: bits 0-5 the force it is hostile to
// (54-63 read as none), bit 28 the lead mark. Other bits are left alone.
namespace ForcePlanWord {
CKunshu* GetTargetKunshu(std::uint32_t word);
// An invalid force, the none force included, leaves the word unchanged.
std::uint32_t SetTargetKunshu(std::uint32_t word, const CKunshu* force);
std::uint32_t SetLeadMark(std::uint32_t word, int flag);
int IsLeadMarked(std::uint32_t word);
}  // namespace ForcePlanWord

class CKunshu final : public CGameObject {
 public:
  CKunshu();
  int GetTypeCode() const override { return TYPE_KUNSHU; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;
  int GetColumnName(int column, CString& text) const override;

  void Clear();
  BOOL HasNoRuler() const;

  CBushou* GetRuler() const { return m_ruler; }
  CBushou* GetRulerBushou() const { return m_ruler; }
  void SetRuler(CBushou* b);
  CBushou* GetGunshi() const { return m_gunshi; }
  void SetGunshi(CBushou* b);
  BOOL IsRulerPlayer() const;
  // The city where the ruler stays; the none city without a ruler.
  CToshi* GetHomeToshi() const;
  void FindGunshi();
  const char* GetName() const;
  BOOL SetCustomName(const char* text);
  BOOL HasCustomName() const { return !m_customName.IsEmpty(); }
  const char* GetCustomName() const { return m_customName.Get(); }
  const char* GetDisplayName() const { return HasCustomName() ? m_customName.Get() : GetName(); }

  // War plan.
  CKunshu* GetJointKunshu() const { return m_joint; }
  void SetJointKunshu(CKunshu* k);
  CToshi* GetAttackTarget() const { return m_attackTarget; }
  void SetAttackTarget(CToshi* t);
  CKunshu* GetAttackTargetKunshu() const { return m_attackTargetKunshu; }
  void SetAttackTargetKunshu(CKunshu* k);
  BOOL IsJointKunshu(const CKunshu* k) const;
  int GetJointPeriod() const { return m_jointPeriod; }
  int SetJointPeriod(int months);
  int SubJointPeriod(int n);
  void ClearJoint();
  void ClearJoint2() { ClearJoint(); }

  // Friendship and alliance, kept equal on both sides.
  int GetFriendshipAt(int index) const;
  int GetFriendship(const CKunshu* k) const;
  void SetFriendship(CKunshu* k, int value);
  int AddFriendship(CKunshu* k, int n);
  int SubFriendship(CKunshu* k, int n);
  int GetAlliancePeriodAt(int index) const;
  int GetAlliancePeriod(const CKunshu* k) const;
  BOOL IsAllied(const CKunshu* k) const { return GetAlliancePeriod(k) != 0; }
  void SetAlliancePeriod(CKunshu* k, int months);
  int AddAlliancePeriod(CKunshu* k, int n);
  int SubAlliancePeriod(CKunshu* k, int n);
  int DecAlliancePeriod(CKunshu* k);
  void EndAlliance(CKunshu* k);

  // Court rank.
  CRank* GetRank() const { return m_rank; }
  void SetRank(CRank* r);
  const char* GetRankName() const;
  BOOL HasTopRank() const { return HasRankId(0); }
  BOOL HasSecondRank() const { return HasRankId(1); }
  BOOL HasThirdRank() const { return HasRankId(2); }
  BOOL HasFourthRank() const { return HasRankId(3); }

  // Contribution and counters.
  int GetCourtContribution() const { return m_courtContribution; }
  int SetCourtContribution(int v);
  int AddCourtContribution(int n);
  int SubCourtContribution(int n);
  int GetAllianceCount() const { return m_counters[0]; }
  int SetAllianceCount(int v) { return SetCounter(0, v); }
  int AddAllianceCount(int n) { return SetCounter(0, AddCap(m_counters[0], n, 255)); }
  int SubAllianceCount(int n) { return SetCounter(0, SubFloor(m_counters[0], n)); }
  int GetBreachCount() const { return m_counters[1]; }
  int SetBreachCount(int v) { return SetCounter(1, v); }
  int AddBreachCount(int n) { return SetCounter(1, AddCap(m_counters[1], n, 255)); }
  int SubBreachCount(int n) { return SetCounter(1, SubFloor(m_counters[1], n)); }
  int GetJointPromiseCount() const { return m_counters[2]; }
  int SetJointPromiseCount(int v) { return SetCounter(2, v); }
  int AddJointPromiseCount(int n) { return SetCounter(2, AddCap(m_counters[2], n, 255)); }
  int SubJointPromiseCount(int n) { return SetCounter(2, SubFloor(m_counters[2], n)); }
  int GetJointKeptCount() const { return m_counters[3]; }
  int SetJointKeptCount(int v) { return SetCounter(3, v); }
  int AddJointKeptCount(int n) { return SetCounter(3, AddCap(m_counters[3], n, 255)); }
  int SubJointKeptCount(int n) { return SetCounter(3, SubFloor(m_counters[3], n)); }
  int GetStrategyPolicy() const { return m_strategyPolicy; }
  int SetStrategyPolicy(int v);
  int GetStrategyTarget() const { return m_strategyTarget; }

  // Flags and plan word.
  unsigned GetFlagWord() const { return m_flags; }
  unsigned SetFlagBits(unsigned mask) { return m_flags = static_cast<std::uint16_t>(m_flags | mask); }
  unsigned ClearFlagBits(unsigned mask) { return m_flags = static_cast<std::uint16_t>(m_flags & ~mask); }
  BOOL TestFlagBits(unsigned mask) const { return (m_flags & mask) != 0; }
  BOOL IsTurnSkipped() const { return TestFlagBits(0x4000); }
  void SetTurnSkipped() { SetFlagBits(0x4000); }
  void ClearTurnSkipped() { ClearFlagBits(0x4000); }
  BOOL TestFlag100() const { return TestFlagBits(0x0100); }
  void SetFlag100() { SetFlagBits(0x0100); }
  void ClearFlag100() { ClearFlagBits(0x0100); }
  BOOL TestFlag200() const { return TestFlagBits(0x0200); }
  void SetFlag200() { SetFlagBits(0x0200); }
  void ClearFlag200() { ClearFlagBits(0x0200); }
  unsigned GetProductionFlags() const { return m_production; }
  unsigned SetProductionFlags(unsigned m) { return m_production = static_cast<std::uint16_t>(m_production | m); }
  unsigned ClearProductionFlags(unsigned m) { return m_production = static_cast<std::uint16_t>(m_production & ~m); }
  BOOL TestProductionFlags(unsigned m) const { return (m_production & m) != 0; }
  std::uint32_t GetPlanWord() const { return m_planWord; }
  void SetPlanWord(std::uint32_t w) { m_planWord = w; }
  // Bits 0-5 of the plan word name the hostile force; 54-63 read as none.
  // Setting the none force (or an invalid one) clears it to none, so a war
  // that ends or a force that falls leaves no grudge behind.
  CKunshu* GetHostileKunshu() const;
  void SetHostileKunshu(CKunshu* k);

  int GetFlagNumber() const { return m_flagNumber; }
  void SetFlagNumber(int n) {
    if (n >= 0 && n <= 53) m_flagNumber = n;
  }
  int GetFlagImageId() const;

  // Cities.
  CToshiChain& GetToshiChain() { return m_toshi; }
  const CToshiChain& GetToshiChain() const { return m_toshi; }
  void AddToshi(CToshi* t);
  void RemoveToshi(CToshi* t);
  int GetToshiList(CToshiList& list) const;
  int GetToshiCount() const { return m_toshi.GetCount(); }
  int GetBushouList(CBushouList& list) const;
  int GetBushouCount() const;

  // Values computed from the cities and officers.
  int GetTotalGold() const;
  int GetTotalFood() const;
  int GetTotalSoldiers() const;
  int GetMilitaryPower() const { return 1; }
  BOOL IsPlayerKunshu() const;
  BOOL IsPlayer() const { return IsPlayerKunshu(); }
  BOOL HasPlayerVassal() const;
  BOOL HoldsKoutei() const;
  CKoutei* GetProtectedKoutei() const;

  // Relations to another force.
  BOOL IsSame(const CKunshu* k) const { return k == this; }
  BOOL IsFriendly(const CKunshu* k) const;
  BOOL IsHostileTo(const CKunshu* k) const;
  BOOL IsAdjacentTo(const CKunshu* k) const;
  BOOL IsKnownBy(const CBushou* b) const;
  BOOL IsKnownByCurrentPlayer() const;

  // Equipment the force can make.
  BOOL HasOfficerWithSkills(const CSoubi* kind) const;
  BOOL CanProduceSoubi(const CSoubi* kind) const;

  // A new ruler: by succession (modes 0 and 1) or an heir named at death (2).
  void ChangeRuler(CBushou* heir, int mode);

  // The fall of the force and its absorption by another.
  void Destroy();
  void Dissolve();
  void Absorb(CKunshu* other);
  void AbsorbToshis(CKunshu* other);
  void AbsorbBushou(CKunshu* other);
  void NotifyMissionsOfAbsorption(CKunshu* absorber);
  void ReleaseToshis();
  void ReleaseAgents();
  void MarkMissionOfficer(CBushou* b);
  void MarkMissionOfficers(const CBushouList& list);

  // Founding a new force.
  void Found(CBushou* ruler);
  int ChooseFlagNumber(const CBushou* ruler) const;
  int FindFreeFlagNumber() const;
  BOOL IsFlagNumberUsed(int n) const;

  BOOL ReadScenarioRecord(const BYTE* rec) { return ReadRecord(rec, false); }
  BOOL ReadSaveRecord(const BYTE* rec) { return ReadRecord(rec, true); }
  BOOL ReadSaveExRecord(const BYTE* rec) { return ReadRecord(rec, true); }
  BOOL WriteSaveRecord(BYTE* rec) const { return WriteRecord(rec); }
  BOOL WriteSaveExRecord(BYTE* rec) const { return WriteRecord(rec); }

 private:
  BOOL HasRankId(int id) const;
  static int AddCap(int v, int n, int cap);
  static int SubFloor(int v, int n);
  int SetCounter(int i, int v);
  void SetFriendshipEntry(int index, int v) {
    if (index >= 0 && index < kKunshuCount) m_friendship[index] = v;
  }
  void SetAllianceEntry(int index, int v) {
    if (index >= 0 && index < kKunshuCount) m_alliance[index] = v;
  }
  BOOL ReadRecord(const BYTE* rec, bool save);
  BOOL WriteRecord(BYTE* rec) const;

  int m_id = 0;
  CBushou* m_gunshi;
  CTextField<12> m_customName;
  CBushou* m_ruler;
  int m_friendship[kKunshuCount] = {};
  int m_alliance[kKunshuCount] = {};
  CKunshu* m_joint;
  CToshi* m_attackTarget;
  CKunshu* m_attackTargetKunshu;
  int m_jointPeriod = 0;
  CRank* m_rank;
  int m_strategyPolicy = 0;
  int m_strategyTarget = 0;
  std::uint16_t m_production = 0;
  int m_courtContribution = 0;
  int m_counters[4] = {};
  int m_flagNumber = -1;
  CToshiChain m_toshi;
  std::uint16_t m_flags = 0;
  std::uint32_t m_planWord = 0;
};
