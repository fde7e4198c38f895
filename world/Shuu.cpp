// Texts are written as they read: the build compiles them as Big5.
#include "world/Shuu.h"

#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/NameTables.h"

namespace {
// Row n must carry id n, because Row() and SoubiName() index by id. specialties and skills are bit
// masks, so 0x0A means bits 1 and 3. scope picks the cities that can make the kind: 0 for all, 1
// for those with feature 4, 2 for city 34 alone.
const SoubiRow kSoubiTable[kSoubiCount] = {
    {.id = 0, .name = "弓", .price = 300, .tech = 100, .specialties = 0x02, .skills = 0x00, .scope = 0},
    {.id = 1, .name = "藤甲", .price = 1000, .tech = 200, .specialties = 0x10, .skills = 0x00, .scope = 0},
    {.id = 2, .name = "騎馬", .price = 500, .tech = 0, .specialties = 0x04, .skills = 0x00, .scope = 0},
    {.id = 3, .name = "馬鎧", .price = 1000, .tech = 200, .specialties = 0x05, .skills = 0x00, .scope = 0},
    {.id = 4, .name = "鐵甲", .price = 800, .tech = 100, .specialties = 0x09, .skills = 0x00, .scope = 0},
    {.id = 5, .name = "弩", .price = 500, .tech = 300, .specialties = 0x02, .skills = 0x00, .scope = 0},
    {.id = 6, .name = "連弩", .price = 1200, .tech = 400, .specialties = 0x02, .skills = 0x02, .scope = 0},
    {.id = 7, .name = "井闌", .price = 1500, .tech = 600, .specialties = 0x0A, .skills = 0x02, .scope = 0},
    {.id = 8, .name = "霹靂車", .price = 2000, .tech = 700, .specialties = 0x0A, .skills = 0x02, .scope = 0},
    {.id = 9, .name = "火炮", .price = 3000, .tech = 900, .specialties = 0x63, .skills = 0x02, .scope = 0},
    {.id = 10, .name = "象", .price = 10000, .tech = 0, .specialties = 0x11, .skills = 0x04, .scope = 2},
    {.id = 11, .name = "木獸", .price = 4000, .tech = 1000, .specialties = 0x63, .skills = 0x02, .scope = 0},
    {.id = 12, .name = "蒙衝", .price = 1000, .tech = 0, .specialties = 0x02, .skills = 0x00, .scope = 1},
    {.id = 13, .name = "樓船", .price = 2500, .tech = 500, .specialties = 0x03, .skills = 0x00, .scope = 1},
};
// Answers for an id outside the table. The largest int as price and tech puts it out of reach of
// ordinary comparisons, and scope -1 falls to the default branch of the scope switches.
const SoubiRow kNoneSoubiRow = {
    .id = -1, .name = "", .price = 0x7FFFFFFF, .tech = 0x7FFFFFFF, .specialties = 0, .skills = 0, .scope = -1};
const char* const kJoin = "‧";
const char* const kNoCity = "－－";
const char* const kAllCities = "全部都市";
const char* const kHarbourCities = "港灣都市";
// One buffer shared by GetDescriptionText, GetSpecialtiesText and GetSkillsText. The next call to
// any of them, on any kind, overwrites it, so a result must be used or copied before another is
// asked for.
CString g_soubiText;
}  // namespace

CShuu::CShuu() {
  // Empty slots hold NoneToshi() and not null, and the walks below compare against it. Clear does
  // not touch the slots, so they are set here.
  for (auto& t : m_toshi) t = NoneToshi();
  Clear();
}

CToshi* CShuu::GetToshi(int slot) const { return (slot >= 0 && slot < 6) ? m_toshi[slot] : NoneToshi(); }

void CShuu::SetToshi(int slot, CToshi* t) {
  if (slot >= 0 && slot < 6) m_toshi[slot] = t ? t : NoneToshi();
}

BOOL CShuu::HasToshi(const CToshi* t) const {
  // Refuses the none city first; it would otherwise match an empty slot.
  if (!IsValidToshi(t)) return FALSE;
  for (CToshi* s : m_toshi)
    if (s == t) return TRUE;
  return FALSE;
}

int CShuu::CollectToshi(CToshiList& list) const {
  for (CToshi* s : m_toshi)
    if (IsValidToshi(s)) list.AddTail(s);
  // Appends without emptying the list, so the result also counts what the list held before.
  // CountToshi gets the number of cities by passing a fresh list.
  return list.GetCount();
}

