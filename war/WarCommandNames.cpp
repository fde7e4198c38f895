// The names of the battle command kinds (texts in UTF-8 here, Big5 in the
// build).
#include <array>

#include "war/WarCommand.h"

namespace {

// Kinds 1-67 from index 1; the attack kinds 3 and 4 share their name and a
// unit's turn (kind 1) has none.
// clang-format off
constexpr std::array<const char*, kWarCommandKinds + 1> kKindNames = {
    "",
    "", "移動", "攻擊", "攻擊", "直接", "弓箭",  // 1-6
    "火箭", "亂射", "突擊", "單挑", "投石", "火砲",  // 7-12
    "計謀", "火計", "混亂", "內訌", "困敵", "挑撥",  // 13-18
    "滅火", "規避", "伏兵", "叛變", "埋伏", "回復",  // 19-24
    "強行", "修復", "治療", "占卜", "召喚", "待命",  // 25-30
    "撤退", "策略", "連環", "神速", "造謠", "謾罵",  // 31-36
    "鼓舞", "仙術", "變天", "風向", "落雷", "幻術",  // 37-42
    "反間", "急援", "暗殺", "增計", "聖旨", "挖牆",  // 43-48
    "水攻", "煽動", "掠奪", "地道", "聲擊", "空城",  // 49-54
    "偽報", "燒糧", "奇襲", "徵兵", "內亂", "指示",  // 55-60
    "委任", "佔領", "破門", "總攻擊", "總破門", "全待命",  // 61-66
    "全撤退",  // 67-67
};
// clang-format on

}  // namespace

CString CWarCommand::GetKindName(int kind) {
  return CString(kind >= 2 && kind <= kWarCommandKinds ? kKindNames[static_cast<std::size_t>(kind)] : "");
}
