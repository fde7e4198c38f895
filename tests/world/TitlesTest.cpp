// Officer titles, force names and the name rule.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Shougou.h"
#include "world/SkillIconRow.h"
#include "world/Toshi.h"

namespace {

// The limit passed is 13: six double-byte characters take 12 bytes and pass, seven take 14 and
// fail. The message is checked in the accepted rows too, so the rule must fill it in on success as
// well.
TEST(NameRule, Cases) {
  struct Case {
    const char* text;
    int ok;
    const char* message;
  };
  const char* const invalid = "姓名無效";
  const char* const half =
      "不能使用有半形文字的姓名。";
  const char* const wrong =
      "不能使用有不正確文字的姓名。";
  const char* const chinese = "姓名只能使用中文字。";
  const char* const fine = "普通的姓名。";
  const Case cases[] = {
      {"一二三四五六", 1, fine},             // six characters, 12 bytes
      {"一二三四五六七", 0, invalid},  // seven
      {"", 0, invalid},
      {"abc", 0, half},
      {"一１", 0, chinese},  // a full-width digit
      {"一\xA4", 0, wrong},        // odd length: the last lead byte meets the NUL
      {"\xFF\xA4", 0, wrong},
      {"\x81[", 1, fine},
  };
  // In the last row the second byte is '[', a plain ASCII value. It passes because it follows a
  // lead byte, so the rule has to step by whole characters and not test bytes one at a time.
  for (const Case& c : cases) {
    CString message;
    EXPECT_EQ(ValidateName(c.text, message, 13), c.ok) << c.text;
    EXPECT_STREQ(message, c.message) << c.text;
  }
}

// The members are built in the order they are declared, and the later ones use the earlier: the
// ruler and officer P need the city, and P needs the force. P then takes a player slot, on which
// the title tests depend.
struct Titles : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CKunshu* f = doc.MakeKunshu(0, doc.MakeBushou(0, "R", STATUS_KUNSHU), a);
  CBushou* p = doc.MakeBushou(5, "P", STATUS_IPPAN, f, a);
  void SetUp() override { p->TakePlayerSlot(0); }
};

TEST_F(Titles, ConferredTitleReplacesOnlyALowerOne) {
  ApplyBushouShougou(p, 3, 0);
  EXPECT_EQ(std::string(p->GetTitleOrName()), std::string("死神") + p->GetName());
  EXPECT_EQ(p->GetShougouIndex(), 3);
  ApplyBushouShougou(p, 5, 0);
  EXPECT_EQ(p->GetShougouIndex(), 5);
  // With a last argument of 0 the lower title 3 leaves 5 in place; with 1 the same title is forced
  // through.
  ApplyBushouShougou(p, 3, 0);
  EXPECT_EQ(p->GetShougouIndex(), 5);
  ApplyBushouShougou(p, 3, 1);
  EXPECT_EQ(p->GetShougouIndex(), 3);
  // An officer without a player slot still shows his bare name, even when the title is forced.
  CBushou* computer = doc.MakeBushou(6, "C", STATUS_IPPAN, f, a);
  ApplyBushouShougou(computer, 3, 1);
  EXPECT_STREQ(computer->GetTitleOrName(), computer->GetName());
  EXPECT_STREQ(d.GetShougou(12)->GetFormat(), "");
  EXPECT_EQ(d.GetShougou(4)->GetColumnValue(1), 0x7FFFFFFF);
}

TEST_F(Titles, TypedTitleAndForceName) {
  // The answers and texts are queued for the dialogs in advance: 1 accepts, 0 cancels. Accepting
  // an empty text still returns 1 but leaves no typed title.
  doc.presented.answers = {1};
  doc.presented.texts = {""};
  EXPECT_EQ(InputPlayerTitle(p), 1);
  EXPECT_FALSE(p->HasPlayerTitle());
  EXPECT_EQ(doc.shownMessages.back(),
            "取消了稱號。|0|-1|2147483647");

  // A bad name is refused and the dialog opens again from the start text;
  // Cancel leaves the force's name alone.
  doc.presented.answers = {1, 1};
  doc.presented.texts = {"abc", "一二"};
  EXPECT_EQ(InputKunshuName(f), 1);
  EXPECT_STREQ(f->GetCustomName(), "一二");
  doc.presented.answers = {0};
  EXPECT_EQ(InputKunshuName(f), 0);
  EXPECT_STREQ(f->GetCustomName(), "一二");
}

}  // namespace

namespace {

TEST(SkillIconRow, ShowsTheGrantedSkillsInBitOrder) {
  CWorldFixtureDoc doc;
  CItem* item = doc.Data().GetItem(2);
  item->SetName("I");
  item->AddSkills((1u << 3) | (1u << 17));
  CSkillIconRow row;
  CSkillIconPlace statics[6];
  for (int i = 0; i < 6; ++i) {
    statics[i].controlId = 1200 + i;
    row.Bind(i, &statics[i]);
  }
  EXPECT_EQ(row.SetItem(item), 2);
  EXPECT_EQ(statics[0].imageId, 3256);
  EXPECT_EQ(statics[1].imageId, 3255);
  // The message numbers follow the bit, 34014 + 3 and 34014 + 17, while the icon numbers above do
  // not rise with it.
  EXPECT_EQ(row.GetMessageId(0), 34017);
  EXPECT_EQ(row.GetMessageId(1), 34031);
  EXPECT_TRUE(statics[1].visible && statics[1].enabled);
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(statics[i].visible || statics[i].enabled) << i;
  CString tip;
  // Tips are found by control id: 1201 is the second place, which holds bit 17. An id that was not
  // bound gives false.
  EXPECT_TRUE(row.GetTipText(1201, tip));
  EXPECT_STREQ(tip, "M34031");
  EXPECT_FALSE(row.GetTipText(999, tip));

  item->AddSkills(0xFFu << 20);  // ten skills: the six lowest show
  EXPECT_EQ(row.SetItem(item), 10);
  EXPECT_EQ(row.GetCount(), 6);
  // Bits 20 to 27 join 3 and 17, so the six lowest are 3, 17, 20, 21, 22 and 23, and the last
  // place shows 23.
  EXPECT_EQ(statics[5].imageId, GetSkillIconImage(23));
  EXPECT_EQ(row.SetItem(NoneItem()), 0);
  for (const auto& s : statics) EXPECT_FALSE(s.visible);
  // Skill numbers are bit positions in a 32-bit mask, so 32 and -1 lie just outside on either
  // side.
  EXPECT_EQ(GetSkillIconImage(32), -1);
  EXPECT_EQ(GetSkillIconMessage(-1), -1);
}

}  // namespace
