// The exchange files of registered officers and new treasures: reading,
// writing, the whole-file checks and the repairs done after reading.
#include "editor/ExchangeFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/sys/Files.h"
#include "startup/StartupSteps.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/WorldFixture.h"
#include "tools/ExchangeKit.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/NewBushou.h"

namespace {

using Bytes = std::vector<BYTE>;
// Officers come before treasures, because the treasure reader judges holders by the officers in
// memory and links its chains to them.
const char* const kOrder[4] = {exchange::kNBData, exchange::kNBText, exchange::kNIData, exchange::kNIText};

// Both the player's home and the data folder are redirected to empty temporary folders, so a
// reader finds a file just where a case has put one. sample_ maps each file name to sound bytes;
// the cases copy them, damage the copy and compare results with the sample.
class ExchangeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* home = std::getenv("TAVO_HOME");
    oldHome_ = home ? home : "";
    const char* data = std::getenv("TAVO_DATA");
    oldData_ = data ? data : "";
    root_ = std::filesystem::temp_directory_path() / ("tavo-exchange-" + std::to_string(::getpid()));
    home_ = root_ / "home";
    data_ = root_ / "data";
    // Files left under the same process id by a run that broke off would otherwise be read as this
    // test's own.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(home_);
    std::filesystem::create_directories(data_);
    ::setenv("TAVO_HOME", home_.c_str(), 1);
    // A data set of its own, holding no exchange file unless a case ships one.
    ::setenv("TAVO_DATA", data_.c_str(), 1);
    sample_ = tavo::tool::BuildExchangeSample();
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    if (oldHome_.empty())
      ::unsetenv("TAVO_HOME");
    else
      ::setenv("TAVO_HOME", oldHome_.c_str(), 1);
    if (oldData_.empty())
      ::unsetenv("TAVO_DATA");
    else
      ::setenv("TAVO_DATA", oldData_.c_str(), 1);
  }
  // An ASSERT inside a helper leaves just the helper, so after a failed write the test itself
  // still goes on.
  void Put(const char* name, const Bytes& bytes) {
    ASSERT_TRUE(tavo::sys::WriteFileAtomic((home_ / name).string(), bytes));
  }
  Bytes Get(const std::string& name) {
    Bytes bytes;
    tavo::sys::ReadWholeFile((home_ / name).string(), bytes);
    return bytes;
  }
  void PutSample() {
    for (const auto& [name, bytes] : sample_) Put(name.c_str(), bytes);
  }
  void ReadAll(int expect = exchange::kDone) {
    // EXPECT with the name in the message: one failing reader does not hide the result of the
    // next.
    for (const char* name : kOrder) EXPECT_EQ(exchange::ReadFile(name), expect) << name;
  }
  // Every record the readers may touch, as the game would save it.
  Bytes Tables() {
    // The four tables are joined into one byte string, so a single comparison covers them all. A
    // field that a save record does not hold goes unseen here.
    Bytes all;
    const auto add = [&all](auto* obj, int size) {
      // The record starts as zeros, so bytes that WriteSaveRecord leaves alone are equal in two
      // snapshots.
      Bytes rec(static_cast<std::size_t>(size), 0);
      obj->WriteSaveRecord(rec.data());
      all.insert(all.end(), rec.begin(), rec.end());
    };
    for (int id = 0; id < kBushouCount; ++id) add(doc_.Data().GetBushou(id), kBushouRecordSize);
    for (int id = 0; id < kItemCount; ++id) add(doc_.Data().GetItem(id), kItemRecordSize);
    for (int i = 0; i < kNewBushouCount; ++i) add(doc_.Data().GetNewBushou(i), kNewBushouRecordSize);
    for (int i = 0; i < kNewItemCount; ++i) add(doc_.Data().GetNewItem(i), kNewItemRecordSize);
    return all;
  }
  std::vector<int> ChainOf(int id) {
    std::vector<int> ids;
    // The cap of ten ends the walk when a chain loops, so bad linking shows as a wrong list and
    // not as a hang.
    for (CItem* it = doc_.Data().GetBushou(id)->GetItemChain().GetHead(); IsValidItem(it) && ids.size() < 10;
         it = it->GetNextItem())
      ids.push_back(it->GetId());
    return ids;
  }
  CBushou* B(int id) { return doc_.Data().GetBushou(id); }
  CItem* I(int id) { return doc_.Data().GetItem(id); }

  CWorldFixtureDoc doc_;
  std::filesystem::path root_, home_, data_;
  std::string oldHome_, oldData_;
  std::map<std::string, Bytes> sample_;
};

