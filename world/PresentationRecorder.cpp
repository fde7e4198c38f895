#include "world/PresentationRecorder.h"

#include "world/Bushou.h"
#include "world/Presenter.h"

std::string PresentedSpeaker(const CBushou* speaker) { return std::to_string(speaker ? speaker->GetId() : -1); }

std::string FormatPresented(const PresentedEntry& entry) {
  std::string line = entry.kind;
  if (!entry.who.empty()) line += "|" + entry.who;
  if (entry.text) line += "|" + *entry.text;
  for (long n : entry.numbers) line += "|" + std::to_string(n);
  return line;
}

void CPresentationRecorder::Record(PresentedEntry entry) {
  OnRecorded(entry);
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
