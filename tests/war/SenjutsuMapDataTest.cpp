// The battle-setup record and its command handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/war/WarTestSupport.h"
#include "war/SenjutsuMapData.h"
#include "world/Bushou.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

// Compiles the lines and runs them on the record.
void RunLines(CSenjutsuMapData& record, const std::string& lines) {
  // A text that doesn't compile fails the test here, but the assertion only leaves this helper:
  // the caller goes on with a record on which nothing ran.
  std::vector<std::uint8_t> code;
  const std::vector<std::uint8_t> text(lines.begin(), lines.end());
  ASSERT_TRUE(record.CompileText(text.data(), text.size(), code)) << lines;
  record.Run(code.data(), code.size());
}

// The script names officers and cities by number while the record answers with pointers, so each
// test looks up its expected pointers by the same numbers in this world's data.
class SenjutsuMapDataTest : public ::testing::Test {
 protected:
  wartest::WarWorld world;
  CGameData& Data() { return world.Data(); }
};

TEST_F(SenjutsuMapDataTest, StartsEmpty) {
  CSenjutsuMapData r;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(r.GetArmyToshi(k), NoneToshi());
  for (int s = 0; s < 4; ++s) EXPECT_EQ(r.GetKunshuBushou(s), NoneBushou());
  // Only army kinds 1, 2, 4 and 5 have an arrival turn of their own, and it starts at 1. Kind 0
  // has none and answers -1.
  for (int k : {1, 2, 4, 5}) EXPECT_EQ(r.GetArrivalTurn(k), 1);
  EXPECT_EQ(r.GetArrivalTurn(0), -1);
  // The six start values are checked as one sum, so a failure tells that they don't cancel to zero
  // but not which one is off.
  EXPECT_EQ(r.GetOffShiki() + r.GetDefShiki() + r.GetOffSakusen() + r.GetDefSakusen() + r.GetOffKome() + r.GetDefKome(),
            0);
  EXPECT_EQ(r.GetUserBushou(), NoneBushou());
  EXPECT_EQ(r.GetOffSoudaishou(), NoneBushou());
  EXPECT_EQ(r.GetDefSangun(), NoneBushou());
  for (int i = 0; i < kSenjutsuUnits; ++i) {
    EXPECT_FALSE(r.IsButaiUsed(i));
    EXPECT_EQ(r.GetButaiShougun(i), NoneShougun());
    EXPECT_EQ(r.GetButaiKunren(i), 50);
    EXPECT_EQ(r.GetButaiHeishi(i), 1);
  }
  // -1 has all its bits set, so the AND of the three is -1 only if each of them is -1. A slot
  // holding 0 or 5 would clear some bits and fail.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(r.GetOffSakuryaku(i) & r.GetDefSakuryaku(i) & r.GetWanaKind(i), -1);
  // Outside the tables.
  EXPECT_EQ(r.GetButaiBushou(40), NoneBushou());
  // An index below zero or just past the last slot is answered, not refused: getters of objects
  // give the none object and getters of numbers give -1. The unit table ends at 39, the plan and
  // trap lists at 29, the army cities at 5.
  EXPECT_EQ(r.GetButaiShougun(-1), NoneShougun());
  EXPECT_EQ(r.GetButaiHeishi(40), -1);
  EXPECT_EQ(r.GetButaiAddSoubi(-1), -1);
  EXPECT_EQ(r.GetWanaX(30), -1);
  EXPECT_EQ(r.GetOffSakuryaku(30), -1);
  EXPECT_EQ(r.GetArmyToshi(6), NoneToshi());
  EXPECT_EQ(r.GetKunshuBushou(4), NoneBushou());
}