TEST_F(ExchangeFilesTest, WithoutFilesEveryReaderAnswersMissingAndNothingChanges) {
  // The tables are filled first. On an empty world, a reader that cleared its records on finding
  // no file would pass unnoticed.
  PutSample();
  ReadAll();
  for (const char* name : kOrder) std::filesystem::remove(home_ / name);
  const Bytes before = Tables();
  ReadAll(exchange::kMissing);
  EXPECT_EQ(Tables(), before);
}

// A name taken by what cannot be opened as a file (a folder, a pipe) is
// the player's, unreadable: refused, so that the start-up tells it, and
// left as it is; nothing changes, and no write replaces it.
TEST_F(ExchangeFilesTest, WhatCannotBeOpenedIsRefusedLeftAndNeverReplaced) {
  PutSample();
  ReadAll();
  const Bytes before = Tables();
  for (const char* name : kOrder) {
    SCOPED_TRACE(name);
    for (bool pipe : {false, true}) {
      // remove_all takes away the sound file in the first turn and the folder in the second, so
      // the name is free for what is made next.
      std::filesystem::remove_all(home_ / name);
      if (pipe)
        ASSERT_EQ(::mkfifo((home_ / name).c_str(), 0600), 0);
      else
        std::filesystem::create_directory(home_ / name);
      // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
      // that simply opened it would hang the test.
      EXPECT_EQ(exchange::ReadFile(name), exchange::kRefused) << pipe;
      EXPECT_EQ(exchange::WriteFile(name), exchange::kFailed) << pipe;
      // Unlike a damaged file, the folder or pipe is not moved aside to .bad; the same kind of
      // entry still stands under the name.
      EXPECT_EQ(std::filesystem::is_fifo(home_ / name), pipe);
      EXPECT_EQ(std::filesystem::is_directory(home_ / name), !pipe);
    }
  }
  EXPECT_EQ(Tables(), before);
}

// The data set ships the sample files; the player's own copy in his home
// wins over them, a damaged copy of either is refused, and writing always
// goes to the home.
TEST_F(ExchangeFilesTest, TheHomesCopyWinsOverTheShippedOneAndWritesGoHome) {
  const Bytes empty = Tables();
  for (const auto& [name, bytes] : sample_) ASSERT_TRUE(tavo::sys::WriteFileAtomic((data_ / name).string(), bytes));
  // Takes its argument by value, so the sample stays whole. One byte less is enough, since the
  // size must match exactly.
  const auto shortOf = [](Bytes b) {
    b.pop_back();
    return b;
  };
  const struct {
    const char* what;
    std::optional<Bytes> home;  // none: the home has no copy
    Bytes shipped;
    int result;
    // Whether the refusal leaves a .bad copy in the home. A refused shipped file leaves none,
    // neither there nor beside itself.
    bool badAtHome;
  } cases[] = {
      {"a fresh home reads the shipped copy", std::nullopt, sample_[kOrder[0]], exchange::kDone, false},
      {"a damaged shipped copy is refused", std::nullopt, shortOf(sample_[kOrder[0]]), exchange::kRefused, false},
      {"a damaged home copy is refused over a sound shipped one", shortOf(sample_[kOrder[0]]), sample_[kOrder[0]],
       exchange::kRefused, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The turn before may have left a home copy or its .bad, and either would decide this turn's
    // checks.
    std::filesystem::remove(home_ / kOrder[0]);
    std::filesystem::remove(home_ / (std::string(kOrder[0]) + ".bad"));
    ASSERT_TRUE(tavo::sys::WriteFileAtomic((data_ / kOrder[0]).string(), c.shipped));
    if (c.home) Put(kOrder[0], *c.home);
    EXPECT_EQ(exchange::ReadFile(kOrder[0]), c.result);
    EXPECT_EQ(std::filesystem::exists(home_ / (std::string(kOrder[0]) + ".bad")), c.badAtHome);
    EXPECT_FALSE(std::filesystem::exists(data_ / (std::string(kOrder[0]) + ".bad")));
  }
  // From a fresh home every file reads the shipped copy.
  for (const auto& [name, bytes] : sample_) {
    std::filesystem::remove(home_ / name);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic((data_ / name).string(), bytes));
  }
  ReadAll();
  // The answer kDone alone would not show that anything reached the tables.
  EXPECT_NE(Tables(), empty);
  // An officer dropped and the files written: the home gets its own copy,
  // the shipped one stays as shipped, and the home's wins from then on.
  int dropped = -1;
  // New officers have the ids 520 to 619, one for each record: 12000 bytes / 120 = 100 records.
  // The first living one will do.
  for (int id = 520; id < 620 && dropped < 0; ++id)
    if (IsValidBushou(B(id)) && !B(id)->IsDead()) dropped = id;
  ASSERT_GE(dropped, 0);
  // From here the world differs from the shipped files, and whether this officer is dead tells
  // which copy was read.
  B(dropped)->SetStatusDead();
  for (const char* name : kOrder) EXPECT_EQ(exchange::WriteFile(name), exchange::kDone) << name;
  Bytes shipped;
  ASSERT_TRUE(tavo::sys::ReadWholeFile((data_ / kOrder[0]).string(), shipped));
  EXPECT_TRUE(shipped == sample_[kOrder[0]]);
  // PackFile gives the bytes for the present world, so the home's file must hold the dropped
  // officer too.
  EXPECT_TRUE(Get(kOrder[0]) == exchange::PackFile(kOrder[0]));
  // He is set back to waiting in memory, so the death seen after ReadAll can come only from the
  // home's file.
  B(dropped)->SetStatusWaiting();
  ReadAll();
  EXPECT_TRUE(B(dropped)->IsDead());
}

