#pragma once
// Motion scripts are written as text in the source, one step per `;`, and
// compiled into constant arrays while the program is built (a mistake in a
// script is a compile error). The validator reads the same text at run
// time. Forms of a step:
//   stand X Y FIRST COUNT START TICKS          frames at a point
//   move X Y X2 Y2 FIRST COUNT START TICKS     frames along a line
//   hide TICKS                                 nothing drawn
//   layer DEPTH
//   sound EFFECT DELAY
//   finish                                     finished, the script goes on
//   hold                                       finished, the script stays
//   inplace FIRST COUNT START TICKS            frames where the object is
//   random X Y FIRST COUNT GROUPS TICKS        frames of a random group
//   OP X Y X2 Y2 FIRST COUNT START TICKS       the nine numbers as they are
#include <array>
#include <cstddef>
#include <string_view>

#include "war/siegeanim/SiegeAnimation.h"

namespace siegetext {

struct ParseResult {
  int steps = 0;
  const char* error = nullptr;  // null when the text is a script
  int errorStep = -1;
};

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the next word of one step; empty at the step's end.
constexpr std::string_view NextWord(std::string_view step, std::size_t& at) {
  while (at < step.size() && IsSpace(step[at])) ++at;
  const std::size_t from = at;
  while (at < step.size() && !IsSpace(step[at])) ++at;
  return step.substr(from, at - from);
}

// Compared by hand: the library's comparison is not constant on every compiler.
constexpr bool Is(std::string_view word, std::string_view name) {
  if (word.size() != name.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (word[i] != name[i]) return false;
  return true;
}

constexpr bool ToInt(std::string_view word, int& out) {
  if (word.empty()) return false;
  std::size_t i = 0;
  bool negative = false;
  if (word[0] == '-') negative = true, i = 1;
  if (i == word.size()) return false;
  long long v = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    v = v * 10 + (word[i] - '0');
    if (v > 0x7FFFFFFF) return false;
  }
  out = static_cast<int>(negative ? -v : v);
  return true;
}

// One step's text into a step; null or the reason it is not one.
constexpr const char* ParseStep(std::string_view text, SiegeMotionStep& s) {
  std::size_t at = 0;
  const std::string_view name = NextWord(text, at);
  int n[9] = {};
  int count = 0;
  for (std::string_view w = NextWord(text, at); !w.empty(); w = NextWord(text, at)) {
    if (count == 9) return "too many numbers";
    if (!ToInt(w, n[count])) return "not a number";
    ++count;
  }
  auto want = [&](int k) { return count == k; };
  s = {};
  if (Is(name, "stand")) {
    if (!want(6)) return "stand takes X Y FIRST COUNT START TICKS";
    s = {kSiegeStand, n[0], n[1], n[0], n[1], n[2], n[3], n[4], n[5]};
  } else if (Is(name, "move")) {
    if (!want(8)) return "move takes X Y X2 Y2 FIRST COUNT START TICKS";
    s = {kSiegeMove, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};
  } else if (Is(name, "hide")) {
    if (!want(1)) return "hide takes TICKS";
    s = {kSiegeHidden, 0, 0, 0, 0, 0, 0, 0, n[0]};
  } else if (Is(name, "layer")) {
    if (!want(1)) return "layer takes DEPTH";
    s = {kSiegeLayer, n[0], 0, n[0], 0, 0, 0, 0, 0};
  } else if (Is(name, "sound")) {
    if (!want(2)) return "sound takes EFFECT DELAY";
    s = {kSiegeSound, n[0], n[1], n[0], 0, 0, 0, 0, 0};
  } else if (Is(name, "finish")) {
    if (!want(0)) return "finish takes nothing";
    s = {kSiegeFinishGoOn, 0, 0, 0, 0, 0, 0, 0, 0};
  } else if (Is(name, "hold")) {
    if (!want(0)) return "hold takes nothing";
    s = {kSiegeFinishHold, 0, 0, 0, 0, 0, 0, 0, 0};
  } else if (Is(name, "inplace")) {
    if (!want(4)) return "inplace takes FIRST COUNT START TICKS";
    s = {kSiegeInPlace, 0, 0, 0, 0, n[0], n[1], n[2], n[3]};
  } else if (Is(name, "random")) {
    if (!want(6)) return "random takes X Y FIRST COUNT GROUPS TICKS";
    s = {kSiegeRandomGroup, n[0], n[1], n[0], n[1], n[2], n[3], n[4], n[5]};
  } else {
    int op = 0;
    if (!ToInt(name, op)) return "unknown step";
    if (!want(8)) return "a numbered step takes nine numbers";
    s = {op, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};
  }
  return nullptr;
}

// Parses into out (when not null, room for capacity steps).
constexpr ParseResult Parse(std::string_view text, SiegeMotionStep* out, int capacity) {
  ParseResult r;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = from;
    while (end < text.size() && text[end] != ';') ++end;
    const std::string_view step = text.substr(from, end - from);
    std::size_t probe = 0;
    if (!NextWord(step, probe).empty()) {
      SiegeMotionStep s{};
      if (const char* why = ParseStep(step, s)) {
        r.error = why;
        r.errorStep = r.steps;
        return r;
      }
      if (out && r.steps < capacity) out[r.steps] = s;
      ++r.steps;
    }
    from = end + 1;
  }
  return r;
}

// A script's steps: its pieces between `;` that hold a word (the steps
// Parse finds), counted without reading the words.
constexpr int CountSteps(std::string_view text) {
  int steps = 0;
  bool word = false;
  for (const char c : text) {
    if (c == ';') {
      steps += word;
      word = false;
    } else if (!IsSpace(c)) {
      word = true;
    }
  }
  return steps + word;
}

// Never defined: reached only by a script that does not parse, whose
// compile it stops with the reason in view.
void AMotionScriptDoesNotParse(const char* why);

// The script read once, into an array of the steps CountSteps found. The
// text is a plain argument rather than a template argument: a template
// made for each text cost the compilers twice the reading itself.
template <int N>
consteval std::array<SiegeMotionStep, static_cast<std::size_t>(N)> CompileSteps(std::string_view text) {
  std::array<SiegeMotionStep, static_cast<std::size_t>(N)> steps{};
  const ParseResult r = Parse(text, steps.data(), N);
  if (r.error) AMotionScriptDoesNotParse(r.error);
  if (r.steps != N) AMotionScriptDoesNotParse("the steps and the pieces between semicolons differ");
  return steps;
}

}  // namespace siegetext

// A compiled script: constexpr auto kRun = SIEGE_SCRIPT("stand 1 2 0 1 0 3; hold");
#define SIEGE_SCRIPT(text) ::siegetext::CompileSteps<::siegetext::CountSteps(text)>(text)
