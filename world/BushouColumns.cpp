// The officer's list columns, their captions and the name tables that turn
// his codes into words. BushouListColumns is the one column table of the
// officer lists: the list control is built on it and the officer's own
// captions are it with the few changes below. The captions of the skill,
// equipment and troop-kind columns are those kinds' own names. Texts are written as they read: the
// build compiles them as Big5 (BIG5 in this folder's CMakeLists.txt).
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/NewBushou.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// Presents one officer as a row of list cells. The table fixes each column's caption and width,
// GetColumnValue gives a number that ranks the officer in a column, and GetColumnText gives the
// words or digits for the cell. GetColumnText falls back on GetColumnValue for columns without a
// case of their own, and both switch on the row's position here, so moving a row means moving its
// cases and the bit ranges worked out from column numbers. Columns about the player's view, such
// as intimacy or alliance, look up the current player's officer on each call.
const ListColumnDef BushouListColumns[kBushouColumnCount + 1] = {
    {"序號", 5, 1},           // 0
    {"武將ID", 7, 1},         // 1
    {"姓名", 9, 2},           // 2
    {"姓名", 9, 2},           // 3
    {"字", 5, 2},             // 4
    {"拼音2", 11, 2},         // 5
    {"相貌圖形", 5, 1},       // 6
    {"身份", 5, 2},           // 7
    {"出場年份", 7, 1},       // 8
    {"出生年份", 7, 1},       // 9
    {"仕官", 5, 1},           // 10
    {"年齡", 5, 1},           // 11
    {"武力", 5, 1},           // 12
    {"武力", 5, 1},           // 13
    {"武力經驗", 3, 1},       // 14
    {"智力", 5, 1},           // 15
    {"智力", 5, 1},           // 16
    {"智力經驗", 3, 1},       // 17
    {"政治", 5, 1},           // 18
    {"政治", 5, 1},           // 19
    {"政治經驗", 3, 1},       // 20
    {"魅力", 5, 1},           // 21
    {"魅力", 5, 1},           // 22
    {"魅力經驗", 3, 1},       // 23
    {"忠誠", 5, 1},           // 24
    {"行動力", 7, 1},         // 25
    {"將軍位", 9, 2},         // 26
    {"階級", 7, 2},           // 27
    {"俸祿", 4, 1},           // 28
    {"功績", 6, 1},           // 29
    {"名聲", 6, 1},           // 30
    {"士兵", 6, 1},           // 31
    {"訓練", 4, 1},           // 32
    {"兵種", 5, 2},           // 33
    {"兵種旗幟", 10, 2},      // 34
    {"特技旗幟", 10, 2},      // 35
    {"血緣序號", 6, 1},       // 36
    {"雙親武將", 9, 2},       // 37
    {"配合度", 5, 1},         // 38
    {"埋伏期間", 9, 1},       // 39
    {"攏絡期間", 9, 1},       // 40
    {"所在", 5, 2},           // 41
    {"勢力", 9, 2},           // 42
    {"埋伏勢力", 9, 2},       // 43
    {"攏絡勢力", 9, 2},       // 44
    {"玩家", 9, 2},           // 45
    {"下一個武將", 9, 2},     // 46
    {"情義", 5, 1},           // 47
    {"野心", 5, 1},           // 48
    {"冷靜", 5, 1},           // 49
    {"勇猛", 5, 1},           // 50
    {"Dummy", 5, 1},          // 51
    {"性別", 5, 2},           // 52
    {"健康", 5, 2},           // 53
    {"成長", 7, 2},           // 54
    {"壽命", 5, 1},           // 55
    {"謀反", 5, 2},           // 56
    {"獎賞", 5, 2},           // 57
    {"戰略", 3, 2},           // 58
    {"屬下", 5, 2},           // 59
    {"埋伏", 5, 2},           // 60
    {"出征", 5, 2},           // 61
    {"臥底", 5, 2},           // 62
    {"列傳1", 6, 2},          // 63
    {"列傳2", 6, 2},          // 64
    {"最大兵數", 7, 1},       // 65
    {"字", 5, 2},             // 66
    {"寶物", 5, 1},           // 67
    {"數據", 7, 2},           // 68
    {"諜報", 5, 2},           // 69
    {"發明", 5, 2},           // 70
    {"調教", 5, 2},           // 71
    {"商才", 5, 2},           // 72
    {"回射", 5, 2},           // 73
    {"反計", 5, 2},           // 74
    {"回復", 5, 2},           // 75
    {"偵察", 5, 2},           // 76
    {"無雙", 5, 2},           // 77
    {"突擊", 5, 2},           // 78
    {"單挑", 5, 2},           // 79
    {"強行", 5, 2},           // 80
    {"修復", 5, 2},           // 81
    {"水軍", 5, 2},           // 82
    {"火箭", 5, 2},           // 83
    {"亂射", 5, 2},           // 84
    {"煽動", 5, 2},           // 85
    {"神算", 5, 2},           // 86
    {"造謠", 5, 2},           // 87
    {"天文", 5, 2},           // 88
    {"水攻", 5, 2},           // 89
    {"鼓舞", 5, 2},           // 90
    {"謾罵", 5, 2},           // 91
    {"挖牆", 5, 2},           // 92
    {"鬼謀", 5, 2},           // 93
    {"聖痕", 5, 2},           // 94
    {"行動", 5, 2},           // 95
    {"鍛鍊", 5, 2},           // 96
    {"醫術", 5, 2},           // 97
    {"占卜", 5, 2},           // 98
    {"評價", 5, 2},           // 99
    {"富豪", 5, 2},           // 100
    {"弓", 5, 2},             // 101
    {"藤甲", 5, 2},           // 102
    {"騎馬", 5, 2},           // 103
    {"馬鎧", 5, 2},           // 104
    {"鐵甲", 5, 2},           // 105
    {"弩", 5, 2},             // 106
    {"連弩", 5, 2},           // 107
    {"井闌", 5, 2},           // 108
    {"霹靂車", 5, 2},         // 109
    {"火炮", 5, 2},           // 110
    {"象", 5, 2},             // 111
    {"木獸", 5, 2},           // 112
    {"蒙衝", 5, 2},           // 113
    {"樓船", 5, 2},           // 114
    {"步兵", 5, 2},           // 115
    {"藤甲兵", 5, 2},         // 116
    {"騎兵", 5, 2},           // 117
    {"鐵騎兵", 5, 2},         // 118
    {"弩兵", 5, 2},           // 119
    {"井闌", 5, 2},           // 120
    {"霹靂車", 5, 2},         // 121
    {"象兵", 5, 2},           // 122
    {"戰略傾向", 15, 2},      // 123
    {"人物傾向", 17, 2},      // 124
    {"同袍", 5, 2},           // 125
    {"同盟", 5, 2},           // 126
    {"親密", 4, 1},           // 127
    {"前一個命令", 4, 1},     // 128
    {"單挑特技", 7, 1},       // 129
    {"身份", 5, 2},           // 130
    {"稱號", 17, 2},          // 131
    {"親密", 7, 1},           // 132
    {"知名度", 2, 1},         // 133
    {"討厭的武將", 9, 2},     // 134
    {"虎", 3, 2},             // 135
    {"姓", 5, 2},             // 136
    {"所持金", 8, 1},         // 137
    {"討厭的期間", 4, 1},     // 138
    {"姓名", 19, 2},          // 139
    {"姓名", 9, 2},           // 140
    {"恢復行動", 4, 1},       // 141
    {"評價", 6, 1},           // 142
    {"將軍", 4, 2},           // 143
    {"出征次數", 4, 1},       // 144
    {"戰鬥勝利", 4, 1},       // 145
    {"戰鬥失敗", 4, 1},       // 146
    {"敵俘虜數", 4, 1},       // 147
    {"敵俘虜數", 4, 1},       // 148
    {"單挑勝利", 4, 1},       // 149
    {"單挑失敗", 4, 1},       // 150
    {"單挑平手", 4, 1},       // 151
    {"消滅老虎數", 4, 1},     // 152
    {"武術大會優勝", 4, 1},   // 153
    {"漢詩大會優勝", 4, 1},   // 154
    {"稱號序號", 5, 1},       // 155
    {"算法01", 3, 1},         // 156
    {"算法02", 3, 1},         // 157
    {"算法03", 3, 1},         // 158
    {"算法04", 3, 1},         // 159
    {"算法05", 3, 1},         // 160
    {"算法06", 3, 1},         // 161
    {"算法07", 3, 1},         // 162
    {"算法08", 3, 1},         // 163
    {"算法09", 3, 1},         // 164
    {"算法10", 3, 1},         // 165
    {"算法11", 3, 1},         // 166
    {"算法12", 3, 1},         // 167
    {"算法13", 3, 1},         // 168
    {"算法14", 3, 1},         // 169
    {"算法15", 3, 1},         // 170
    {"算法16", 3, 1},         // 171
    {"算法17", 3, 1},         // 172
    {"算法18", 3, 1},         // 173
    {"算法19", 3, 1},         // 174
    {"算法20", 3, 1},         // 175
    {"編輯", 3, 2},           // 176
    {"史實", 3, 2},           // 177
    {"", 0, 0},
};

