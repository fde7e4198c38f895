// The edited-officer file: what a load takes, what a save writes, how a
// record reaches an officer, and the historical editor's table over a run.
#include "editor/EditedBushouFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/sys/Files.h"
#include "startup/StartupSteps.h"
#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"

namespace {

using Bytes = std::vector<BYTE>;

// TAVO_HOME points at an empty temporary folder for the length of a test, so a Load or Save called
// without a path works on the same file as Path(). The variable belongs to the whole process, so
// TearDown has to give it back or later tests would run on a deleted folder.
class EditedBushouFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* home = std::getenv("TAVO_HOME");
    // An unset variable and an empty one are both kept as "", and TearDown then unsets it in
    // either case.
    oldHome_ = home ? home : "";
    // The process id keeps test programs running side by side out of each other's folder.
    home_ = std::filesystem::temp_directory_path() / ("tavo-mdbushou-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    ::setenv("TAVO_HOME", home_.c_str(), 1);
    BuildFullWorld(doc_);
  }
  void TearDown() override {
    std::filesystem::remove_all(home_);
    if (oldHome_.empty())
      ::unsetenv("TAVO_HOME");
    else
      ::setenv("TAVO_HOME", oldHome_.c_str(), 1);
  }
  std::string Path() const { return (home_ / kEditedBushouFileName).string(); }
  void Put(const Bytes& bytes) { ASSERT_TRUE(tavo::sys::WriteFileAtomic(Path(), bytes)); }
  Bytes Get() const {
    Bytes bytes;
    tavo::sys::ReadWholeFile(Path(), bytes);
    return bytes;
  }
  // 37 is odd, so the values 11, 48, 85 and so on repeat only after 256 bytes. Bytes shifted by
  // less than that show up in a comparison.
  static Bytes Pattern(std::size_t size) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<BYTE>((i * 37 + 11) & 0xFF);
    return b;
  }
  static Bytes Packed(const CEditedBushouTable& t) {
    Bytes b(kEditedBushouFileSize);
    t.Pack(b.data());
    return b;
  }
  // A record for officer `id` with the given flag byte and war.
  static void Record(Bytes& file, int id, BYTE flags, BYTE war) {
    // Records lie one after another in id order with no header. Bytes 1 to 3 and 5 stay as the
    // caller's buffer has them.
    BYTE* r = file.data() + id * kEditedBushouRecordSize;
    r[0] = 0x05;  // 諜報 and 調教
    r[4] = 0x03;  // 弓 and 藤甲
    r[6] = flags;
    r[7] = war;
    // These are bytes 8 to 19 in file order. The new-game test reads them back: 60 as
    // intelligence, 62 as charisma, 70 as Aishou, down to 2 as the personnel tendency.
    const BYTE rest[12] = {60, 61, 62, 70, 9, 10, 3, 4, 5, 6, 5, 2};
    std::copy(rest, rest + 12, r + 8);
  }

  CWorldFixtureDoc doc_;
  std::filesystem::path home_;
  std::string oldHome_;
};

TEST_F(EditedBushouFileTest, ALoadTakesTheFirst10400BytesOrNothing) {
  struct Case {
    std::size_t size;
    bool loads;
  };
  for (const Case c : {Case{0, false}, Case{10399, false}, Case{10400, true}, Case{10401, true}}) {
    const Bytes file = Pattern(c.size);
    Put(file);
    // A fresh table for each size, so that the zeros compared after a refused load are not the
    // bytes of the size before.
    CEditedBushouTable t;
    EXPECT_EQ(LoadEditedBushouFile(t, Path().c_str()), c.loads ? TRUE : FALSE) << c.size;
    const Bytes packed = Packed(t);
    if (c.loads)
      EXPECT_EQ(packed, Bytes(file.begin(), file.begin() + kEditedBushouFileSize)) << c.size;
    else
      EXPECT_EQ(packed, Bytes(kEditedBushouFileSize, 0)) << c.size;
  }
  CEditedBushouTable t;
  EXPECT_FALSE(LoadEditedBushouFile(t, nullptr));
  EXPECT_FALSE(LoadEditedBushouFile(t, (home_ / "none.gd").c_str()));
  // A folder in the file's place is no file.
  std::filesystem::create_directories(home_ / "dir.gd");
  EXPECT_FALSE(LoadEditedBushouFile(t, (home_ / "dir.gd").c_str()));
}