TEST_F(SenjutsuMapDataTest, EachCommandFillsItsField) {
  CSenjutsuMapData r;
  // SetButai(80,2) has to run before the other unit commands, which look for the entry of officer
  // 80 and do nothing without one. 65535 is the largest value that the two bytes of an argument
  // can carry.
  RunLines(
      r,
      "SetOffSeikiHenseiToshi(1)\nSetOffZouenHenseiToshi(2)\nSetOffKyoudouHenseiToshi(3)\n"
      "SetDefSeikiHenseiToshi(4)\nSetDefKyuuenHenseiToshi(5)\nSetDefOuenHenseiToshi(53)\n"
      "SetOffSeikiZouenHenseiKunshuBushou(271)\nSetOffKyoudouHenseiKunshuBushou(493)\n"
      "SetDefSeikiKyuuenHenseiKunshuBushou(387)\nSetDefOuenHenseiKunshuBushou(290)\n"
      "SetOffShiki(80)\nSetDefShiki(60)\nSetOffSakusen(2)\nSetDefSakusen(5)\nSetOffKome(30000)\nSetDefKome(65535)\n"
      "SetOffSoudaishou(271)\nSetDefSoudaishou(387)\nSetOffSangun(10)\nSetDefSangun(11)\nSetUserBushou(80)\n"
      "SetOffZouenTouchakuTurn(3)\nSetOffKyoudouTouchakuTurn(4)\nSetDefKyuuenTouchakuTurn(5)\nSetDefOuenTouchakuTurn(6)"
      "\n"
      "SetButai(80,2)\nSetButaiHeishi(80,5000)\nSetButaiKunren(80,90)\nSetButaiPos(80,19,0)\nSetButaiHeika(80,7)\n"
      "SetButaiShougun(80,49)\nSetOffSakuryaku(5)\nSetOffSakuryaku(31)\nSetDefSakuryaku(12)\nSetWana(4,0,19)\n"
      "SetButaiYumi(80,1)\nSetButaiToukou(80,0)\nSetButaiKiba(80,1)\nSetButaiBagai(80,1)\nSetButaiTekkou(80,1)\n"
      "SetButaiDo(80,1)\nSetButaiRendo(80,1)\nSetButaiSeiran(80,1)\nSetButaiHekirekisha(80,1)\nSetButaiKahou(80,1)\n"
      "SetButaiZou(80,1)\nSetButaiMokujuu(80,1)\nSetButaiMoushou(80,1)\nSetButaiRousen(80,2)\n");
  // The first five commands gave cities 1 to 5 to army kinds 0 to 4, hence k + 1. Kind 5 got 53,
  // the last number accepted: ABadLineDoesNothing shows that 54 is refused.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(r.GetArmyToshi(k), Data().GetToshi(k + 1));
  EXPECT_EQ(r.GetArmyToshi(5), Data().GetToshi(53));
  // Four officer slots serve the six army kinds, and this getter goes from a kind to its slot:
  // kind 1 reads 271, kind 2 reads 493, kind 4 reads 387 and kind 5 reads 290.
  EXPECT_EQ(r.GetArmyKunshuBushou(1), Data().GetBushou(271));
  EXPECT_EQ(r.GetArmyKunshuBushou(2), Data().GetBushou(493));
  EXPECT_EQ(r.GetArmyKunshuBushou(4), Data().GetBushou(387));
  EXPECT_EQ(r.GetArmyKunshuBushou(5), Data().GetBushou(290));
  EXPECT_EQ(r.GetOffShiki(), 80);
  EXPECT_EQ(r.GetDefShiki(), 60);
  EXPECT_EQ(r.GetOffSakusen(), 2);
  EXPECT_EQ(r.GetDefSakusen(), 5);
  EXPECT_EQ(r.GetOffKome(), 30000);
  EXPECT_EQ(r.GetDefKome(), 65535);
  EXPECT_EQ(r.GetOffSoudaishou(), Data().GetBushou(271));
  EXPECT_EQ(r.GetDefSoudaishou(), Data().GetBushou(387));
  EXPECT_EQ(r.GetOffSangun(), Data().GetBushou(10));
  EXPECT_EQ(r.GetDefSangun(), Data().GetBushou(11));
  EXPECT_EQ(r.GetUserBushou(), Data().GetBushou(80));
  // Each turn takes one decimal digit, 3, 4, 5 and 6, so two commands writing to each other's
  // field would show up as swapped digits.
  EXPECT_EQ(r.GetArrivalTurn(1) * 1000 + r.GetArrivalTurn(2) * 100 + r.GetArrivalTurn(4) * 10 + r.GetArrivalTurn(5),
            3456);
  // The checks below read entry 0, so the test stops here if the unit of officer 80 is somewhere
  // else.
  ASSERT_EQ(r.FindButai(80), 0);
  EXPECT_EQ(r.GetButaiBushou(0), Data().GetBushou(80));
  EXPECT_EQ(r.GetButaiArmyKind(0), 2);
  EXPECT_EQ(r.GetButaiHeishi(0), 5000);
  EXPECT_EQ(r.GetButaiKunren(0), 90);
  EXPECT_EQ(r.GetButaiX(0) * 100 + r.GetButaiY(0), 1900);
  EXPECT_EQ(r.GetButaiHeika(0), 7);
  EXPECT_EQ(r.GetButaiShougun(0), Data().GetShougun(49));
  // Fourteen equipment commands ran, one bit each, 0x3FFF together. Only SetButaiToukou had the
  // argument 0, so its bit 0x2 goes to the removal mask and the other thirteen, 0x3FFD, to the
  // mask of additions. The 2 given to SetButaiRousen counts as an addition like 1.
  EXPECT_EQ(r.GetButaiAddSoubi(0), 0x3FFD);
  EXPECT_EQ(r.GetButaiRemoveSoubi(0), 0x2);
  // Plans are appended in the order of their commands, so 5 and 31 take slots 0 and 1. The
  // defender's list counts its slots apart and has 12 in its own slot 0.
  EXPECT_EQ(r.GetOffSakuryaku(0), 5);
  EXPECT_EQ(r.GetOffSakuryaku(1), 31);
  EXPECT_EQ(r.GetDefSakuryaku(0), 12);
  // Kind 4, column 0 and row 19 make 4 * 10000 + 0 * 100 + 19 = 40019.
  EXPECT_EQ(r.GetWanaKind(0) * 10000 + r.GetWanaX(0) * 100 + r.GetWanaY(0), 40019);
}

