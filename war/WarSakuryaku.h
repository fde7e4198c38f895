#pragma once
// A stratagem record: a trap laid on a field cell (kinds 0-4) or a strategy
// in force for one side (kinds 5-31), and the table of the kinds.
#include <cstdint>

#include "war/WarMapPos.h"
#include "world/GameObjectList.h"

constexpr int kSakuryakuKinds = 32;
constexpr int kTrapKinds = 5;

// Flag bits of a record; a kind's class bits are the first flags it gets.
enum SakuryakuFlag : std::uint32_t {
  kSakuryakuOnMap = 0x1,
  kSakuryakuField = 0x2,
  kSakuryakuSiege = 0x4,
  kSakuryakuAttacker = 0x8,
  kSakuryakuDefender = 0x10,
};

class CWarButaiList;

class CWarSakuryaku : public CGameObject {
 public:
  CWarSakuryaku() { Clear(); }
  explicit CWarSakuryaku(int id) : m_id(id) { Clear(); }
  int GetTypeCode() const override { return TYPE_WARSAKURYAKU; }
  bool IsValid() const override { return m_kind >= 0 && m_kind < kSakuryakuKinds; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  // Kind and owner go; the cell and the flags stay.
  void Free() { m_kind = -1, m_owner = -1; }
  void SetKind(int kind);
  int GetKind() const { return m_kind; }
  void SetPos(int x, int y) { m_pos.Set(x, y); }
  void ClearPos() { m_pos.Clear(); }
  const CWarMapPos& GetPos() const { return m_pos; }
  void SetOwner(int armyKind) { m_owner = armyKind; }
  int GetOwner() const { return m_owner; }
  std::uint32_t GetFlags() const { return m_flags; }

  void SetOnMap() { m_flags |= kSakuryakuOnMap; }
  void ClearOnMap() { m_flags &= ~std::uint32_t{kSakuryakuOnMap}; }
  bool IsSet() const { return (m_flags & kSakuryakuOnMap) != 0; }
  bool IsFieldUse() const { return (m_flags & kSakuryakuField) != 0; }
  bool IsSiegeUse() const { return (m_flags & kSakuryakuSiege) != 0; }
  bool IsAttackerUse() const { return (m_flags & kSakuryakuAttacker) != 0; }
  bool IsDefenderUse() const { return (m_flags & kSakuryakuDefender) != 0; }

  const char* GetName() const { return GetSakuryakuName(m_kind); }
  int GetCost() const { return GetSakuryakuCost(m_kind); }
  // Message text of the kind with its cost, up to the first line break;
  // empty for traps and free records.
  void GetDescription(CString& text) const;

  // The kind table; outside 0-31 an empty name, cost 0, class 0 and no skill.
  static const char* GetSakuryakuName(int kind);
  static int GetSakuryakuCost(int kind);
  static std::uint32_t GetSakuryakuSkill(int kind);
  static std::uint32_t GetSakuryakuClass(int kind);
  static bool IsAttackerKind(int kind) { return (GetSakuryakuClass(kind) & kSakuryakuAttacker) != 0; }
  static bool IsDefenderKind(int kind) { return (GetSakuryakuClass(kind) & kSakuryakuDefender) != 0; }
  // The kind needs no skill, or one officer of the units holds all of it.
  static bool HasSakuryakuSkill(int kind, const CWarButaiList& units);

 private:
  int m_id = 0;
  int m_kind = -1;
  CWarMapPos m_pos;
  int m_owner = -1;
  std::uint32_t m_flags = 0;
};

// The running war's 90 records (made with the war when none runs).
class CWarSakuryakuList : public CTypedObjectList<CWarSakuryaku, TYPE_WARSAKURYAKU, 90> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};
