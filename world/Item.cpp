// Texts are written as they read: the build compiles them as Big5.
#include "world/Item.h"

#include <algorithm>

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

namespace {
// The three kind tables are parallel and indexed by kind 0 to 11, so a change of order in one has
// to be made in all of them.
const char* const kKindNames[12] = {
    "名馬", "武器", "地圖", "醫書", "奇書", "兵書", "經書", "史書", "論文", "玉璽", "寶物", "聖獸",
};
// Values 0 to 3 index kAbilityNames, and 4 means that the kind raises no ability. Kind 1, a
// weapon, gives 0 (武力); kind 9, the seal, is the only one that gives 3 (魅力).
const int kKindAbility[12] = {4, 0, 4, 4, 1, 1, 1, 2, 2, 3, 4, 4};
// -1 marks a kind without a note; only kinds 0, 9 and 11 have one.
const int kKindNote[12] = {30072, -1, -1, -1, -1, -1, -1, -1, -1, 30073, -1, 30074};
const char* const kAbilityNames[4] = {"武力", "智力", "政治", "魅力"};
const char* const kNoHolder = "－－－－";
const char* const kNoNextItem = "－－－－－－－";

// Turns null into the kind's none object, so that the stored links can be handed out without being
// null.
template <class T>
T* OrNone(T* p, T* none) {
  return p ? p : none;
}
}  // namespace

// A row's position is the column number that GetColumnValue and GetColumnText switch on, so rows
// cannot be moved on their own. Rows 14 to 45 are the 32 skills in bit order, from 諜報 at bit 0 to
// 富豪 at bit 31.
const ListColumnDef ItemListColumns[kItemColumnCount + 1] = {
    {"序號", 3, 1}, {"名稱", 15, 2},       {"種類", 5, 2},  {"圖形", 5, 1}, {"忠誠", 4, 1}, {"效果", 4, 1},
    {"武將", 9, 2}, {"下一個寶物", 15, 2}, {"武力", 4, 1},  {"智力", 4, 1}, {"政治", 4, 1}, {"魅力", 4, 1},
    {"價格", 6, 1}, {"買賣", 3, 2},        {"諜報", 5, 2},  {"發明", 5, 2}, {"調教", 5, 2}, {"商才", 5, 2},
    {"回射", 5, 2}, {"反計", 5, 2},        {"回復", 5, 2},  {"偵察", 5, 2}, {"無雙", 5, 2}, {"突擊", 5, 2},
    {"單挑", 5, 2}, {"強行", 5, 2},        {"修復", 5, 2},  {"水軍", 5, 2}, {"火箭", 5, 2}, {"亂射", 5, 2},
    {"煽動", 5, 2}, {"神算", 5, 2},        {"造謠", 5, 2},  {"天文", 5, 2}, {"水攻", 5, 2}, {"鼓舞", 5, 2},
    {"謾罵", 5, 2}, {"挖牆", 5, 2},        {"鬼謀", 5, 2},  {"聖痕", 5, 2}, {"行動", 5, 2}, {"鍛鍊", 5, 2},
    {"醫術", 5, 2}, {"占卜", 5, 2},        {"評價", 5, 2},  {"富豪", 5, 2}, {"商人", 5, 2}, {"數據", 5, 2},
    {"賣價", 5, 2}, {"買價", 5, 2},        {"", 0, 0},
};

const ListColumnDef RankListColumns[kRankColumnCount + 1] = {
    {"番號", 10, 1}, {"名稱", 11, 2}, {"勢力", 50, 0}, {"名聲", 6, 1}, {"", 0, 0},
};

const char* GetItemKindName(int kind) { return (kind >= 0 && kind < 12) ? kKindNames[kind] : ""; }
// A kind outside the table is treated like one that raises nothing.
int GetItemAbilityIndex(int kind) { return (kind >= 0 && kind < 12) ? kKindAbility[kind] : 4; }
const char* GetItemAbilityName(int kind) {
  int a = GetItemAbilityIndex(kind);
  // The test keeps index 4 from reading past the four names.
  return a < 4 ? kAbilityNames[a] : "";
}
int GetItemKindNoteId(int kind) { return (kind >= 0 && kind < 12) ? kKindNote[kind] : -1; }

