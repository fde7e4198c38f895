// The column tables of the game's lists: for each kind of row the caption,
// width in 8-pixel cells and alignment of every column id the objects
// understand, then the tabs that group them and the default first column.
// The last row of every table is an end row that is never shown. The officer,
// force, treasure and rank lists show the entities' own column tables, so a
// column's header and width are written in one place.
// Texts are written as they read: the build compiles them as Big5 (BIG5 in
// this folder's CMakeLists.txt).
#include "ui/GameListCtrl.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"

namespace {
// Alignment codes for the third field of a column row. The numbers equal the Windows list-view
// codes LVCFMT_LEFT (0), LVCFMT_RIGHT (1) and LVCFMT_CENTER (2), so they are data and not free to
// renumber.
constexpr int L = 0, R = 1, C = 2;
}  // namespace

// A reference, not a copy, so there is one set of rows to edit. The bound is part of the type: if
// BushouListColumns gains or loses a row, this line stops compiling until 179 is changed too.
// Without the end row, ids run from 0 to 177.
const ListColumnDef (&kBushouColumns)[179] = BushouListColumns;
// Each byte is a column id, that is, a row position in kBushouColumns, in an order chosen by hand
// rather than by number. An id may stand in more than one tab: 42, 41, 7 and 27 are in this one
// and the next.
const BYTE kBushouTab0Ids[] = {42, 41, 7, 24, 28, 27, 29, 58, 10};
const BYTE kBushouTab1Ids[] = {42, 41, 7, 27, 26, 31, 32};
const BYTE kBushouTab2Ids[] = {127, 12, 15, 18, 21, 30, 53, 11, 52, 67};
// Sixteen consecutive ids, 69 to 84; kBushouTab4Ids carries on at 85 and ends at 100, so a column
// inserted early in that range moves both tabs.
const BYTE kBushouTab3Ids[] = {69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84};
const BYTE kBushouTab4Ids[] = {85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
const BYTE kBushouTab5Ids[] = {115, 116, 117, 118, 119, 120, 121, 122};
const BYTE kBushouTab6Ids[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114};
// The first number of a row is the length of its id array, which has no end mark of its own.
// Change the two together: a count too high would take in bytes beyond the array, and one too low
// would drop its last columns. The 9, for example, goes with the nine ids of kBushouTab0Ids.
const ListTabDef kBushouTabs[7] = {
    {9, kBushouTab0Ids, "狀態"},    {7, kBushouTab1Ids, "軍事"},    {10, kBushouTab2Ids, "個人"},
    {16, kBushouTab3Ids, "特技１"}, {16, kBushouTab4Ids, "特技２"}, {8, kBushouTab5Ids, "可能兵種"},
    {14, kBushouTab6Ids, "裝備"},
};
// Seven tabs, then id 2 as the default first column. None of the seven tabs lists id 2, so the set
// names it only here.
const ListTabSet kBushouTabSet = {7, kBushouTabs, 2};

// A column's id is its position; the trailing numbers are comments that nothing checks. A row
// added before id 52 would turn the 52 in kNewBushouTab0Ids from 健康 into 性別. The bound is 175 ids
// plus the end row: too many rows fail to compile, but with too few the compiler quietly fills the
// rest with zeroed rows. Captions are no key either: 評價 is id 98, centred in 5 cells, and also id
// 141, right-aligned in 6.
const ListColumnDef kNewBushouColumns[176] = {
    {"序號", 5, R},          // 0
    {"武將ID", 7, R},        // 1
    {"姓名", 9, C},          // 2
    {"姓名", 9, C},          // 3
    {"字", 5, C},            // 4
    {"相貌圖形", 5, R},      // 5
    {"身份", 5, C},          // 6
    {"出場年份", 7, R},      // 7
    {"出生年份", 7, R},      // 8
    {"仕官", 5, R},          // 9
    {"年齡", 5, R},          // 10
    {"武力", 5, R},          // 11
    {"武力", 5, R},          // 12
    {"武力經驗", 11, R},     // 13
    {"智力", 5, R},          // 14
    {"智力", 5, R},          // 15
    {"智力經驗", 11, R},     // 16
    {"政治", 5, R},          // 17
    {"政治", 5, R},          // 18
    {"政治經驗", 11, R},     // 19
    {"魅力", 5, R},          // 20
    {"魅力", 5, R},          // 21
    {"魅力經驗", 11, R},     // 22
    {"忠誠", 5, R},          // 23
    {"行動力", 7, R},        // 24
    {"將軍位", 9, C},        // 25
    {"階級", 7, C},          // 26
    {"俸祿", 4, R},          // 27
    {"功績", 6, R},          // 28
    {"名聲", 6, R},          // 29
    {"士兵", 6, R},          // 30
    {"訓練", 4, R},          // 31
    {"兵種", 5, C},          // 32
    {"兵種標幟", 10, C},     // 33
    {"特技標幟", 10, C},     // 34
    {"血緣序號", 6, R},      // 35
    {"雙親武將", 9, C},      // 36
    {"配合度", 5, R},        // 37
    {"埋伏期間", 9, R},      // 38
    {"攏絡期間", 9, R},      // 39
    {"所在", 5, C},          // 40
    {"勢力", 9, C},          // 41
    {"埋伏勢力", 9, C},      // 42
    {"攏絡勢力", 9, C},      // 43
    {"玩家", 9, C},          // 44
    {"下一個武將", 9, C},    // 45
    {"情義", 5, R},          // 46
    {"野心", 5, R},          // 47
    {"冷靜", 5, R},          // 48
    {"勇猛", 5, R},          // 49
    {"DUMMY", 5, R},         // 50 DUMMY
    {"性別", 5, R},          // 51
    {"健康", 5, C},          // 52
    {"成長", 7, C},          // 53
    {"壽命", 5, R},          // 54
    {"謀反", 5, C},          // 55
    {"獎賞", 5, C},          // 56
    {"戰略", 3, C},          // 57
    {"屬下", 5, C},          // 58
    {"埋伏", 5, C},          // 59
    {"出征", 5, C},          // 60
    {"攏絡", 5, C},          // 61
    {"列傳1", 6, C},         // 62
    {"列傳2", 6, C},         // 63
    {"最大兵數", 7, R},      // 64
    {"字", 5, C},            // 65
    {"寶物", 5, R},          // 66
    {"數據", 7, C},          // 67
    {"諜報", 5, C},          // 68
    {"發明", 5, C},          // 69
    {"調教", 5, C},          // 70
    {"商才", 5, C},          // 71
    {"回射", 5, C},          // 72
    {"反計", 5, C},          // 73
    {"回復", 5, C},          // 74
    {"偵察", 5, C},          // 75
    {"無雙", 5, C},          // 76
    {"突擊", 5, C},          // 77
    {"單挑", 5, C},          // 78
    {"強行", 5, C},          // 79
    {"修復", 5, C},          // 80
    {"水軍", 5, C},          // 81
    {"火箭", 5, C},          // 82
    {"亂射", 5, C},          // 83
    {"煽動", 5, C},          // 84
    {"神算", 5, C},          // 85
    {"造謠", 5, C},          // 86
    {"天文", 5, C},          // 87
    {"水攻", 5, C},          // 88
    {"鼓舞", 5, C},          // 89
    {"謾罵", 5, C},          // 90
    {"挖牆", 5, C},          // 91
    {"鬼謀", 5, C},          // 92
    {"聖痕", 5, C},          // 93
    {"行動", 5, C},          // 94
    {"鍛鍊", 5, C},          // 95
    {"醫術", 5, C},          // 96
    {"占卜", 5, C},          // 97
    {"評價", 5, C},          // 98
    {"富豪", 5, C},          // 99
    {"弓", 5, C},            // 100
    {"藤甲", 5, C},          // 101
    {"騎馬", 5, C},          // 102
    {"馬鎧", 5, C},          // 103
    {"鐵甲", 5, C},          // 104
    {"弩", 5, C},            // 105
    {"連弩", 5, C},          // 106
    {"井闌", 5, C},          // 107
    {"霹靂車", 5, C},        // 108
    {"火炮", 5, C},          // 109
    {"象", 5, C},            // 110
    {"木獸", 5, C},          // 111
    {"蒙衝", 5, C},          // 112
    {"樓船", 5, C},          // 113
    {"步兵", 5, C},          // 114
    {"藤甲兵", 5, C},        // 115
    {"騎兵", 5, C},          // 116
    {"鐵騎兵", 5, C},        // 117
    {"弩兵", 5, C},          // 118
    {"井闌", 5, C},          // 119
    {"霹靂車", 5, C},        // 120
    {"象兵", 5, C},          // 121
    {"戰略傾向", 15, C},     // 122
    {"人物傾向", 17, C},     // 123
    {"同袍", 5, C},          // 124
    {"同盟", 5, C},          // 125
    {"親密", 4, R},          // 126
    {"前一個命令", 4, R},    // 127
    {"單挑特技", 7, R},      // 128
    {"身份", 5, C},          // 129
    {"稱號", 17, C},         // 130
    {"親密", 7, R},          // 131
    {"知名度", 2, R},        // 132
    {"討厭的武將", 9, C},    // 133
    {"虎", 3, C},            // 134
    {"姓", 5, C},            // 135
    {"所持金", 8, R},        // 136
    {"討厭的期間", 4, R},    // 137
    {"姓名", 19, C},         // 138
    {"姓名", 9, C},          // 139
    {"恢復行動", 4, R},      // 140
    {"評價", 6, R},          // 141
    {"將軍", 4, C},          // 142
    {"出征次數", 4, R},      // 143
    {"戰鬥勝利", 4, R},      // 144
    {"戰鬥失敗", 4, R},      // 145
    {"敵捕獲數", 4, R},      // 146
    {"敵俘虜數", 4, R},      // 147
    {"單挑勝利", 4, R},      // 148
    {"單挑失敗", 4, R},      // 149
    {"單挑平手", 4, R},      // 150
    {"消滅老虎數", 4, R},    // 151
    {"武術大會優勝", 4, R},  // 152
    {"漢詩大會優勝", 4, R},  // 153
    {"稱號序號", 5, R},      // 154
    {"算法01", 3, R},        // 155
    {"算法02", 3, R},        // 156
    {"算法03", 3, R},        // 157
    {"算法04", 3, R},        // 158
    {"算法05", 3, R},        // 159
    {"算法06", 3, R},        // 160
    {"算法07", 3, R},        // 161
    {"算法08", 3, R},        // 162
    {"算法09", 3, R},        // 163
    {"算法10", 3, R},        // 164
    {"算法11", 3, R},        // 165
    {"算法12", 3, R},        // 166
    {"算法13", 3, R},        // 167
    {"算法14", 3, R},        // 168
    {"算法15", 3, R},        // 169
    {"算法16", 3, R},        // 170
    {"算法17", 3, R},        // 171
    {"算法18", 3, R},        // 172
    {"算法19", 3, R},        // 173
    {"算法20", 3, R},        // 174
    {"", 0, L},
};
// These ids count rows of kNewBushouColumns and cannot be exchanged with the officer tabs' ids.
// The troop types, for instance, are 114 to 121 in this table, while kBushouTab5Ids uses 115 to
// 122, and 122 here is 戰略傾向.
const BYTE kNewBushouTab0Ids[] = {12, 15, 18, 21, 52, 11};
const ListTabDef kNewBushouTabs[1] = {
    {6, kNewBushouTab0Ids, "新武將"},
};
// Id 2, the default first column, is 姓名, 9 cells or 72 pixels wide.
const ListTabSet kNewBushouTabSet = {1, kNewBushouTabs, 2};

// Fifty-one rows give ids 0 to 49 and the end row at 50, which no tab may name.
const ListColumnDef (&kItemColumns)[51] = ItemListColumns;
// A tab need not cover a run: this one takes 2, skips 3 to 7 and goes on with 8 to 11. Ids left
// out, such as 12 and 13, stay in the table but are in no item tab.
const BYTE kItemTab0Ids[] = {2, 8, 9, 10, 11};
const BYTE kItemTab1Ids[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
const BYTE kItemTab2Ids[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
const ListTabDef kItemTabs[3] = {
    {5, kItemTab0Ids, "狀態"},
    {16, kItemTab1Ids, "特技１"},
    {16, kItemTab2Ids, "特技２"},
};
const ListTabSet kItemTabSet = {3, kItemTabs, 1};

// The 63 rows make ids 0 to 61 plus the end row; the largest id the tabs use is 41.
const ListColumnDef (&kKunshuColumns)[63] = KunshuListColumns;
const BYTE kKunshuTab0Ids[] = {6, 22, 8, 18, 34, 35, 36, 37};
const BYTE kKunshuTab1Ids[] = {16, 17, 26, 38, 39, 40, 41};
const ListTabDef kKunshuTabs[2] = {
    {8, kKunshuTab0Ids, "狀態"},
    {7, kKunshuTab1Ids, "外交"},
};
const ListTabSet kKunshuTabSet = {2, kKunshuTabs, 1};

// Ids 62 to 77 repeat the captions of sixteen earlier rows, some with another width or alignment:
// 人口 is 10 cells wide at id 10 and 8 at id 75, and 武將 is centred at 44 and right-aligned at 70.
// The city tabs list the later row of each pair and never the earlier one, so a width changed at
// id 10 does not reach them. The bound 100 counts ids 0 to 98 and the end row.
const ListColumnDef kToshiColumns[100] = {
    {"序號", 5, R},          // 0
    {"都市名", 5, C},        // 1
    {"拼音5", 7, C},         // 2
    {"勢力", 9, C},          // 3
    {"金", 8, R},            // 4
    {"軍糧", 8, R},          // 5
    {"座標", 9, C},          // 6
    {"中Ｍ座標", 9, C},      // 7
    {"圖形序號", 8, R},      // 8
    {"旗幟序號", 7, R},      // 9
    {"人口", 10, R},         // 10
    {"開發", 5, R},          // 11
    {"開發上限", 9, R},      // 12
    {"商業", 5, R},          // 13
    {"商業上限", 5, R},      // 14
    {"治安", 5, R},          // 15
    {"防禦", 5, R},          // 16
    {"技術", 5, R},          // 17
    {"鄰接種類", 9, C},      // 18
    {"鄰接種類", 9, C},      // 19
    {"鄰接種類", 9, C},      // 20
    {"鄰接種類", 9, C},      // 21
    {"鄰接種類", 9, C},      // 22
    {"鄰接種類", 9, C},      // 23
    {"鄰接旗幟", 9, C},      // 24
    {"全士兵", 9, R},        // 25
    {"儲備軍", 8, R},        // 26
    {"特產", 5, C},          // 27
    {"特徵", 9, C},          // 28
    {"名勝古蹟", 11, C},     // 29
    {"委任", 9, C},          // 30
    {"旗幟１", 9, C},        // 31
    {"旗幟２", 9, C},        // 32
    {"玩家勢力", 9, C},      // 33
    {"玩家所在", 9, C},      // 34
    {"太守", 9, C},          // 35
    {"連接的起點", 9, C},    // 36
    {"下一個都市", 9, C},    // 37
    {"鄰接都市", 9, C},      // 38
    {"鄰接都市", 9, C},      // 39
    {"鄰接都市", 9, C},      // 40
    {"鄰接都市", 9, C},      // 41
    {"鄰接都市", 9, C},      // 42
    {"鄰接都市", 9, C},      // 43
    {"武將", 4, C},          // 44
    {"洪水", 5, C},          // 45
    {"颱風", 5, C},          // 46
    {"豐收", 5, C},          // 47
    {"大雪", 5, C},          // 48
    {"蝗災", 5, C},          // 49
    {"瘟疫", 5, C},          // 50
    {"商人", 5, C},          // 51
    {"常駐商人", 9, C},      // 52
    {"在野", 4, R},          // 53
    {"軍事力", 7, R},        // 54
    {"集團", 3, R},          // 55
    {"距離", 3, R},          // 56
    {"州", 5, C},            // 57
    {"掌握民心", 4, R},      // 58
    {"諜報期間", 3, R},      // 59
    {"金收支預測", 9, R},    // 60
    {"軍糧收支預測", 9, R},  // 61
    {"金", 8, R},            // 62
    {"軍糧", 8, R},          // 63
    {"全士兵", 9, R},        // 64
    {"開發", 4, R},          // 65
    {"商業", 4, R},          // 66
    {"治安", 4, R},          // 67
    {"防禦", 5, R},          // 68
    {"技術", 5, R},          // 69
    {"武將", 4, R},          // 70
    {"在野", 4, R},          // 71
    {"儲備軍", 8, R},        // 72
    {"開發上限", 4, R},      // 73
    {"商業上限", 4, R},      // 74
    {"人口", 8, R},          // 75
    {"金收支預測", 9, R},    // 76
    {"軍糧收支預測", 9, R},  // 77
    {"進攻", 3, C},          // 78
    {"勢力", 2, R},          // 79
    {"鄰接", 2, R},          // 80
    {"連結", 2, R},          // 81
    {"截斷", 2, R},          // 82
    {"算法05", 3, R},        // 83
    {"算法06", 3, R},        // 84
    {"算法07", 3, R},        // 85
    {"算法08", 3, R},        // 86
    {"算法09", 3, R},        // 87
    {"算法10", 3, R},        // 88
    {"算法11", 3, R},        // 89
    {"算法12", 3, R},        // 90
    {"算法13", 3, R},        // 91
    {"算法14", 3, R},        // 92
    {"算法15", 3, R},        // 93
    {"算法16", 3, R},        // 94
    {"算法17", 3, R},        // 95
    {"算法18", 3, R},        // 96
    {"算法19", 3, R},        // 97
    {"算法20", 3, R},        // 98
    {"", 0, L},
};
// The widths in this tab add up to 79 cells, or 632 pixels at 8 pixels a cell, before the first
// column is counted.
const BYTE kToshiTab0Ids[] = {3, 35, 70, 62, 63, 75, 64, 72, 71, 28, 59};
// Each limit follows its value: 65 and 73 are 開發 and 開發上限, 66 and 74 are 商業 and 商業上限. Together
// with the first tab this uses each id from 62 to 77 exactly once.
const BYTE kToshiTab1Ids[] = {65, 73, 66, 74, 67, 69, 68, 58, 51, 27, 76, 77};
// All of ids 45 to 50, in an order of their own that begins with 豐收 (47) and ends with 大雪 (48).
const BYTE kToshiTab2Ids[] = {47, 50, 49, 46, 45, 48};
const ListTabDef kToshiTabs[3] = {
    {11, kToshiTab0Ids, "狀態"},
    {12, kToshiTab1Ids, "內政"},
    {6, kToshiTab2Ids, "災害"},
};
// Id 1 is 都市名; no city tab lists it, so in this set it comes only from this field.
const ListTabSet kToshiTabSet = {3, kToshiTabs, 1};

const ListColumnDef (&kRankColumns)[5] = RankListColumns;
// The tab holds id 2 alone; id 1 is the default first column, and ids 0 and 3 are in neither
// place.
const BYTE kRankTab0Ids[] = {2};
const ListTabDef kRankTabs[1] = {
    {1, kRankTab0Ids, "狀態"},
};
const ListTabSet kRankTabSet = {1, kRankTabs, 1};

// Unlike kRankColumns, this table is written out here, so its rows are edited in this file. Ids 0
// to 4 plus the end row make the bound 6.
const ListColumnDef kShougunColumns[6] = {
    {"序號", 5, R},  // 0
    {"將軍", 5, C},  // 1
    {"增計", 4, R},  // 2
    {"數據", 8, R},  // 3
    {"姓名", 8, C},  // 4
    {"", 0, L},
};
const BYTE kShougunTab0Ids[] = {2};
const ListTabDef kShougunTabs[1] = {
    {1, kShougunTab0Ids, "狀態"},
};
const ListTabSet kShougunTabSet = {1, kShougunTabs, 1};

// The two widest columns, 特產 with 22 cells and 說明 with 60, are also the only left-aligned ones
// before the end row.
const ListColumnDef kSoubiColumns[10] = {
    {"序號", 2, R},            // 0
    {"名稱", 6, C},            // 1
    {"金", 5, R},              // 2
    {"技術", 4, R},            // 3
    {"特產", 22, L},           // 4
    {"特技", 4, C},            // 5
    {"能夠生產之都市", 8, C},  // 6
    {"說明", 60, L},           // 7
    {"圖形序號", 4, R},        // 8
    {"", 0, L},
};
const BYTE kSoubiTab0Ids[] = {2, 3, 4, 5, 6};
// 說明 has a tab to itself. Added to the 5 + 4 + 22 + 4 + 8 = 43 cells of the first tab, its 60
// would make 103 cells, or 824 pixels.
const BYTE kSoubiTab1Ids[] = {7};
const ListTabDef kSoubiTabs[2] = {
    {5, kSoubiTab0Ids, "狀態"},
    {1, kSoubiTab1Ids, "說明"},
};
const ListTabSet kSoubiTabSet = {2, kSoubiTabs, 1};

// The war list's text columns are C (centred) like every other list's:
// alignment 2 means centred to the list control, and reading it as
// left-aligned for this one table would set the war list apart.
const ListColumnDef kWarButaiColumns[92] = {
    {"姓名", 9, C},  // 0
    {"軍種", 13, C},  // 1
    {"軍種", 13, C},  // 2
    {"立場", 7, C},  // 3
    {"行動順序", 6, R},  // 4
    {"兵種", 7, C},  // 5
    {"士兵", 6, R},  // 6
    {"傷兵", 6, R},  // 7
    {"訓練", 4, R},  // 8
    {"計謀", 4, R},  // 9
    {"機動", 4, R},  // 10
    {"體力", 4, R},  // 11
    {"行動", 4, C},  // 12
    {"勢力", 9, C},  // 13
    {"所在", 5, C},  // 14
    {"身份", 5, C},  // 15
    {"階級", 7, C},  // 16
    {"將軍位", 9, C},  // 17
    {"混亂", 4, C},  // 18
    {"困敵", 4, C},  // 19
    {"挑撥", 4, C},  // 20
    {"任意", 4, C},  // 21
    {"伏兵", 4, C},  // 22
    {"委任", 7, C},  // 23
    {"指令", 5, C},  // 24
    {"戰功", 7, R},  // 25
    {"親密", 4, R},  // 26
    {"武力", 5, R},  // 27
    {"智力", 5, R},  // 28
    {"政治", 5, R},  // 29
    {"魅力", 5, R},  // 30
    {"名聲", 6, R},  // 31
    {"健康", 5, R},  // 32
    {"年齡", 5, R},  // 33
    {"性別", 5, R},  // 34
    {"寶物", 5, R},  // 35
    {"諜報", 5, C},  // 36
    {"發明", 5, C},  // 37
    {"調教", 5, C},  // 38
    {"商才", 5, C},  // 39
    {"回射", 5, C},  // 40
    {"反計", 5, C},  // 41
    {"回復", 5, C},  // 42
    {"偵察", 5, C},  // 43
    {"無雙", 5, C},  // 44
    {"突擊", 5, C},  // 45
    {"單挑", 5, C},  // 46
    {"強行", 5, C},  // 47
    {"修復", 5, C},  // 48
    {"水軍", 5, C},  // 49
    {"火箭", 5, C},  // 50
    {"亂射", 5, C},  // 51
    {"煽動", 5, C},  // 52
    {"神算", 5, C},  // 53
    {"造謠", 5, C},  // 54
    {"天文", 5, C},  // 55
    {"水攻", 5, C},  // 56
    {"鼓舞", 5, C},  // 57
    {"謾罵", 5, C},  // 58
    {"挖牆", 5, C},  // 59
    {"鬼謀", 5, C},  // 60
    {"聖痕", 5, C},  // 61
    {"行動", 5, C},  // 62
    {"鍛鍊", 5, C},  // 63
    {"醫術", 5, C},  // 64
    {"占卜", 5, C},  // 65
    {"評價", 5, C},  // 66
    {"富豪", 5, C},  // 67
    {"步兵", 5, C},  // 68
    {"藤甲兵", 5, C},  // 69
    {"騎兵", 5, C},  // 70
    {"鐵騎兵", 5, C},  // 71
    {"弩兵", 5, C},  // 72
    {"井闌", 5, C},  // 73
    {"霹靂車", 5, C},  // 74
    {"象兵", 5, C},  // 75
    {"弓", 5, C},  // 76
    {"藤甲", 5, C},  // 77
    {"騎馬", 5, C},  // 78
    {"馬鎧", 5, C},  // 79
    {"鐵甲", 5, C},  // 80
    {"弩", 5, C},  // 81
    {"連弩", 5, C},  // 82
    {"井闌", 5, C},  // 83
    {"霹靂車", 5, C},  // 84
    {"火砲", 5, C},  // 85
    {"象", 5, C},  // 86
    {"木獸", 5, C},  // 87
    {"蒙衝", 5, C},  // 88
    {"樓船", 5, C},  // 89
    {"忠誠", 4, R},  // 90
    {"", 0, L},
};
// Id 2 has the same caption, width and alignment as id 1, 軍種. Only id 1 is listed, so swapping the
// two would not show in the header.
const BYTE kWarButaiTab0Ids[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// From here to kWarButaiTab6Ids the tabs cut ids 13 to 89 into consecutive runs without a gap, so
// a row inserted in that range shifts the contents of the tabs after it. Id 90, 忠誠, lies beyond
// the last run and is in no tab.
const BYTE kWarButaiTab1Ids[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
const BYTE kWarButaiTab2Ids[] = {26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
const BYTE kWarButaiTab3Ids[] = {36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
const BYTE kWarButaiTab4Ids[] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};
// Troop types come before equipment here, 68 to 75 and then 76 to 89. The officer tabs' ids run
// the other way, with equipment at 101 to 114 and troop types at 115 to 122.
const BYTE kWarButaiTab5Ids[] = {68, 69, 70, 71, 72, 73, 74, 75};
const BYTE kWarButaiTab6Ids[] = {76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89};
// The counts add up to 11 + 13 + 10 + 16 + 16 + 8 + 14 = 88, which is the 91 ids less 0, 2 and 90.
const ListTabDef kWarButaiTabs[7] = {
    {11, kWarButaiTab0Ids, "部隊1"},
    {13, kWarButaiTab1Ids, "部隊2"},
    {10, kWarButaiTab2Ids, "個人"},
    {16, kWarButaiTab3Ids, "特技1"},
    {16, kWarButaiTab4Ids, "特技2"},
    {8, kWarButaiTab5Ids, "可能兵種"},
    {14, kWarButaiTab6Ids, "裝備"},
};
// Here 0 is a real column id, 姓名, and not a sign that the set has no first column.
const ListTabSet kWarButaiTabSet = {7, kWarButaiTabs, 0};
// The tactics campaign's unit chooser: the same columns, fewer tabs.
const BYTE kSenjutsuWarButaiTab0Ids[] = {1, 3, 5, 6, 8};
const BYTE kSenjutsuWarButaiTab1Ids[] = {27, 28, 29, 30};
// The last two rows point at the war list's own id arrays, so an edit to kWarButaiTab3Ids or
// kWarButaiTab4Ids changes both sets, and the counts of 16 must follow in both. The captions are
// separate strings: 特技１ has a full-width digit here and 特技1 an ASCII digit above, so they do not
// compare equal.
const ListTabDef kSenjutsuWarButaiTabs[4] = {
    {5, kSenjutsuWarButaiTab0Ids, "部隊"},
    {4, kSenjutsuWarButaiTab1Ids, "個人"},
    {16, kWarButaiTab3Ids, "特技１"},
    {16, kWarButaiTab4Ids, "特技２"},
};
// The ids of this set count rows of kWarButaiColumns, so a change to that table's order has to be
// carried through here as well.
const ListTabSet kSenjutsuWarButaiTabSet = {4, kSenjutsuWarButaiTabs, 0};

const ListColumnDef kWarSakuryakuColumns[8] = {
    {"策略", 5, C},  // 0
    {"消耗", 5, R},  // 1
    {"野戰", 5, C},  // 2
    {"攻城", 5, C},  // 3
    {"個數", 5, R},  // 4
    {"個數", 5, R},  // 5
    {"說明", 80, L},  // 6
    {"", 0, L},
};
// Leaves out 消耗 (1) and the second 個數 (5). The rest comes to 5 + 5 + 5 + 80 = 95 cells, or 760
// pixels, nearly all of it 說明.
const BYTE kWarSakuryakuTab0Ids[] = {2, 3, 4, 6};
const ListTabDef kWarSakuryakuTabs[1] = {
    {4, kWarSakuryakuTab0Ids, "策略"},
};
const ListTabSet kWarSakuryakuTabSet = {1, kWarSakuryakuTabs, 0};
