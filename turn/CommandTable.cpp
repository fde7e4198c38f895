#include "turn/CommandTable.h"

#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

constexpr CommandDef kCommandDefTable[kCommandCount] = {
    {"\xB6}\xBE\xC1", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},     // 開墾
    {"\xB0\xD3\xB7~", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},     // 商業
    {"\xAAv\xA6w", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},        // 治安
    {"\xA5\xCD\xB2\xA3", 10, 50, 0x03, 0x0F, 0x0C, 2, 1, 0},  // 生產
    {"\xAD\xD7\xB8\xC9", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},  // 修補
    {"\xA7\xDE\xB3N", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},     // 技術
    {"\xA5X\xA9\xBA", 10, 50, 0x03, 0x0F, 0x04, 1, 1, 0},     // 出征
    {"\xBCx\xA7L", 10, 50, 0x03, 0x0F, 0x04, 3, 1, 0},        // 徵兵
    {"\xAD\xAB\xB2\xD5", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},  // 重組
    {"\xB0V\xBDm", 10, 50, 0x03, 0x0F, 0x0C, 2, 1, 0},        // 訓練
    {"\xBD\xE6\xA5X", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},     // 賣出
    {"\xC1\xCA\xA4J", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},     // 購入
    {"\xC3l\xB5\xB8", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},     // 攏絡
    {"\xACy\xA8\xA5", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},     // 流言
    {"\xAEI\xA5\xF1", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},     // 埋伏
    {"\xAF}\xC3"
     "a",
     10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},                      // 破壞
    {"\xBF\xFD\xA5\xCE", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},  // 錄用
    {"\xB7j\xAF\xC1", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},     // 搜索
    {"\xA8\xCF\xAA\xCC", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},  // 使者
    {"\xA6P\xB7\xF9", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},     // 同盟
    {"\xA6@\xA6P", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},        // 共同
    {"\xC4U\xA7i", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},        // 勸告
    {"\xB7\xB4\xAC\xF9", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},  // 毀約
    {"\xB4\xC2\xA7\xCA", 10, 50, 0x01, 0x0F, 0x06, 3, 1, 0},  // 朝廷
    {"\xBF\xD2\xB3\xF8", 10, 50, 0x1F, 0x1F, 0x00, 0, 1, 0},  // 諜報
    {"\xB2\xBE\xB0\xCA", 10, 50, 0x11, 0x0F, 0x0E, 0, 1, 0},  // 移動
    {"\xA5l\xB6\xB0", 10, 50, 0x01, 0x0F, 0x04, 0, 1, 0},     // 召集
    {"\xACy\xAE\xF6", 50, 50, 0x10, 0x10, 0x00, 0, 0, 0},     // 流浪
    {"\xBF\xE9\xB0"
     "e",
     10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0},                      // 輸送
    {"\xAD\xC4\xB8S", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},     // 俸祿
    {"\xA8S\xA6\xAC", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},      // 沒收
    {"\xB1\xC2\xBBP", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},      // 授與
    {"\xADx\xAEv", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},         // 軍師
    {"\xA4\xD3\xA6u", 10, 0, 0x01, 0x01, 0x00, 1, 0, 0},      // 太守
    {"\xB8\xD1\xB6\xB1", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},  // 解雇
    {"\xB1N\xADx", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},         // 將軍
    {"\xB5\xFB\xA9w", 10, 0, 0x01, 0x01, 0x00, 1, 0, 0},      // 評定
    {"\xBD\xE6", 20, 20, 0x1F, 0x1F, 0x00, 0, 0, 0},          // 賣
    {"\xB6R", 20, 20, 0x1F, 0x1F, 0x00, 0, 0, 0},             // 買
    {"\xAE\xBD\xC3\xD8", 10, 10, 0x0F, 0x0F, 0x00, 0, 0, 0},  // 捐贈
    {"\xBB\xE2\xA5X", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},     // 領出
    {"\xAE\xD1\xABH", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},     // 書信
    {"\xC3\xD8\xBBP", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},     // 贈與
    {"\xAB\xF4\xB3X", 40, 40, 0x1F, 0x1F, 0x00, 0, 0, 0},     // 拜訪
    {"\xC1\xEB\xC1\xE5", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},  // 鍛鍊
    {"\xA8\xB5\xB9\xEE", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},  // 巡察
    {"\xB1\xB4\xB3X", 40, 40, 0x1E, 0x1E, 0x00, 0, 0, 0},     // 探訪
    {"\xB1\xC0\xC2\xCB", 40, 40, 0x0E, 0x0E, 0x00, 0, 0, 0},  // 推薦
    {"\xA4U\xB3\xA5", 10, 10, 0x0F, 0x0F, 0x00, 0, 0, 0},     // 下野
    {"\xA4\xCF\xABq", 40, 40, 0x1C, 0x1C, 0x00, 0, 0, 0},     // 反叛
    {"\xB0_\xB8q", 40, 40, 0x10, 0x10, 0x00, 0, 0, 0},        // 起義
    {"\xA5K\xA9x", 20, 20, 0x10, 0x10, 0x00, 0, 0, 0},        // 仕官
    {"\xBFW\xA5\xDF", 40, 40, 0x02, 0x02, 0x00, 0, 0, 0},     // 獨立
    {"\xABq\xC5\xDC", 30, 30, 0x02, 0x02, 0x00, 0, 0, 0},     // 叛變
    {"\xA4\xBA\xAC"
     "F",
     10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},                   // 內政
    {"\xB6R\xBD\xE6", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},  // 買賣
    {"\xBF\xE9\xB0"
     "e",
     10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0},                      // 輸送
    {"\xA5~\xA5\xE6", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},     // 外交
    {"\xA9\xD4\xC3l", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},     // 拉攏
    {"\xB4\xA3\xC4\xB3", 10, 50, 0x00, 0x0F, 0x0E, 0, 1, 0},  // 提議
    {"\xA5\xE6\xA4\xCD", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},  // 交友
    {"\xA4\xCF\xABq", 30, 30, 0x02, 0x02, 0x00, 0, 0, 0},     // 反叛
    {"\xA4H\xA8\xC6", 10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0},     // 人事
    {"\xA5~\xA5\xE6", 10, 50, 0x01, 0x0F, 0x06, 0, 1, 0},     // 外交
    {"\xADx\xA8\xC6", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},     // 軍事
    {"\xA4\xBA\xAC"
     "F",
     10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},                      // 內政
    {"\xADp\xBF\xD1", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},     // 計謀
    {"\xBF\xD2\xB3\xF8", 10, 50, 0x1F, 0x1F, 0x00, 0, 1, 0},  // 諜報
    {"\xACy\xAE\xF6", 10, 50, 0x10, 0x10, 0x00, 0, 1, 0},     // 流浪
    {"\xA5\xF4\xA7K", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},     // 任免
    {"\xB0]\xB2\xA3", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},     // 財產
    {"\xA5\xE6\xA4\xCD", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},  // 交友
    {"\xA6\xDB\xA4v", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},     // 自己
};

