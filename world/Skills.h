#pragma once
// The officer's 32 skills: each is one bit of his skill set (his own and
// his treasures', which `CBushou::HasSkill` tests with a mask of them);
// skill n is the bit 1 << n, and `SkillName(n)` (world/NameTables.h) names
// it. Every rule that asks for a skill names it from here.
#include <bit>
#include <cstdint>

enum : std::uint32_t {
  kSkillSpy = 1u << 0,           // 諜報
  kSkillInvention = 1u << 1,     // 發明
  kSkillTaming = 1u << 2,        // 調教
  kSkillTrade = 1u << 3,         // 商才
  kSkillCounterShot = 1u << 4,   // 回射
  kSkillCounterPlot = 1u << 5,   // 反計
  kSkillRecovery = 1u << 6,      // 回復
  kSkillScout = 1u << 7,         // 偵察
  kSkillPeerless = 1u << 8,      // 無雙
  kSkillCharge = 1u << 9,        // 突擊
  kSkillDuel = 1u << 10,         // 單挑
  kSkillForcedMarch = 1u << 11,  // 強行
  kSkillRepair = 1u << 12,       // 修復
  kSkillNavy = 1u << 13,         // 水軍
  kSkillFireArrows = 1u << 14,   // 火箭
  kSkillVolley = 1u << 15,       // 亂射
  kSkillIncite = 1u << 16,       // 煽動
  kSkillForesight = 1u << 17,    // 神算
  kSkillRumour = 1u << 18,       // 造謠
  kSkillAstronomy = 1u << 19,    // 天文
  kSkillFlood = 1u << 20,        // 水攻
  kSkillRouse = 1u << 21,        // 鼓舞
  kSkillInsult = 1u << 22,       // 謾罵
  kSkillUndermine = 1u << 23,    // 挖牆
  kSkillCunning = 1u << 24,      // 鬼謀
  kSkillStigmata = 1u << 25,     // 聖痕
  kSkillAction = 1u << 26,       // 行動
  kSkillTraining = 1u << 27,     // 鍛鍊
  kSkillMedicine = 1u << 28,     // 醫術
  kSkillDivination = 1u << 29,   // 占卜
  kSkillAppraisal = 1u << 30,    // 評價
  kSkillRich = 1u << 31,         // 富豪
};

// The number n of a one-bit skill mask (1 << n).
constexpr int SkillNumber(std::uint32_t skill) { return std::countr_zero(skill); }
static_assert(SkillNumber(kSkillStigmata) == 25);
