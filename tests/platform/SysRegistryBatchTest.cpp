// Settings written in bursts: gathered in memory, written once, and never
// lost when the program ends.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/mfc/WinApp.h"
#include "platform/sys/Registry.h"
#include "tests/platform/WinTestSupport.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A write of the store is a new file renamed over the old one, so a changed inode number tells of
// a write and an equal one of none. A missing file gives 0.
ino_t Inode(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class SysRegistryBatch : public PlatformTest {
 protected:
  // Deferral outlives the test that turned it on, so it is ended here; otherwise the next test
  // would start with its writes held back.
  void TearDown() override {
    tavo::sys::DeferRegistryWrites(false);
    PlatformTest::TearDown();
  }
};

TEST_F(SysRegistryBatch, ABurstIsWrittenOnceWhenFlushed) {
  CWinApp app("Tavo");
  app.SetRegistryKey("Lurn");
  ASSERT_TRUE(app.WriteProfileInt("Data", "Before", 1));  // written at once
  const std::string path = tavo::sys::RegistryPath();
  const std::string before = ReadText(path);
  const ino_t inode = Inode(path);

  tavo::sys::DeferRegistryWrites(true);
  EXPECT_TRUE(app.WriteProfileInt("Data", "Rand", 7));
  EXPECT_TRUE(app.WriteProfileString("Window", "CTavoDlg Pos", "10 20"));
  EXPECT_TRUE(app.WriteProfileInt("Data", "Rand", 8));
  // The second value for Rand replaces the first in memory, so the flush has only 8 to write and 7
  // never reaches the file.
  EXPECT_EQ(app.GetProfileInt("Data", "Rand", 0), 8u);  // read back from memory
  EXPECT_EQ(ReadText(path), before);
  EXPECT_EQ(Inode(path), inode);

  EXPECT_TRUE(tavo::sys::FlushRegistry());
  const std::string after = ReadText(path);
  EXPECT_NE(after.find("\"Rand\"=dword:00000008"), std::string::npos) << after;
  EXPECT_NE(after.find("10 20"), std::string::npos);
  const ino_t written = Inode(path);
  EXPECT_NE(written, inode);

  // Nothing new: no write at all.
  EXPECT_TRUE(tavo::sys::FlushRegistry());
  EXPECT_EQ(Inode(path), written);

  // Reopening the store and ending the deferral write what waits.
  EXPECT_TRUE(app.WriteProfileInt("Data", "Speed", 3));
  // The reload has to write the waiting 3 before it drops what is in memory, or the next read
  // would give the default 0.
  tavo::sys::ReloadRegistry();
  EXPECT_EQ(app.GetProfileInt("Data", "Speed", 0), 3u);
  EXPECT_TRUE(app.WriteProfileInt("Data", "Speed", 4));
  tavo::sys::DeferRegistryWrites(false);
  EXPECT_NE(ReadText(path).find("\"Speed\"=dword:00000004"), std::string::npos);
}

TEST_F(SysRegistryBatch, WhatWaitsIsWrittenWhenTheProgramEnds) {
  const std::string path = tavo::sys::RegistryPath();
  // The child never flushes, and std::exit does not destroy the local app, so only work done at
  // program exit can write the value.
  EXPECT_EXIT(
      {
        tavo::sys::DeferRegistryWrites(true);
        CWinApp app("Tavo");
        app.SetRegistryKey("Lurn");
        app.WriteProfileInt("Data", "Rand", 0x2A);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_NE(ReadText(path).find("\"Rand\"=dword:0000002a"), std::string::npos);
}

}  // namespace