constexpr CommandDef kDefaultRow = {"", 255, 255, 0, 0, 0, 0, 0, 0};

constexpr std::uint32_t Bits(std::initializer_list<int> indexes) {
  std::uint32_t m = 0;
  for (int i : indexes) m |= 1u << i;
  return m;
}

const CityPolicyMask kCityPolicyMaskTable[6] = {
    {"\xA9"
     "e\xA5\xF4",
     0, 0, 0},  // 委任
    {"\xAAv\xAC"
     "F",
     0, Bits({0, 1, 2}), Bits({6, 7, 9, 12, 13, 14, 15})},                // 治政
    {"\xA7\xDE\xB3N", 0, Bits({2, 5}), Bits({6, 7, 9, 12, 13, 14, 15})},  // 技術
    {"\xA8\xBE\xB3\xC6", 1, Bits({3, 4, 7, 9}), Bits({0, 1, 6})},         // 防備
    {"\xADx\xB3\xC6", 1, Bits({6, 7, 9, 12, 13, 14, 15}), Bits({0, 1})},  // 軍備
    {"\xAB\xDD\xA9R", 0, 0, 0xFFFFFFFFu},                                 // 待命
};

}  // namespace

const CommandDef& GetCommandDef(int index) {
  return (index >= 0 && index < kCommandCount) ? kCommandDefTable[index] : kDefaultRow;
}
const char* GetCommandName(int index) { return GetCommandDef(index).name; }
int GetLeaderCost(int index) { return GetCommandDef(index).leaderCost; }
int GetParticipantCost(int index) { return GetCommandDef(index).participantCost; }
int IsCommandPostCommand(int index) { return GetCommandDef(index).commandPost; }