namespace {
// Where the officer's own caption table differs from the list control's.
struct OwnCaption {
  // Index into BushouListColumns. A column should appear once in the changes, because OwnChange
  // stops at the first match.
  int column;
  const char* caption;  // null: same caption
  int width;            // 0: same width
};
// Either half of an entry may be left out. Column 28 keeps its caption and goes from width 4 to 5,
// while column 5 takes a new caption and keeps width 11.
const OwnCaption kOwnCaptionChanges[] = {
    {5, "拼音1", 0},     {28, nullptr, 5},                          //
    {34, "兵種標誌", 0}, {35, "特技標誌", 0},    {42, nullptr, 5},  //
    {62, "攏絡", 0},     {65, nullptr, 9},                          //
    {125, nullptr, 3},                                              //
    {126, nullptr, 3},                                              //
    {132, nullptr, 6},                                              //
    {143, "將軍位", 4},  {147, "敵人擄獲數", 0},
};

// Indexed directly by the stored status code, so the order must follow the codes. GetColumnValue
// also relies on it: lower codes rank higher there.
const char* const kStatusNames[8] = {
    "君主", "太守", "軍師", "一般", "在野", "未發現", "待命", "死亡",
};
// Same order as the captions of columns 115 to 122, where troop kind n is tested as bit n.
// Reordering one without the other would make name and column disagree.
const char* const kHeikaNames[8] = {
    "步兵", "藤甲兵", "騎兵", "鐵騎兵", "弩兵", "井闌", "霹靂車", "象兵",
};
const char* const kGrowthNames[8] = {
    "猛將型", "智力型", "政治型", "魅力型", "將軍型", "軍師型", "萬能型", "平凡型",
};
const char* const kStrategyTendencyNames[7] = {
    "漠不關心型", "內政型", "平衡型", "平衡好戰型", "軍備型", "謀略型", "私欲型",
};
const char* const kPersonnelTendencyNames[4] = {
    "重視能力型",
    "重視名聲型",
    "漠視道德型",
    "隨機型",
};

// The largest int, returned by GetColumnValue for columns that hold only a name. Each of those
// needs its own case in GetColumnText, or the fallback there would print 2147483647 in the cell.
constexpr int kText = 0x7FFFFFFF;

// N is deduced from the array, so the bound follows the table when names are added. A code outside
// it, such as 8 in a table of eight or a negative one, gives an empty string instead of a read
// past the end.
template <int N>
const char* Pick(const char* const (&table)[N], int code) {
  return (code >= 0 && code < N) ? table[code] : "";
}

// Linear search through the few changes. Null means the column is the same in both tables, and the
// pointer otherwise refers to static data that the caller need not free.
const OwnCaption* OwnChange(int column) {
  for (const OwnCaption& c : kOwnCaptionChanges)
    if (c.column == column) return &c;
  return nullptr;
}

// Without a game document the answer is NoneBushou() and not null, so the column code tests it
// with IsValidBushou before using it.
CBushou* CurrentPlayerBushou() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetCurrentPlayerBushou() : NoneBushou();
}

