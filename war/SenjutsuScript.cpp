/*
 * Loads a battle script, either compiled or as text, and runs its commands through the handlers of
 * the derived class. Text goes through three steps: NextToken cuts it into tokens, Parse builds a
 * tree from them, and Emit writes the tree as bytecode. Run then walks the bytecode, one
 * RunCommand at a time. The steps share m_text, m_pos and the node pool, so one object handles one
 * script at a time. Name tokens point into m_text, which must stay unchanged until Emit is done.
 */
#include "war/SenjutsuScript.h"

#include <cstring>

#include "engine/GameFile.h"

// The closing zero is part of the mark and is compared too.
const std::uint8_t kSenjutsuMagic[kSenjutsuMagicBytes] = {'S', 'E', 'N', 'J', 'U', 'T', 'S', 'U',
                                                          'M', 'A', 'P', 'D', 'A', 'T', 'A', 0};

namespace {
bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
// The first byte of a two-byte character; the byte after it is accepted whatever it is.
bool IsLead(std::uint8_t c) { return c >= 0xA1 && c <= 0xFE; }
bool EndsCommand(int kind) { return kind == kSenjutsuEnd || kind == kSenjutsuBreak; }
bool EndsValue(int kind) { return kind == kSenjutsuClose || kind == kSenjutsuComma; }
}  // namespace

// --- Files.

bool CSenjutsuScript::ReadFile(const char* name) {
  m_text.clear();
  m_pos = 0;
  if (!name) return false;
  CGameFile file;
  if (!file.Open(name, CGameFile::modeRead)) return false;
  const DWORD length = file.GetLength();
  // The size is tested before memory is set aside for it.
  if (length > kSenjutsuMaxFileBytes) return false;
  m_text.resize(length);
  // An empty file counts as read. It fails later, when the compiler finds no command in it.
  const UINT got = length ? file.ReadBytes(m_text.data(), static_cast<UINT>(length)) : 0;
  if (got != length || file.HasError()) {
    m_text.clear();
    return false;
  }
  return true;
}

// The first bytes, not the file's name, decide whether it is bytecode or text. For bytecode the
// answer is true once the file was read, even if the run stops early or handlers refuse their
// arguments.
bool CSenjutsuScript::LoadAndRun(const char* fileName) {
  if (!ReadFile(fileName)) return false;
  bool ok = true;
  if (IsSenjutsuMapData(m_text.data(), m_text.size())) {
    Run(m_text.data(), m_text.size());
  } else {
    std::vector<std::uint8_t> code;
    ok = CompileText(m_text.data(), m_text.size(), code);
    // Runs only after the whole text compiled, so a syntax error on the last line leaves the
    // set-up untouched.
    if (ok) Run(code.data(), code.size());
  }
  Release();
  m_text.clear();
  m_text.shrink_to_fit();
  return ok;
}

