#include "world/Rank.h"

#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
struct MeishouRow {
  int id;
  const char* name;
};
const MeishouRow MeishouTable[kMeishouCount] = {
    {0, "\xB8U\xA8\xBD\xAA\xF8\xAB\xB0" /* 萬里長城 */},
    {1, "\xAE\xE7\xB6\xE9" /* 桃園 */},
    {2, "\xAE\xF5\xA4s" /* 泰山 */},
    {3, "\xA4\xD5\xBCq" /* 孔廟 */},
    {4, "\xA5\xD5\xB0\xA8\xA6x" /* 白馬寺 */},
    {5, "\xADZ\xB3\xAE" /* 茂陵 */},
    {6,
     "\xBC"
     "C\xBB\xD5" /* 劍閣 */},
    {7, "\xAC}\xAEx\xB4\xF2" /* 洞庭湖 */},
    {8, "\xCD\xD5\xE8X\xC2O\xBBO" /* 邯鄲叢臺 */},
    {9, "\xB2w\xA8\xB8\xBBO" /* 琅邪臺 */},
    {10, "\xC0\xB8\xB0\xA8\xBBO" /* 戲馬臺 */},
    {11, "\xB6\xC0\xA4s" /* 黃山 */},
    {12, "\xA4T\xAA\xF9\xAEl" /* 三門峽 */},
    {13,
     "\xB8\xBE\xB4\xCC\xB9"
     "D" /* 蜀棧道 */},
    {14, "\xB2\xD7\xABn\xA4s" /* 終南山 */},
    {15, "\xB3\xA3\xA6\xBF\xB3\xF7" /* 都江堰 */},
    {16, "\xA4T\xAEl" /* 三峽 */},
    {17, "\xA5\xD5\xAB\xD2\xAB\xB0" /* 白帝城 */},
    {18, "\xA5\xDB\xAAL" /* 石林 */},
    {19,
     "\xB7"
     "C\xA4s" /* 嵩山 */},
    {20, "\xBE\xC2\xB7\xCB" /* 壇溪 */},
    {21, "\xB6\xA9\xA4\xA4" /* 隆中 */},
    {22, "\xA8\xAA\xBE\xC0" /* 赤壁 */},
    {23, "\xA5\xC9\xACu\xA6x" /* 玉泉寺 */},
    {24, "\xAE\xDB\xAAL" /* 桂林 */},
    {25,
     "\xC3"
     "f\xA4s" /* 廬山 */},
    {26, "\xA5\xCC\xC5S\xA6x" /* 甘露寺 */},
    {27,
     "\xB5\xF3\xAB"
     "F" /* 街亭 */},
    {28, "\xBF\xFA\xB6\xED\xA6\xBF" /* 錢塘江 */},
    {29,
     "\xB6\xC0\xC5"
     "b\xBC\xD3" /* 黃鶴樓 */},
};
const MeishouRow kNoneMeishouRow = {-1, ""};
const MeishouRow& MeishouRowOf(int id) { return (id >= 0 && id < kMeishouCount) ? MeishouTable[id] : kNoneMeishouRow; }
CString g_meishouText;
const char* const kJoin =
    "\xA1"
    "E" /* ‧ */;
const char* const kDash = "\xA1\xD0" /* － */;
}  // namespace

const char* CMeishou::GetName() const { return MeishouRowOf(m_id).name; }
int CMeishou::GetImageId() const { return (m_id >= 0 && m_id < kMeishouCount) ? 3326 + m_id : 3326; }
void CMeishou::GetFirstText(CString& text) const { text = FormatWorldMessage(26000 + m_id); }
void CMeishou::GetSecondText(CString& text) const { text = FormatWorldMessage(26030 + m_id); }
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
  return IsRecordLoading() || (m_id >= 0 && m_id < kRankCount);
}

int CRank::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return 0x7FFFFFFF;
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
          if (!text.IsEmpty()) text += kJoin;
          text += k->GetName();
        }
      }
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

BOOL CRank::ReadSaveRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  Clear();
  m_fame = static_cast<int>(GetU16(rec, 0));
  m_titleFloor = static_cast<int>(GetU8(rec, 2));
  return TRUE;
}

BOOL CRank::WriteSaveRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  std::memset(rec, 0, kRankSaveRecordSize);
  PutU16(rec, 0, static_cast<std::uint32_t>(m_fame));
  PutU8(rec, 2, static_cast<std::uint32_t>(m_titleFloor));
  return TRUE;
}
