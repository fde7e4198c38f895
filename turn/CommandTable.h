#pragma once
// The command table: one row per command the officers can give (city,
// appointment and personal commands, the computer's composite commands and
// the menu groups), with its costs and who may execute, join or propose it;
// and the masks that a city's delegation setting puts on the city commands.
#include <cstdint>

#include "world/GameObjectList.h"

class CBushou;
class CToshi;

enum CommandIndex {
  CMD_CULTIVATE = 0,
  CMD_COMMERCE = 1,
  CMD_PUBLIC_ORDER = 2,
  CMD_PRODUCE = 3,
  CMD_REPAIR = 4,
  CMD_TECHNOLOGY = 5,
  CMD_EXPEDITION = 6,
  CMD_CONSCRIPT = 7,
  CMD_REORGANIZE = 8,
  CMD_TRAIN = 9,
  CMD_MARKET_SELL = 10,
  CMD_MARKET_BUY = 11,
  CMD_WIN_OVER = 12,
  CMD_RUMOR = 13,
  CMD_AMBUSH = 14,
  CMD_SABOTAGE = 15,
  CMD_RECRUIT = 16,
  CMD_SEARCH = 17,
  CMD_ENVOY = 18,
  CMD_ALLIANCE = 19,
  CMD_JOINT_ATTACK = 20,
  CMD_DEMAND_SURRENDER = 21,
  CMD_BREAK_TREATY = 22,
  CMD_COURT = 23,
  CMD_ESPIONAGE = 24,
  CMD_MOVE = 25,
  CMD_SUMMON = 26,
  CMD_WANDER = 27,
  CMD_TRANSPORT = 28,
  CMD_STIPEND = 29,
  CMD_CONFISCATE = 30,
  CMD_BESTOW = 31,
  CMD_APPOINT_STRATEGIST = 32,
  CMD_APPOINT_GOVERNOR = 33,
  CMD_DISMISS = 34,
  CMD_GENERAL_RANK = 35,
  CMD_COUNCIL = 36,
  CMD_SELL_ITEM = 37,
  CMD_BUY_ITEM = 38,
  CMD_DONATE = 39,
  CMD_WITHDRAW = 40,
  CMD_LETTER = 41,
  CMD_GIFT = 42,
  CMD_VISIT = 43,
  CMD_DRILL = 44,
  CMD_PATROL = 45,
  CMD_SEEK = 46,
  CMD_RECOMMEND = 47,
  CMD_RESIGN = 48,
  CMD_REBEL = 49,
  CMD_RAISE_ARMY = 50,
  CMD_ENTER_SERVICE = 51,
  CMD_INDEPENDENCE = 52,
  CMD_DEFECT = 53,
  CMD_AI_DOMESTIC = 54,
  CMD_AI_TRADE = 55,
  CMD_AI_TRANSPORT = 56,
  CMD_AI_DIPLOMACY = 57,
  CMD_AI_ENTICE = 58,
  CMD_AI_PROPOSE = 59,
  CMD_AI_BEFRIEND = 60,
  CMD_AI_REVOLT = 61,
  CMD_MENU_PERSONNEL = 62,
  CMD_MENU_DIPLOMACY = 63,
  CMD_MENU_MILITARY = 64,
  CMD_MENU_DOMESTIC = 65,
  CMD_MENU_STRATAGEM = 66,
  CMD_MENU_ESPIONAGE = 67,
  CMD_MENU_WANDER = 68,
  CMD_MENU_APPOINT = 69,
  CMD_MENU_PROPERTY = 70,
  CMD_MENU_FRIENDS = 71,
  CMD_MENU_SELF = 72,
  kCommandCount = 73,
};

// Officer status bits of the masks: 0x01 ruler, 0x02 governor, 0x04
// strategist, 0x08 general, 0x10 free officer.
struct CommandDef {
  const char* name;
  std::uint8_t leaderCost;
  std::uint8_t participantCost;
  std::uint8_t executorMask;
  std::uint8_t participantMask;
  std::uint8_t proposerMask;
  std::uint8_t consultFlags;  // 1 pick the actor or target, 2 talk
  std::uint8_t commandPost;
  std::uint8_t reserved;
};

const CommandDef& GetCommandDef(int index);
const char* GetCommandName(int index);
int GetLeaderCost(int index);
int GetParticipantCost(int index);
int IsCommandPostCommand(int index);
int IsStatusInMask(const CBushou* officer, int mask);
int IsCityCommandIndex(int index);
int IsAppointCommandIndex(int index);
int IsPersonalCommandIndex(int index);
int GetCommandCount(int index, const CBushou* officer);
CBushou* GetCityCommander(int index, CBushou* officer, CToshi* city);

// One row per delegation setting (0-5; its name is `DelegationName`); the
// masks are over city commands 0-28.
struct CityPolicyMask {
  int targetFlag;
  std::uint32_t favoured;
  std::uint32_t opposed;
};
const CityPolicyMask& GetCityPolicyMask(int delegation);
int GetDelegationTargetFlag(int delegation);
int IsFavouredByDelegation(int delegation, int index);
int IsOpposedByDelegation(int delegation, int index);

// Argument record of the region filters: element, officer, force, city and
// the city's territory group (-1 without a valid city).
struct CRegionFilterArg {
  explicit CRegionFilterArg(CBushou* officer);
  CRegionFilterArg(CBushou* officer, CToshi* city);
  ListArg element = 0;
  ListArg officer = 0;
  ListArg force = 0;
  ListArg city = 0;
  ListArg group = -1;
  ListArg* Block() { return &element; }
};

int GetAbilitySum(const CBushou* officer);
int IsBushouKnownTo(CBushou* observer, CBushou* officer);
int IsToshiKnownTo(CBushou* observer, CToshi* city);