int CShuu::CountToshi() const {
  CToshiList list(10);
  return CollectToshi(list);
}

// A force owns the province only when it holds all of its cities. One unowned city, two different
// owners or no city at all gives NoneKunshu(): owners A and A give A, while A, A and B give none
// as soon as B is met.
CKunshu* CShuu::GetOwnerKunshu() const {
  CKunshu* candidate = nullptr;
  for (CToshi* t : m_toshi) {
    if (t == NoneToshi()) continue;
    CKunshu* owner = t->GetKunshu();
    if (owner == NoneKunshu()) return NoneKunshu();
    if (!candidate)
      candidate = owner;
    else if (owner != candidate)
      return NoneKunshu();
  }
  return candidate ? candidate : NoneKunshu();
}

int CShuu::CountToshiOwnedBy(const CKunshu* k) const {
  int n = 0;
  for (CToshi* t : m_toshi)
    if (t != NoneToshi() && t->GetKunshu() == k) ++n;
  return n;
}

int CShuu::GetColumnValue(int column) const {
  if (column == 0) return m_id;
  if (column == 1) return 0x7FFFFFFF;
  // Columns 2 to 7 are the city slots 0 to 5, in the text columns as well.
  if (column >= 2 && column <= 7) {
    CToshi* t = m_toshi[column - 2];
    return IsValidToshi(t) ? t->GetId() : -1;
  }
  return -1;
}

int CShuu::GetColumnText(int column, CString& text) const {
  text.Empty();
  if (column == 0) text.Format("%d", m_id);
  if (column == 1) text.Format("%s", GetName());
  if (column >= 2 && column <= 7) {
    CToshi* t = m_toshi[column - 2];
    text = IsValidToshi(t) ? t->GetName() : kNoCity;
  }
  return text.GetLength();
}

BOOL CShuu::ReadScenarioRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  // The 22 bytes hold the name at 0, the reading at 6 and six city ids at 16 to 21, where 255
  // marks an empty slot.
  m_name.Read(rec, 0, 5);
  m_reading.Read(rec, 6, 9);
  for (int i = 0; i < 6; ++i) {
    unsigned id = GetU8(rec, 16 + i);
    m_toshi[i] = id == 255 ? NoneToshi() : DocToshi(static_cast<int>(id));
  }
  return TRUE;
}

int CShougun::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return 0x7FFFFFFF;
    case 2:
      return m_value;
    case 3:
      return static_cast<int>(GetUserValue());
    case 4: {
      auto* b = static_cast<CBushou*>(GetUserData());
      // Gives a value that falls as the officer's id rises: id 20 gives 600, ids from 620 up give
      // 0, and no officer gives -1, below them all.
      return IsValidBushou(b) ? std::max(620 - b->GetId(), 0) : -1;
    }
    default:
      return -1;
  }
}

int CShougun::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      text.Format("%s", GetName());
      break;
    case 2:
      text.Format("%d", m_value);
      break;
    case 3:
      text.Format("0x%08X", static_cast<unsigned>(GetUserValue()));
      break;
    case 4: {
      auto* b = static_cast<CBushou*>(GetUserData());
      if (IsValidBushou(b)) text = b->GetName();
      break;
    }
    default:
      break;
  }
  return text.GetLength();
}

BOOL CShougun::ReadScenarioRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  m_name.Read(rec, 0, 5);
  m_value = static_cast<int>(GetU8(rec, 6));
  return TRUE;
}

BOOL CShougun::ReadSaveRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  // A save record carries no name. Clear resets only the numbers, so the name read from the
  // scenario record survives.
  Clear();
  m_value = static_cast<int>(GetU8(rec, 0));
  return TRUE;
}

BOOL CShougun::WriteSaveRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  PutU8(rec, 0, static_cast<std::uint32_t>(m_value));
  // The second byte is written as zero so that the whole two-byte record is defined;
  // ReadSaveRecord does not look at it.
  PutU8(rec, 1, 0);
  return TRUE;
}

// 53 lies above the ids 0 to 49 of the 50 titles, so it cannot be taken for one of them.
int ShougunIndexOrNone(const CShougun* s) { return IsValidShougun(s) ? s->GetId() : 53; }

const SoubiRow& CSoubi::Row() const { return (m_id >= 0 && m_id < kSoubiCount) ? kSoubiTable[m_id] : kNoneSoubiRow; }

