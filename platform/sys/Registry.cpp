#include "platform/sys/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/sys/Files.h"

namespace {

struct Value {
  std::string name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  std::string path;            // as first written
  std::vector<Value> values;   // in order of creation
};

std::string Lower(const std::string& s) {
  std::string out = s;
  for (auto& c : out) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return out;
}

struct Store {
  std::map<std::string, Key> keys;  // by lower-case path
  std::map<std::uintptr_t, std::string> handles;  // open key → lower-case path
  std::uintptr_t nextHandle = 0x1000;
  bool loaded = false;
  bool deferred = false;  // changes wait for Flush
  bool dirty = false;     // changes in memory not yet on disk
  std::string loadedFrom;
  struct stat stamp{};
  std::string notice;             // a store the defaults replace, until the program has told the player
  bool noticeSetAside = false;    // the notice names the dated copy, not the store left in place
  bool writeFailureTold = false;  // a store that cannot be written is said once, not per change
  // The file at loadedFrom was not read (unreadable, or damaged and not
  // movable): it is never written over, so nothing in it is lost.
  bool held = false;

  // The change time too: a store made readable again (chmod, chown) is read
  // again.
  static bool SameStamp(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
  }

  void EnsureFresh() {
    // Gathered changes are newer than anything on disk: they are written at
    // the end of the burst.
    if (dirty) return;
    std::string path = tavo::sys::RegistryPath();
    struct stat st{};
    bool exists = ::stat(path.c_str(), &st) == 0;
    if (loaded && path == loadedFrom && ((!exists && stamp.st_ino == 0) || (exists && SameStamp(st, stamp)))) return;
    Load(path);
  }

  void Load(const std::string& path);
  void SetAside(const std::string& path, const std::string& why);
  void Hold(const std::string& path, const std::string& said);
  bool Save();
  bool Write();
  bool Flush() {
    if (!dirty) return true;
    dirty = false;
    return Write();
  }
};

Store& GetStore() {
  static Store store;
  return store;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      static const char digits[] = "0123456789abcdef";
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Reads a quoted text at s[i]; false when it is not well formed.
bool Unquote(const std::string& s, std::size_t& i, std::string& out) {
  out.clear();
  if (i >= s.size() || s[i] != '"') return false;
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (c == '\\') {
      if (++i >= s.size()) return false;
      if (s[i] == 'x') {
        if (i + 2 >= s.size() || Hex(s[i + 1]) < 0 || Hex(s[i + 2]) < 0) return false;
        out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
        i += 2;
      } else {
        out += s[i];
      }
    } else {
      out += c;
    }
  }
  return false;
}

std::string HexBytes(const std::vector<BYTE>& data) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i) out += ',';
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

bool ParseHexBytes(const std::string& s, std::vector<BYTE>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    if (i + 1 >= s.size() || Hex(s[i]) < 0 || Hex(s[i + 1]) < 0) return false;
    out.push_back(static_cast<BYTE>(Hex(s[i]) * 16 + Hex(s[i + 1])));
    i += 2;
    if (i < s.size() && s[i++] != ',') return false;
  }
  return true;
}

// The store holds a few hundred bytes; one far larger is not ours. The
// reader takes a store of up to this size and the writer never writes a
// larger one, so nothing written is ever refused when read back.
constexpr std::uint64_t kMaxStoreBytes = 1u << 20;

void Say(const std::string& said) {
  std::fprintf(stderr, "%s: the settings store %s\n", program_invocation_short_name, said.c_str());
}

// A store that could not be read, or not be moved aside, stays where it is
// and is never written over: the defaults serve this run, and its changes
// are not stored.
void Store::Hold(const std::string& path, const std::string& said) {
  keys.clear();
  held = true;
  notice = path;
  noticeSetAside = false;
  if (::stat(path.c_str(), &stamp) != 0) stamp = {};  // read again only once it changes
  Say(said + "; it is left as it is, the default settings are used and changes are not stored");
}

