#pragma once
// The battle-setup script of a campaign battle: a text of command lines
// ("SetButai(271,0)") or the same script compiled to bytecode headed by the
// magic "SENJUTSUMAPDATA". Text is tokenised, parsed by a shift-reduce
// parser into a tree and turned into bytecode; running bytecode calls one
// handler per command on the record that derives from this class.
//
// Bytecode: the 16-byte magic, then per command the opcode, the argument
// count n and n arguments of 16 bits (high byte first), then 255, 0.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CSenjutsuMapData;

constexpr std::size_t kSenjutsuMagicBytes = 16;
// The 15 letters and the zero byte that ends them.
extern const std::uint8_t kSenjutsuMagic[kSenjutsuMagicBytes];
constexpr int kSenjutsuCommandCount = 48;
constexpr int kSenjutsuUnknownOpcode = 49;
constexpr int kSenjutsuEndOpcode = 255;
// Scripts are a few kilobytes; a larger file is refused before the parser
// sizes its pools from it.
constexpr std::size_t kSenjutsuMaxFileBytes = 256 * 1024;

enum SenjutsuNodeKind {
  kSenjutsuInvalid = 0,
  kSenjutsuEnd = 1,
  kSenjutsuBreak = 2,
  kSenjutsuOpen = 3,
  kSenjutsuClose = 4,
  kSenjutsuComment = 5,
  kSenjutsuComma = 6,
  kSenjutsuSpace = 7,
  kSenjutsuNumber = 8,
  kSenjutsuName = 9,
  kSenjutsuValue = 10,
  kSenjutsuArguments = 11,
  kSenjutsuCommand = 12,
  kSenjutsuList = 13,
};

struct CSenjutsuScriptNode {
  int kind = 0;
  CSenjutsuScriptNode* left = nullptr;
  CSenjutsuScriptNode* right = nullptr;
  const std::uint8_t* text = nullptr;  // a name's bytes in the text buffer
  std::uint32_t value = 0;             // a number's value or a name's length
};

// A handler gets the argument count and the argument bytes; true when it
// changed the record.
using SenjutsuHandler = bool (CSenjutsuMapData::*)(int count, const std::uint8_t* args);
struct SenjutsuCommandRow {
  const char* name;
  SenjutsuHandler handler;
};
// Rows 0-47 (the opcode is the row), ended by a row without a name.
extern const SenjutsuCommandRow SenjutsuCommandTable[kSenjutsuCommandCount + 1];

class CSenjutsuScript {
 public:
  CSenjutsuScript() = default;
  virtual ~CSenjutsuScript() = default;
  CSenjutsuScript(const CSenjutsuScript&) = delete;
  CSenjutsuScript& operator=(const CSenjutsuScript&) = delete;

  // Reads the file and runs it: bytecode directly, text compiled first.
  // False when the file cannot be read or the text does not parse.
  bool LoadAndRun(const char* fileName);
  // Compiles the text file into the bytecode file without running it. False
  // when the text cannot be read, does not parse or the bytecode cannot be
  // written (the old bytecode file then stays as it was); `reason` then
  // says which.
  bool Compile(const char* compiledName, const char* textName, std::string* reason = nullptr);
  // The whole file into the text buffer; false when it cannot be opened,
  // a read fails, it is larger than kSenjutsuMaxFileBytes or comes short.
  bool ReadFile(const char* name);
  const std::vector<std::uint8_t>& GetBuffer() const { return m_text; }

  // The text in memory to bytecode; false on a syntax error.
  bool CompileText(const std::uint8_t* text, std::size_t length, std::vector<std::uint8_t>& out);
  static bool IsSenjutsuMapData(const std::uint8_t* bytes, std::size_t length);
  // Runs commands from offset 16 until the end opcode or the end of the data
  // (a command cut short by the end runs nothing); the offset reached,
  // counting the end opcode and its zero byte.
  std::size_t Run(const std::uint8_t* bytes, std::size_t length);
  // One command: 2 + 2n, or 0 when the data ends inside it (nothing runs).
  std::size_t RunCommand(const std::uint8_t* bytes, std::size_t length);
  // The opcode of a command name (exact bytes); 49 for none.
  static int LookupCommand(const std::uint8_t* name, std::size_t length);

 protected:
  // Calls the handler of an opcode 0-47 on the record; the bare engine has
  // none.
  virtual bool RunHandler(int /*opcode*/, int /*count*/, const std::uint8_t* /*args*/) { return false; }

 private:
  struct StackEntry {
    int state;
    CSenjutsuScriptNode* node;
  };
  CSenjutsuScriptNode* NewNode(int kind);
  CSenjutsuScriptNode* NextToken();
  CSenjutsuScriptNode* Parse();
  static bool Emit(const CSenjutsuScriptNode* list, std::vector<std::uint8_t>& out);
  void Release();

  std::vector<std::uint8_t> m_text;
  std::size_t m_pos = 0;
  std::vector<StackEntry> m_stack;
  std::deque<CSenjutsuScriptNode> m_nodes;
  std::size_t m_nodeCapacity = 0;
};