const char* SoubiName(int id) { return (id >= 0 && id < kSoubiCount) ? kSoubiTable[id].name : ""; }

// Follows the same scope rules as CollectProductionToshi and GetProductionScopeText; a new scope
// needs a case in all three.
BOOL CSoubi::CanProduceIn(const CToshi* t) const {
  if (!IsValidToshi(t)) return FALSE;
  switch (GetProductionScope()) {
    case 0:
      return TRUE;
    case 1:
      return t->GetFeature() == 4;
    case 2:
      return t->GetId() == 34;
    default:
      return FALSE;
  }
}

int CSoubi::CollectProductionToshi(CToshiList& list) const {
  // Unlike CShuu::CollectToshi this starts from an empty list, so the returned count covers only
  // the cities that can make this kind.
  list.RemoveAll();
  switch (GetProductionScope()) {
    case 0:
      list.SetAll();
      break;
    case 1:
      for (int i = 0; i < kToshiCount; ++i) {
        CToshi* t = DocToshi(i);
        if (IsValidToshi(t) && t->GetFeature() == 4) list.AddTail(t);
      }
      break;
    case 2:
      if (IsValidToshi(DocToshi(34))) list.AddTail(DocToshi(34));
      break;
    default:
      break;
  }
  return list.GetCount();
}

CString CSoubi::GetProductionScopeText() const {
  switch (GetProductionScope()) {
    case 0:
      return CString(kAllCities);
    case 1:
      return CString(kHarbourCities);
    case 2:
      return CString(DocToshi(34)->GetName());
    default:
      return CString();
  }
}

// The messages follow the table order from 10065 for kind 0, so kind 13 uses 10078.
void CSoubi::GetDescription(CString& text) const { text = FormatWorldMessage(10065 + m_id); }

const char* CSoubi::GetDescriptionText() const {
  GetDescription(g_soubiText);
  return g_soubiText.GetString();
}

const char* CSoubi::GetSpecialtiesText() const {
  FormatSpecialties(g_soubiText, GetSpecialties());
  return g_soubiText.GetString();
}

const char* CSoubi::GetSkillsText() const {
  FormatSkills(g_soubiText, GetRequiredSkills());
  return g_soubiText.GetString();
}

int CSoubi::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return 0x7FFFFFFF;
    case 2:
      return GetPrice();
    case 3:
      return GetRequiredTech();
    case 4:
      return static_cast<int>(GetSpecialties());
    case 5:
      return static_cast<int>(GetRequiredSkills());
    case 6:
      return GetProductionScope();
    default:
      return -1;
  }
}

int CSoubi::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      text = GetName();
      break;
    case 2:
      text.Format("%d", GetPrice());
      break;
    case 3:
      text.Format("%d", GetRequiredTech());
      break;
    case 4:
      FormatSpecialties(text, GetSpecialties());
      break;
    case 5:
      FormatSkills(text, GetRequiredSkills());
      break;
    case 6:
      text = GetProductionScopeText();
      break;
    case 7:
      GetDescription(text);
      break;
    default:
      break;
  }
  return text.GetLength();
}

// Joins the names from the lowest bit up, with the dot only between them: 0x0A gives name 1, the
// dot and name 3, and 0 gives an empty text. Bits above 7 are ignored.
void FormatSpecialties(CString& text, unsigned mask) {
  text.Empty();
  for (int i = 0; i < 8; ++i) {
    if (!((mask >> i) & 1)) continue;
    if (!text.IsEmpty()) text += kJoin;
    text += TokusanName(i);
  }
}

// The same walk as FormatSpecialties over all 32 bits; the mask is unsigned, so bit 31 shifts down
// like the others.
void FormatSkills(CString& text, std::uint32_t mask) {
  text.Empty();
  for (int i = 0; i < 32; ++i) {
    if (!((mask >> i) & 1)) continue;
    if (!text.IsEmpty()) text += kJoin;
    text += SkillName(i);
  }
}

unsigned GetTokusanMask(const CToshiList& list) {
  unsigned mask = 0;
  for (CGameObject* e : list) {
    int t = static_cast<CToshi*>(e)->GetTokusan();
    // The range check keeps the shift valid and passes over cities whose number does not fit.
    // Repeats set the same bit: cities with 1, 3 and 3 give 0x0A, which CSoubi::HasSpecialties
    // accepts for kind 7.
    if (t >= 0 && t < 32) mask |= 1u << t;
  }
  return mask;
}
