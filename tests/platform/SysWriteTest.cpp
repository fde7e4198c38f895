// What the file layer does with hostile targets, failing disks and the
// leftovers of killed writers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/mfc/File.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "tests/platform/WinTestSupport.h"

namespace {

namespace fs = std::filesystem;
using tavo::sys::WriteFailure;
using tavo::sys::WriteFaultPoint;

// The parent folders are made first because an output stream does not create them. The temporary
// stream closes at the end of its statement, so the bytes are in the file before the caller goes
// on.
void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// shows that the file is there.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Names in a folder, sorted.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // The iterator gives no fixed order. Sorting by bytes puts a leading dot before capitals and
  // capitals before small letters, and the expected lists below are written that way.
  std::sort(names.begin(), names.end());
  return names;
}

using SysWrite = PlatformTest;

TEST_F(SysWrite, TargetsThatAreNotRegularFilesAreRefusedAndLeftAsTheyWere) {
  const std::string home = root_ + "/home/";
  ASSERT_EQ(::mkfifo((home + "fifo").c_str(), 0644), 0);
  fs::create_directories(home + "folder");
  fs::create_symlink("/dev/null", home + "to-device");
  fs::create_symlink("fifo", home + "to-fifo");
  for (const char* name : {"fifo", "folder", "to-device", "to-fifo"}) {
    tavo::sys::AtomicFile file;
    // Opening a FIFO for writing normally blocks until a reader comes, and /dev/null would swallow
    // the bytes and report success, so the kind of file has to be settled before any plain open.
    EXPECT_FALSE(file.Open(home + name)) << name;
    EXPECT_EQ(file.Failure(), WriteFailure::NotRegular) << name;
    std::string error;
    EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + name, std::string("png bytes"), &error)) << name;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    CFileException cause;
    CFile mfc;
    EXPECT_FALSE(mfc.Open((home + name).c_str(), CFile::modeCreate | CFile::modeWrite, &cause)) << name;
    EXPECT_EQ(cause.m_cause, CFileException::accessDenied) << name;
  }
  struct stat st{};
  // lstat looks at the name itself; a regular file renamed over the FIFO would show here.
  ASSERT_EQ(::lstat((home + "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_TRUE(fs::is_symlink(home + "to-device"));
  // An exact listing also proves that no refused attempt left a temporary file behind.
  EXPECT_EQ(Listing(home), (std::vector<std::string>{"fifo", "folder", "to-device", "to-fifo"}));
}

TEST_F(SysWrite, ASymbolicLinkIsFollowedAndItsFileReplacedInItsOwnFolder) {
  const std::string home = root_ + "/home/";
  const std::string elsewhere = root_ + "/elsewhere/";
  WriteText(elsewhere + "real.ini", "old");
  fs::create_symlink("../elsewhere/real.ini", home + "hop");  // relative, through a second link
  // The chain is settings.ini to hop by absolute path, then to ../elsewhere/real.ini, which counts
  // from the folder holding hop and not from the working directory. A rename onto the first name
  // would destroy the link and leave real.ini old.
  fs::create_symlink(home + "hop", home + "settings.ini");
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "settings.ini", std::string("new")));
  EXPECT_TRUE(fs::is_symlink(home + "settings.ini"));
  EXPECT_TRUE(fs::is_symlink(home + "hop"));
  EXPECT_EQ(ReadText(elsewhere + "real.ini"), "new");
  EXPECT_EQ(Listing(elsewhere), std::vector<std::string>{"real.ini"});  // no temporary file left

  // A link to a file not made yet makes it.
  fs::create_symlink("../elsewhere/later.ini", home + "later.ini");
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "later.ini", std::string("made")));
  EXPECT_EQ(ReadText(elsewhere + "later.ini"), "made");
  EXPECT_TRUE(fs::is_symlink(home + "later.ini"));
}

TEST_F(SysWrite, FailedWritesTellDiskFullAndReadOnlyApartAndKeepTheOldFile) {
  const std::string path = root_ + "/home/D_Save01.gd";
  WriteText(path, "the old save");
  struct Case {
    WriteFaultPoint where;
    int err;
    WriteFailure failure;
  } cases[] = {
      {WriteFaultPoint::Create, EROFS, WriteFailure::ReadOnly},
      {WriteFaultPoint::Create, EACCES, WriteFailure::ReadOnly},
      {WriteFaultPoint::Create, ENOSPC, WriteFailure::DiskFull},
      {WriteFaultPoint::Write, ENOSPC, WriteFailure::DiskFull},
      {WriteFaultPoint::Write, EDQUOT, WriteFailure::DiskFull},
      {WriteFaultPoint::Sync, ENOSPC, WriteFailure::DiskFull},
      {WriteFaultPoint::Sync, EIO, WriteFailure::CannotCreate},
  };
  for (const auto& c : cases) {
    // The fault is set before Open because a Create fault strikes there. The && chain then stops
    // at the step that failed, so Failure and ErrorNumber describe that step; EIO at Sync, neither
    // a full nor a read-only disk, comes out as CannotCreate.
    tavo::sys::InjectWriteFault(c.where, c.err);
    tavo::sys::AtomicFile file;
    const bool ok = file.Open(path) && file.Write("the new save", 12) && file.Commit();
    EXPECT_FALSE(ok) << c.err;
    EXPECT_EQ(file.Failure(), c.failure) << c.err;
    EXPECT_EQ(file.ErrorNumber(), c.err);
    EXPECT_EQ(ReadText(path), "the old save");
    // The AtomicFile is still in scope, so the temporary file must be gone as soon as the step
    // fails, without waiting for the destructor.
    EXPECT_EQ(Listing(root_ + "/home"), std::vector<std::string>{"D_Save01.gd"});
  }
  // The platform's file class reports the same causes.
  tavo::sys::InjectWriteFault(WriteFaultPoint::Write, ENOSPC);
  CFile mfc;
  // The fault waits at Write, so Open still succeeds even with modeCreate, and the old save must
  // not be truncated by it.
  ASSERT_TRUE(mfc.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  try {
    mfc.Write("x", 1);
    ADD_FAILURE() << "a full disk must raise";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::diskFull);
    // The exception is thrown by pointer, and the handler that ends it has to free it.
    e->Delete();
  }
  mfc.Abort();
  EXPECT_EQ(ReadText(path), "the old save");

  WriteFailure failure = WriteFailure::None;
  tavo::sys::InjectWriteFault(WriteFaultPoint::Create, EROFS);
  EXPECT_FALSE(tavo::sys::CheckFolderWritable(root_ + "/home", &failure));
  EXPECT_EQ(failure, WriteFailure::ReadOnly);
  // No new fault is set before this second call: the injected one was used up by the first.
  EXPECT_TRUE(tavo::sys::CheckFolderWritable(root_ + "/home", &failure));
  EXPECT_EQ(Listing(root_ + "/home"), std::vector<std::string>{"D_Save01.gd"});
}

