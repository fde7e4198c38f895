// The command table's rows, the delegation masks, the city policies and the
// command base's refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/WorldFixture.h"
#include "turn/CityPolicy.h"
#include "turn/Command.h"
#include "turn/CommandTable.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// One expected row. The first two numbers are action points: the 10 and 50 of cultivating are the
// very limits at which CheckRefusals sees a governor and a general pass.
struct Row {
  const char* name;
  // All eight are ints, so two swapped columns would still compile. Their order has to agree with
  // the initializers below and with both vectors in RowsMatchTheTable.
  int leader, participant, executor, participants, proposer, consult, post, reserved;
};

// The position in the array is the command index, so a row inserted or removed shifts all that
// follow. Names cannot identify a row, as some occur twice: 57 and 63 share one, and so do 24 and
// 67.
const Row kRows[73] = {
    {"開墾", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"商業", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"治安", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"生產", 10, 50, 0x03, 0x0F, 0x0C, 2, 1, 0},
    {"修補", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"技術", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"出征", 10, 50, 0x03, 0x0F, 0x04, 1, 1, 0},
    {"徵兵", 10, 50, 0x03, 0x0F, 0x04, 3, 1, 0},
    {"重組", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},
    {"訓練", 10, 50, 0x03, 0x0F, 0x0C, 2, 1, 0},
    {"賣出", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},
    {"購入", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},
    {"攏絡", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"流言", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"埋伏", 10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},
    {"破壞",
     10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},                      // 破壞
    {"錄用", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},
    {"搜索", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},
    {"使者", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},
    {"同盟", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},
    {"共同", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},
    {"勸告", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},
    {"毀約", 10, 50, 0x01, 0x0F, 0x06, 2, 1, 0},
    {"朝廷", 10, 50, 0x01, 0x0F, 0x06, 3, 1, 0},
    {"諜報", 10, 50, 0x1F, 0x1F, 0x00, 0, 1, 0},
    {"移動", 10, 50, 0x11, 0x0F, 0x0E, 0, 1, 0},
    {"召集", 10, 50, 0x01, 0x0F, 0x04, 0, 1, 0},
    {"流浪", 50, 50, 0x10, 0x10, 0x00, 0, 0, 0},
    {"輸送",
     10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0},                      // 輸送
    {"俸祿", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},
    {"沒收", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},
    {"授與", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},
    {"軍師", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},
    {"太守", 10, 0, 0x01, 0x01, 0x00, 1, 0, 0},
    {"解雇", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},
    {"將軍", 10, 0, 0x01, 0x01, 0x00, 0, 0, 0},
    {"評定", 10, 0, 0x01, 0x01, 0x00, 1, 0, 0},
    {"賣", 20, 20, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"買", 20, 20, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"捐贈", 10, 10, 0x0F, 0x0F, 0x00, 0, 0, 0},
    {"領出", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},
    {"書信", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"贈與", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"拜訪", 40, 40, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"鍛鍊", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"巡察", 30, 30, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"探訪", 40, 40, 0x1E, 0x1E, 0x00, 0, 0, 0},
    {"推薦", 40, 40, 0x0E, 0x0E, 0x00, 0, 0, 0},
    {"下野", 10, 10, 0x0F, 0x0F, 0x00, 0, 0, 0},
    {"反叛", 40, 40, 0x1C, 0x1C, 0x00, 0, 0, 0},
    {"起義", 40, 40, 0x10, 0x10, 0x00, 0, 0, 0},
    {"仕官", 20, 20, 0x10, 0x10, 0x00, 0, 0, 0},
    {"獨立", 40, 40, 0x02, 0x02, 0x00, 0, 0, 0},
    {"叛變", 30, 30, 0x02, 0x02, 0x00, 0, 0, 0},
    {"內政",
     10, 50, 0x03, 0x0F, 0x0C, 3, 1, 0},                   // 內政
    {"買賣", 10, 50, 0x03, 0x0F, 0x04, 2, 1, 0},
    {"輸送",
     10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0},                      // 輸送
    {"外交", 10, 50, 0x01, 0x0F, 0x06, 1, 1, 0},
    {"拉攏", 10, 50, 0x01, 0x0F, 0x04, 3, 1, 0},
    {"提議", 10, 50, 0x00, 0x0F, 0x0E, 0, 1, 0},
    {"交友", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"反叛", 30, 30, 0x02, 0x02, 0x00, 0, 0, 0},
    {"人事", 10, 50, 0x01, 0x0F, 0x0E, 0, 1, 0},
    {"外交", 10, 50, 0x01, 0x0F, 0x06, 0, 1, 0},
    {"軍事", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},
    {"內政",
     10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},                      // 內政
    {"計謀", 10, 50, 0x03, 0x0F, 0x0C, 0, 1, 0},
    {"諜報", 10, 50, 0x1F, 0x1F, 0x00, 0, 1, 0},
    {"流浪", 10, 50, 0x10, 0x10, 0x00, 0, 1, 0},
    {"任免", 10, 10, 0x01, 0x01, 0x00, 0, 0, 0},
    {"財產", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"交友", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
    {"自己", 10, 10, 0x1F, 0x1F, 0x00, 0, 0, 0},
};

// The count includes the closing -1, so the end marker is compared along with the commands.
std::vector<int> Entries(const int* list, int count) { return std::vector<int>(list, list + count); }

}  // namespace

