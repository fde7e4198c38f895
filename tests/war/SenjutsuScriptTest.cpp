// The battle-setup script's compiler and interpreter.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tests/support/GccFalseWarnings.h"
#include "tests/support/PlatformTwins.h"
#include "war/SenjutsuScript.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The characters become bytes just as they stand, without a terminator, so a lone 0xA5 or the
// bytes of a Chinese character reach the compiler unchanged.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Lets the cases give only the bytes after the magic. Counts of consumed bytes still include its
// 16.
Bytes WithMagic(const Bytes& body) {
  Bytes out(kSenjutsuMagic, kSenjutsuMagic + kSenjutsuMagicBytes);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Skips the first bytes up to from, usually the magic. The buffer just holds two digits, a space
// and the terminator; the last byte gets no space, so the result can be compared with a plain
// literal.
std::string Hex(const Bytes& b, std::size_t from = 0) {
  std::string s;
  char buf[4];
  for (std::size_t i = from; i < b.size(); ++i) {
    std::snprintf(buf, sizeof buf, i + 1 < b.size() ? "%02X " : "%02X", b[i]);
    s += buf;
  }
  return s;
}

// Records what the interpreter runs: opcode, count and arguments.
class RecordingScript : public CSenjutsuScript {
 public:
  // One string per handler call, in the order run, such as "19: 271 3". It grows over several runs
  // of the same object.
  std::vector<std::string> ran;

 protected:
  bool RunHandler(int opcode, int count, const std::uint8_t* args) override {
    // An argument is two bytes, the high one first: 1 and 15 give 1 * 256 + 15 = 271.
    std::string s = std::to_string(opcode) + ":";
    TAVO_GCC_FALSE_STRING_WARNINGS_OFF
    for (int i = 0; i < count; ++i) s += " " + std::to_string(args[2 * i] << 8 | args[2 * i + 1]);
    TAVO_GCC_FALSE_STRING_WARNINGS_ON
    ran.push_back(s);
    return true;
  }
};

// A folder of its own for each test that needs files, removed with all it holds when the object
// goes out of scope, also after a failed assertion.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the name it chose over the X characters, so the pattern must be a writable
    // array and not a literal.
    char pattern[] = "/tmp/senjutsu-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A command becomes its opcode, a count byte and two bytes per argument, the high one first; FF 00
// ends the script. SetButai(271,0) is 13 for opcode 19, 02 for two arguments, 01 0F for 271 and 00
// 00.
TEST(SenjutsuScriptTest, CompilesToTheBytesOfEachForm) {
  // Numbers keep their low 16 bits: 70000 - 65536 = 4464 is 11 70, and 4294967376, which is 2^32 +
  // 80, gives 00 50. An argument that is a word becomes 0. An unknown command still compiles, as
  // opcode 31 hex with its arguments.
  struct Case {
    const char* source;
    const char* bytes;
  } const cases[] = {
      {"SetOffShiki(80)", "0A 01 00 50 FF 00"},
      {"SetOffShiki(80)\n", "0A 01 00 50 FF 00"},
      {"SetOffShiki(80)\r\nSetDefShiki(60)", "0A 01 00 50 0B 01 00 3C FF 00"},
      {"SetButai(271,0)", "13 02 01 0F 00 00 FF 00"},
      {"SetButaiPos(271,3,17)", "16 03 01 0F 00 03 00 11 FF 00"},
      {"SetWana(2,10,9)", "1E 03 00 02 00 0A 00 09 FF 00"},
      {"SetOffShiki(70000)", "0A 01 11 70 FF 00"},
      {"SetOffShiki(4294967376)", "0A 01 00 50 FF 00"},
      {"SetButaiYumi(271,甲)", "21 02 01 0F 00 00 FF 00"},
      {"Foo(1,2)", "31 02 00 01 00 02 FF 00"},
      {"a(1)", "31 01 00 01 FF 00"},
      {"// the battle of the ford\nSetOffShiki(80)", "0A 01 00 50 FF 00"},
      {" \tSetOffShiki ( 80 , 7 )\t\n", "0A 02 00 50 00 07 FF 00"},
      {"Foo2x(A1b,9)", "31 02 00 00 00 09 FF 00"},
  };
  for (const Case& c : cases) {
    CSenjutsuScript script;
    Bytes out;
    const Bytes text = Text(c.source);
    ASSERT_TRUE(script.CompileText(text.data(), text.size(), out)) << c.source;
    ASSERT_TRUE(CSenjutsuScript::IsSenjutsuMapData(out.data(), out.size())) << c.source;
    EXPECT_EQ(Hex(out, kSenjutsuMagicBytes), c.bytes) << c.source;
    // The magic is spelled out here as well, because IsSenjutsuMapData could agree with a constant
    // that had changed, while files already written would no longer be recognised.
    EXPECT_EQ(Hex(Bytes(out.begin(), out.begin() + 16)), "53 45 4E 4A 55 54 53 55 4D 41 50 44 41 54 41 00");
  }
}

TEST(SenjutsuScriptTest, RefusesWhatTheGrammarDoesNot) {
  // One error refuses the whole text, even after complete commands. Exactly one line break stands
  // between two commands and at most one after the last, and a CR counts only together with its
  // LF.
  const char* const cases[] = {
      "SetOffShiki(80)\n\nSetDefShiki(60)",        // a blank line between commands
      "SetOffShiki(80)\n\n",                       // two final breaks
      "\nSetOffShiki(80)",                         // a leading break
      "SetOffShiki()",                             // no arguments
      "SetOffShiki(80)\rSetDefShiki(60)",          // a lone CR
      "SetOffShiki(80)\r",                         // a lone CR at the end
      "SetOffShiki(80) // note\nSetDefShiki(60)",  // the comment takes the break
      "SetOffShiki(80)\n\xA5",                     // a final lone lead byte
      "SetButaiYumi(271,\xA5)",                    // a lone lead byte before ")"
      "",                                          // nothing
      "\n",
      "SetOffShiki(80",
      "SetOffShiki(80,)",
      "SetOffShiki(,80)",
      "SetOffShiki 80",
      "SetOffShiki(-1)",
      "Set_Shiki(1)",
      "SetOffShiki(80)/",  // a slash with nothing after it
      "SetOffShiki(80)SetDefShiki(60)",
      "(80)",
      "SetOffShiki((80))",
  };
  for (const char* c : cases) {
    CSenjutsuScript script;
    // The output starts with bytes in it, to show that a refusal empties it and leaves no stale or
    // half-made code behind.
    Bytes out = {1, 2, 3};
    const Bytes text = Text(c);
    EXPECT_FALSE(script.CompileText(text.data(), text.size(), out)) << c;
    EXPECT_TRUE(out.empty()) << c;
  }
}

TEST(SenjutsuScriptTest, AParseStackSizedByTheTextWouldOverflow) {
  // Short texts push more entries than they have bytes; long argument
  // lists and long scripts compile whole.
  std::string many = "Foo(";
  // 255 arguments are the most that the count byte can hold.
  for (int i = 0; i < 255; ++i) many += i ? ",9" : "9";
  many += ")";
  std::string lines;
  for (int i = 0; i < 500; ++i) lines += "SetOffShiki(" + std::to_string(i) + ")\n";
  for (const std::string& s : {std::string("a(1)"), std::string("b(2,3)"), many, lines}) {
    CSenjutsuScript script;
    Bytes out;
    const Bytes text = Text(s);
    ASSERT_TRUE(script.CompileText(text.data(), text.size(), out)) << s.substr(0, 20);
    RecordingScript run;
    // Run must read to the very end: the 500 lines give 16 + 500 * 4 + 2 = 2018 bytes. The other
    // texts have only unknown commands, which run nothing but must still be stepped over by their
    // count.
    EXPECT_EQ(run.Run(out.data(), out.size()), out.size());
  }
  // A 256th argument could not be counted in a byte.
  std::string tooMany = many.substr(0, many.size() - 1) + ",9)";
  CSenjutsuScript script;
  Bytes out;
  const Bytes text = Text(tooMany);
  EXPECT_FALSE(script.CompileText(text.data(), text.size(), out));
}

TEST(SenjutsuScriptTest, LooksUpOnlyWholeNames) {
  // The length is passed apart from the text, so a case can end a name before its literal does.
  const auto op = [](const char* s, std::size_t n) {
    return CSenjutsuScript::LookupCommand(reinterpret_cast<const std::uint8_t*>(s), n);
  };
  EXPECT_EQ(op("SetOffSeikiHenseiToshi", 22), 0);
  EXPECT_EQ(op("SetButaiShougun", 15), 47);
  EXPECT_EQ(op("SetButai", 8), 19);
  EXPECT_EQ(op("SetButaiX", 8), 19);  // the length decides, not the terminator
  // A name cut short or in the wrong case is unknown and gives 49, the same opcode that Foo
  // compiles to.
  EXPECT_EQ(op("SetButa", 7), 49);
  EXPECT_EQ(op("setbutai", 8), 49);
  EXPECT_EQ(CSenjutsuScript::LookupCommand(nullptr, 0), 49);
}

TEST(SenjutsuScriptTest, RunsEachCommandAndStopsAtTheEnd) {
  // The consumed count starts at the magic: two commands of 4 and 6 bytes and the end of 2 make 16
  // + 12 = 28. A command cut off anywhere is not run and not counted, so both cut cases stop at 16
  // + 4 = 20. An end opcode without its zero still counts as one byte.
  struct Case {
    const char* what;
    Bytes body;
    std::vector<std::string> ran;
    std::size_t consumed;
  } const cases[] = {
      {"two commands", {10, 1, 0, 80, 19, 2, 1, 15, 0, 3, 255, 0}, {"10: 80", "19: 271 3"}, 28},
      {"opcodes 48, 49 and 200 run nothing",
       {48, 1, 0, 1, 10, 1, 0, 5, 49, 0, 200, 1, 0, 0, 11, 1, 0, 6, 255, 0},
       {"10: 5", "11: 6"},
       36},
      {"no end opcode", {10, 1, 0, 80}, {"10: 80"}, 20},
      {"cut inside the arguments", {10, 1, 0, 80, 19, 2, 1, 15, 0}, {"10: 80"}, 20},
      {"cut after the opcode", {10, 1, 0, 80, 19}, {"10: 80"}, 20},
      {"end without its zero", {10, 1, 0, 80, 255}, {"10: 80"}, 21},
      {"only the magic", {}, {}, 16},
      {"bytes after the end are not read", {255, 0, 10, 1, 0, 80}, {}, 18},
  };
  for (const Case& c : cases) {
    RecordingScript script;
    const Bytes data = WithMagic(c.body);
    EXPECT_EQ(script.Run(data.data(), data.size()), c.consumed) << c.what;
    EXPECT_EQ(script.ran, c.ran) << c.what;
  }
  RecordingScript script;
  // Data shorter than the magic is not run at all, and nothing of it counts as consumed.
  const Bytes shortData = {'S', 'E', 'N'};
  EXPECT_EQ(script.Run(shortData.data(), shortData.size()), 0u);
  EXPECT_TRUE(script.ran.empty());
}

TEST(SenjutsuScriptTest, TellsCompiledDataByItsWholeMagic) {
  Bytes magic(kSenjutsuMagic, kSenjutsuMagic + 16);
  EXPECT_TRUE(CSenjutsuScript::IsSenjutsuMapData(magic.data(), 16));
  EXPECT_FALSE(CSenjutsuScript::IsSenjutsuMapData(magic.data(), 15));
  // A difference in the last of the sixteen bytes is enough; comparing the letters alone would
  // miss it.
  magic[15] = ' ';
  EXPECT_FALSE(CSenjutsuScript::IsSenjutsuMapData(magic.data(), 16));
}

TEST(SenjutsuScriptTest, LoadsTextOrBytecodeFromAFile) {
  TempFolder dir;
  const std::string text = dir.File("D_Camp00.txt"), code = dir.File("D_Camp00.gd");
  // Foo(1) is there to compile without running: it is missing from both recordings but present in
  // the bytecode as 31 01 00 01.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(text, std::string("SetOffShiki(80)\nFoo(1)\nSetDefShiki(60)\n")));

  RecordingScript fromText;
  EXPECT_TRUE(fromText.LoadAndRun(text.c_str()));
  EXPECT_EQ(fromText.ran, (std::vector<std::string>{"10: 80", "11: 60"}));

  // Compile takes the target first and the source second.
  CSenjutsuScript compiler;
  ASSERT_TRUE(compiler.Compile(code.c_str(), text.c_str()));
  Bytes written;
  ASSERT_TRUE(tavo::sys::ReadWholeFile(code, written));
  EXPECT_EQ(Hex(written, 16), "0A 01 00 50 31 01 00 01 0B 01 00 3C FF 00");
  RecordingScript fromCode;
  EXPECT_TRUE(fromCode.LoadAndRun(code.c_str()));
  // Text and bytecode of the same script have to run the same commands.
  EXPECT_EQ(fromCode.ran, fromText.ran);

  // Under 16 bytes is text, even when it begins like the magic.
  const std::string small = dir.File("small.gd");
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(small, std::string("SENJUTSU")));
  RecordingScript fromSmall;
  EXPECT_FALSE(fromSmall.LoadAndRun(small.c_str()));
  // These 14 bytes are compiled as text although the file is named .gd, so content and length
  // decide, not the name. The same object is used again, and its list shows that the failed load
  // before had run nothing.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(small, std::string("SetDefShiki(9)")));
  EXPECT_TRUE(fromSmall.LoadAndRun(small.c_str()));
  EXPECT_EQ(fromSmall.ran, (std::vector<std::string>{"11: 9"}));

  RecordingScript missing;
  EXPECT_FALSE(missing.LoadAndRun(dir.File("none.txt").c_str()));
  EXPECT_FALSE(missing.LoadAndRun(nullptr));
  EXPECT_TRUE(missing.ran.empty());
}