CString GetItemEffectText(const CItem* item) {
  CString text;
  if (!IsValidItem(item)) return text;
  const char* name = item->GetAbilityName();
  // The seal is tested first because its bonus is a flat 100 whatever m_effect holds. A weapon
  // with effect 5 reads "武力 +5", and with effect 0 just "武力".
  if (item->IsGyokuji())
    text.Format("%s 100", name);
  else if (item->GetEffect() > 0)
    text.Format("%s +%d", name, item->GetEffect());
  else
    text.Format("%s", name);
  return text;
}

CItem::CItem() : m_holder(NoneBushou()), m_next(NoneItem()) { Clear(); }

// Once loading is over, a treasure without a name counts as an empty slot. While records are being
// loaded the name is not asked for, so the answer does not depend on whether this treasure's own
// record has been read yet.
bool CItem::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  if (IsRecordLoading()) return true;
  return !m_name.IsEmpty();
}

// Resets everything but m_id, so the object keeps its number in the table when it is emptied or
// read again.
void CItem::Clear() {
  m_name.Clear();
  m_kind = 0;
  m_picture = -1;
  m_loyaltyValue = 0;
  m_effect = 0;
  m_holder = NoneBushou();
  m_next = NoneItem();
  m_trade = 0;
  m_skills = 0;
}

// Takes a text whole or not at all: null, or one that does not end within 14 bytes, leaves the old
// name in place instead of being cut.
void CItem::SetName(const char* text) {
  if (!text) return;
  int n = Big5FieldLength(text, 15);
  if (n > 14 || text[n] != 0) return;
  m_name.Set(text);
}

// Changes only the treasure's side of the link; anything the officer keeps about it is left to the
// caller.
void CItem::SetHolder(CBushou* b) { m_holder = OrNone(b, NoneBushou()); }
void CItem::SetNextItem(CItem* it) { m_next = OrNone(it, NoneItem()); }

int CItem::GetPriceFor(const CBushou* buyer) const {
  int price = GetPrice();
  // A buyer with the trade skill pays 70 percent in whole numbers: 500 becomes 3500 / 10 = 350.
  // The floor of 1 matters for a price of 0, which such a buyer pays as 1.
  if (IsValidBushou(buyer) && buyer->HasSkill(kSkillTrade)) price = std::max(price * 7 / 10, 1);
  return price;
}

// Ids 0 to 71 have fixed texts, so id 5 reads message 30005. Higher ids use the new-item records
// counted from 72, so id 75 reads record 3. With no valid record the text stays empty and the
// result is FALSE.
BOOL CItem::GetDescription(CString& text) const {
  text.Empty();
  if (m_id >= 0 && m_id <= 71) {
    text = FormatWorldMessage(30000 + m_id);
    return TRUE;
  }
  CNewItem* n = DocNewItem(m_id - 72);
  if (IsValidNewItem(n)) {
    n->GetText(text);
    return TRUE;
  }
  return FALSE;
}

// The fixed texts of ids 0 to 71 cannot be replaced, hence FALSE. For other ids TRUE does not
// prove that a text was stored, as it is also returned when the lookup gives the none object.
BOOL CItem::SetDescription(const char* text) {
  if (m_id >= 0 && m_id <= 71) return FALSE;
  CNewItem* n = DocNewItem(m_id - 72);
  if (n != NoneNewItem()) n->SetText(text);
  return TRUE;
}

namespace {}  // namespace

int CItem::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      // A name has no number, so every treasure gives the same value here and the text has to come
      // from GetColumnText.
      return 0x7FFFFFFF;
    case 2:
      return m_kind;
    case 3:
      return m_picture;
    case 4:
      return m_loyaltyValue;
    case 5:
      return m_effect;
    case 6:
      return ColumnRefKey(m_holder, IsValidBushou(m_holder), 620);
    case 7:
      return ColumnRefKey(m_next, IsValidItem(m_next), 122);
    case 8:
      return GetWarBonus();
    case 9:
      return GetIntelligenceBonus();
    case 10:
      return GetPoliticsBonus();
    case 11:
      return GetCharismaBonus();
    case 12:
      return GetPrice();
    case 13:
      return IsTradable() ? 1 : 0;
    case 46:
      return IsOnSale() ? 1 : 0;
    case 47:
    case 48:
    case 49:
      return static_cast<int>(GetUserValue());
    default:
      // Column 14 is bit 0 and column 45 is bit 31, so column 20 tests bit 6. The range check
      // keeps the shift within the 32 bits of m_skills.
      if (column >= 14 && column <= 45) return ((m_skills >> (column - 14)) & 1) ? 1 : 0;
      return -1;
  }
}

