/*
 * Exercises CGameFile on real files in a temporary folder that is made before each test and
 * removed with its contents afterwards. Put and Get go round CGameFile with plain streams, so what
 * it reads or leaves on disk is checked independently. Open flags are mostly given as numbers: 1
 * reads, 2 updates an existing file, and 6 writes to a temporary file that replaces the target on
 * closing. A failed or abandoned write must leave the old target as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/GameFile.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/PlatformTwins.h"

namespace fs = std::filesystem;

namespace {

class GameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's files. Tests
    // within one process reuse the same path, so TearDown has to empty it.
    dir_ = fs::temp_directory_path() / ("tavo_gamefile_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string PathOf(const char* name) const { return (dir_ / name).string(); }
  void Put(const char* name, const std::string& bytes) const { std::ofstream(PathOf(name), std::ios::binary) << bytes; }
  std::string Get(const char* name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

TEST_F(GameFileTest, ReadsValuesInEitherByteOrder) {
  Put("a.bin", std::string("\x12\x34\x56\x78", 4));
  CGameFile f;
  ASSERT_TRUE(f.Open(PathOf("a.bin").c_str(), CGameFile::modeRead));
  // TRUE takes the first byte as the highest, so 12 34 reads as 0x1234, and FALSE as 0x3412. The
  // explicit offset 0 lets each read start over.
  EXPECT_EQ(f.ReadWord(0u, TRUE), 0x1234);
  EXPECT_EQ(f.ReadWord(0u, FALSE), 0x3412);
  EXPECT_EQ(f.ReadDword(0u, TRUE), 0x12345678u);
  EXPECT_EQ(f.ReadDword(0u, FALSE), 0x78563412u);
  EXPECT_EQ(f.ReadByte(3u), 0x78);
  // At the end a read yields fewer bytes and no error.
  char buf[8];
  // Two of the four bytes lie beyond offset 2. This read leaves the position at the end, so the
  // next one, which gives no offset, gets 0.
  EXPECT_EQ(f.ReadAt(2, buf, 8), 2u);
  EXPECT_EQ(f.ReadBytes(buf, 8), 0u);
  EXPECT_FALSE(f.HasError());
  EXPECT_EQ(f.GetLength(), 4u);
}

TEST_F(GameFileTest, OpenRefusesMissingNullAndFolders) {
  CGameFile f;
  EXPECT_FALSE(f.Open(nullptr, 1));
  EXPECT_FALSE(f.Open(PathOf("missing.bin").c_str(), 1));
  EXPECT_FALSE(f.Open(dir_.string().c_str(), 1));
  EXPECT_FALSE(f.Open(PathOf("missing.bin").c_str(), 2));  // write without create needs the file
  f.Close();
  f.Close();  // closing twice is harmless
}

TEST_F(GameFileTest, CreateWritesThroughTemporaryFile) {
  Put("out.bin", "old");
  {
    CGameFile f;
    ASSERT_TRUE(f.Open(PathOf("out.bin").c_str(), 6));
    f.WriteDword(0x01020304, TRUE);
    f.WriteWord(0xA1B2, FALSE);
    // The second argument is an offset: this replaces the 0x01 that WriteDword put first, and the
    // file ends as 7F 02 03 04 B2 A1.
    f.WriteByte(0x7F, 0u);
    // The target is untouched until the file is closed.
    EXPECT_EQ(Get("out.bin"), "old");
    // Flags 6 still read, since the read bit is always added.
    EXPECT_EQ(f.ReadWord(4u, FALSE), 0xA1B2);
  }
  // Nothing called Close: leaving the block destroyed the file object, and that alone moved the
  // new contents into place.
  EXPECT_EQ(Get("out.bin"), std::string("\x7F\x02\x03\x04\xB2\xA1", 6));
  int files = 0;
  for (auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary file left
}

TEST_F(GameFileTest, WriteOnlyOpensExistingFileForUpdate) {
  Put("u.bin", "abcdef");
  CGameFile f;
  ASSERT_TRUE(f.Open(PathOf("u.bin").c_str(), 2));
  EXPECT_EQ(f.ReadByte(1u), 'b');
  f.WriteByte('X', 2u);
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(Get("u.bin"), "abXdef");
}

TEST_F(GameFileTest, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", PathOf("device"));
  Put("real.bin", "old");
  // The relative target is looked up from the folder that holds the link, not from the working
  // directory.
  fs::create_symlink("real.bin", PathOf("link.bin"));
  for (const char* name : {"fifo", "device"}) {
    CGameFile f;
    EXPECT_FALSE(f.Open(PathOf(name).c_str(), 1)) << name;  // at once, not waiting for a writer
    EXPECT_FALSE(f.Open(PathOf(name).c_str(), 6)) << name;
    EXPECT_EQ(f.GetWriteFailure(), tavo::sys::WriteFailure::NotRegular) << name;
    EXPECT_NE(f.GetErrorText().find(name), std::string::npos) << f.GetErrorText();
  }
  EXPECT_TRUE(fs::is_fifo(PathOf("fifo")));
  // A link is read through but never written through: the file it names
  // and the link stay as they were.
  CGameFile f;
  ASSERT_TRUE(f.Open(PathOf("link.bin").c_str(), 1));
  f.Close();
  EXPECT_FALSE(f.Open(PathOf("link.bin").c_str(), 6));
  EXPECT_EQ(f.GetWriteFailure(), tavo::sys::WriteFailure::NotRegular);
  EXPECT_TRUE(fs::is_symlink(PathOf("link.bin")));
  EXPECT_EQ(Get("real.bin"), "old");
}

TEST_F(GameFileTest, AFailedWriteKeepsTheTargetAndSaysWhy) {
  Put("save.gd", "old");
  CWriteFaultsTwin faults;
  // The fault strikes when the data is synced, after WriteBytes has returned, so only the result
  // of Close can report it.
  faults.Inject(tavo::sys::WriteFaultPoint::Sync, ENOSPC);
  CGameFile f;
  ASSERT_TRUE(f.Open(PathOf("save.gd").c_str(), 6));
  f.WriteBytes("new bytes", 9);
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(f.GetWriteFailure(), tavo::sys::WriteFailure::DiskFull);
  EXPECT_STREQ(DescribeWriteFailure(f.GetWriteFailure()), "磁碟空間不足。");
  EXPECT_EQ(Get("save.gd"), "old");
  int files = 0;
  for (auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(GameFileTest, AbortKeepsTheTarget) {
  Put("k.bin", "keep");
  CGameFile f;
  ASSERT_TRUE(f.Open(PathOf("k.bin").c_str(), 7));
  f.WriteBytes("gone", 4);
  f.Abort();
  EXPECT_EQ(Get("k.bin"), "keep");
}

TEST_F(GameFileTest, NamesGoThroughTheResolver) {
  // The bare name below can open only if it is resolved against dir_, since the test never changes
  // the working directory.
  const CGameFilesTwin files(dir_);
  Put("r.bin", "Z");
  CGameFile f;
  ASSERT_TRUE(f.Open("r.bin", 1));
  EXPECT_EQ(f.ReadByte(), 'Z');
}

}  // namespace
