// Texts are written as they read: the build compiles them as Big5.
#include "turn/CommandTable.h"

#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

// Rows are found by position, so they must follow CommandIndex exactly, and a new command needs
// its row and its enum value at the same place. Names repeat (rows 24 and 67, for example) and
// cannot serve as keys. Row 27 reads: 50 points for the leader and for each participant, open to
// free officers only, with no proposer and no consultation.
constexpr CommandDef kCommandDefTable[kCommandCount] = {
    {"開墾", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0}, {"商業", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"治安", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0}, {"生產", 10, 50, 0x03, 0x0F, 0x0C, 2, 1, 0},
    {"修補", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0}, {"技術", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"出征", 10, 50, 0x03, 0x0F, 0x04, 1, 1, 0}, {"徵兵", 10, 50, 0x03, 0x0F, 0x04, 3, 1, 0},
    {"重組", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0}, {"訓練", 10, 50, 0x03, 0x0F, 0x0C, 2, 1, 0},
    {"賣出", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0}, {"購入", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},
    {"攏絡", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0}, {"流言", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"埋伏", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0}, {"破壞", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"錄用", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0}, {"搜索", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},
    {"使者", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0}, {"同盟", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},
    {"共同", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0}, {"勸告", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},
    {"毀約", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0}, {"朝廷", 10, 50, 0x01, 0x0F, 0x06, 3, 1, 0},
    {"諜報", 10, 50, 0x1F, 0x1F, 0x00, 0, 1, 0}, {"移動", 10, 50, 0x11, 0x0F, 0x0E, 0, 1, 0},
    {"召集", 10, 50, 0x01, 0x0F, 0x04, 0, 1, 0}, {"流浪", 50, 50, 0x10, 0x10, 0x00, 0, 0, 0},
    {"輸送", 10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0}, {"俸祿", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},
    {"沒收", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},  {"授與", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},
    {"軍師", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},  {"太守", 10, 0, 0x01, 0x01, 0x00, 1, 0, 0},
    {"解雇", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0}, {"將軍", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},
    {"評定", 10, 0, 0x01, 0x01, 0x00, 1, 0, 0},  {"賣", 20, 20, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"買", 20, 20, 0x1F, 0x1F, 0x00, 0, 0, 0},   {"捐贈", 10, 10, 0x0F, 0x0F, 0x00, 0, 0, 0},
    {"領出", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0}, {"書信", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"贈與", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0}, {"拜訪", 40, 40, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"鍛鍊", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0}, {"巡察", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"探訪", 40, 40, 0x1E, 0x1E, 0x00, 0, 0, 0}, {"推薦", 40, 40, 0x0E, 0x0E, 0x00, 0, 0, 0},
    {"下野", 10, 10, 0x0F, 0x0F, 0x00, 0, 0, 0}, {"反叛", 40, 40, 0x1C, 0x1C, 0x00, 0, 0, 0},
    {"起義", 40, 40, 0x10, 0x10, 0x00, 0, 0, 0}, {"仕官", 20, 20, 0x10, 0x10, 0x00, 0, 0, 0},
    {"獨立", 40, 40, 0x02, 0x02, 0x00, 0, 0, 0}, {"叛變", 30, 30, 0x02, 0x02, 0x00, 0, 0, 0},
    {"內政", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0}, {"買賣", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},
    {"輸送", 10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0}, {"外交", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},
    {"拉攏", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0}, {"提議", 10, 50, 0x00, 0x0F, 0x0E, 0, 1, 0},
    {"交友", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0}, {"反叛", 30, 30, 0x02, 0x02, 0x00, 0, 0, 0},
    {"人事", 10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0}, {"外交", 10, 50, 0x01, 0x0F, 0x06, 0, 1, 0},
    {"軍事", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0}, {"內政", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},
    {"計謀", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0}, {"諜報", 10, 50, 0x1F, 0x1F, 0x00, 0, 1, 0},
    {"流浪", 10, 50, 0x10, 0x10, 0x00, 0, 1, 0}, {"任免", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},
    {"財產", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0}, {"交友", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"自己", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
};

// Answers for indexes outside the table. The masks name no status, and the cost is the highest the
// field can hold, since a cost of 0 would count as unlimited in GetCommandCount.
constexpr CommandDef kDefaultRow = {"", 255, 255, 0, 0, 0, 0, 0, 0};

// Sets one bit per index, so Bits({2, 5}) is 0x24. Indexes must stay below 32, the width of the
// mask.
constexpr std::uint32_t Bits(std::initializer_list<int> indexes) {
  std::uint32_t m = 0;
  for (int i : indexes) m |= 1u << i;
  return m;
}

const CityPolicyMask kCityPolicyMaskTable[6] = {
    {"委任", 0, 0, 0},
    {"治政", 0, Bits({0, 1, 2}), Bits({6, 7, 9, 12, 13, 14, 15})},
    {"技術", 0, Bits({2, 5}), Bits({6, 7, 9, 12, 13, 14, 15})},
    {"防備", 1, Bits({3, 4, 7, 9}), Bits({0, 1, 6})},
    {"軍備", 1, Bits({6, 7, 9, 12, 13, 14, 15}), Bits({0, 1})},
    {"待命", 0, 0, 0xFFFFFFFFu},
};

}  // namespace