// The text is read and compiled before the output is opened, so a text that does not parse leaves
// the compiled file alone. The reason is written only on failure.
bool CSenjutsuScript::Compile(const char* compiledName, const char* textName, std::string* reason) {
  const auto fail = [&](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  if (!compiledName) return fail("no compiled file named");
  if (!ReadFile(textName)) return fail(std::string("cannot read ") + (textName ? textName : "the text"));
  std::vector<std::uint8_t> code;
  const bool parsed = CompileText(m_text.data(), m_text.size(), code);
  Release();
  m_text.clear();
  if (!parsed) return fail(std::string(textName) + " does not parse");
  // The file is written beside and renamed over the old one, so a failed
  // write leaves the old bytecode whole. A write that failed is answered as a
  // failure: the caller would otherwise load the old (or no) bytecode file as
  // if it were the text just compiled.
  CGameFile out;
  if (out.Open(compiledName, CGameFile::modeWrite | CGameFile::modeCreate)) {
    out.WriteBytes(code.data(), static_cast<UINT>(code.size()));
    if (out.Close()) return true;
  }
  const std::string error = out.GetErrorText();
  return fail(std::string("cannot write ") + compiledName + (error.empty() ? "" : ": " + error));
}

// --- Compiler.

CSenjutsuScriptNode* CSenjutsuScript::NewNode(int kind) {
  // Null here makes Parse give up. The tree links nodes by address, so m_nodes must not move
  // earlier nodes as it grows.
  if (m_nodes.size() >= m_nodeCapacity) return nullptr;
  m_nodes.emplace_back();
  m_nodes.back().kind = kind;
  return &m_nodes.back();
}

CSenjutsuScriptNode* CSenjutsuScript::NextToken() {
  const std::size_t n = m_text.size();
  const std::uint8_t* t = m_text.data();
  for (;;) {
    if (m_pos >= n) return NewNode(kSenjutsuEnd);
    const std::uint8_t c = t[m_pos];
    // CR and LF together make one break; a lone CR falls through to the invalid token.
    if (c == '\n' || (c == '\r' && m_pos + 1 < n && t[m_pos + 1] == '\n')) {
      m_pos += c == '\n' ? 1 : 2;
      return NewNode(kSenjutsuBreak);
    }
    if (c == '(' || c == ')' || c == ',') {
      ++m_pos;
      return NewNode(c == '(' ? kSenjutsuOpen : c == ')' ? kSenjutsuClose : kSenjutsuComma);
    }
    if (c == '/' && m_pos + 1 < n) {
      // The byte after the slash is taken unseen; the comment then runs to
      // and swallows the next line feed.
      m_pos += 2;
      while (m_pos < n && t[m_pos] != '\n') ++m_pos;
      // With the line feed gone there is no break token. A comment on a line of its own vanishes
      // whole, while one behind a command also takes the break that would end that command.
      if (m_pos < n) ++m_pos;
      continue;
    }
    if (c == ' ' || c == '\t') {
      while (m_pos < n && (t[m_pos] == ' ' || t[m_pos] == '\t')) ++m_pos;
      continue;
    }
    if (IsDigit(c)) {
      std::uint32_t value = 0;  // wraps: no sign, no overflow test
      while (m_pos < n && IsDigit(t[m_pos])) value = value * 10u + static_cast<std::uint32_t>(t[m_pos++] - '0');
      CSenjutsuScriptNode* node = NewNode(kSenjutsuNumber);
      if (node) node->value = value;
      return node;
    }
    if (IsLetter(c) || (IsLead(c) && m_pos + 1 < n)) {
      const std::size_t start = m_pos;
      for (;;) {
        if (m_pos < n && (IsLetter(t[m_pos]) || IsDigit(t[m_pos])))
          ++m_pos;
        else if (m_pos + 1 < n && IsLead(t[m_pos]))
          m_pos += 2;
        else
          break;
      }
      CSenjutsuScriptNode* node = NewNode(kSenjutsuName);
      if (node) {
        // The name is not copied and has no closing zero; its length travels in value.
        node->text = t + start;
        node->value = static_cast<std::uint32_t>(m_pos - start);
      }
      return node;
    }
    // A lone CR, a lead byte with nothing after it, any other byte.
    ++m_pos;
    return NewNode(kSenjutsuInvalid);
  }
}

// A shift-reduce parser: commands are separated by exactly one break, and each is a name with one
// or more values in brackets. For F(7) the stack goes through states 0, 3, 6 and 10; the 7 becomes
// a value, then an argument list, and after the closing bracket a command and a list. A blank line
// or an empty pair of brackets matches no state and fails.
CSenjutsuScriptNode* CSenjutsuScript::Parse() {
  m_stack.clear();
  m_stack.push_back({0, nullptr});
  CSenjutsuScriptNode* look = NextToken();
  CSenjutsuScriptNode* reduced = nullptr;
  const auto push = [&](int state, CSenjutsuScriptNode* node) { m_stack.push_back({state, node}); };
  // The token is pushed before the next one is read, so look is always the first token not yet on
  // the stack.
  const auto shift = [&](int state) {
    push(state, look);
    look = NextToken();
  };
  const auto pop = [&] {
    CSenjutsuScriptNode* node = m_stack.back().node;
    m_stack.pop_back();
    return node;
  };
  // The new node waits in reduced until the state uncovered by the pops takes it. While it waits
  // no token is shifted.
  const auto reduce = [&](int kind, CSenjutsuScriptNode* left, CSenjutsuScriptNode* right) {
    reduced = NewNode(kind);
    if (!reduced) return false;
    reduced->left = left;
    reduced->right = right;
    return true;
  };
  const auto take = [&](int state) {
    push(state, reduced);
    reduced = nullptr;
    return true;
  };
  for (;;) {
    if (!look) return nullptr;  // the node pool is used up
    const int lk = look->kind;
    const int rk = reduced ? reduced->kind : -1;
    // The depth tests below keep the pops from reaching the bottom entry, which has no node.
    const std::size_t depth = m_stack.size();
    bool acted = false;
    switch (m_stack.back().state) {
      case 0:
        if (rk == kSenjutsuCommand)
          acted = take(2);
        else if (rk == kSenjutsuList)
          acted = take(1);
        else if (!reduced && lk == kSenjutsuName)
          shift(3), acted = true;
        break;
      case 1:
        if (!reduced && lk == kSenjutsuBreak) shift(4), acted = true;
        break;
      case 2:
        if (!reduced && EndsCommand(lk)) {
          CSenjutsuScriptNode* command = pop();
          acted = reduce(kSenjutsuList, nullptr, command);
        }
        break;
      case 3:
        if (!reduced && lk == kSenjutsuOpen) shift(6), acted = true;
        break;
      case 4:
        if (rk == kSenjutsuCommand)
          acted = take(5);
        else if (!reduced && lk == kSenjutsuName)
          shift(3), acted = true;
        break;
      case 5:
        if (!reduced && EndsCommand(lk) && depth >= 4) {
          CSenjutsuScriptNode* command = pop();
          pop();
          CSenjutsuScriptNode* list = pop();
          // The list so far goes left and the new command right, so the finished tree starts at
          // the last command.
          acted = reduce(kSenjutsuList, list, command);
        }
        break;
      case 6:
      // State 6 follows the opening bracket, 12 a comma. Both expect a value, but only 6 can take
      // a finished argument list.
      case 12:
        if (rk == kSenjutsuValue)
          acted = take(m_stack.back().state == 6 ? 8 : 13);
        else if (rk == kSenjutsuArguments && m_stack.back().state == 6)
          acted = take(7);
        else if (!reduced && lk == kSenjutsuNumber)
          shift(10), acted = true;
        else if (!reduced && lk == kSenjutsuName)
          shift(9), acted = true;
        break;
      case 7:
        if (!reduced && lk == kSenjutsuClose)
          shift(11), acted = true;
        else if (!reduced && lk == kSenjutsuComma)
          shift(12), acted = true;
        break;
      case 8:
        if (!reduced && EndsValue(lk)) {
          CSenjutsuScriptNode* value = pop();
          acted = reduce(kSenjutsuArguments, nullptr, value);
        }
        break;
      case 9:
      case 10:
        if (!reduced && EndsValue(lk)) {
          CSenjutsuScriptNode* token = pop();
          acted = reduce(kSenjutsuValue, token, nullptr);
        }
        break;
      case 11:
        if (!reduced && EndsCommand(lk) && depth >= 5) {
          pop();
          CSenjutsuScriptNode* args = pop();
          pop();
          CSenjutsuScriptNode* name = pop();
          acted = reduce(kSenjutsuCommand, name, args);
        }
        break;
      case 13:
        if (!reduced && EndsValue(lk) && depth >= 4) {
          CSenjutsuScriptNode* value = pop();
          pop();
          CSenjutsuScriptNode* args = pop();
          acted = reduce(kSenjutsuArguments, args, value);
        }
        break;
      default:
        break;
    }
    // No move left means either the end of a good text or an error; the tests below tell them
    // apart.
    if (!acted) break;
  }
  if (reduced || !look || look->kind != kSenjutsuEnd) return nullptr;
  if (m_stack.back().state == 1) return m_stack.back().node;
  // The text ended with a line break: the break is on top and the list lies just under it.
  if (m_stack.back().state == 4 && m_stack.size() >= 2) return m_stack[m_stack.size() - 2].node;
  return nullptr;
}

bool CSenjutsuScript::Emit(const CSenjutsuScriptNode* list, std::vector<std::uint8_t>& out) {
  // The tree is linked from the last command (and the last argument)
  // backwards; gathered and written in text order.
  std::vector<const CSenjutsuScriptNode*> commands;
  for (const CSenjutsuScriptNode* l = list; l; l = l->left) commands.push_back(l->right);
  out.assign(kSenjutsuMagic, kSenjutsuMagic + kSenjutsuMagicBytes);
  std::vector<std::uint32_t> values;
  for (auto c = commands.rbegin(); c != commands.rend(); ++c) {
    const CSenjutsuScriptNode* name = (*c)->left;
    values.clear();
    for (const CSenjutsuScriptNode* a = (*c)->right; a; a = a->left) {
      const CSenjutsuScriptNode* token = a->right ? a->right->left : nullptr;
      // A name used as an argument is accepted by the parser but written as 0.
      values.push_back(token && token->kind == kSenjutsuNumber ? token->value : 0u);
    }
    // The count is one byte: a longer list could not be read back.
    if (values.size() > 255) return false;
    // An unknown command name does not fail the compile; it is written as kSenjutsuUnknownOpcode
    // with its arguments. SetOffShiki(300) becomes the bytes 10, 1, 0x01, 0x2C.
    out.push_back(static_cast<std::uint8_t>(LookupCommand(name->text, name->value)));
    out.push_back(static_cast<std::uint8_t>(values.size()));
    for (auto v = values.rbegin(); v != values.rend(); ++v) {
      // Only the low 16 bits are kept, high byte first as the handlers read them: 70000 is written
      // as 4464.
      out.push_back(static_cast<std::uint8_t>(*v >> 8));
      out.push_back(static_cast<std::uint8_t>(*v));
    }
  }
  out.push_back(kSenjutsuEndOpcode);
  out.push_back(0);
  return true;
}

bool CSenjutsuScript::CompileText(const std::uint8_t* text, std::size_t length, std::vector<std::uint8_t>& out) {
  out.clear();
  if (length > kSenjutsuMaxFileBytes || (!text && length)) return false;
  // Callers in this class pass m_text itself, which must not be assigned from its own bytes.
  if (text != m_text.data()) m_text.assign(text, text + length);
  m_pos = 0;
  m_nodes.clear();
  // The pool grows with the text: F(7) may use 20 nodes and needs nine, five tokens with the end
  // mark and four reductions.
  m_nodeCapacity = 5 * m_text.size();
  const CSenjutsuScriptNode* tree = Parse();
  const bool ok = tree && Emit(tree, out);
  if (!ok) out.clear();
  // Emit reads the tree, so the nodes are released only now. On failure the output is already
  // empty.
  Release();
  return ok;
}

void CSenjutsuScript::Release() {
  m_stack.clear();
  m_stack.shrink_to_fit();
  m_nodes.clear();
  m_nodes.shrink_to_fit();
  m_nodeCapacity = 0;
}

// --- Interpreter.

bool CSenjutsuScript::IsSenjutsuMapData(const std::uint8_t* bytes, std::size_t length) {
  return bytes && length >= kSenjutsuMagicBytes && std::memcmp(bytes, kSenjutsuMagic, kSenjutsuMagicBytes) == 0;
}

int CSenjutsuScript::LookupCommand(const std::uint8_t* name, std::size_t length) {
  if (!name) return kSenjutsuUnknownOpcode;
  for (int op = 0; op < kSenjutsuCommandCount && SenjutsuCommandTable[op].name; ++op) {
    const char* row = SenjutsuCommandTable[op].name;
    // Lengths are compared first because the name has no closing zero. The match is exact,
    // including upper and lower case.
    if (std::strlen(row) == length && std::memcmp(row, name, length) == 0) return op;
  }
  return kSenjutsuUnknownOpcode;
}

// Answers the bytes used, two plus two for each argument, or 0 when the command is cut short; a
// handler is thus called only with all its arguments present.
std::size_t CSenjutsuScript::RunCommand(const std::uint8_t* bytes, std::size_t length) {
  if (!bytes || length < 2) return 0;
  const int opcode = bytes[0];
  const int count = bytes[1];
  const std::size_t size = 2 + 2 * static_cast<std::size_t>(count);
  if (length < size) return 0;
  // An opcode beyond the table is stepped over by its size. The handler's answer is dropped, so a
  // refused line does not stop the script.
  if (opcode < kSenjutsuCommandCount) RunHandler(opcode, count, bytes + 2);
  return size;
}

std::size_t CSenjutsuScript::Run(const std::uint8_t* bytes, std::size_t length) {
  if (!bytes || length < kSenjutsuMagicBytes) return 0;
  std::size_t at = kSenjutsuMagicBytes;
  while (at < length) {
    // The end mark is normally two bytes, but one standing as the very last byte is accepted too.
    if (bytes[at] == kSenjutsuEndOpcode) return at + (length - at >= 2 ? 2 : 1);
    const std::size_t step = RunCommand(bytes + at, length - at);
    // A cut-off command gives no step; going on would loop at the same place for ever. The offset
    // returned then points at that command.
    if (!step) break;
    at += step;
  }
  return at;
}
