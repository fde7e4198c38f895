// The officer's list columns, their captions and the name tables that turn
// his codes into words. The captions of the skill, equipment and troop-kind
// columns are those kinds' own names.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/NewBushou.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

const ListColumnDef BushouListColumns[kBushouColumnCount + 1] = {
    {"\xA7\xC7\xB8\xB9", 5, 1},                           // 0 序號
    {"\xAAZ\xB1NID", 7, 1},                               // 1 武將ID
    {"\xA9m\xA6W", 9, 2},                                 // 2 姓名
    {"\xA9m\xA6W", 5, 2},                                 // 3 姓名
    {"\xA6r", 4, 2},                                      // 4 字
    {"\xAB\xF7\xAD\xB5\x32", 11, 2},                      // 5 拼音2
    {"\xAC\xDB\xBB\xAA\xB9\xCF\xA7\xCE", 9, 1},           // 6 相貌圖形
    {"\xA8\xAD\xA5\xF7", 5, 2},                           // 7 身份
    {"\xA5X\xB3\xF5\xA6~\xA5\xF7", 9, 1},                 // 8 出場年份
    {"\xA5X\xA5\xCD\xA6~\xA5\xF7", 9, 1},                 // 9 出生年份
    {"\xA5K\xA9x", 5, 2},                                 // 10 仕官
    {"\xA6~\xC4\xD6", 5, 2},                              // 11 年齡
    {"\xAAZ\xA4O", 5, 1},                                 // 12 武力
    {"\xAAZ\xA4O", 5, 1},                                 // 13 武力
    {"\xAAZ\xA4O\xB8g\xC5\xE7", 9, 1},                    // 14 武力經驗
    {"\xB4\xBC\xA4O", 5, 1},                              // 15 智力
    {"\xB4\xBC\xA4O", 5, 1},                              // 16 智力
    {"\xB4\xBC\xA4O\xB8g\xC5\xE7", 9, 1},                 // 17 智力經驗
    {"\xAC\x46\xAAv", 5, 1},                              // 18 政治
    {"\xAC\x46\xAAv", 5, 1},                              // 19 政治
    {"\xAC\x46\xAAv\xB8g\xC5\xE7", 9, 1},                 // 20 政治經驗
    {"\xBEy\xA4O", 5, 1},                                 // 21 魅力
    {"\xBEy\xA4O", 5, 1},                                 // 22 魅力
    {"\xBEy\xA4O\xB8g\xC5\xE7", 9, 1},                    // 23 魅力經驗
    {"\xA9\xBE\xB8\xDB", 5, 2},                           // 24 忠誠
    {"\xA6\xE6\xB0\xCA\xA4O", 7, 1},                      // 25 行動力
    {"\xB1N\xADx\xA6\xEC", 7, 2},                         // 26 將軍位
    {"\xB6\xA5\xAF\xC5", 5, 2},                           // 27 階級
    {"\xAD\xC4\xB8S", 4, 1},                              // 28 俸祿
    {"\xA5\\\xC1Z", 5, 2},                                // 29 功績
    {"\xA6W\xC1n", 5, 1},                                 // 30 名聲
    {"\xA4h\xA7L", 5, 1},                                 // 31 士兵
    {"\xB0V\xBDm", 5, 2},                                 // 32 訓練
    {"\xA7L\xBA\xD8", 5, 2},                              // 33 兵種
    {"\xA7L\xBA\xD8\xBAX\xBCm", 9, 1},                    // 34 兵種旗幟
    {"\xAFS\xA7\xDE\xBAX\xBCm", 9, 1},                    // 35 特技旗幟
    {"\xA6\xE5\xBDt\xA7\xC7\xB8\xB9", 9, 1},              // 36 血緣序號
    {"\xC2\xF9\xBF\xCB\xAAZ\xB1N", 9, 2},                 // 37 雙親武將
    {"\xB0t\xA6X\xAB\xD7", 7, 1},                         // 38 配合度
    {"\xAEI\xA5\xF1\xB4\xC1\xB6\xA1", 9, 2},              // 39 埋伏期間
    {"\xC3l\xB5\xB8\xB4\xC1\xB6\xA1", 9, 2},              // 40 攏絡期間
    {"\xA9\xD2\xA6\x62", 5, 2},                           // 41 所在
    {"\xB6\xD5\xA4O", 9, 2},                              // 42 勢力
    {"\xAEI\xA5\xF1\xB6\xD5\xA4O", 9, 2},                 // 43 埋伏勢力
    {"\xC3l\xB5\xB8\xB6\xD5\xA4O", 9, 2},                 // 44 攏絡勢力
    {"\xAA\xB1\xAE\x61", 5, 2},                           // 45 玩家
    {"\xA4U\xA4@\xAD\xD3\xAAZ\xB1N", 11, 2},              // 46 下一個武將
    {"\xB1\xA1\xB8q", 5, 1},                              // 47 情義
    {"\xB3\xA5\xA4\xDF", 5, 1},                           // 48 野心
    {"\xA7N\xC0R", 5, 1},                                 // 49 冷靜
    {"\xABi\xB2r", 5, 1},                                 // 50 勇猛
    {"Dummy", 6, 2},                                      // 51 Dummy
    {"\xA9\xCA\xA7O", 5, 2},                              // 52 性別
    {"\xB0\xB7\xB1\x64", 5, 2},                           // 53 健康
    {"\xA6\xA8\xAA\xF8", 5, 2},                           // 54 成長
    {"\xB9\xD8\xA9R", 5, 1},                              // 55 壽命
    {"\xBF\xD1\xA4\xCF", 5, 2},                           // 56 謀反
    {"\xBC\xFA\xBD\xE0", 5, 2},                           // 57 獎賞
    {"\xBE\xD4\xB2\xA4", 5, 2},                           // 58 戰略
    {"\xC4\xDD\xA4U", 5, 1},                              // 59 屬下
    {"\xAEI\xA5\xF1", 5, 2},                              // 60 埋伏
    {"\xA5X\xA9\xBA", 5, 2},                              // 61 出征
    {"\xAA\xD7\xA9\xB3", 5, 2},                           // 62 臥底
    {"\xA6\x43\xB6\xC7\x31", 6, 2},                       // 63 列傳1
    {"\xA6\x43\xB6\xC7\x32", 6, 2},                       // 64 列傳2
    {"\xB3\xCC\xA4j\xA7L\xBC\xC6", 7, 1},                 // 65 最大兵數
    {"\xA6r", 4, 2},                                      // 66 字
    {"\xC4_\xAA\xAB", 5, 1},                              // 67 寶物
    {"\xBC\xC6\xBE\xDA", 5, 1},                           // 68 數據
    {SkillName(0), 5, 2},                                 // 69 諜報
    {SkillName(1), 5, 2},                                 // 70 發明
    {SkillName(2), 5, 2},                                 // 71 調教
    {SkillName(3), 5, 2},                                 // 72 商才
    {SkillName(4), 5, 2},                                 // 73 回射
    {SkillName(5), 5, 2},                                 // 74 反計
    {SkillName(6), 5, 2},                                 // 75 回復
    {SkillName(7), 5, 2},                                 // 76 偵察
    {SkillName(8), 5, 2},                                 // 77 無雙
    {SkillName(9), 5, 2},                                 // 78 突擊
    {SkillName(10), 5, 2},                                // 79 單挑
    {SkillName(11), 5, 2},                                // 80 強行
    {SkillName(12), 5, 2},                                // 81 修復
    {SkillName(13), 5, 2},                                // 82 水軍
    {SkillName(14), 5, 2},                                // 83 火箭
    {SkillName(15), 5, 2},                                // 84 亂射
    {SkillName(16), 5, 2},                                // 85 煽動
    {SkillName(17), 5, 2},                                // 86 神算
    {SkillName(18), 5, 2},                                // 87 造謠
    {SkillName(19), 5, 2},                                // 88 天文
    {SkillName(20), 5, 2},                                // 89 水攻
    {SkillName(21), 5, 2},                                // 90 鼓舞
    {SkillName(22), 5, 2},                                // 91 謾罵
    {SkillName(23), 5, 2},                                // 92 挖牆
    {SkillName(24), 5, 2},                                // 93 鬼謀
    {SkillName(25), 5, 2},                                // 94 聖痕
    {SkillName(26), 5, 2},                                // 95 行動
    {SkillName(27), 5, 2},                                // 96 鍛鍊
    {SkillName(28), 5, 2},                                // 97 醫術
    {SkillName(29), 5, 2},                                // 98 占卜
    {SkillName(30), 5, 2},                                // 99 評價
    {SkillName(31), 5, 2},                                // 100 富豪
    {SoubiName(0), 4, 2},                                 // 101 弓
    {SoubiName(1), 5, 2},                                 // 102 藤甲
    {SoubiName(2), 5, 2},                                 // 103 騎馬
    {SoubiName(3), 5, 2},                                 // 104 馬鎧
    {SoubiName(4), 5, 2},                                 // 105 鐵甲
    {SoubiName(5), 4, 2},                                 // 106 弩
    {SoubiName(6), 5, 2},                                 // 107 連弩
    {SoubiName(7), 5, 2},                                 // 108 井闌
    {SoubiName(8), 7, 2},                                 // 109 霹靂車
    {SoubiName(9), 5, 2},                                 // 110 火炮
    {SoubiName(10), 4, 2},                                // 111 象
    {SoubiName(11), 5, 2},                                // 112 木獸
    {SoubiName(12), 5, 2},                                // 113 蒙衝
    {SoubiName(13), 5, 2},                                // 114 樓船
    {HeikaName(0), 5, 2},                                 // 115 步兵
    {HeikaName(1), 7, 2},                                 // 116 藤甲兵
    {HeikaName(2), 5, 2},                                 // 117 騎兵
    {HeikaName(3), 7, 2},                                 // 118 鐵騎兵
    {HeikaName(4), 5, 2},                                 // 119 弩兵
    {HeikaName(5), 5, 2},                                 // 120 井闌
    {HeikaName(6), 7, 2},                                 // 121 霹靂車
    {HeikaName(7), 5, 2},                                 // 122 象兵
    {"\xBE\xD4\xB2\xA4\xB6\xC9\xA6V", 15, 2},             // 123 戰略傾向
    {"\xA4H\xAA\xAB\xB6\xC9\xA6V", 17, 2},                // 124 人物傾向
    {"\xA6P\xB3T", 5, 2},                                 // 125 同袍
    {"\xA6P\xB7\xF9", 5, 2},                              // 126 同盟
    {"\xBF\xCB\xB1K", 5, 2},                              // 127 親密
    {"\xAB\x65\xA4@\xAD\xD3\xA9R\xA5O", 11, 1},           // 128 前一個命令
    {"\xB3\xE6\xAC\x44\xAFS\xA7\xDE", 9, 1},              // 129 單挑特技
    {"\xA8\xAD\xA5\xF7", 5, 2},                           // 130 身份
    {"\xBA\xD9\xB8\xB9", 17, 2},                          // 131 稱號
    {"\xBF\xCB\xB1K", 7, 1},                              // 132 親密
    {"\xAA\xBE\xA6W\xAB\xD7", 7, 1},                      // 133 知名度
    {"\xB0Q\xB9\xBD\xAA\xBA\xAAZ\xB1N", 11, 2},           // 134 討厭的武將
    {"\xAA\xEA", 4, 2},                                   // 135 虎
    {"\xA9m", 4, 2},                                      // 136 姓
    {"\xA9\xD2\xAB\xF9\xAA\xF7", 7, 1},                   // 137 所持金
    {"\xB0Q\xB9\xBD\xAA\xBA\xB4\xC1\xB6\xA1", 11, 1},     // 138 討厭的期間
    {"\xA9m\xA6W", 19, 2},                                // 139 姓名
    {"\xA9m\xA6W", 5, 2},                                 // 140 姓名
    {"\xAB\xEC\xB4_\xA6\xE6\xB0\xCA", 9, 1},              // 141 恢復行動
    {"\xB5\xFB\xBB\xF9", 5, 1},                           // 142 評價
    {"\xB1N\xADx", 5, 2},                                 // 143 將軍
    {"\xA5X\xA9\xBA\xA6\xB8\xBC\xC6", 9, 1},              // 144 出征次數
    {"\xBE\xD4\xB0\xAB\xB3\xD3\xA7Q", 9, 1},              // 145 戰鬥勝利
    {"\xBE\xD4\xB0\xAB\xA5\xA2\xB1\xD1", 9, 1},           // 146 戰鬥失敗
    {"\xBC\xC4\xABR\xB8\xB8\xBC\xC6", 9, 1},              // 147 敵俘虜數
    {"\xBC\xC4\xABR\xB8\xB8\xBC\xC6", 9, 1},              // 148 敵俘虜數
    {"\xB3\xE6\xAC\x44\xB3\xD3\xA7Q", 9, 1},              // 149 單挑勝利
    {"\xB3\xE6\xAC\x44\xA5\xA2\xB1\xD1", 9, 1},           // 150 單挑失敗
    {"\xB3\xE6\xAC\x44\xA5\xAD\xA4\xE2", 9, 1},           // 151 單挑平手
    {"\xAE\xF8\xB7\xC0\xA6\xD1\xAA\xEA\xBC\xC6", 11, 1},  // 152 消滅老虎數
    {"\xAAZ\xB3N\xA4j\xB7|\xC0u\xB3\xD3", 13, 1},         // 153 武術大會優勝
    {"\xBA~\xB8\xD6\xA4j\xB7|\xC0u\xB3\xD3", 13, 1},      // 154 漢詩大會優勝
    {"\xBA\xD9\xB8\xB9\xA7\xC7\xB8\xB9", 9, 1},           // 155 稱號序號
    {"\xBA\xE2\xAAk01", 3, 1},                            // 156 算法01
    {"\xBA\xE2\xAAk02", 3, 1},                            // 157 算法02
    {"\xBA\xE2\xAAk03", 3, 1},                            // 158 算法03
    {"\xBA\xE2\xAAk04", 3, 1},                            // 159 算法04
    {"\xBA\xE2\xAAk05", 3, 1},                            // 160 算法05
    {"\xBA\xE2\xAAk06", 3, 1},                            // 161 算法06
    {"\xBA\xE2\xAAk07", 3, 1},                            // 162 算法07
    {"\xBA\xE2\xAAk08", 3, 1},                            // 163 算法08
    {"\xBA\xE2\xAAk09", 3, 1},                            // 164 算法09
    {"\xBA\xE2\xAAk10", 3, 1},                            // 165 算法10
    {"\xBA\xE2\xAAk11", 3, 1},                            // 166 算法11
    {"\xBA\xE2\xAAk12", 3, 1},                            // 167 算法12
    {"\xBA\xE2\xAAk13", 3, 1},                            // 168 算法13
    {"\xBA\xE2\xAAk14", 3, 1},                            // 169 算法14
    {"\xBA\xE2\xAAk15", 3, 1},                            // 170 算法15
    {"\xBA\xE2\xAAk16", 3, 1},                            // 171 算法16
    {"\xBA\xE2\xAAk17", 3, 1},                            // 172 算法17
    {"\xBA\xE2\xAAk18", 3, 1},                            // 173 算法18
    {"\xBA\xE2\xAAk19", 3, 1},                            // 174 算法19
    {"\xBA\xE2\xAAk20", 3, 1},                            // 175 算法20
    {"\xBDs\xBF\xE8", 5, 2},                              // 176 編輯
    {"\xA5v\xB9\xEA", 5, 2},                              // 177 史實
    {"", 0, 0},
};

