#include "war/WarSakuryaku.h"

#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {
struct KindRow {
  const char* name;
  std::uint32_t classBits;
  int cost;
  std::uint32_t skill;
};
const KindRow kKinds[kSakuryakuKinds] = {
    {"火計", 0x13, 15, 0},          {"水計", 0x13, 20, 0},          {"落石", 0x13, 20, 0},
    {"陷阱", 0x13, 15, 0},          {"毒計", 0x13, 15, 0},          {"連環", 0x1a, 20, 0x20000},
    {"神速", 0x1a, 30, 0x1000800},  {"造謠", 0x1e, 30, 0x40000},    {"謾罵", 0x1e, 50, 0x400000},
    {"鼓舞", 0x1e, 30, 0x200000},   {"仙術", 0x1e, 40, 0x11000000}, {"變天", 0x1e, 20, 0x80000},
    {"風向", 0x1e, 20, 0x80000},    {"落雷", 0x1e, 50, 0x1080000},  {"幻術", 0x1e, 50, 0x21000000},
    {"反間", 0x1e, 30, 0x20000},    {"急援", 0x1e, 30, 0},          {"暗殺", 0x1e, 30, 0},
    {"增計", 0x1e, 50, 0},          {"敕令", 0x16, 200, 0},         {"挖牆", 0xc, 20, 0x800000},
    {"水攻", 0xc, 50, 0x100000},    {"煽動", 0xc, 30, 0x10000},     {"掠奪", 0xc, 20, 0},
    {"地道", 0xc, 10, 0},           {"聲擊", 0xc, 20, 0},           {"空城", 0x14, 100, 0x1020000},
    {"偽報", 0x14, 200, 0x1040000}, {"燒糧", 0x14, 10, 0},          {"奇襲", 0x14, 10, 0},
    {"徵兵", 0x14, 50, 0},          {"內亂", 0x1c, 50, 0},
};
constexpr int kDescriptionBase = 33078;

bool InTable(int kind) { return kind >= 0 && kind < kSakuryakuKinds; }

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

void CWarSakuryaku::Clear() {
  m_kind = -1;
  m_pos.Clear();
  m_owner = -1;
  m_flags = 0;
}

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
  CWarManager* war = CreateWarManager();
  return war ? war->GetSakuryaku(index) : nullptr;
}
