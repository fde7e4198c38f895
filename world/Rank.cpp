// Texts are written as they read: the build compiles them as Big5.
#include "world/Rank.h"

#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
struct MeishouRow {
  int id;
  const char* name;
};
// Rows are found by position, not by searching for the id, so they have to stay in id order from
// 0.
const MeishouRow MeishouTable[kMeishouCount] = {
    {0, "萬里長城"}, {1, "桃園"},    {2, "泰山"},     {3, "孔廟"},    {4, "白馬寺"},  {5, "茂陵"},
    {6, "劍閣"},     {7, "洞庭湖"},  {8, "邯鄲叢臺"}, {9, "琅邪臺"},  {10, "戲馬臺"}, {11, "黃山"},
    {12, "三門峽"},  {13, "蜀棧道"}, {14, "終南山"},  {15, "都江堰"}, {16, "三峽"},   {17, "白帝城"},
    {18, "石林"},    {19, "嵩山"},   {20, "壇溪"},    {21, "隆中"},   {22, "赤壁"},   {23, "玉泉寺"},
    {24, "桂林"},    {25, "廬山"},   {26, "甘露寺"},  {27, "街亭"},   {28, "錢塘江"}, {29, "黃鶴樓"},
};
// Stands in for an id outside the table, so GetName gives an empty string there and not a null
// pointer.
const MeishouRow kNoneMeishouRow = {-1, ""};
const MeishouRow& MeishouRowOf(int id) { return (id >= 0 && id < kMeishouCount) ? MeishouTable[id] : kNoneMeishouRow; }
CString g_meishouText;
const char* const kJoin = "‧";
const char* const kDash = "－";
}  // namespace

const char* CMeishou::GetName() const { return MeishouRowOf(m_id).name; }
// Landmark 4 has image 3330. An id out of range shares 3326 with landmark 0.
int CMeishou::GetImageId() const { return (m_id >= 0 && m_id < kMeishouCount) ? 3326 + m_id : 3326; }
void CMeishou::GetFirstText(CString& text) const { text = FormatWorldMessage(26000 + m_id); }
// The second texts start 30 numbers after the first, just enough for ids 0 to 29: id 29 has 26029
// and 26059. An id of 30 would make the two ranges overlap.
void CMeishou::GetSecondText(CString& text) const { text = FormatWorldMessage(26030 + m_id); }
// The pointer leads into one string shared with GetSecondTextPtr, so the next call of either
// replaces the text. Copy it before asking for another.
const char* CMeishou::GetFirstTextPtr() const {
  GetFirstText(g_meishouText);
  return g_meishouText.GetString();
}
const char* CMeishou::GetSecondTextPtr() const {
  GetSecondText(g_meishouText);
  return g_meishouText.GetString();
}

int CMeishou::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
    case 2:
    case 3:
      // Given for the columns whose content GetColumnText supplies as text; -1 is kept for columns
      // that don't exist.
      return 0x7FFFFFFF;
    case 4:
      return GetImageId();
    default:
      return -1;
  }
}

int CMeishou::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      text = GetName();
      break;
    case 2:
      GetFirstText(text);
      break;
    case 3:
      GetSecondText(text);
      break;
    default:
      break;
  }
  return text.GetLength();
}

bool CRank::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  // While records are loading, the id range is not checked; the base class check above applies
  // even then.
  return IsRecordLoading() || (m_id >= 0 && m_id < kRankCount);
}

int CRank::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return 0x7FFFFFFF;
    // Counts the valid CKunshu entries that hold this rank. 0 means there are some but none holds
    // it; -1 means there is none to count, no game data, or this is the kNoRankId rank.
    case 2: {
      CGameData* data = GetGameDataOfDoc();
      if (m_id == kNoRankId || !data) return -1;
      int holders = 0, valid = 0;
      for (int i = 0; i < kKunshuCount; ++i) {
        CKunshu* k = data->GetKunshu(i);
        if (!IsValidKunshu(k)) continue;
        ++valid;
        if (k->GetRank() == this) ++holders;
      }
      return valid == 0 ? -1 : holders;
    }
    case 3:
      return m_fame;
    default:
      return -1;
  }
}

int CRank::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      text = GetName();
      break;
    case 2: {
      CGameData* data = GetGameDataOfDoc();
      if (m_id != kNoRankId && data) {
        for (int i = 0; i < kKunshuCount; ++i) {
          CKunshu* k = data->GetKunshu(i);
          if (!IsValidKunshu(k) || k->GetRank() != this) continue;
          // The joiner goes in only once a name is there, so two holders get one between them and
          // a single holder gets none.
          if (!text.IsEmpty()) text += kJoin;
          text += k->GetName();
        }
      }
      // Covers a rank nobody holds as well as kNoRankId and missing game data, so the cell is
      // never blank.
      if (text.IsEmpty()) text = kDash;
      break;
    }
    case 3:
      text.Format("+%d", m_fame);
      break;
    default:
      break;
  }
  return text.GetLength();
}

BOOL CRank::ReadScenarioRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  m_fame = static_cast<int>(GetU16(rec, 0));
  m_name.Read(rec, 2, 11);
  m_titleFloor = static_cast<int>(GetU8(rec, 14));
  return TRUE;
}

// The title floor is at byte 2 here, but at byte 14 in the scenario record, where the name comes
// between, so the two layouts can't be read by one another's reader.
BOOL CRank::ReadSaveRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  m_fame = static_cast<int>(GetU16(rec, 0));
  m_titleFloor = static_cast<int>(GetU8(rec, 2));
  return TRUE;
}

BOOL CRank::WriteSaveRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  // Clears the whole record first, so bytes that no field fills are saved as 0 and not as
  // leftovers of the buffer. The buffer needs at least kRankSaveRecordSize bytes.
  std::memset(rec, 0, kRankSaveRecordSize);
  PutU16(rec, 0, static_cast<std::uint32_t>(m_fame));
  PutU8(rec, 2, static_cast<std::uint32_t>(m_titleFloor));
  return TRUE;
}
