#include "unlurn/UninstallInfo.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "platform/win/Window.h"

namespace unlurn {

namespace {
int copyFailure = 0;

// Every kept text goes through here, so that a failed allocation is one path.
std::string Dup(const std::string& token) {
  if (copyFailure > 0 && --copyFailure == 0) throw std::bad_alloc();
  return token;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A trailing folder separator goes; a backslash that is the second byte of
// a Big5 character is part of the name and stays.
std::string WithoutTrailingSeparator(const std::string& value) {
  if (value.empty()) return value;
  if (value.back() == '/') return value.substr(0, value.size() - 1);
  if (value.back() == '\\') {
    std::size_t i = 0, last = 0;
    while (i < value.size()) {
      last = i;
      i += text::CharLength(value.data() + i, value.size() - i);
    }
    if (last == value.size() - 1) return value.substr(0, value.size() - 1);
  }
  return value;
}

bool SameKeyword(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

class Reader {
 public:
  Reader(UninstallInfo& info, UnlurnUi& ui) : info_(info), ui_(ui) {}

  // False when reading stops.
  bool Line(const std::string& raw) {
    const std::string line = StripNewline(raw);
    if (line.empty() || line[0] == ';' || line[0] == '[') return true;
    std::string kv[2];
    if (SplitKeyValue(line, "=", kv) < 2) return FileLine(line);
    Keyword(kv[0], kv[1]);
    return true;
  }

  // Named by its beginning, cut at a whole character.
  void TooLong(const std::string& line) {
    std::size_t cut = 0;
    while (cut < line.size()) {
      const std::size_t next = cut + text::CharLength(line.data() + cut, line.size() - cut);
      if (next > kShownLineLength) break;
      cut = next;
    }
    Unrecognised(line.substr(0, cut) + "...");
  }

 private:
  bool FileLine(const std::string& line) {
    std::string fields[2];
    if (SplitKeyValue(line, ",", fields) < 1) return true;
    if (info_.files.size() >= kMaxFiles) {
      TooMany();
      return false;
    }
    info_.files.push_back(Dup(fields[0]));
    return true;
  }

  void Keyword(const std::string& key, const std::string& value) {
    if (SameKeyword(key, "TITLE")) {
      info_.title = Dup(value);
    } else if (SameKeyword(key, "MENUGROUP")) {
      info_.menuGroup = Dup(value);
    } else if (SameKeyword(key, "MENUITEM")) {
      if (info_.menuItems.size() < kMaxMenuItems)
        info_.menuItems.push_back(Dup(value));
      else if (!menuItemsTold_) {
        // Said once: a file that long says the same of every line after.
        menuItemsTold_ = true;
        TooMany();
      }
    } else if (SameKeyword(key, "UNREGISTRY")) {
      info_.unRegistry = Dup(value);
    } else if (SameKeyword(key, "APPREGISTRY")) {
      info_.appRegistry = Dup(value);
    } else if (SameKeyword(key, "APPVERSION")) {
      info_.appVersion = Dup(value);
    } else if (SameKeyword(key, "DIRDEPTH")) {
      info_.dirDepth = LeadingNumber(value);
    } else if (SameKeyword(key, "DIRECTORY")) {
      if (info_.directories.size() < kMaxDirectories)
        info_.directories.push_back(Dup(WithoutTrailingSeparator(value)));
      else
        TooMany();
    } else if (SameKeyword(key, "ADDDIR")) {
      if (!info_.addDir) info_.addDir = Dup(WithoutTrailingSeparator(value));
    } else if (SameKeyword(key, "ADDGAIJI")) {
      if (!info_.addGaiji) info_.addGaiji = Dup(WithoutTrailingSeparator(value));
    } else if (SameKeyword(key, "DLL")) {
      if (info_.dlls.size() < kMaxDlls) info_.dlls.push_back(Dup(value));
    } else if (SameKeyword(key, "ICON")) {
      if (info_.icons.size() < kMaxIcons) info_.icons.push_back(Dup(value));
    } else if (SameKeyword(key, "FONT")) {
      std::string font[2];
      if (SplitKeyValue(value, ",", font) < 2) {
        Unrecognised(value);
      } else if (info_.fontFiles.size() < kMaxFonts) {
        info_.fontFiles.push_back(Dup(font[0]));
        info_.fontValues.push_back(Dup(font[1]));
      }
    } else {
      Unrecognised(key);
    }
  }

  // The value's leading decimal number with an optional sign, 0 when none;
  // clamped to 32 bits rather than overflowing.
  static int LeadingNumber(const std::string& value) {
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    if (n > 0x7FFFFFFFLL) return 0x7FFFFFFF;
    if (n < -0x7FFFFFFFLL - 1) return static_cast<int>(-0x7FFFFFFFLL - 1);
    return static_cast<int>(n);
  }

  void TooMany() { ui_.Box(Big5(texts::kTooManyLines), Big5(texts::kCaption), MB_OK); }

  void Unrecognised(const std::string& what) {
    const std::string message = Big5(texts::kBadInfo);
    ui_.Box(message, Big5(texts::kCaption), MB_OK);
    ui_.Box(what, message, MB_OK);
  }

  UninstallInfo& info_;
  UnlurnUi& ui_;
  bool menuItemsTold_ = false;
};
}  // namespace

void FailCopyAt(int n) { copyFailure = n; }

std::string StripNewline(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
  return text.substr(0, n);
}

std::string TrimString(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

int SplitKeyValue(const std::string& text, const char* separators, std::string tokens[2]) {
  tokens[0].clear();
  tokens[1].clear();
  int count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::strchr(separators, text[i])) ++i;
    if (i >= text.size()) break;
    std::size_t start = i;
    while (i < text.size() && !std::strchr(separators, text[i])) ++i;
    if (count < 2) tokens[count] = TrimString(text.substr(start, i - start));
    ++count;
  }
  return count;
}

ReadResult ParseUninstallInfo(const std::string& bytes, UninstallInfo& info, UnlurnUi& ui) {
  Reader reader(info, ui);
  try {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      std::size_t end = bytes.find('\n', pos);
      end = end == std::string::npos ? bytes.size() : end + 1;
      std::string line = bytes.substr(pos, end - pos);
      pos = end;
      // A text line ends at a zero byte, as the system's line reader sees it.
      if (auto nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
      // No line the install writes is longer than a path can be. Read in
      // pieces, such a line would become as many entries (pieces of one
      // path naming others), each refused in a box of its own: it is refused
      // once, as a whole.
      if (StripNewline(line).size() > kMaxLineLength) {
        reader.TooLong(line);
        continue;
      }
      if (!reader.Line(line)) break;
    }
  } catch (const std::bad_alloc&) {
    // Nothing half-read may drive a removal.
    FreeUninstallInfo(info);
    ui.Box(Big5(texts::kNoMemory), Big5(texts::kCaption), MB_OK);
    return ReadResult::OutOfMemory;
  }
  return ReadResult::Read;
}

ReadResult ReadUninstallInfo(const std::string& path, UninstallInfo& info, UnlurnUi& ui) {
  std::vector<std::uint8_t> bytes;
  // The file is a short text list; anything far larger is not ours.
  if (!tavo::sys::ReadWholeFile(path, bytes, nullptr, 16u << 20)) {
    ui.Box(Format(texts::kCannotReadInfo, path.c_str()), Big5(texts::kCaption), MB_OK);
    return ReadResult::CannotOpen;
  }
  return ParseUninstallInfo(std::string(bytes.begin(), bytes.end()), info, ui);
}

void FreeUninstallInfo(UninstallInfo& info) { info = UninstallInfo{}; }

}  // namespace unlurn
