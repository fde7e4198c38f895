#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/EngineServices.h"
#include "engine/MessageManager.h"
#include "tools/Big5.h"
#include "tools/KitBiographies.h"
#include "tools/MessageCompiler.h"
#include "tools/SampleData.h"
#include "world/Spot.h"

namespace fs = std::filesystem;
using namespace tavo::tool;

namespace {

class Officer : public CMessageObject {
 public:
  Officer(int id, std::string name, bool female = false) : female_(female), id_(id), name_(std::move(name)) {}
  int GetTypeCode() const override { return kMsgBushou; }
  int GetId() const override { return id_; }
  bool IsValid() const override { return true; }
  LONG GetColumnValue(int column) const override { return column == 5 ? 70 + id_ : 0; }
  const char* GetColumnTextPtr(int column) const override { return column == 2 ? name_.c_str() : ""; }
  bool female_;

 private:
  int id_;
  std::string name_;
};

class World : public CMessageWorld {
 public:
  LONG QueryOfficer(const CMessageObject& o, MessageOfficerQuery q) const override {
    const bool female = static_cast<const Officer&>(o).female_;
    return q == kQueryFemale ? female : q == kQueryMale ? !female : 0;
  }
};

std::string Big5(const char* utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToBig5(utf8, out));
  return out;
}

class MessageCompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavo_msgc_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "src" / "M_Msg");
    fs::create_directories(dir_ / "src" / "M_BFile");
    EngineServices().messageWorld = world_;
  }
  void TearDown() override {
    EngineServices().messageWorld = HeadlessMessageWorld();
    fs::remove_all(dir_);
  }
  std::string Compile(const std::string& msg, const std::string& bfile = "") {
    std::ofstream(dir_ / "src" / "M_Msg" / "a.txt") << msg;
    std::ofstream(dir_ / "src" / "M_BFile" / "a.txt") << bfile;
    return CompileMessageFiles(dir_ / "src", dir_);
  }
  std::unique_ptr<CMessageManager> Open(int file = 0) {
    auto m = std::make_unique<CMessageManager>((dir_ / kMessageFiles[file].fileName).string().c_str());
    if (!m->Open(kMessageFiles[file].highestBlock, kMessageBlockArea, kMessageBufferSize)) return nullptr;
    return m;
  }
  fs::path dir_;
  World world_;
};

TEST_F(MessageCompilerTest, SourceComesOutAsTheInterpreterReadsIt) {
  const std::string source = std::string(R"(# sample
@1
{officer1.col(2)}說：
「{if officer1.female}妾身{elif number1 > 5 && number1 < 10}在下{else}我{/if}明白了。」
@2
A{call 1500}C{jump 3}never
@3
D\
E
@4
{select number1}zero{end}one{end}two
@5
{return number1 + 3 * 4}
@6
{officer5.col(5)}{if is_set(officer5)}+{/if}
@7
{set officer2 = officer1}{officer2.col(2)}
@8
打了%d場勝仗，得到%s。
@9
{officer1}大人，{ officer2 }
@1500
B{if number1 == 1}{if year() = 0}1{else}x{/if}{/if}
@51999
long )") + std::string(1500, 'x') +
                             "\n";
  ASSERT_EQ(Compile(source, "@2001\n台詞\n"), "");
  auto m = Open();
  ASSERT_TRUE(m);
  SetMessageManagers(m.get(), nullptr);
  Officer liu(1, Big5("劉備")), lady(2, Big5("孫尚香"), true);
  EXPECT_EQ(std::string(GetMessageText(1, 1, &liu)), Big5("劉備說：\n「我明白了。」"));
  EXPECT_EQ(std::string(GetMessageText(1, 1, &lady)), Big5("孫尚香說：\n「妾身明白了。」"));
  const LONG seven[] = {7, 0, 0, 0, 0};
  EXPECT_EQ(std::string(GetMessageTextEx(nullptr, seven, 1, 1, &liu)), Big5("劉備說：\n「在下明白了。」"));
  EXPECT_STREQ(GetMessageText(2, 0), "ABCDE");
  EXPECT_STREQ(GetMessageText(3, 0), "DE");
  const LONG one[] = {1, 0, 0, 0, 0};
  EXPECT_STREQ(GetMessageTextEx(nullptr, one, 4, 0), "one");
  EXPECT_STREQ(GetMessageTextEx(nullptr, one, 2, 0), "AB1CDE");
  m->SetNumberParams(one, 1);
  EXPECT_EQ(m->RunScript(5), 16);  // (1 + 3) * 4
  // Officer parameter 5 is a byte 5 right before a structure code.
  EXPECT_STREQ(GetMessageText(6, 5, &liu, &liu, &liu, &liu, &lady), "72+");
  EXPECT_EQ(std::string(GetMessageText(7, 1, &lady)), Big5("孫尚香"));
  EXPECT_EQ(std::string(GetMessageText(8, 0)), Big5("打了%d場勝仗，得到%s。"));
  // A bare object writes its name: the text right after it (a Big5 lead
  // byte, a line break) is never taken for an attribute.
  EXPECT_EQ(std::string(GetMessageText(9, 2, &liu, &lady)), Big5("劉備大人，孫尚香"));
  const std::string cut = GetMessageText(51999, 0);
  EXPECT_EQ(cut, "long " + std::string(1017, 'x'));
  // The officer-line file.
  auto lines = Open(1);
  ASSERT_TRUE(lines);
  SetMessageManagers(m.get(), lines.get());
  EXPECT_EQ(std::string(GetMessageText(0x80000000u | 2001, 0)), Big5("台詞"));
  SetMessageManagers(nullptr, nullptr);
}