TEST_F(ExchangeFilesTest, TheSampleSetReadsAndWritesBackByteIdentical) {
  PutSample();
  ReadAll();
  EXPECT_STREQ(B(520)->GetName(), "張遠");  // family name and given name
  EXPECT_EQ(B(520)->GetStatus(), STATUS_WAITING);
  // The order counts: 72 is the head of the chain and 73 follows it.
  EXPECT_EQ((ChainOf(520)), (std::vector<int>{72, 73}));
  EXPECT_EQ((ChainOf(523)), (std::vector<int>{74}));
  EXPECT_EQ((ChainOf(529)), (std::vector<int>{76}));
  EXPECT_EQ(I(76)->GetHolder(), B(529));
  EXPECT_TRUE(doc_.Data().GetNewBushou(0)->IsUsed());
  EXPECT_TRUE(doc_.Data().GetNewItem(4)->IsUsed());
  for (const char* name : kOrder) {
    SCOPED_TRACE(name);
    // With the sample removed, the bytes compared below are surely the ones just written.
    std::filesystem::remove(home_ / name);
    EXPECT_EQ(exchange::WriteFile(name), exchange::kDone);
    const Bytes out = Get(name);
    // The sizes must agree before the loop indexes both buffers.
    ASSERT_EQ(out.size(), sample_[name].size());
    // Compared byte by byte so that a failure names its place. NB files have 100 records and NI
    // files 50, told apart by the second letter of the name: byte 250 of NBData.gd, with records
    // of 12000 / 100 = 120 bytes, is record 2, offset 10.
    for (std::size_t at = 0; at < out.size(); ++at)
      ASSERT_EQ(out[at], sample_[name][at]) << "record " << at / (out.size() / (name[1] == 'B' ? 100 : 50))
                                            << " offset " << at % (out.size() / (name[1] == 'B' ? 100 : 50));
  }
}

TEST_F(ExchangeFilesTest, ReadingTwiceLeavesEveryChainAsAfterOneRead) {
  PutSample();
  ReadAll();
  // The state after one read is the yardstick: a treasure linked a second time would change the
  // saved bytes.
  const Bytes once = Tables();
  ReadAll();
  EXPECT_EQ(Tables(), once);
  // The treasures alone again: no treasure is linked twice.
  EXPECT_EQ(exchange::ReadFile(exchange::kNIData), exchange::kDone);
  EXPECT_EQ(Tables(), once);
  EXPECT_EQ((ChainOf(520)), (std::vector<int>{72, 73}));
}