TEST(CommandTable, RowsMatchTheTable) {
  for (int i = 0; i < 73; ++i) {
    const CommandDef& d = GetCommandDef(i);
    const Row& r = kRows[i];
    EXPECT_STREQ(d.name, r.name) << i;
    // Comparing whole vectors reports a wrong row as a complete set of numbers, with its index,
    // instead of stopping at one field.
    EXPECT_EQ((std::vector<int>{d.leaderCost, d.participantCost, d.executorMask, d.participantMask, d.proposerMask,
                                d.consultFlags, d.commandPost, d.reserved}),
              (std::vector<int>{r.leader, r.participant, r.executor, r.participants, r.proposer, r.consult, r.post,
                                r.reserved}))
        << i;
  }
  // One below the range, one past its end and one far beyond all fall back to an empty name and a
  // cost of 255.
  for (int i : {-1, 73, 1000}) {
    EXPECT_STREQ(GetCommandName(i), "");
    EXPECT_EQ(GetLeaderCost(i), 255);
    EXPECT_EQ(GetParticipantCost(i), 255);
    // Combined with OR, the three values give 0 only if each of them is 0: nobody may execute or
    // propose such a command, and it is no command post command.
    EXPECT_EQ(GetCommandDef(i).executorMask | GetCommandDef(i).proposerMask | IsCommandPostCommand(i), 0);
  }
  // The ranges are checked at their edges, where an off-by-one would show: appointments run from
  // 29 to 36 and personal commands from 37 to 53, with no gap between them.
  EXPECT_TRUE(IsCityCommandIndex(28) && !IsCityCommandIndex(29));
  EXPECT_TRUE(IsAppointCommandIndex(29) && IsAppointCommandIndex(36) && !IsAppointCommandIndex(37));
  EXPECT_TRUE(IsPersonalCommandIndex(37) && IsPersonalCommandIndex(53) && !IsPersonalCommandIndex(54));
}

TEST(CommandTable, DelegationMasks) {
  struct Case {
    int delegation;
    std::vector<int> favoured, opposed;
    int target;
  };
  // The lists must be in ascending order, because they are compared with what a scan from 0 to 72
  // collects.
  const Case cases[] = {
      {0, {}, {}, 0},
      {1, {0, 1, 2}, {6, 7, 9, 12, 13, 14, 15}, 0},
      {2, {2, 5}, {6, 7, 9, 12, 13, 14, 15}, 0},
      {3, {3, 4, 7, 9}, {0, 1, 6}, 1},
      {4, {6, 7, 9, 12, 13, 14, 15}, {0, 1}, 1},
  };
  for (const Case& c : cases) {
    std::vector<int> fav, opp;
    for (int i = 0; i < 73; ++i) {
      if (IsFavouredByDelegation(c.delegation, i)) fav.push_back(i);
      if (IsOpposedByDelegation(c.delegation, i)) opp.push_back(i);
    }
    EXPECT_EQ(fav, c.favoured) << c.delegation;
    EXPECT_EQ(opp, c.opposed) << c.delegation;
    EXPECT_EQ(GetDelegationTargetFlag(c.delegation), c.target);
  }
  // Delegation 5 opposes the whole run of commands from 0 to 28. Command 29 lies just outside it
  // and is neither favoured nor opposed under any delegation from 0 to 5.
  for (int i = 0; i < 29; ++i) EXPECT_TRUE(IsOpposedByDelegation(5, i)) << i;
  for (int d = 0; d < 6; ++d) EXPECT_FALSE(IsOpposedByDelegation(d, 29) || IsFavouredByDelegation(d, 29));
  // A policy number out of range gets the mask of policy 0 as its fallback.
  EXPECT_EQ(GetCityPolicyMask(9).favoured, GetCityPolicyMask(0).favoured);
}

