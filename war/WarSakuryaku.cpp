/*
 * Holds the table of stratagem kinds and the record behaviour built on it: a kind number indexes
 * the table for name, cost, required skill and class bits, and a record keeps the kind, its owner,
 * cell and flags. Setting a kind merges the class bits into the flags, which the field, siege and
 * side queries then read. The column methods turn a record into list cells, counting equal records
 * either in the running war or in an array hung on the record as user data. The list class reads
 * its elements straight from the war's slots.
 */
#include "war/WarSakuryaku.h"

#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {
struct KindRow {
  const char* name;
  // SakuryakuFlag bits: 0x13 is 0x1 + 0x2 + 0x10, a kind laid on the map, used in the field by the
  // defender; 0xc is 0x4 + 0x8, siege and attacker.
  std::uint32_t classBits;
  int cost;
  // Skill mask an officer must hold; 0 asks for none.
  std::uint32_t skill;
};
// The row's position is the kind number, which the dialog's switch and the message numbers rely on
// too, so rows can't be moved or inserted without changing those.
const KindRow kKinds[kSakuryakuKinds] = {
    {.name = "火計", .classBits = 0x13, .cost = 15, .skill = 0},
    {.name = "水計", .classBits = 0x13, .cost = 20, .skill = 0},
    {.name = "落石", .classBits = 0x13, .cost = 20, .skill = 0},
    {.name = "陷阱", .classBits = 0x13, .cost = 15, .skill = 0},
    {.name = "毒計", .classBits = 0x13, .cost = 15, .skill = 0},
    {.name = "連環", .classBits = 0x1a, .cost = 20, .skill = 0x20000},
    {.name = "神速", .classBits = 0x1a, .cost = 30, .skill = 0x1000800},
    {.name = "造謠", .classBits = 0x1e, .cost = 30, .skill = 0x40000},
    {.name = "謾罵", .classBits = 0x1e, .cost = 50, .skill = 0x400000},
    {.name = "鼓舞", .classBits = 0x1e, .cost = 30, .skill = 0x200000},
    {.name = "仙術", .classBits = 0x1e, .cost = 40, .skill = 0x11000000},
    {.name = "變天", .classBits = 0x1e, .cost = 20, .skill = 0x80000},
    {.name = "風向", .classBits = 0x1e, .cost = 20, .skill = 0x80000},
    {.name = "落雷", .classBits = 0x1e, .cost = 50, .skill = 0x1080000},
    {.name = "幻術", .classBits = 0x1e, .cost = 50, .skill = 0x21000000},
    {.name = "反間", .classBits = 0x1e, .cost = 30, .skill = 0x20000},
    {.name = "急援", .classBits = 0x1e, .cost = 30, .skill = 0},
    {.name = "暗殺", .classBits = 0x1e, .cost = 30, .skill = 0},
    {.name = "增計", .classBits = 0x1e, .cost = 50, .skill = 0},
    {.name = "敕令", .classBits = 0x16, .cost = 200, .skill = 0},
    {.name = "挖牆", .classBits = 0xc, .cost = 20, .skill = 0x800000},
    {.name = "水攻", .classBits = 0xc, .cost = 50, .skill = 0x100000},
    {.name = "煽動", .classBits = 0xc, .cost = 30, .skill = 0x10000},
    {.name = "掠奪", .classBits = 0xc, .cost = 20, .skill = 0},
    {.name = "地道",
     .classBits = 0xc,
     .cost = 10,
     .skill = 0},
    {.name = "聲擊", .classBits = 0xc, .cost = 20, .skill = 0},
    {.name = "空城", .classBits = 0x14, .cost = 100, .skill = 0x1020000},
    {.name = "偽報", .classBits = 0x14, .cost = 200, .skill = 0x1040000},
    {.name = "燒糧", .classBits = 0x14, .cost = 10, .skill = 0},
    {.name = "奇襲", .classBits = 0x14, .cost = 10, .skill = 0},
    {.name = "徵兵", .classBits = 0x14, .cost = 50, .skill = 0},
    {.name = "內亂", .classBits = 0x1c, .cost = 50, .skill = 0},
};
constexpr int kDescriptionBase = 33078;

bool InTable(int kind) { return kind >= 0 && kind < kSakuryakuKinds; }