TEST_F(SenjutsuMapDataTest, ABadLineDoesNothing) {
  // These lines all compile. It is the command's handler that turns them down when it runs, for a
  // number out of range, such as map column 20 or army kind 6, or for too few or too many
  // arguments.
  const char* const lines[] = {
      "SetOffSeikiHenseiToshi(54)",
      "SetDefOuenHenseiToshi(65535)",
      "SetOffSoudaishou(620)",
      "SetUserBushou(65535)",
      "SetDefOuenHenseiKunshuBushou(700)",
      "SetButai(620,0)",
      "SetButai(80,6)",
      "SetButai(80)",
      "SetButai(80,0,0)",
      "SetButai(600,0)",  // a record that holds nobody
      "SetButaiPos(80,20,0)",
      "SetButaiPos(80,0,20)",
      "SetButaiPos(80,1)",
      "SetButaiHeika(80,8)",
      "SetButaiShougun(80,50)",
      "SetButaiHeishi(80,1,2)",
      "SetOffSakuryaku(4)",
      "SetDefSakuryaku(32)",
      "SetOffSakuryaku(5,6)",
      "SetWana(5,1,1)",
      "SetWana(0,20,1)",
      "SetWana(0,1,20)",
      "SetWana(0,1)",
      "SetOffShiki(1,2)",
      "SetButaiYumi(80)",
      "SetButaiKunren(81,9)",  // no unit of officer 81
  };
  for (const char* line : lines) {
    CSenjutsuMapData r;
    // The unit of officer 80 is made first, so the bad unit commands for him have an entry to
    // reach and must fail by their arguments, not for want of a unit.
    RunLines(r, std::string("SetButai(80,1)\n") + line);
    SCOPED_TRACE(line);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.GetArmyToshi(k), NoneToshi());
    EXPECT_EQ(r.GetKunshuBushou(3), NoneBushou());
    EXPECT_EQ(r.GetOffSoudaishou(), NoneBushou());
    EXPECT_EQ(r.GetUserBushou(), NoneBushou());
    EXPECT_EQ(r.GetOffShiki(), 0);
    // A bad SetButai must neither add a second entry nor change the first, which still has the
    // army kind 1 it was made with.
    EXPECT_FALSE(r.IsButaiUsed(1));
    EXPECT_EQ(r.GetButaiArmyKind(0), 1);
    EXPECT_EQ(r.GetButaiX(0) + r.GetButaiY(0) + r.GetButaiHeika(0) + r.GetButaiAddSoubi(0) + r.GetButaiRemoveSoubi(0),
              0);
    EXPECT_EQ(r.GetButaiHeishi(0), 1);
    EXPECT_EQ(r.GetButaiShougun(0), NoneShougun());
    EXPECT_EQ(r.GetOffSakuryaku(0) & r.GetDefSakuryaku(0) & r.GetWanaKind(0), -1);
  }
}

TEST_F(SenjutsuMapDataTest, AnOfficerNumberOfNobodyTakesBackTheOfficerSet) {
  CSenjutsuMapData r;
  // The three fields are filled with officer 80 first. On an empty record, as in
  // ABadLineDoesNothing, a command that writes the none officer looks the same as one that does
  // nothing.
  RunLines(r, "SetOffSoudaishou(80)\nSetUserBushou(80)\nSetDefOuenHenseiKunshuBushou(80)\n"
              "SetOffSoudaishou(620)\nSetUserBushou(65535)\nSetDefOuenHenseiKunshuBushou(700)");
  EXPECT_EQ(r.GetOffSoudaishou(), NoneBushou());
  EXPECT_EQ(r.GetUserBushou(), NoneBushou());
  EXPECT_EQ(r.GetKunshuBushou(3), NoneBushou());
}

