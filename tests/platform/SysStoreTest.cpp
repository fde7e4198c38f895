// The file layer and the registry store.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/mfc/File.h"
#include "platform/mfc/WinApp.h"
#include "platform/sys/Files.h"
#include "platform/sys/InstanceLock.h"
#include "platform/sys/Png.h"
#include "platform/sys/Registry.h"
#include "platform/sys/SignalWake.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/PlatformTwins.h"

// POSIX leaves this declaration to the program. RunSecondInstance passes it on, so the second
// process gets the same environment as this one.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using tavo::sys::WriteFailure;
using tavo::sys::WriteFaultPoint;

// An output stream makes a file but no folders, so the parents are made first. An existing file is
// emptied and replaced.
void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that is missing or cannot be opened reads as an empty string, so a comparison with the
// old text also proves that the file is still there.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using SysFiles = PlatformTest;

TEST_F(SysFiles, NamesMatchWithoutRegardToCaseAndTheDataSetIsNeverShadowed) {
  WriteText(root_ + "/data/P_SMAP.gd", "data");
  WriteText(root_ + "/data/Movie/opening.avi", "movie");
  WriteText(root_ + "/data/M_Msg.gd", "messages");
  WriteText(root_ + "/home/m_msg.GD", "damaged user copy");
  WriteText(root_ + "/home/D_Save01.gd", "a save");
  struct Case {
    const char* asked;
    const char* found;  // relative to the temporary root, nullptr = not found
  } cases[] = {
      {"p_smap.GD", "/data/P_SMAP.gd"},
      {"P_SMAP.gd", "/data/P_SMAP.gd"},
      {"movie\\OPENING.AVI", "/data/Movie/opening.avi"},
      {"MOVIE/opening.avi", "/data/Movie/opening.avi"},
      {"M_Msg.gd", "/data/M_Msg.gd"},  // a copy in the user folder does not shadow the data set
      {"d_save01.gd", "/home/D_Save01.gd"},  // what the game wrote is read back from the user folder
      {"missing.gd", nullptr},
      {"../data/P_SMAP.gd", nullptr},  // no climbing out of the folders
      {"/etc/passwd", nullptr},
      {"Movie", nullptr},  // a folder is not a file
      {"", nullptr},
  };
  // The assertion stops the test before the optional is read, since dereferencing an empty one is
  // undefined.
  for (const auto& c : cases) {
    auto found = tavo::sys::FindDataFile(c.asked);
    if (c.found) {
      ASSERT_TRUE(found.has_value()) << c.asked;
      EXPECT_EQ(*found, root_ + c.found) << c.asked;
    } else {
      EXPECT_FALSE(found.has_value()) << c.asked;
    }
  }
  // Writing goes to the user folder, onto an existing name in whatever case.
  EXPECT_EQ(tavo::sys::UserFilePath("M_MSG.gd"), root_ + "/home/m_msg.GD");
  // Asking for the path is enough to make the folder: no file is written here, yet the next line
  // finds Save in place.
  EXPECT_EQ(tavo::sys::UserFilePath("Save/D_Save01.gd"), root_ + "/home/Save/D_Save01.gd");
  EXPECT_TRUE(fs::is_directory(root_ + "/home/Save"));
  // A Big5 name whose characters end in a backslash (A5 5C) is one name,
  // not folders and a file.
  const std::string xu = {static_cast<char>(0xA5), '\\'};
  // The stem is the bytes A5 5C A5 5C, which a split at each 5C would turn into folders named A5.
  // In the second case the backslash after Save follows a plain letter and does separate, while
  // the one after A5 belongs to its character.
  EXPECT_EQ(tavo::sys::UserFilePath(xu + xu + ".gd"), root_ + "/home/" + xu + xu + ".gd");
  EXPECT_EQ(tavo::sys::UserFilePath("Save\\" + xu + ".gd"), root_ + "/home/Save/" + xu + ".gd");
}

// A file set aside takes the first free name after earlier copies, and
// never replaces one: with every name taken it stays where it is.
TEST_F(SysFiles, AFileSetAsideNeverReplacesAnEarlierCopy) {
  const std::string file = root_ + "/home/NBData.gd", aside = file + ".bad";
  WriteText(file, "first");
  // The result is the name the file really went to. The caller needs it because it may differ from
  // the name asked for, as the second round shows with its -2.
  EXPECT_EQ(tavo::sys::SetAsideFile(file, aside), aside);
  WriteText(file, "second");
  EXPECT_EQ(tavo::sys::SetAsideFile(file, aside), aside + "-2");
  EXPECT_EQ(ReadText(aside), "first");
  // The plain .bad name and -2 are taken already, so filling -3 to -99 uses up the 99 names there
  // are.
  for (int n = 3; n < 100; ++n) WriteText(aside + "-" + std::to_string(n), "earlier");
  WriteText(file, "third");
  std::string error;
  // An empty result means that the file was not moved, and the error text then says why. The file
  // itself and the last of the earlier copies must both be unchanged.
  EXPECT_EQ(tavo::sys::SetAsideFile(file, aside, &error), "");
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadText(file), "third");
  EXPECT_EQ(ReadText(aside + "-99"), "earlier");
}

TEST_F(SysFiles, AFifoOrFolderInPlaceOfADataFileIsCalledWhatItIs) {
  // Opening a FIFO to read normally waits until someone opens it to write. A lookup that simply
  // opened the entry would hang the game here, so its kind must be found out without waiting.
  ASSERT_EQ(::mkfifo((root_ + "/data/M_Msg.gd").c_str(), 0644), 0);
  fs::create_directories(root_ + "/data/M_BFile.gd");
  for (const char* name : {"m_msg.gd", "M_BFile.gd"}) {
    // FindDataFile gives nothing for a folder, as the Movie case shows. This path still has to
    // lead to the entry in the data folder, so that the message can name it.
    const std::string path = tavo::sys::ResolveGameFilePath(name, false);
    std::string error;
    EXPECT_EQ(tavo::sys::OpenRegularStream(path, &error), nullptr) << name;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_NE(error.find(root_ + "/data/"), std::string::npos) << error;
  }
}