int CItem::GetColumnText(int column, CString& text) const {
  text.Empty();
  // Shared by three of the ability columns: 0 shows as "---" and 5 as "+5".
  auto bonus = [&](int v) {
    if (v == 0)
      text = "---";
    else
      text.Format("+%d", v);
  };
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      text = GetName();
      break;
    case 2:
      text = GetKindName();
      break;
    case 3:
      text.Format("%d", m_picture);
      break;
    case 4:
      text.Format("%d", m_loyaltyValue);
      break;
    case 5:
      text.Format("%d", m_effect);
      break;
    case 6:
      text = IsValidBushou(m_holder) ? m_holder->GetName() : kNoHolder;
      break;
    case 7:
      text = IsValidItem(m_next) ? m_next->GetName() : kNoNextItem;
      break;
    case 8:
      bonus(GetWarBonus());
      break;
    case 9:
      bonus(GetIntelligenceBonus());
      break;
    case 10:
      bonus(GetPoliticsBonus());
      break;
    case 11:
      // The charisma column does not use the helper because treasure 54 shows its 100 without the
      // plus sign.
      if (GetCharismaBonus() == 0)
        text = "---";
      else if (m_id == 54)
        text.Format("%d", GetCharismaBonus());
      else
        text.Format("+%d", GetCharismaBonus());
      break;
    case 12:
      text.Format("%d", GetPrice());
      break;
    case 13:
      text = YesNoText(IsTradable());
      break;
    case 46:
      text = YesNoText(IsOnSale());
      break;
    case 47:
    case 48:
    case 49:
      text.Format("%d", static_cast<int>(GetUserValue()));
      break;
    default:
      if (column >= 14 && column <= 45) text = YesNoText((m_skills >> (column - 14)) & 1);
      break;
  }
  return text.GetLength();
}

// Null is refused before anything is changed. Otherwise the old contents are cleared first, and
// the offsets must stay in step with WriteRecord.
BOOL CItem::ReadRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  m_name.Read(rec, 8, 15);
  unsigned kind = GetU8(rec, 24);
  // 255 becomes kind 10 and is written back as 10. Other bytes are taken unchecked; for 12 and
  // above the kind lookups give an empty name and no ability.
  m_kind = kind == 255 ? 10 : static_cast<int>(kind);
  m_picture = static_cast<int>(GetU8(rec, 25));
  m_loyaltyValue = static_cast<int>(GetU8(rec, 26));
  m_effect = static_cast<int>(GetU8(rec, 27));
  // 0xFFFF is reserved for no holder, since 0 is an ordinary id.
  unsigned holder = GetU16(rec, 4);
  m_holder = holder == 0xFFFF ? NoneBushou() : DocBushou(static_cast<int>(holder));
  unsigned next = GetU8(rec, 28);
  m_next = next == 255 ? NoneItem() : DocItem(static_cast<int>(next));
  m_trade = static_cast<std::uint16_t>(GetU16(rec, 6));
  m_skills = GetU32(rec, 0);
  return TRUE;
}

BOOL CItem::WriteRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  // Zeroing the whole record first gives the bytes that no field covers, such as 29 to 39, a fixed
  // value.
  std::memset(rec, 0, kItemRecordSize);
  PutU32(rec, 0, m_skills);
  PutU16(rec, 4, IsValidBushou(m_holder) ? static_cast<std::uint32_t>(m_holder->GetId()) : 0xFFFF);
  PutU16(rec, 6, m_trade);
  m_name.Write(rec, 8, 15);
  PutU8(rec, 24, static_cast<std::uint32_t>(m_kind));
  PutU8(rec, 25, static_cast<std::uint32_t>(m_picture));
  PutU8(rec, 26, static_cast<std::uint32_t>(m_loyaltyValue));
  PutU8(rec, 27, static_cast<std::uint32_t>(m_effect));
  PutU8(rec, 28, IsValidItem(m_next) ? static_cast<std::uint32_t>(m_next->GetId()) : 255);
  return TRUE;
}