// The range test here lets the getters below take any index, negative ones included.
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

// These three ranges are written as plain numbers and must move with CommandIndex. The composite
// commands and menu groups, from 54 up, belong to none of them.
int IsCityCommandIndex(int index) { return index >= 0 && index <= 28; }
int IsAppointCommandIndex(int index) { return index >= 29 && index <= 36; }
int IsPersonalCommandIndex(int index) { return index >= 37 && index <= 53; }

// How often the officer can pay the leader's cost: 130 points at cost 40 give 3. The test for 0
// guards the division; every row of the table costs at least 10.
int GetCommandCount(int index, const CBushou* officer) {
  if (!IsValidBushou(officer)) return 0;
  const int cost = GetLeaderCost(index);
  if (cost == 0) return 0x7FFFFFFF;
  return officer->GetActionPoints() / cost;
}

// Finds who gives a command in a city of the officer's own force. The governor comes first if his
// status may execute it, and index -1 skips that test. Otherwise the ruler steps in, but only
// while his own city lies in the same territory group. Cultivating (mask 0x03) thus goes to a
// governor, while recruiting (mask 0x01) passes over one who is not the ruler. The none entity
// means nobody can.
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

// A setting outside 0-5 is treated as setting 0, which favours and opposes nothing.
const CityPolicyMask& GetCityPolicyMask(int delegation) {
  return kCityPolicyMaskTable[(delegation >= 0 && delegation < 6) ? delegation : 0];
}
int GetDelegationTargetFlag(int delegation) { return GetCityPolicyMask(delegation).targetFlag; }
int IsFavouredByDelegation(int delegation, int index) {
  // The index is tested before the shift, because shifting a 32-bit value by 32 or more, or by a
  // negative count, is undefined. Setting 2 favours commands 2 and 5, so index 5 answers 1.
  return IsCityCommandIndex(index) && ((GetCityPolicyMask(delegation).favoured >> index) & 1u) ? 1 : 0;
}
int IsOpposedByDelegation(int delegation, int index) {
  // Setting 5 has every bit set, yet the index test still limits the answer to city commands 0-28.
  return IsCityCommandIndex(index) && ((GetCityPolicyMask(delegation).opposed >> index) & 1u) ? 1 : 0;
}

// An invalid officer leads to the none city, and so to group -1.
CRegionFilterArg::CRegionFilterArg(CBushou* officer)
    : CRegionFilterArg(officer, IsValidBushou(officer) ? officer->GetToshi() : NoneToshi()) {}

// The filters take the record as a flat array starting at element, so pointers are stored as
// ListArg and the fields must keep their type and order. The city is stored as given even when
// invalid; only the group shows that.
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

// Applies a list predicate to a single officer, so this answer agrees with lists filtered by
// BushouKnownTo. Zero and negative results both count as unknown.
int IsBushouKnownTo(CBushou* observer, CBushou* officer) {
  CRelationFilterArg arg(observer);
  return CallListPredicate(BushouKnownTo, arg, officer) > 0 ? 1 : 0;
}

int IsToshiKnownTo(CBushou* observer, CToshi* city) {
  CRelationFilterArg arg(observer);
  return CallListPredicate(ToshiKnownTo, arg, city) > 0 ? 1 : 0;
}
