// Texts are written as they read: the build compiles them as Big5.
#include "world/Spot.h"

#include "world/GameData.h"
#include "world/GameDocLink.h"

// Row n describes battle n and is looked up by CSenjutsuBattle's id, so the order is fixed; the
// two digits of the script file repeat the row number. prerequisite is the row of the battle that
// comes before, which splits the table into four chains of five: rows 0 to 4, 5 to 9, 10 to 14 and
// 15 to 19. A chain opens with 20, one past the last row, and closes with clearedId -1. Within a
// chain the dates rise. Moving a row means renumbering the prerequisites.
const SenjutsuBattleRow SenjutsuBattleTable[kSenjutsuBattleCount] = {
    {.year = 200,
     .month = 3,
     .battleName = "白馬之戰",
     .placeName = "白馬",
     .descriptionId = 42046,
     .clearedId = 46050,
     .imageId = 2999,
     .prerequisite = 20,
     .scriptFile = "D_Camp00.gd",
     .scenario = 1},
    {.year = 200,
     .month = 9,
     .battleName = "官渡之戰",
     .placeName = "官渡",
     .descriptionId = 42047,
     .clearedId = 46051,
     .imageId = 3000,
     .prerequisite = 0,
     .scriptFile = "D_Camp01.gd",
     .scenario = 2},
    {.year = 208,
     .month = 7,
     .battleName = "長阪坡之戰",
     .placeName = "長阪坡",
     .descriptionId = 42048,
     .clearedId = 46052,
     .imageId = 3001,
     .prerequisite = 1,
     .scriptFile = "D_Camp02.gd",
     .scenario = 3},
    {.year = 215,
     .month = 3,
     .battleName = "漢中之戰",
     .placeName = "漢中",
     .descriptionId = 42049,
     .clearedId = 46053,
     .imageId = 3002,
     .prerequisite = 2,
     .scriptFile = "D_Camp03.gd",
     .scenario = 102},
    {.year = 219,
     .month = 7,
     .battleName = "荊州之戰",
     .placeName = "荊州",
     .descriptionId = 42050,
     .clearedId = -1,
     .imageId = 3003,
     .prerequisite = 3,
     .scriptFile = "D_Camp04.gd",
     .scenario = 4},
    {.year = 195,
     .month = 1,
     .battleName = "牛渚攻防戰",
     .placeName = "牛渚",
     .descriptionId = 42051,
     .clearedId = 46054,
     .imageId = 3005,
     .prerequisite = 20,
     .scriptFile = "D_Camp05.gd",
     .scenario = 100},
    {.year = 208,
     .month = 11,
     .battleName = "赤壁之戰",
     .placeName = "赤壁",
     .descriptionId = 42052,
     .clearedId = 46055,
     .imageId = 3006,
     .prerequisite = 5,
     .scriptFile = "D_Camp06.gd",
     .scenario = 3},
    {.year = 213,
     .month = 10,
     .battleName = "濡須之戰",
     .placeName = "濡須",
     .descriptionId = 42053,
     .clearedId = 46056,
     .imageId = 3007,
     .prerequisite = 6,
     .scriptFile = "D_Camp07.gd",
     .scenario = 3},
    {.year = 219,
     .month = 7,
     .battleName = "荊州爭奪戰",
     .placeName = "江陵",
     .descriptionId = 42054,
     .clearedId = 46057,
     .imageId = 3008,
     .prerequisite = 7,
     .scriptFile = "D_Camp08.gd",
     .scenario = 4},
    {.year = 222,
     .month = 7,
     .battleName = "夷陵之戰",
     .placeName = "夷陵",
     .descriptionId = 42055,
     .clearedId = -1,
     .imageId = 3009,
     .prerequisite = 8,
     .scriptFile = "D_Camp09.gd",
     .scenario = 4},
    {.year = 193,
     .month = 6,
     .battleName = "徐州救援戰",
     .placeName = "徐州",
     .descriptionId = 42056,
     .clearedId = 46058,
     .imageId = 3017,
     .prerequisite = 20,
     .scriptFile = "D_Camp10.gd",
     .scenario = 100},
    {.year = 207,
     .month = 4,
     .battleName = "博望坡之戰",
     .placeName = "博望坡",
     .descriptionId = 42057,
     .clearedId = 46059,
     .imageId = 3018,
     .prerequisite = 10,
     .scriptFile = "D_Camp11.gd",
     .scenario = 3},
    {.year = 209,
     .month = 7,
     .battleName = "荊南平定戰",
     .placeName = "荊南",
     .descriptionId = 42058,
     .clearedId = 46060,
     .imageId = 3019,
     .prerequisite = 11,
     .scriptFile = "D_Camp12.gd",
     .scenario = 3},
    {.year = 213,
     .month = 4,
     .battleName = "益州攻防戰",
     .placeName = "益州",
     .descriptionId = 42059,
     .clearedId = 46061,
     .imageId = 3020,
     .prerequisite = 12,
     .scriptFile = "D_Camp13.gd",
     .scenario = 102},
    {.year = 219,
     .month = 7,
     .battleName = "定軍山之戰",
     .placeName = "定軍山",
     .descriptionId = 42060,
     .clearedId = -1,
     .imageId = 3021,
     .prerequisite = 13,
     .scriptFile = "D_Camp14.gd",
     .scenario = 102},
    {.year = 190,
     .month = 1,
     .battleName = "虎牢關之戰",
     .placeName = "虎牢關",
     .descriptionId = 42062,
     .clearedId = 46062,
     .imageId = 3011,
     .prerequisite = 20,
     .scriptFile = "D_Camp15.gd",
     .scenario = 0},
    {.year = 192,
     .month = 6,
     .battleName = "長安攻防戰",
     .placeName = "長安",
     .descriptionId = 42063,
     .clearedId = 46063,
     .imageId = 3012,
     .prerequisite = 15,
     .scriptFile = "D_Camp16.gd",
     .scenario = 0},
    {.year = 194,
     .month = 10,
     .battleName = "濮陽之戰",
     .placeName = "濮陽",
     .descriptionId = 42064,
     .clearedId = 46064,
     .imageId = 3013,
     .prerequisite = 16,
     .scriptFile = "D_Camp17.gd",
     .scenario = 1},
    {.year = 195,
     .month = 4,
     .battleName = "定陶之戰",
     .placeName = "定陶",
     .descriptionId = 42065,
     .clearedId = 46065,
     .imageId = 3014,
     .prerequisite = 17,
     .scriptFile = "D_Camp18.gd",
     .scenario = 1},
    {.year = 198,
     .month = 12,
     .battleName = "下邳攻防戰",
     .placeName = "下邳",
     .descriptionId = 42066,
     .clearedId = -1,
     .imageId = 3015,
     .prerequisite = 18,
     .scriptFile = "D_Camp19.gd",
     .scenario = 1},
};