TEST_F(ExchangeFilesTest, ValuesAreNormalisedOnTheWayInAndOut) {
  Bytes nb = sample_["NBData.gd"];
  Bytes ni = sample_["NIData.gd"];
  // Record k holds officer 520 + k, so offset 42 lies in 520's record and 120 * 2 + 91 in 522's.
  // Too many action points do not get the file refused; they are cut to 200.
  nb[42] = 250;                         // action points of 520
  nb[120 * 2 + 91] = 33;                // training of 522, who has no soldiers
  // None of these settings survives the read: 521 comes out waiting, with no valid force, city or
  // linked officer.
  nb[120 * 1 + 76] = 3;                 // 521 serving a force in a city
  nb[120 * 1 + 77] = 4;
  nb[120 * 1 + 78] = 9;
  nb[120 * 1 + 88] = 2;
  nb[120 * 1 + 95] = 4;
  nb[120 * 1 + 94] = 2;
  nb[120 * 1 + 30] = 5, nb[120 * 1 + 31] = 0;  // a linked officer
  // Record k holds treasure 72 + k. Kind 255 is not refused here as 9 and 11 are; the kind is
  // worked out from the picture, and 57 is in the list of kind 10.
  ni[2 * 40 + 24] = 255;                 // kind of 74, with a picture of kind 10
  ni[2 * 40 + 25] = 57;
  Put("NBData.gd", nb);
  Put("NIData.gd", ni);
  ASSERT_EQ(exchange::ReadFile(exchange::kNBData), exchange::kDone);
  ASSERT_EQ(exchange::ReadFile(exchange::kNIData), exchange::kDone);
  EXPECT_EQ(B(520)->GetActionPointsRaw(), 200);
  EXPECT_EQ(B(522)->GetTraining(), 0);
  EXPECT_EQ(B(521)->GetStatus(), STATUS_WAITING);
  EXPECT_FALSE(IsValidKunshu(B(521)->GetKunshu()));
  EXPECT_FALSE(IsValidToshi(B(521)->GetToshi()));
  EXPECT_FALSE(IsValidShougun(B(521)->GetShougun()));
  EXPECT_FALSE(IsValidKunshu(B(521)->GetSleeperKunshu()));
  EXPECT_FALSE(IsValidBushou(B(521)->GetLinkedBushou()));
  EXPECT_EQ(I(74)->GetKind(), 10);

  // The stored values the writer is handed are capped the same way.
  B(520)->SetActionPointsRaw(250);
  // The writer drops the training of an officer without soldiers just as the reader does, so 40 in
  // memory becomes 0 in the file.
  B(522)->SetTrainingRaw(40);
  EXPECT_EQ(exchange::WriteFile(exchange::kNBData), exchange::kDone);
  const Bytes out = Get("NBData.gd");
  ASSERT_EQ(out.size(), 12000u);
  // The field is two bytes, low byte first. 200 fits into the low one, so the high one has to be
  // 0.
  EXPECT_EQ(out[42] | out[43] << 8, 200);
  EXPECT_EQ(out[120 * 2 + 91], 0);
}

TEST_F(ExchangeFilesTest, WrittenFilesHaveTheirSizesAndZeroReservedBytes) {
  PutSample();
  ReadAll();
  // Fill what a record keeps beyond the file's fields; none of it may leak.
  for (int id = 520; id < 532; ++id) B(id)->SetVisitedMarks(0xFF);
  // The reserved range is half open. For the text files both ends are equal, so the inner loop
  // below makes no turn and just their size is checked.
  struct Case {
    const char* name;
    std::size_t size, record, reservedFrom, reservedTo;
  };
  const Case cases[] = {{"NBData.gd", 12000, 120, 106, 120},
                        {"NBText.gd", 15000, 150, 150, 150},
                        {"NIData.gd", 2000, 40, 29, 40},
                        {"NIText.gd", 3900, 78, 78, 78}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(exchange::WriteFile(c.name), exchange::kDone);
    const Bytes out = Get(c.name);
    ASSERT_EQ(out.size(), c.size);
    // The walk goes over all records of the file, so free slots must have zero reserved bytes too.
    for (std::size_t r = 0; r < c.size; r += c.record)
      for (std::size_t at = c.reservedFrom; at < c.reservedTo; ++at) ASSERT_EQ(out[r + at], 0) << r / c.record;
  }
}

