#pragma once
// CString: a byte string (Big5 text in the game) with the MFC interface the
// game uses. Lengths and indexes are in bytes.
#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/win/Types.h"

class CString {
 public:
  CString() = default;
  CString(const char* s) : s_(s ? s : "") {}
  CString(const char* s, int n) : s_(s ? std::string(s, n > 0 ? n : 0) : std::string()) {}
  CString(std::string_view s) : s_(s) {}
  CString(const std::string& s) : s_(s) {}
  CString(std::string&& s) : s_(std::move(s)) {}
  CString(char c, int n = 1) : s_(n > 0 ? n : 0, c) {}

  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  const char* GetString() const { return s_.c_str(); }
  operator const char*() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }

  char GetAt(int i) const { return s_.at(static_cast<std::size_t>(i)); }
  void SetAt(int i, char c) { s_.at(static_cast<std::size_t>(i)) = c; }
  char operator[](int i) const { return GetAt(i); }

  CString& operator=(const char* s) { s_ = s ? s : ""; return *this; }
  CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
  CString& operator+=(const char* s) { if (s) s_ += s; return *this; }
  CString& operator+=(char c) { s_ += c; return *this; }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }
  friend auto operator<=>(const CString& a, const CString& b) { return a.s_ <=> b.s_; }

  int Compare(const char* s) const { return s_.compare(s ? s : ""); }
  int CompareNoCase(const char* s) const;

  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int n) const;
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  void MakeUpper();
  void MakeLower();
  void TrimLeft();
  void TrimRight();

  // Writable buffer of at least n bytes plus a terminator; ReleaseBuffer(-1)
  // takes the length from the terminator.
  char* GetBuffer(int n);
  void ReleaseBuffer(int n = -1);

  // printf-style formatting of the caller's own format strings. Formats that
  // come from data files go through the checked formatter of the message layer.
  void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* fmt, va_list args);

 private:
  std::string s_;
};