TEST(SenjutsuScriptTest, CompileReportsWhatItCouldNotDo) {
  TempFolder dir;
  const std::string text = dir.File("D_Camp01.txt"), code = dir.File("D_Camp01.gd");
  // Something must already be at the target, or a failed compile that wiped it could not be told
  // from one that left it alone.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(code, std::string("old")));
  CSenjutsuScript script;

  // A missing text or a syntax error leaves the old bytecode.
  EXPECT_FALSE(script.Compile(code.c_str(), text.c_str()));
  // The second final line break makes this a syntax error.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(text, std::string("SetOffShiki(80)\n\n")));
  EXPECT_FALSE(script.Compile(code.c_str(), text.c_str()));
  Bytes kept;
  ASSERT_TRUE(tavo::sys::ReadWholeFile(code, kept));
  EXPECT_EQ(kept, Text("old"));

  // A write that fails is reported, and the old file stays whole.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(text, std::string("SetOffShiki(80)")));
  {
    // The twin lives only in this block. The sync step of the write fails as on a full disk, after
    // the text has compiled without error.
    CWriteFaultsTwin faults;
    faults.Inject(tavo::sys::WriteFaultPoint::Sync, ENOSPC);
    EXPECT_FALSE(script.Compile(code.c_str(), text.c_str()));
  }
  ASSERT_TRUE(tavo::sys::ReadWholeFile(code, kept));
  EXPECT_EQ(kept, Text("old"));
  // A folder already has the target's name, so the file can't be put there.
  std::filesystem::create_directory(dir.File("folder.gd"));
  EXPECT_FALSE(script.Compile(dir.File("folder.gd").c_str(), text.c_str()));

  // The same text and target as in the failed write now succeed, so it was the fault alone that
  // stopped it.
  EXPECT_TRUE(script.Compile(code.c_str(), text.c_str()));
  ASSERT_TRUE(tavo::sys::ReadWholeFile(code, kept));
  EXPECT_EQ(Hex(kept, 16), "0A 01 00 50 FF 00");
}

}  // namespace