// The user-data slot read as a general title: only a slot that points at
// one of the titles counts, so a number stored there is never followed.
const CShougun* UserTitle(const void* data) {
  if (!data) return nullptr;
  // Only addresses are compared, so the slot's content is not read even when it holds a plain
  // number cast to a pointer.
  for (int i = 0; i < kShougunCount; ++i) {
    CShougun* t = DocShougun(i);
    // Matching an address is not enough: a title that is itself not valid reads as no title.
    if (t == data) return IsValidShougun(t) ? t : nullptr;
  }
  return nullptr;
}

// Without a valid game record nothing is hidden. Only the texts of loyalty and intimacy ask this;
// GetColumnValue does not consult it and returns the number either way.
bool ValuesHidden() {
  CGameRecord* r = DocGameRecord();
  return IsValidGameRecord(r) && r->IsValuesHidden();
}
}  // namespace

// The range test comes before the table is indexed and also keeps out the blank closing row. A
// change that carries only a width has a null caption, so column 28 still reads 俸祿 here.
const char* ColumnCaption(int column) {
  if (column < 0 || column >= kBushouColumnCount) return "未設定";
  const OwnCaption* c = OwnChange(column);
  return (c && c->caption) ? c->caption : BushouListColumns[column].caption;
}

// Mirrors ColumnCaption with 0 as the mark for no change: column 28 gives 5 from the changes,
// column 5 gives 11 from the shared table. A change therefore cannot set a width of zero.
int ColumnWidth(int column) {
  if (column < 0 || column >= kBushouColumnCount) return 0;
  const OwnCaption* c = OwnChange(column);
  return (c && c->width) ? c->width : BushouListColumns[column].width;
}

