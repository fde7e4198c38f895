/*
 * Describes a treasure and what follows from its few stored values. The kind decides the name, the
 * note and which ability is raised; the bonus calls combine that ability with the effect, and the
 * price is worked out from the loyalty value. The holder and the next treasure are links to
 * objects owned elsewhere, with a none object in place of null. Scenario and save calls all end in
 * one ReadRecord and WriteRecord pair, so a change of layout reaches every format at once.
 */
#pragma once
// The treasure record and its 40-byte record.
#include <cstdint>

#include "world/GameObject.h"
#include "world/RecordIo.h"

constexpr int kItemCount = 122;
constexpr int kItemBaseCount = 80;  // treasures held by scenarios and base saves
constexpr int kItemRecordSize = 40;

const char* GetItemKindName(int kind);
int GetItemAbilityIndex(int kind);
const char* GetItemAbilityName(int kind);
int GetItemKindNoteId(int kind);
class CItem;
// The raised ability and its amount, as the treasure dialogs show it
// ("智力 +5", "魅力 100" for the seal); empty for an invalid treasure.
CString GetItemEffectText(const CItem* item);

class CItem : public CGameObject {
 public:
  CItem();
  int GetTypeCode() const override { return TYPE_ITEM; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  const char* GetName() const { return m_name.Get(); }
  void SetName(const char* text);
  int GetKind() const { return m_kind; }
  // A kind outside 0 to 11 is ignored and the old one stays. ReadRecord does not pass through
  // here, so a loaded kind can lie outside that range.
  void SetKind(int kind) {
    if (kind >= 0 && kind <= 11) m_kind = kind;
  }
  BOOL IsMeiba() const { return m_kind == 0; }
  BOOL IsWeapon() const { return m_kind == 1; }
  BOOL IsMap() const { return m_kind == 2; }
  BOOL IsMedicalBook() const { return m_kind == 3; }
  BOOL IsStrangeBook() const { return m_kind == 4; }
  BOOL IsMilitaryBook() const { return m_kind == 5; }
  BOOL IsHistoryBook() const { return m_kind == 7; }
  BOOL IsGyokuji() const { return m_kind == 9; }
  BOOL IsSeijuu() const { return m_kind == 11; }
  const char* GetKindName() const { return GetItemKindName(m_kind); }
  int GetAbilityIndex() const { return GetItemAbilityIndex(m_kind); }
  const char* GetAbilityName() const { return GetItemAbilityName(m_kind); }
  int GetKindNoteId() const { return GetItemKindNoteId(m_kind); }

  int GetPicture() const { return m_picture; }
  void SetPicture(int n) { m_picture = n; }
  // Pictures 0 to 71 map to images 3088 to 3159, so picture 10 is 3098. Any other number,
  // including the -1 of a cleared treasure, gives -1.
  int GetImageId() const { return (m_picture >= 0 && m_picture <= 71) ? 3088 + m_picture : -1; }
  int GetLoyaltyValue() const { return m_loyaltyValue; }
  void SetLoyaltyValue(int n) { m_loyaltyValue = n; }
  // Derived and not stored: a loyalty value of 5 makes a price of 500, and changing the one
  // changes the other.
  int GetPrice() const { return m_loyaltyValue * 100; }
  int GetPriceFor(const CBushou* buyer) const;
  int GetEffect() const { return m_effect; }
  void SetEffect(int n) { m_effect = n; }
  // A kind maps to one ability at most, so no more than one of these four bonuses can differ from
  // 0.
  int GetWarBonus() const { return GetAbilityIndex() == 0 ? m_effect : 0; }
  int GetIntelligenceBonus() const { return GetAbilityIndex() == 1 ? m_effect : 0; }
  int GetPoliticsBonus() const { return GetAbilityIndex() == 2 ? m_effect : 0; }
  // Fixed at 100 for the seal's kind; m_effect plays no part.
  int GetCharismaBonus() const { return GetAbilityIndex() == 3 ? 100 : 0; }

  CBushou* GetHolder() const { return m_holder; }
  void SetHolder(CBushou* b);
  CItem* GetNextItem() const { return m_next; }
  void SetNextItem(CItem* it);

  std::uint32_t GetSkills() const { return m_skills; }
  void AddSkills(std::uint32_t mask) { m_skills |= mask; }
  // Returns the skills that are left, not those taken away: removing 2 from 7 returns 5.
  std::uint32_t RemoveSkills(std::uint32_t mask) { return m_skills &= ~mask; }
  BOOL HasAnySkill(std::uint32_t mask) const { return (m_skills & mask) != 0; }

  unsigned GetTradeFlags() const { return m_trade; }
  // Adds to the flags already set: passing 2 while 1 is set leaves 3. Taking bits away needs
  // ClearTradeFlags.
  void SetTradeFlags(unsigned m) { m_trade = static_cast<std::uint16_t>(m_trade | m); }
  void ClearTradeFlags(unsigned m) { m_trade = static_cast<std::uint16_t>(m_trade & ~m); }
  BOOL TestTradeFlags(unsigned m) const { return (m_trade & m) != 0; }
  // Being tradable and being on sale are separate bits, and neither setter touches the other, so a
  // caller who wants both must set both.
  BOOL IsTradable() const { return TestTradeFlags(1); }
  void SetTradable() { SetTradeFlags(1); }
  void ClearTradable() { ClearTradeFlags(1); }
  BOOL IsOnSale() const { return TestTradeFlags(2); }
  void SetOnSale() { SetTradeFlags(2); }
  void ClearOnSale() { ClearTradeFlags(2); }

  BOOL GetDescription(CString& text) const;
  BOOL SetDescription(const char* text);

  BOOL ReadScenarioRecord(const BYTE* rec) { return ReadRecord(rec); }
  BOOL ReadSaveRecord(const BYTE* rec) { return ReadRecord(rec); }
  BOOL ReadSaveExRecord(const BYTE* rec) { return ReadRecord(rec); }
  BOOL WriteSaveRecord(BYTE* rec) const { return WriteRecord(rec); }
  BOOL WriteSaveExRecord(BYTE* rec) const { return WriteRecord(rec); }

 private:
  BOOL ReadRecord(const BYTE* rec);
  BOOL WriteRecord(BYTE* rec) const;

  int m_id = 0;
  // Holds 14 bytes, the longest name SetName accepts, or seven double-byte Big5 characters.
  CTextField<14> m_name;
  int m_kind = 0;
  int m_picture = -1;
  int m_loyaltyValue = 0;
  int m_effect = 0;
  // The treasure only points at its holder and its next treasure and never deletes them.
  CBushou* m_holder;
  CItem* m_next;
  // One bit for each skill, shown as list columns 14 to 45.
  std::uint32_t m_skills = 0;
  std::uint16_t m_trade = 0;
};

// Column tables of the treasure and court-rank lists (the columns and an
// empty end row); the list controls are built on these same tables.
constexpr int kItemColumnCount = 50;
constexpr int kRankColumnCount = 4;
// The extra row is the empty one that marks the end, so loops over real columns stop at
// kItemColumnCount.
extern const ListColumnDef ItemListColumns[kItemColumnCount + 1];
extern const ListColumnDef RankListColumns[kRankColumnCount + 1];
