// Texts are written as they read: the build compiles them as Big5.
#include "world/NameTables.h"

namespace {
// The position is the skill number: 0 gives 諜報 and 31 gives 富豪. Inserting an entry would rename
// the skills after it.
const char* const kSkillNames[32] = {
    "諜報", "發明", "調教", "商才", "回射", "反計", "回復", "偵察", "無雙", "突擊", "單挑",
    "強行", "修復", "水軍", "火箭", "亂射", "煽動", "神算", "造謠", "天文", "水攻", "鼓舞",
    "謾罵", "挖牆", "鬼謀", "聖痕", "行動", "鍛鍊", "醫術", "占卜", "評價", "富豪",
};
// Entry 7 is a real text, 無, unlike the empty one given for 8.
const char* const kTokusanNames[8] = {
    "鐵礦", "木材", "馬", "皮革", "藤蔓", "硫黃", "硝石", "無",
};
const char* const kDelegationNames[6] = {
    "委任", "治政", "技術", "防備", "軍備", "待命",
};
}  // namespace

const char* SkillName(int skill) { return (skill >= 0 && skill < 32) ? kSkillNames[skill] : ""; }
const char* TokusanName(int tokusan) { return (tokusan >= 0 && tokusan < 8) ? kTokusanNames[tokusan] : ""; }
const char* DelegationName(int delegation) {
  return (delegation >= 0 && delegation < 6) ? kDelegationNames[delegation] : "";
}
