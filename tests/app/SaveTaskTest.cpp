/*
 * Drives the save and load task from outside, the way the game's task tree would, and checks what
 * it leaves behind: the result code, the messages shown, the bytes on disk and the world's data.
 * The fixture gives a test its own user folder holding one freshly built scenario file. RunSlot
 * steps a small root task until the slot task has ended, and Snapshot turns the world into bytes
 * so that a refused load can be shown to have changed nothing. Broken files come from a good one:
 * Edit unscrambles the body, Field finds a value in a table, and the body is scrambled again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/SaveTask.h"
#include "engine/GameFile.h"
#include "platform/sys/Files.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "world/SaveSchema.h"
#include "world/ScenarioInfo.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A time that stands still makes two saves of the same world identical byte for byte, header
// included. The year 2026 is also looked for in the saved slot information.
SaveClock FixedClock() { return {2026, 5, 4, 3, 2, 1}; }

// A root that pushes one slot task and keeps its result.
class Driver : public CTask {
 public:
  // The cast picks the CTask constructor that takes a document; a bare nullptr would not say which
  // pointer type is meant.
  Driver(int op, int index) : CTask(static_cast<CGameDoc*>(nullptr)), op_(op), index_(index) {}
  // The first run pushes the slot task. Later runs wait until that child is gone and then set
  // done, which ends the stepping loop in RunSlot.
  void Run() override {
    if (!pushed_) {
      // Without this mark, the missing child that means "finished" would look the same as "not
      // started", and a new task would be pushed again.
      pushed_ = true;
      SetNext(new CSaveSlotTask(this, op_, index_), 1);
    } else if (GetChild() == nullptr) {
      done = true;
    }
  }
  bool done = false;

 private:
  int op_, index_;
  bool pushed_ = false;
};

std::string UserPath(const std::string& name) { return tavo::sys::UserFolder() + name; }

Bytes ReadFile(const std::string& name) {
  Bytes b;
  tavo::sys::ReadWholeFile(UserPath(name), b);
  return b;
}
// ASSERT_TRUE leaves only this helper. A failed write marks the test as failed, but the calling
// test carries on.
void WriteFile(const std::string& name, const Bytes& b) { ASSERT_TRUE(tavo::sys::WriteFileAtomic(UserPath(name), b)); }

// The body of a file, unscrambled, handed to `edit`, scrambled back.
Bytes Edit(Bytes file, const std::function<void(std::uint8_t* body, int size)>& edit) {
  // The header is stored unscrambled, so only the bytes after it are worked on. The file is taken
  // by value, so the caller's good copy stays intact for the next case.
  std::uint8_t* body = file.data() + kSaveHeaderSize;
  const int size = static_cast<int>(file.size()) - kSaveHeaderSize;
  UnscrambleBody(kBodyKeyText, body, size);
  edit(body, size);
  // Scrambled with the same key, so that the loader unscrambles exactly the edited bytes and
  // judges the changed value, not noise.
  ScrambleBody(kBodyKeyText, body, size);
  return file;
}

// Address of one field: table start, plus index records, plus the offset inside the record. For
// officer 30, offset 76, that is where.offset + 30 * where.size + 76. Nothing is range-checked,
// and the layout must be the one the body was written in, since offsets and record sizes depend on
// it.
std::uint8_t* Field(std::uint8_t* body, BodyLayout layout, SaveTable table, int index, int offset) {
  const BodyTable where = GetBodyTable(layout, table);
  return body + where.offset + index * where.size + offset;
}

class SaveTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saveShell_.shown.clear();
    shell_.now = FixedClock;
    // The twin stands in for the world's shell from here until TearDown resets clock_, so saves
    // made by the test take their time from FixedClock.
    clock_.emplace(WorldServices().shell, shell_);
    // A user folder of this test's own, so that parallel tests never meet.
    const char* home = std::getenv("TAVO_HOME");
    // Copied into a string because the setenv below may invalidate the pointer from getenv. An
    // unset and an empty variable are both kept as "", and TearDown unsets the variable for
    // either.
    oldHome_ = home ? home : "";
    const std::string mine =
        std::filesystem::temp_directory_path().string() + "/tavo-savetask-" + std::to_string(::getpid());
    // The process number stays the same for the tests of one run and may come round again later,
    // so files left under this name are cleared first.
    std::filesystem::remove_all(mine);
    std::filesystem::create_directories(mine);
    ::setenv("TAVO_HOME", mine.c_str(), 1);
    // Has to follow setenv, since UserPath must already lead into the test's folder. File names
    // count from 1 and scenario numbers from 0, so D_Sn001.gd holds scenario 0.
    WriteFile("D_Sn001.gd", tavo::tool::BuildScenarioFile(0, 7));
  }
  void TearDown() override {
    clock_.reset();
    // Must run before the old TAVO_HOME is put back; afterwards UserFolder() would name the folder
    // of whoever runs the tests, and that would be deleted.
    std::filesystem::remove_all(tavo::sys::UserFolder());
    if (oldHome_.empty())
      ::unsetenv("TAVO_HOME");
    else
      ::setenv("TAVO_HOME", oldHome_.c_str(), 1);
  }

  // Runs one operation to its end and returns the child's result: 1 when it succeeded, 0 when it
  // was refused. The messages are cleared first, so those found afterwards belong to this run.
  int RunSlot(int op, int index) {
    saveShell_.shown.clear();
    Driver driver(op, index);
    // The cap of 200 steps turns a task that never ends into a failed check instead of a hanging
    // test.
    for (int i = 0; i < 200 && !driver.done; ++i) driver.Step();
    EXPECT_TRUE(driver.done);
    // Checked after refused loads as well: a loading mark left set would leak into the next
    // operation.
    EXPECT_FALSE(IsRecordLoading());
    return driver.GetChildResult();
  }

  // Everything a load may change, as an extended body, plus the texts
  // that only scenarios carry.
  Bytes Snapshot() {
    Bytes body(kExtendedBodySize, 0);
    WriteWholeBody(doc_.Data(), body.data());
    // The city names are appended because the extended body does not carry them; without them a
    // refused scenario load could change a name unnoticed.
    for (int c = 0; c < kToshiCount; ++c) {
      const char* name = doc_.Data().GetToshi(c)->GetName();
      body.insert(body.end(), name, name + std::strlen(name));
    }
    return body;
  }

  // Gives an empty string when nothing was shown, so a comparison fails cleanly; back() on an
  // empty vector is undefined.
  std::string LastText() const { return saveShell_.shown.empty() ? std::string() : saveShell_.shown.back().text; }

  CWorldFixtureDoc doc_;
  CSaveTaskShellTwin saveShell_;
  CWorldShellTwin shell_;
  std::optional<CUseTwin<CWorldShell>> clock_;
  std::string oldHome_;
};

// 該劇本數據無法使用\n%s檔案。 with the file name
std::string ScenarioUnusable(const char* name) {
  return std::string("該劇本數據無法使用\n") + name +
         "檔案。";
}
const std::string kUnusable =
    "這個儲存數據無法使用。";
// Only the beginning of the damaged-data messages is compared, with rfind(text, 0) == 0. The two
// beginnings differ by one character, so a save's message cannot pass for a scenario's.
const std::string kDamagedStart = "有可能數據";  // a save's
const std::string kScenarioDamagedStart = "有可能是數據";
const std::string kSaveDone =
    "儲存結束。";

TEST_F(SaveTaskTest, ScenarioLoadsAndASaveHasTheExtendedSize) {
  ASSERT_EQ(ReadFile("D_Sn001.gd").size(), 109060u);
  EXPECT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  EXPECT_TRUE(saveShell_.shown.empty());
  // The frame's Close is held while the task lives and given back after.
  EXPECT_EQ(saveShell_.closeCalls, (std::vector<bool>{false, true}));
  CGameData& d = doc_.Data();
  EXPECT_EQ(d.GetGameRecord()->GetScenarioNumber(), 0);
  int valid = 0;
  for (int i = 0; i < kBushouCount; ++i) valid += IsValidBushou(d.GetBushou(i)) ? 1 : 0;
  EXPECT_EQ(valid, 520);
  for (int c = 0; c < kToshiCount; ++c) EXPECT_TRUE(IsValidShuu(d.GetToshi(c)->GetShuu())) << c;
  CKunshu* k = d.GetKunshu(0);
  ASSERT_TRUE(IsValidKunshu(k));
  // The links must agree in both directions: the force's city chain starts at its ruler's city,
  // and that city's officer chain starts at the ruler.
  EXPECT_EQ(k->GetRuler()->GetStatusRaw(), STATUS_KUNSHU);
  EXPECT_EQ(k->GetToshiChain().GetHead(), k->GetRuler()->GetToshi());
  EXPECT_EQ(k->GetRuler()->GetToshi()->GetChainHead(), k->GetRuler());

  EXPECT_EQ(RunSlot(SLOT_SAVE, 0), 1);
  ASSERT_EQ(saveShell_.shown.size(), 1u);
  EXPECT_EQ(saveShell_.shown[0].text, kSaveDone);
  EXPECT_EQ(saveShell_.shown[0].wait, -1);
  Bytes saved = ReadFile("D_Save01.gd");
  ASSERT_EQ(saved.size(), 189974u);
  SaveSlotInfo info;
  CSaveHeader header;
  ASSERT_TRUE(header.ReadFrom(saved.data(), static_cast<int>(saved.size())));
  header.GetSlotInfo(info);
  EXPECT_TRUE(header.IsExtended());
  // The header holds 1 for scenario number 0.
  EXPECT_EQ(info.scenarioValue, 1);
  EXPECT_EQ(info.year, 2026);
  EXPECT_STREQ(info.name, "未設定");  // no player officer
  EXPECT_EQ(info.status, 0);
}

TEST_F(SaveTaskTest, LoadThenSaveGivesIdenticalBytes) {
  ASSERT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  // A text set after loading shows that the save carries the world's current state, not just what
  // the scenario file gave.
  doc_.Data().GetGameRecord()->SetComment("note");
  ASSERT_EQ(RunSlot(SLOT_SAVE, 2), 1);
  ASSERT_EQ(RunSlot(SLOT_LOAD, 2), 1);
  CString comment;
  doc_.Data().GetGameRecord()->GetComment(comment);
  EXPECT_STREQ(comment, "note");
  ASSERT_EQ(RunSlot(SLOT_SAVE, 3), 1);
  // Slot indexes 2 and 3 are files 03 and 04. Any value lost or altered by the load in between
  // would make the second file differ from the first.
  EXPECT_EQ(ReadFile("D_Save03.gd"), ReadFile("D_Save04.gd"));
}

TEST_F(SaveTaskTest, BaseLayoutSaveReads) {
  ASSERT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  ASSERT_EQ(RunSlot(SLOT_SAVE, 0), 1);
  // Cut the extended save down to the base layout, table by table.
  Bytes ext = ReadFile("D_Save01.gd");
  UnscrambleBody(kBodyKeyText, ext.data() + kSaveHeaderSize, kExtendedBodySize);
  Bytes base(kSaveHeaderSize + kBaseBodySize, 0);
  std::memcpy(base.data(), ext.data(), kSaveHeaderSize);
  // The copied header still says extended; the base magic has to replace it, or the loader would
  // expect the longer body.
  std::memcpy(base.data(), kMagicBase, sizeof kMagicBase);
  for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t) {
    const BodyTable b = GetBodyTable(BodyLayout::Base, static_cast<SaveTable>(t));
    const BodyTable x = GetBodyTable(BodyLayout::Extended, static_cast<SaveTable>(t));
    // Takes the first b.size bytes of each extended record, which works because a base record is
    // the beginning of its extended counterpart. Offset, count and size come from the base table,
    // while the source stride is x.size.
    for (int i = 0; i < b.count; ++i)
      std::memcpy(base.data() + kSaveHeaderSize + b.offset + i * b.size,
                  ext.data() + kSaveHeaderSize + x.offset + i * x.size, static_cast<std::size_t>(b.size));
  }
  ScrambleBody(kBodyKeyText, base.data() + kSaveHeaderSize, kBaseBodySize);
  ASSERT_EQ(base.size(), 104242u);
  WriteFile("D_Save02.gd", base);

  // The world is changed first so that the load has something to act on. The text from
  // GetNewBushou(3) must survive a base save, while the item name and the history text must end up
  // empty.
  doc_.Data().GetNewBushou(3)->SetText("kept");
  doc_.Data().GetItem(100)->SetName("x");
  doc_.Data().GetHistory(500)->SetText("gone");
  EXPECT_EQ(RunSlot(SLOT_LOAD, 1), 1);
  EXPECT_STREQ(doc_.Data().GetNewBushou(3)->GetTextPtr(), "kept");
  EXPECT_STREQ(doc_.Data().GetItem(100)->GetName(), "");
  EXPECT_STREQ(doc_.Data().GetHistory(500)->GetTextPtr(), "");
  EXPECT_EQ(doc_.Data().GetGameRecord()->GetScenarioNumber(), 0);
}

// One way to spoil a good save: make receives its own copy of the file and returns the broken one.
struct BrokenCase {
  const char* what;
  std::function<Bytes(Bytes)> make;
  bool damaged;  // the damaged-data text; else "unusable"
};

TEST_F(SaveTaskTest, BrokenSavesAreRefusedAndTheWorldStaysAsItWas) {
  ASSERT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  ASSERT_EQ(RunSlot(SLOT_SAVE, 0), 1);
  const Bytes good = ReadFile("D_Save01.gd");
  constexpr auto X = BodyLayout::Extended;
  // Returns a function that overwrites one byte of one record. The outer lambda captures by value
  // because its parameters are gone by the time the case runs.
  auto set8 = [](SaveTable t, int i, int off, unsigned v) {
    return [=](Bytes f) {
      return Edit(f, [&](std::uint8_t* b, int) { *Field(b, X, t, i, off) = static_cast<std::uint8_t>(v); });
    };
  };
  auto set16 = [](SaveTable t, int i, int off, unsigned v) {
    return [=](Bytes f) { return Edit(f, [&](std::uint8_t* b, int) { PutU16(Field(b, X, t, i, off), 0, v); }); };
  };
  // The first five cases spoil the length or the header and get the "unusable" text. The others
  // keep both intact and change only values inside the body, so the loader must find them by
  // checking the data, and the damaged-data text is expected.
  const std::vector<BrokenCase> cases = {
      {"truncated",
       [](Bytes f) {
         f.resize(f.size() - 100);
         return f;
       },
       false},
      {"one byte more",
       [](Bytes f) {
         f.push_back(0);
         return f;
       },
       false},
      {"header only",
       [](Bytes f) {
         f.resize(78);
         return f;
       },
       false},
      {"bad magic",
       [](Bytes f) {
         f[3] = 'X';
         return f;
       },
       false},
      {"scenario value 8",
       [](Bytes f) {
         // The scenario value sits right after the magic block, outside the scrambled body, so it
         // is written directly without Edit.
         PutU16(f.data(), kMagicBlockSize, 8);
         return f;
       },
       false},
      {"officer status 9", set8(SAVE_TABLE_BUSHOU, 30, 76, 9), true},
      {"officer force 60", set8(SAVE_TABLE_BUSHOU, 30, 77, 60), true},
      {"officer city 54", set8(SAVE_TABLE_BUSHOU, 31, 78, 54), true},
      {"officer title 50", set8(SAVE_TABLE_BUSHOU, 31, 88, 50), true},
      {"officer linked 620", set16(SAVE_TABLE_BUSHOU, 32, 30, 620), true},
      {"emperor city 99", set8(SAVE_TABLE_KOUTEI, 0, 14, 99), true},
      {"treasure holder 700", set16(SAVE_TABLE_ITEM, 3, 4, 700), true},
      {"treasure next 122", set8(SAVE_TABLE_ITEM, 3, 28, 122), true},
      {"force ruler 900", set16(SAVE_TABLE_KUNSHU, 2, 0, 900), true},
      {"force rank 21", set8(SAVE_TABLE_KUNSHU, 2, 138, 21), true},
      {"force flag 54", set8(SAVE_TABLE_KUNSHU, 2, 146, 54), true},
      {"city owner 54", set8(SAVE_TABLE_TOSHI, 5, 36, 54), true},
      {"city landmark 30", set8(SAVE_TABLE_TOSHI, 5, 42, 30), true},
      {"player officer 640", set16(SAVE_TABLE_PLAYER, 1, 4, 640), true},
      {"player mission city 55", set8(SAVE_TABLE_PLAYER, 1, 1429, 55), true},
      {"turn order 620", set16(SAVE_TABLE_GAMERECORD, 0, 8, 620), true},
      {"game month 13", set8(SAVE_TABLE_GAMERECORD, 0, 1574, 13), true},
      {"ring tail 65535", set16(SAVE_TABLE_GAMERECORD, 0, 1592, 65535), true},
      {"ring head 800", set16(SAVE_TABLE_GAMERECORD, 0, 1590, 800), true},
      {"history officer 621", set16(SAVE_TABLE_HISTORY, 9, 0, 621), true},
      {"officer chain loops",
       [](Bytes f) {
         return Edit(f, [](std::uint8_t* b, int) {
           // Offset 12 of a city holds the number of the first officer in its chain, and offset 32
           // of an officer the next one. Writing the officer's own number there makes a walk from
           // city 0 return to the same officer for ever unless the loader notices.
           const unsigned head = GetU16(Field(b, X, SAVE_TABLE_TOSHI, 0, 0), 12);
           PutU16(Field(b, X, SAVE_TABLE_BUSHOU, static_cast<int>(head), 32), 0, head);
         });
       },
       true},
      {"officer in a chain of another city",
       [](Bytes f) {
         return Edit(f, [](std::uint8_t* b, int) {
           // The chain itself stays whole; only the officer's own city byte, at offset 78, now
           // says 1 while city 0 still lists him.
           const unsigned head = GetU16(Field(b, X, SAVE_TABLE_TOSHI, 0, 0), 12);
           *Field(b, X, SAVE_TABLE_BUSHOU, static_cast<int>(head), 78) = 1;
         });
       },
       true},
      {"city chain loops",
       [](Bytes f) {
         return Edit(f, [](std::uint8_t* b, int) {
           // The same loop one level up: offset 145 of force 0 gives its first city, and offset 41
           // of that city, its next link, is pointed back at itself.
           const unsigned first = *Field(b, X, SAVE_TABLE_KUNSHU, 0, 145);
           *Field(b, X, SAVE_TABLE_TOSHI, static_cast<int>(first), 41) = static_cast<std::uint8_t>(first);
         });
       },
       true},
  };
  // One snapshot serves the whole loop, because a refused load must leave the world unchanged for
  // the case after it too.
  const Bytes before = Snapshot();
  for (const auto& c : cases) {
    WriteFile("D_Save05.gd", c.make(good));
    EXPECT_EQ(RunSlot(SLOT_LOAD, 4), 0) << c.what;
    // Must stop the test on failure, since shown[0] is read next.
    ASSERT_EQ(saveShell_.shown.size(), 1u) << c.what;
    EXPECT_EQ(saveShell_.shown[0].wait, 87);
    if (c.damaged)
      EXPECT_EQ(saveShell_.shown[0].text.rfind(kDamagedStart, 0), 0u) << c.what;
    else
      EXPECT_EQ(saveShell_.shown[0].text, kUnusable) << c.what;
    EXPECT_TRUE(Snapshot() == before) << c.what;
  }
  // The untouched file still loads.
  WriteFile("D_Save05.gd", good);
  EXPECT_EQ(RunSlot(SLOT_LOAD, 4), 1);
}

TEST_F(SaveTaskTest, BrokenScenariosAreRefused) {
  const Bytes good = ReadFile("D_Sn001.gd");
  const Bytes before = Snapshot();
  // A scenario file under another scenario's name.
  WriteFile("D_Sn002.gd", good);
  // Index 1 opens D_Sn002.gd, but the copied file says scenario 0 inside, so the number is what
  // gets it refused, not its contents.
  EXPECT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 1), 0);
  EXPECT_EQ(LastText(),
            "劇本序號不同。");
  EXPECT_TRUE(Snapshot() == before);

  Bytes cut = good;
  cut.resize(cut.size() - 1);
  WriteFile("D_Sn001.gd", cut);
  EXPECT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 0);
  EXPECT_EQ(LastText(), ScenarioUnusable("D_Sn001.gd"));

  WriteFile("D_Sn001.gd", Edit(good, [](std::uint8_t* b, int) {
              *Field(b, BodyLayout::Scenario, SAVE_TABLE_TOSHI, 3, 50) = 77;  // neighbour 77
            }));
  EXPECT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 0);
  EXPECT_EQ(LastText().rfind(kScenarioDamagedStart, 0), 0u);

  // Index 8 asks for D_Sn009.gd, which was never written, so this is the failure to open, as
  // against the refused contents above.
  EXPECT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 8), 0);
  EXPECT_EQ(LastText(),
            "無法打開[D_Sn009.gd]檔案。");
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SaveTaskTest, ScenarioFilesAreFoundAndTheirInformationReads) {
  // Lower and upper case are mixed on purpose: the search must find the file regardless of case,
  // and number 101 belongs to file 102.
  WriteFile("d_sn102.GD", tavo::tool::BuildScenarioFile(101, 7));
  WriteFile("D_Sn1.gd", Bytes{1});
  // The data folder may hold scenarios of its own; ours are the user folder's.
  std::vector<CString> mine;
  for (const CString& f : FindScenarioFiles())
    if (std::string(f).rfind(tavo::sys::UserFolder(), 0) == 0) mine.push_back(f);
  // Guards the indexing below, which also relies on the order of the results: 001 first, then 102.
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_NE(std::string(mine[0]).find("D_Sn001.gd"), std::string::npos);  // not D_Sn1.gd
  CScenarioInfo info(mine[1]);
  ASSERT_TRUE(info.Read());
  EXPECT_EQ(info.GetNumber(), 101);
}

TEST_F(SaveTaskTest, MissingSlotReportsTheOpenFailure) {
  const Bytes before = Snapshot();
  EXPECT_EQ(RunSlot(SLOT_LOAD, 2), 0);
  // 無法打開「D_Save03.gd」檔案。
  EXPECT_EQ(LastText(),
            "無法打開「D_Save03.gd」檔案。");
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SaveTaskTest, FailedSaveIsReportedWithItsReasonAndKeepsTheOldFile) {
  ASSERT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  // 無法製作「D_Save05.gd」檔案。 and the reason on the next line.
  const std::string cannotCreate =
      "無法製作「D_Save05.gd」檔案。\n";
  // A folder in the slot file's place cannot be replaced.
  std::filesystem::create_directories(UserPath("D_Save05.gd") + "/keep");
  // Index 4 is D_Save05.gd, now a folder with something in it. The save must fail, say why, and
  // leave the folder's contents alone.
  EXPECT_EQ(RunSlot(SLOT_SAVE, 4), 0);
  ASSERT_EQ(saveShell_.shown.size(), 1u);
  EXPECT_EQ(saveShell_.shown[0].text, cannotCreate + DescribeWriteFailure(tavo::sys::WriteFailure::NotRegular));
  EXPECT_EQ(saveShell_.shown[0].wait, 87);
  EXPECT_TRUE(std::filesystem::is_directory(UserPath("D_Save05.gd") + "/keep"));
  // The folder has to go, or the good save that follows would fail for the same reason.
  std::filesystem::remove_all(UserPath("D_Save05.gd"));

  // A full disk and a read-only folder, as the system reports them.
  saveShell_.shown.clear();
  ASSERT_EQ(RunSlot(SLOT_SAVE, 4), 1);
  // The bytes of a good save are the yardstick: after each injected failure the slot must still
  // hold exactly these.
  const Bytes saved = ReadFile("D_Save05.gd");
  struct {
    tavo::sys::WriteFaultPoint where;
    int err;
    tavo::sys::WriteFailure failure;
  } cases[] = {{tavo::sys::WriteFaultPoint::Sync, ENOSPC, tavo::sys::WriteFailure::DiskFull},
               {tavo::sys::WriteFaultPoint::Create, EROFS, tavo::sys::WriteFailure::ReadOnly},
               {tavo::sys::WriteFaultPoint::Create, EIO, tavo::sys::WriteFailure::CannotCreate}};
  for (const auto& c : cases) {
    saveShell_.shown.clear();
    // Lives for one pass of the loop, so a fault injected for one case does not reach the next.
    CWriteFaultsTwin faults;
    faults.Inject(c.where, c.err);
    EXPECT_EQ(RunSlot(SLOT_SAVE, 4), 0);
    ASSERT_EQ(saveShell_.shown.size(), 1u);
    // When a failure has no reason to describe, the message is the first line alone, so the
    // expected text drops the line break at its end.
    const std::string reason = DescribeWriteFailure(c.failure);
    EXPECT_EQ(saveShell_.shown[0].text,
              reason.empty() ? cannotCreate.substr(0, cannotCreate.size() - 1) : cannotCreate + reason);
    EXPECT_TRUE(ReadFile("D_Save05.gd") == saved);
  }
  // A failed save must not leave its half-made file behind, under either kind of temporary name.
  for (const auto& entry : std::filesystem::directory_iterator(tavo::sys::UserFolder())) {
    EXPECT_EQ(entry.path().filename().string().find("SaveTemp"), std::string::npos);
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
  }
}

TEST_F(SaveTaskTest, SlotLoadDeletesTheLeftoverTemporarySave) {
  ASSERT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  ASSERT_EQ(RunSlot(SLOT_SAVE, 0), 1);
  WriteFile("SaveTemp.GD", Bytes{1, 2, 3});
  EXPECT_EQ(RunSlot(SLOT_LOAD, 0), 1);
  EXPECT_FALSE(tavo::sys::FileExists(UserPath("SaveTemp.GD")));
}

// Takes slot index 6 through its three states: no file, a file too short to be a save, and a real
// save. Only the last returns true; the other two differ in the text they give.
TEST_F(SaveTaskTest, SlotProbe) {
  CString text;
  EXPECT_FALSE(GetSaveSlotText(text, 6));
  EXPECT_STREQ(text, "未使用");
  WriteFile("D_Save07.gd", Bytes(40, 'x'));
  EXPECT_FALSE(GetSaveSlotText(text, 6));
  EXPECT_STREQ(text,
               "該儲存數據無法使用。");
  ASSERT_EQ(RunSlot(SLOT_LOAD_SCENARIO, 0), 1);
  ASSERT_EQ(RunSlot(SLOT_SAVE, 6), 1);
  EXPECT_TRUE(GetSaveSlotText(text, 6));
}

}  // namespace
