/*
 * Builds small message archives byte by byte, lets CMessageManager open them, and checks the
 * texts, numbers and alerts that come back. Scripts are put together from byte helpers, MakeBlock
 * lays them out behind an offset table, MakeArchive packs the blocks, and the fixture's Open
 * writes the file and opens it. Fake objects and a fake world answer with simple sums on the id,
 * so an expected text shows which query was asked. Building a text uses up the parameters, which
 * have to be set again for the next one. Managers and services are process-wide, so TearDown
 * resets them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "engine/MessageManager.h"
#include "tests/support/EngineTwins.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::string;

// Archive writer with an identity dictionary and literal codes only, enough
// to feed the interpreter hand-made blocks.
void PutBits(std::vector<unsigned char>& out, int& used, unsigned value, int n) {
  // Bits go in from the highest to the lowest, and used counts bits over the whole output, so one
  // counter must stay with one vector. With n = 0 nothing is written, as PackLiterals needs for
  // the empty prefix of its shortest codes.
  for (int i = n - 1; i >= 0; --i) {
    if (used % 8 == 0) out.push_back(0);
    if ((value >> i) & 1) out.back() |= static_cast<unsigned char>(0x80 >> (used % 8));
    ++used;
  }
}

// Codes of length L cover the values 2^L - 2 to 2^(L+1) - 3 and are written as L - 1 ones, a zero,
// then the distance from the first value in L bits. For 'a' (97) the loop stops at L = 6, whose
// first value is 62, so the output is 11111, 0 and 100011 (35).
std::vector<unsigned char> PackLiterals(const Bytes& data) {
  std::vector<unsigned char> out;
  int used = 0;
  for (unsigned char c : data) {
    int length = 1;
    while ((1u << (length + 1)) - 2 <= c) ++length;
    PutBits(out, used, (1u << (length - 1)) - 1, length - 1);  // ones
    PutBits(out, used, 0, 1);
    PutBits(out, used, c - ((1u << length) - 2), length);
  }
  return out;
}

// Big-endian, and without growing the vector: b must already reach at + 4.
void PutBE(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

std::vector<unsigned char> MakeArchive(const std::vector<Bytes>& entries) {
  // The table starts at 272, after 16 header bytes and 256 dictionary bytes. Twelve bytes a row
  // and four more put the data at 276 + 12 * n, which is 312 for three blocks.
  std::vector<unsigned char> b(276 + 12 * entries.size() + 8, 0);
  b.resize(276 + 12 * entries.size());
  std::copy(packed::kMark, packed::kMark + packed::kMarkSize, b.begin());
  for (int c = 0; c < 256; ++c) b[16 + c] = static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto packed = PackLiterals(entries[i]);
    PutBE(b, 272 + 12 * i, static_cast<std::uint32_t>(packed.size()));
    PutBE(b, 276 + 12 * i, static_cast<std::uint32_t>(entries[i].size()));
    // Taken before the insert below, so b.size() is the position at which this entry's data will
    // begin.
    PutBE(b, 280 + 12 * i, static_cast<std::uint32_t>(b.size()));
    b.insert(b.end(), packed.begin(), packed.end());
  }
  return b;
}

// A block from messages by index; gaps get an empty message.
Bytes MakeBlock(const std::map<int, Bytes>& messages, int count = -1) {
  // Without a count, the table ends at the highest index in use: a lone message 500 gives 501
  // entries. With a count given, messages at or past it are left out.
  if (count < 0) count = messages.empty() ? 0 : messages.rbegin()->first + 1;
  // Count and offsets are 16-bit, low byte first. An offset is measured from the start of the
  // block and so must stay under 65,536.
  Bytes block(2 + 2 * count, '\0');
  block[0] = static_cast<char>(count & 0xFF);
  block[1] = static_cast<char>(count >> 8);
  // One bare end mark serves all gaps, so a gap is a message that exists and is empty, unlike an
  // index past the count.
  const std::size_t empty = block.size();
  block += "\x05\x05\x05";
  for (int i = 0; i < count; ++i) {
    std::size_t at = empty;
    auto it = messages.find(i);
    if (it != messages.end()) {
      at = block.size();
      block += it->second;
      block += "\x05\x05\x05";
    }
    block[2 + 2 * i] = static_cast<char>(at & 0xFF);
    block[3 + 2 * i] = static_cast<char>(at >> 8);
  }
  return block;
}

// Bytecode pieces.
const Bytes kIf = "\x05\x05\x04", kEnd = "\x05\x05\x05", kOpen = "\x05\x05\x06", kClose = "\x05\x05\x07",
            kElse = "\x05\x05\x08";
// In the scripts below codes from 1 pick officers, from 61 cities and from 101 numbers, while 205,
// 213 and 218 call script functions.
Bytes Param(int code) { return Bytes("\x02") + static_cast<char>(code); }
Bytes Op(char op) { return Bytes("\x03") + op; }
Bytes Rel(char rel) { return Bytes("\x04") + rel; }
// Both bytes are added as characters rather than through a C string, so a zero high byte is kept:
// 2 becomes 02 00 and 1500 becomes DC 05.
Bytes Id16(int id) { return Bytes(1, static_cast<char>(id & 0xFF)) + static_cast<char>(id >> 8); }

class FakeObject : public CMessageObject {
 public:
  FakeObject(int type, int id, std::string name = "", bool valid = true)
      : type_(type), id_(id), name_(std::move(name)), valid_(valid) {}
  int GetTypeCode() const override { return type_; }
  int GetId() const override { return id_; }
  bool IsValid() const override { return valid_; }
  // Columns other than 0 have empty text, so the builder writes this value instead: column 1 of
  // officer 4 shows as 40.
  LONG GetColumnValue(int column) const override { return column == 1 ? id_ * 10 : column; }
  const char* GetColumnTextPtr(int column) const override { return column == 0 ? name_.c_str() : ""; }

 private:
  int type_, id_;
  std::string name_;
  bool valid_;
};

class FakeWorld : public CMessageWorld {
 public:
  LONG QueryOfficer(const CMessageObject& o, MessageOfficerQuery q) const override {
    return q == kQueryGold ? o.GetId() * 100 : (q == kQueryFemale ? 1 : 0);
  }
  LONG Relation(MessageRelation r, const CMessageObject& a, const CMessageObject& b) const override {
    // Holds in one direction only: 3 and 4 are siblings, 4 and 3 are not, which shows whether the
    // arguments arrive in order.
    return r == kRelSibling ? (a.GetId() + 1 == b.GetId()) : 0;
  }
  LONG GetRecordValue(MessageRecordValue v) const override { return v == kRecordYear ? 190 : 0; }
};

// The alert handler is a lambda without captures, so it needs something with static lifetime to
// leave its text in.
std::string g_lastAlert;

class MessageScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    alerts_.message = [](const char* text) { g_lastAlert = text; };
    EngineServices().alerts = alerts_;
    g_lastAlert.clear();
  }
  void TearDown() override {
    EngineServices().alerts = HeadlessEngineAlerts();
    EngineServices().messageWorld = HeadlessMessageWorld();
    // A test's managers are destroyed when its body ends, before this runs, and the next test must
    // not find stale pointers to them. OfficerLinesAndMissingManagers also counts on starting with
    // none.
    SetMessageManagers(nullptr, nullptr);
    std::remove(path_.c_str());
  }
  // Writes the blocks and opens a manager with the game's block area.
  std::unique_ptr<CMessageManager> Open(const std::vector<Bytes>& blocks, int highest = -1) {
    const auto bytes = MakeArchive(blocks);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the manager opens it.
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto m = std::make_unique<CMessageManager>(path_.c_str());
    if (!m->Open(highest < 0 ? static_cast<int>(blocks.size()) - 1 : highest, 5495, 0x10000)) return nullptr;
    return m;
  }
  std::string path_ = (fs::temp_directory_path() / ("tavo_msg_" + std::to_string(::getpid()))).string();
  CEngineAlertsTwin alerts_;
};

// An id is block * 1000 + index, so 1500 is index 500 of block 1 and 999 is the first index past
// block 0's count.
TEST_F(MessageScriptTest, TextsAndIds) {
  std::map<int, Bytes> b0 = {{0, "hello"}, {5, "line\nbreak\tand %s"}, {998, "last"}};
  auto m = Open({MakeBlock(b0, 999), MakeBlock({{500, "block one"}})});
  ASSERT_TRUE(m);
  EXPECT_STREQ(m->BuildText(0), "hello");
  EXPECT_STREQ(m->BuildText(5), "line\nbreak\tand %s");
  EXPECT_STREQ(m->BuildText(1500), "block one");
  EXPECT_STREQ(m->BuildText(998), "last");
  EXPECT_STREQ(m->BuildText(999), "");   // C = 999: unknown
  EXPECT_STREQ(m->BuildText(1499), "");  // gap: empty
  EXPECT_STREQ(m->BuildText(2000), "");  // beyond the highest block
  EXPECT_TRUE(m->HasMessage(1500));
  EXPECT_FALSE(m->HasMessage(999));
  EXPECT_STREQ(m->BuildText(0x10000 | 0), "hello");  // only the low 16 bits count
}

TEST_F(MessageScriptTest, HighestBlockZeroUnpacksNothing) {
  auto m = Open({MakeBlock({{0, "a"}}), MakeBlock({{500, "hidden"}})}, 0);
  ASSERT_TRUE(m);
  EXPECT_STREQ(m->BuildText(1500), "");
}

TEST_F(MessageScriptTest, OutputIsCutAt1022Bytes) {
  auto m = Open({MakeBlock({{0, Bytes(1500, 'a')}})});
  ASSERT_TRUE(m);
  EXPECT_EQ(std::string(m->BuildText(0)), Bytes(1022, 'a'));
}

// 0xA4 is a lead byte, so in double-byte mode the 0x03 after it is half of a character, not an
// operator mark. ESC k switches to single bytes: 0xA4 is copied alone, and 0x03 then acts as a
// mark and writes nothing. ESC H switches back, and the last pair comes out whole.
TEST_F(MessageScriptTest, DoubleAndSingleByteModes) {
  auto m = Open({MakeBlock({{0,
                             "\xA4\x03"
                             "x"},
                            {1,
                             "\x1B"
                             "k\xA4\x03"
                             "x\x1BH\xA4\x03"}})});
  ASSERT_TRUE(m);
  EXPECT_EQ(std::string(m->BuildText(0)),
            "\xA4\x03"
            "x");  // the pair is copied whole
  EXPECT_EQ(std::string(m->BuildText(1)),
            "\xA4"
            "x\xA4\x03");
}

// Multiplication doesn't bind tighter than addition: 2 + 3 * 4 is (2 + 3) * 4 = 20. Dividing by
// zero leaves the left side as it is, so 7 / 0 is 7, and a remainder by zero does the same.
TEST_F(MessageScriptTest, ExpressionsRunLeftToRight) {
  auto m = Open({MakeBlock({{0, Bytes("\x01R") + "2" + Op('+') + "3" + Op('*') + "4"},
                            {1, Bytes("\x01R") + "7" + Op('/') + "0"},
                            {2, Bytes("\x01R") + Param(101) + Op('/') + "%1" + Op('%') + "0"},
                            {3, Param(101) + Op('+') + "1"},
                            {4, Param(213) + Op('-') + "200"}})});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->RunScript(0), 20);
  EXPECT_EQ(m->RunScript(1), 7);
  const LONG n[] = {-9};
  m->SetNumberParams(n, 1);
  EXPECT_EQ(m->RunScript(2), -9);
  // A number parameter writes its own text, which is what the output shows.
  m->SetNumberParams(n, 1);
  EXPECT_STREQ(m->BuildText(3), "-9");
  // A value without text is written unsigned.
  FakeWorld world;
  EngineServices().messageWorld = world;
  // The year is 190, so the result is -10, which as an unsigned 32-bit number is 2^32 - 10 =
  // 4294967286.
  EXPECT_STREQ(m->BuildText(4), "4294967286");
}

TEST_F(MessageScriptTest, ConditionsAndBlocks) {
  auto ifElse = [](const Bytes& cond) {
    return kIf + cond + kOpen + "A" + kClose + kElse + kOpen + "B" + kClose + "!";
  };
  // Skipping has to count opens and closes: if the inner close ended the skip, the false case
  // would give "ZW" instead of "W".
  const Bytes nested = kIf + Param(101) + kOpen + "X" + kIf + "1" + kOpen + "Y" + kClose + "Z" + kClose + "W";
  auto m = Open({MakeBlock({{0, ifElse(Param(101))},
                            {1, ifElse(Param(101) + Rel('}') + "3" + "\x06|" + "0")},
                            {2, nested},
                            {3, kIf + Param(101) + "skipped" + kEnd + "after"}})});
  ASSERT_TRUE(m);
  const LONG one[] = {1};
  const LONG five[] = {5};
  EXPECT_STREQ(m->BuildText(0), "B!");
  m->SetNumberParams(one, 1);
  EXPECT_STREQ(m->BuildText(0), "A!");
  EXPECT_STREQ(m->BuildText(1), "B!");  // 0 >= 3 or 0
  m->SetNumberParams(five, 1);
  EXPECT_STREQ(m->BuildText(1), "A!");
  // The 5 was used up by the text before, so parameter 101 counts as 0 again and the outer
  // condition fails.
  EXPECT_STREQ(m->BuildText(2), "W");  // the nested block is skipped whole
  m->SetNumberParams(one, 1);
  EXPECT_STREQ(m->BuildText(2), "XYZW");
  m->SetNumberParams(one, 1);
  EXPECT_STREQ(m->BuildText(3), "skipped");  // without an open the if rules its section
  m->SetNumberParams(nullptr, 0);
  // A false condition without an open skips to the next end mark and goes on behind it. When the
  // condition is true, as above, that same mark ends the message.
  EXPECT_STREQ(m->BuildText(3), "after");
}

// An else followed at once by an if is one else-if: the chain runs the first
// branch whose condition holds, and a block skipped whole skips the chain.
TEST_F(MessageScriptTest, ElseIfChains) {
  auto is = [](char n) { return Param(101) + Rel('=') + n; };
  // Each branch has its own close, and nothing closes the chain as a whole. Once a branch has run,
  // the reader must pass over the remaining else parts one after another to reach the "!".
  const Bytes chain = kIf + is('1') + kOpen + "A" + kClose + kElse + kIf + is('2') + kOpen + "B" + kClose + kElse +
                      kIf + is('3') + kOpen + "C" + kClose + kElse + kOpen + "D" + kClose + "!";
  // The second number decides on the outer block. When it is 0, the else branches within must be
  // skipped along with the rest: {4, 0} gives "W" and no "D".
  const Bytes inside = kIf + Param(102) + kOpen + "<" + chain + ">" + kClose + "W";
  auto m = Open({MakeBlock({{0, chain}, {1, inside}})});
  ASSERT_TRUE(m);
  const struct {
    LONG first, second;
    const char* chain;
    const char* inside;
  } cases[] = {
      {1, 1, "A!", "<A!>W"}, {2, 1, "B!", "<B!>W"}, {3, 1, "C!", "<C!>W"},
      {4, 1, "D!", "<D!>W"}, {2, 0, "B!", "W"},     {4, 0, "D!", "W"},
  };
  for (const auto& c : cases) {
    const LONG numbers[] = {c.first, c.second};
    m->SetNumberParams(numbers, 2);
    EXPECT_STREQ(m->BuildText(0), c.chain) << c.first;
    m->SetNumberParams(numbers, 2);
    EXPECT_STREQ(m->BuildText(1), c.inside) << c.first << "," << c.second;
  }
}

TEST_F(MessageScriptTest, CallsJumpsReturnsAndSections) {
  // The literal is split after \x01 because C is a hex digit: "\x01C" would be the single byte
  // 0x1C.
  auto m = Open({MakeBlock({{0, "a" +
                                    Bytes("\x01"
                                          "C") +
                                    Id16(1500) + "c"},
                            {1, "x" +
                                    Bytes("\x01"
                                          "J") +
                                    Id16(2) + "never"},
                            {2, "y"},
                            {3, Bytes("\x01R") + Param(101) + Op('*') + "2" + "ignored"},
                            {4, Bytes("\x01S") + Param(101) + "zero" + kEnd + "one" + kEnd + "two"}}),
                 MakeBlock({{500, "b" +
                                      Bytes("\x01"
                                            "C") +
                                      Id16(2) + "b"}})});
  ASSERT_TRUE(m);
  // Message 0 writes a and calls 1500, which writes b and calls 2 for the y. Each return goes on
  // behind its own call, in its own block, adding b and then c.
  EXPECT_STREQ(m->BuildText(0), "abybc");  // nested calls return through block 1
  EXPECT_STREQ(m->BuildText(1), "xy");
  const LONG n[] = {21};
  m->SetNumberParams(n, 1);
  EXPECT_EQ(m->RunScript(3), 42);
  // The number picks a section, counted from 0 and separated by end marks. The last section has no
  // mark in the script because MakeBlock adds it.
  for (LONG i : {0, 1, 2}) {
    m->SetNumberParams(&i, 1);
    EXPECT_STREQ(m->BuildText(4), i == 0 ? "zero" : i == 1 ? "one" : "two");
  }
}

// Zero bytes write nothing, so the output limit can't be what stops message 1007. Its result is
// the error text with the id, and the x is not shown.
TEST_F(MessageScriptTest, RunawayTextsEndWithTheErrorText) {
  auto m = Open({MakeBlock({{17, Bytes("\x01J") + Id16(17) + "!"}}), MakeBlock({{7, Bytes(12000, '\0') + "x"}})});
  ASSERT_TRUE(m);
  EXPECT_STREQ(m->BuildText(1007),
               "‧ErrorCode[1007]‧‧");
  EXPECT_TRUE(m->LastTextFailed());
  // After 1,000 jumps the command is ignored and its id bytes are read on.
  EXPECT_EQ(std::string(m->BuildText(17)), "!");
  EXPECT_FALSE(m->LastTextFailed());
}

TEST_F(MessageScriptTest, ObjectParameters) {
  FakeObject liu(kMsgBushou, 3, "劉備");
  FakeObject guan(kMsgBushou, 4, "Guan");
  FakeObject city(kMsgToshi, 9, "Xu");
  FakeObject dead(kMsgBushou, 5, "Dead", false);
  auto m = Open({MakeBlock({{0, Param(1) + "d" + "-" + Param(61) + "d"},
                            {1, Param(2) + "e"},  // column 1: no text, so the value
                            {2, Param(6) + "!"},  // officer number 5: out of range, 0
                            {3, Param(5) + "d"},
                            {4, Param(1) + "\xF9" + "," + Param(1) + "\xF6"},
                            {5, Param(1)}})});
  ASSERT_TRUE(m);
  SetMessageManagers(m.get(), nullptr);
  EXPECT_STREQ(GetMessageText(0, 2, &liu, &city), "劉備-Xu");
  // Objects are numbered within their own type, so officer 1 and city 1 stay the same whichever is
  // passed first.
  EXPECT_STREQ(GetMessageText(0, 2, &city, &liu), "劉備-Xu");
  EXPECT_STREQ(GetMessageText(1, 2, &liu, &guan), "40");
  EXPECT_STREQ(GetMessageText(2, 0), "0!");
  // An invalid officer is passed over; of seven, the fifth valid one is the last kept.
  EXPECT_STREQ(GetMessageText(3, 7, &dead, &liu, &liu, &liu, &liu, &guan, &liu), "Guan");
  // Passing the none object counts as having no officer 1: asking for its name gives the error
  // text, just as passing no object does below.
  const CMessageObject* none = CMessageManager::GetNoneObject(kMsgBushou);
  EXPECT_STREQ(GetMessageText(0, 2, none, &city),
               "‧ErrorCode[0]‧‧");
  // After a text the parameters are empty again.
  EXPECT_STREQ(GetMessageText(0, 0),
               "‧ErrorCode[0]‧‧");
  FakeWorld world;
  EngineServices().messageWorld = world;
  // 0xF9 asks the world for gold (4 * 100) and 0xF6 whether the officer is female, which the fake
  // answers with 1.
  EXPECT_STREQ(GetMessageText(4, 1, &guan), "400,1");
  // An object without attribute is a reference, written as a number.
  EXPECT_STRNE(GetMessageText(5, 1, &guan), "");
}

// A message whose own text is a format is completed as it is built: what a
// parameter puts in (a name from a scenario or save file) is copied as it
// stands, whatever '%' it holds; only the message's own conversions take
// the arguments.
TEST_F(MessageScriptTest, CompletionReadsOnlyTheMessagesOwnConversions) {
  // Param(n) + "d": the name of parameter n.
  auto m = Open({MakeBlock({{0, Param(61) + "d\xAA\xBA%s!"},
                            {1, Param(1) + "d:%d>%-4d|%%"},
                            {2, "%s%s%s" + Param(1) + "d"},  // more conversions than arguments
                            {3, Param(1) + "d%"},
                            {4, "%d," + Param(1) + "d%s,%u"}})});
  ASSERT_TRUE(m);
  SetMessageManagers(m.get(), nullptr);
  // These names would be read as conversions if the finished text were scanned. With "%" in
  // message 4 the joined text would hold "%%s", which turns into "%s" and loses the t. The
  // expected result is "7,%t,4294967295".
  for (const std::string name : {"%s%s", "%%%%", "%d%n%s", "100%", "\xA4%", "%", "%-4", "Guan"}) {
    SCOPED_TRACE(name);
    FakeObject city(kMsgToshi, 9, name), officer(kMsgBushou, 3, name);
    EXPECT_EQ(std::string(GetCompletedMessageText({"army"}, 0, 1, &city)), name + "\xAA\xBA" + "army!");
    EXPECT_EQ(std::string(GetCompletedMessageText({40, 5}, 1, 1, &officer)), name + ":40>5   |%");
    EXPECT_EQ(std::string(GetCompletedMessageText({"a"}, 2, 1, &officer)), "a" + name);
    EXPECT_EQ(std::string(GetCompletedMessageText({}, 3, 1, &officer)), name + "%");
    // By kind: each %s the next text, each %d or %u the next number.
    EXPECT_EQ(std::string(GetCompletedMessageText({MessageArg::ByKind(), 7, "t", -1}, 4, 1, &officer)),
              "7," + name + "t,4294967295");
  }
  // Built without completion, the text keeps its conversions as they are.
  FakeObject plain(kMsgBushou, 3, "Liu");
  EXPECT_STREQ(GetMessageText(1, 1, &plain), "Liu:%d>%-4d|%%");
}

TEST_F(MessageScriptTest, ScriptFunctionsAndAssignment) {
  FakeObject a(kMsgBushou, 3), b(kMsgBushou, 4), city(kMsgToshi, 1);
  auto m = Open({MakeBlock({
      {0, Param(213)},                        // year
      {1, Param(205) + Param(1) + Param(2)},  // siblings
      {2, Param(205) + Param(2) + Param(1)},
      {3, Param(218) + Param(61) + "," + Param(218) + Param(62)},  // city set?
      {4, Bytes("\x01M") + Param(3) + Param(1) + Param(3) + "e"},  // officer 3 = officer 1
      {5, Bytes("\x01M") + Param(3) + "77" + Param(3) + "e"},      // a number is no officer
      {6, Param(205) + Param(1) + Param(9)},                       // argument number 8
  })});
  ASSERT_TRUE(m);
  FakeWorld world;
  EngineServices().messageWorld = world;
  SetMessageManagers(m.get(), nullptr);
  EXPECT_STREQ(GetMessageText(0, 0), "190");
  EXPECT_STREQ(GetMessageText(1, 2, &a, &b), "1");
  EXPECT_STREQ(GetMessageText(2, 2, &a, &b), "0");
  // One city was passed, so code 61 is set and 62 is not. Testing for a missing object is no
  // error, unlike reading its name.
  EXPECT_STREQ(GetMessageText(3, 1, &city), "1,0");
  EXPECT_STREQ(GetMessageText(4, 1, &a), "30");
  EXPECT_STREQ(GetMessageText(5, 1, &a),
               "‧ErrorCode[5]‧‧");
  EXPECT_STREQ(GetMessageText(6, 2, &a, &b),
               "‧ErrorCode[6]‧‧");
}

TEST_F(MessageScriptTest, OfficerLinesAndMissingManagers) {
  auto m = Open({MakeBlock({{0, "general"}})});
  ASSERT_TRUE(m);
  EXPECT_STREQ(GetMessageText(0, 0), "");  // no manager yet
  SetMessageManagers(m.get(), nullptr);
  EXPECT_STREQ(GetMessageText(0, 0), "general");
  // The top bit of the id picks the second manager, which isn't set yet. The lookup doesn't fall
  // back to the first one.
  EXPECT_STREQ(GetMessageText(0x80000000u, 0), "");
  SetMessageManagers(nullptr, m.get());
  EXPECT_STREQ(GetMessageText(0x80000000u, 0), "general");
}

TEST_F(MessageScriptTest, BadFilesAreRefused) {
  // Block 0 larger than the block area.
  EXPECT_FALSE(Open({MakeBlock({{0, Bytes(6000, 'a')}})}));
  EXPECT_EQ(g_lastAlert,
            "無法打開訊息檔案。");
  // Counts and offsets outside their block make the message unknown.
  Bytes badCount = MakeBlock({{0, "ok"}});
  // Raises the count from 1 to 80 without more table behind it. Index 40 is now below the count,
  // but its offset would stand at byte 82 of a 12-byte block.
  badCount[0] = '\x50';
  Bytes badOffset = MakeBlock({{0, "ok"}, {1, "fine"}});
  // Byte 4 is the low byte of message 1's offset, which becomes 127 in a block of 21 bytes.
  badOffset[4] = '\x7F';
  // The last block is below 0x10000 bytes but above the 60,041 left after taking off 5,495. Open
  // still succeeds, and asking for a text from that block gives an empty one.
  auto m = Open({MakeBlock({{0, "ok"}}), badCount, badOffset, MakeBlock({{0, Bytes(61000, 'a')}})});
  ASSERT_TRUE(m);
  EXPECT_STREQ(m->BuildText(1000), "ok");
  EXPECT_STREQ(m->BuildText(1040), "");
  EXPECT_STREQ(m->BuildText(2000), "ok");
  EXPECT_STREQ(m->BuildText(2001), "");
  EXPECT_STREQ(m->BuildText(3000), "");  // too large for the block area
  EXPECT_STREQ(m->BuildText(0), "ok");
  CMessageManager unnamed("");
  EXPECT_FALSE(unnamed.Open(0, 5495, 0x10000));
  EXPECT_STREQ(unnamed.BuildText(0), "");
}

// A damaged archive is refused when opened, by name and reason, rather than
// giving error texts or garbled ones later.
TEST_F(MessageScriptTest, ADamagedArchiveIsRefusedByNameWhenOpened) {
  const std::vector<Bytes> blocks = {MakeBlock({{0, "zero"}}), MakeBlock({{0, "one"}}), MakeBlock({{0, "two"}})};
  // Three blocks put the end of the table at 312. Block 0 packs to 11 bytes, so row 1 points to
  // 323 (0x143), and writing 0x10 over the low byte makes that 272, before the table's end. Adding
  // 40 raises block 1's unpacked size from 13 to 53 while its data stays the same.
  const struct {
    const char* what;
    void (*spoil)(std::vector<unsigned char>&);
    const char* reason;
  } cases[] = {
      {"the file cut inside the dictionary", [](std::vector<unsigned char>& b) { b.resize(200); }, "too short"},
      {"block 1's data placed before the table's end", [](std::vector<unsigned char>& b) { b[280 + 12 + 3] = 0x10; },
       "outside the file"},
      {"block 2's data cut short", [](std::vector<unsigned char>& b) { b.resize(b.size() - 4); }, "block 2"},
      {"block 1 claiming more than its data", [](std::vector<unsigned char>& b) { b[276 + 12 + 3] += 40; }, "block 1"},
  };
  for (const auto& c : cases) {
    auto bytes = MakeArchive(blocks);
    c.spoil(bytes);
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Cleared in each round, so an alert left by an earlier case can't satisfy the check below.
    g_lastAlert.clear();
    CMessageManager m(path_.c_str());
    EXPECT_FALSE(m.Open(2, 5495, 0x10000)) << c.what;
    EXPECT_EQ(g_lastAlert, "無法打開訊息檔案。") << c.what;
    EXPECT_NE(m.GetError().find(path_), std::string::npos) << c.what << ": " << m.GetError();
    EXPECT_NE(m.GetError().find(c.reason), std::string::npos) << c.what << ": " << m.GetError();
  }
  // The header is another encoder's business: any 16 bytes there read.
  for (unsigned char fill : {0x00, 0x41, 0xFF}) {
    auto bytes = MakeArchive(blocks);
    std::fill(bytes.begin(), bytes.begin() + 16, fill);
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    CMessageManager m(path_.c_str());
    ASSERT_TRUE(m.Open(2, 5495, 0x10000)) << int{fill} << ": " << m.GetError();
    EXPECT_STREQ(m.BuildText(2000), "two") << int{fill};
  }
  // Blocks past the highest the game reads are not its concern.
  auto bytes = MakeArchive(blocks);
  bytes.resize(bytes.size() - 4);
  std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  CMessageManager first(path_.c_str());
  EXPECT_TRUE(first.Open(1, 5495, 0x10000));
}

TEST_F(MessageScriptTest, StartUpOpensBothFilesOrNeither) {
  // Static because the write lambda has no captures and still uses it. It is assigned separately,
  // since an initialiser would run only once per process.
  static fs::path dir;
  dir = fs::temp_directory_path() / ("tavo_msgstart_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const CGameFilesTwin files(dir);
  auto write = [](const char* name, const std::vector<Bytes>& blocks) {
    const auto bytes = MakeArchive(blocks);
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  std::vector<std::string> alerts;
  static std::vector<std::string>* seen;
  seen = &alerts;
  alerts_.message = [](const char* text) { seen->push_back(text); };
  std::unique_ptr<CMessageManager> general, lines;

  EXPECT_FALSE(CreateMessageManagers(general, lines));
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1],
            "初期化訊息管理失敗。");
  write("M_Msg.gd", {MakeBlock({{0, "g"}})});
  alerts.clear();
  // The first file opens now and the second is missing, so what was opened has to be given up
  // again, or general would be left set after a failed start.
  EXPECT_FALSE(CreateMessageManagers(general, lines));
  EXPECT_FALSE(general);
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1],
            "初期化武將訊息管理失敗。");
  // Two empty blocks put the line in block 2, so index 1 there is id 2001. The top bit then takes
  // it from the second manager.
  write("M_BFile.gd", {MakeBlock({}), MakeBlock({}), MakeBlock({{1, "line"}})});
  ASSERT_TRUE(CreateMessageManagers(general, lines));
  SetMessageManagers(general.get(), lines.get());
  EXPECT_STREQ(GetMessageText(0, 0), "g");
  EXPECT_STREQ(GetMessageText(0x80000000u | 2001, 0), "line");
  fs::remove_all(dir);
}

}  // namespace
