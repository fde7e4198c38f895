#include "engine/MessageScript.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/EngineAlerts.h"
#include "engine/EngineServices.h"

namespace {

constexpr const char* kOpenFailed = "無法打開訊息檔案。";
constexpr const char* kNoMemory = "無法確保記憶體。";
constexpr const char* kNoStack = "無法確保記憶體(stackbuffer)";
constexpr const char* kNoOutput = "無法確保記憶體(stringmessagebuffer)";
constexpr const char* kInfiniteLoop = "無限循環";
constexpr const char* kErrorText = "‧ErrorCode[%d]‧‧";

void Alert(const char* text) { EngineServices().alerts->ShowMessageFailure(text); }

const char g_emptyText[1] = {0};

// Raised inside a run and turned into the error text by BuildText.
struct ScriptError {
  const char* text;
};

}  // namespace

void ReportMessageScriptFailure(const char* text) { Alert(text); }

const char* CMessageScript::EmptyText() { return g_emptyText; }

void CMessageScript::RaiseError(const char* text) { throw ScriptError{text}; }

void CMessageScript::CopyText(char* buffer, const char* text) {
  if (!buffer) return;
  std::size_t n = text ? std::strlen(text) : 0;
  if (n > kTextBufferSize - 1) n = kTextBufferSize - 1;
  if (n) std::memcpy(buffer, text, n);
  buffer[n] = '\0';
}

CMessageScript::CMessageScript() = default;

CMessageScript::~CMessageScript() { Close(); }

BOOL CMessageScript::SetFileName(const char* name) {
  if (!fileName_.empty() || !name || !*name) return FALSE;
  fileName_ = name;
  return TRUE;
}

void CMessageScript::Close() {
  stack_.reset();
  output_.reset();
  cursor_ = nullptr;
  file_.Close();
  heap_.Free();
  code_ = nullptr;
  bufferSize_ = 0;
  block0Size_ = areaSize_ = 0;
}

BOOL CMessageScript::Open(int highestBlock, LONG blockArea, LONG bufferSize) {
  if (fileName_.empty()) return FALSE;
  Close();
  error_.clear();
  // Block 0 must fit before the block area, and the area needs room.
  const bool opened = file_.Open(fileName_.c_str(), CGameFile::modeRead);
  if (!opened || blockArea < 2 || bufferSize <= blockArea + 2 || file_.GetEntryCount() < 1 ||
      file_.GetEntrySize(0) > static_cast<DWORD>(blockArea) || file_.GetEntrySize(0) < 2) {
    error_ = !opened ? file_.GetError() : fileName_ + ": the first block is missing or does not fit";
    file_.Close();
    Alert(kOpenFailed);
    return FALSE;
  }
  // A damaged file is refused by name here rather than found out text by
  // text: its table and dictionary were checked as it opened, and every
  // block the block area can take must unpack whole (one too large stays
  // unknown, as before). The header is not looked at: an archive of any
  // encoder reads, whatever its first 16 bytes hold.
  std::string damage;
  const int lastBlock = std::min(std::clamp(highestBlock, 0, 255), file_.GetEntryCount() - 1);
  const DWORD room = static_cast<DWORD>(bufferSize - blockArea);
  for (int b = 1; damage.empty() && b <= lastBlock; ++b) {
    std::vector<BYTE> bytes;
    if (file_.GetEntrySize(b) <= room && file_.ReadEntry(b, bytes, room) != file_.GetEntrySize(b))
      damage = ": block " + std::to_string(b) + ": " + file_.GetError();
  }
  if (!damage.empty()) {
    error_ = file_.GetFilePath() + damage;
    file_.Close();
    Alert(kOpenFailed);
    return FALSE;
  }
  if (!heap_.Alloc(bufferSize)) {
    file_.Close();
    Alert(kNoMemory);
    return FALSE;
  }
  stack_.reset(new (std::nothrow) DWORD[kStackSize]);
  if (!stack_) {
    Close();
    Alert(kNoStack);
    return FALSE;
  }
  const DWORD size0 = file_.GetEntrySize(0);
  if (file_.ReadEntry(0, heap_.GetPointer(0), static_cast<DWORD>(blockArea)) != size0) {
    error_ = fileName_ + ": block 0: " + file_.GetError();
    Close();
    Alert(kOpenFailed);
    return FALSE;
  }
  block0Size_ = static_cast<LONG>(size0);
  code_ = heap_.GetPointer(0);
  highestBlock_ = highestBlock < 0 ? 0 : (highestBlock > 255 ? 255 : highestBlock);
  blockArea_ = blockArea;
  bufferSize_ = bufferSize;
  areaBlock_ = 0;
  areaSize_ = 0;
  output_.reset(new (std::nothrow) char[kOutputSize]);
  if (!output_) {
    Close();
    Alert(kNoOutput);
    return FALSE;
  }
  std::memset(output_.get(), 0, kOutputSize);
  cursor_ = output_.get();
  ResetParams();
  return TRUE;
}

