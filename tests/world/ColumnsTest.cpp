// List columns of officers and cities.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Checks what officers and cities answer as rows of a list: a number per column, a text that may
// say something else, and captions and widths. Text() reads through the base class, so the officer
// tests and the city tests share it, and it returns a std::string so that comparisons look at
// characters and not at pointers. A number can carry a rank or a marker such as -1 while the text
// shows dashes. Columns that depend on the viewer need a player slot taken and doc.current set
// before they are read.
std::string Text(const CGameObject* e, int column) {
  CString t;
  e->GetColumnText(column, t);
  return t.GetString();
}

// Members are built from top to bottom: ruler is fetched from f, so it has to stay below it.
struct OfficerColumns : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CKunshu* f = doc.MakeKunshu(0, doc.MakeBushou(0, "R", STATUS_KUNSHU), a);
  CBushou* ruler = f->GetRuler();
};

TEST_F(OfficerColumns, RulersSortFirstAndShowNoCareer) {
  struct Case {
    int column, value;
    const char* text;
  };
  // For a ruler the number and the text part ways: column 10 answers 101 but shows dashes, so he
  // can be ordered by a rank that is not displayed.
  const Case cases[] = {
      {28, 0, "---"},   {29, 60001, "-----"}, {7, 8, "君主"},
      {10, 101, "---"}, {24, 101, "---"},     {27, 101, "－－－"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ruler->GetColumnValue(c.column), c.value) << c.column;
    EXPECT_EQ(Text(ruler, c.column), c.text) << c.column;
  }
  CBushou* dead = doc.MakeBushou(5, "D", STATUS_DEAD);
  // The dead get 1 where the ruler gets 8, and -2 in column 24 where he gets 101, which puts them
  // at the other end of the same order.
  EXPECT_EQ(dead->GetColumnValue(7), 1);
  EXPECT_EQ(Text(dead, 11), "---");
  EXPECT_EQ(dead->GetColumnValue(24), -2);
}

TEST_F(OfficerColumns, WaitingRegisteredOfficerReadsAsFree) {
  // Both officers have the same status. Apart from the name only the id differs, and 530 reads as
  // free (14) where 30 reads as waiting (12).
  CBushou* reg = doc.MakeBushou(530, "N", STATUS_WAITING);
  CBushou* hist = doc.MakeBushou(30, "H", STATUS_WAITING);
  EXPECT_EQ(reg->GetColumnValue(130), 14);
  EXPECT_EQ(Text(reg, 130),
            "在野");
  EXPECT_EQ(hist->GetColumnValue(130), 12);
  EXPECT_EQ(Text(hist, 130), "待命");
}

TEST_F(OfficerColumns, OutOfRangeAndCaptions) {
  EXPECT_STREQ(ColumnCaption(178), "未設定");
  EXPECT_EQ(ColumnWidth(178), 0);
  EXPECT_EQ(ruler->GetColumnValue(178), -1);
  EXPECT_EQ(Text(ruler, 178), "");
  // Column 160 lies within the range and still answers -1, so that number alone does not tell a
  // bad column.
  EXPECT_EQ(ruler->GetColumnValue(160), -1);
  EXPECT_STREQ(ColumnCaption(5),
               "拼音1");  // the list control says 拼音2
  // The officer's own width for this column is 5, while the list control's table below says 4.
  EXPECT_EQ(ColumnWidth(28), 5);
  EXPECT_STREQ(ColumnCaption(101), "弓");
  EXPECT_STREQ(ColumnCaption(122), "象兵");
  EXPECT_STREQ(ColumnCaption(100), "富豪");
  EXPECT_EQ(BushouListColumns[28].width, 4);
  EXPECT_EQ(BushouListColumns[kBushouColumnCount].width, 0);
  CString name;
  ruler->GetColumnName(12, name);
  EXPECT_STREQ(name, "武力");
}

// The officer list control's table and the officer's own captions hold the
// same columns; the officer's differ only in the few columns listed first.
TEST_F(OfficerColumns, ListTableAndOwnCaptionsAgreeRowByRow) {
  struct Row {
    int column;
    const char* caption;
    int width, kind;          // the list control's table
    const char* ownCaption;   // the officer's own
    int ownWidth;
  };
  // Where the two sources differ, both halves are spelled out: column 28 is 4 wide in the list and
  // 5 by the officer's own width, and column 34 has two captions. A change to either source needs
  // its half of the row changed here.
  const Row rows[] = {
      {3, "姓名", 9, 2, "姓名", 9},          {4, "字", 5, 2, "字", 5},
      {6, "相貌圖形", 5, 1, "相貌圖形", 5},  {10, "仕官", 5, 1, "仕官", 5},
      {14, "武力經驗", 3, 1, "武力經驗", 3}, {23, "魅力經驗", 3, 1, "魅力經驗", 3},
      {28, "俸祿", 4, 1, "俸祿", 5},         {34, "兵種旗幟", 10, 2, "兵種標誌", 10},
      {42, "勢力", 9, 2, "勢力", 5},         {62, "臥底", 5, 2, "攏絡", 5},
      {65, "最大兵數", 7, 1, "最大兵數", 9}, {101, "弓", 5, 2, "弓", 5},
      {109, "霹靂車", 5, 2, "霹靂車", 5},    {116, "藤甲兵", 5, 2, "藤甲兵", 5},
      {125, "同袍", 5, 2, "同袍", 3},        {128, "前一個命令", 4, 1, "前一個命令", 4},
      {132, "親密", 7, 1, "親密", 6},        {139, "姓名", 19, 2, "姓名", 19},
      {143, "將軍", 4, 2, "將軍位", 4},      {147, "敵俘虜數", 4, 1, "敵人擄獲數", 4},
      {153, "武術大會優勝", 4, 1, "武術大會優勝", 4},
      {175, "算法20", 3, 1, "算法20", 3},    {177, "史實", 3, 2, "史實", 3},
  };
  for (const Row& r : rows) {
    const ListColumnDef& c = BushouListColumns[r.column];
    EXPECT_STREQ(c.caption, r.caption) << r.column;
    EXPECT_EQ(c.width, r.width) << r.column;
    EXPECT_EQ(c.align, r.kind) << r.column;
    EXPECT_STREQ(ColumnCaption(r.column), r.ownCaption) << r.column;
    EXPECT_EQ(ColumnWidth(r.column), r.ownWidth) << r.column;
  }
}

