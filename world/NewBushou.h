/*
 * Keeps one text with a used flag per record, in a template that differs between officers and
 * treasures only by type code and text length. SetText turns the flag on and Clear turns it off,
 * and IsValid follows it except while records load.
 */
#pragma once
// Text records of the registered officers (biographies) and treasures
// (descriptions).
#include "world/GameObject.h"
#include "world/RecordIo.h"

constexpr int kNewBushouCount = 100;
constexpr int kNewItemCount = 50;
// One flag byte plus the text: 1 + 149 here and 1 + 77 below, matching the template arguments at
// the end.
constexpr int kNewBushouRecordSize = 150;
constexpr int kNewItemRecordSize = 78;

template <int TypeCode, int TextBytes>
class CNewTextRecord : public CGameObject {
 public:
  CNewTextRecord() { Clear(); }
  int GetTypeCode() const override { return TypeCode; }
  bool IsValid() const override {
    if (!CGameObject::IsValid()) return false;
    // A record still unused must pass as valid while its contents are being loaded.
    if (IsRecordLoading()) return true;
    return m_used != 0;
  }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override { return column == 0 ? m_id : -1; }
  int GetColumnText(int column, CString& text) const override {
    text.Empty();
    if (column == 0) text.Format("%d", m_id);
    if (column == 1) text = m_text.Get();
    return -1;
  }
  // The id stays, since it names the record's place and not its contents.
  void Clear() {
    m_used = 0;
    m_text.Clear();
  }
  void SetText(const char* text) {
    m_text.Set(text);
    // Even an empty text marks the record as used.
    m_used = 1;
  }
  void GetText(CString& text) const { text = m_text.Get(); }
  const char* GetTextPtr() const { return m_text.Get(); }
  BOOL IsUsed() const { return m_used != 0; }

  static constexpr int kRecordSize = TextBytes + 1;
  BOOL ReadSaveRecord(const BYTE* rec) {
    if (!rec) return FALSE;
    m_used = rec[0];
    m_text.Read(rec, 1, TextBytes);
    return TRUE;
  }
  BOOL WriteSaveRecord(BYTE* rec) const {
    if (!rec) return FALSE;
    rec[0] = m_used;
    m_text.Write(rec, 1, TextBytes);
    return TRUE;
  }

 private:
  int m_id = 0;
  BYTE m_used = 0;
  CTextField<TextBytes> m_text;
};

class CNewBushou : public CNewTextRecord<TYPE_NEWBUSHOU, 149> {};
class CNewItem : public CNewTextRecord<TYPE_NEWITEM, 77> {};
