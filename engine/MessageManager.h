#pragma once
// CMessageManager: the message interpreter with the parameters that texts
// refer to: up to five objects of each of nine kinds, five texts, five
// numbers, and the script functions that ask the game. GetMessageText is the
// one way the program turns a message id and its parameters into text.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/MessageObject.h"
#include "engine/MessageScript.h"

class CMessageManager : public CMessageScript {
 public:
  static constexpr int kSlots = 5;

  explicit CMessageManager(const char* fileName);
  ~CMessageManager() override;

  BOOL Open(int highestBlock, LONG blockArea, LONG bufferSize) {
    return CMessageScript::Open(highestBlock, blockArea, bufferSize);
  }

  // Slot i takes object i when i < count and it passes its kind's validity
  // test; else the kind's none object.
  void SetParams(int typeCode, const CMessageObject* const* objects, int count);
  template <class T>
  void SetBushouParams(T* const* objects, int count) {
    SetTyped(kMsgBushou, objects, count);
  }
  template <class T>
  void SetShuuParams(T* const* objects, int count) {
    SetTyped(kMsgShuu, objects, count);
  }
  template <class T>
  void SetKouteiParams(T* const* objects, int count) {
    SetTyped(kMsgKoutei, objects, count);
  }
  template <class T>
  void SetItemParams(T* const* objects, int count) {
    SetTyped(kMsgItem, objects, count);
  }
  template <class T>
  void SetKunshuParams(T* const* objects, int count) {
    SetTyped(kMsgKunshu, objects, count);
  }
  template <class T>
  void SetShougunParams(T* const* objects, int count) {
    SetTyped(kMsgShougun, objects, count);
  }
  template <class T>
  void SetToshiParams(T* const* objects, int count) {
    SetTyped(kMsgToshi, objects, count);
  }
  template <class T>
  void SetKaniParams(T* const* objects, int count) {
    SetTyped(kMsgKani, objects, count);
  }
  template <class T>
  void SetSenjouParams(T* const* objects, int count) {
    SetTyped(kMsgSenjou, objects, count);
  }
  void SetStringParams(const char* const* texts, int count);
  void SetNumberParams(const LONG* values, int count);

  // Sorts the objects into the slots of their kinds, then builds the text.
  const char* GetText(DWORD id, int count, const CMessageObject* const* objects);

  // The none object of a kind: the world's, or the message layer's own.
  static const CMessageObject* GetNoneObject(int typeCode);

  LONG RunScript(DWORD id) override;

 protected:
  void ResetParams() override;
  void AssignParam() override;
  LONG ReadOperand(char* text) override;

 private:
  template <class T>
  void SetTyped(int typeCode, T* const* objects, int count) {
    const CMessageObject* list[kSlots] = {};
    const int n = std::clamp(count, 0, kSlots);
    for (int i = 0; i < n; ++i) list[i] = objects ? objects[i] : nullptr;
    SetParams(typeCode, list, n);
  }

  LONG Parameter(BYTE code, char* text);
  LONG ObjectOperand(int typeCode, int number, char* text);
  const CMessageObject* ObjectArgument(int typeCode);
  LONG ScriptFunction(int n);
  LONG Reference(const CMessageObject* object);
  const CMessageObject* Dereference(LONG value, int typeCode) const;

  const CMessageObject* objects_[kMsgObjectTypes][kSlots] = {};
  const char* texts_[kSlots] = {};
  LONG numbers_[kSlots] = {};
  // Objects handed to expressions as values, by index (reset with the params).
  std::vector<const CMessageObject*> references_;
};

// The two message files: general texts and the officers' own lines.
constexpr const char* kMessageFileName = "M_Msg.gd";
constexpr int kMessageHighestBlock = 51;
constexpr const char* kBushouMessageFileName = "M_BFile.gd";
constexpr int kBushouMessageHighestBlock = 11;
constexpr LONG kMessageBlockArea = 5495;
constexpr LONG kMessageBufferSize = 0x10000;

// The start-up step of the message files: makes and opens both managers.
// A failure is shown through the message-script alert as "%s失敗。" with the
// step's name, both managers are deleted and false is returned.
bool CreateMessageManagers(std::unique_ptr<CMessageManager>& general, std::unique_ptr<CMessageManager>& officerLines,
                           std::string* reason = nullptr);

// The application's two managers, installed at start-up.
void SetMessageManagers(CMessageManager* general, CMessageManager* officerLines);
CMessageManager* GetMessageManager();
CMessageManager* GetBushouMessageManager();

// Bit 31 of the id chooses the officer-line file. Without that manager the
// shared empty text. The text stays valid until the next text of the same
// manager.
const char* GetMessageTextList(DWORD id, int count, const CMessageObject* const* objects);
const char* GetMessageTextExList(const char* const* texts, const LONG* numbers, DWORD id, int count,
                                 const CMessageObject* const* objects);

// The same, the conversions of the message's own text (%s, %d …) completed
// from args; a name or text that a parameter puts in is never read as one.
const char* GetCompletedMessageTextList(const char* const* texts, const LONG* numbers, DWORD id, int count,
                                        const CMessageObject* const* objects, std::span<const MessageArg> args);

template <class... T>
const char* GetCompletedMessageText(std::initializer_list<MessageArg> args, DWORD id, int count, T*... objects) {
  const CMessageObject* list[] = {objects..., nullptr};
  return GetCompletedMessageTextList(nullptr, nullptr, id, std::min<int>(count, sizeof...(T)), list,
                                     std::span<const MessageArg>(args.begin(), args.size()));
}

template <class... T>
const char* GetMessageText(DWORD id, int count, T*... objects) {
  const CMessageObject* list[] = {objects..., nullptr};
  return GetMessageTextList(id, std::min<int>(count, sizeof...(T)), list);
}

// Text parameter 0 is the given text.
template <class... T>
const char* GetMessageTextS(const char* text, DWORD id, int count, T*... objects) {
  const char* texts[CMessageManager::kSlots] = {text, nullptr, nullptr, nullptr, nullptr};
  const CMessageObject* list[] = {objects..., nullptr};
  return GetMessageTextExList(texts, nullptr, id, std::min<int>(count, sizeof...(T)), list);
}

// Five texts and/or five numbers (either may be null).
template <class... T>
const char* GetMessageTextEx(const char* const* texts, const LONG* numbers, DWORD id, int count, T*... objects) {
  const CMessageObject* list[] = {objects..., nullptr};
  return GetMessageTextExList(texts, numbers, id, std::min<int>(count, sizeof...(T)), list);
}