// The record counts itself when it lies in the array, so a lone one gives 1.
int CountSame(const CWarSakuryaku& self, const CWarSakuryaku* records, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (records[i].IsValid() && records[i].GetKind() == self.GetKind() && records[i].GetOwner() == self.GetOwner())
      ++count;
  return count;
}

// The war's records with the same kind and owner (0 without a war).
int CountInWar(const CWarSakuryaku& self) {
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  int count = 0;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r->IsValid() && r->GetKind() == self.GetKind() && r->GetOwner() == self.GetOwner()) ++count;
  }
  return count;
}
}  // namespace

// The id stays, as does the user data; only the stratagem's own state is reset.
void CWarSakuryaku::Clear() {
  m_kind = -1;
  m_pos.Clear();
  m_owner = -1;
  m_flags = 0;
}

// Adds bits without dropping old ones, so a reused record needs Clear first: 0xc set over a
// leftover 0x13 would give 0x1f.
void CWarSakuryaku::SetKind(int kind) {
  m_kind = kind;
  m_flags |= GetSakuryakuClass(kind);
}

const char* CWarSakuryaku::GetSakuryakuName(int kind) { return InTable(kind) ? kKinds[kind].name : ""; }
int CWarSakuryaku::GetSakuryakuCost(int kind) { return InTable(kind) ? kKinds[kind].cost : 0; }
std::uint32_t CWarSakuryaku::GetSakuryakuSkill(int kind) { return InTable(kind) ? kKinds[kind].skill : 0; }
std::uint32_t CWarSakuryaku::GetSakuryakuClass(int kind) { return InTable(kind) ? kKinds[kind].classBits : 0; }

bool CWarSakuryaku::HasSakuryakuSkill(int kind, const CWarButaiList& units) {
  const std::uint32_t skill = GetSakuryakuSkill(kind);
  // Skill 0 means either no requirement or a kind outside the table; InTable tells them apart, and
  // the units aren't looked at.
  if (skill == 0) return InTable(kind);
  for (CGameObject* e : units) {
    const CWarButai* u = static_cast<const CWarButai*>(e);
    if (u && u->HasBushou() && u->GetBushou()->HasSkill(skill)) return true;
  }
  return false;
}

void CWarSakuryaku::GetDescription(CString& text) const {
  text.Empty();
  if (m_kind < kTrapKinds || m_kind >= kSakuryakuKinds) return;
  CString full = FormatWorldMessageEx(kDescriptionBase + m_kind, {}, {GetCost()});
  const int cut = full.Find('\n');
  text = cut >= 0 ? full.Left(cut) : full;
}

int CWarSakuryaku::GetColumnValue(int column) const {
  // Tested before validity, so a free record gives this value in column 0 too, and -1 in the
  // others.
  if (column == 0) return 0x7fffffff;
  if (!IsValid()) return -1;
  switch (column) {
    case 1:
      return GetCost();
    case 2:
      return IsFieldUse() ? 1 : 0;
    case 3:
      return IsSiegeUse() ? 1 : 0;
    case 4:
      return CountInWar(*this);
    case 5: {
      // User data must be null or point to at least 30 records, the size of the dialog's prepared
      // array.
      const auto* group = static_cast<const CWarSakuryaku*>(GetUserData());
      return group ? CountSame(*this, group, 30) : 0;
    }
    default:
      return -1;
  }
}

int CWarSakuryaku::GetColumnText(int column, CString& text) const {
  text.Empty();
  const bool valid = IsValid();
  switch (column) {
    case 0:
      text = valid ? GetName() : kTextDash2;
      break;
    case 1:
      if (valid)
        text.Format("%d", GetCost());
      else
        text = "---";
      break;
    case 2:
      text = valid ? YesNoText(IsFieldUse()) : kTextDash1;
      break;
    case 3:
      text = valid ? YesNoText(IsSiegeUse()) : kTextDash1;
      break;
    case 4:
    case 5:
      if (valid)
        text.Format("%d", GetColumnValue(column));
      else
        text = kTextDash2;
      break;
    case 6:
      if (valid) GetDescription(text);
      break;
    default:
      break;
  }
  return text.GetLength();
}

CGameObject* CWarSakuryakuList::GetElement(int index) const {
  if (index < 0 || index >= kWarSakuryakuSlots) return nullptr;
  // Reached only with a good index, so a bad one never makes a war.
  CWarManager* war = CreateWarManager();
  return war ? war->GetSakuryaku(index) : nullptr;
}