TEST(CityPolicy, ListsAndScores) {
  CWorldFixtureDoc doc;
  CToshi* t = doc.MakeToshi(3, "T");
  // Order counts here, unlike in the mask test: the same commands in another sequence would fail.
  const std::vector<std::vector<int>> lists = {
      {6, 54, 4, 5, 3, 13, 14, 12, 15, 9, -1},
      {54, 5, 4, 3, -1},
      {5, 54, 4, 3, -1},
      {4, 3, 2, 9, 5, 13, 14, 12, 15, -1},
      {6, 2, 9, 13, 14, 12, 15, 3, -1},
      {-1},
  };
  for (int k = 0; k < 6; ++k) {
    const int* list = nullptr;
    int count = 0;
    // The none city is enough for a lookup, so the lists do not depend on a city's state. Policy 5
    // succeeds too, with a list holding nothing but its end marker.
    ASSERT_TRUE(GetCityPolicyCommands(list, count, k, NoneToshi())) << k;
    EXPECT_EQ(Entries(list, count), lists[k]) << k;
  }
  const int* list = nullptr;
  // A value no call has written, so that the failed lookup can be shown to leave it alone.
  int count = 7;
  EXPECT_FALSE(GetCityPolicyCommands(list, count, 6, t));
  EXPECT_EQ(count, 7) << "outputs untouched";

  t->SetDevelopment(1000);
  t->SetCommerce(1000);
  EXPECT_EQ(GetCityPolicyScore(1, t), 100);
  EXPECT_TRUE(IsCityPolicyFulfilled(1, t));
  t->SetDevelopment(500);
  // Policy 1 averages development and commerce as a share of 1000: (500 + 1000) / 2 = 750, which
  // is 75 percent.
  EXPECT_EQ(GetCityPolicyScore(1, t), 75);
  t->SetTechnology(999);
  // 99.9 percent is cut down to 99, so a score of 100 is not reached until the value is full.
  EXPECT_EQ(GetCityPolicyScore(2, t), 99);
  t->SetDefence(1000);
  EXPECT_EQ(GetCityPolicyScore(3, t), 100);
  EXPECT_EQ(GetCityPolicyScore(4, t), 100);
  // The special results differ and should not be mixed up: -1 for the policies 0 and 5, which have
  // no score, -2 for the none city, and 0 for a policy number below the range.
  EXPECT_EQ(GetCityPolicyScore(0, t), -1);
  EXPECT_EQ(GetCityPolicyScore(5, t), -1);
  EXPECT_EQ(GetCityPolicyScore(1, NoneToshi()), -2);
  EXPECT_EQ(GetCityPolicyScore(-1, t), 0);
  EXPECT_TRUE(IsCityPolicyRunnable(5, t));
  EXPECT_FALSE(IsCityPolicyRunnable(5, NoneToshi()));
}

TEST(CommandTable, CommandCountAndCommander) {
  CWorldFixtureDoc doc;
  CToshi* home = doc.MakeToshi(0, "A");
  CToshi* other = doc.MakeToshi(1, "B");
  CBushou* ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
  CKunshu* k = doc.MakeKunshu(0, ruler, home);
  CBushou* gov = doc.MakeBushou(1, "G", STATUS_TAISHU, k, other);
  other->SetKunshu(k);
  other->SetTaishu(gov);
  ruler->SetActionPoints(45);
  // At 10 points a command, 45 points pay for 4; the 5 left over do not count.
  EXPECT_EQ(GetCommandCount(CMD_CONFISCATE, ruler), 4);
  EXPECT_EQ(GetCommandCount(-1, ruler), 0) << "cost 255";
  EXPECT_EQ(GetCommandCount(CMD_CONFISCATE, NoneBushou()), 0);
  EXPECT_EQ(GetCityCommander(-1, gov, other), gov);
  EXPECT_EQ(GetCityCommander(CMD_CULTIVATE, gov, other), gov);
  // The governor is valid, but without a city there is nothing to command, so the none officer
  // comes back instead of him.
  EXPECT_EQ(GetCityCommander(CMD_CULTIVATE, gov, NoneToshi()), NoneBushou());
}

