/*
 * Turns each presenter call into an entry, keeps it in a bounded log and answers questions from
 * two scripted queues, one of numbers and one of texts. A question is recorded first and only then
 * takes its answer, so the log shows what was asked even when the script has run out. The queues
 * are used up from the front, so a script must list its answers in the order the questions come.
 */
#include "world/PresentationRecorder.h"

#include "world/Bushou.h"
#include "world/Presenter.h"

std::string PresentedSpeaker(const CBushou* speaker) { return std::to_string(speaker ? speaker->GetId() : -1); }

// An empty speaker is left out, but a text that is present and empty still adds its bar: a message
// with a null text reads "message|", while an entry with no text at all gets no bar for it.
std::string FormatPresented(const PresentedEntry& entry) {
  std::string line = entry.kind;
  // Appended piece by piece: g++ 12 warns falsely about "|" + a temporary.
  if (!entry.who.empty()) line.append("|").append(entry.who);
  if (entry.text) line.append("|").append(*entry.text);
  for (long n : entry.numbers) line.append("|").append(std::to_string(n));
  return line;
}

void CPresentationRecorder::Record(PresentedEntry entry) {
  // Must come before the next line, which moves the entry away and would leave the hook an emptied
  // one.
  OnRecorded(entry);
  // At 4096 entries the oldest 2048 are dropped first, so the log then holds 2049.
  RecordBounded(m_entries, std::move(entry));
}

int CPresentationRecorder::NextAnswer(int fallback) {
  if (answers.empty()) return fallback;
  const int a = answers.front();
  answers.pop_front();
  return a;
}

bool CPresentationRecorder::NextText(std::string& text) {
  if (texts.empty()) return false;
  text = std::move(texts.front());
  texts.pop_front();
  return true;
}

int CPresentationRecorder::NextChoice(const std::vector<std::string>& items, int fallback) {
  std::string name;
  // The text is used up even when it names no item, and then a number is taken as well. With three
  // items, an unmatched text and the number 5, the answer is kNothingChosen.
  if (NextText(name))
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == name) return static_cast<int>(i);
  const int a = NextAnswer(fallback);
  return (a >= 0 && a < static_cast<int>(items.size())) ? a : kNothingChosen;
}

std::vector<std::string> CPresentationRecorder::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(m_entries.size());
  for (const PresentedEntry& e : m_entries) lines.push_back(FormatPresented(e));
  return lines;
}

PresentedEntry CRecordingPresenter::MessageEntry(const char* text) { return {"message", PresentedText(text)}; }
// A speech window's placement is kept only when it is not the plain
// window's, so the record of a plain speech stays as it always was.
PresentedEntry CRecordingPresenter::SpeechEntry(const CBushou* speaker, const char* text, int placement) {
  PresentedEntry e{"speech", PresentedText(text), PresentedSpeaker(speaker)};
  if (placement != 0) e.numbers.push_back(placement);
  return e;
}
PresentedEntry CRecordingPresenter::PictureMessageEntry(int picture, const char* text) {
  return {"picture-message", PresentedText(text), {}, {picture}};
}
PresentedEntry CRecordingPresenter::NamedEntry(const char* name, int faceImageId, const char* text, int placement) {
  // The face always comes first in the numbers, so a placement, when there is one, is the second.
  PresentedEntry e{"named", PresentedText(text), PresentedText(name), {faceImageId}};
  if (placement != 0) e.numbers.push_back(placement);
  return e;
}
PresentedEntry CRecordingPresenter::ChoiceEntry(const char* prompt, const std::vector<std::string>& items) {
  return {"choice", PresentedText(prompt), {}, {static_cast<long>(items.size())}};
}
PresentedEntry CRecordingPresenter::InputEntry(const char* prompt, int bufferSize, int maxInput) {
  return {"input", PresentedText(prompt), {}, {bufferSize, maxInput}};
}

void CRecordingPresenter::ShowMessage(const char* text, int, int, int) { Record(MessageEntry(text)); }

void CRecordingPresenter::ShowPictureMessage(int picture, const char* text, int) {
  Record(PictureMessageEntry(picture, text));
}

void CRecordingPresenter::ShowBushouSpeech(CBushou* speaker, const char* text, int, int placement) {
  if (text && *text) Record(SpeechEntry(speaker, text, placement));
}

void CRecordingPresenter::ShowNamedSpeech(const char* name, int faceImageId, const char* text, int,
                                          int placement) {
  if (text && *text) Record(NamedEntry(name, faceImageId, text, placement));
}

bool CRecordingPresenter::AskYesNo(const char* text) {
  Record({"yesno", PresentedText(text)});
  return NextAnswer(1) == 1;
}

bool CRecordingPresenter::AskOkCancel(const char* text, bool) {
  Record({"okcancel", PresentedText(text)});
  return NextAnswer(1) == 1;
}

int CRecordingPresenter::AskChoice(const char* prompt, const std::vector<std::string>& items) {
  // Returns before recording, so an empty menu leaves no entry and uses up no answer.
  if (items.empty()) return kNothingChosen;
  Record(ChoiceEntry(prompt, items));
  return NextChoice(items, 0);
}

int CRecordingPresenter::InputText(const char* prompt, CString& text, int bufferSize, int maxInput) {
  Record(InputEntry(prompt, bufferSize, maxInput));
  // Any answer but 1 cancels and leaves the next scripted text in its queue.
  if (NextAnswer(0) != 1) return 0;
  std::string typed;
  // With no text left, the caller's string keeps what it held and the input still counts as OK.
  if (NextText(typed)) text = typed.c_str();
  return 1;
}

CRecordingPresenter& PresenterRecord() {
  // Built at the first call and shared by all callers, so entries and unused answers stay until
  // Restart.
  static CRecordingPresenter record;
  return record;
}