TEST_F(SysWrite, StaleTemporaryFilesOfKilledWritersAreRemovedButALiveWritersAreKept) {
  const std::string home = root_ + "/home/";
  WriteText(home + "D_Save02.gd", "saved");
  // The next write stops just before its rename, so it returns false, D_Save02.gd keeps its old
  // text and the temporary file stays on disk.
  tavo::sys::SimulateCrashBeforeRename(1);
  EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + "D_Save02.gd", std::string("killed part way")));
  WriteText(home + "D_Save03.gd.tmpAb3xYz", "left by an older version");
  WriteText(home + "notes.tmp", "not ours");
  WriteText(home + ".hidden.tmp-short", "not ours either");
  tavo::sys::AtomicFile live;
  ASSERT_TRUE(live.Open(home + "D_Save04.gd"));
  // Six names: D_Save02.gd, the temporary file of the stopped write, the D_Save03 leftover, the
  // two files that are not ours, and the live writer's temporary file. D_Save04.gd itself does not
  // appear until Commit.
  ASSERT_EQ(Listing(home).size(), 6u);

  // The two removed are the stopped write's file and D_Save03.gd.tmpAb3xYz, which leaves four.
  EXPECT_EQ(tavo::sys::RemoveStaleTemporaryFiles(home), 2);
  const std::string liveTemp = fs::path(live.TempPath()).filename().string();
  EXPECT_EQ(Listing(home), (std::vector<std::string>{liveTemp, ".hidden.tmp-short", "D_Save02.gd", "notes.tmp"}));
  EXPECT_EQ(ReadText(home + "D_Save02.gd"), "saved");
  ASSERT_TRUE(live.Write("ok", 2));
  // Writing through an open descriptor works even after its file is unlinked; it is the commit
  // that would fail if the cleaning had taken the temporary name away.
  EXPECT_TRUE(live.Commit());
  EXPECT_EQ(ReadText(home + "D_Save04.gd"), "ok");
}

TEST_F(SysWrite, ReadsRefuseWhatIsNotARegularFileWithoutWaiting) {
  const std::string home = root_ + "/home/";
  ASSERT_EQ(::mkfifo((home + "fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", home + "zero");
  fs::create_directories(home + "folder");
  WriteText(home + "plain", "bytes");
  // Each name fails in its own way: a plain open of the FIFO waits for a writer, /dev/zero never
  // reaches an end, a folder can be opened but not read as a file, and the last does not exist.
  for (const char* name : {"fifo", "zero", "folder", "missing"}) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(tavo::sys::ReadWholeFile(home + name, bytes, &error)) << name;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tavo::sys::OpenRegularStream(home + name), nullptr) << name;
    CFile mfc;
    EXPECT_FALSE(mfc.Open((home + name).c_str(), CFile::modeRead)) << name;
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(tavo::sys::ReadWholeFile(home + "plain", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bytes");

  // A FIFO in place of the settings store is passed over, not waited on.
  fs::create_directories(fs::path(tavo::sys::RegistryPath()).parent_path());
  ASSERT_EQ(::mkfifo(tavo::sys::RegistryPath().c_str(), 0644), 0);
  // Nothing is asserted after this call; coming back at all is the check, since a blocking open
  // would hang the test here.
  tavo::sys::ReloadRegistry();
}

TEST_F(SysWrite, FilesAddedToTheDataFolderAfterItWasListedAreFound) {
  const std::string data = root_ + "/data/";
  WriteText(data + "M_Msg.gd", "messages");
  // This lookup makes the folder's listing known, and the miss that follows must not be remembered
  // as final.
  ASSERT_TRUE(tavo::sys::FindDataFile("m_msg.gd").has_value());
  EXPECT_FALSE(tavo::sys::FindDataFile("G_Btn01.gd").has_value());
  WriteText(data + "g_btn01.GD", "buttons");  // in the same moment as the listing
  auto found = tavo::sys::FindDataFile("G_Btn01.gd");
  ASSERT_TRUE(found.has_value());
  // The answer carries the spelling on disk, not the one asked for, because the path must open on
  // a case-sensitive file system.
  EXPECT_EQ(*found, data + "g_btn01.GD");
  fs::remove(data + "g_btn01.GD");
  // A name found earlier must not be returned from memory once its file is gone.
  EXPECT_FALSE(tavo::sys::FindDataFile("G_Btn01.gd").has_value());
}

}  // namespace
