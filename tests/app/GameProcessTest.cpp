// The game process base: value-change reports through the message texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "tests/platform/WinTestSupport.h"
#include "tools/Big5.h"
#include "tools/MessageCompiler.h"

namespace {

class CIdleProcess : public CGameProcess {
 public:
  explicit CIdleProcess(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override {}
};

std::string Big5(const char* utf8) {
  std::string out;
  tavo::tool::Utf8ToBig5(utf8, out);
  return out;
}

class GameProcessTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    const std::filesystem::path dir = root_ + "/messages";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(tavo::tool::CompileMessageFiles(std::filesystem::path(TAVO_SOURCE_DIR) / "data" / "messages", dir), "");
    messages_ = std::make_unique<CMessageManager>((dir / "M_Msg.gd").string().c_str());
    ASSERT_TRUE(messages_->Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
    SetMessageManagers(messages_.get(), nullptr);
    doc_ = std::make_unique<CTavoDoc>();
    GetDocDisplay().calls.clear();
  }
  void TearDown() override {
    doc_.reset();
    SetMessageManagers(nullptr, nullptr);
    messages_.reset();
    PlatformTest::TearDown();
  }
  std::unique_ptr<CMessageManager> messages_;
  std::unique_ptr<CTavoDoc> doc_;
};

TEST_F(GameProcessTest, ReportChangeNamesTheValueAndTheAmount) {
  CIdleProcess process(doc_.get());
  const std::string label = Big5("武力");
  const struct {
    int newValue, oldValue;
    const char* text;  // empty: nothing shown
  } cases[] = {
      {70, -1, "武力現在是70。"},
      {75, 70, "武力上升了5。"},
      {60, 75, "武力下降了15。"},
      {60, 60, ""},
  };
  for (const auto& c : cases) {
    GetDocDisplay().calls.clear();
    process.ReportChange(label.c_str(), c.newValue, c.oldValue, 87);
    if (!*c.text) {
      EXPECT_TRUE(GetDocDisplay().calls.empty());
      continue;
    }
    ASSERT_EQ(GetDocDisplay().calls.size(), 1u) << c.text;
    EXPECT_NE(GetDocDisplay().calls[0].find(Big5(c.text)), std::string::npos) << c.text;
  }
}

}  // namespace