// Unpacks block b into the block area. A block beyond the highest, missing
// from the file or too large for the area leaves the area empty.
bool CMessageScript::LoadArea(int block) {
  areaBlock_ = block;
  areaSize_ = 0;
  if (block < 1 || block > highestBlock_ || block >= file_.GetEntryCount()) return false;
  const DWORD room = static_cast<DWORD>(bufferSize_ - blockArea_);
  const DWORD size = file_.GetEntrySize(block);
  if (size > room || file_.ReadEntry(block, heap_.GetPointer(blockArea_), room) != size) return false;
  areaSize_ = static_cast<LONG>(size);
  return true;
}

bool CMessageScript::FindMessage(DWORD id) {
  LONG base = 0;
  LONG size = block0Size_;
  DWORD index = id;
  if (id >= 1000) {
    const int block = static_cast<int>(id / 1000);
    if (block > highestBlock_) {
      stop_ = true;
      return false;
    }
    if (block != areaBlock_) LoadArea(block);
    base = blockArea_;
    size = areaSize_;
    index = id % 1000;
  }
  const DWORD count = size >= 2 ? heap_.ReadWordAt(base, FALSE) : 0;
  // The offset table and the message's start must lie inside the block.
  if (index >= count || static_cast<LONG>(4 + 2 * index) > size) {
    stop_ = true;
    return false;
  }
  const DWORD start = heap_.ReadWordAt(base + 2 + static_cast<LONG>(2 * index), FALSE);
  if (static_cast<LONG>(start) >= size) {
    stop_ = true;
    return false;
  }
  pos_ = static_cast<DWORD>(base) + start;
  return true;
}

BYTE CMessageScript::ReadByte() {
  // Beyond the buffer every byte reads as 0, which the interpreter ignores.
  const BYTE b = pos_ < static_cast<DWORD>(bufferSize_) ? code_[pos_] : 0;
  ++pos_;
  return b;
}

void CMessageScript::Put(BYTE b) {
  if (count_ < kOutputLimit) {
    *cursor_++ = static_cast<char>(b);
  } else {
    stop_ = true;
  }
  ++count_;
}

void CMessageScript::SetCompletion(const MessageArg* args, std::size_t count) {
  completing_ = true;
  completion_ = MessageArgCursor(args, count);
}

void CMessageScript::Complete() {
  // The conversion is read from the message's own bytes: six at most
  // ("%-12ls"); a control code or the buffer's end stops it.
  char conversion[8] = {'%'};
  for (DWORD i = 0; i < 6; ++i) {
    const DWORD at = pos_ + i;
    conversion[i + 1] = at < static_cast<DWORD>(bufferSize_) ? static_cast<char>(code_[at]) : '\0';
    if (!conversion[i + 1]) break;
  }
  std::string out;
  pos_ += static_cast<DWORD>(AppendMessageConversion(conversion, out, completion_) - 1);
  for (char c : out) {
    if (stop_) break;
    Put(static_cast<BYTE>(c));
  }
}

void CMessageScript::Push(DWORD v) {
  if (depth_ < kStackSize) stack_[depth_++] = v;
}

DWORD CMessageScript::Pop() { return depth_ > 0 ? stack_[--depth_] : 0; }

void CMessageScript::Run() {
  std::memset(output_.get(), 0, kOutputSize);
  cursor_ = output_.get();
  count_ = 0;
  singleByte_ = false;
  blockDepth_ = 0;
  finished_ = false;
  lookingAhead_ = false;
  Push(kEndOfText);
  for (int steps = 0; !finished_ && !stop_; ++steps) {
    if (steps >= kLoopLimit) RaiseError(kInfiniteLoop);
    Step();
  }
  *cursor_ = '\0';
}

const char* CMessageScript::BuildText(DWORD id) {
  if (!IsOpen()) return EmptyText();
  const DWORD id16 = id & 0xFFFF;
  stop_ = false;
  textFailed_ = false;
  FindMessage(id16);
  depth_ = 0;
  calls_ = 0;
  jumps_ = 0;
  try {
    Run();
  } catch (const ScriptError&) {
    std::snprintf(output_.get(), kOutputSize, kErrorText, static_cast<int>(id16));
    textFailed_ = true;
  }
  completing_ = false;
  completion_ = MessageArgCursor(nullptr, 0);
  ResetParams();
  return output_.get();
}

