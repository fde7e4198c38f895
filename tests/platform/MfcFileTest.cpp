// CFile: reads, and writes that reach the target only when closed.
#include <fstream>
#include <sstream>

#include "platform/mfc/File.h"
#include "tests/platform/WinTestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int FilesIn(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

using MfcFile = PlatformTest;

TEST_F(MfcFile, ReadsSeeksAndStopsShortAtTheEnd) {
  std::string path = root_ + "/data/a.gd";
  std::ofstream(path, std::ios::binary) << "0123456789";
  CFile f;
  CFileException err;
  EXPECT_FALSE(f.Open((root_ + "/data/missing.gd").c_str(), CFile::modeRead, &err));
  EXPECT_EQ(err.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(f.Open(nullptr, CFile::modeRead));
  ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
  EXPECT_EQ(f.GetLength(), 10u);
  char buf[8] = {};
  EXPECT_EQ(f.Seek(7, CFile::begin), 7);
  EXPECT_EQ(f.Read(buf, 8), 3u);
  EXPECT_EQ(std::string(buf, 3), "789");
  EXPECT_EQ(f.Read(buf, 8), 0u);
  try {
    f.Write("x", 1);
    ADD_FAILURE() << "a read-only file took a write";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::accessDenied);
    e->Delete();
  }
  f.Close();
  f.Close();  // closing twice is harmless
  EXPECT_EQ(f.GetFileName(), CString("a.gd"));
}

TEST_F(MfcFile, WritesReachTheTargetOnlyAtCloseAndAbortKeepsTheOld) {
  std::string folder = root_ + "/home";
  std::string path = folder + "/D_Save01.gd";
  std::ofstream(path, std::ios::binary) << "old save";
  {
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    f.Write("new save!", 9);
    EXPECT_EQ(Slurp(path), "old save");  // as an interrupted write would leave it
    f.Abort();
  }
  EXPECT_EQ(Slurp(path), "old save");
  EXPECT_EQ(FilesIn(folder), 1);  // no temporary file left behind
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    f.Write("new save!", 9);
    f.SeekToBegin();
    char buf[3];
    EXPECT_EQ(f.Read(buf, 3), 3u);  // what was written reads back before the commit
    f.Close();
  }
  EXPECT_EQ(Slurp(path), "new save!");
  {
    // Opened without create: changes apply to a copy of the old contents.
    CFile f(path.c_str(), CFile::modeReadWrite);
    f.Seek(4, CFile::begin);
    f.Write("SAVE", 4);
  }  // the destructor closes, and so commits
  EXPECT_EQ(Slurp(path), "new SAVE!");
  EXPECT_EQ(FilesIn(folder), 1);
  CFile missing;
  EXPECT_FALSE(missing.Open((folder + "/none.gd").c_str(), CFile::modeWrite));
  try {
    CFile thrown((folder + "/none.gd").c_str(), CFile::modeRead);
    ADD_FAILURE() << "opened a missing file";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
  }
}

}  // namespace