TEST_F(EditedBushouFileTest, ASaveRightAfterALoadGivesTheSameBytes) {
  // The pattern also holds values out of an officer's range, such as 242 for the war of officer 1,
  // so the table has to carry bytes through without judging them.
  const Bytes file = Pattern(kEditedBushouFileSize);
  Put(file);
  CEditedBushouTable t;
  ASSERT_TRUE(t.Load());
  ASSERT_TRUE(t.Save());
  EXPECT_EQ(Get(), file);
}

TEST_F(EditedBushouFileTest, AFailedSaveKeepsThePreviousFile) {
  const Bytes file = Pattern(kEditedBushouFileSize);
  Put(file);
  CEditedBushouTable t;
  // This table was not loaded and differs from the file on disk, so a save that did go through
  // would be seen.
  t.MarkEdited(3);
  // The folder cannot take the temporary file.
  std::filesystem::permissions(home_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool writable = ::access(home_.c_str(), W_OK) == 0;  // root writes anyway
  std::string error;
  const BOOL saved = SaveEditedBushouFile(t, Path().c_str(), &error);
  // Write access comes back before the checks, because the rest of the test and TearDown have to
  // delete entries in this folder.
  std::filesystem::permissions(home_, std::filesystem::perms::owner_all);
  // For root the permission bits do not stop the save, so its result says nothing there.
  if (!writable) {
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get(), file);
  }
  // A folder standing where the file goes is refused, and left alone.
  std::filesystem::remove(Path());
  std::filesystem::create_directories(Path());
  EXPECT_FALSE(SaveEditedBushouFile(t, Path().c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

TEST_F(EditedBushouFileTest, IdsOutsideTheHistoricalOfficersReadZeroAndChangeNothing) {
  CEditedBushouTable t;
  LoadEditedBushouFile(t, nullptr);
  const Bytes before = Packed(t);
  // The nearest ids on either side of the valid 0 to 519.
  for (int id : {-1, 520}) {
    // The values are nonzero, so a setter that wrote into a neighbouring record would change the
    // packed bytes.
    t.SetSkillBits(id, 0xFFFFFFFF);
    t.SetSoubiBits(id, 0xFFFF);
    t.MarkEdited(id);
    for (int v = 0; v < CEditedBushouTable::kValueCount; ++v)
      t.SetValue(id, static_cast<CEditedBushouTable::Value>(v), 7);
    EXPECT_EQ(t.GetSkillBits(id), 0u);
    EXPECT_EQ(t.GetSoubiBits(id), 0u);
    EXPECT_EQ(t.GetFlags(id), 0);
    EXPECT_EQ(t.GetBaseWar(id), 0);
    EXPECT_EQ(t.GetPersonnelTendency(id), 0);
  }
  EXPECT_EQ(Packed(t), before);
  // Setters keep the low bits that fit.
  t.SetBaseWar(5, 0x1FF);
  t.SetSoubiBits(5, 0x1C001);
  EXPECT_EQ(t.GetBaseWar(5), 0xFF);
  EXPECT_EQ(t.GetSoubiBits(5), 0xC001);
}

TEST_F(EditedBushouFileTest, ANewGameAppliesEveryRecordWithAFlagByte) {
  Bytes file(kEditedBushouFileSize, 0);
  Record(file, 20, 0x01, 90);
  Record(file, 21, 0x02, 91);   // another bit than "edited": still the player's edit
  Record(file, 22, 0x00, 92);   // not edited
  Record(file, 23, 0x01, 101);  // an ability the officer does not take
  Put(file);
  CGameData& d = doc_.Data();
  const int war22 = d.GetBushou(22)->GetBaseWar();
  // These bits are not in the record's 0x03. If the record's bits were merely added, the flags
  // would read 0x3003 below.
  d.GetBushou(20)->AddSoubi(0x3000);
  ApplyEditedBushouRecords(d);
  CBushou* b = d.GetBushou(20);
  EXPECT_EQ(b->GetBaseWar(), 90);
  EXPECT_EQ(b->GetBaseIntelligence(), 60);
  EXPECT_EQ(b->GetBaseCharisma(), 62);
  EXPECT_EQ(b->GetAishou(), 70);
  EXPECT_EQ(b->GetDuty(), 9);
  EXPECT_EQ(b->GetAmbition(), 10);
  EXPECT_EQ(b->GetCalm(), 3);
  EXPECT_EQ(b->GetBravery(), 4);
  EXPECT_EQ(b->GetLifespan(), 5);
  EXPECT_EQ(b->GetGrowthType(), 6);
  EXPECT_EQ(b->GetStrategyTendency(), 5);
  EXPECT_EQ(b->GetPersonnelTendency(), 2);
  EXPECT_EQ(b->GetSkillFlags(), 0x05u);
  EXPECT_EQ(b->GetSoubiFlags(), 0x03u);  // what he had is replaced
  EXPECT_EQ(d.GetBushou(21)->GetBaseWar(), 91);
  EXPECT_EQ(d.GetBushou(22)->GetBaseWar(), war22);
  // A war of 101 leaves 0 on the officer, neither 101 nor a value cut to 100.
  EXPECT_EQ(d.GetBushou(23)->GetBaseWar(), 0);

  CEditedBushouTable t;
  ASSERT_TRUE(t.Load());
  // Unmarking leaves the other flag bits alone, so 0x02 stays.
  t.UnmarkEdited(21);
  EXPECT_EQ(t.GetFlags(21), 0x02);
}

TEST_F(EditedBushouFileTest, TheHistoricalEditorKeepsUneditedValuesAndWritesTheEditsBack) {
  CGameData& d = doc_.Data();
  // Taken before Open lays the file's values over the officers; Restore has to bring back exactly
  // this number.
  const int war30 = d.GetBushou(30)->GetBaseWar();
  const int war31 = d.GetBushou(31)->GetBaseWar();
  Bytes file(kEditedBushouFileSize, 0);
  Record(file, 30, 0x01, 88);
  Put(file);

  auto table = GameEditedBushouFiles().MakeTable();
  table->Open();
  // The edited officer plays with his edit and carries the mark.
  EXPECT_EQ(d.GetBushou(30)->GetBaseWar(), 88);
  // The mark is the plain number 1 stored in a pointer, not an address, so it must not be
  // followed.
  EXPECT_EQ(d.GetBushou(30)->GetUserData(), reinterpret_cast<void*>(1));
  EXPECT_EQ(d.GetBushou(31)->GetUserData(), nullptr);

  // An edit of 31 in the editor, then 30 given back his history.
  d.GetBushou(31)->SetBaseWar(77);
  // The table is given the mark but not the new war. Save takes the 77 from the officer himself,
  // as the read-back shows.
  table->MarkEdited(31);
  EXPECT_TRUE(table->Restore(30));
  EXPECT_EQ(d.GetBushou(30)->GetBaseWar(), war30);
  EXPECT_EQ(d.GetBushou(30)->GetUserData(), nullptr);
  EXPECT_FALSE(table->Restore(520));
  table->Save();

  CEditedBushouTable saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_EQ(saved.GetFlags(30), 0);
  // A restored officer's record is not emptied: it carries the scenario's war with flag 0, so a
  // new game passes it over.
  EXPECT_EQ(saved.GetBaseWar(30), war30);
  EXPECT_EQ(saved.GetFlags(31), 1);
  EXPECT_EQ(saved.GetBaseWar(31), 77);
  // An officer nobody edited keeps the scenario's values in his record.
  EXPECT_EQ(saved.GetBaseWar(32), d.GetBushou(32)->GetBaseWar());
  (void)war31;
}

}  // namespace