TEST_F(ExchangeFilesTest, DamagedFilesAreRefusedWholeAndKeptAsBad) {
  PutSample();
  ReadAll();
  const Bytes before = Tables();
  using Edit = std::function<void(Bytes&)>;
  struct Case {
    const char* file;
    const char* rule;
    Edit edit;
  };
  // Records 11 and 4 hold officer 531 and treasure 76, the last ones in use. Sound records lie
  // ahead of the damage, so a reader that stopped checking early would let the file through.
  const std::size_t lastBushou = 120 * 11, lastItem = 40 * 4;
  // The bytes 0x6C, 2 are 0x026C = 620, the first id past 520 + 100 officers; 122 is the first
  // past 72 + 50 treasures. The cases on free and unused records show that those are checked as
  // well.
  const Case cases[] = {
      {"NBData.gd", "one byte short", [](Bytes& b) { b.pop_back(); }},
      {"NBData.gd", "one byte long", [](Bytes& b) { b.push_back(0); }},
      {"NBData.gd", "status 8", [&](Bytes& b) { b[lastBushou + 76] = 8; }},
      {"NBData.gd", "status 9 in a free slot", [](Bytes& b) { b[120 * 50 + 76] = 9; }},
      {"NBData.gd", "parent past the officers", [&](Bytes& b) { b[lastBushou + 20] = 0x6C, b[lastBushou + 21] = 2; }},
      {"NBData.gd", "disliked officer past the officers", [&](Bytes& b) { b[lastBushou + 44] = 0x6C, b[lastBushou + 45] = 2; }},
      {"NBData.gd", "first treasure past the treasures", [&](Bytes& b) { b[lastBushou + 98] = 122; }},
      {"NBData.gd", "given name of five bytes", [&](Bytes& b) { b[lastBushou + 54] = 0xA4, b[lastBushou + 55] = 0x40, b[lastBushou + 56] = 'x'; }},
      {"NBData.gd", "given name without a terminator", [&](Bytes& b) { for (int i = 52; i < 58; ++i) b[lastBushou + i] = 0xA4; }},
      {"NBData.gd", "family name of a symbol", [&](Bytes& b) { b[lastBushou + 46] = 0xA1, b[lastBushou + 47] = 0x40; }},
      {"NBData.gd", "family name of ASCII", [&](Bytes& b) { b[lastBushou + 46] = 'A', b[lastBushou + 47] = 'B'; }},
      {"NBData.gd", "reading with a broken character", [&](Bytes& b) { b[lastBushou + 64] = 0xA4, b[lastBushou + 65] = 0x20; }},
      {"NBText.gd", "used flag 2", [](Bytes& b) { b[150 * 3] = 2; }},
      {"NBText.gd", "used flag 2 on an unused record", [](Bytes& b) { b[150 * 60] = 2; }},
      {"NBText.gd", "biography without a terminator", [](Bytes& b) { for (int i = 1; i < 150; ++i) b[i] = 'a'; }},
      {"NBText.gd", "biography with a stray lead byte", [](Bytes& b) { b[1] = 0xA4, b[2] = 0x0A; }},
      {"NIData.gd", "kind 9", [&](Bytes& b) { b[lastItem + 24] = 9; }},
      {"NIData.gd", "kind 11", [&](Bytes& b) { b[lastItem + 24] = 11; }},
      {"NIData.gd", "picture outside a horse's list", [&](Bytes& b) { b[lastItem + 25] = 5; }},
      {"NIData.gd", "picture past every list", [&](Bytes& b) { b[lastItem + 24] = 10, b[lastItem + 25] = 68; }},
      {"NIData.gd", "loyalty 0", [&](Bytes& b) { b[lastItem + 26] = 0; }},
      {"NIData.gd", "loyalty 51", [&](Bytes& b) { b[lastItem + 26] = 51; }},
      {"NIData.gd", "effect 11", [&](Bytes& b) { b[lastItem + 27] = 11; }},
      {"NIData.gd", "holder past the officers", [&](Bytes& b) { b[lastItem + 4] = 0x6C, b[lastItem + 5] = 2; }},
      {"NIData.gd", "next treasure past the treasures", [&](Bytes& b) { b[lastItem + 28] = 122; }},
      {"NIData.gd", "name without a terminator", [&](Bytes& b) { for (int i = 8; i < 24; ++i) b[lastItem + i] = 0xA4; }},
      {"NIData.gd", "name of ASCII", [&](Bytes& b) { b[lastItem + 8] = 'S'; }},
      {"NIData.gd", "name of a lead past the text range", [&](Bytes& b) { b[lastItem + 8] = 0xFA, b[lastItem + 9] = 0x40; }},
      {"NIText.gd", "used flag 255", [](Bytes& b) { b[78 * 2] = 255; }},
      {"NIText.gd", "description without a terminator", [](Bytes& b) { for (int i = 1; i < 78; ++i) b[i] = 0xA4; }},
      {"NIText.gd", "description of five lines", [](Bytes& b) {
         // Four line ends make five lines. std::end lies behind the string's own zero byte, so the
         // terminator is copied too and the refusal is about the lines, not about an open end.
         const BYTE lines[] = "一\n一\n一\n一\n一";
         std::copy(std::begin(lines), std::end(lines), b.begin() + 78 * 4 + 1);
       }},
      {"NIText.gd", "description with a broken character", [](Bytes& b) { b[1] = 0xA4, b[2] = 0x01; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.rule);
    // Each case damages a fresh copy, so the damage does not add up from case to case.
    Bytes bytes = sample_[c.file];
    c.edit(bytes);
    Put(c.file, bytes);
    EXPECT_EQ(exchange::ReadFile(c.file), exchange::kRefused);
    EXPECT_TRUE(Tables() == before);
    // The file set aside must hold the damaged bytes unchanged, so the player loses nothing by the
    // refusal.
    EXPECT_TRUE(Get(std::string(c.file) + ".bad") == bytes);
    EXPECT_FALSE(std::filesystem::exists(home_ / c.file));  // moved aside, out of the next write's way
    // The next case starts without a .bad file and with a sound set in the home.
    std::filesystem::remove(home_ / (std::string(c.file) + ".bad"));
    Put(c.file, sample_[c.file]);
  }
}

// A description read from a file is laid out as the treasure editor lays
// it out: nine characters a line, at most four lines. The reader takes a
// text exactly when the editor would have stored it.
TEST_F(ExchangeFilesTest, DescriptionsAreReadByTheEditorsOwnLayout) {
  auto chars = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "一";
    return s;
  };
  // The fourth text, the longest accepted one written out here, is 36 * 2 + 2 + 1 + 1 = 76 bytes,
  // which leaves one of the field's 77 for the terminator. Its "\r\n" counts as a single line end.
  std::vector<std::pair<std::string, bool>> cases = {
      {chars(36), true},                                                              // four full lines
      {chars(37), false},                                                             // a fifth line
      {chars(10) + "\n" + chars(10) + "\n" + chars(10) + "\n" + chars(10), false},    // ten a line wrap to eight
      {chars(9) + "\r\n" + chars(9) + "\n" + chars(9) + "\n" + chars(9), true},       // typed line ends
      {chars(3) + "\n" + chars(3) + "\n" + chars(3) + "\n" + chars(3) + "\n", true},  // a closing line end
      {"ab", false},                                                                  // the editor's "中文字" rule
  };
  // The sample's own descriptions, the longest first.
  const Bytes& kit = sample_["NIText.gd"];
  std::vector<std::string> kitTexts;
  // A record is 78 bytes: the used flag, then 77 bytes of text. Records with flag 1 supply a text.
  for (std::size_t r = 0; r < kit.size(); r += 78)
    if (kit[r] == 1) kitTexts.emplace_back(reinterpret_cast<const char*>(kit.data() + r + 1));
  ASSERT_FALSE(kitTexts.empty());
  // Sorted by length in bytes; the checks after the loop rely on front() being the longest.
  std::sort(kitTexts.begin(), kitTexts.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& t : kitTexts) cases.emplace_back(t, true);
  // Both ways must give the same verdict on a text: the layout function called directly, and the
  // reader that finds it in a file.
  for (const auto& [text, accepted] : cases) {
    SCOPED_TRACE(text);
    CString laidOut;
    EXPECT_EQ(exchange::ReflowDescription(text.c_str(), laidOut) == exchange::Reflow::Ok, accepted);
    Bytes bytes = sample_["NIText.gd"];
    // Clearing the field first removes the tail of the sample's text, which would otherwise show
    // behind a shorter one.
    std::fill(bytes.begin() + 1, bytes.begin() + 78, 0);
    bytes[0] = 1;
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    // The file has to be written in every turn, since a refused one has been moved away.
    Put("NIText.gd", bytes);
    EXPECT_EQ(exchange::ReadFile("NIText.gd"), accepted ? exchange::kDone : exchange::kRefused);
  }
  // The longest sample description, as both lay it out.
  CString laidOut;
  ASSERT_EQ(exchange::ReflowDescription(kitTexts.front().c_str(), laidOut), exchange::Reflow::Ok);
  const std::string shown = laidOut.GetString();
  // Nine characters of two bytes each put the first line end at index 18.
  EXPECT_EQ(shown.find('\n'), 18u) << "nine characters on the first line";
  // Three line ends part four lines, the most a description may have.
  EXPECT_LE(std::count(shown.begin(), shown.end(), '\n'), 3);
}

