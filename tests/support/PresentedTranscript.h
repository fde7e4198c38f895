#pragma once
// The month and tournament transcripts were first written with each
// presented line as "kind:who:numbers:text" ("ask:" for a Yes/No, no item
// count on a choice); they keep that form so the recorded games stay
// comparable with their first recording, while every other test reads the
// recorder's own lines.
#include <string>
#include <vector>

#include "world/PresentationRecorder.h"

inline std::string TranscriptLine(const PresentedEntry& e) {
  std::string line = (e.kind == "yesno" ? std::string("ask") : e.kind) + ":";
  if (!e.who.empty()) line += e.who + ":";
  if (e.kind == "choice") return line + e.text.value_or("");
  for (std::size_t i = 0; i < e.numbers.size(); ++i)
    line += std::to_string(e.numbers[i]) + (i + 1 < e.numbers.size() || e.text ? ":" : "");
  return line + e.text.value_or("");
}

inline std::vector<std::string> TranscriptLines(const CPresentationRecorder& recorder) {
  std::vector<std::string> lines;
  for (const PresentedEntry& e : recorder.Entries()) lines.push_back(TranscriptLine(e));
  return lines;
}
