/*
 * Holds the saved game to its byte format, from single tables up to a whole world written and read
 * again. The early tests check table offsets, the keyed scrambling of a body and the header with
 * its slot texts. The scenario test reads title, year and description from a file on disk, with a
 * recording shell in place of message boxes. The last test joins the parts: a scenario fills a
 * world, two forces fall, and the saved body must pass the check and give the same bytes when
 * saved from a second world.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "world/Kunshu.h"
#include "world/SaveFile.h"
#include "world/SaveSchema.h"
#include "world/ScenarioInfo.h"

namespace {

TEST(SaveFile, TablesLieWhereTheFormatPutsThem) {
  struct Row {
    BodyLayout layout;
    SaveTable table;
    int offset;
  };
  // The offsets are literals, not sums of counts and sizes, so a changed record size shows up as a
  // shift of the tables after it.
  const Row rows[] = {
      {BodyLayout::Base, SAVE_TABLE_KUNSHU, 77694},          {BodyLayout::Base, SAVE_TABLE_PLAYER, 90616},
      {BodyLayout::Base, SAVE_TABLE_GAMERECORD, 102488},     {BodyLayout::Extended, SAVE_TABLE_KUNSHU, 79374},
      {BodyLayout::Extended, SAVE_TABLE_TOSHI, 88840},       {BodyLayout::Extended, SAVE_TABLE_NEWBUSHOU, 107348},
      {BodyLayout::Extended, SAVE_TABLE_HISTORY, 126248},    {BodyLayout::Scenario, SAVE_TABLE_SHUU, 300},
      {BodyLayout::Scenario, SAVE_TABLE_SPOT, 87930},        {BodyLayout::Scenario, SAVE_TABLE_PLAYER, 95434},
      {BodyLayout::Scenario, SAVE_TABLE_GAMERECORD, 107306},
  };
  for (const Row& r : rows) EXPECT_EQ(GetBodyTable(r.layout, r.table).offset, r.offset) << SaveTableName(r.table);
  for (BodyLayout l : {BodyLayout::Base, BodyLayout::Extended, BodyLayout::Scenario}) {
    const BodyTable last = GetBodyTable(l, SAVE_TABLE_HISTORY);
    // The history is the last table in each layout, and no bytes may follow it.
    EXPECT_EQ(last.offset + last.count * last.size, BodySize(l));
    // Every described field lies inside its record.
    for (int t = 0; t < kSaveTableCount; ++t)
      for (const SaveField& f : GetSaveFields(l, static_cast<SaveTable>(t)))
        EXPECT_LE(f.offset + f.width * f.repeat, GetBodyTable(l, static_cast<SaveTable>(t)).size) << f.name;
  }
}

TEST(SaveFile, TransformRoundTripsAndKeepsItsWindow) {
  std::vector<BYTE> bytes(400);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i * 7);
  const auto original = bytes;
  ScrambleBody("abc", bytes.data(), 400);
  int changed = 0, windowChanged = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bool differs = bytes[i] != original[i];
    changed += differs;
    // The 43 bytes from 100 to 142 stay as they are; of the other 357 a few may happen to map to
    // themselves, hence a bound of 300 and not an exact count.
    if (i >= 100 && i < 143) windowChanged += differs;
  }
  EXPECT_GT(changed, 300);
  EXPECT_EQ(windowChanged, 0);
  // Key sums that differ by a multiple of 4 select the same table.
  std::vector<BYTE> other = original;
  // The letters of "abc" sum to 294 and the added byte makes 298; both leave 2 when divided by 4.
  ScrambleBody("abc\x04", other.data(), 400);
  EXPECT_EQ(other, bytes);
  UnscrambleBody("abc", bytes.data(), 400);
  EXPECT_EQ(bytes, original);
  std::vector<BYTE> empty = original;
  ScrambleBody("", empty.data(), 400);
  UnscrambleBody(nullptr, empty.data(), 400);
  EXPECT_EQ(empty, original);
}

TEST(SaveFile, HeaderOfAGameWithoutPlayerAndShortFiles) {
  CWorldFixtureDoc doc;
  CGameRecord* rec = doc.Data().GetGameRecord();
  rec->SetScenarioNumber(101);
  rec->SetMonth(7);
  rec->SetValuesHidden();
  CSaveHeader header;
  header.SetComment("a comment much longer than twenty bytes");
  header.Fill();
  SaveSlotInfo info;
  header.GetSlotInfo(info);
  // The header stores the scenario number plus one, so 101 is shown as 102.
  EXPECT_EQ(info.scenarioValue, 102);
  EXPECT_EQ(info.gameYear, 200);
  EXPECT_EQ(info.gameMonth, 7);
  EXPECT_EQ(info.valuesHidden, 1);
  EXPECT_EQ(info.eventsOff, 0);
  EXPECT_STREQ(info.name, "未設定");
  // SetComment keeps the first 20 bytes and drops the rest.
  EXPECT_STREQ(info.comment, "a comment much longe");
  EXPECT_TRUE(header.IsMagicOk());
  EXPECT_TRUE(header.IsExtended());

  BYTE block[kSaveHeaderSize] = {};
  std::memcpy(block, kMagicBase, sizeof kMagicBase);
  CSaveHeader read;
  EXPECT_TRUE(read.ReadFrom(block, kSaveHeaderSize));
  EXPECT_FALSE(read.IsExtended());
  EXPECT_FALSE(read.ReadFrom(block, kSaveHeaderSize - 1));  // short: zeros
  block[14] = 'x';                                          // text must end at its NUL
  EXPECT_FALSE(read.ReadFrom(block, kSaveHeaderSize));

  // A comment that fills its whole field comes out whole, and terminated.
  std::memcpy(block, kMagicExtended, sizeof kMagicExtended);
  // These 21 bytes hold no NUL, one more than SetComment keeps, so the reader must add the
  // terminator itself instead of running on into the next field.
  std::memcpy(block + kMagicBlockSize + 26, "abcdefghijklmnopqrstu", 21);
  ASSERT_TRUE(read.ReadFrom(block, kSaveHeaderSize));
  read.GetSlotInfo(info);
  EXPECT_STREQ(info.comment, "abcdefghijklmnopqrstu");
  CString comment;
  read.GetComment(comment);
  EXPECT_STREQ(comment, "abcdefghijklmnopqrstu");
  // Both accepted ranges are tried at their ends and one step beyond: 0 to 7, and 101 to 105.
  for (int v : {0, 7, 101, 105}) EXPECT_TRUE(IsAcceptedScenarioValue(v)) << v;
  for (int v : {-1, 8, 100, 106}) EXPECT_FALSE(IsAcceptedScenarioValue(v)) << v;
  // File names count from one: scenario 100 becomes 101 and slot 8 becomes 09, padded to two
  // digits.
  EXPECT_STREQ(FormatScenarioFileName(100), "D_Sn101.gd");
  EXPECT_STREQ(FormatSaveFileName(8), "D_Save09.gd");
}

// Texts the shell would have shown in a box. The list is global because RecordBox is a free
// function, so a test has to clear it before use.
std::vector<std::string> g_boxes;
void RecordBox(const char* text) { g_boxes.push_back(text); }

TEST(ScenarioInfo, ReadsTheInformationRecordOnly) {
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const std::string dir = std::filesystem::temp_directory_path().string() + "/tavo-info-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  const std::string scenario = dir + "/D_Sn103.gd", save = dir + "/save.gd";
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(scenario, tavo::tool::BuildScenarioFile(102, 3)));
  // As long as an extended save and with its magic, but with a body of zeros: a readable file that
  // is no scenario.
  std::vector<std::uint8_t> notScenario(kSaveHeaderSize + kExtendedBodySize, 0);
  std::memcpy(notScenario.data(), kMagicExtended, sizeof kMagicExtended);
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(save, notScenario));
  g_boxes.clear();
  CWorldShellTwin shell;
  shell.message = RecordBox;
  // Declared after the shell, so it is destroyed first and gives the place back while the twin
  // still exists.
  CUseTwin<CWorldShell> boxes(WorldServices().shell, shell);

  CScenarioInfo info(scenario.c_str());
  EXPECT_TRUE(info.Read());
  EXPECT_EQ(info.GetNumber(), 102);
  EXPECT_EQ(info.GetStartYear(), 192);
  EXPECT_GT(std::strlen(info.GetTitle()), 0u);
  EXPECT_GT(std::strlen(info.GetDescription()), 0u);
  EXPECT_EQ(info.GetRecord().size(), 258u);

  CScenarioInfo wrong(save.c_str());
  EXPECT_FALSE(wrong.Read());
  EXPECT_STREQ(wrong.GetTitle(), "");
  // A file of the wrong kind is refused silently; only the missing file below raises a box, which
  // names it.
  EXPECT_TRUE(g_boxes.empty());

  CScenarioInfo missing((dir + "/none.gd").c_str());
  EXPECT_FALSE(missing.Read());
  // Must stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_NE(g_boxes[0].find("none.gd"), std::string::npos);

  std::filesystem::remove_all(dir);
}

// A save is read back by the same checks as any file: whatever the world
// itself writes, after forces have fallen too, must pass them.
TEST(SaveFile, AWorldWhereAForceFellSavesAndLoadsBackTheSame) {
  CWorldFixtureDoc doc;
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  int fallen = 0;
  for (int k = 0; k < kKunshuCount && fallen < 2; ++k) {
    CKunshu* force = doc.Data().GetKunshu(k);
    if (!IsValidKunshu(force)) continue;
    // The first valid force is destroyed and the second dissolved, so both ways to fall end up in
    // the same save.
    if (fallen++ == 0)
      force->Destroy();
    else
      force->Dissolve();
    EXPECT_EQ(force->GetFlagNumber(), -1);
  }
  // With fewer than two valid forces in the scenario, one of the two ways would go untested.
  ASSERT_EQ(fallen, 2);

  std::vector<BYTE> saved(kExtendedBodySize, 0);
  WriteWholeBody(doc.Data(), saved.data());
  std::string why;
  ASSERT_TRUE(CheckBody(BodyLayout::Extended, saved.data(), &why)) << why;

  CWorldFixtureDoc again;
  // The second world starts from the same scenario and the save is read over it, since a save does
  // not carry everything, rank names for one.
  ReadWholeBody(again.Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  ReadWholeBody(again.Data(), BodyLayout::Extended, saved.data());
  std::vector<BYTE> resaved(kExtendedBodySize, 0);
  WriteWholeBody(again.Data(), resaved.data());
  // Comparing whole bodies also catches fields that no getter in this test looks at.
  EXPECT_EQ(resaved, saved);
  for (int k = 0; k < kKunshuCount; ++k)
    EXPECT_EQ(again.Data().GetKunshu(k)->GetFlagNumber(), doc.Data().GetKunshu(k)->GetFlagNumber()) << k;
}

}  // namespace