// A damaged store is moved aside under a dated name rather than replaced by
// the next write: what was in it stays for the player to look at.
void Store::SetAside(const std::string& path, const std::string& why) {
  char stamp[32] = "undated";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string error;
  const std::string aside = tavo::sys::SetAsideFile(path, path + tavo::sys::kRegistrySetAsideInfix + stamp, &error);
  if (aside.empty()) return Hold(path, path + " is damaged (" + why + ") and cannot be kept aside (" + error + ")");
  notice = aside;
  noticeSetAside = true;
  Say(path + " is damaged (" + why + "): kept as " + aside + "; the default settings are used");
  keys.clear();
}

void Store::Load(const std::string& path) {
  keys.clear();
  // A store left as it was is looked at afresh: if it still cannot be used
  // it is said again, else the notice is past.
  if (!noticeSetAside) notice.clear();
  loaded = true;
  loadedFrom = path;
  stamp = {};
  held = false;
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    // No store yet: the defaults, and the first change makes one.
    if (errno == ENOENT) return;
    return Hold(path, path + " cannot be read (" + std::strerror(errno) + ")");
  }
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxStoreBytes)
    return SetAside(path, std::to_string(st.st_size) + " bytes, more than a store can hold");
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!tavo::sys::ReadWholeFile(path, bytes, &error, kMaxStoreBytes)) {
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return;  // gone since the look
    // The reader names the file; the reason is what follows it.
    if (error.rfind(path + ": ", 0) == 0) error.erase(0, path.size() + 2);
    return Hold(path, path + " cannot be read (" + error + ")");
  }
  ::stat(path.c_str(), &stamp);
  if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end()) {
    stamp = {};
    return SetAside(path, "not text");
  }
  std::string text(bytes.begin(), bytes.end());
  bool content = false;  // a line that is neither blank nor a comment
  Key* current = nullptr;
  // Each key's values by lower-case name while the file is read: a value
  // read again replaces the one before it without a search of the key.
  std::unordered_map<Key*, std::unordered_map<std::string, std::size_t>> named;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    content = true;
    if (line[0] == '[') {
      // Malformed lines are skipped: a damaged store loses those entries only.
      if (line.back() != ']' || line.size() < 3) {
        current = nullptr;
        continue;
      }
      std::string keyPath = line.substr(1, line.size() - 2);
      Key& k = keys[Lower(keyPath)];
      if (k.path.empty()) k.path = keyPath;
      current = &k;
      continue;
    }
    if (!current) continue;
    std::size_t i = 0;
    Value v;
    if (line[0] == '@') {
      i = 1;
    } else if (!Unquote(line, i, v.name)) {
      continue;
    }
    if (i >= line.size() || line[i] != '=') continue;
    std::string rest = line.substr(i + 1);
    if (rest.rfind("dword:", 0) == 0) {
      std::string digits = rest.substr(6);
      if (digits.empty() || digits.size() > 8 ||
          !std::all_of(digits.begin(), digits.end(), [](char c) { return Hex(c) >= 0; }))
        continue;
      DWORD d = static_cast<DWORD>(std::stoul(digits, nullptr, 16));
      v.type = REG_DWORD;
      v.data.resize(4);
      std::memcpy(v.data.data(), &d, 4);
    } else if (rest.rfind("hex(", 0) == 0) {
      std::size_t close = rest.find("):");
      if (close == std::string::npos || close < 5 || close > 12) continue;
      std::string t = rest.substr(4, close - 4);
      if (!std::all_of(t.begin(), t.end(), [](char c) { return Hex(c) >= 0; })) continue;
      v.type = static_cast<DWORD>(std::stoul(t, nullptr, 16));
      if (!ParseHexBytes(rest.substr(close + 2), v.data)) continue;
    } else if (rest.rfind("hex:", 0) == 0) {
      v.type = REG_BINARY;
      if (!ParseHexBytes(rest.substr(4), v.data)) continue;
    } else {
      std::size_t j = 0;
      std::string s;
      if (!Unquote(rest, j, s) || j != rest.size()) continue;
      v.type = REG_SZ;
      v.data.assign(s.begin(), s.end());
      v.data.push_back(0);
    }
    auto [at, added] = named[current].try_emplace(Lower(v.name), current->values.size());
    if (added)
      current->values.push_back(std::move(v));
    else
      current->values[at->second] = std::move(v);
  }
  // A damaged line loses that line only; a file of which not one key reads
  // is not a store.
  if (content && keys.empty()) {
    stamp = {};
    SetAside(path, "no key in it can be read");
  }
}