namespace {
// The empty Run makes the base class concrete, so its checks can be called without a real command
// behind them.
class CProbe : public CCommand {
 public:
  using CCommand::CCommand;
  void Run() override {}
};
}  // namespace

TEST(Command, CheckRefusals) {
  CWorldFixtureDoc doc;
  CToshi* home = doc.MakeToshi(0, "A");
  CBushou* ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
  CKunshu* k = doc.MakeKunshu(0, ruler, home);
  CBushou* gov = doc.MakeBushou(1, "G", STATUS_TAISHU, k, home);
  CBushou* gen = doc.MakeBushou(2, "N", STATUS_IPPAN, k, home);
  CBushou* free = doc.MakeBushou(3, "F", STATUS_ZAIYA, nullptr, home);
  struct Case {
    CBushou* who;
    int index, ap;
    bool locked, allowed;
    // The message id of the refusal, or -1 for none. An allowed command has -1, but so does one
    // refused for the officer's status, so the id alone does not tell whether it may run.
    int reason;
  };
  // Pairs sit on both sides of a limit: 9 and 10 points for the governor, who needs the leader's
  // cost, 45 and 50 for the general, who needs a worker's. The lock stops the general despite
  // enough points, yet does not stop the ruler's stipend command.
  const Case cases[] = {
      {gov, CMD_CULTIVATE, 9, false, false, 4002},  {gov, CMD_CULTIVATE, 10, false, true, -1},
      {gen, CMD_CULTIVATE, 45, false, false, 4000}, {gen, CMD_CULTIVATE, 50, false, true, -1},
      {gen, CMD_CULTIVATE, 50, true, false, 4019},  {ruler, CMD_STIPEND, 5, false, false, 4000},
      {ruler, CMD_STIPEND, 10, true, true, -1},     {free, CMD_CULTIVATE, 100, false, false, -1},
  };
  for (const Case& c : cases) {
    // The cases share the same officers, so points and lock are both set each time; nothing
    // carries over from the case before.
    c.who->SetActionPoints(c.ap);
    c.locked ? c.who->SetActionLocked() : c.who->ClearActionLocked();
    // Serves only as the parent of the command under test. Declared first, it outlives its child
    // at the end of each pass.
    CProbe probe(static_cast<CGameDoc*>(nullptr), c.index);
    CProbe cmd(&probe, c.index, c.who);
    EXPECT_EQ(cmd.RunCheck(-1), c.allowed) << c.who->GetId() << " " << c.index;
    EXPECT_EQ(cmd.GetReasonId(), c.reason) << c.who->GetId() << " " << c.index;
  }
  CProbe probe(static_cast<CGameDoc*>(nullptr), CMD_CULTIVATE);
  CProbe cmd(&probe, CMD_CULTIVATE, gen);
  // The last case for this general left him at 50 points and locked. Both are reset so that the
  // shortage of points is the reason given, with the 50 he would need as the message's argument.
  gen->SetActionPoints(45);
  gen->ClearActionLocked();
  CString reason;
  EXPECT_FALSE(cmd.CanRun(reason));
  EXPECT_EQ(std::string(reason), "M4000 #50");
  // Refused by status: CanRun supplies a sentence here although RunCheck gave no message id for
  // the same officer above.
  CProbe byFree(&probe, CMD_CULTIVATE, free);
  EXPECT_FALSE(byFree.CanRun(reason));
  EXPECT_STREQ(reason,
               "不是可以執行的身份。");
  CProbe nobody(&probe, CMD_CULTIVATE, NoneBushou());
  EXPECT_FALSE(nobody.CanRun(reason));
  // The string still held the previous refusal, so this shows that CanRun empties it when there is
  // no officer to give a reason for.
  EXPECT_TRUE(reason.IsEmpty());
  // A keyed draw repeats for the same officer and command.
  EXPECT_EQ(cmd.Random(100, 1), cmd.Random(100, 1));
  // A draw from a range of one can only be 0, which shows the upper bound is excluded.
  EXPECT_EQ(cmd.Random(1, 1), 0);
}