BOOL CMessageScript::HasMessage(DWORD id) {
  if (!IsOpen()) return FALSE;
  const DWORD savedPos = pos_;
  stop_ = false;
  const bool found = FindMessage(id & 0xFFFF);
  stop_ = false;
  pos_ = savedPos;
  return found ? TRUE : FALSE;
}

LONG CMessageScript::RunScript(DWORD id) {
  if (!IsOpen()) return 0;
  stop_ = false;
  FindMessage(id & 0xFFFF);
  depth_ = 0;
  result_ = 0;  // a script that never reaches R answers 0, not the last script's value
  try {
    Run();
  } catch (const ScriptError&) {
    return 0;
  }
  return result_;
}

void CMessageScript::Step() {
  const BYTE b = ReadByte();
  if (b == '%' && completing_) {
    Complete();
    return;
  }
  if ((b >= 0x20 && b <= 0xA0) || b == 0xFF) {
    Put(b);
    if (b >= 0x81 && b <= 0xA0) Put(ReadByte());  // Big5 lead byte
    return;
  }
  if (b >= 0xA1 && b <= 0xFE) {
    Put(b);
    if (!singleByte_) Put(ReadByte());
    return;
  }
  switch (b) {
    case 1:
      Command();
      break;
    case 2: {
      PutBack();
      char text[kTextBufferSize] = {};
      const LONG value = ReadExpression(text);
      if (text[0]) {
        for (const char* p = text; *p && !stop_; ++p) Put(static_cast<BYTE>(*p));
      } else {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(value));
        for (const char* p = digits; *p; ++p) Put(static_cast<BYTE>(*p));
      }
      break;
    }
    case 5:
      PutBack();
      StructureInFlow();
      break;
    case 8:
    case 9:
    case 10:
      Put(b);
      break;
    case 26:
    case 27: {
      const BYTE e = ReadByte();
      if (e == 'H') singleByte_ = false;
      if (e == 'k') singleByte_ = true;
      break;
    }
    default:
      break;  // ignored
  }
}

void CMessageScript::Command() {
  const BYTE letter = ReadByte();
  switch (letter) {
    case 'C':
    case 'J': {
      int& made = letter == 'C' ? calls_ : jumps_;
      if (++made > kMaxCalls) return;  // the id bytes are read on as bytecode
      const BYTE lo = ReadByte();
      const BYTE hi = ReadByte();
      const DWORD id = static_cast<DWORD>(lo | hi << 8);
      if (letter == 'C') {
        Push(pos_);
        Push(static_cast<DWORD>(areaBlock_));
      }
      FindMessage(id);
      break;
    }
    case 'R':
      result_ = ReadExpression(nullptr);
      Return();
      break;
    case 'S': {
      const LONG n = ReadExpression(nullptr);
      for (LONG i = 0; i < n; ++i) {
        if (i >= kLoopLimit) RaiseError(kInfiniteLoop);
        SkipSection();
      }
      break;
    }
    case 'M':
      AssignParam();
      break;
    case 'F':
      OnHookF();
      break;
    default:
      break;
  }
}

void CMessageScript::Return() {
  const DWORD block = Pop();
  if (block == kEndOfText) {
    finished_ = true;
    return;
  }
  if (block != 0 && static_cast<int>(block) != areaBlock_) {
    if (!LoadArea(static_cast<int>(block))) stop_ = true;
  }
  pos_ = Pop();
}

int CMessageScript::RawStructure() {
  const DWORD save = pos_;
  if (ReadByte() == 5 && ReadByte() == 5) {
    const BYTE k = ReadByte();
    if (k >= kIf && k <= kElseIf) return k;
  }
  pos_ = save;
  return kNone;
}

int CMessageScript::ReadStructure() {
  const int k = RawStructure();
  if (k == kClose && !lookingAhead_) {
    // A close followed by an else is one else, and one followed by an
    // else-if one else-if: a close taken alone would bring the block depth
    // back to 0 after a branch that ran, the else-if would then not skip its
    // block, and its condition and text would be read into the text. The
    // message compiler closes every branch of a chain this way.
    const DWORD save = pos_;
    lookingAhead_ = true;
    const int next = ReadStructure();
    lookingAhead_ = false;
    if (next == kElse || next == kElseIf) return next;
    pos_ = save;
    return kClose;
  }
  if (k == kElse) {
    // An else with an if right after it is one else-if: its condition
    // follows.
    const DWORD save = pos_;
    const int next = RawStructure();
    if (next == kIf) return kElseIf;
    if (next != kOpen && next != kNone) pos_ = save;
    return kElse;
  }
  return k;
}

