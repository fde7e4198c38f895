/*
 * Implements the cutting, searching, case, trimming and formatting operations of CString over its
 * one std::string. Cuts clamp positions that are out of range, while searches answer -1 for them.
 * GetBuffer and ReleaseBuffer work as a pair around direct writes to the storage.
 */
#include "platform/mfc/String.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

int CString::CompareNoCase(const char* s) const { return strcasecmp(s_.c_str(), s ? s : ""); }

CString CString::Left(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(s_.substr(0, static_cast<std::size_t>(n)));
}

CString CString::Right(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(s_.substr(s_.size() - static_cast<std::size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int n) const {
  // The start is clamped first because the limit for n depends on it: Mid(4, 10) on "abcdef" gives
  // n = 2 and returns "ef".
  first = std::clamp(first, 0, GetLength());
  n = std::clamp(n, 0, GetLength() - first);
  return CString(s_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(n)));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  auto p = s_.find(c, static_cast<std::size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  auto p = s_.find(sub, static_cast<std::size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
  auto p = s_.rfind(c);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

// Only ASCII letters change: the trail byte of a Big5 character may fall in
// the ASCII letter range and must be left alone.
void CString::MakeUpper() {
  for (std::size_t i = 0; i < s_.size(); ++i) {
    auto c = static_cast<unsigned char>(s_[i]);
    // A lead byte skips its trail byte too. One at the very end has no trail byte and stays as it
    // is.
    if (c >= 0x81 && c <= 0xFE && i + 1 < s_.size()) { ++i; continue; }
    if (c >= 'a' && c <= 'z') s_[i] = static_cast<char>(c - 'a' + 'A');
  }
}

void CString::MakeLower() {
  for (std::size_t i = 0; i < s_.size(); ++i) {
    auto c = static_cast<unsigned char>(s_[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < s_.size()) { ++i; continue; }
    if (c >= 'A' && c <= 'Z') s_[i] = static_cast<char>(c - 'A' + 'a');
  }
}

void CString::TrimLeft() {
  auto it = std::find_if(s_.begin(), s_.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
  s_.erase(s_.begin(), it);
}

void CString::TrimRight() {
  while (!s_.empty() && std::isspace(static_cast<unsigned char>(s_.back()))) s_.pop_back();
}

char* CString::GetBuffer(int n) {
  // The string only grows here, so a longer text keeps its length until ReleaseBuffer cuts it.
  if (n > GetLength()) s_.resize(static_cast<std::size_t>(n));
  return s_.data();
}

void CString::ReleaseBuffer(int n) {
  if (n < 0) {
    auto p = s_.find('\0');
    if (p != std::string::npos) s_.resize(p);
  } else {
    s_.resize(static_cast<std::size_t>(std::min(n, GetLength())));
  }
}

void CString::Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  FormatV(fmt, args);
  va_end(args);
}

void CString::FormatV(const char* fmt, va_list args) {
  // The arguments are read twice, once to measure and once to write, and a va_list cannot be
  // reused after vsnprintf has consumed it.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0) { s_.clear(); return; }
  // One byte more for the terminator: "%d" with 42 measures 2, needs 3 and is cut back to 2.
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, args);
  out.resize(static_cast<std::size_t>(n));
  // The old text is replaced only now, so an argument may point into this same string.
  s_ = std::move(out);
}