TEST_F(ExchangeFilesTest, ADeadOrMissingHolderLeavesTheTreasureFree) {
  Bytes nb = sample_["NBData.gd"];
  nb[120 * 9 + 76] = 7;  // 529, who holds 76, is a free slot now
  Bytes ni = sample_["NIData.gd"];
  // The holder is stored low byte first: 0x10 + 0x02 * 256 = 528.
  ni[3 * 40 + 4] = 0x10, ni[3 * 40 + 5] = 0x02;  // 75 names 528, a new officer with no record of it
  Put("NBData.gd", nb);
  Put("NIData.gd", ni);
  // Officers are read first, because 529 has to be a free slot already when the treasure reader
  // looks for the holder of 76.
  ASSERT_EQ(exchange::ReadFile(exchange::kNBData), exchange::kDone);
  EXPECT_FALSE(IsValidBushou(B(529)));
  ASSERT_EQ(exchange::ReadFile(exchange::kNIData), exchange::kDone);
  EXPECT_FALSE(IsValidBushou(I(76)->GetHolder()));
  // The chain is built from the treasure's holder field, although 528's own record names no
  // treasure.
  EXPECT_EQ((ChainOf(528)), (std::vector<int>{75}));
  EXPECT_TRUE(ChainOf(526).empty());
  EXPECT_EQ((ChainOf(520)), (std::vector<int>{72, 73}));
}