TEST_F(SenjutsuMapDataTest, UnitCommandsReachTheFirstEntryOfTheirOfficer) {
  // Each row gives the number of used entries expected, then the soldiers of entries 0 and 1, then
  // the training and both equipment masks of entry 0. Untouched entries have 1 soldier and
  // training 50.
  struct Case {
    const char* what;
    const char* lines;
    int entries, heishi0, heishi1, kunren0, add0, remove0;
  } const cases[] = {
      {"soldiers before the unit exists", "SetButaiHeishi(80,900)\nSetButai(80,0)", 1, 1, 1, 50, 0, 0},
      {"a unit alone", "SetButai(80,0)", 1, 1, 1, 50, 0, 0},
      {"two entries, the first one reached", "SetButai(80,0)\nSetButai(80,3)\nSetButaiHeishi(80,900)", 2, 900, 1, 50, 0,
       0},
      {"bow marked for removal", "SetButai(80,0)\nSetButaiYumi(80,0)", 1, 1, 1, 50, 0, 1},
      {"bow marked to add", "SetButai(80,0)\nSetButaiYumi(80,1)\nSetButaiKunren(80,70)", 1, 1, 1, 70, 1, 0},
      {"three arguments", "SetButai(80,0,1)", 0, 1, 1, 50, 0, 0},
  };
  for (const Case& c : cases) {
    CSenjutsuMapData r;
    RunLines(r, c.lines);
    SCOPED_TRACE(c.what);
    int used = 0;
    // The whole table is counted, so an entry made in a later slot by mistake would be noticed
    // too.
    for (int i = 0; i < kSenjutsuUnits; ++i) used += r.IsButaiUsed(i);
    EXPECT_EQ(used, c.entries);
    EXPECT_EQ(r.GetButaiHeishi(0), c.heishi0);
    // With two entries of the same officer the second keeps its 1 soldier, since the search stops
    // at the first.
    EXPECT_EQ(r.GetButaiHeishi(1), c.heishi1);
    EXPECT_EQ(r.GetButaiKunren(0), c.kunren0);
    EXPECT_EQ(r.GetButaiAddSoubi(0), c.add0);
    EXPECT_EQ(r.GetButaiRemoveSoubi(0), c.remove0);
  }
}

TEST_F(SenjutsuMapDataTest, FullTablesTakeNoMore) {
  CSenjutsuMapData r;
  std::string lines;
  // Officers 0 to 40 are one more than the 40 entries. The remainder keeps the army kind within 0
  // to 5, so the last line can fail only because the table is full.
  for (int i = 0; i < 41; ++i) lines += "SetButai(" + std::to_string(i) + "," + std::to_string(i % 6) + ")\n";
  for (int i = 0; i < 31; ++i) {
    // The remainders keep kinds, places and plan numbers within their accepted ranges, 5 to 31 for
    // the attacker's plans, so all 31 rounds are valid commands.
    lines += "SetWana(" + std::to_string(i % 5) + "," + std::to_string(i % 20) + ",7)\n";
    lines += "SetOffSakuryaku(" + std::to_string(5 + i % 27) + ")\nSetDefSakuryaku(9)\n";
  }
  RunLines(r, lines);
  for (int i = 0; i < kSenjutsuUnits; ++i) EXPECT_EQ(r.GetButaiBushou(i), Data().GetBushou(i));
  // Officer 40 came 41st and has no entry.
  EXPECT_EQ(r.FindButai(40), -1);
  // Slot 29 comes from round 29: kind 29 % 5 = 4, column 29 % 20 = 9 and plan 5 + 29 % 27 = 7.
  EXPECT_EQ(r.GetWanaKind(29), 4);
  EXPECT_EQ(r.GetWanaX(29), 9);
  EXPECT_EQ(r.GetOffSakuryaku(29), 7);
  EXPECT_EQ(r.GetDefSakuryaku(29), 9);
  // The 31st of each went nowhere: nothing past slot 29 changed.
  EXPECT_EQ(r.GetWanaKind(0), 0);
  // Had round 30 wrapped round to slot 0, the plan here would be 5 + 30 % 27 = 8.
  EXPECT_EQ(r.GetOffSakuryaku(0), 5);
}

}  // namespace
