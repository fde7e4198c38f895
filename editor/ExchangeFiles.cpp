#include "editor/ExchangeFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/NewBushouRules.h"
#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "startup/StartupServices.h"
#include "startup/StartupSteps.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/NewBushou.h"
#include "world/RecordIo.h"

namespace exchange {
namespace {

using text::IsBig5Lead;
using text::IsBig5Trail;

enum class Kind { NBData, NBText, NIData, NIText, Unknown };

Kind KindOf(const char* name) {
  const std::string_view n = name ? name : "";
  if (n == kNBData) return Kind::NBData;
  if (n == kNBText) return Kind::NBText;
  if (n == kNIData) return Kind::NIData;
  if (n == kNIText) return Kind::NIText;
  return Kind::Unknown;
}

struct Layout {
  int records;
  int recordSize;
};
Layout LayoutOf(Kind k) {
  switch (k) {
    case Kind::NBData: return {kNewBushouCount, kBushouRecordSize};
    case Kind::NBText: return {kNewBushouCount, kNewBushouRecordSize};
    case Kind::NIData: return {kNewItemCount, kItemRecordSize};
    case Kind::NIText: return {kNewItemCount, kNewItemRecordSize};
    default: return {0, 0};
  }
}

// The text of a field, or nullptr when no terminator lies within its first
// `limit` bytes.
const char* FieldText(const BYTE* field, int limit) {
  return std::memchr(field, 0, static_cast<std::size_t>(limit)) ? reinterpret_cast<const char*>(field) : nullptr;
}

// Walks a text: double-byte characters must pass `lead`, single bytes must
// pass `single`.
template <class Lead, class Single>
bool WalkText(const char* text, Lead lead, Single single) {
  if (!text) return false;
  for (const BYTE* p = reinterpret_cast<const BYTE*>(text); *p;) {
    if (IsBig5Lead(*p)) {
      if (!IsBig5Trail(p[1]) || !lead(p[0], p[1])) return false;
      p += 2;
    } else {
      if (!single(*p)) return false;
      ++p;
    }
  }
  return true;
}

bool PlainByte(BYTE b) { return b == '\n' || b == '\r' || (b >= 0x20 && b < 0x7F); }
bool NoByte(BYTE) { return false; }
bool TextLead(BYTE lead, BYTE) { return lead >= 0xA1 && lead <= 0xF9; }
bool AnyLead(BYTE, BYTE) { return true; }

bool IsIdOrNone(unsigned v, unsigned none, unsigned count) { return v == none || v < count; }

bool CheckNBDataRecord(const BYTE* r) {
  const unsigned status = GetU8(r, 76);
  if (status > 7) return false;
  if (status == 7) return true;  // a cleared slot, whatever it holds
  for (int off : {46, 52, 58})
    if (!IsBushouNamePart(FieldText(r + off, 5))) return false;
  if (!IsBiographyText(FieldText(r + 64, 11))) return false;
  for (int off : {20, 44})
    if (!IsIdOrNone(GetU16(r, off), 0xFFFF, kBushouCount)) return false;
  return IsIdOrNone(GetU8(r, 98), 0xFF, kItemCount);
}

bool CheckNIDataRecord(const BYTE* r) {
  if (r[8] == 0) return true;  // no treasure in this slot
  if (!IsItemName(FieldText(r + 8, 15))) return false;
  const unsigned kind = GetU8(r, 24);
  if (kind > 10 && kind != 255) return false;
  if (kind == 9) return false;
  if (!IsNewItemPicture(kind == 255 ? 10 : static_cast<int>(kind), static_cast<int>(GetU8(r, 25)))) return false;
  const unsigned loyalty = GetU8(r, 26), effect = GetU8(r, 27);
  if (loyalty < 1 || loyalty > 50 || effect > 10) return false;
  if (!IsIdOrNone(GetU16(r, 4), 0xFFFF, kBushouCount)) return false;
  return IsIdOrNone(GetU8(r, 28), 0xFF, kItemCount);
}

// A stored description is accepted as the treasure editor would have
// stored it: its own characters, and four lines once laid out.
bool CheckTextRecord(const BYTE* r, int textBytes, bool description) {
  if (r[0] > 1) return false;
  if (r[0] == 0) return true;
  const char* text = FieldText(r + 1, textBytes);
  if (!description) return IsBiographyText(text);
  CString laidOut;
  return IsItemText(text) && ReflowDescription(text, laidOut) == Reflow::Ok;
}

bool CheckRecord(Kind k, const BYTE* r) {
  switch (k) {
    case Kind::NBData: return CheckNBDataRecord(r);
    case Kind::NBText: return CheckTextRecord(r, kNewBushouRecordSize - 1, false);
    case Kind::NIData: return CheckNIDataRecord(r);
    case Kind::NIText: return CheckTextRecord(r, kNewItemRecordSize - 1, true);
    default: return false;
  }
}

void UnpackNBData(CGameData& d, const std::vector<BYTE>& bytes) {
  for (int i = 0; i < kNewBushouCount; ++i) {
    CBushou* b = d.GetBushou(kFirstNewBushou + i);
    if (!b || b == NoneBushou()) continue;
    const BYTE* r = bytes.data() + static_cast<std::size_t>(i) * kBushouRecordSize;
    // A free slot's record is not checked (CheckNBDataRecord), so nothing
    // of it is taken: the slot is cleared, which leaves it free.
    if (GetU8(r, 76) == STATUS_DEAD) {
      b->Clear();
      continue;
    }
    b->ReadSaveRecord(r);
    b->SetPreviousCommand(-1);
    // A registered officer arrives waiting, tied to no force or place.
    b->SetStatus(STATUS_WAITING);
    b->SetKunshu(nullptr);
    b->SetToshi(nullptr);
    b->SetShougun(nullptr);
    b->SetLinkedBushou(nullptr);
    b->SetNextBushou(nullptr);
    b->ClearSleeper();
    b->SetLobbyKunshu(nullptr);
    b->SetLobbyMonths(0);
  }
  for (int id = kFirstNewBushou; id < kFirstNewBushou + kNewBushouCount; ++id)
    if (CBushou* b = d.GetBushou(id); IsValidBushou(b)) {
      b->GetItemChain().SetHead(NoneItem());
      b->RefreshAbilities();
    }
  RepairNewBushouFamilies();
  for (int id = kFirstNewBushou; id < kFirstNewBushou + kNewBushouCount; ++id)
    if (CBushou* b = d.GetBushou(id); IsValidBushou(b)) {
      b->RefreshAbilities();
      b->RecomputeHeikaFlags();
    }
}

void UnpackNIData(CGameData& d, const std::vector<BYTE>& bytes) {
  // Unlink first: each editor reads the files again, and a treasure still
  // in its holder's chain would be linked twice or cut the chain short.
  for (int id = kFirstNewItem; id < kFirstNewItem + kNewItemCount; ++id) {
    CItem* item = d.GetItem(id);
    if (!IsValidItem(item)) continue;
    if (CBushou* holder = item->GetHolder(); IsValidBushou(holder)) holder->DropItem(item);
    item->SetHolder(nullptr);
    item->SetNextItem(nullptr);
  }
  for (int i = 0; i < kNewItemCount; ++i) {
    CItem* item = d.GetItem(kFirstNewItem + i);
    if (item && item != NoneItem()) item->ReadSaveRecord(bytes.data() + static_cast<std::size_t>(i) * kItemRecordSize);
  }
  for (int id = kFirstNewItem; id < kFirstNewItem + kNewItemCount; ++id) {
    CItem* item = d.GetItem(id);
    if (!IsValidItem(item)) continue;
    CBushou* holder = item->GetHolder();
    item->SetHolder(nullptr);
    item->SetNextItem(nullptr);
    if (IsValidBushou(holder) && !holder->IsDead()) holder->ReceiveItem(item);
  }
}

template <class Get>
void UnpackText(int count, int size, const std::vector<BYTE>& bytes, Get get) {
  for (int i = 0; i < count; ++i)
    if (auto* rec = get(i)) rec->ReadSaveRecord(bytes.data() + static_cast<std::size_t>(i) * size);
}

// The copy a reader takes: whatever holds the name in the user folder when
// anything does (the player's own, even when it cannot be read), else the
// one the data set ships, so that a new home starts with the shipped
// officers and treasures. `own` tells which was found.
std::optional<std::string> ReadPathOf(const char* name, bool& own) {
  own = true;
  if (auto path = tavo::sys::FindEntryPathNoCase(tavo::sys::UserFolder(), name)) return path;
  own = false;
  return tavo::sys::FindFileNoCase(tavo::sys::DataFolder(), name);
}

// Far more than any exchange file: refused unread.
constexpr std::uint64_t kReadLimit = 1u << 20;

void Say(const std::string& said) { std::fprintf(stderr, "tavo: %s\n", said.c_str()); }

// What the last read of each file did with the player's copy it could not
// use, for the start-up to tell where the player meets it: the message and
// the path it names.
std::map<std::string, std::pair<int, std::string>>& Notes() {
  static std::map<std::string, std::pair<int, std::string>> notes;
  return notes;
}
void Note(const char* name, int message, const std::string& path) { Notes()[name] = {message, path}; }

// A player's copy the reader refuses is moved aside, so that the next write
// cannot replace it; one that cannot be moved stays, and the writer leaves
// it (WriteFile). The data set's copy is only read.
void Refuse(const char* name, const std::string& path, bool own, const std::string& why) {
  if (!own) return Say(path + " cannot be used (" + why + "); it is left as the data set ships it");
  std::string error;
  const std::string kept = tavo::sys::SetAsideFile(path, path + ".bad", &error);
  if (!kept.empty()) {
    Note(name, kKeptAsideMessage, kept);
    return Say(path + " cannot be used (" + why + "): kept as " + kept);
  }
  Note(name, kLeftAsItIsMessage, path);
  Say(path + " cannot be used (" + why + ") and cannot be kept aside (" + error +
      "); it is left as it is and not written over");
}

}  // namespace

bool IsBushouNamePart(const char* text) {
  if (!text || std::strlen(text) > 4 || std::strlen(text) % 2) return false;
  return WalkText(
      text,
      [](BYTE lead, BYTE trail) { return (lead >= 0xA4 && lead <= 0xF9) || (lead == 0x81 && trail == 0x5B); },
      NoByte);
}
bool IsItemName(const char* text) { return WalkText(text, TextLead, NoByte); }
bool IsItemText(const char* text) { return WalkText(text, TextLead, PlainByte); }
bool IsBiographyText(const char* text) { return WalkText(text, AnyLead, PlainByte); }

Reflow ReflowDescription(const char* typed, CString& out) {
  // Every line that was ended, by a typed line break or by the wrap before a
  // tenth character, keeps its "\n", the last one too: a line break typed
  // at the very end is stored as typed.
  std::string joined, line;
  int lines = 0;
  auto endLine = [&] {
    joined += line;
    joined += '\n';
    line.clear();
    ++lines;
  };
  const auto* p = reinterpret_cast<const unsigned char*>(typed ? typed : "");
  while (*p) {
    if (p[0] == '\r' && p[1] == '\n') {
      endLine();
      p += 2;
      continue;
    }
    if (p[0] == '\n') {
      endLine();
      ++p;
      continue;
    }
    if (p[0] < 0x80 || p[1] == 0) {
      out.Empty();
      return Reflow::Invalid;
    }
    if (line.size() >= static_cast<std::size_t>(kDescriptionLineBytes)) endLine();
    line += static_cast<char>(p[0]);
    line += static_cast<char>(p[1]);
    p += 2;
  }
  if (!line.empty()) {
    joined += line;
    ++lines;
  }
  out = joined.c_str();
  // The text record holds four lines.
  return lines > kDescriptionLines ? Reflow::TooManyLines : Reflow::Ok;
}

int NewItemPictureAt(int kind, int index) {
  struct Range {
    int first, count;
  };
  Range range{0, 0};
  if (kind == 0) range = {0, 5};
  else if (kind == 1) range = {5, 19};
  else if (kind == 2) range = {24, 2};
  else if (kind >= 3 && kind <= 8) range = {26, 28};
  else if (kind == 10) range = {57, 11};
  return index >= 0 && index < range.count ? range.first + index : -1;
}

bool IsNewItemPicture(int kind, int picture) {
  const int first = NewItemPictureAt(kind, 0);
  return first >= 0 && picture >= first && NewItemPictureAt(kind, picture - first) == picture;
}

void RepairNewBushouFamilies() {
  CGameData* d = GetGameDataOfDoc();
  if (!d) return;
  const auto parentOf = [d](CBushou* b) -> CBushou* {
    const int pid = b->GetParentId();
    if (pid == 0xFFFF || pid < 0 || pid >= kBushouCount) return nullptr;
    return d->GetBushou(pid);
  };
  const int first = kFirstNewBushou, last = kFirstNewBushou + kNewBushouCount;
  for (int id = first; id < last; ++id) {
    CBushou* b = d->GetBushou(id);
    if (!IsValidBushou(b)) continue;
    CBushou* p = parentOf(b);
    if (b->GetParentId() != 0xFFFF && (!p || !IsValidBushou(p) || (p->GetId() >= first && p->IsDead())))
      ::ClearNewBushouParent(b);
  }
  // A loop through a registered officer is cut at the officer that closes
  // it; a chain still longer than the table after that loops among the
  // officers above, and the registered officer leaves it.
  const auto walk = [&](CBushou* b, bool anyLoop) {
    CBushou* p = b;
    for (int steps = 0; (p = parentOf(p)) != nullptr; ++steps) {
      if (p == b) return true;
      if (steps > kBushouCount) return anyLoop;
    }
    return false;
  };
  for (bool anyLoop : {false, true})
    for (int id = first; id < last; ++id)
      if (CBushou* b = d->GetBushou(id); IsValidBushou(b) && walk(b, anyLoop)) ::ClearNewBushouParent(b);
  // Bloodlines from the top: the root's line passes to every descendant.
  const auto rootLine = [&](CBushou* b) {
    CBushou* p = b;
    for (CBushou* up; (up = parentOf(p)) != nullptr && IsValidBushou(up);) p = up;
    return p->GetBloodline();
  };
  for (int id = first; id < last; ++id)
    if (CBushou* b = d->GetBushou(id); IsValidBushou(b) && parentOf(b)) b->SetBloodline(rootLine(b));
}

std::size_t FileSize(const char* name) {
  const Layout l = LayoutOf(KindOf(name));
  return static_cast<std::size_t>(l.records) * static_cast<std::size_t>(l.recordSize);
}

bool CheckFile(const char* name, const std::vector<BYTE>& bytes) {
  const Kind k = KindOf(name);
  const Layout l = LayoutOf(k);
  if (k == Kind::Unknown || bytes.size() != FileSize(name)) return false;
  for (int i = 0; i < l.records; ++i)
    if (!CheckRecord(k, bytes.data() + static_cast<std::size_t>(i) * l.recordSize)) return false;
  return true;
}

int ReadFile(const char* name) {
  const Kind k = KindOf(name);
  CGameData* d = GetGameDataOfDoc();
  if (k == Kind::Unknown || !d) return kFailed;
  Notes().erase(name);
  bool own = false;
  std::optional<std::string> found = ReadPathOf(name, own);
  if (!found) return kMissing;
  // A link of the player's that leads nowhere holds no copy of his: it is
  // told and left, and the shipped copy is read as for a player without
  // one. (The writer leaves the link too.)
  if (struct stat ls{}; own && ::lstat(found->c_str(), &ls) == 0 && S_ISLNK(ls.st_mode) && !tavo::sys::FileExists(*found)) {
    struct stat st{};
    const bool loop = ::stat(found->c_str(), &st) != 0 && errno == ELOOP;
    Note(name, loop ? kLinkLoopMessage : kDanglingLinkMessage, *found);
    Say(*found + (loop ? " is a link that leads round to itself" : " is a link to a file that does not exist") +
        "; it is left as it is, and the data set's copy is read");
    own = false;
    found = tavo::sys::FindFileNoCase(tavo::sys::DataFolder(), name);
    if (!found) return kMissing;
  }
  const std::string& path = *found;
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kReadLimit) {
    Refuse(name, path, own, std::to_string(st.st_size) + " bytes");
    return kRefused;
  }
  std::vector<BYTE> bytes;
  std::string error;
  if (!tavo::sys::ReadWholeFile(path, bytes, &error, kReadLimit)) {
    if (errno == ENOENT && !tavo::sys::FileExists(path)) return kMissing;  // gone since it was found
    // Not readable (its rights, a folder or a pipe in its place): it stays
    // as it is, and the writer does not replace it.
    if (own) Note(name, kLeftAsItIsMessage, path);
    Say(error + "; it is left as it is and not written over");
    return kRefused;
  }
  if (!CheckFile(name, bytes)) {
    Refuse(name, path, own,
           bytes.size() == FileSize(name) ? "damaged records" : std::to_string(bytes.size()) + " bytes");
    return kRefused;
  }
  switch (k) {
    case Kind::NBData: UnpackNBData(*d, bytes); break;
    case Kind::NIData: UnpackNIData(*d, bytes); break;
    case Kind::NBText:
      UnpackText(kNewBushouCount, kNewBushouRecordSize, bytes, [d](int i) { return d->GetNewBushou(i); });
      break;
    case Kind::NIText:
      UnpackText(kNewItemCount, kNewItemRecordSize, bytes, [d](int i) { return d->GetNewItem(i); });
      break;
    default: break;
  }
  return kDone;
}

