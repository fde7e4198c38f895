#pragma once
// The month trace and the battle traces were first written with each call
// on the document's display as "operation text" ("message text",
// "scene-line 70 L name text", "war-status 8"); they keep that form so the
// recorded games stay comparable with their first recording, while every
// other test reads the recorder's own entries and lines.
#include <string>
#include <vector>

#include "world/PresentationRecorder.h"

inline std::string DocDisplayLine(const PresentedEntry& e) {
  const std::string text = e.text.value_or("");
  const auto n = [&](std::size_t i) { return i < e.numbers.size() ? std::to_string(e.numbers[i]) : std::string(); };
  if (e.kind == "named") return "named-speech " + e.who + " " + text;
  if (e.kind == "picture-message") return e.kind + " " + n(0) + " " + text;
  if (e.kind == "choice") return e.kind + " " + text + " " + n(0);
  if (e.kind == "scene") return e.kind + " " + text + " dim " + n(0);
  if (e.kind == "scene-caption") return e.kind + " " + n(0) + " " + n(1) + " " + text;
  if (e.kind == "scene-line") {
    static const char* const kSides[] = {"C", "L", "R"};
    const long side = e.numbers.size() > 1 ? e.numbers[1] : 0;
    return e.kind + " " + n(0) + " " + kSides[side >= 0 && side <= 2 ? side : 0] + " " + e.who + " " + text;
  }
  if (e.kind == "balloon") return e.kind + " " + n(0) + " " + text;
  if (e.kind == "poetry-board") {
    std::string line = e.kind;
    for (std::size_t i = 0; i + 1 < e.numbers.size(); ++i) line += " " + n(i);
    return line + " winner " + n(e.numbers.size() - 1);
  }
  // The rest are their kind and then their text or their numbers.
  if (e.text) return e.kind + " " + text;
  std::string line = e.kind;
  for (std::size_t i = 0; i < e.numbers.size(); ++i) line += " " + n(i);
  return line;
}

inline std::vector<std::string> DocDisplayLines(const CPresentationRecorder& recorder) {
  std::vector<std::string> lines;
  for (const PresentedEntry& e : recorder.Entries()) lines.push_back(DocDisplayLine(e));
  return lines;
}