TEST_F(SysFiles, WildcardSearchFindsScenarioFilesInBothFolders) {
  for (const char* n : {"D_Sn001.gd", "d_sn002.GD", "D_Sn01.gd", "D_Sn0001.gd", "D_Sn003.gdx"})
    WriteText(root_ + "/data/" + n, "x");
  // This is the same name as D_Sn001.gd apart from case, so the search must list it once, from the
  // data folder. D_Sn004.gd is found in the user folder alone and is listed from there.
  WriteText(root_ + "/home/D_SN001.GD", "user");
  WriteText(root_ + "/home/D_Sn004.gd", "user");
  auto found = tavo::sys::FindDataFiles("D_Sn???.gd");
  // The comparison includes the order: matches from the data folder come before those from the
  // user folder.
  std::vector<std::string> expected = {root_ + "/data/D_Sn001.gd", root_ + "/data/d_sn002.GD",
                                       root_ + "/home/D_Sn004.gd"};
  EXPECT_EQ(found, expected);

  // A star takes any run of characters, even none, so it matches the empty name. A question mark
  // takes exactly one: D_Save1.gd has one character where the pattern wants two. The pattern a*b*c
  // fails on aXbY because nothing is left to match the c.
  struct {
    const char* pattern;
    const char* name;
    bool match;
  } table[] = {{"*.gd", "a.GD", true},        {"D_Save??.gd", "D_Save1.gd", false}, {"*", "", true},
               {"a*b*c", "aXbYc", true},      {"a*b*c", "aXbY", false},            {"?", "", false},
               {"se??.wav", "SE07.WAV", true}};
  for (const auto& t : table) EXPECT_EQ(tavo::sys::WildcardMatch(t.pattern, t.name), t.match) << t.pattern;
}

TEST_F(SysFiles, InterruptedWriteLeavesThePreviousFileIntact) {
  std::string path = root_ + "/home/D_Save01.gd";
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(path, std::string("first")));
  CWriteFaultsTwin faults;
  // One crash is used up by one write. The later write of "fourth" succeeds with the same twin
  // still in place.
  faults.crashes = 1;
  EXPECT_FALSE(tavo::sys::WriteFileAtomic(path, std::string("second, never seen")));
  EXPECT_EQ(ReadText(path), "first");

  {
    tavo::sys::AtomicFile file;
    ASSERT_TRUE(file.Open(path));
    ASSERT_TRUE(file.Write("third", 5));
    // The five bytes went to a temporary file beside the target, so a reader of the real name
    // still sees the earlier save in full.
    EXPECT_EQ(ReadText(path), "first");  // nothing changes before Commit
  }  // dropped without Commit: its temporary file goes too
  EXPECT_EQ(ReadText(path), "first");
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(path, std::string("fourth")));
  EXPECT_EQ(ReadText(path), "fourth");
}

// Names in a folder, sorted.
std::vector<std::string> Listing(const std::string& folder) {
  // The iterator also returns names that begin with a dot, so hidden temporaries show up in the
  // checks. Its order is unspecified, hence the sort. That sort goes by byte value: a leading dot
  // comes before letters, and capitals before small letters.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A rename over one of these would put a plain file in place of the FIFO or link, and an open for
// writing could wait for a reader or send the bytes into a device. The refusal therefore has to
// come from Open, before anything is written.
TEST_F(SysFiles, TargetsThatAreNotRegularFilesAreRefusedAndLeftAsTheyWere) {
  const std::string home = root_ + "/home/";
  ASSERT_EQ(::mkfifo((home + "fifo").c_str(), 0644), 0);
  fs::create_directories(home + "folder");
  fs::create_symlink("/dev/null", home + "to-device");
  fs::create_symlink("fifo", home + "to-fifo");
  for (const char* name : {"fifo", "folder", "to-device", "to-fifo"}) {
    tavo::sys::AtomicFile file;
    EXPECT_FALSE(file.Open(home + name)) << name;
    EXPECT_EQ(file.Failure(), WriteFailure::NotRegular) << name;
    std::string error;
    EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + name, std::string("png bytes"), &error)) << name;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    CFileException cause;
    CFile mfc;
    // The MFC class must refuse the same targets, but has its own set of causes: NotRegular comes
    // out as accessDenied.
    EXPECT_FALSE(mfc.Open((home + name).c_str(), CFile::modeCreate | CFile::modeWrite, &cause)) << name;
    EXPECT_EQ(cause.m_cause, CFileException::accessDenied) << name;
  }
  struct stat st{};
  // lstat looks at the entry itself and does not follow a link, so this proves that the FIFO is
  // still the very thing that was made.
  ASSERT_EQ(::lstat((home + "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_TRUE(fs::is_symlink(home + "to-device"));
  // The exact listing also shows that none of the refused attempts left a temporary file behind.
  EXPECT_EQ(Listing(home), (std::vector<std::string>{"fifo", "folder", "to-device", "to-fifo"}));
}

// A link in place of the target is refused, not written through: what it
// names (here through a second link) and the links themselves stay.
TEST_F(SysFiles, ALinkInPlaceOfTheTargetIsRefusedAndWhatItNamesIsKept) {
  const std::string home = root_ + "/home/";
  const std::string elsewhere = root_ + "/elsewhere/";
  // The two neighbours made below have the name shapes of the game's own leftovers, the older one
  // and the present one. A writer that followed the links would sweep them as leftovers of
  // real.ini.
  WriteText(elsewhere + "real.ini", "old");
  // Another program's temporaries beside the target are not the game's to sweep.
  WriteText(elsewhere + "real.ini.tmpABCDEF", "another editor's");
  WriteText(elsewhere + ".real.ini.tmp-QWERTY", "another editor's");
  fs::create_symlink("../elsewhere/real.ini", home + "hop");  // relative, through a second link
  fs::create_symlink(home + "hop", home + "settings.ini");
  std::string error;
  EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + "settings.ini", std::string("new"), &error));
  // The name in brackets is where the chain of links ends. The first link gives home/hop; the
  // second is relative, so its text is joined to the folder that holds hop. The path is not
  // tidied, which is why "../elsewhere" stays in it.
  EXPECT_EQ(error,
            home + "settings.ini: a link, not a regular file: not written through (" + home + "../elsewhere/real.ini)");
  tavo::sys::AtomicFile file;
  EXPECT_FALSE(file.Open(home + "settings.ini"));
  EXPECT_EQ(file.Failure(), WriteFailure::NotRegular);
  EXPECT_TRUE(fs::is_symlink(home + "settings.ini"));
  EXPECT_TRUE(fs::is_symlink(home + "hop"));
  EXPECT_EQ(ReadText(elsewhere + "real.ini"), "old");
  // The dot sorts before letters, so the hidden neighbour comes first. All three names still
  // present means that no sweep was run in this folder.
  EXPECT_EQ(Listing(elsewhere), (std::vector<std::string>{".real.ini.tmp-QWERTY", "real.ini", "real.ini.tmpABCDEF"}));
  EXPECT_EQ(Listing(home), (std::vector<std::string>{"hop", "settings.ini"}));
}

