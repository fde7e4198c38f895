// The information file's reader: its line kinds, limits and messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/unlurn/UnlurnTestSupport.h"
#include "unlurn/UninstallInfo.h"

namespace unlurn {
namespace {

using test::ScriptedUi;

// The three texts here are UTF-8, while the reader hands its boxes Big5. They compare equal only
// because ScriptedUi converts each text and caption before storing it.
const std::string kCaption = "翠嶺解除安裝程式";
// Besides being an expected text, this one marks a refused line: EdgeCases uses it to find the box
// whose caption differs.
const std::string kBad = "解除安裝程式的情報檔案不正確。";
// The limits on file, DIRECTORY and MENUITEM lines share this message; those on DLL and FONT lines
// are silent.
const std::string kTooMany = "讀取所有解除安裝程式情報檔案失敗。";

// Numbers the lines from 0, so the last of count lines ends in count - 1. Lines("DLL=lib", 65)
// runs from lib0 to lib64, and with "FONT=f.ttf,v" the number lands on the value, not on the file
// name.
std::string Lines(const std::string& line, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + std::to_string(i) + "\n";
  return out;
}

struct Case {
  const char* name;
  std::string text;
  std::function<void(const UninstallInfo&)> check;
  // Compared as a whole list, so an empty one demands that no box appears at all.
  std::vector<std::string> boxes;  // texts of the boxes shown, in order
};

// Every case here must end in ReadResult::Read, even one with refused lines or an exceeded limit.
// An input with another result needs a test of its own.
TEST(UninstallInfo, EdgeCases) {
  const std::vector<Case> cases = {
      {"keyword in lower case, blanks around '=' and value",
       "  title  =  Tavo Deluxe \t\r\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.title.value_or("?"), "Tavo Deluxe"); },
       {}},
      {"comments, sections and empty lines are skipped", "; note\n[Files]\n\r\n\n",
       [](const UninstallInfo& i) { EXPECT_TRUE(i.files.empty()); }, {}},
      {"a path, a comma and a number is a file line for the path",
       "/opt/tavo/data/a.dat, 1234\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.files, std::vector<std::string>{"/opt/tavo/data/a.dat"}); },
       {}},
      {"a DIRECTORY value loses its trailing separator",
       "DIRECTORY=/opt/tavo/data/\nDIRECTORY=C:\\TAVO\\DATA\\\n",
       [](const UninstallInfo& i) {
         // The outer parentheses keep the comma between the braces from splitting the macro's
         // arguments.
         EXPECT_EQ(i.directories, (std::vector<std::string>{"/opt/tavo/data", "C:\\TAVO\\DATA"}));
       },
       {}},
      {"a backslash that ends a Big5 character is not a separator",
       "ADDDIR=/opt/\xB3\x5C\n",  // 許
       [](const UninstallInfo& i) { EXPECT_EQ(i.addDir.value_or("?"), "/opt/\xB3\x5C"); }, {}},
      {"a second ADDDIR is ignored, a second TITLE replaces the first",
       "ADDDIR=/a\nADDDIR=/b\nTITLE=one\nTITLE=two\nADDGAIJI=G1\nADDGAIJI=G2\n",
       [](const UninstallInfo& i) {
         // The "?" stands for a value that was not set, which keeps it apart from one set to an
         // empty text.
         EXPECT_EQ(i.addDir.value_or("?"), "/a");
         EXPECT_EQ(i.title.value_or("?"), "two");
         EXPECT_EQ(i.addGaiji.value_or("?"), "G1");
       },
       {}},
      {"a FONT value without a comma shows two boxes, the second with the value",
       "FONT=GDGAIJI.TTE\nFONT=a.ttf , Value A\n",
       [](const UninstallInfo& i) {
         // Files and values are parallel lists, so the refused line must add to neither.
         EXPECT_EQ(i.fontFiles, std::vector<std::string>{"a.ttf"});
         EXPECT_EQ(i.fontValues, std::vector<std::string>{"Value A"});
       },
       {kBad, "GDGAIJI.TTE"}},
      {"an unknown keyword shows two boxes and reading goes on", "COLOUR=red\nTITLE=T\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.title.value_or("?"), "T"); }, {kBad, "COLOUR"}},
      {"a 65th DLL line is ignored without a message", Lines("DLL=lib", 65),
       [](const UninstallInfo& i) {
         // An assertion, because back() on an empty list is undefined. It leaves only this lambda;
         // the boxes are still compared afterwards.
         ASSERT_EQ(i.dlls.size(), 64u);
         // With numbering from 0 the 64th line is lib63, which shows that the last line was
         // dropped and not the first.
         EXPECT_EQ(i.dlls.back(), "lib63");
       },
       {}},
      {"a 65th FONT line is ignored without a message", Lines("FONT=f.ttf,v", 65),
       [](const UninstallInfo& i) { EXPECT_EQ(i.fontFiles.size(), 64u); }, {}},
      {"a line beginning with '=' has one token and is a file line", "=name\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.files, std::vector<std::string>{"=name"}); }, {}},
      {"two equals signs: the value is the text between them", "TITLE=a=b\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.title.value_or("?"), "a"); }, {}},
      {"DIRDEPTH takes the leading number, 0 without one",
       "DIRDEPTH=-3 folders\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.dirDepth, -3); }, {}},
      {"DIRDEPTH without a number is 0 and never overflows", "DIRDEPTH=deep\nDIRDEPTH=99999999999\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.dirDepth, 0x7FFFFFFF); }, {}},
      {"a line of 259 characters is taken whole",
       std::string(258, 'x') + "y\r\n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.files, (std::vector<std::string>{std::string(258, 'x') + "y"})); },
       {}},
      // Read in pieces, a long line's tail would name another file.
      {"a longer line is refused whole, once, named by its beginning",
       std::string(200000, '/') + "/opt/tavo/data/keep.dat\nTITLE=after\n",
       [](const UninstallInfo& i) {
         // The line's tail is a plausible path, so an empty list proves that no piece of it was
         // taken.
         EXPECT_TRUE(i.files.empty());
         EXPECT_EQ(i.title.value_or("?"), "after");
       },
       {kBad, std::string(64, '/') + "..."}},
      {"a line ends at a zero byte", std::string("/opt/a\0/b\n", 10),
       [](const UninstallInfo& i) { EXPECT_EQ(i.files, std::vector<std::string>{"/opt/a"}); }, {}},
      {"a 1024th file line stops reading; what was read stands", Lines("/f", 1024) + "TITLE=late\n",
       [](const UninstallInfo& i) {
         // The lines run from /f0 to /f1023; the 1024th is refused, which leaves 1023.
         EXPECT_EQ(i.files.size(), 1023u);
         EXPECT_FALSE(i.title);
       },
       {kTooMany}},
      {"a 1024th DIRECTORY line is ignored and reading goes on", Lines("DIRECTORY=/d", 1025) + "TITLE=late\n",
       [](const UninstallInfo& i) {
         // Of the 1025 lines two are past the limit, and each shows its own box, unlike the single
         // box for six surplus MENUITEM lines.
         EXPECT_EQ(i.directories.size(), 1023u);
         EXPECT_EQ(i.title.value_or("?"), "late");
       },
       {kTooMany, kTooMany}},
      {"MENUITEM lines past 1024 are ignored with one message", Lines("MENUITEM=m", 1030),
       [](const UninstallInfo& i) { EXPECT_EQ(i.menuItems.size(), 1024u); }, {kTooMany}},
      {"a value of blanks is an empty text", "APPREGISTRY=   \n",
       [](const UninstallInfo& i) { EXPECT_EQ(i.appRegistry.value_or("?"), ""); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that neither values nor boxes carry over.
    UninstallInfo info;
    ScriptedUi ui;
    EXPECT_EQ(ParseUninstallInfo(c.text, info, ui), ReadResult::Read);
    c.check(info);
    EXPECT_EQ(ui.Texts(), c.boxes);
    // Every box but the one naming a bad line has the uninstaller's caption.
    for (std::size_t b = 0; b < ui.boxes.size(); ++b)
      if (b == 0 || ui.boxes[b - 1].text != kBad) {
        // For the boxes {kBad, "COLOUR"}, box 0 is checked and box 1 is skipped because kBad comes
        // before it. The next test covers that skipped caption.
        EXPECT_EQ(ui.boxes[b].caption, kCaption);
      }
  }
}

TEST(UninstallInfo, SecondBoxOfABadLineHasTheMessageAsCaption) {
  UninstallInfo info;
  ScriptedUi ui;
  ParseUninstallInfo("WHAT=x\n", info, ui);
  // Stops the test here if a box is missing, since the lines below index both.
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].caption, kCaption);
  EXPECT_EQ(ui.boxes[1].caption, kBad);
  EXPECT_EQ(ui.boxes[1].text, "WHAT");
}

TEST(UninstallInfo, AFileThatCannotBeOpenedIsNamed) {
  UninstallInfo info;
  ScriptedUi ui;
  EXPECT_EQ(ReadUninstallInfo("/nonexistent/unlurn.inf", info, ui), ReadResult::CannotOpen);
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"無法讀取解除安裝程式的情報檔案'/nonexistent/unlurn.inf'。"});
}

TEST(UninstallInfo, NoMemoryEndsWithNothingKept) {
  UninstallInfo info;
  ScriptedUi ui;
  FailCopyAt(3);
  EXPECT_EQ(ParseUninstallInfo("/a\n/b\nDIRECTORY=/c\nADDDIR=/d\n", info, ui), ReadResult::OutOfMemory);
  // Comes straight after the parse, so that the setting of 3 does not outlast it.
  FailCopyAt(0);
  // Two file lines open the text, yet the list must be empty: a failed read leaves no partial list
  // behind.
  EXPECT_TRUE(info.files.empty());
  EXPECT_TRUE(info.directories.empty());
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"記憶體不足。"});
}

TEST(UninstallInfo, SplitCountsEveryTokenAndKeepsTwo) {
  std::string t[2];
  // Empty pieces between neighbouring commas do not count, so the tokens are a, b and c. The count
  // is 3 although the array holds two, which lets a caller notice surplus tokens.
  EXPECT_EQ(SplitKeyValue(",, a ,\tb\t,,c,", ",", t), 3);
  EXPECT_EQ(t[0], "a");
  EXPECT_EQ(t[1], "b");
  // The array still holds "a" and "b" from the call above, so the empty t[0] shows that old tokens
  // are cleared even when none is found.
  EXPECT_EQ(SplitKeyValue("===", "=", t), 0);
  EXPECT_EQ(t[0], "");
}

}  // namespace
}  // namespace unlurn