bool Store::Save() {
  if (deferred) {
    dirty = true;
    return true;
  }
  return Write();
}

bool Store::Write() {
  std::string out = "; tavo registry store\n";
  for (const auto& [lower, key] : keys) {
    out += "\n[" + key.path + "]\n";
    for (const auto& v : key.values) {
      out += v.name.empty() ? std::string("@") : Quote(v.name);
      out += '=';
      if (v.type == REG_DWORD && v.data.size() == 4) {
        DWORD d;
        std::memcpy(&d, v.data.data(), 4);
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", d);
        out += buf;
      } else if (v.type == REG_SZ && !v.data.empty() && v.data.back() == 0 &&
                 std::find(v.data.begin(), v.data.end() - 1, 0) == v.data.end() - 1) {
        out += Quote(std::string(v.data.begin(), v.data.end() - 1));
      } else if (v.type == REG_BINARY) {
        out += "hex:" + HexBytes(v.data);
      } else {
        char buf[16];
        std::snprintf(buf, sizeof buf, "hex(%x):", v.type);
        out += buf + HexBytes(v.data);
      }
      out += '\n';
    }
  }
  // The store goes back to the file it was read from, even when the
  // configuration folder changed while its changes waited.
  std::string path = loadedFrom.empty() ? tavo::sys::RegistryPath() : loadedFrom;
  if (held) {
    // Said when it was read: what could not be read is not written over.
    // Memory follows the store it stands for: the defaults.
    keys.clear();
    return false;
  }
  std::string error;
  // A store the reader would refuse is not written: the change that makes
  // it so is refused instead, and the settings stay as they were.
  bool ok = out.size() <= kMaxStoreBytes;
  if (!ok)
    error = path + ": it would take " + std::to_string(out.size()) + " bytes, more than the " +
            std::to_string(kMaxStoreBytes) + " a store can hold";
  else
    ok = tavo::sys::WriteFileAtomic(path, out, &error);
  // After a failed write the file on disk is the old one; read it back so
  // memory and disk agree.
  if (!ok) {
    if (!writeFailureTold)
      std::fprintf(stderr, "%s: the settings cannot be stored: %s\n", program_invocation_short_name, error.c_str());
    writeFailureTold = true;
    Load(path);
    return false;
  }
  writeFailureTold = false;
  loadedFrom = path;
  ::stat(path.c_str(), &stamp);
  return true;
}

bool RootName(HKEY key, std::string& name) {
  auto v = reinterpret_cast<std::uintptr_t>(key);
  switch (v) {
    case 0x80000000u: name = "HKEY_CLASSES_ROOT"; return true;
    case 0x80000001u: name = "HKEY_CURRENT_USER"; return true;
    case 0x80000002u: name = "HKEY_LOCAL_MACHINE"; return true;
    case 0x80000003u: name = "HKEY_USERS"; return true;
    default: return false;
  }
}

// The full path (as written) of key + subKey; false for a bad handle or name.
bool Resolve(HKEY key, LPCSTR subKey, std::string& path) {
  Store& s = GetStore();
  std::string base;
  if (!RootName(key, base)) {
    auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
    if (it == s.handles.end()) return false;
    auto k = s.keys.find(it->second);
    base = k != s.keys.end() ? k->second.path : it->second;
  }
  path = base;
  std::string sub = subKey ? subKey : "";
  std::string part;
  for (std::size_t i = 0; i <= sub.size(); ++i) {
    if (i == sub.size() || sub[i] == '\\') {
      if (!part.empty()) path += "\\" + part;
      part.clear();
    } else if (sub[i] == '[' || sub[i] == ']' || sub[i] == '\n' || sub[i] == '\r') {
      return false;  // would break the store's line format
    } else {
      part += sub[i];
    }
  }
  return true;
}

bool IsRootPath(const std::string& path) { return path.find('\\') == std::string::npos; }