int KeptNote(const char* name, std::string& path) {
  const auto it = Notes().find(name ? name : "");
  if (it == Notes().end()) {
    path.clear();
    return 0;
  }
  path = it->second.second;
  return it->second.first;
}

std::vector<BYTE> PackFile(const char* name) {
  const Kind k = KindOf(name);
  const Layout l = LayoutOf(k);
  std::vector<BYTE> bytes(FileSize(name), 0);
  CGameData* d = GetGameDataOfDoc();
  if (!d) return bytes;
  for (int i = 0; i < l.records; ++i) {
    BYTE* r = bytes.data() + static_cast<std::size_t>(i) * l.recordSize;
    switch (k) {
      case Kind::NBData: d->GetBushou(kFirstNewBushou + i)->WriteSaveRecord(r); break;
      case Kind::NBText: d->GetNewBushou(i)->WriteSaveRecord(r); break;
      case Kind::NIData: d->GetItem(kFirstNewItem + i)->WriteSaveRecord(r); break;
      case Kind::NIText: d->GetNewItem(i)->WriteSaveRecord(r); break;
      default: break;
    }
  }
  return bytes;
}

int WriteFile(const char* name) {
  if (KindOf(name) == Kind::Unknown || !GetGameDataOfDoc()) return kFailed;
  const std::string path = tavo::sys::UserFilePath(name);
  // Only a copy the reader would take is replaced: one it refused was moved
  // aside when it was read, so a file here that it cannot read or accept is
  // one that could not be kept, and it stays. (What is not a file at all,
  // or a link, the file layer refuses.)
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    std::vector<BYTE> bytes;
    if (!tavo::sys::ReadWholeFile(path, bytes, nullptr, kReadLimit) || !CheckFile(name, bytes)) {
      Say(path + " is not written: it holds what the game could not read, and was not kept aside");
      return kFailed;
    }
  }
  std::string error;
  if (tavo::sys::WriteFileAtomic(path, PackFile(name), &error)) return kDone;
  Say(error);
  return kFailed;
}

}  // namespace exchange

CExchangeFiles& GameExchangeFiles() {
  class CFiles final : public CExchangeFiles {
   public:
    int Read(CTask*, const char* name) override { return exchange::ReadFile(name); }
    int KeptNote(const char* name, std::string& path) override { return exchange::KeptNote(name, path); }
    int Write(CTask*, const char* name) override { return exchange::WriteFile(name); }
  };
  static CFiles files;
  return files;
}
