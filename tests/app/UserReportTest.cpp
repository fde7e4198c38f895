// The environment report reaches the disk once per start, whole.
#include <filesystem>
#include <fstream>

#include "app/UserReport.h"
#include "platform/sys/Files.h"
#include "tests/app/ShellTestSupport.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using UserReport = PlatformTest;

TEST_F(UserReport, WrittenOnceWithEveryBlockOfTheStart) {
  const std::string path = tavo::sys::UserFilePath(kUserReportFileName);
  ASSERT_TRUE(WriteUserReport());
  ASSERT_TRUE(AppendUserReport("\r\nblock one"));
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing on disk before the end of start-up
  ASSERT_TRUE(FlushUserReport());
  const std::string written = ReadFile(path);
  ASSERT_GE(written.size(), 11u);
  EXPECT_EQ(written.substr(written.size() - 11), "\r\nblock one");
  EXPECT_TRUE(FlushUserReport());  // nothing waits: no second write
  EXPECT_EQ(ReadFile(path), written);
  // A block added once the report is on disk goes straight to the file.
  ASSERT_TRUE(AppendUserReport("\r\nlater"));
  EXPECT_EQ(ReadFile(path), written + "\r\nlater");
  EXPECT_EQ(std::string(GetUserReportPath().str()), path);
}

TEST_F(UserReport, AReportThatCannotBeWrittenIsSaidOnceWithItsPathAndReason) {
  // The report's name is a link to a file that is not there.
  const std::string path = tavo::sys::UserFilePath(kUserReportFileName);
  const std::string target = root_ + "/gone/tavouser.txt";
  std::filesystem::create_symlink(target, path);
  ASSERT_TRUE(WriteUserReport());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FlushUserReport());
  EXPECT_FALSE(AppendUserReport("\r\nlater"));
  EXPECT_FALSE(FlushUserReport());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "tavo: the environment report cannot be written: " + path +
                      ": a link to a file that does not exist (" + target + ")\n");
  EXPECT_FALSE(std::filesystem::exists(target));  // nothing made where the link points
}

}  // namespace