namespace {
// Where the officer's own caption table differs from the list control's.
struct OwnCaption {
  int column;
  const char* caption;  // null: same caption
  int width;            // 0: same width
};
const OwnCaption kOwnCaptionChanges[] = {
    {5, "\xAB\xF7\xAD\xB5\x31", 0},                     // 拼音1
    {28, nullptr, 5},                                   //
    {34, "\xA7L\xBA\xD8\xBC\xD0\xBBx", 0},              // 兵種標誌
    {35, "\xAFS\xA7\xDE\xBC\xD0\xBBx", 0},              // 特技標誌
    {42, nullptr, 5},                                   //
    {62, "\xC3l\xB5\xB8", 0},                           // 攏絡
    {65, nullptr, 9},                                   //
    {125, nullptr, 3},                                  //
    {126, nullptr, 3},                                  //
    {132, nullptr, 6},                                  //
    {143, "\xB1N\xADx\xA6\xEC", 4},                     // 將軍位
    {147, "\xBC\xC4\xA4H\xBE\xDB\xC0\xF2\xBC\xC6", 0},  // 敵人擄獲數
};

const char* const kStatusNames[8] = {
    "\xA7g\xA5\x44",       // 君主
    "\xA4\xD3\xA6u",       // 太守
    "\xADx\xAEv",          // 軍師
    "\xA4@\xAF\xEB",       // 一般
    "\xA6\x62\xB3\xA5",    // 在野
    "\xA5\xBC\xB5o\xB2{",  // 未發現
    "\xAB\xDD\xA9R",       // 待命
    "\xA6\xBA\xA4`",       // 死亡
};
const char* const kHeikaNames[8] = {
    "\xA8\x42\xA7L",          // 步兵
    "\xC3\xC3\xA5\xD2\xA7L",  // 藤甲兵
    "\xC3M\xA7L",             // 騎兵
    "\xC5K\xC3M\xA7L",        // 鐵騎兵
    "\xA9\xB8\xA7L",          // 弩兵
    "\xA4\xAB\xC1\xF1",       // 井闌
    "\xC5R\xC6\x45\xA8\xAE",  // 霹靂車
    "\xB6H\xA7L",             // 象兵
};
const char* const kGrowthNames[8] = {
    "\xB2r\xB1N\xAB\xAC",     // 猛將型
    "\xB4\xBC\xA4O\xAB\xAC",  // 智力型
    "\xAC\x46\xAAv\xAB\xAC",  // 政治型
    "\xBEy\xA4O\xAB\xAC",     // 魅力型
    "\xB1N\xADx\xAB\xAC",     // 將軍型
    "\xADx\xAEv\xAB\xAC",     // 軍師型
    "\xB8U\xAF\xE0\xAB\xAC",  // 萬能型
    "\xA5\xAD\xA4Z\xAB\xAC",  // 平凡型
};
const char* const kStrategyTendencyNames[7] = {
    "\xBAz\xA4\xA3\xC3\xF6\xA4\xDF\xAB\xAC",  // 漠不關心型
    "\xA4\xBA\xAC\x46\xAB\xAC",               // 內政型
    "\xA5\xAD\xBF\xC5\xAB\xAC",               // 平衡型
    "\xA5\xAD\xBF\xC5\xA6n\xBE\xD4\xAB\xAC",  // 平衡好戰型
    "\xADx\xB3\xC6\xAB\xAC",                  // 軍備型
    "\xBF\xD1\xB2\xA4\xAB\xAC",               // 謀略型
    "\xA8p\xB1\xFD\xAB\xAC",                  // 私欲型
};
const char* const kPersonnelTendencyNames[4] = {
    "\xAD\xAB\xB5\xF8\xAF\xE0\xA4O\xAB\xAC",  // 重視能力型
    "\xAD\xAB\xB5\xF8\xA6W\xC1n\xAB\xAC",     // 重視名聲型
    "\xBAz\xB5\xF8\xB9\x44\xBCw\xAB\xAC",     // 漠視道德型
    "\xC0H\xBE\xF7\xAB\xAC",                  // 隨機型
};

constexpr int kText = 0x7FFFFFFF;

template <int N>
const char* Pick(const char* const (&table)[N], int code) {
  return (code >= 0 && code < N) ? table[code] : "";
}

const OwnCaption* OwnChange(int column) {
  for (const OwnCaption& c : kOwnCaptionChanges)
    if (c.column == column) return &c;
  return nullptr;
}

CBushou* CurrentPlayerBushou() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetCurrentPlayerBushou() : NoneBushou();
}