TEST_F(SysFiles, ADanglingLinkIsRefusedWithItsNameAndMakesNothing) {
  const std::string home = root_ + "/home/";
  const std::string elsewhere = root_ + "/elsewhere/";
  fs::create_directories(elsewhere);
  // To a file not made yet, and to one in folders that do not exist.
  fs::create_symlink("../elsewhere/later.ini", home + "later.ini");
  // This target lacks its folders too, so a writer that makes missing parents would give itself
  // away by creating nowhere.
  fs::create_symlink(root_ + "/nowhere/deeper/dl.gd", home + "dl.gd");
  for (const char* name : {"later.ini", "dl.gd"}) {
    std::string error;
    EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + name, std::string("made"), &error)) << name;
    // The message has to hold the name of the link, which is the name the caller asked for and the
    // one that can be looked up in the user folder.
    EXPECT_NE(error.find(home + name), std::string::npos) << error;
    EXPECT_NE(error.find("a link to a file that does not exist"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(home + name)) << name;
  }
  // An ordinary open that may create files follows a dangling link and makes the file it names. An
  // empty folder shows that this did not happen.
  EXPECT_TRUE(Listing(elsewhere).empty());
  EXPECT_FALSE(fs::exists(root_ + "/nowhere"));
}

TEST_F(SysFiles, FailedWritesTellDiskFullAndReadOnlyApartAndKeepTheOldFile) {
  const std::string path = root_ + "/home/D_Save01.gd";
  WriteText(path, "the old save");
  // Each case names the step that fails, the system's error number and the kind of failure
  // reported. A read-only disk and a lack of permission both count as ReadOnly, a full disk and a
  // used-up quota both as DiskFull, and an input/output error as CannotCreate.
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
  CWriteFaultsTwin faults;
  for (const auto& c : cases) {
    // An injected fault is spent by the operation that meets it, so each round sets its own and
    // none carries over to the next.
    faults.Inject(c.where, c.err);
    tavo::sys::AtomicFile file;
    // The chain stops at the first step that fails, whichever one meets the fault. The 12 is the
    // length of "the new save" without its terminator.
    const bool ok = file.Open(path) && file.Write("the new save", 12) && file.Commit();
    EXPECT_FALSE(ok) << c.err;
    EXPECT_EQ(file.Failure(), c.failure) << c.err;
    // The system's own number is kept beside the kind of failure, so that a message can still give
    // the exact reason.
    EXPECT_EQ(file.ErrorNumber(), c.err);
    EXPECT_EQ(ReadText(path), "the old save");
    // This runs while the AtomicFile still exists, so the temporary file must be removed by the
    // failure itself and not first by the destructor.
    EXPECT_EQ(Listing(root_ + "/home"), std::vector<std::string>{"D_Save01.gd"});
  }
  // The platform's file class reports the same causes.
  faults.Inject(WriteFaultPoint::Write, ENOSPC);
  CFile mfc;
  // The fault waits for a write, so opening still succeeds. Even with modeCreate the old save is
  // not emptied, as the last comparison of its text shows.
  ASSERT_TRUE(mfc.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  try {
    mfc.Write("x", 1);
    ADD_FAILURE() << "a full disk must raise";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::diskFull);
    // MFC throws exceptions by pointer, and the catcher has to release them through Delete.
    e->Delete();
  }
  // Abort gives the file up without raising another exception and without putting the unfinished
  // one in place of the save.
  mfc.Abort();
  EXPECT_EQ(ReadText(path), "the old save");

  WriteFailure failure = WriteFailure::None;
  faults.Inject(WriteFaultPoint::Create, EROFS);
  // The check makes a probe file of its own, so a fault on creation reaches it. That fault is then
  // spent, and the same call on the same folder succeeds.
  EXPECT_FALSE(tavo::sys::CheckFolderWritable(root_ + "/home", &failure));
  EXPECT_EQ(failure, WriteFailure::ReadOnly);
  EXPECT_TRUE(tavo::sys::CheckFolderWritable(root_ + "/home", &failure));
  EXPECT_EQ(Listing(root_ + "/home"), std::vector<std::string>{"D_Save01.gd"});
}

TEST_F(SysFiles, StaleTemporaryFilesOfKilledWritersAreRemovedButALiveWritersAreKept) {
  const std::string home = root_ + "/home/";
  WriteText(home + "D_Save02.gd", "saved");
  CWriteFaultsTwin faults;
  // The simulated crash leaves the temporary file behind, as a killed process would. This is the
  // first of the two files the sweep has to find.
  faults.crashes = 1;
  EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + "D_Save02.gd", std::string("killed part way")));
  // The older shape has no leading dot and puts the six random characters straight after .tmp. The
  // present one is .D_Save06.gd.tmp- with its random part after the dash. The sweep must know
  // both.
  WriteText(home + "D_Save03.gd.tmpAb3xYz", "left by an older version");
  // Another program's files in a shared folder, temporaries or not.
  const std::vector<std::string> others = {"notes.tmp", ".hidden.tmp-short", "letter.tmp2024ab",
                                           ".budget.xls.tmp-Q1Q2Q3", ".D_Save02.gd.bak.tmp-Q1Q2Q3"};
  for (const std::string& name : others) WriteText(home + name, "not ours");
  tavo::sys::AtomicFile live;
  ASSERT_TRUE(live.Open(home + "D_Save04.gd"));
  // The four are D_Save02.gd, the temporary file of its crashed writer, the older leftover of
  // D_Save03.gd and the live temporary file. D_Save04.gd itself does not exist before the commit.
  ASSERT_EQ(Listing(home).size(), 4u + others.size());

  // The patterns name the real files, not their temporaries. The result counts the files removed:
  // the leftovers of D_Save02.gd and D_Save03.gd. The one for D_Save04.gd fits as well, but its
  // writer is still at work, so it stays.
  EXPECT_EQ(tavo::sys::RemoveStaleTemporaryFiles(home, {"D_Save??.gd", "registry.ini"}), 2);
  const std::string liveTemp = fs::path(live.TempPath()).filename().string();
  std::vector<std::string> kept = others;
  kept.insert(kept.end(), {liveTemp, "D_Save02.gd"});
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Listing(home), kept);
  EXPECT_EQ(ReadText(home + "D_Save02.gd"), "saved");
  // Finishing the write proves that the sweep left the live file usable: had its name been
  // removed, the commit would have had nothing to rename.
  ASSERT_TRUE(live.Write("ok", 2));
  EXPECT_TRUE(live.Commit());
  EXPECT_EQ(ReadText(home + "D_Save04.gd"), "ok");
}

