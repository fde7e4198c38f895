#pragma once
// CMessageScript: the interpreter of the message files. Each numbered text is
// a small program of text bytes and control codes (parameters, conditions,
// calls, jumps). The file is an archive whose entry k is message block k;
// block 0 stays in memory at the start of one heap buffer and any other block
// is unpacked into the block area behind it when one of its messages is
// needed. A text is at most 1,022 bytes.
//
// Every offset, count and block read from the file is checked against the
// block it belongs to; a bad one makes the message unknown. Loops are bounded
// and end the text with the error text.
#include <memory>
#include <string>

#include "engine/HeapBuffer.h"
#include "engine/MessageFormat.h"
#include "engine/PackedFile.h"
#include "platform/win/Types.h"

// Shows one of Open's failure texts through the engine's alerts (the
// application's message box).
void ReportMessageScriptFailure(const char* text);

class CMessageScript {
 public:
  static constexpr int kOutputSize = 1024;
  static constexpr int kOutputLimit = 1022;
  static constexpr int kTextBufferSize = 64;  // operand texts hold at most 63 bytes
  static constexpr int kStackSize = 128;
  static constexpr int kLoopLimit = 9999;
  static constexpr int kMaxCalls = 1000;
  static constexpr DWORD kEndOfText = 0xFFFF;

  CMessageScript();
  CMessageScript(const CMessageScript&) = delete;
  CMessageScript& operator=(const CMessageScript&) = delete;
  virtual ~CMessageScript();

  // FALSE when a name is already set (the first one stays).
  BOOL SetFileName(const char* name);
  // Why the last Open failed: the file and the reason.
  const std::string& GetError() const { return error_; }
  BOOL Open(int highestBlock, LONG blockArea, LONG bufferSize);
  void Close();
  bool IsOpen() const { return output_ != nullptr; }

  // The text of message id (low 16 bits); valid until the next text of this
  // object. Before Open: the shared empty text.
  const char* BuildText(DWORD id);
  // The next BuildText completes the conversions of the message's own text
  // (%s, %d …) from args, which must live until then. What a parameter
  // puts in (a name, a text) is copied as it stands, so a '%' in a name
  // from a file is never read as a conversion.
  void SetCompletion(const MessageArg* args, std::size_t count);
  // Whether the last BuildText ended in the error text.
  bool LastTextFailed() const { return textFailed_; }
  // TRUE when the file holds message id (low 16 bits).
  BOOL HasMessage(DWORD id);
  // Runs message id for its result register (command R).
  virtual LONG RunScript(DWORD id);

  // The shared empty text.
  static const char* EmptyText();

 protected:
  virtual void ResetParams() = 0;
  virtual void OnHookF() {}
  virtual void AssignParam() {}
  // Reads one operand of an expression; text is null or a kTextBufferSize buffer.
  virtual LONG ReadOperand(char* text) = 0;

  // For the operands of derived classes.
  BYTE ReadByte();
  void PutBack() { --pos_; }
  LONG ReadExpression(char* text);
  LONG ReadDecimal(BYTE first);
  [[noreturn]] static void RaiseError(const char* text);
  static void CopyText(char* buffer, const char* text);

 private:
  enum Structure { kNone = -1, kIf = 4, kEnd = 5, kOpen = 6, kClose = 7, kElse = 8, kElseIf = 9 };

  bool LoadArea(int block);
  bool FindMessage(DWORD id);
  void Run();
  void Step();
  void Put(BYTE b);
  void Complete();
  void Command();
  void Push(DWORD v);
  DWORD Pop();
  void Return();
  int RawStructure();
  int ReadStructure();
  void StructureInFlow();
  int NextStructure();
  // True when it stopped at an else-if, whose condition follows.
  bool SkipBlock(bool stopAtElse);
  void EnterCondition();
  void SkipSection();
  bool ReadComparison();
  bool ReadCondition();

  std::string fileName_;

  std::string error_;
  bool textFailed_ = false;
  CPackedFile file_;
  CHeapBuffer heap_;
  const BYTE* code_ = nullptr;  // the heap buffer's bytes
  std::unique_ptr<char[]> output_;
  std::unique_ptr<DWORD[]> stack_;
  char* cursor_ = nullptr;
  LONG result_ = 0;
  DWORD count_ = 0;
  int depth_ = 0;  // entries on the stack
  int areaBlock_ = 0;
  int calls_ = 0;
  int jumps_ = 0;
  int blockDepth_ = 0;
  int highestBlock_ = 0;
  LONG blockArea_ = 0;
  LONG bufferSize_ = 0;
  LONG block0Size_ = 0;
  LONG areaSize_ = 0;
  DWORD pos_ = 0;
  bool singleByte_ = false;
  bool stop_ = false;
  bool finished_ = false;
  bool lookingAhead_ = false;
  bool completing_ = false;
  MessageArgCursor completion_{nullptr, 0};
};