// The condition of an if or else-if follows the reading position.
void CMessageScript::EnterCondition() {
  for (;;) {
    if (ReadCondition()) {
      ReadStructure();  // the open
      ++blockDepth_;
      return;
    }
    if (ReadStructure() != kOpen) {
      SkipSection();
      return;
    }
    // Stopped at an else-if: the chain goes on with its test.
    if (!SkipBlock(true)) return;
  }
}

void CMessageScript::StructureInFlow() {
  switch (ReadStructure()) {
    case kIf:
      EnterCondition();
      break;
    case kElse:
    case kElseIf:
      if (blockDepth_ > 0) SkipBlock(false);
      break;
    case kOpen:
      break;
    case kClose:
      if (blockDepth_ > 0) --blockDepth_;
      break;
    case kEnd:
      Return();
      break;
    default:
      stop_ = true;
      break;
  }
}

// Moves forward byte by byte to the next structure code and reads it.
int CMessageScript::NextStructure() {
  for (int scanned = 0;; ++scanned) {
    if (scanned >= kLoopLimit) RaiseError(kInfiniteLoop);
    const int k = ReadStructure();
    if (k != kNone) return k;
    ReadByte();
  }
}

bool CMessageScript::SkipBlock(bool stopAtElse) {
  int nesting = 1;
  for (int rounds = 0; nesting > 0; ++rounds) {
    if (rounds >= kLoopLimit) RaiseError(kInfiniteLoop);
    const int k = NextStructure();
    if (k == kElse && nesting == 1 && stopAtElse) {
      ++blockDepth_;
      return false;
    }
    if (k == kElseIf && nesting == 1 && stopAtElse) return true;
    if (k == kIf) {
      if (NextStructure() == kOpen) {
        ++nesting;
      } else {
        SkipSection();
        SkipSection();
      }
    } else if (k == kClose) {
      --nesting;
    }
  }
  return false;
}

void CMessageScript::SkipSection() {
  while (NextStructure() != kEnd) {
  }
}

LONG CMessageScript::ReadDecimal(BYTE first) {
  DWORD value = (first >= '0' && first <= '9') ? static_cast<DWORD>(first - '0') : 0;
  for (int i = 0; i < 10; ++i) {
    const BYTE b = ReadByte();
    if (b < '0' || b > '9') {
      PutBack();
      break;
    }
    value = value * 10 + static_cast<DWORD>(b - '0');
  }
  return static_cast<LONG>(value);
}

LONG CMessageScript::ReadExpression(char* text) {
  LONG value = ReadOperand(text);
  for (int rounds = 0;; ++rounds) {
    if (rounds >= kLoopLimit) RaiseError(kInfiniteLoop);
    if (ReadByte() != 3) {
      PutBack();
      return value;
    }
    const BYTE op = ReadByte();
    const LONG right = ReadOperand(text);
    // 32-bit arithmetic that wraps instead of overflowing.
    const DWORD a = static_cast<DWORD>(value);
    const DWORD b = static_cast<DWORD>(right);
    switch (op) {
      case '+':
        value = static_cast<LONG>(a + b);
        break;
      case '-':
        value = static_cast<LONG>(a - b);
        break;
      case '*':
        value = static_cast<LONG>(a * b);
        break;
      case '/':
        if (right == -1)
          value = static_cast<LONG>(0u - a);
        else if (right != 0)
          value = value / right;
        break;
      case '%':
        if (right == -1)
          value = 0;
        else if (right != 0)
          value = value % right;
        break;
      default:
        break;
    }
  }
}

bool CMessageScript::ReadComparison() {
  const LONG left = ReadExpression(nullptr);
  if (ReadByte() != 4) {
    PutBack();
    return left != 0;
  }
  const BYTE relation = ReadByte();
  const LONG right = ReadExpression(nullptr);
  switch (relation) {
    case '!':
      return left != right;
    case '<':
      return left < right;
    case '=':
      return left == right;
    case '>':
      return left > right;
    case '{':
      return left <= right;
    case '}':
      return left >= right;
    default:
      return false;
  }
}

bool CMessageScript::ReadCondition() {
  bool result = ReadComparison();
  for (int rounds = 0;; ++rounds) {
    if (rounds >= kLoopLimit) RaiseError(kInfiniteLoop);
    if (ReadByte() != 6) {
      PutBack();
      return result;
    }
    const BYTE joiner = ReadByte();
    const bool next = ReadComparison();  // both sides are always evaluated
    if (joiner == '&')
      result = result && next;
    else if (joiner == '|')
      result = result || next;
  }
}