const char* StatusName(int status) { return Pick(kStatusNames, status); }
const char* HeikaName(int kind) { return Pick(kHeikaNames, kind); }
const char* GrowthName(int growth) { return Pick(kGrowthNames, growth); }
const char* StrategyTendencyName(int t) { return Pick(kStrategyTendencyNames, t); }
const char* PersonnelTendencyName(int t) { return Pick(kPersonnelTendencyNames, t); }

// Message ids come in blocks of 50 persons, each block starting at a multiple of 1000, with the
// top bit set on all of them. A person outside 0 to 549 gets the top bit alone, which is message
// number 0.
DWORD RetsudenMessageId(int person) {
  if (person < 0 || person > 549) return 0x80000000u;
  // Person 0 gives 1000, person 49 gives 1049 and person 50 starts the next block at 2000. The
  // last one, 549, gives 1000 * 11 + 49 = 11049.
  return 0x80000000u | static_cast<DWORD>(1000 * (person / 50 + 1) + person % 50);
}

// An unknown column is not an error here: the text becomes 未設定 and its length is returned.
int CBushou::GetColumnName(int column, CString& text) const {
  text = ColumnCaption(column);
  return text.GetLength();
}

// This and the next four hand the officer's code to the table lookups above, so a code without a
// name comes back as an empty string, not null.
const char* CBushou::GetStatusName() const { return StatusName(m_status); }
const char* CBushou::GetHeikaName() const { return HeikaName(m_troopKind); }
const char* CBushou::GetGrowthName() const { return GrowthName(GetGrowthType()); }
const char* CBushou::GetStrategyTendencyName() const { return StrategyTendencyName(GetStrategyTendency()); }
const char* CBushou::GetPersonnelTendencyName() const { return PersonnelTendencyName(GetPersonnelTendency()); }

// Any stored value outside 0 to 619 counts as unset. Once an id in that range is stored, later
// calls change nothing.
void CBushou::SetPersonIdIfUnset(int id) {
  if (m_personId < 0 || m_personId > 619) m_personId = id;
}

// The biography has two sources: a message chosen by m_personId for historical officers, and a
// record chosen by m_id for made ones. The text is emptied first, so a FALSE answer leaves no
// older text behind.
BOOL CBushou::GetRetsuden(CString& text) const {
  text.Empty();
  if (IsHistorical()) {
    text = FormatWorldMessage(static_cast<int>(RetsudenMessageId(m_personId)));
    return TRUE;
  }
  CNewBushou* rec = DocNewBushou(m_id - 520);
  // Made officers start at id 520, which maps to record 0. Both tests count: a lower id has no
  // record of its own, and a record that exists may still not be valid.
  if (m_id >= 520 && IsValidNewBushou(rec)) {
    rec->GetText(text);
    return TRUE;
  }
  return FALSE;
}

