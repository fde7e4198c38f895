#pragma once
// What a presenter without windows keeps of the calls made on it: one entry
// a call, and the scripted answers its questions take. The headless runs
// and the tests read back what was told through it, so a line told is
// recorded one way wherever it comes from.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/Presenter.h"

// What the recorders of display calls keep: the most recent entries, so a
// long game cannot grow them without end.
constexpr std::size_t kRecordLimit = 4096;
template <class T>
void RecordBounded(std::vector<T>& log, T entry) {
  if (log.size() >= kRecordLimit) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kRecordLimit / 2));
  log.push_back(std::move(entry));
}

// One presented call: its kind ("yesno", "message", "speech", ...), the
// text it showed (none for a call that shows no text, such as a change of
// music), who said it (an officer's id or a speaker's name; empty for
// nobody) and the numbers that went with it.
struct PresentedEntry {
  std::string kind;
  std::optional<std::string> text;
  std::string who = {};
  std::vector<long> numbers = {};
};

// The one written form of an entry: its kind, who said it when someone did,
// its text when it has one and its numbers, joined by '|'
// ("yesno|text", "speech|3|text", "choice|prompt|4", "bgm|18").
std::string FormatPresented(const PresentedEntry& entry);

// A null text as an empty one.
inline std::string PresentedText(const char* text) { return text ? text : ""; }
// Who an officer's entry names: his id, -1 for none.
class CBushou;
std::string PresentedSpeaker(const CBushou* speaker);

class CPresentationRecorder {
 public:
  virtual ~CPresentationRecorder() = default;

  // Keeps the entry, the most recent kRecordLimit at most.
  void Record(PresentedEntry entry);
  // The next scripted number, front first; `fallback` once the numbers
  // are used up.
  int NextAnswer(int fallback);
  // The next scripted text into `text`; false (and `text` untouched) once
  // the texts are used up.
  bool NextText(std::string& text);
  // The choice among `items` the script makes: the item named by the next
  // scripted text when there is one and it names an item, else the next
  // number (`fallback` when none is left); kNothingChosen for an answer
  // outside the items.
  int NextChoice(const std::vector<std::string>& items, int fallback);

  const std::vector<PresentedEntry>& Entries() const { return m_entries; }
  // Every kept entry in its written form, oldest first.
  std::vector<std::string> Lines() const;
  void ClearRecord() { m_entries.clear(); }
  // A new record with nothing scripted.
  void Restart() {
    ClearRecord();
    answers.clear();
    texts.clear();
  }

  // The script: numbers answer questions and lists (1 Yes / OK, 0 No /
  // Cancel, an index into a list); texts answer choices by an item's text
  // and the text of an input that was answered 1.
  std::deque<int> answers;
  std::deque<std::string> texts;

 protected:
  // Every entry as it is recorded, for a view that counts over a whole run
  // what the bounded record forgets.
  virtual void OnRecorded(const PresentedEntry& entry) { (void)entry; }

 private:
  std::vector<PresentedEntry> m_entries;
};

// The presenter's recording twin: each call one entry ("message" text,
// "picture-message" text and picture, "speech" officer and text, "named"
// name, face and text, "yesno" and "okcancel" text, "choice" prompt and count of items, "input" prompt,
// buffer size and most input), the questions answered from the script:
// 1 is Yes / OK and any other number No / Cancel, Yes / OK while it is
// used up, a choice by an item's text or its index
// (the first item while used up), an input by 1 and the next text (Cancel
// while used up).
class CRecordingPresenter : public CPresenter, public CPresentationRecorder {
 public:
  void ShowMessage(const char* text, int waitCode, int imageId, int limit) override;
  void ShowPictureMessage(int picture, const char* text, int waitCode) override;
  void ShowBushouSpeech(CBushou* speaker, const char* text, int waitCode, int placement) override;
  void ShowNamedSpeech(const char* name, int faceImageId, const char* text, int waitCode, int placement) override;
  bool AskYesNo(const char* text) override;
  bool AskOkCancel(const char* text, bool cancelDefault) override;
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override;
  int InputText(const char* prompt, CString& text, int bufferSize, int maxInput) override;

  // The entries of the calls, for a presenter with windows that keeps the
  // record as well.
  static PresentedEntry MessageEntry(const char* text);
  static PresentedEntry PictureMessageEntry(int picture, const char* text);
  static PresentedEntry SpeechEntry(const CBushou* speaker, const char* text, int placement = 0);
  static PresentedEntry NamedEntry(const char* name, int faceImageId, const char* text, int placement = 0);
  static PresentedEntry ChoiceEntry(const char* prompt, const std::vector<std::string>& items);
  static PresentedEntry InputEntry(const char* prompt, int bufferSize, int maxInput);
};