TEST_F(ExchangeFilesTest, LoopingAndStaleParentsAreClearedAndBloodlinesFollowTheRoot) {
  Bytes nb = sample_["NBData.gd"];
  // The parent is stored low byte first at offsets 20 and 21: 525 is 0x020D and goes in as 0x0D,
  // 0x02.
  const auto setParent = [&nb](int id, unsigned parent) {
    nb[120 * (id - 520) + 20] = static_cast<BYTE>(parent & 0xFF);
    nb[120 * (id - 520) + 21] = static_cast<BYTE>(parent >> 8);
  };
  // The bloodline is stored the same way, at offsets 18 and 19.
  const auto setLine = [&nb](int id, unsigned line) {
    nb[120 * (id - 520) + 18] = static_cast<BYTE>(line & 0xFF);
    nb[120 * (id - 520) + 19] = static_cast<BYTE>(line >> 8);
  };
  setParent(520, 525);  // 520 -> 525 -> 522 -> 520
  // 546 is within the range of officers, so the file is not refused for it; the link is cleared
  // instead.
  setParent(526, 526 + 20);  // a free slot
  // Two historical officers whose parents loop; 531 hangs below them.
  doc_.MakeBushou(5, "甲", STATUS_ZAIYA)->SetParentId(6);
  doc_.MakeBushou(6, "乙", STATUS_ZAIYA)->SetParentId(5);
  setParent(531, 5);
  for (int id = 520; id < 532; ++id) setLine(id, static_cast<unsigned>(id));  // every line wrong
  setLine(526, 520);  // still the line of the family he is cut from
  Put("NBData.gd", nb);
  ASSERT_EQ(exchange::ReadFile(exchange::kNBData), exchange::kDone);
  for (int id = 520; id < 532; ++id) {
    SCOPED_TRACE(id);
    int steps = 0;
    // 0xFFFF stands for no parent and ends the walk. Going up for 20 steps without meeting it is
    // taken as a loop.
    for (CBushou* p = B(id); p->GetParentId() != 0xFFFF && steps < 20; p = B(p->GetParentId())) ++steps;
    EXPECT_LT(steps, 20);
  }
  EXPECT_EQ(B(526)->GetParentId(), 0xFFFF);
  // Cut from his parent, 526 is a root himself, and those below him get his id although the file
  // gave each his own.
  for (int id : {527, 528, 529, 530}) EXPECT_EQ(B(id)->GetBloodline(), 526) << id;
  // Officer 5 exists, but the way up from him never ends, so the new officer's link is cut.
  EXPECT_EQ(B(531)->GetParentId(), 0xFFFF);
  EXPECT_EQ(B(5)->GetParentId(), 6);  // not ours to change
  // The Zhang loop is cut at one link; the rest hang from one root.
  int root = -1;
  // Which of the three links is cut is left open. Were two cut, the bloodline check below would
  // fail for one of the two roots.
  for (int id : {520, 522, 525})
    if (B(id)->GetParentId() == 0xFFFF) root = id;
  ASSERT_NE(root, -1);
  // The ones outside the loop, 521, 523 and 524, must follow the same root.
  for (int id = 520; id < 526; ++id) EXPECT_EQ(B(id)->GetBloodline(), root) << id;
}

