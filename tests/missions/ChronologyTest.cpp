// The chronology's merged columns, its line cutting, and the exported file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "missions/ChronologyDlg.h"
#include "missions/MissionDlg.h"
#include "missions/MissionProcess.h"
#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/SaveFile.h"
#include "world/Spot.h"

namespace {

std::string B5(const char* utf8) {
  std::string out;
  text::Utf8ToBig5(utf8, out);
  return out;
}

class ChronologyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReadWholeBody(D(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    Rec()->SetYear(200);
    Rec()->SetMonth(3);
    b_ = D().GetBushou(14);
  }
  CGameData& D() { return doc_.Data(); }
  CGameRecord* Rec() { return D().GetGameRecord(); }
  int WorldEntriesUpTo(int year, int month) {
    int n = 0;
    for (int i = 0; i < 245; ++i) {
      CNenpyou* e = D().GetNenpyou(i);
      if (IsValidNenpyou(e) && (e->GetYear() < year || (e->GetYear() == year && e->GetMonth() <= month))) ++n;
    }
    return n;
  }
  CWorldFixtureDoc doc_;
  CBushou* b_ = nullptr;
};

TEST(ChronologyLines, CutAtThirtySixColumnsWithoutSplittingACharacter) {
  struct Case {
    std::string text, line, rest;
  };
  const std::string wide = B5("年");  // two bytes, two columns
  std::string seventeen;
  for (int i = 0; i < 17; ++i) seventeen += wide;
  const Case cases[] = {
      {std::string(36, 'a'), std::string(36, 'a'), ""},
      {std::string(37, 'a'), std::string(36, 'a'), "a"},
      // A double-byte character that would start at column 35 moves on.
      {std::string(35, 'a') + wide, std::string(35, 'a'), wide},
      {seventeen + "ab" + wide, seventeen + "ab", wide},
      {"ab\ncd", "ab", "cd"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string pending = c.text;
    EXPECT_EQ(CutChronologyLine(pending), c.line);
    EXPECT_EQ(pending, c.rest);
  }
}

TEST_F(ChronologyTest, ColumnsMergeByDateAndStayAligned) {
  const int shown = WorldEntriesUpTo(200, 3);
  ChronologyRows none = BuildChronologyRows(b_);
  EXPECT_EQ(static_cast<int>(none.dates.size()), shown) << "every world entry up to now, own column blank";
  for (const std::string& own : none.own) EXPECT_EQ(own, B5("　"));

  b_->AddHistory("A", 0, 15, 200, 3);
  b_->AddHistory("B", 0, 15, 200, 3);
  b_->AddHistory(std::string(40, 'x').c_str(), 0, 15, 200, 3);
  ChronologyRows rows = BuildChronologyRows(b_);
  ASSERT_EQ(rows.dates.size(), rows.own.size());
  ASSERT_EQ(rows.dates.size(), rows.world.size());
  int ownLines = 0;
  for (const std::string& own : rows.own) ownLines += own != B5("　");
  EXPECT_EQ(ownLines, 4);
  // The last four own lines: A, B and the long entry over two lines; one date.
  const std::size_t n = rows.own.size();
  EXPECT_EQ(rows.own[n - 4], "A");
  EXPECT_EQ(rows.own[n - 3], "B");
  EXPECT_EQ(rows.own[n - 2], std::string(36, 'x'));
  EXPECT_EQ(rows.own[n - 1], "xxxx");
  EXPECT_EQ(rows.dates[n - 3], B5("　")) << "same date, empty cell";

  EXPECT_TRUE(BuildChronologyRows(NoneBushou()).dates.empty());
}

TEST_F(ChronologyTest, ExportedFileLinesUpTheDates) {
  b_->AddHistory("First", 0, 15, 190, 1);
  b_->AddHistory("Same", 0, 15, 190, 1);
  b_->AddHistory("Year", 0, 15, 195, 0);
  b_->AddHistory("Two\nlines", 0, 15, 200, 12);
  const std::string want = std::string(b_->GetName()) + B5("　年表") + "\r\n\r\n" +  //
                           "190" + B5("年") + " 1" + B5("月　") + "First\r\n" +      //
                           "           Same\r\n" +                                    //
                           "195" + B5("年") + "    " + B5("　") + "Year\r\n" +       //
                           "200" + B5("年") + "12" + B5("月　") + "Two\r\nlines\r\n" + "\r\n";
  EXPECT_EQ(ChronologyFileText(b_), want);
  EXPECT_EQ(ChronologyFileText(NoneBushou()), "");
}

TEST(ChronologyFileName, OnlyABareNameIsKept) {
  struct Case {
    std::string typed, want;
  };
  const Case cases[] = {
      {"nenpyo.txt", "nenpyo.txt"},     {"../../etc/passwd", "passwd"}, {"a/b\\c.txt", "c.txt"},
      {"..", ""},                        {"x..y", ""},                   {"", ""},
      {std::string(100, 'n'), std::string(63, 'n')},
      // The game's own files in the user folder are never replaced by one,
      // nor is a name taken that the game sweeps, locks or reads there: a
      // writer's leftovers (swept at the next start, or by the next writer
      // of the name), the settings store set aside, the lock files, and
      // every name of the game's own file formats.
      {"D_Save01.gd", ""}, {"mdbushou.GD", ""}, {"../NBData.gd", ""}, {"NIText.gd.bad", ""},
      {"registry.ini", ""}, {"tavouser.txt", ""}, {"D_Save1.gd", ""}, {"G_YMap99.GD", ""},
      {"D_Save01.gd.tmpABCDEF", ""}, {"SaveTemp.GD.tmpQWERTY", ""}, {"notes.txt.tmp123456", ""},
      {"registry.ini.damaged-20261217-0101", ""}, {"REGISTRY.INI.damaged-x-2", ""},
      {"LURN_TAVOEXWINDOW.lock", ""}, {"unLurnMutex.lock", ""}, {"write-check", ""},
      {"registry.ini.txt", "registry.ini.txt"}, {"lock.txt", "lock.txt"}, {"a.gdx", "a.gdx"},
      // Big5 names: a trail byte 0x5C (許, 功) is no folder separator.
      {B5("許許.txt"), B5("許許.txt")}, {B5("功/許功.txt"), B5("許功.txt")}, {B5("許\\功.txt"), B5("功.txt")},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(SafeChronologyFileName(c.typed.c_str()).GetString()), c.want);
  // A double-byte character is never cut in half.
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += B5("年");
  EXPECT_EQ(SafeChronologyFileName(wide.c_str()).GetLength(), 62);
}

TEST_F(ChronologyTest, SavingWritesTheUserFolderAndKeepsTheName) {
  b_->SetPlayerIndex(0);
  b_->TakePlayerSlot(0);
  b_->AddHistory("Entry", 0, 15, 190, 1);
  // The user folder is a temporary one for the test.
  char pattern[] = "/tmp/tavo-chronology-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const char* oldHome = std::getenv("TAVO_HOME");
  const std::string saved = oldHome ? oldHome : "";
  ::setenv("TAVO_HOME", pattern, 1);
  const std::string folder = tavo::sys::UserFolder();
  ASSERT_TRUE(SaveChronology(b_, "../chronology-test.txt"));
  std::ifstream in(folder + "chronology-test.txt", std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), ChronologyFileText(b_));
  CString note;
  b_->GetPlayerNote(note);
  EXPECT_EQ(std::string(note.GetString()), "chronology-test.txt");
  std::remove((folder + "chronology-test.txt").c_str());
  EXPECT_FALSE(SaveChronology(b_, "..")) << "no usable name, nothing written";
  // A file where the folder should be: the write cannot happen.
  const std::string blocker = std::string(pattern) + "/blocker";
  std::ofstream(blocker) << "x";
  ::setenv("TAVO_HOME", blocker.c_str(), 1);
  EXPECT_FALSE(SaveChronology(b_, "x.txt")) << "a failed write is reported";
  std::remove(blocker.c_str());
  ::rmdir(pattern);
  if (oldHome) ::setenv("TAVO_HOME", saved.c_str(), 1);
  else ::unsetenv("TAVO_HOME");
}

TEST_F(ChronologyTest, MissionDialogTexts) {
  b_->SetPlayerIndex(0);
  b_->TakePlayerSlot(0);
  b_->ResetMission(0);
  EXPECT_EQ(std::string(MissionNameText(b_).GetString()), "M49084");
  EXPECT_EQ(std::string(MissionDueText(b_).GetString()), "");
  b_->SetMissionCode(5);
  b_->SetMissionDueYear(203);
  b_->SetMissionDueMonth(4);
  EXPECT_EQ(std::string(MissionNameText(b_).GetString()), "M49044");
  EXPECT_EQ(std::string(MissionDueText(b_).GetString()), "203" + B5("年") + " 4" + B5("月"));
}

}  // namespace
