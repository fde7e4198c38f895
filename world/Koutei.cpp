/*
 * Moves the emperor's record and the biography entries between memory and fixed-offset bytes, and
 * answers their list columns. Links to a city or an officer are written as ids and looked up again
 * on reading, with one reserved number for none. Each reader and writer pair must agree on its
 * offsets.
 */
#include "world/Koutei.h"

#include "world/GameData.h"

CKoutei::CKoutei() : m_toshi(NoneToshi()) { Clear(); }

bool CKoutei::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  // A nameless emperor is valid only while records are loading.
  return IsRecordLoading() || !m_name.IsEmpty();
}

void CKoutei::Clear() {
  m_name.Clear();
  m_toshi = NoneToshi();
  m_storedValue = 0;
  m_flags = 0;
}

// With no city given the emperor goes to the capital, city 19.
void CKoutei::SetToshi(CToshi* t) { m_toshi = (t && t != NoneToshi()) ? t : DocToshi(19); }

BOOL CKoutei::ReadRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  m_name.Read(rec, 4, 9);
  unsigned city = GetU8(rec, 14);
  // 255 leaves the emperor without a city. The reader sets the field directly because SetToshi
  // would turn that into city 19.
  m_toshi = city == 255 ? NoneToshi() : DocToshi(static_cast<int>(city));
  m_storedValue = GetU16(rec, 0);
  m_flags = static_cast<std::uint16_t>(GetU16(rec, 2));
  return TRUE;
}

BOOL CKoutei::WriteRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  // Must come before the fields are put in, or it would wipe them.
  std::memset(rec, 0, kKouteiRecordSize);
  PutU16(rec, 0, m_storedValue);
  PutU16(rec, 2, m_flags);
  m_name.Write(rec, 4, 9);
  PutU8(rec, 14, IsValidToshi(m_toshi) ? static_cast<std::uint32_t>(m_toshi->GetId()) : 255);
  return TRUE;
}

int CKoutei::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return 0x7FFFFFFF;
    case 3:
      return IsValidToshi(m_toshi) ? m_toshi->GetId() : -1;
    case 4:
      return IsAbdicated() ? 1 : 0;
    default:
      return -1;
  }
}

int CKoutei::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      text.Format("%s", GetName());
      break;
    case 3:
      text = IsValidToshi(m_toshi) ? m_toshi->GetName() : "";
      break;
    case 4:
      text = YesNoText(IsAbdicated());
      break;
    default:
      break;
  }
  return text.GetLength();
}

CHistory::CHistory() : m_bushou(NoneBushou()) { Clear(); }

bool CHistory::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  // Either part of the date is enough, so an entry with year and month both 0 counts as empty once
  // loading is over.
  return IsRecordLoading() || m_year != 0 || m_month != 0;
}

void CHistory::Clear() {
  m_bushou = NoneBushou();
  m_year = 0;
  m_month = 0;
  m_text.Clear();
}

void CHistory::SetBushou(CBushou* b) { m_bushou = b ? b : NoneBushou(); }

// Copies everything but m_id, so an entry moved to another slot takes that slot's own number.
void CHistory::CopyFrom(const CHistory& other) {
  m_bushou = other.m_bushou;
  m_year = other.m_year;
  m_month = other.m_month;
  m_text = other.m_text;
}

BOOL CHistory::ReadSaveExRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  unsigned who = GetU16(rec, 0);
  // Ids are stored one higher so that 0 can mean no officer: officer 41 is stored as 42.
  m_bushou = who == 0 ? NoneBushou() : GetBushouById(static_cast<int>(who) - 1);
  unsigned date = GetU16(rec, 2);
  // The date is packed in base 13, which leaves room for month 0 beside 1 to 12. For example, 2475
  // gives year 190 and month 5, as 190 * 13 = 2470.
  m_year = static_cast<int>(date / 13);
  m_month = static_cast<int>(date % 13);
  m_text.Read(rec, 4, 73);
  return TRUE;
}

BOOL CHistory::WriteSaveExRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  PutU16(rec, 0, IsValidBushou(m_bushou) ? static_cast<std::uint32_t>(m_bushou->GetId() + 1) : 0);
  PutU16(rec, 2, static_cast<std::uint32_t>(GetSortDate()));
  // Clears just the text field, so that a short text leaves no old bytes behind it.
  std::memset(rec + 4, 0, 73);
  m_text.Write(rec, 4, 73);
  return TRUE;
}

int CHistory::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return GetSortDate();
    case 2:
      return m_year;
    case 3:
      return m_month;
    default:
      return -1;
  }
}

int CHistory::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      // Month 0 means that only the year is known, and the month is left out.
      if (m_month == 0)
        text.Format("%d年", m_year);
      else
        text.Format("%d年%d月", m_year, m_month);
      break;
    case 2:
      text.Format("%d", m_year);
      break;
    case 3:
      text.Format("%d", m_month);
      break;
    case 4:
      text = m_text.Get();
      break;
    default:
      break;
  }
  // The result is -1 for every column, even when text was filled in, so callers must look at the
  // text and not take this as its length.
  return -1;
}