HKEY NewHandle(const std::string& lowerPath) {
  Store& s = GetStore();
  std::uintptr_t h = s.nextHandle++;
  s.handles[h] = lowerPath;
  return reinterpret_cast<HKEY>(h);
}

Key* FindKey(HKEY key) {
  Store& s = GetStore();
  s.EnsureFresh();
  std::string path;
  if (!Resolve(key, nullptr, path)) return nullptr;
  std::string lower = Lower(path);
  auto it = s.keys.find(lower);
  if (it == s.keys.end()) {
    if (!IsRootPath(path)) return nullptr;
    it = s.keys.try_emplace(lower).first;  // the root keys always exist
    it->second.path = path;
  }
  return &it->second;
}

std::vector<std::string> SubKeyNames(const std::string& lowerPath) {
  std::vector<std::string> names;
  std::string prefix = lowerPath + "\\";
  for (const auto& [lower, key] : GetStore().keys) {
    if (lower.size() > prefix.size() && lower.compare(0, prefix.size(), prefix) == 0 &&
        lower.find('\\', prefix.size()) == std::string::npos)
      names.push_back(key.path.substr(prefix.size()));
  }
  return names;
}

LONG CopyName(const std::string& name, LPSTR out, DWORD* size) {
  if (!out || !size) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > *size) {
    *size = static_cast<DWORD>(name.size() + 1);
    return ERROR_MORE_DATA;
  }
  std::memcpy(out, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace

namespace tavo::sys {
std::string RegistryPath() { return ConfigFolder() + kRegistryFileName; }

std::string TakeRegistryNotice(bool* setAside) {
  Store& s = GetStore();
  s.EnsureFresh();
  std::string notice;
  notice.swap(s.notice);
  if (setAside) *setAside = !notice.empty() && s.noticeSetAside;
  return notice;
}
void ReloadRegistry() {
  Store& s = GetStore();
  s.Flush();
  s.loaded = false;
  // The store read next is a new one: a failure to write it is told anew.
  s.writeFailureTold = false;
}

void DeferRegistryWrites(bool on) {
  Store& s = GetStore();
  static const bool atExit = [] {
    // What a burst left in memory still reaches the disk when the program
    // ends without flushing.
    std::atexit([] { GetStore().Flush(); });
    return true;
  }();
  (void)atExit;
  if (!on) s.Flush();
  s.deferred = on;
}

bool FlushRegistry() { return GetStore().Flush(); }
}  // namespace tavo::sys

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, void*, HKEY* result, DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  Store& s = GetStore();
  s.EnsureFresh();
  std::string path;
  if (!Resolve(key, subKey, path)) return ERROR_INVALID_HANDLE;
  bool created = false;
  // Every missing key on the way is created too.
  std::size_t at = path.find('\\');
  while (at != std::string::npos) {
    std::size_t next = path.find('\\', at + 1);
    std::string prefix = next == std::string::npos ? path : path.substr(0, next);
    Key& k = s.keys[Lower(prefix)];
    if (k.path.empty()) {
      k.path = prefix;
      created = true;
    }
    at = next;
  }
  if (created && !s.Save()) return ERROR_WRITE_FAULT;
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(Lower(path));
  return ERROR_SUCCESS;
}

LONG RegCreateKey(HKEY key, LPCSTR subKey, HKEY* result) {
  return RegCreateKeyEx(key, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, result, nullptr);
}

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  Store& s = GetStore();
  s.EnsureFresh();
  std::string path;
  if (!Resolve(key, subKey, path)) return ERROR_INVALID_HANDLE;
  if (!IsRootPath(path) && !s.keys.count(Lower(path))) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(Lower(path));
  return ERROR_SUCCESS;
}

LONG RegOpenKey(HKEY key, LPCSTR subKey, HKEY* result) { return RegOpenKeyEx(key, subKey, 0, KEY_ALL_ACCESS, result); }