TEST_F(MessageCompilerTest, CallsToIdsWithAByteFiveStayAligned) {
  // 1285 is 0x0505: its bytes look like the start of a structure code.
  ASSERT_EQ(Compile("@1\n{if number1}{call 1285}x{/if}y\n@1285\nz\n"), "");
  auto m = Open();
  ASSERT_TRUE(m);
  EXPECT_STREQ(m->BuildText(1), "y");
  const LONG one[] = {1};
  m->SetNumberParams(one, 1);
  EXPECT_STREQ(m->BuildText(1), "zxy");
}

TEST_F(MessageCompilerTest, BadSourcesAreReported) {
  struct Case {
    std::string source;
    const char* expected;
  };
  const Case cases[] = {
      {"@1\n{officer6}\n", "unknown parameter"},
      {"@1\n{if number1}x\n", "{if} without {/if}"},
      {"@1\n{else}\n", "{else} without"},
      {"@1\n😀\n", "cannot be written in Big5"},
      {"@1\na\n@1\nb\n", "defined twice"},
      {"text\n", "before the first @ID"},
      {"@1\n{5 + officer1}\n", "must start with a parameter"},
      {"@1\n{officer1.gold}{city1.gold}\n", "unknown attribute"},
      {"@52000\nx\n", "beyond block 51"},
      {"@1\n" + std::string(6000, 'x') + "\n", "more than its 5495"},
      {"@1\n{sibling(officer1, city1)}\n", "not a officer parameter"},
      {"@1\n{call 70000}\n", "message id"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NE(Compile(c.source).find(c.expected), std::string::npos) << Compile(c.source);
  }
}

TEST_F(MessageCompilerTest, ACompiledSetFollowsASourceChangedWithAnOlderTime) {
  // A checkout or a merge can leave a changed file older than the newest
  // one: the kept set must still be written again.
  std::ofstream(dir_ / "src" / "M_BFile" / "a.txt") << "";
  std::ofstream(dir_ / "src" / "M_Msg" / "b.txt") << "@2\nnewest\n";
  const fs::path msg = dir_ / "src" / "M_Msg" / "a.txt";
  std::ofstream(msg) << "@1\nold\n";
  const auto then = fs::last_write_time(msg) - std::chrono::hours(1);
  fs::last_write_time(msg, then);
  const fs::path set = dir_ / "set";
  ASSERT_EQ(EnsureMessageData(set, dir_ / "src"), "");
  std::ofstream(msg) << "@1\nnew\n";
  fs::last_write_time(msg, then);
  ASSERT_EQ(EnsureMessageData(set, dir_ / "src"), "");
  CMessageManager m((set / kMessageFiles[0].fileName).string().c_str());
  ASSERT_TRUE(m.Open(kMessageFiles[0].highestBlock, kMessageBlockArea, kMessageBufferSize));
  EXPECT_STREQ(m.BuildText(1), "new");
}

TEST_F(MessageCompilerTest, OurOwnSourcesCompile) {
  EXPECT_EQ(CompileMessageFiles(MessageSourceDir(), dir_), "");
  auto m = Open();
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->HasMessage(4086));
}

