/*
 * Runs the tool's commands and checks their exit status, their messages and the files they leave.
 * A test reaches a command in one of three ways: by calling its function directly, through the
 * tool's Main inside the test process with its output captured, or as the real program in a forked
 * child. The child is for tests in which the working folder, the environment or a resource limit
 * matters, since these belong to a whole process. The fixture gives each test an empty temporary
 * folder and removes it afterwards, and later steps of a test often read what earlier ones wrote
 * there.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tests/support/PlatformTwins.h"
#include "tools/DataKit.h"
#include "tools/MessageCompiler.h"
#include "tools/PackEncoder.h"
#include "tools/Tool.h"

namespace fs = std::filesystem;

namespace {

using tavo::tool::Bytes;
using tavo::tool::PackArchive;

// Goes past Main straight to the command, so only the command's own status is seen. A name not
// listed here fails the test and gives -1, a status no test expects.
int RunCommand(const char* name, std::vector<std::string> args) {
  using namespace tavo::tool;
  const std::string n = name;
  if (n == "pack") return PackCommand(args);
  if (n == "unpack") return UnpackCommand(args);
  if (n == "msg") return MsgCommand(args);
  if (n == "msgc") return MsgcCommand(args);
  ADD_FAILURE() << "no command " << name;
  return -1;
}

class ToolCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // The process id keeps test processes running side by side out of each other's folder. Tests of
  // one process share the name, which works because TearDown empties it between them.
  fs::path dir_ = fs::temp_directory_path() / ("tavo_toolcmd_" + std::to_string(::getpid()));
};

TEST_F(ToolCommandsTest, PackAndUnpack) {
  std::ofstream(Path("a")) << "first entry";
  // An input of no bytes must still take its place in the archive and come out as an empty file.
  // The temporary stream closes at the end of the statement, so the file is on disk before pack
  // reads it.
  std::ofstream(Path("b")) << "";
  ASSERT_EQ(RunCommand("pack", {Path("x.gd"), Path("a"), Path("b")}), 0);
  ASSERT_EQ(RunCommand("unpack", {Path("x.gd"), Path("out")}), 0);
  std::ifstream in(Path("out/0000.bin"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first entry");
  EXPECT_EQ(fs::file_size(Path("out/0001.bin")), 0u);
  EXPECT_FALSE(fs::exists(Path("out/0002.bin")));
  std::ofstream(Path("bad.gd")) << std::string(300, 'z');
  EXPECT_EQ(RunCommand("unpack", {Path("bad.gd"), Path("out2")}), 1);
  EXPECT_EQ(RunCommand("unpack", {Path("missing.gd"), Path("out2")}), 1);
}

TEST_F(ToolCommandsTest, UnpackBelievesNoClaimedSizeAndTakesARelativeFolderFromHere) {
  Bytes archive = PackArchive(std::vector<Bytes>{Bytes{'a', 'b', 'c'}});
  auto claim = [&](std::uint32_t size) {
    Bytes damaged = archive;
    // The size goes in with its highest byte first: 100 << 20 is 0x06400000 and is stored as 06 40
    // 00 00.
    for (int k = 0; k < 4; ++k) damaged[272 + 4 + k] = static_cast<std::uint8_t>(size >> (24 - 8 * k));
    std::ofstream(Path("claim.gd"), std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()),
                                                              static_cast<std::streamsize>(damaged.size()));
    return RunCommand("unpack", {Path("claim.gd"), Path("claimed")});
  };
  EXPECT_EQ(claim(0xF0000000u), 1);  // more than any entry may hold
  EXPECT_EQ(claim(100u << 20), 1);   // a few bytes cannot yield 100 MiB
  // This has to stand before the next call, whose honest size makes that very file.
  EXPECT_FALSE(fs::exists(Path("claimed/0000.bin")));
  // 3 is the true length of "abc", so the refusals above came from the claimed size alone. It also
  // leaves a valid claim.gd for the pack below.
  EXPECT_EQ(claim(3), 0);

  // OUTDIR and ARCHIVE are relative to the current folder, not the game's folders.
  const fs::path was = fs::current_path();
  // The current folder belongs to the whole process, so the statuses are only kept here and are
  // checked once the old folder is back.
  fs::current_path(dir_);
  const int packed = RunCommand("pack", {"rel.gd", "claim.gd"});
  const int unpacked = RunCommand("unpack", {"rel.gd", "rel-out"});
  fs::current_path(was);
  EXPECT_EQ(packed, 0);
  EXPECT_EQ(unpacked, 0);
  EXPECT_TRUE(fs::is_regular_file(Path("rel-out/0000.bin")));

  // A FIFO as input is refused at once.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here: a command
  // that simply opened it would hang the test.
  EXPECT_EQ(RunCommand("pack", {Path("y.gd"), Path("fifo")}), 1);
  EXPECT_EQ(RunCommand("unpack", {Path("fifo"), Path("out3")}), 1);
}

// Returns 0 whatever becomes of its line, so the status 1 expected below must come from a check
// made after it has run.
int Greet(std::span<const std::string>) {
  std::puts("a line that has to reach standard output");
  return 0;
}
TAVO_TOOL_COMMAND("test-greet", "", Greet);

TEST_F(ToolCommandsTest, OutputThatCannotBeWrittenFailsTheCommand) {
  struct {
    const char* command;
    // An unknown command keeps its own status 2 even when nothing can be written.
    int status;
  } cases[] = {{"test-greet", 1}, {"nonsense", 2}};
  for (const auto& c : cases) {
    // The child alone loses its standard output; the test process goes on reporting through its
    // own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // /dev/full can be opened, but every write to it fails with ENOSPC. Replacing descriptor 1
      // catches output however it is printed. 99 is neither expected status, so a failed setup
      // cannot pass for a result.
      const int full = ::open("/dev/full", O_WRONLY);
      if (full < 0 || ::dup2(full, 1) < 0) ::_exit(99);
      char tool[] = "tavo-tool";
      std::string command = c.command;
      char* argv[] = {tool, command.data(), nullptr};
      const int status = tavo::tool::Main(2, argv);
      // The status is already taken, so this flush cannot change it. _exit then ends the child
      // without running the exit handlers it inherited from the test program.
      std::fflush(nullptr);
      ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.command;
  }
}

TEST_F(ToolCommandsTest, MsgPrintsMessagesOfEitherFile) {
  // Compiles the message files that every lookup below reads, except the one in "nowhere".
  ASSERT_EQ(RunCommand("msgc", {dir_.string(), tavo::tool::MessageSourceDir().string()}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "4086"}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "0xFF6"}), 0);  // 4086 in hex
  // 2001 with the top bit set, here in decimal as 2147485649 and on the next line in hex.
  EXPECT_EQ(RunCommand("msg", {dir_.string(), std::to_string(0x80000000u | 2001)}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "0x800007D1"}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "4999"}), 1);   // not in the file
  // Cut to 16 bits, 70000 would become 4464 and ask for another message.
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "70000"}), 1);  // beyond 16 bits
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "12x"}), 1);
  EXPECT_EQ(RunCommand("msg", {Path("nowhere"), "1"}), 1);
  // The header is not read: another encoder's archive reads the same. A
  // damaged table is refused, not read as garble.
  const fs::path general = dir_ / "M_Msg.gd";
  {
    // Opening for both reading and writing keeps the file's contents; for writing alone it would
    // be emptied, and not just 16 bytes changed.
    std::fstream f(general, std::ios::in | std::ios::out | std::ios::binary);
    f.write(std::string(16, 'x').data(), 16);
  }
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "40001"}), 0);
  {
    std::fstream f(general, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(280);
    f.write(std::string(4, static_cast<char>(0xFF)).data(), 4);
  }
  // The same number was found just before, so only the four bytes written at 280 can have made it
  // fail.
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "40001"}), 1);
}

// Runs tavo-tool as the shell would (through its command table), standard
// output and error kept.
struct Ran {
  int status;
  std::string out, err;
};
// argv points into name and args, which is why args is taken by value: the strings are writable
// and live until Main returns.
Ran RunTool(std::vector<std::string> args) {
  std::vector<char*> argv;
  std::string name = "tavo-tool";
  argv.push_back(name.data());
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = tavo::tool::Main(static_cast<int>(argv.size()), argv.data());
  Ran r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  return r;
}

// Every regular file under `folder`.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> found;
  // With an error code, a folder that does not exist gives an empty list and no exception.
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(folder, ec))
    if (e.is_regular_file()) found.push_back(e.path().string());
  return found;
}

// The user folder of the game for the time of a test.
class GameHome {
 public:
  // The old value is copied because setenv may invalidate the pointer getenv gave. An absent value
  // is remembered as such, so the destructor unsets the variable and does not leave it empty.
  // Programs started while the object lives inherit the new folder.
  explicit GameHome(const fs::path& home) {
    if (const char* v = std::getenv("TAVO_HOME")) old_ = v;
    fs::create_directories(home);
    ::setenv("TAVO_HOME", home.c_str(), 1);
  }
  ~GameHome() {
    if (old_)
      ::setenv("TAVO_HOME", old_->c_str(), 1);
    else
      ::unsetenv("TAVO_HOME");
  }

 private:
  std::optional<std::string> old_;
};

// Runs the tavo-tool program in `folder`, standard output and error kept;
// with a file-size limit (bytes) as `ulimit -f` sets one, the signal as a
// shell leaves it.
Ran RunProgram(const fs::path& folder, std::vector<std::string> args, rlim_t fileSizeLimit = RLIM_INFINITY) {
  const fs::path out = folder / ".out", err = folder / ".err";
  const pid_t child = ::fork();
  if (child == 0) {
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The output files are opened before chdir, so a relative folder still names the right place
    // for them.
    if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(98);
    // An ignored signal stays ignored across execv, so the default is put back first. That default
    // kills the process, so the program must deal with SIGXFSZ itself if it is to report the
    // failed write. Only the soft limit is lowered, and only in the child.
    if (fileSizeLimit != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_DFL);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = fileSizeLimit;
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(97);
    }
    // execv needs the closing null and returns only when the program could not be started, which
    // then shows as status 99.
    std::string program = TAVO_TOOL_PROGRAM;
    std::vector<char*> argv{program.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(99);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  auto text = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // A program killed by a signal has no exit status and gives -1, which matches no expected value.
  Ran r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(out), text(err)};
  fs::remove(out);
  fs::remove(err);
  return r;
}

TEST_F(ToolCommandsTest, EveryCommandTakesRelativePathsFromTheCurrentFolder) {
  // A relative path is the one under the working folder for every command,
  // never one of the same name under the user's game folder or found in the
  // data folder.
  GameHome home(dir_ / "home");
  fs::create_directories(dir_ / "work");
  // Made relative to the work folder, because that is where the program will run.
  const std::string sources = fs::relative(tavo::tool::MessageSourceDir(), dir_ / "work").string();
  // The order matters: msg reads what msgc made, pack, dump, image and kitsheet read the kit, and
  // unpack reads the archive of pack. The checks below pick msg and dump by their places, 3 and 6,
  // so a command put in before them shifts those numbers.
  const std::vector<std::vector<std::string>> commands = {
      {"datakit", "kit"},
      {"msgc", "msgs"},
      {"msgc", "msgs2", sources},
      {"msg", "msgs", "4086"},
      {"pack", "lines.gd", "kit/M_BFile.gd", "kit/se00.wav"},
      {"unpack", "lines.gd", "lines"},
      {"dump", "kit/D_Sn001.gd"},
      {"image", "kit", "3356", "button.png"},
      {"kitsheet", "kit", "sheet.png", "G_Btn01"},
  };
  std::vector<Ran> ran;
  for (const auto& c : commands) ran.push_back(RunProgram(dir_ / "work", c));
  for (std::size_t i = 0; i < commands.size(); ++i)
    EXPECT_EQ(ran[i].status, 0) << commands[i][0] << ": " << ran[i].err;
  const fs::path work = dir_ / "work";
  for (const char* name : {"kit/M_Msg.gd", "kit/M_BFile.gd", "kit/D_Sn001.gd", "kit/G_Btn03.gd", "kit/P_Kao.gd",
                           "msgs/M_Msg.gd", "msgs2/M_BFile.gd", "lines.gd", "lines/0001.bin", "button.png",
                           "sheet.png"})
    EXPECT_TRUE(fs::is_regular_file(work / name)) << name;
  EXPECT_NE(ran[3].out, "");
  EXPECT_NE(ran[6].out.find("\"tables\""), std::string::npos);
  // Nothing may have been written to the user's folder, where a wrongly resolved output would show
  // up.
  EXPECT_EQ(FilesUnder(dir_ / "home"), std::vector<std::string>{});
}

TEST_F(ToolCommandsTest, SimRefusesToFightOnBareFieldsAndSaysWhy) {
  // The field maps missing, empty and damaged: each said with the archive's
  // path and why, before a month is played.
  GameHome home(dir_ / "home");
  fs::create_directories(Path("data"));
  const std::string archive = Path("data") + "/D_YMap.gd";
  // 400 bytes get past the "too short" check, so it is the table's size that is refused.
  Bytes garbage(400, 0x5A);
  const struct {
    const char* what;
    // No value means no file at all; an empty value means a file of zero bytes.
    std::optional<Bytes> bytes;
    std::string reason;
  } cases[] = {{"missing", std::nullopt, "No such file or directory"},
               {"empty", Bytes{}, "the file is too short for an archive"},
               {"damaged", garbage, "the entry table's size is not valid"}};
  const char* before = std::getenv("TAVO_DATA");
  const std::optional<std::string> was = before ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("TAVO_DATA", Path("data").c_str(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the archive of the case before; only a case with bytes then writes a new one.
    fs::remove(archive);
    if (c.bytes)
      std::ofstream(archive, std::ios::binary)
          .write(reinterpret_cast<const char*>(c.bytes->data()), static_cast<std::streamsize>(c.bytes->size()));
    const Ran r = RunProgram(dir_, {"sim", "--years", "1", "--seed", "1", "--no-save"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // rfind from position 0 finds the text only at the very start, so the message must come first
    // but more may follow it.
    EXPECT_EQ(r.err.rfind("sim: the field maps cannot be used: " + archive + ": " + c.reason + "\n", 0), 0u) << r.err;
  }
  if (was)
    ::setenv("TAVO_DATA", was->c_str(), 1);
  else
    ::unsetenv("TAVO_DATA");
}

TEST_F(ToolCommandsTest, UnpackIntoADanglingLinkNamesTheLinkAndMakesNothing) {
  std::ofstream(Path("a")) << "entry";
  ASSERT_EQ(RunTool({"pack", Path("x.gd"), Path("a")}).status, 0);
  // The link's target and the folder above it are both absent. Following the link would have to
  // make "nowhere" first, which the last check rules out.
  fs::create_symlink(Path("nowhere/out"), Path("link"));
  const Ran r = RunTool({"unpack", Path("x.gd"), Path("link")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, Path("link") + ": a link to a folder that does not exist (" + Path("nowhere/out") + ")\n");
  EXPECT_FALSE(fs::exists(Path("nowhere")));
}

TEST_F(ToolCommandsTest, MsgcRefusesASourceFolderWithoutSources) {
  fs::create_directories(Path("empty/M_Msg"));
  fs::create_directories(Path("empty/M_BFile"));
  std::ofstream(Path("empty/M_Msg/notes.md")) << "not a source";
  // "missing" does not exist, while "empty" has both subfolders but only a file that is no source.
  // Each must be refused by its path.
  for (const char* source : {"missing", "empty"}) {
    const Ran r = RunTool({"msgc", Path("out"), Path(source)});
    EXPECT_EQ(r.status, 1) << source;
    EXPECT_EQ(r.out, "") << source;  // errors go to standard error
    EXPECT_NE(r.err.find(Path(source)), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(Path("out/M_Msg.gd")));
  EXPECT_FALSE(fs::exists(Path("out/M_BFile.gd")));
  const Ran wrong = RunTool({"msg", dir_.string(), "not-a-number"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err, "");
}

TEST_F(ToolCommandsTest, AFailedWriteNamesTheFileAndTheSystemsReason) {
  using tavo::sys::WriteFaultPoint;
  std::ofstream(Path("a")) << "entry";
  ASSERT_EQ(RunTool({"pack", Path("x.gd"), Path("a")}).status, 0);
  // Copied into strings, since a later strerror call may overwrite the text of an earlier one.
  // Taking the words from the system keeps the test free of any one library's phrasing.
  const std::string full = std::strerror(ENOSPC), readOnly = std::strerror(EROFS);
  struct Case {
    std::vector<std::string> args;
    WriteFaultPoint where;
    int err;
    std::string path;  // the file the message names
    std::string reason;
  } cases[] = {
      {{"pack", Path("y.gd"), Path("a")}, WriteFaultPoint::Create, ENOSPC, Path("y.gd"), full},
      {{"pack", Path("y.gd"), Path("a")}, WriteFaultPoint::Sync, EROFS, Path("y.gd"), readOnly},
      {{"unpack", Path("x.gd"), Path("out")}, WriteFaultPoint::Create, EROFS, Path("out/0000.bin"), readOnly},
      {{"unpack", Path("x.gd"), Path("out")}, WriteFaultPoint::Sync, ENOSPC, Path("out/0000.bin"), full},
      {{"msgc", Path("msgs")}, WriteFaultPoint::Create, ENOSPC, Path("msgs/M_Msg.gd"), full},
      {{"datakit", Path("kit")}, WriteFaultPoint::Sync, ENOSPC, Path("kit/"), full},
      {{"pack", Path("folder"), Path("a")}, WriteFaultPoint::Create, 0, Path("folder"), "not a regular file"},
  };
  // A real folder stands where the last case wants its archive. That case has error 0, so its
  // refusal comes from the folder and not from an injected fault.
  fs::create_directories(Path("folder"));
  for (const auto& c : cases) {
    Ran r;
    {
      // The block ends the twin's life before the checks, so its faults cover this one command.
      CWriteFaultsTwin faults;
      faults.Inject(c.where, c.err, c.err ? 1 : 0);
      r = RunTool(c.args);
    }
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_NE(r.err.find(c.path), std::string::npos) << c.args[0] << ": " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.args[0] << ": " << r.err;
  }
  // One case fails on creating y.gd and one on syncing it; neither may leave a file under the
  // final name.
  EXPECT_FALSE(fs::exists(Path("y.gd")));
}

// A file-size limit is a full disk to the tool: the write fails, the file is
// named with the reason, and no temporary is left behind.
TEST_F(ToolCommandsTest, AFileSizeLimitIsToldAsAFailedWrite) {
  fs::create_directories(Path("work"));
  // Files of up to 8192 bytes can still be written; the first one to grow past that fails with
  // EFBIG.
  const Ran r = RunProgram(Path("work"), {"datakit", "kit"}, 8192);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find(std::strerror(EFBIG)), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("kit/"), std::string::npos) << r.err;
  // Without an error code the iterator throws if kit is absent, so the folder must have been made
  // before the write failed.
  for (const auto& e : fs::recursive_directory_iterator(Path("work/kit")))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