int IsStatusInMask(const CBushou* officer, int mask) {
  return IsValidBushou(officer) && officer->IsStatusIn(mask) ? 1 : 0;
}

int IsCityCommandIndex(int index) { return index >= 0 && index <= 28; }
int IsAppointCommandIndex(int index) { return index >= 29 && index <= 36; }
int IsPersonalCommandIndex(int index) { return index >= 37 && index <= 53; }

int GetCommandCount(int index, const CBushou* officer) {
  if (!IsValidBushou(officer)) return 0;
  const int cost = GetLeaderCost(index);
  if (cost == 0) return 0x7FFFFFFF;
  return officer->GetActionPoints() / cost;
}

CBushou* GetCityCommander(int index, CBushou* officer, CToshi* city) {
  if (!IsValidBushou(officer) || !IsValidToshi(city)) return NoneBushou();
  CKunshu* force = officer->GetKunshu();
  if (!IsValidKunshu(force) || !city->IsOwnedBy(force)) return NoneBushou();
  CBushou* governor = city->GetTaishu();
  if (IsValidBushou(governor) && (index == -1 || IsStatusInMask(governor, GetCommandDef(index).executorMask)))
    return governor;
  CBushou* ruler = force->GetRuler();
  if (!IsValidBushou(ruler)) return NoneBushou();
  return GetToshiGroup(ruler->GetToshi()) == GetToshiGroup(city) ? ruler : NoneBushou();
}

const CityPolicyMask& GetCityPolicyMask(int delegation) {
  return kCityPolicyMaskTable[(delegation >= 0 && delegation < 6) ? delegation : 0];
}
int GetDelegationTargetFlag(int delegation) { return GetCityPolicyMask(delegation).targetFlag; }
int IsFavouredByDelegation(int delegation, int index) {
  return IsCityCommandIndex(index) && ((GetCityPolicyMask(delegation).favoured >> index) & 1u) ? 1 : 0;
}
int IsOpposedByDelegation(int delegation, int index) {
  return IsCityCommandIndex(index) && ((GetCityPolicyMask(delegation).opposed >> index) & 1u) ? 1 : 0;
}

CRegionFilterArg::CRegionFilterArg(CBushou* officer)
    : CRegionFilterArg(officer, IsValidBushou(officer) ? officer->GetToshi() : NoneToshi()) {}

CRegionFilterArg::CRegionFilterArg(CBushou* o, CToshi* c) {
  officer = reinterpret_cast<ListArg>(o);
  force = reinterpret_cast<ListArg>(IsValidBushou(o) ? o->GetKunshu() : NoneKunshu());
  city = reinterpret_cast<ListArg>(c);
  group = IsValidToshi(c) ? GetToshiGroup(c) : -1;
}

int GetAbilitySum(const CBushou* officer) {
  if (!IsValidBushou(officer)) return 0;
  return officer->GetWar() + officer->GetIntelligence() + officer->GetPolitics() + officer->GetCharisma();
}

int IsBushouKnownTo(CBushou* observer, CBushou* officer) {
  CRelationFilterArg arg(observer);
  return CallListPredicate(BushouKnownTo, arg, officer) > 0 ? 1 : 0;
}

int IsToshiKnownTo(CBushou* observer, CToshi* city) {
  CRelationFilterArg arg(observer);
  return CallListPredicate(ToshiKnownTo, arg, city) > 0 ? 1 : 0;
}
