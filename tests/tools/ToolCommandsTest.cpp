#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/DataKit.h"
#include "tools/MessageCompiler.h"
#include "tools/PackEncoder.h"
#include "tools/Tool.h"

namespace fs = std::filesystem;

namespace {

using tavo::tool::Bytes;
using tavo::tool::PackArchive;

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
  fs::path dir_ = fs::temp_directory_path() / ("tavo_toolcmd_" + std::to_string(::getpid()));
};

TEST_F(ToolCommandsTest, PackAndUnpack) {
  std::ofstream(Path("a")) << "first entry";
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
    for (int k = 0; k < 4; ++k) damaged[272 + 4 + k] = static_cast<std::uint8_t>(size >> (24 - 8 * k));
    std::ofstream(Path("claim.gd"), std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()),
                                                              static_cast<std::streamsize>(damaged.size()));
    return RunCommand("unpack", {Path("claim.gd"), Path("claimed")});
  };
  EXPECT_EQ(claim(0xF0000000u), 1);  // more than any entry may hold
  EXPECT_EQ(claim(100u << 20), 1);   // a few bytes cannot yield 100 MiB
  EXPECT_FALSE(fs::exists(Path("claimed/0000.bin")));
  EXPECT_EQ(claim(3), 0);

  // OUTDIR and ARCHIVE are relative to the current folder, not the game's folders.
  const fs::path was = fs::current_path();
  fs::current_path(dir_);
  const int packed = RunCommand("pack", {"rel.gd", "claim.gd"});
  const int unpacked = RunCommand("unpack", {"rel.gd", "rel-out"});
  fs::current_path(was);
  EXPECT_EQ(packed, 0);
  EXPECT_EQ(unpacked, 0);
  EXPECT_TRUE(fs::is_regular_file(Path("rel-out/0000.bin")));

  // A FIFO as input is refused at once.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  EXPECT_EQ(RunCommand("pack", {Path("y.gd"), Path("fifo")}), 1);
  EXPECT_EQ(RunCommand("unpack", {Path("fifo"), Path("out3")}), 1);
}

int Greet(std::span<const std::string>) {
  std::puts("a line that has to reach standard output");
  return 0;
}
TAVO_TOOL_COMMAND("test-greet", "", Greet);

TEST_F(ToolCommandsTest, OutputThatCannotBeWrittenFailsTheCommand) {
  struct {
    const char* command;
    int status;
  } cases[] = {{"test-greet", 1}, {"nonsense", 2}};
  for (const auto& c : cases) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int full = ::open("/dev/full", O_WRONLY);
      if (full < 0 || ::dup2(full, 1) < 0) ::_exit(99);
      char tool[] = "tavo-tool";
      std::string command = c.command;
      char* argv[] = {tool, command.data(), nullptr};
      const int status = tavo::tool::Main(2, argv);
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
  ASSERT_EQ(RunCommand("msgc", {dir_.string(), tavo::tool::MessageSourceDir().string()}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "4086"}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "0xFF6"}), 0);  // 4086 in hex
  EXPECT_EQ(RunCommand("msg", {dir_.string(), std::to_string(0x80000000u | 2001)}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "0x800007D1"}), 0);
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "4999"}), 1);   // not in the file
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "70000"}), 1);  // beyond 16 bits
  EXPECT_EQ(RunCommand("msg", {dir_.string(), "12x"}), 1);
  EXPECT_EQ(RunCommand("msg", {Path("nowhere"), "1"}), 1);
}

TEST_F(ToolCommandsTest, DataKitWritesEveryPartIntoARelativeFolder) {
  // A relative folder is the one under the working folder for every part,
  // never a folder of the same name under the user's game folder.
  const fs::path old = fs::current_path();
  fs::current_path(dir_);
  const std::string failure = tavo::tool::WriteDataKit("kit", 1);
  fs::current_path(old);
  ASSERT_EQ(failure, "");
  for (const char* name : {"M_Msg.gd", "M_BFile.gd", "D_Sn001.gd", "G_Btn03.gd", "P_Kao.gd"})
    EXPECT_TRUE(fs::is_regular_file(dir_ / "kit" / name)) << name;
}

}  // namespace
