// `tavo-tool siegeanim check`: the member table passes; a file of scripts
// is read line by line and each broken one is named with its reasons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/SiegeAnimTool.h"
#include "war/siegeanim/SiegeMembers.h"
#include "tools/Tool.h"
#include "war/siegeanim/SiegeMembers.h"

namespace fs = std::filesystem;

namespace {

struct Ran {
  int status;
  std::string out, err;
};

// Through the program's command table, as the shell runs it (the command's
// own entry point is named so that its file is linked in).
Ran SiegeTool(std::vector<std::string> args) {
  [[maybe_unused]] auto* linked = &tavo::tool::SiegeAnimCommand;
  // argv holds pointers into name and args, so neither may change once the pushes are done, and
  // both must live until Main returns. args comes by value, which gives Main writable strings of
  // its own.
  std::vector<char*> argv;
  std::string name = "tavo-tool";
  argv.push_back(name.data());
  for (auto& a : args) argv.push_back(a.data());
  // Both streams are captured before Main runs and both must be fetched afterwards: googletest
  // allows one capture per stream at a time, so one left open would break the next call.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = tavo::tool::Main(static_cast<int>(argv.size()), argv.data());
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  return {status, out, err};
}

TEST(SiegeAnimToolTest, CheckPassesTheTableAndNamesEachBrokenLineOfAFile) {
  const Ran table = SiegeTool({"siegeanim", "check"});
  EXPECT_EQ(table.status, 0) << table.out;
  EXPECT_EQ(table.out, std::to_string(GetSiegeMemberRows().size()) + " rows sound\n");

  const fs::path file = fs::temp_directory_path() / ("tavo_siegeanim_" + std::to_string(::getpid()) + ".txt");
  {
    // The block closes the stream, so the text is written out before the tool opens the file.
    std::ofstream out(file);
    out << "# the lightning on field position 7, as it is and broken\n"
           "CWarKoujousenRakuraiVO1_01 163: stand 51 -513 0 3 0 3; hide 1; hold\n"
           "CWarKoujousenRakuraiVO1_01 163: stand 51 -513 0 3 0 3; hide 1\n"
           "CWarKoujousenNoSuchRow 1: hold\n"
           "just words\n";
  }
  const Ran lines = SiegeTool({"siegeanim", "check", file.string()});
  fs::remove(file);
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out,
            "line 3: CWarKoujousenRakuraiVO1_01 scene 163: the last step is not a hold (op 6)\n"
            "line 3: CWarKoujousenRakuraiVO1_01 scene 163: 2 steps where the member has 3\n"
            "line 4: no row CWarKoujousenNoSuchRow\n"
            "line 5: not `ROW SCENE: SCRIPT`\n");
  // Status 2 answers a call the tool does not take, 1 a check that failed or a file that cannot be
  // read.
  EXPECT_EQ(SiegeTool({"siegeanim", "render"}).status, 2);
  EXPECT_EQ(SiegeTool({"siegeanim", "check", "/nowhere/at/all"}).status, 1);
}

TEST(SiegeAnimToolTest, DumpWritesEveryRowAsOneLineWithItsModesAndScripts) {
  const Ran dump = SiegeTool({"siegeanim", "dump"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  std::vector<std::string> lines;
  // A piece is taken only when a newline closes it, so a last row without one would leave the
  // count below short.
  for (std::size_t at = 0, end; (end = dump.out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(dump.out.substr(at, end - at));
  ASSERT_EQ(lines.size(), GetSiegeMemberRows().size());
  std::string figure;
  for (const std::string& l : lines)
    if (l.find("\"name\":\"CWarKoujousenOffHoheiUnitVO1_01\"") != std::string::npos) figure = l;
  ASSERT_FALSE(figure.empty());
  EXPECT_NE(figure.find("\"picture\":4408,\"x\":500,\"y\":648,\"layer\":226,"), std::string::npos) << figure;
  // Still in scene 0, animated in 1 and 13 (one mode digit per scene id).
  const std::size_t modes = figure.find("\"modes\":\"");
  ASSERT_NE(modes, std::string::npos);
  // The nine characters of the key, its colon and the value's opening quote are stepped over, so
  // that the index in m is the scene id; 1 stands for still and 0 for animated.
  const std::string m = figure.substr(modes + 9, kSiegeSceneCount);
  EXPECT_EQ(m.substr(0, 2), "10");
  EXPECT_EQ(m[13], '0');
  EXPECT_NE(figure.find("\"steps\":[[0,500,648,500,648,0,1,0,3],[1,500,648,304,636,1,7,0,31],"), std::string::npos);
  EXPECT_EQ(SiegeTool({"siegeanim", "dump", "extra"}).status, 2);
}

}  // namespace