// Dates of the world chronicle; row n is message 41000 + n.
const NenpyouRow NenpyouTable[kNenpyouCount] = {
    {155, 0, 41000},  {156, 0, 41001},  {159, 0, 41002},  {161, 0, 41003},  {166, 0, 41004},  {168, 1, 41005},
    {169, 1, 41006},  {169, 6, 41007},  {169, 12, 41008}, {170, 5, 41009},  {170, 11, 41010}, {171, 5, 41011},
    {171, 10, 41012}, {172, 4, 41013},  {172, 9, 41014},  {173, 3, 41015},  {173, 9, 41016},  {174, 2, 41017},
    {174, 8, 41018},  {175, 1, 41019},  {175, 7, 41020},  {176, 1, 41021},  {176, 6, 41022},  {176, 12, 41023},
    {177, 5, 41024},  {177, 11, 41025}, {178, 5, 41026},  {178, 10, 41027}, {179, 4, 41028},  {179, 9, 41029},
    {180, 3, 41030},  {180, 9, 41031},  {181, 2, 41032},  {181, 8, 41033},  {182, 1, 41034},  {182, 7, 41035},
    {183, 1, 41036},  {183, 6, 41037},  {183, 12, 41038}, {184, 5, 41039},  {184, 11, 41040}, {185, 5, 41041},
    {185, 10, 41042}, {186, 4, 41043},  {186, 9, 41044},  {187, 3, 41045},  {187, 9, 41046},  {188, 2, 41047},
    {188, 8, 41048},  {189, 1, 41049},  {189, 7, 41050},  {190, 1, 41051},  {190, 6, 41052},  {190, 12, 41053},
    {191, 6, 41054},  {191, 11, 41055}, {192, 5, 41056},  {192, 10, 41057}, {193, 4, 41058},  {193, 10, 41059},
    {194, 3, 41060},  {194, 9, 41061},  {195, 2, 41062},  {195, 8, 41063},  {196, 2, 41064},  {196, 7, 41065},
    {197, 1, 41066},  {197, 6, 41067},  {197, 12, 41068}, {198, 6, 41069},  {198, 11, 41070}, {199, 5, 41071},
    {199, 10, 41072}, {200, 4, 41073},  {200, 10, 41074}, {201, 3, 41075},  {201, 9, 41076},  {202, 2, 41077},
    {202, 8, 41078},  {203, 2, 41079},  {203, 7, 41080},  {204, 1, 41081},  {204, 6, 41082},  {204, 12, 41083},
    {205, 6, 41084},  {205, 11, 41085}, {206, 5, 41086},  {206, 10, 41087}, {207, 4, 41088},  {207, 10, 41089},
    {208, 3, 41090},  {208, 9, 41091},  {209, 2, 41092},  {209, 8, 41093},  {210, 2, 41094},  {210, 7, 41095},
    {211, 1, 41096},  {211, 6, 41097},  {211, 12, 41098}, {212, 6, 41099},  {212, 11, 41100}, {213, 5, 41101},
    {213, 11, 41102}, {214, 4, 41103},  {214, 10, 41104}, {215, 3, 41105},  {215, 9, 41106},  {216, 3, 41107},
    {216, 8, 41108},  {217, 2, 41109},  {217, 7, 41110},  {218, 1, 41111},  {218, 7, 41112},  {218, 12, 41113},
    {219, 6, 41114},  {219, 11, 41115}, {220, 5, 41116},  {220, 11, 41117}, {221, 4, 41118},  {221, 10, 41119},
    {222, 3, 41120},  {222, 9, 41121},  {223, 3, 41122},  {223, 8, 41123},  {224, 2, 41124},  {224, 7, 41125},
    {225, 1, 41126},  {225, 7, 41127},  {225, 12, 41128}, {226, 6, 41129},  {226, 11, 41130}, {227, 5, 41131},
    {227, 11, 41132}, {228, 4, 41133},  {228, 10, 41134}, {229, 3, 41135},  {229, 9, 41136},  {230, 3, 41137},
    {230, 8, 41138},  {231, 2, 41139},  {231, 7, 41140},  {232, 1, 41141},  {232, 7, 41142},  {232, 12, 41143},
    {233, 6, 41144},  {233, 11, 41145}, {234, 5, 41146},  {234, 11, 41147}, {235, 4, 41148},  {235, 10, 41149},
    {236, 4, 41150},  {236, 9, 41151},  {237, 3, 41152},  {237, 8, 41153},  {238, 2, 41154},  {238, 8, 41155},
    {239, 1, 41156},  {239, 7, 41157},  {239, 12, 41158}, {240, 6, 41159},  {240, 12, 41160}, {241, 5, 41161},
    {241, 11, 41162}, {242, 4, 41163},  {242, 10, 41164}, {243, 4, 41165},  {243, 9, 41166},  {244, 3, 41167},
    {244, 8, 41168},  {245, 2, 41169},  {245, 8, 41170},  {246, 1, 41171},  {246, 7, 41172},  {246, 12, 41173},
    {247, 6, 41174},  {247, 12, 41175}, {248, 5, 41176},  {248, 11, 41177}, {249, 4, 41178},  {249, 10, 41179},
    {250, 4, 41180},  {250, 9, 41181},  {251, 3, 41182},  {251, 8, 41183},  {252, 2, 41184},  {252, 8, 41185},
    {253, 1, 41186},  {253, 7, 41187},  {253, 12, 41188}, {254, 6, 41189},  {254, 12, 41190}, {255, 5, 41191},
    {255, 11, 41192}, {256, 4, 41193},  {256, 10, 41194}, {257, 4, 41195},  {257, 9, 41196},  {258, 3, 41197},
    {258, 9, 41198},  {259, 2, 41199},  {259, 8, 41200},  {260, 1, 41201},  {260, 7, 41202},  {261, 1, 41203},
    {261, 6, 41204},  {261, 12, 41205}, {262, 5, 41206},  {262, 11, 41207}, {263, 5, 41208},  {263, 10, 41209},
    {264, 4, 41210},  {264, 9, 41211},  {265, 3, 41212},  {265, 9, 41213},  {266, 2, 41214},  {266, 8, 41215},
    {267, 1, 41216},  {267, 7, 41217},  {268, 1, 41218},  {268, 6, 41219},  {268, 12, 41220}, {269, 5, 41221},
    {269, 11, 41222}, {270, 5, 41223},  {270, 10, 41224}, {271, 4, 41225},  {271, 9, 41226},  {272, 3, 41227},
    {272, 9, 41228},  {273, 2, 41229},  {273, 8, 41230},  {274, 1, 41231},  {274, 7, 41232},  {275, 1, 41233},
    {275, 6, 41234},  {275, 12, 41235}, {276, 5, 41236},  {276, 11, 41237}, {277, 5, 41238},  {277, 10, 41239},
    {278, 4, 41240},  {278, 10, 41241}, {278, 11, 41242}, {279, 11, 41243}, {280, 3, 41244},
};