TEST_F(SysFiles, AWriterSweepsTheStaleTemporariesOfItsOwnFileOnly) {
  const std::string home = root_ + "/home/";
  CWriteFaultsTwin faults;
  // Two crashes are set, one for each of the two writes below.
  faults.crashes = 2;
  EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + "D_Save05.gd", std::string("killed")));
  EXPECT_FALSE(tavo::sys::WriteFileAtomic(home + "D_Save06.gd", std::string("killed")));
  WriteText(home + "D_Save05.gd.tmpAb3xYz", "left by an older version");
  // The three are one leftover each from the killed writers and the older one for D_Save05.gd.
  // Neither save file exists yet.
  ASSERT_EQ(Listing(home).size(), 3u);

  // The next writer of the file clears what the killed ones left of it.
  tavo::sys::AtomicFile live;
  ASSERT_TRUE(live.Open(home + "D_Save05.gd"));
  const std::string liveTemp = fs::path(live.TempPath()).filename().string();
  // Opening removed both leftovers of D_Save05.gd and added one new temporary file: 3 - 2 + 1 = 2.
  EXPECT_EQ(Listing(home).size(), 2u);  // its own and D_Save06's
  // One more writer of the same file leaves the first, still at work, alone.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "D_Save05.gd", std::string("saved")));
  std::vector<std::string> left = Listing(home);
  // The three are the first writer's temporary file, the finished D_Save05.gd and the leftover of
  // D_Save06.gd. The second writer's own temporary file became D_Save05.gd when it was renamed.
  EXPECT_EQ(left.size(), 3u);
  EXPECT_NE(std::find(left.begin(), left.end(), liveTemp), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), "D_Save05.gd"), left.end());
  // Another file's leftovers wait for their own writer or the start-up sweep.
  EXPECT_EQ(std::count_if(left.begin(), left.end(),
                          [](const std::string& n) { return n.rfind(".D_Save06.gd.tmp-", 0) == 0; }),
            1);
  // The first writer is given up and not committed, since a commit would replace the saved text
  // with an empty file.
  live.Abandon();
}