LONG RegCloseKey(HKEY key) {
  std::string root;
  if (RootName(key, root)) return ERROR_SUCCESS;
  return GetStore().handles.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegFlushKey(HKEY key) {
  if (!FindKey(key)) return ERROR_INVALID_HANDLE;
  return GetStore().Flush() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
  Store& s = GetStore();
  s.EnsureFresh();
  std::string path;
  if (!subKey || !*subKey || !Resolve(key, subKey, path)) return ERROR_INVALID_PARAMETER;
  std::string lower = Lower(path);
  if (!s.keys.count(lower)) return ERROR_FILE_NOT_FOUND;
  std::string prefix = lower + "\\";
  for (auto it = s.keys.begin(); it != s.keys.end();) {
    if (it->first == lower || it->first.compare(0, prefix.size(), prefix) == 0)
      it = s.keys.erase(it);
    else
      ++it;
  }
  return s.Save() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegDeleteValue(HKEY key, LPCSTR name) {
  Key* k = FindKey(key);
  if (!k) return ERROR_INVALID_HANDLE;
  std::string lower = Lower(name ? name : "");
  auto it = std::find_if(k->values.begin(), k->values.end(), [&](const Value& v) { return Lower(v.name) == lower; });
  if (it == k->values.end()) return ERROR_FILE_NOT_FOUND;
  k->values.erase(it);
  return GetStore().Save() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegSetValueEx(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  if (!data && size) return ERROR_INVALID_PARAMETER;
  std::string n = name ? name : "";
  if (n.find('\n') != std::string::npos || n.find('\r') != std::string::npos) return ERROR_INVALID_PARAMETER;
  Key* k = FindKey(key);
  if (!k) return ERROR_INVALID_HANDLE;
  Value v;
  v.name = n;
  v.type = type;
  if (data) v.data.assign(data, data + size);
  // A string stored without its terminator still reads back as a string.
  if ((type == REG_SZ || type == REG_EXPAND_SZ) && (v.data.empty() || v.data.back() != 0)) v.data.push_back(0);
  std::string lower = Lower(n);
  auto it = std::find_if(k->values.begin(), k->values.end(), [&](const Value& o) { return Lower(o.name) == lower; });
  // The same value again changes nothing on disk: the store is not rewritten.
  if (it != k->values.end() && it->name == v.name && it->type == v.type && it->data == v.data) return ERROR_SUCCESS;
  if (it != k->values.end())
    *it = std::move(v);
  else
    k->values.push_back(std::move(v));
  return GetStore().Save() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegQueryValueEx(HKEY key, LPCSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  Key* k = FindKey(key);
  if (!k) return ERROR_INVALID_HANDLE;
  std::string lower = Lower(name ? name : "");
  auto it = std::find_if(k->values.begin(), k->values.end(), [&](const Value& v) { return Lower(v.name) == lower; });
  if (it == k->values.end()) return ERROR_FILE_NOT_FOUND;
  if (type) *type = it->type;
  DWORD needed = static_cast<DWORD>(it->data.size());
  if (data) {
    if (!size) return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    if (needed) std::memcpy(data, it->data.data(), needed);
  }
  if (size) *size = needed;
  return ERROR_SUCCESS;
}

LONG RegEnumKey(HKEY key, DWORD index, LPSTR name, DWORD size) {
  DWORD n = size;
  return RegEnumKeyEx(key, index, name, &n, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, DWORD* nameSize, DWORD*, LPSTR, DWORD*, void*) {
  if (!FindKey(key)) return ERROR_INVALID_HANDLE;
  std::string path;
  Resolve(key, nullptr, path);
  auto names = SubKeyNames(Lower(path));
  if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
  return CopyName(names[index], name, nameSize);
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, DWORD* nameSize, DWORD*, DWORD* type, BYTE* data,
                  DWORD* dataSize) {
  Key* k = FindKey(key);
  if (!k) return ERROR_INVALID_HANDLE;
  if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
  const Value& v = k->values[index];
  LONG r = CopyName(v.name, name, nameSize);
  if (r != ERROR_SUCCESS) return r;
  if (type) *type = v.type;
  DWORD needed = static_cast<DWORD>(v.data.size());
  if (data) {
    if (!dataSize) return ERROR_INVALID_PARAMETER;
    if (*dataSize < needed) {
      *dataSize = needed;
      return ERROR_MORE_DATA;
    }
    if (needed) std::memcpy(data, v.data.data(), needed);
  }
  if (dataSize) *dataSize = needed;
  return ERROR_SUCCESS;
}