namespace {
// Returned for an id outside the table, so code that reads a row needs no check of its own. Its
// texts are empty and not null, its message and image ids are -1, and prerequisite 20 is the same
// mark that the first battle of a chain carries.
const SenjutsuBattleRow kNoneBattleRow = {.year = 0,
                                          .month = 9,
                                          .battleName = "",
                                          .placeName = "",
                                          .descriptionId = -1,
                                          .clearedId = -1,
                                          .imageId = -1,
                                          .prerequisite = 20,
                                          .scriptFile = "",
                                          .scenario = 0};
}  // namespace

// Leaves the id alone, so a spot can read its record again and keep its identity. The layout
// number becomes -1, a value that no byte of a record can produce.
void CSpot::Clear() {
  m_name.Clear();
  m_fieldNumber = 0;
  m_layoutNumber = -1;
}

bool CSpot::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  // While records are loading, a spot without a name still counts as valid, since its name may not
  // have been read yet. Afterwards an empty name makes it invalid, so the same spot can give
  // different answers during and after a load.
  return IsRecordLoading() || !m_name.IsEmpty();
}

// Takes a name whole or not at all. Null or a text of more than 6 bytes returns an empty string
// and keeps the old name; an empty text passes the check.
const char* CSpot::SetName(const char* text) {
  if (!text) return "";
  int n = Big5FieldLength(text, 7);
  // Three double-byte characters fill 6 bytes and end at the terminator, so they pass. With a
  // fourth, either the length exceeds 6 or text[n] is a further character, and the name is refused
  // instead of being cut.
  if (n > 6 || text[n] != 0) return "";
  m_name.Set(text);
  return m_name.Get();
}

