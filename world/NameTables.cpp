#include "world/NameTables.h"

namespace {
const char* const kSkillNames[32] = {
    "\xBF\xD2\xB3\xF8" /* 諜報 */,
    "\xB5o\xA9\xFA" /* 發明 */,
    "\xBD\xD5\xB1\xD0" /* 調教 */,
    "\xB0\xD3\xA4~" /* 商才 */,
    "\xA6^\xAEg" /* 回射 */,
    "\xA4\xCF\xADp" /* 反計 */,
    "\xA6^\xB4_" /* 回復 */,
    "\xB0\xBB\xB9\xEE" /* 偵察 */,
    "\xB5L\xC2\xF9" /* 無雙 */,
    "\xAC\xF0\xC0\xBB" /* 突擊 */,
    "\xB3\xE6\xAC"
    "D" /* 單挑 */,
    "\xB1j\xA6\xE6" /* 強行 */,
    "\xAD\xD7\xB4_" /* 修復 */,
    "\xA4\xF4\xADx" /* 水軍 */,
    "\xA4\xF5\xBD"
    "b" /* 火箭 */,
    "\xB6\xC3\xAEg" /* 亂射 */,
    "\xBA\xB4\xB0\xCA" /* 煽動 */,
    "\xAF\xAB\xBA\xE2" /* 神算 */,
    "\xB3y\xC1\xC1" /* 造謠 */,
    "\xA4\xD1\xA4\xE5" /* 天文 */,
    "\xA4\xF4\xA7\xF0" /* 水攻 */,
    "\xB9\xAA\xBBR" /* 鼓舞 */,
    "\xF0\xE3\xBD|" /* 謾罵 */,
    "\xAB\xF5\xC0\xF0" /* 挖牆 */,
    "\xB0\xAD\xBF\xD1" /* 鬼謀 */,
    "\xB8t\xB2\xAA" /* 聖痕 */,
    "\xA6\xE6\xB0\xCA" /* 行動 */,
    "\xC1\xEB\xC1\xE5" /* 鍛鍊 */,
    "\xC2\xE5\xB3N" /* 醫術 */,
    "\xA5"
    "e\xA4R" /* 占卜 */,
    "\xB5\xFB\xBB\xF9" /* 評價 */,
    "\xB4I\xBB\xA8" /* 富豪 */,
};
const char* const kTokusanNames[8] = {
    "\xC5K\xC4q" /* 鐵礦 */,       "\xA4\xEC\xA7\xF7" /* 木材 */,
    "\xB0\xA8" /* 馬 */,           "\xA5\xD6\xAD\xB2" /* 皮革 */,
    "\xC3\xC3\xBD\xAF" /* 藤蔓 */, "\xB2\xB8\xB6\xC0" /* 硫黃 */,
    "\xB5v\xA5\xDB" /* 硝石 */,    "\xB5L" /* 無 */,
};
}  // namespace

const char* SkillName(int skill) { return (skill >= 0 && skill < 32) ? kSkillNames[skill] : ""; }
const char* TokusanName(int tokusan) { return (tokusan >= 0 && tokusan < 8) ? kTokusanNames[tokusan] : ""; }