TEST_F(SysFiles, TheWriteCheckWritesARealBlock) {
  // A file-size limit stands in for a full disk: an empty probe still fits.
  ::signal(SIGXFSZ, SIG_IGN);
  // Going over the file-size limit normally ends the process with SIGXFSZ. With the signal
  // ignored, the write fails with an error instead, which the check can report.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tiny = old;
  // Only the soft limit is lowered, so it can be raised again without special rights. Sixteen
  // bytes let a file be created but leave no room for a block of data.
  tiny.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  WriteFailure failure = WriteFailure::None;
  std::string error;
  // The limit holds for every file this process writes, so it is lifted straight after the call
  // and the results are examined afterwards.
  const bool writable = tavo::sys::CheckFolderWritable(root_ + "/home", &failure, &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(writable);
  EXPECT_EQ(failure, WriteFailure::DiskFull);
  EXPECT_NE(error.find("write-check"), std::string::npos) << error;
  EXPECT_TRUE(Listing(root_ + "/home").empty());  // the probe is gone
  // With the old limit back the same folder passes, so the refusal came from the limit and not
  // from the folder.
  EXPECT_TRUE(tavo::sys::CheckFolderWritable(root_ + "/home", &failure));
  EXPECT_TRUE(Listing(root_ + "/home").empty());
}

TEST_F(SysFiles, APictureClaimingMoreThanItsFileCanHoldIsRefusedBeforeItsPixelsAreMade) {
  const std::string path = root_ + "/home/shot.png";
  tavo::sys::RgbImage small;
  small.width = small.height = 2;
  // Four pixels of three bytes each make 12 bytes.
  small.pixels.assign(12, 0x40);
  ASSERT_TRUE(tavo::sys::WritePng(path, small));
  tavo::sys::RgbImage back;
  ASSERT_TRUE(tavo::sys::ReadPng(path, back));
  // The unchanged file has to read back first. The refusal further down can then come only from
  // the altered header.
  EXPECT_EQ(back.pixels, small.pixels);
  // The same file with a header claiming 8192 x 8192 (and its checksum
  // mended, so the header itself reads as sound).
  std::string bytes = ReadText(path);
  // PNG stores numbers with the high byte first. For 8192, which is 0x2000, the shifts by 24, 16,
  // 8 and 0 write 00 00 20 00.
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(v >> (24 - 8 * k));
  };
  // The signature takes 8 bytes and the length and type of the header chunk 4 each, so the width
  // starts at 16 and the height at 20.
  put32(16, 8192);
  put32(20, 8192);
  std::uint32_t crc = 0xFFFFFFFFu;
  // The checksum of a PNG chunk covers its type and data but not its length: bytes 12 to 28, which
  // is 4 for the type and 13 for the header.
  for (std::size_t i = 12; i < 29; ++i) {
    crc ^= static_cast<std::uint8_t>(bytes[i]);
    // This is one step of CRC-32, low bit first. Zero minus the low bit gives either all ones or
    // zero, so the polynomial is mixed in only when the bit shifted out was set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  // The stored checksum is the complement of the running value and follows the 13 header bytes, at
  // 29.
  put32(29, ~crc);
  WriteText(path, bytes);
  std::string error;
  // At three bytes a pixel, the claimed size would need 8192 x 8192 x 3 = 201326592 bytes. The few
  // bytes in the file cannot unpack to that, so the reader has to refuse before it makes room for
  // them.
  EXPECT_FALSE(tavo::sys::ReadPng(path, back, &error));
  EXPECT_NE(error.find("more pixels than the file can hold: " + path), std::string::npos) << error;
}

TEST_F(SysFiles, ReadsRefuseWhatIsNotARegularFileWithoutWaiting) {
  const std::string home = root_ + "/home/";
  ASSERT_EQ(::mkfifo((home + "fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", home + "zero");
  fs::create_directories(home + "folder");
  WriteText(home + "plain", "bytes");
  // Each name would trouble a plain read in its own way: the FIFO waits for a writer, /dev/zero
  // never ends, a folder opens but yields no bytes, and the last does not exist.
  for (const char* name : {"fifo", "zero", "folder", "missing"}) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The three ways to read are tried on every name, since each could open the file by itself and
    // hang where the others do not.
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
  tavo::sys::ReloadRegistry();
}

TEST_F(SysFiles, FilesAddedToTheDataFolderAfterItWasListedAreFound) {
  const std::string data = root_ + "/data/";
  WriteText(data + "M_Msg.gd", "messages");
  // This lookup makes the folder's listing known, so the file added later is missing from any
  // listing that was kept.
  ASSERT_TRUE(tavo::sys::FindDataFile("m_msg.gd").has_value());
  EXPECT_FALSE(tavo::sys::FindDataFile("G_Btn01.gd").has_value());
  WriteText(data + "g_btn01.GD", "buttons");  // in the same moment as the listing
  // The miss a moment ago must not be remembered. The folder's time stamp may not have moved since
  // the listing, so an equal stamp alone cannot prove that the listing is still good.
  auto found = tavo::sys::FindDataFile("G_Btn01.gd");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, data + "g_btn01.GD");
  fs::remove(data + "g_btn01.GD");
  // The same holds the other way round: a name found before must not be answered from an old
  // listing once its file is gone.
  EXPECT_FALSE(tavo::sys::FindDataFile("G_Btn01.gd").has_value());
}

using SysRegistry = PlatformTest;

TEST_F(SysRegistry, ValuesSurviveReopeningTheStore) {
  HKEY key;
  DWORD disposition = 0;
  // The keys between the root and Data do not exist yet; one call makes the whole path.
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                           &key, &disposition),
            ERROR_SUCCESS);
  // A new key also shows that the test began with an empty store and not with values from an
  // earlier one.
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  DWORD seed = 0x12345678;
  // Big5 text whose trail bytes include the backslash (0x5C).
  const char name[] = "功將";
  ASSERT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seed), 4), ERROR_SUCCESS);
  // The size of the array counts the terminating zero, which belongs to the stored data of a
  // REG_SZ value.
  ASSERT_EQ(RegSetValueEx(key, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), sizeof name), ERROR_SUCCESS);
  // These bytes are awkward for a store kept as lines of text: a zero, a byte outside ASCII and a
  // line break. They must come back unchanged.
  const BYTE blob[] = {0, 1, 0xFF, '\n'};
  ASSERT_EQ(RegSetValueEx(key, "Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  RegCloseKey(key);

  tavo::sys::ReloadRegistry();
  // Key and value names are matched without regard to case, so both are asked for here in another
  // spelling than they were stored in.
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\LURN\\tavo\\data", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD value = 0, type = 0, size = sizeof value;
  ASSERT_EQ(RegQueryValueEx(key, "rand", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(value, seed);
  char text[16] = {};
  // The size goes in as the room available and comes back as the bytes needed. Two bytes are too
  // few, so the call reports the full size and the caller can try again. It also has to be set
  // anew before each query.
  size = 2;
  EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof name);
  size = sizeof text;
  ASSERT_EQ(RegQueryValueEx(key, "Name", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_STREQ(text, name);
  BYTE back[8] = {};
  size = sizeof back;
  ASSERT_EQ(RegQueryValueEx(key, "Blob", nullptr, &type, back, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(std::vector<BYTE>(back, back + size), std::vector<BYTE>(blob, blob + sizeof blob));

  // Enumeration, then deletion of a value and of a key with everything below.
  char entry[64];
  DWORD entrySize = sizeof entry;
  // Rand was stored first and is listed first, where an alphabetical order would begin with Blob.
  // Three values take the indexes 0 to 2, so index 3 is the first past the end.
  ASSERT_EQ(RegEnumValue(key, 0, entry, &entrySize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(entry, "Rand");
  entrySize = sizeof entry;
  EXPECT_EQ(RegEnumValue(key, 3, entry, &entrySize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegDeleteValue(key, "Blob"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(key, "Blob"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  HKEY lurn;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn", 0, KEY_READ, &lurn), ERROR_SUCCESS);
  EXPECT_EQ(RegEnumKey(lurn, 0, entry, sizeof entry), ERROR_SUCCESS);
  EXPECT_STREQ(entry, "Tavo");
  EXPECT_EQ(RegEnumKey(lurn, 1, entry, sizeof entry), ERROR_NO_MORE_ITEMS);
  // Tavo still holds Data below it, and both go together. Data cannot be opened after the reload,
  // so the deletion reached the file too.
  EXPECT_EQ(RegDeleteKey(lurn, "Tavo"), ERROR_SUCCESS);
  RegCloseKey(lurn);
  tavo::sys::ReloadRegistry();
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // No call handed out this handle, and it has to be answered with an error code.
  EXPECT_EQ(RegQueryValueEx(reinterpret_cast<HKEY>(0x999), "x", nullptr, nullptr, nullptr, nullptr),
            ERROR_INVALID_HANDLE);
}

TEST_F(SysRegistry, InterruptedWriteKeepsThePreviousStore) {
  HKEY key;
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key), ERROR_SUCCESS);
  DWORD v = 1;
  ASSERT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
  std::string before = ReadText(tavo::sys::RegistryPath());
  CWriteFaultsTwin faults;
  // The crash is set only once the value 1 is in the file, so there is an earlier store to fall
  // back on.
  faults.crashes = 1;
  v = 2;
  // Writes are not deferred here, so the same call that changes the value also writes the file and
  // can report the failure at once.
  EXPECT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_WRITE_FAULT);
  EXPECT_EQ(ReadText(tavo::sys::RegistryPath()), before);
  DWORD back = 0, size = 4;
  ASSERT_EQ(RegQueryValueEx(key, "Rand", nullptr, nullptr, reinterpret_cast<BYTE*>(&back), &size), ERROR_SUCCESS);
  EXPECT_EQ(back, 1u);  // memory follows the file that is really there
  RegCloseKey(key);
}

TEST_F(SysRegistry, SettingAValueItAlreadyHasLeavesTheFileAlone) {
  HKEY key;
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key), ERROR_SUCCESS);
  DWORD v = 7;
  ASSERT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
  struct stat before {
  }, after{};
  // One comparison of inode numbers covers both calls that follow: creating a key that exists and
  // setting an equal value must each leave the file alone.
  ASSERT_EQ(::stat(tavo::sys::RegistryPath().c_str(), &before), 0);
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
  ASSERT_EQ(::stat(tavo::sys::RegistryPath().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // every write is a new file renamed over the old
  v = 8;
  EXPECT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
  ASSERT_EQ(::stat(tavo::sys::RegistryPath().c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  RegCloseKey(key);
}

TEST_F(SysRegistry, AStoreThatCannotBeWrittenIsSaidOnceWithItsNameAndReason) {
  const std::string store = tavo::sys::RegistryPath();
  fs::remove(store);
  // A folder cannot be replaced by renaming a file over it, so every attempt to write the store
  // fails, even for a user with all rights.
  fs::create_directories(store);  // a folder where the store should be
  tavo::sys::ReloadRegistry();
  testing::internal::CaptureStderr();
  // Every call still returns the failure to its caller. Only the message is limited to one, and
  // each message is one line, so the line breaks are counted.
  for (int attempt = 0; attempt < 3; ++attempt) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key), ERROR_WRITE_FAULT);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(store), std::string::npos) << said;
  EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_directory(store));
  fs::remove(store);
}

TEST_F(SysRegistry, DamagedLinesAreSkippedNotTrusted) {
  // A dword has at most eight hex digits and TooLong has nine; 0g is not a hex byte; the name Open
  // lacks its closing quote. The two lines after that are neither a value nor a finished section
  // header. Good stands before them all and must still be read.
  WriteText(tavo::sys::RegistryPath(),
            "[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]\n"
            "\"Good\"=dword:0000002a\n"
            "\"TooLong\"=dword:123456789\n"
            "\"BadHex\"=hex:0g,01\n"
            "\"Open=\"never closed\n"
            "garbage without a section\n"
            "[broken\n"
            "\"Text\"=\"a\\x41\\\\b\"\n");
  tavo::sys::ReloadRegistry();
  HKEY key;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD v = 0, size = 4;
  EXPECT_EQ(RegQueryValueEx(key, "Good", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size), ERROR_SUCCESS);
  // The stored text 0000002a is hex for 42.
  EXPECT_EQ(v, 42u);
  // With no buffers given the query asks only whether the value exists. A bad value has to be
  // absent, not zero or cut short, so that the caller's own default applies.
  for (const char* bad : {"TooLong", "BadHex", "Open"})
    EXPECT_EQ(RegQueryValueEx(key, bad, nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND) << bad;
  RegCloseKey(key);
  EXPECT_EQ(tavo::sys::TakeRegistryNotice(), "");  // a few bad lines are no damaged store
}

TEST_F(SysRegistry, ADamagedStoreIsKeptAsideUnderADatedNameAndTheDefaultsAreUsed) {
  // Each case makes one kind of store that cannot be used: by its size, by its bytes, or by being
  // text in another form.
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  } cases[] = {
      {"far too large", [](const std::string& path) { fs::resize_file(path, 3ull << 30); }},  // sparse
      {"random bytes",
       [](const std::string& path) {
         std::string bytes(100 * 1024, '\0');
         // The fixed start value makes the same bytes on every run. The highest byte of each step
         // is taken because the low bits of such a generator repeat quickly. At 100 KiB the file
         // stays under the reader's limit of 1 MiB, so it is turned away for its contents and not
         // its size.
         std::uint32_t x = 12345;
         for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         WriteText(path, bytes);
       }},
      {"text of no store", [](const std::string& path) { WriteText(path, "lorem ipsum\n\"a\"=b\n"); }},
  };
  const std::string store = tavo::sys::RegistryPath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The store must exist as a file first, since resize_file does not create one.
    WriteText(store, "");
    c.make(store);
    const auto size = fs::file_size(store);
    tavo::sys::ReloadRegistry();
    // The capture can start after the reload because the store is read by the first registry call
    // that follows, and that is when the message appears.
    testing::internal::CaptureStderr();
    HKEY key;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string kept = tavo::sys::TakeRegistryNotice();
    EXPECT_EQ(tavo::sys::TakeRegistryNotice(), "");  // told once
    // Searching backwards from position 0 tests only the beginning of the name. The rest depends
    // on the day the test runs.
    EXPECT_EQ(kept.rfind(store + ".damaged-20", 0), 0u) << kept;
    ASSERT_TRUE(fs::is_regular_file(kept));
    // The size was taken before the reload, so an equal one shows that the file was kept without
    // being cut.
    EXPECT_EQ(fs::file_size(kept), size);  // kept whole, not read into memory and lost
    EXPECT_FALSE(fs::exists(store));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(kept), std::string::npos) << said;
    // The defaults go on, and the next change makes a fresh store.
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key), ERROR_SUCCESS);
    DWORD v = 1;
    EXPECT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    // The smallest damaged store here is tiny, but the other two are far above this bound, so for
    // them it shows that nothing damaged was carried into the new store.
    EXPECT_LT(fs::file_size(store), 1000u);
    // Both files go, so that the next case starts with no store and with its dated name free.
    fs::remove(kept);
    fs::remove(store);
  }
}

// Root reads every file: the store is read by a child process that drops to
// an unprivileged user first. The child answers through its exit code (0:
// all held) and says on `said` what the store told it.
template <typename Child>
int RunUnprivileged(const std::string& said, Child&& child) {
  // The child shares none of its later changes with the parent, so the test program keeps its own
  // user and its own registry state.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The file is opened before the rights are given up, because the unprivileged user might not
    // be allowed to create it. Descriptor 2 then points to it, which catches everything the child
    // writes to stderr.
    const int fd = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(100);
    // The group has to change first: once the user is no longer root, setgid would be refused. The
    // codes 100 and 101 mark a failed preparation and lie above the child's own answers, which go
    // up to 15.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(101);
    ::_exit(child());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal has no exit code and gives -1, as does a failed fork or wait. None
  // of these can pass for the 0 that means success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SysRegistry, AStoreThatCannotBeReadIsLeftAsItIsNeverWrittenOverAndToldOnce) {
  const std::string store = tavo::sys::RegistryPath();
  const std::string text = "[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]\n\"Rand\"=dword:00000005\n";
  WriteText(store, text);
  // With no permission bits left, only root could still read the store, and the child has given
  // that right up.
  ASSERT_EQ(::chmod(store.c_str(), 0), 0);
  // The folders are open to the child: only the store itself is closed to it.
  fs::permissions(root_, fs::perms::all);
  fs::permissions(fs::path(store).parent_path(), fs::perms::all);
  const int result = RunUnprivileged(root_ + "/said.txt", [&] {
    // The fork copied whatever registry state the parent held in memory. The reload drops it, so
    // the child has to read the file as the new user.
    tavo::sys::ReloadRegistry();
    // Each failed check sets a bit of its own, so the exit code tells which ones failed: 6, for
    // example, means the writes (2) and the notice (4).
    int failed = 0;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, KEY_READ, &key) != ERROR_FILE_NOT_FOUND)
      failed |= 1;  // the defaults serve
    for (int attempt = 0; attempt < 3; ++attempt)
      if (RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key) != ERROR_WRITE_FAULT) failed |= 2;
    bool setAside = true;
    // The flag starts as true, so false can only have come from the call. The notice gives the
    // store's own path, because an unreadable file is not moved away.
    if (tavo::sys::TakeRegistryNotice(&setAside) != store || setAside) failed |= 4;
    if (!tavo::sys::TakeRegistryNotice().empty()) failed |= 8;  // told once
    return failed;
  });
  EXPECT_EQ(result, 0);
  // The text is compared by the parent after three attempts to write, so a refused write that had
  // first emptied the file would show.
  EXPECT_EQ(ReadText(store), text);  // the player's settings are all there
  const std::string said = ReadText(root_ + "/said.txt");
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(store + " cannot be read (Permission denied)"), std::string::npos) << said;
}