// The user-data slot read as a general title: only a slot that points at
// one of the titles counts, so a number stored there is never followed.
const CShougun* UserTitle(const void* data) {
  if (!data) return nullptr;
  for (int i = 0; i < kShougunCount; ++i) {
    CShougun* t = DocShougun(i);
    if (t == data) return IsValidShougun(t) ? t : nullptr;
  }
  return nullptr;
}

bool ValuesHidden() {
  CGameRecord* r = DocGameRecord();
  return IsValidGameRecord(r) && r->IsValuesHidden();
}
}  // namespace

const char* ColumnCaption(int column) {
  if (column < 0 || column >= kBushouColumnCount) return "\xA5\xBC\xB3]\xA9w";  // 未設定
  const OwnCaption* c = OwnChange(column);
  return (c && c->caption) ? c->caption : BushouListColumns[column].caption;
}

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

DWORD RetsudenMessageId(int person) {
  if (person < 0 || person > 549) return 0x80000000u;
  return 0x80000000u | static_cast<DWORD>(1000 * (person / 50 + 1) + person % 50);
}

int CBushou::GetColumnName(int column, CString& text) const {
  text = ColumnCaption(column);
  return text.GetLength();
}

const char* CBushou::GetStatusName() const { return StatusName(m_status); }
const char* CBushou::GetHeikaName() const { return HeikaName(m_troopKind); }
const char* CBushou::GetGrowthName() const { return GrowthName(GetGrowthType()); }
const char* CBushou::GetStrategyTendencyName() const { return StrategyTendencyName(GetStrategyTendency()); }
const char* CBushou::GetPersonnelTendencyName() const { return PersonnelTendencyName(GetPersonnelTendency()); }