// Historical officers are refused because their text comes from the messages. The record is only
// compared with NoneNewBushou(), so one that GetRetsuden would not yet accept as valid can already
// receive its text.
BOOL CBushou::SetNewBushouRetsuden(const char* text) {
  if (IsHistorical() || !text) return FALSE;
  CNewBushou* rec = DocNewBushou(m_id - 520);
  if (rec == NoneNewBushou()) return FALSE;
  // The length is measured against a limit of 150 before copying, so the record is handed a
  // shortened copy and the caller's text stays as it was.
  CString cut(text, Big5FieldLength(text, 150));
  rec->SetText(cut);
  return TRUE;
}

// Gives a number for ranking, which often differs from what the cell shows. Single columns are
// settled in the switch; the rest break out of it to the range tests below, and a column that
// matches nothing ends at -1.
int CBushou::GetColumnValue(int column) const {
  CBushou* cur = CurrentPlayerBushou();
  // ownForce needs both service and a valid force. The cases below use the pair to tell a free
  // officer from one who serves but has no valid force.
  const bool serving = IsServing() != 0, ownForce = serving && IsValidKunshu(m_kunshu);
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return m_personId;
    case 2:
    case 3:
    case 4:
    case 5:
    case 66:
    case 131:
    case 136:
    case 139:
    case 140:
      return kText;
    case 6:
      return m_face;
    case 7:
      // Turned round so that code 0 ranks highest: status 0 gives 8 and status 7 gives 1.
      return 8 - m_status;
    case 8:
      return m_debutYear;
    case 9:
      return m_birthYear;
    case 10:
      // A lord gets a fixed 101 instead of a count of years. Officers not in service and those
      // without a valid force both give 0.
      return IsKunshu() ? 101 : !serving ? 0 : ownForce ? GetServiceYears() : 0;
    case 11:
      return GetAge();
    case 24:
      // Besides the lord's fixed 101 there are two marks for no loyalty: -2 when not in service,
      // -1 when serving without a valid force, so the two groups stay apart in a ranking.
      return IsKunshu() ? 101 : !serving ? -2 : ownForce ? GetLoyalty() : -1;
    case 25:
      return m_actionPoints;
    case 26:
      // Low title ids rank high: id 0 gives 50, id 12 gives 38, and ids from 50 up are held at 0.
      // No title gives -1 and so stays below every title.
      return IsValidShougun(m_shougun) ? MaxInt(50 - m_shougun->GetId(), 0) : -1;
    case 27:
      return IsKunshu() ? 101 : ownForce ? GetGrade() : -1;
    case 28:
      return IsKunshu() || !ownForce ? 0 : m_salary;
    case 29:
      // A lord has no merit to compare, so he gets the constant 60001, and officers without a
      // force get -1.
      return IsKunshu() ? 60001 : ownForce ? GetMerit() : -1;
    case 30:
      return m_fame;
    case 31:
      return m_soldiers;
    case 32:
      return GetTraining();
    case 33:
      return m_troopKind;
    case 34:
      return static_cast<int>(m_heikaFlags);
    case 35:
      return static_cast<int>(m_skills);
    case 36:
      return m_bloodline;
    case 37:
      return IsValidBushou(GetParent()) ? m_parentId : -1;
    case 38:
      // Also turned round and held at zero: a stored 40 gives 110, and 150 or more gives 0.
      // GetColumnText prints the stored number itself.
      return MaxInt(150 - m_compatibility, 0);
    case 39:
    case 40: {
      CKunshu* k = column == 39 ? m_sleeperKunshu : m_lobbyKunshu;
      CKunshu* mine = IsValidBushou(cur) ? cur->GetKunshu() : NoneKunshu();
      // The months count only when the force is the current player's own; another force's plans
      // give 0. The force is tested for validity first because mine is NoneKunshu() when there is
      // no current officer, and an unset force must not match that.
      return (IsValidKunshu(k) && k == mine) ? (column == 39 ? m_sleeperMonths : m_lobbyMonths) : 0;
    }
    case 41:
      return ColumnRefKey(m_toshi, IsValidToshi(m_toshi), 54);
    case 42:
      return ColumnRefKey(m_kunshu, IsValidKunshu(m_kunshu), 54);
    case 43:
      return ColumnRefKey(m_sleeperKunshu, IsValidKunshu(m_sleeperKunshu), 54);
    case 44:
      return ColumnRefKey(m_lobbyKunshu, IsValidKunshu(m_lobbyKunshu), 54);
    case 45:
      return IsPlayer() ? 1 : 0;
    case 46:
      return ColumnRefKey(m_next, IsValidBushou(m_next), 620);
    case 47:
      return GetDuty();
    case 48:
      return GetAmbition();
    case 49:
      return GetCalm();
    case 50:
      return GetBravery();
    case 51:
      return 0;
    case 52:
      return IsFemale() ? 1 : 0;
    case 53:
      return GetHealth();
    case 54:
      return GetGrowthType();
    case 55:
      return GetLifespan();
    case 56:
      return IsRebelling() ? 1 : 0;
    case 57:
      return IsRewarded() ? 1 : 0;
    case 58:
      return IsActionLocked() ? 0 : 1;
    case 59:
      return GetSubordinateValue();
    case 60:
      return IsSleeper() ? 1 : 0;
    case 61:
      return IsOnCampaign() ? 1 : 0;
    case 62:
      return IsLobbied() ? 1 : 0;
    case 63:
    case 64:
      return 0;
    case 65:
      return GetMaxSoldiers();
    case 67:
      return CountItems();
    case 68:
      return static_cast<int>(reinterpret_cast<std::intptr_t>(GetUserData()));
    case 123:
      return GetStrategyTendency();
    case 124:
      return GetPersonnelTendency();
    case 125:
      // Three answers: 1 and 0 for yes and no, and -1 when there is no current officer to compare
      // with. The text of that last case stays empty.
      return IsValidBushou(cur) ? (IsSameKunshu(cur) ? 1 : 0) : -1;
    case 126:
      return IsValidBushou(cur) ? (IsAlliedWith(cur) ? 1 : 0) : -1;
    case 127:
    case 132:
      // The current officer himself gets 50000 instead of a lookup. Columns 127 and 132 share this
      // raw number, though their texts differ.
      return !IsValidBushou(cur) ? -1 : cur == this ? 50000 : GetIntimacyRaw(cur);
    case 128:
      return m_previousCommand;
    case 129:
      return static_cast<int>(m_duelSkills);
    case 130:
      // A waiting officer with an id from 520 up ranks as if he were 在野: that status is code 4,
      // and 18 - 4 is the 14 given here. GetColumnText makes the same exchange, so rank and word
      // agree.
      return (IsWaiting() && m_id >= 520) ? 14 : 18 - m_status;
    case 133:
      return GetRenown();
    case 134:
      return ColumnRefKey(m_disliked, IsValidBushou(m_disliked), 620);
    case 135:
      return HasTigerMark() ? 1 : 0;
    case 137:
      return GetGold();
    case 138:
      return m_dislikeMonths;
    case 141:
      return GetActionRecovery();
    case 142:
      return GetTaishuValue();
    case 143: {
      const CShougun* t = UserTitle(GetUserData());
      // GetUserData can hold something other than a title, and UserTitle then gives null and the
      // column -1.
      return t ? t->GetId() : -1;
    }
    case 144:
      return GetCampaignCount();
    case 145:
      return GetBattleWins();
    case 146:
      return GetBattleLosses();
    case 147:
      return GetCaptives();
    case 148:
      return GetCaptives2();
    case 149:
      return GetIkkiWins();
    case 150:
      return GetIkkiLosses();
    case 151:
      return GetIkkiDraws();
    case 152:
      return GetTigersKilled();
    case 153:
      return m_tournamentWins;
    case 154:
      return m_poetryWins;
    case 155:
      return GetShougouIndex();
    case 176:
      return IsHistorical() ? static_cast<int>(reinterpret_cast<std::intptr_t>(GetUserData())) : -1;
    case 177:
      return IsHistorical() ? 1 : 0;
    default:
      break;
  }
  // Four abilities take three columns each: value in use, base value, experience. Column 17 gives
  // (17 - 12) / 3 = 1 and remainder 2, so it reads m_experience[1].
  if (column >= 12 && column <= 23) {
    const int a = (column - 12) / 3;
    switch ((column - 12) % 3) {
      case 0:
        return InUse(a);  // as stored: an ill officer's war shows uncut by his illness
      case 1:
        return m_baseAbility[a];
      default:
        return m_experience[a];
    }
  }
  // The column's distance from 69 is the bit number, so column 69 tests bit 0 and column 100 tests
  // bit 31. The constant is unsigned because bit 31 does not fit a signed int.
  if (column >= 69 && column <= 100) return HasSkill(1u << (column - 69)) ? 1 : 0;
  if (column >= 101 && column <= 114) return HasSoubi(1u << (column - 101)) ? 1 : 0;
  // Column 117 gives bit 2, the third troop kind, 騎兵. The equipment columns above work the same
  // way from 101.
  if (column >= 115 && column <= 122) return CanUseHeika(1u << (column - 115)) ? 1 : 0;
  return -1;
}