// The first city on one of whose routes the place lies. The city's own walk
// asks a valid place: one without a name (outside a record's load) is no
// place, and lies near no city.
CToshi* CSpot::GetToshi() const {
  CGameData* data = GetGameDataOfDoc();
  // Without game data there are no cities to ask, and a spot with a negative id has no place in
  // it.
  if (!data || m_id < 0) return NoneToshi();
  // When a spot lies on the routes of several cities, the one with the lowest index wins. Nothing
  // is kept between calls, so each call may ask up to kToshiCount cities.
  for (int t = 0; t < kToshiCount; ++t)
    if (data->GetToshi(t)->IsSpotAdjacent(this)) return data->GetToshi(t);
  return NoneToshi();
}

CString CSpot::GetDisplayName() const {
  CString s;
  // Field numbers below 20 name the spot after its city: 19 gives the city's name with 附近 added,
  // while 20 gives the spot's own name. GetToshi falls back to NoneToshi() and not to null, so the
  // chained call has an object even when no city is near.
  if (m_fieldNumber < 20)
    s.Format("%s附近", GetToshi()->GetName());
  else
    s = GetName();
  return s;
}

int CSpot::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      // The name column has no number. It gives the largest int, which sets it apart from the -1
      // of a column that does not exist.
      return 0x7FFFFFFF;
    case 2:
      return m_fieldNumber;
    default:
      return -1;
  }
}