void CBushou::SetPersonIdIfUnset(int id) {
  if (m_personId < 0 || m_personId > 619) m_personId = id;
}

BOOL CBushou::GetRetsuden(CString& text) const {
  text.Empty();
  if (IsHistorical()) {
    text = FormatWorldMessage(static_cast<int>(RetsudenMessageId(m_personId)));
    return TRUE;
  }
  CNewBushou* rec = DocNewBushou(m_id - 520);
  if (m_id >= 520 && IsValidNewBushou(rec)) {
    rec->GetText(text);
    return TRUE;
  }
  return FALSE;
}

BOOL CBushou::SetNewBushouRetsuden(const char* text) {
  if (IsHistorical() || !text) return FALSE;
  CNewBushou* rec = DocNewBushou(m_id - 520);
  if (rec == NoneNewBushou()) return FALSE;
  CString cut(text, Big5FieldLength(text, 150));
  rec->SetText(cut);
  return TRUE;
}

int CBushou::GetColumnValue(int column) const {
  CBushou* cur = CurrentPlayerBushou();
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
      return 8 - m_status;
    case 8:
      return m_debutYear;
    case 9:
      return m_birthYear;
    case 10:
      return IsKunshu() ? 101 : !serving ? 0 : ownForce ? GetServiceYears() : 0;
    case 11:
      return GetAge();
    case 24:
      return IsKunshu() ? 101 : !serving ? -2 : ownForce ? GetLoyalty() : -1;
    case 25:
      return m_actionPoints;
    case 26:
      return IsValidShougun(m_shougun) ? MaxInt(50 - m_shougun->GetId(), 0) : -1;
    case 27:
      return IsKunshu() ? 101 : ownForce ? GetGrade() : -1;
    case 28:
      return IsKunshu() || !ownForce ? 0 : m_salary;
    case 29:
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
      return MaxInt(150 - m_compatibility, 0);
    case 39:
    case 40: {
      CKunshu* k = column == 39 ? m_sleeperKunshu : m_lobbyKunshu;
      CKunshu* mine = IsValidBushou(cur) ? cur->GetKunshu() : NoneKunshu();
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
      return IsValidBushou(cur) ? (IsSameKunshu(cur) ? 1 : 0) : -1;
    case 126:
      return IsValidBushou(cur) ? (IsAlliedWith(cur) ? 1 : 0) : -1;
    case 127:
    case 132:
      return !IsValidBushou(cur) ? -1 : cur == this ? 50000 : GetIntimacyRaw(cur);
    case 128:
      return m_previousCommand;
    case 129:
      return static_cast<int>(m_duelSkills);
    case 130:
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
  if (column >= 12 && column <= 23) {
    const int a = (column - 12) / 3;
    switch ((column - 12) % 3) {
      case 0:
        return a == 0 ? GetWar() : InUse(a);
      case 1:
        return m_baseAbility[a];
      default:
        return m_experience[a];
    }
  }
  if (column >= 69 && column <= 100) return HasSkill(1u << (column - 69)) ? 1 : 0;
  if (column >= 101 && column <= 114) return HasSoubi(1u << (column - 101)) ? 1 : 0;
  if (column >= 115 && column <= 122) return CanUseHeika(1u << (column - 115)) ? 1 : 0;
  return -1;
}

int CBushou::GetColumnText(int column, CString& text) const {
  text.Empty();
  if (column == 51 || (column >= 156 && column <= 175) || column < 0 || column >= kBushouColumnCount) return 0;
  CBushou* cur = CurrentPlayerBushou();
  const bool serving = IsServing() != 0, ownForce = serving && IsValidKunshu(m_kunshu);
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
      if (ownForce && !IsKunshu())
        text.Format("%d", GetServiceYears());
      else
        text = "---";
      break;
    case 11:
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
        text.Format("%s\xB1N\xADx", m_shougun->GetName());  // %s將軍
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
      if (IsValidBushou(cur)) yesNo(GetColumnValue(column) == 1);
      break;
    case 127:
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
        text.Format("%s\xB1N\xADx%s", m_shougun->GetName(), GetName());  // %s將軍%s
      else
        text = GetName();
      break;
    case 140:
      if (IsValidShougun(m_shougun))
        text.Format("%s\xB1N\xADx", m_shougun->GetName());  // %s將軍
      else
        text = GetName();
      break;
    case 143:
      if (const CShougun* t = UserTitle(GetUserData())) text = t->GetName();
      break;
    case 176:
      if (IsHistorical())
        text = GetUserData() ? kTextDone : kTextUndone;
      else
        text = kTextDash1;
      break;
    default:
      if (column == 45 || column == 56 || column == 57 || (column >= 60 && column <= 62) || column == 135 ||
          column == 177 || (column >= 69 && column <= 122))
        yesNo(GetColumnValue(column) == 1);
      else
        text.Format("%d", GetColumnValue(column));
      break;
  }
  return text.GetLength();
}