// The abilities in use show as stored: illness, which cuts the war an ill
// officer fights with, does not change what the lists show.
TEST_F(OfficerColumns, AnIllOfficersWarShowsAsStored) {
  ruler->SetBaseWar(80);
  ruler->SetHealth(5);
  // Health 5 halves the war of 80 to 40. The assert makes sure the illness is in force; otherwise
  // the 80 below would prove nothing.
  ASSERT_EQ(ruler->GetWar(), 40);
  EXPECT_EQ(ruler->GetColumnValue(12), 80);
  EXPECT_EQ(Text(ruler, 12), "80");
}

TEST_F(OfficerColumns, BiographyIdsAndSleeperMonths) {
  EXPECT_EQ(RetsudenMessageId(0), 0x80000000u | 1000u);
  // The ids are not one run from 1000: 549 maps to 11049, not 1549. One past it, 550 gets the high
  // bit alone.
  EXPECT_EQ(RetsudenMessageId(549), 0x80000000u | 11049u);
  EXPECT_EQ(RetsudenMessageId(550), 0x80000000u);
  CToshi* b = doc.MakeToshi(1, "B");
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "G", STATUS_KUNSHU), b);
  CBushou* spy = doc.MakeBushou(10, "S", STATUS_IPPAN, g, b);
  spy->PlantAsSleeper(g);  // planted for a force other than the player's
  // The viewer is an ordinary officer of f, so the spy's months show once he is planted for f: 0
  // while he works for g, then 6.
  doc.MakeBushou(11, "P", STATUS_IPPAN, f, a)->TakePlayerSlot(0);
  doc.current = d.GetBushou(11);
  EXPECT_EQ(Text(spy, 39), "0");
  spy->PlantAsSleeper(f);
  EXPECT_EQ(spy->GetColumnValue(39), 6);
  EXPECT_EQ(spy->GetColumnValue(125), 0);
  EXPECT_EQ(Text(spy, 125), "╳");
}

}  // namespace

namespace {

// The force's id, 10, differs from its ruler's and its city's, both 0, so a column that picked the
// wrong id would show it.
struct CityColumns : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* c = doc.MakeToshi(3, "C");
  CKunshu* f = doc.MakeKunshu(10, doc.MakeBushou(0, "R", STATUS_KUNSHU), a);
};

TEST_F(CityColumns, OwnerHeadAndGovernor) {
  EXPECT_EQ(c->GetColumnValue(3), -1);
  EXPECT_EQ(Text(c, 3), "－－－－");
  // 54 less the force's id, 10: the same reversed order as 620 less an officer's id below.
  EXPECT_EQ(a->GetColumnValue(3), 44);
  CBushou* o = doc.MakeBushou(7, "O", STATUS_IPPAN, f, c);
  c->SetKunshu(f);
  // O is an ordinary officer, so there is no governor to name, yet as the only officer here he is
  // the head: 620 - 7 = 613.
  EXPECT_EQ(c->GetColumnValue(35), -1);
  EXPECT_EQ(Text(c, 35), "－－－－");
  EXPECT_EQ(c->GetColumnValue(36), 620 - 7);
  EXPECT_EQ(Text(c, 36), o->GetName());
  EXPECT_EQ(c->GetColumnValue(100), -1);
  EXPECT_EQ(Text(c, 100), "");
  EXPECT_STREQ(GetToshiColumnName(100), "未設定");
  EXPECT_EQ(GetToshiColumnWidth(55), 3);
}

TEST_F(CityColumns, PlayersViewAndSpying) {
  CToshi* far = doc.MakeToshi(5, "F");
  far->SetFood(1234);
  CBushou* p = doc.MakeBushou(8, "P", STATUS_IPPAN, f, a);
  p->TakePlayerSlot(0);
  doc.current = p;
  EXPECT_EQ(a->GetColumnValue(59), -2);
  EXPECT_EQ(Text(a, 59), "-");
  // Knowledge belongs to the officer and the city together: 0 hides the food of 1234 behind -1 and
  // dashes, 100 brings it out.
  p->SetToshiKnowledge(far, 0);
  ASSERT_FALSE(far->IsKnownToPlayer());
  EXPECT_EQ(far->GetColumnValue(63), -1);
  EXPECT_EQ(Text(far, 63), "-------");
  p->SetToshiKnowledge(far, 100);
  ASSERT_TRUE(far->IsKnownToPlayer());
  EXPECT_EQ(far->GetColumnValue(63), 1234);
  EXPECT_EQ(Text(far, 63), "1234");
}

}  // namespace