// Every dated event of the world chronicle has one line of text, short
// enough for the chronicle's world column (eighteen characters wide).
TEST_F(MessageCompilerTest, EveryWorldChronicleEventHasALineThatFitsItsColumn) {
  ASSERT_EQ(CompileMessageFiles(MessageSourceDir(), dir_), "");
  auto m = Open();
  ASSERT_TRUE(m);
  SetMessageManagers(m.get(), nullptr);
  for (const NenpyouRow& row : NenpyouTable) {
    SCOPED_TRACE(row.messageId);
    const std::string text = GetMessageText(row.messageId, 0);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_LE(text.size(), 36u);
  }
  SetMessageManagers(nullptr, nullptr);
}

// The choosers' help lines name how many candidates there are: the dialogs
// hand the count as the message's first number.
TEST_F(MessageCompilerTest, ChooserHelpLinesShowTheirCount) {
  ASSERT_EQ(CompileMessageFiles(MessageSourceDir(), dir_), "");
  auto m = Open();
  ASSERT_TRUE(m);
  SetMessageManagers(m.get(), nullptr);
  const LONG numbers[CMessageManager::kSlots] = {7};
  const char* texts[CMessageManager::kSlots] = {};
  for (DWORD id : {29108u, 29109u, 29121u, 33036u, 33043u, 33046u, 33049u, 33052u, 33060u, 33063u}) {
    SCOPED_TRACE(id);
    const std::string text = GetMessageTextExList(texts, numbers, id, 0, nullptr);
    EXPECT_NE(text.find('7'), std::string::npos);
    EXPECT_EQ(text.find('%'), std::string::npos);
  }
  SetMessageManagers(nullptr, nullptr);
}

// {elif} is written as the interpreter's else-if: an else with its if right
// after it, and the chain ends with one close.
TEST(MessageCompilerBytes, ElifIsAnElseIf) {
  MessageMap out;
  ASSERT_EQ(CompileMessageSource("@1\n{if number1 == 1}A{elif number1 == 2}B{else}C{/if}D\n", "t", out), "");
  const std::string& code = out.at(1);
  const std::string elseIf = "\x05\x05\x07\x05\x05\x08\x05\x05\x04";
  const std::string elseOpen = "\x05\x05\x07\x05\x05\x08\x05\x05\x06";
  EXPECT_NE(code.find(elseIf), std::string::npos);
  EXPECT_NE(code.find(elseOpen), std::string::npos);
  EXPECT_EQ(code.find("\x05\x05\x06\x05\x05\x04"), std::string::npos);  // no if nested in an else
  EXPECT_NE(code.find("C\x05\x05\x07"
                      "D"),
            std::string::npos);  // one close before D
}

}  // namespace

// Every historical person of the sample world has a biography, in four lines
// that fit the biography window, within the 149 bytes the game keeps.
TEST(KitBiographies, EveryPersonHasOneThatFitsItsBox) {
  std::set<std::string> different;
  for (int person = 0; person < tavo::tool::kBiographyPersons; ++person) {
    SCOPED_TRACE(person);
    const std::string text = tavo::tool::KitBiography(person);
    different.insert(text);
    int lines = 1, chars = 0, widest = 0;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '\n') {
        ++lines, chars = 0, ++i;
        continue;
      }
      ++chars;
      widest = std::max(widest, chars);
      i += (static_cast<unsigned char>(text[i]) & 0xE0) == 0xE0 ? 3 : 1;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_LE(widest, 15);
    EXPECT_LE(Big5(text.c_str()).size(), 149u);
  }
  EXPECT_GT(different.size(), 400u);
  EXPECT_EQ(tavo::tool::BiographyMessageId(0), 1000);
  EXPECT_EQ(tavo::tool::BiographyMessageId(51), 2001);
  EXPECT_EQ(tavo::tool::BiographyMessageId(519), 11019);
}
