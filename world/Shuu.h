/*
 * Gives three kinds of game object a common shape: an id set from outside and numbered columns
 * that can be asked for a value or a text. CShuu and CShougun take their contents from scenario
 * records, and of the two only CShougun stores anything in a save. CSoubi adds nothing but its id
 * and looks the rest up in a constant table, so it has no record to read. GetTokusanMask gathers
 * one bit per city specialty, in the form CSoubi::HasSpecialties tests a kind's needs against.
 */
#pragma once
// Provinces, general titles and equipment kinds.
#include <cstdint>

#include "world/GameObject.h"
#include "world/GameObjectList.h"
#include "world/Holder.h"
#include "world/RecordIo.h"

constexpr int kShuuCount = 18;
constexpr int kShuuScenarioRecordSize = 22;
constexpr int kShuuSaveRecordSize = 2;
constexpr int kShougunCount = 50;
constexpr int kShougunScenarioRecordSize = 8;
constexpr int kShougunSaveRecordSize = 2;
constexpr int kSoubiCount = 14;

class CShuu : public CGameObject {
 public:
  CShuu();
  int GetTypeCode() const override { return TYPE_SHUU; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  // Resets only the flags. The names and city slots stay, so ReadScenarioRecord overwrites those
  // itself.
  void Clear() { m_flags = 0; }
  const char* GetName() const { return m_name.Get(); }
  void SetName(const char* text) { m_name.Set(text); }
  const char* GetReading() const { return m_reading.Get(); }
  void SetReading(const char* text) { m_reading.Set(text); }
  CToshi* GetToshi(int slot) const;
  void SetToshi(int slot, CToshi* t);
  BOOL HasToshi(const CToshi* t) const;
  int CollectToshi(CToshiList& list) const;
  int CountToshi() const;
  CKunshu* GetOwnerKunshu() const;
  // Also TRUE for NoneKunshu() when the province is split between forces or has no city.
  BOOL IsOwnedBy(const CKunshu* k) const { return GetOwnerKunshu() == k; }
  int CountToshiOwnedBy(const CKunshu* k) const;

  BOOL ReadScenarioRecord(const BYTE* rec);
  // Save bodies keep a reserved two bytes per province.
  BOOL ReadSaveRecord(const BYTE* rec) const { return rec != nullptr; }
  // Writes nothing, so the two bytes keep what the caller's buffer held.
  BOOL WriteSaveRecord(BYTE* rec) const { return rec != nullptr; }

 private:
  std::uint16_t m_flags = 0;
  int m_id = 0;
  CTextField<4> m_name;
  CTextField<8> m_reading;
  // Not owned; a slot without a city points to NoneToshi(), not null.
  CToshi* m_toshi[6];
};

class CShougun : public CGameObject {
 public:
  CShougun() { Clear(); }
  int GetTypeCode() const override { return TYPE_SHOUGUN; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear() { m_value = 0, m_second = 0; }
  const char* GetName() const { return m_name.Get(); }
  void SetName(const char* text) { m_name.Set(text); }
  int GetValue() const { return m_value; }
  // A value outside 0 to 250 is ignored and the old one stays; it is not clamped.
  void SetValue(int v) {
    if (v >= 0 && v <= 250) m_value = v;
  }

  BOOL ReadScenarioRecord(const BYTE* rec);
  BOOL ReadSaveRecord(const BYTE* rec);
  BOOL ReadSaveRecordEx(const BYTE* rec) { return ReadSaveRecord(rec); }
  BOOL WriteSaveRecord(BYTE* rec) const;
  BOOL WriteSaveRecordEx(BYTE* rec) const { return WriteSaveRecord(rec); }

 private:
  int m_id = 0;
  CTextField<4> m_name;
  int m_value = 0;
  int m_second = 0;
};
int ShougunIndexOrNone(const CShougun* s);

struct SoubiRow {
  int id;
  const char* name;
  int price;
  int tech;
  unsigned specialties;
  std::uint32_t skills;
  int scope;
};

class CSoubi : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_SOUBI; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  const char* GetName() const { return Row().name; }
  int GetPrice() const { return Row().price; }
  int GetRequiredTech() const { return Row().tech; }
  unsigned GetSpecialties() const { return Row().specialties; }
  std::uint32_t GetRequiredSkills() const { return Row().skills; }
  int GetProductionScope() const { return Row().scope; }
  BOOL CanProduceIn(const CToshi* t) const;
  // TRUE when mask covers every bit the kind needs: for 0x0A a mask of 0x0B passes, while 0x02
  // fails because bit 3 is left over. A kind without needs passes with any mask.
  BOOL HasSpecialties(unsigned mask) const { return (GetSpecialties() & ~mask) == 0; }
  int CollectProductionToshi(CToshiList& list) const;
  CString GetProductionScopeText() const;
  void GetDescription(CString& text) const;
  const char* GetDescriptionText() const;
  const char* GetSpecialtiesText() const;
  const char* GetSkillsText() const;
  // The images follow the table order, so kind 13 is image 4331.
  int GetImageId() const { return 4318 + m_id; }
  // The range check avoids a shift by the unset id -1, which gives 0 instead.
  unsigned GetBit() const { return (m_id >= 0 && m_id < 32) ? (1u << m_id) : 0u; }

 private:
  const SoubiRow& Row() const;
  // -1 until SetId is called; Row() answers with the none row until then.
  int m_id = -1;
};

using CSoubiHolder = CEntityHolder<CSoubi, kSoubiCount, NoneSoubi>;

const char* SoubiName(int id);
void FormatSpecialties(CString& text, unsigned mask);
void FormatSkills(CString& text, std::uint32_t mask);
unsigned GetTokusanMask(const CToshiList& list);