int CSpot::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      // Uses the display name, so for a field number below 20 each request for this cell repeats
      // the city search, and the stored name does not appear.
      text = GetDisplayName();
      break;
    case 2:
      text.Format("%d", m_fieldNumber);
      break;
    default:
      break;
  }
  // The length is 0 both for an unknown column and for a text that is empty.
  return text.GetLength();
}

BOOL CSpot::ReadScenarioRecord(const BYTE* rec) {
  // Checked before Clear, so a missing record leaves the spot as it was.
  if (!rec) return FALSE;
  Clear();
  // The name takes bytes 0 to 6, byte 7 is skipped, and the field and layout numbers follow at 8
  // and 9. Both are unsigned bytes, so a loaded layout number is 0 to 255 and -1 shows that none
  // was read.
  m_name.Read(rec, 0, 7);
  m_fieldNumber = static_cast<int>(GetU8(rec, 8));
  m_layoutNumber = static_cast<int>(GetU8(rec, 9));
  return TRUE;
}

const SenjutsuBattleRow& CSenjutsuBattle::Row() const {
  // Both branches name constants that last for the whole run, so the returned reference stays good
  // even if the id changes later.
  return (m_id >= 0 && m_id < kSenjutsuBattleCount) ? SenjutsuBattleTable[m_id] : kNoneBattleRow;
}

void CSenjutsuBattle::GetDescription(CString& text) const { text = FormatWorldMessage(GetDescriptionId()); }

int CSenjutsuBattle::GetColumnText(int column, CString& text) const {
  text.Empty();
  // The id is the only column with a text; any other leaves the text empty and returns 0.
  if (column == 0) text.Format("%d", m_id);
  return text.GetLength();
}

NenpyouRow CNenpyou::Row() const {
  // Returned by value because the fallback is a temporary, to which a reference would dangle. Year
  // 0, month 0 and message -1 mark an id outside the table.
  return (m_id >= 0 && m_id < kNenpyouCount) ? NenpyouTable[m_id] : NenpyouRow{0, 0, -1};
}

void CNenpyou::GetText(CString& text) const { text = FormatWorldMessage(GetMessageId()); }

int CNenpyou::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      // The text of this column is a date, so it has a number of its own, the date key, where the
      // name column of a spot gives the largest int.
      return GetDateKey();
    case 2:
      return GetYear();
    case 3:
      return GetMonth();
    default:
      return -1;
  }
}

int CNenpyou::GetColumnText(int column, CString& text) const {
  text.Empty();
  switch (column) {
    case 0:
      text.Format("%d", m_id);
      break;
    case 1:
      // Month 0 means that the entry has a year alone, as in the first five rows of NenpyouTable:
      // row 0 gives 155年, while row 5, with month 1, gives 168年1月. Column 3 prints such a month as
      // a plain 0.
      if (GetMonth() == 0)
        text.Format("%d年", GetYear());
      else
        text.Format("%d年%d月", GetYear(), GetMonth());
      break;
    case 2:
      text.Format("%d", GetYear());
      break;
    case 3:
      text.Format("%d", GetMonth());
      break;
    case 4:
      // The event's message exists only as a text; GetColumnValue answers -1 for this column.
      GetText(text);
      break;
    default:
      break;
  }
  return text.GetLength();
}