TEST_F(SysRegistry, NothingTheStoreWritesIsRefusedByItsReader) {
  // Written by hand in the shortest forms the reader takes (a short dword,
  // tabs as they are): in the store's own form (eight digits, each tab
  // escaped) the text would pass the reader's limit of 1 MiB.
  const std::string store = tavo::sys::RegistryPath();
  // The 400 x 1024 tabs take 409600 bytes as they stand, well under 1048576. Written as escapes of
  // four characters, in the form \x41 has above, they would take 1638400, so adding even one small
  // value makes the store too big.
  const std::string text = "[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]\n\"v0\"=dword:1\n\"Notes\"=\"" +
                           std::string(400 * 1024, '\t') + "\"\n";
  WriteText(store, text);
  tavo::sys::ReloadRegistry();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  testing::internal::CaptureStderr();
  const DWORD v = 7;
  // Both attempts must fail, but only the first is told on stderr.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_EQ(RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_WRITE_FAULT);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(store + ": it would take "), std::string::npos) << said;
  EXPECT_NE(said.find("more than the 1048576 a store can hold"), std::string::npos) << said;
  EXPECT_EQ(ReadText(store), text);
  // The next start reads every value: nothing was lost to the refused write.
  tavo::sys::ReloadRegistry();
  // The value v0 was written as a single hex digit and must still be read as 1 after the refused
  // write. Rand never got into the file, so it must be unknown after the reload.
  DWORD back = 0, size = 4;
  EXPECT_EQ(RegQueryValueEx(key, "v0", nullptr, nullptr, reinterpret_cast<BYTE*>(&back), &size), ERROR_SUCCESS);
  EXPECT_EQ(back, 1u);
  EXPECT_EQ(RegQueryValueEx(key, "Rand", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(tavo::sys::TakeRegistryNotice(), "");
  RegCloseKey(key);
}

TEST_F(SysRegistry, ProfileValuesLiveUnderRegistryKeyAndAppName) {
  {
    CWinApp app("Tavo");
    app.SetRegistryKey("Lurn");
    // Nothing is stored under this name yet, so the default comes back.
    EXPECT_EQ(app.GetProfileInt("Data", "MessageSpeed", 7), 7u);
    // The value is kept as an unsigned 32-bit number: -5 becomes 0xFFFFFFFB. GetProfileInt returns
    // it unsigned, and the cast further down turns it back into -5.
    EXPECT_TRUE(app.WriteProfileInt("Data", "Rand", -5));
    EXPECT_TRUE(app.WriteProfileString("Window", "CTavoDlg Pos", "中"));
    EXPECT_TRUE(app.WriteProfileString("Gone", "x", "y"));
    // A null entry name removes the whole section, not one value. Afterwards the default is
    // returned for x, and the name Gone is no longer in the file.
    EXPECT_TRUE(app.WriteProfileString("Gone", nullptr, nullptr));
  }
  tavo::sys::ReloadRegistry();
  CWinApp app("Tavo");
  app.SetRegistryKey("Lurn");
  EXPECT_EQ(static_cast<int>(app.GetProfileInt("Data", "Rand", 0)), -5);
  EXPECT_EQ(app.GetProfileString("Window", "CTavoDlg Pos"), CString("中"));
  EXPECT_EQ(app.GetProfileString("Gone", "x", "default"), CString("default"));
  std::string text = ReadText(tavo::sys::RegistryPath());
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]"), std::string::npos);
  EXPECT_EQ(text.find("Gone"), std::string::npos);
  EXPECT_EQ(tavo::sys::RegistryPath(), root_ + "/home/registry.ini");
}

// ---- single instance ----

// Runs this test program again as a second process that looks for the
// game's window and answers through its exit code.
int RunSecondInstance() {
  // This link leads to the running program whatever the working folder is and however it was
  // started.
  std::string self = fs::read_symlink("/proc/self/exe");
  std::string filter = "--gtest_filter=SysInstanceProbe.DISABLED_SecondProcessLooksForTheGame";
  // A test whose name begins with DISABLED_ is skipped unless this switch is given, even when the
  // filter names it.
  const char* argv[] = {self.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests", nullptr};
  pid_t pid;
  // posix_spawn returns an error number directly, so anything but 0 means that no process was
  // started.
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // The answer is 0 when the window was found and 1 when it was not. A process that was killed
  // gives -1, which neither expectation accepts.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

LRESULT PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

using SysInstance = PlatformTest;

TEST_F(SysInstance, SecondInstanceFindsTheFirstThroughFindWindow) {
  WNDCLASS wc;
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = "LURN_TAVOEXWINDOW";
  ASSERT_TRUE(RegisterClass(&wc));
  // The answers must run 1, 0, 1: before the window exists, while it does and after it is
  // destroyed. The last one shows that no trace of the first instance is left to be found.
  EXPECT_EQ(RunSecondInstance(), 1);  // nothing runs yet
  HWND frame = CreateWindowEx(0, "LURN_TAVOEXWINDOW", "Tavo", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  // Class names are matched without regard to case. Within its own process the search returns the
  // real handle, which can be compared directly.
  EXPECT_EQ(FindWindow("lurn_tavoexwindow", nullptr), frame);  // in this process: the window itself
  EXPECT_EQ(RunSecondInstance(), 0);
  DestroyWindow(frame);
  EXPECT_EQ(RunSecondInstance(), 1);
}

// A game waiting for input with no timer due sleeps until an event comes:
// a second instance's request to come forward must end that sleep, once.
TEST_F(SysInstance, ARaiseRequestWakesTheWaitForInputOnce) {
  ASSERT_TRUE(tavo::sys::AcquireInstanceLock("TavoWakeTest"));
  const int fd = tavo::sys::SignalWakeFd();
  ASSERT_GE(fd, 0);
  // A timeout of 0 makes poll look and return at once, so the test never sleeps when the wake-up
  // is missing.
  auto readable = [fd] {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
  };
  // Anything left over from earlier signals is emptied first, so that the descriptor turns
  // readable only through the requests below.
  tavo::sys::DrainSignalWake();
  EXPECT_FALSE(readable());
  // Two requests before the wait wakes are one raise.
  ASSERT_TRUE(tavo::sys::RequestRaise(::getpid()));
  // SIGUSR1 ends a process by default, so its handler has to be in place by now. Raising it
  // directly acts as the second request.
  ASSERT_EQ(std::raise(SIGUSR1), 0);
  EXPECT_TRUE(readable());
  // Draining ends the wake-up but keeps the request itself. That is held apart until
  // TakeRaiseRequest fetches it, which also clears it, so the second call finds nothing.
  tavo::sys::DrainSignalWake();
  EXPECT_FALSE(readable());
  EXPECT_TRUE(tavo::sys::TakeRaiseRequest());
  EXPECT_FALSE(tavo::sys::TakeRaiseRequest());
  tavo::sys::ReleaseInstanceLock("TavoWakeTest");
}

// The lock file is truncated and given a pid, and its pid is signalled: a
// link or a FIFO in its place is refused, and what a link names is left alone.
TEST_F(SysInstance, ALinkOrFifoInPlaceOfTheLockIsRefusedAndWhatItNamesIsUntouched) {
  const std::string lock = root_ + "/home/TavoLinkTest.lock";
  const std::string players = root_ + "/players-file.txt";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  // The first case also writes the file that the link names, so its text can be compared after all
  // four cases have run.
  const Case cases[] = {
      {"a link to a player's file", [&] { WriteText(players, "a letter"), fs::create_symlink(players, lock); }},
      {"a dangling link", [&] { fs::create_symlink(root_ + "/never-made.txt", lock); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directories(lock); }},
  };
  // One capture spans all four cases, because the messages are counted over the whole run and not
  // for each case.
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_FALSE(tavo::sys::AcquireInstanceLock("TavoLinkTest"));
    // A result of 0 means that no process holds the lock. A number read through the link must
    // never be taken for a pid, since the caller may signal it.
    EXPECT_EQ(tavo::sys::ProbeInstanceLock("TavoLinkTest"), 0);
    // Releasing a lock that was never obtained must not touch what stands in its place either.
    tavo::sys::ReleaseInstanceLock("TavoLinkTest");
    // Removing a link removes only the link, so the player's file is still there for the check
    // below.
    fs::remove(lock);
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadText(players), "a letter");
  EXPECT_FALSE(fs::exists(root_ + "/never-made.txt"));
  // Each reason once: the dangling link is told as the first link was.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
  // Four cases give three reasons, since both links count as a symbolic link.
  for (const char* why : {"it is a symbolic link", "it is not a regular file", "it is a folder"})
    EXPECT_NE(told.find(why), std::string::npos) << told;
  // A plain file (or none) is the lock as before.
  EXPECT_TRUE(tavo::sys::AcquireInstanceLock("TavoLinkTest"));
  tavo::sys::ReleaseInstanceLock("TavoLinkTest");
}

// This runs only in the process started by RunSecondInstance. It uses no fixture, so it installs
// the null backend itself before it calls any window function.
TEST(SysInstanceProbe, DISABLED_SecondProcessLooksForTheGame) {
  tavo::backend::null::Install();
  HWND other = FindWindow("LURN_TAVOEXWINDOW", nullptr);
  // A window with no popup of its own is its own last active popup, so all three calls must work
  // on a handle that belongs to another process.
  bool found = other && IsWindow(other) && GetLastActivePopup(other) == other;
  // Leaving here sets the exit code directly, without the test framework's summary and its own
  // idea of success.
  std::exit(found ? 0 : 1);
}

}  // namespace