TEST_F(ExchangeFilesTest, AFailedWriteAnswersFailedAndKeepsTheOldFile) {
  PutSample();
  ReadAll();
  // This changes what NBData.gd would hold, so a write that got through would no longer match the
  // sample.
  B(520)->SetActionPointsRaw(7);
  for (const char* name : kOrder) {
    SCOPED_TRACE(name);
    CWriteFaultsTwin faults;
    // EROFS is the error of a read-only file system. Raised where the file is created, it stops
    // the write before a byte goes out, and it needs no folder permissions, which root would
    // ignore.
    faults.Inject(tavo::sys::WriteFaultPoint::Create, EROFS);
    EXPECT_EQ(exchange::WriteFile(name), exchange::kFailed);
    EXPECT_TRUE(Get(name) == sample_[name]);
  }
  // A failed write must not leave its temporary file in the home either.
  for (const auto& entry : std::filesystem::directory_iterator(home_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(ExchangeFilesTest, TheResetsEmptyTheTextRecords) {
  PutSample();
  ReadAll();
  // Both tables hold used records after ReadAll, so the emptiness checked below comes from the
  // resets.
  ResetNewBushouRecords();
  ResetNewItemRecords();
  EXPECT_FALSE(doc_.Data().GetNewBushou(0)->IsUsed());
  EXPECT_FALSE(doc_.Data().GetNewItem(0)->IsUsed());
  EXPECT_STREQ(doc_.Data().GetNewItem(0)->GetTextPtr(), "");
}

TEST(ExchangeNameRulesTest, EachKindAllowsItsOwnPictures) {
  struct Case {
    int kind, picture;
    bool allowed;
  };
  // Pictures are numbered through from kind to kind: kind 0 has 0 to 4, kind 1 goes on with 5 to
  // 23, kind 10 has 57 to 67. The cases sit on both sides of such borders.
  const Case cases[] = {{0, 0, true},   {0, 4, true},   {0, 5, false},  {1, 5, true},   {1, 23, true},
                        {2, 24, true},  {2, 26, false}, {3, 26, true},  {8, 53, true},  {8, 54, false},
                        {9, 57, false}, {10, 57, true}, {10, 67, true}, {10, 68, false}, {11, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(exchange::IsNewItemPicture(c.kind, c.picture), c.allowed) << c.kind << " " << c.picture;
  // The index counts within the kind's own list: 5 + 18 = 23 is the last picture of kind 1, and
  // index 19 is past it and gives -1.
  EXPECT_EQ(exchange::NewItemPictureAt(1, 18), 23);
  EXPECT_EQ(exchange::NewItemPictureAt(1, 19), -1);
}

TEST(ExchangeNameRulesTest, NamePartsAndTexts) {
  struct Case {
    const char* text;
    bool bushou, itemName, itemText;
  };
  // The three rules differ: three characters are too many for a name part but fine for a treasure.
  // "ab" passes IsItemText, yet the layout test above refuses it as a description, so this rule
  // alone does not admit a text.
  const Case cases[] = {
      {"張", true, true, true},              // a common character
      {"張遠", true, true, true},      // two
      {"張遠一", false, true, true},
      {"　", false, true, true},             // a symbol: not in a name
      {"\x81\x5B", true, false, false},            // the one user-defined mark names allow
      {"\xFA\x40", false, false, false},           // past the text range
      {"ab", false, false, true},
      {"\xB1", false, false, false},               // a lead byte alone
      {"", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(exchange::IsBushouNamePart(c.text), c.bushou);
    EXPECT_EQ(exchange::IsItemName(c.text), c.itemName);
    EXPECT_EQ(exchange::IsItemText(c.text), c.itemText);
  }
}

}  // namespace