// Builds the cell's text and returns its length. Columns whose ranking number is a constant or
// turned round are written out in their own cases, and the rest are printed from GetColumnValue in
// the default.
int CBushou::GetColumnText(int column, CString& text) const {
  text.Empty();
  // Columns 156 to 175 have no value, so without this test the default would print -1 in them. The
  // text is already empty at this point, which makes 0 the right length.
  if (column == 51 || (column >= 156 && column <= 175) || column < 0 || column >= kBushouColumnCount) return 0;
  CBushou* cur = CurrentPlayerBushou();
  const bool serving = IsServing() != 0, ownForce = serving && IsValidKunshu(m_kunshu);
  // These helpers write into the caller's text. The two for names test validity first, so an unset
  // officer or force shows its filler and not whatever name the none object carries.
  auto yesNo = [&](bool v) { text = v ? kTextYes : kTextNo; };
  auto nameOr = [&](const CBushou* b, const char* none) { text = IsValidBushou(b) ? b->GetName() : none; };
  auto forceOr = [&](const CKunshu* k) { text = IsValidKunshu(k) ? k->GetName() : kTextDash4; };
  switch (column) {
    case 2:
      text = GetName();
      break;
    case 3:
      text = m_azana.IsEmpty() ? GetName() : GetNameWithAzana();
      break;
    case 4:
      text = GetAzana();
      break;
    case 5:
      text = GetReading();
      break;
    case 7:
      text = GetStatusName();
      break;
    case 10:
      // The fixed 101 and 0 that GetColumnValue returns are only for ranking, so the same
      // conditions are tested again here and turned into dashes.
      if (ownForce && !IsKunshu())
        text.Format("%d", GetServiceYears());
      else
        text = "---";
      break;
    case 11:
      // Only the text treats the dead differently; the ranking number still comes from GetAge.
      if (IsDead())
        text = "---";
      else
        text.Format("%d", GetAge());
      break;
    case 24:
      if (ValuesHidden() || IsKunshu() || !ownForce)
        text = "---";
      else
        text.Format("%d", GetLoyalty());
      break;
    case 26:
      if (IsValidShougun(m_shougun))
        text.Format("%s將軍", m_shougun->GetName());
      else
        text = kTextDash4;
      break;
    case 27:
      text = GetGradeName();
      break;
    case 28:
      if (ownForce && !IsKunshu())
        text.Format("%d", m_salary);
      else
        text = "---";
      break;
    case 29:
      if (ownForce && !IsKunshu())
        text.Format("%d", GetMerit());
      else
        text = "-----";
      break;
    case 32:
      if (m_soldiers <= 0)
        text = "---";
      else
        text.Format("%d", GetTraining());
      break;
    case 33:
      text = GetHeikaName();
      break;
    case 34:
      // The flag sets are printed in hexadecimal, padded with zeros: a value of 5 shows as 0005
      // here and the skills always fill eight digits.
      text.Format("%04x", m_heikaFlags);
      break;
    case 35:
      text.Format("%08x", m_skills);
      break;
    case 37:
      nameOr(GetParent(), kTextDash4);
      break;
    case 38:
      text.Format("%d", m_compatibility);
      break;
    case 39:
    case 40:
      // Goes through GetColumnValue so that the months of another force's plan show as 0, as they
      // rank.
      text.Format("%d", GetColumnValue(column));
      break;
    case 41:
      text = IsValidToshi(m_toshi) ? m_toshi->GetName() : kTextDash2;
      break;
    case 42:
      forceOr(m_kunshu);
      break;
    case 43:
      forceOr(m_sleeperKunshu);
      break;
    case 44:
      forceOr(m_lobbyKunshu);
      break;
    case 46:
      nameOr(m_next, kTextDash4);
      break;
    case 52:
      text = IsFemale() ? kTextFemale : kTextMale;
      break;
    case 53:
      text = GetHealthName();
      break;
    case 54:
      text = GetGrowthName();
      break;
    case 58:
      text = IsActionLocked() ? kTextDone : kTextUndone;
      break;
    case 63:
    case 64:
      text = kTextNo;
      break;
    case 66:
      // Column 66 fills the cell with GetSei() when there is no azana, while column 4 shows only
      // what GetAzana() gives.
      text = m_azana.IsEmpty() ? GetSei() : GetAzana();
      break;
    case 123:
      text = GetStrategyTendencyName();
      break;
    case 124:
      text = GetPersonnelTendencyName();
      break;
    case 125:
    case 126:
      // Without a current officer the cell stays empty, because a plain no would claim a
      // comparison that was not made.
      if (IsValidBushou(cur)) yesNo(GetColumnValue(column) == 1);
      break;
    case 127:
      // The officer himself shows dashes, so the 50000 he ranks with is not printed. This column
      // prints GetIntimacy; column 132 has the same conditions but prints the raw number.
      if (ValuesHidden() || !IsValidBushou(cur) || cur == this)
        text = "---";
      else
        text.Format("%d", GetIntimacy(cur));
      break;
    case 129:
      text.Format("%04x", m_duelSkills);
      break;
    case 130:
      text = (IsWaiting() && m_id >= 520) ? StatusName(STATUS_ZAIYA) : GetStatusName();
      break;
    case 131:
      text = GetTitleOrName();
      break;
    case 132:
      if (ValuesHidden() || !IsValidBushou(cur) || cur == this)
        text = "-----";
      else
        text.Format("%d", GetIntimacyRaw(cur));
      break;
    case 134:
      nameOr(m_disliked, kTextDash4);
      break;
    case 136:
      text = GetSei();
      break;
    case 139:
      if (IsValidShougun(m_shougun))
        text.Format("%s將軍%s", m_shougun->GetName(), GetName());
      else
        text = GetName();
      break;
    case 140:
      if (IsValidShougun(m_shougun))
        text.Format("%s將軍", m_shougun->GetName());
      else
        text = GetName();
      break;
    case 143:
      if (const CShougun* t = UserTitle(GetUserData())) text = t->GetName();
      break;
    case 176:
      // The mark has meaning for historical officers only: any non-null user data reads as done.
      // Made officers show a dash and rank at -1.
      if (IsHistorical())
        text = GetUserData() ? kTextDone : kTextUndone;
      else
        text = kTextDash1;
      break;
    default:
      // Yes or no columns are those whose value is 0 or 1, and comparing with 1 makes anything
      // else read as no. A new flag column must be added to this condition, or it prints as a
      // digit.
      if (column == 45 || column == 56 || column == 57 || (column >= 60 && column <= 62) || column == 135 ||
          column == 177 || (column >= 69 && column <= 122))
        yesNo(GetColumnValue(column) == 1);
      else
        text.Format("%d", GetColumnValue(column));
      break;
  }
  return text.GetLength();
}
