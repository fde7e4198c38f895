/*
 * Holds two kinds of world record behind the common base-class interface for ids, validity and
 * list columns. An emperor links to a city and carries a name and a 16-bit flag word; a chronicle
 * entry links to an officer and carries a date and a text. Both load from and save to raw byte
 * records. The emperor uses one layout for scenario, save and extended save, while chronicle
 * entries have record methods for the extended save alone.
 */
#pragma once
// The emperor and the history entries of officers' personal chronicles.
#include <cstdint>

#include "world/GameObject.h"
#include "world/RecordIo.h"

constexpr int kKouteiRecordSize = 16;
constexpr int kHistoryCount = 816;
constexpr int kHistoryRecordSize = 78;

class CKoutei : public CGameObject {
 public:
  CKoutei();
  int GetTypeCode() const override { return TYPE_KOUTEI; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  const char* GetName() const { return m_name.Get(); }
  void SetName(const char* text) { m_name.Set(text); }
  CToshi* GetToshi() const { return m_toshi; }
  void SetToshi(CToshi* t);
  unsigned GetFlags() const { return m_flags; }
  // The result is cut to 16 bits, so mask bits above bit 15 have no effect.
  void SetFlagBits(unsigned b) { m_flags = static_cast<std::uint16_t>(m_flags | b); }
  void ClearFlagBits(unsigned b) { m_flags = static_cast<std::uint16_t>(m_flags & ~b); }
  BOOL TestFlagBits(unsigned b) const { return (m_flags & b) != 0; }
  BOOL IsAbdicated() const { return TestFlagBits(0x4000); }
  void SetAbdicated() { SetFlagBits(0x4000); }

  BOOL ReadScenarioRecord(const BYTE* rec) { return ReadRecord(rec); }
  BOOL ReadSaveRecord(const BYTE* rec) { return ReadRecord(rec); }
  BOOL ReadSaveExRecord(const BYTE* rec) { return ReadRecord(rec); }
  BOOL WriteSaveRecord(BYTE* rec) const { return WriteRecord(rec); }
  BOOL WriteSaveExRecord(BYTE* rec) const { return WriteRecord(rec); }

 private:
  BOOL ReadRecord(const BYTE* rec);
  BOOL WriteRecord(BYTE* rec) const;

  int m_id = 0;
  CTextField<8> m_name;
  CToshi* m_toshi;
  std::uint32_t m_storedValue = 0;
  std::uint16_t m_flags = 0;
};

class CHistory : public CGameObject {
 public:
  CHistory();
  int GetTypeCode() const override { return TYPE_HISTORY; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  CBushou* GetBushou() const { return m_bushou; }
  void SetBushou(CBushou* b);
  int GetYear() const { return m_year; }
  void SetYear(int y) { m_year = y; }
  int GetMonth() const { return m_month; }
  void SetMonth(int m) { m_month = m; }
  // Thirteen steps a year keep dates in order even for month 0, the value of an undated entry:
  // year 190 month 12 gives 2482, year 191 month 0 gives 2483 and month 1 gives 2484. The result
  // is for comparing, not for showing.
  int GetSortDate() const { return m_year * 13 + m_month; }
  void GetText(CString& text) const { text = m_text.Get(); }
  const char* GetTextPtr() const { return m_text.Get(); }
  void SetText(const char* text) { m_text.Set(text); }
  // Copies officer, date and text from another entry.
  void CopyFrom(const CHistory& other);

  BOOL ReadSaveExRecord(const BYTE* rec);
  BOOL WriteSaveExRecord(BYTE* rec) const;

 private:
  int m_id = 0;
  CBushou* m_bushou;
  int m_year = 0;
  int m_month = 0;
  CTextField<72> m_text;
};
