#include "editor/EditedBushouFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "editor/ExchangeFiles.h"
#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "startup/StartupSteps.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {

constexpr int kValueOffset = 7;
constexpr int kUnreadableMessage = 4120;

// Loads the player's edits into `table`, cleared first. A file that cannot
// be used leaves the table cleared, so the officers play with their own
// values, and is told; a damaged one is moved aside so that the next save
// cannot replace it, one that cannot be read or moved stays as it is and
// Save leaves it alone.
void LoadPlayersEdits(CEditedBushouTable& table) {
  table.Clear();
  const auto path = tavo::sys::FindEntryPathNoCase(tavo::sys::UserFolder(), kEditedBushouFileName);
  if (!path || LoadEditedBushouFile(table, path->c_str())) return;
  table.Clear();
  std::string said;
  // What became of the file and where, told as the exchange files tell it.
  int note = exchange::kLeftAsItIsMessage;
  std::string named = *path;
  if (std::FILE* f = tavo::sys::OpenRegularStream(*path, &said)) {
    std::fclose(f);
    std::string error;
    const std::string kept = tavo::sys::SetAsideFile(*path, *path + ".bad", &error);
    said = *path + " is damaged (shorter than " + std::to_string(kEditedBushouFileSize) + " bytes)" +
           (kept.empty() ? " and cannot be kept aside (" + error + "); it is left as it is and not written over"
                         : ": kept as " + kept);
    if (!kept.empty()) note = exchange::kKeptAsideMessage, named = kept;
  } else {
    struct stat ls{}, st{};
    if (::lstat(path->c_str(), &ls) == 0 && S_ISLNK(ls.st_mode) && ::stat(path->c_str(), &st) != 0)
      note = errno == ELOOP ? exchange::kLinkLoopMessage : exchange::kDanglingLinkMessage;
    said += "; it is left as it is and not written over";
  }
  std::fprintf(stderr, "tavo: the edited officers cannot be read: %s\n", said.c_str());
  ShowStartupMessage(nullptr, kUnreadableMessage);
  ShowStartupMessage(nullptr, note, text::PathForMessage(named).c_str());
}

void Put16(BYTE* p, unsigned v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
}
void Put32(BYTE* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}
std::uint32_t Get32(const BYTE* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// The historical-officer editor's table for one run of the editor: while it
// runs every record holds the officer's unedited values and the flag byte
// says who carries edits.
class CHistoricalEditTable : public CEditedBushouFile {
 public:
  void Open() override {
    LoadPlayersEdits(m_table);
    CGameData* data = GetGameDataOfDoc();
    if (!data) return;
    CEditedBushouTable scenario;
    for (int id = 0; id < kEditedBushouCount; ++id) {
      CBushou* b = data->GetBushou(id);
      if (!IsValidBushou(b)) continue;
      scenario.CaptureFrom(id, b);
      const bool edited = m_table.GetFlags(id) != 0;
      if (edited) m_table.ApplyTo(id, b);
      b->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(edited ? 1 : 0)));
      // The record keeps the scenario's values from now on.
      CopyValues(scenario, id);
    }
  }
  void MarkEdited(int officer) override { m_table.MarkEdited(officer); }
  BOOL Restore(int officer) override {
    CGameData* data = GetGameDataOfDoc();
    CBushou* b = data ? data->GetBushou(officer) : nullptr;
    if (officer < 0 || officer >= kEditedBushouCount || !IsValidBushou(b)) return FALSE;
    m_table.ApplyTo(officer, b);
    m_table.UnmarkEdited(officer);
    b->SetUserData(nullptr);
    return TRUE;
  }
  void Save() override {
    if (CGameData* data = GetGameDataOfDoc()) {
      for (int id = 0; id < kEditedBushouCount; ++id) {
        CBushou* b = data->GetBushou(id);
        if (IsValidBushou(b) && m_table.GetFlags(id) != 0) m_table.CaptureFrom(id, b);
      }
    }
    // The previous file stays when the new one cannot be written.
    std::string error;
    if (m_table.Save(&error)) return;
    std::fprintf(stderr, "tavo: the edited officers are not saved: %s\n", error.c_str());
    ShowStartupMessage(nullptr, kSaveFailedMessage);
  }
  static constexpr int kSaveFailedMessage = 4119;

 private:
  void CopyValues(const CEditedBushouTable& from, int id) {
    m_table.SetSkillBits(id, from.GetSkillBits(id));
    m_table.SetSoubiBits(id, from.GetSoubiBits(id));
    for (int v = 0; v < CEditedBushouTable::kValueCount; ++v) {
      const auto value = static_cast<CEditedBushouTable::Value>(v);
      m_table.SetValue(id, value, from.GetValue(id, value));
    }
  }
  CEditedBushouTable m_table;
};

}  // namespace

std::uint32_t CEditedBushouTable::GetSkillBits(int id) const {
  const EditedBushouRecord* r = At(id);
  return r ? r->skills : 0;
}
void CEditedBushouTable::SetSkillBits(int id, std::uint32_t bits) {
  if (EditedBushouRecord* r = At(id)) r->skills = bits;
}
std::uint16_t CEditedBushouTable::GetSoubiBits(int id) const {
  const EditedBushouRecord* r = At(id);
  return r ? r->soubi : 0;
}
void CEditedBushouTable::SetSoubiBits(int id, unsigned bits) {
  if (EditedBushouRecord* r = At(id)) r->soubi = static_cast<std::uint16_t>(bits);
}
int CEditedBushouTable::GetFlags(int id) const {
  const EditedBushouRecord* r = At(id);
  return r ? r->flags : 0;
}
void CEditedBushouTable::MarkEdited(int id) {
  if (EditedBushouRecord* r = At(id)) r->flags |= 1;
}
void CEditedBushouTable::UnmarkEdited(int id) {
  if (EditedBushouRecord* r = At(id)) r->flags &= ~1u;
}
int CEditedBushouTable::GetValue(int id, Value v) const {
  const EditedBushouRecord* r = At(id);
  return r && v >= 0 && v < kValueCount ? r->values[v] : 0;
}
void CEditedBushouTable::SetValue(int id, Value v, int value) {
  if (EditedBushouRecord* r = At(id); r && v >= 0 && v < kValueCount) r->values[v] = static_cast<std::uint8_t>(value);
}

void CEditedBushouTable::ApplyTo(int id, CBushou* b) const {
  if (!At(id) || !b) return;
  b->RemoveSkill(0xFFFFFFFFu);
  b->AddSkill(GetSkillBits(id));
  b->RemoveSoubi(0xFFFF);
  // Only the fourteen kinds of equipment exist.
  b->AddSoubi(GetSoubiBits(id) & 0x3FFFu);
  b->SetBaseWar(GetBaseWar(id));
  b->SetBaseIntelligence(GetBaseIntelligence(id));
  b->SetBasePolitics(GetBasePolitics(id));
  b->SetBaseCharisma(GetBaseCharisma(id));
  b->SetAishou(GetAishou(id));
  b->SetDuty(GetDuty(id));
  b->SetAmbition(GetAmbition(id));
  b->SetCalm(GetCalm(id));
  b->SetBravery(GetBravery(id));
  b->SetLifespan(GetLifespan(id));
  b->SetGrowthType(GetGrowthType(id));
  b->SetStrategyTendency(GetStrategyTendency(id));
  b->SetPersonnelTendency(GetPersonnelTendency(id));
}

void CEditedBushouTable::CaptureFrom(int id, const CBushou* b) {
  if (!At(id) || !b) return;
  SetSkillBits(id, b->GetSkillFlags());
  // The record holds the fourteen kinds of equipment, the officer's word
  // sixteen bits: bits 14 and 15 are no equipment and a record never gives
  // them back (ApplyTo), so the file does not carry them either.
  SetSoubiBits(id, b->GetSoubiFlags() & 0x3FFFu);
  SetBaseWar(id, b->GetBaseWar());
  SetBaseIntelligence(id, b->GetBaseIntelligence());
  SetBasePolitics(id, b->GetBasePolitics());
  SetBaseCharisma(id, b->GetBaseCharisma());
  SetAishou(id, b->GetAishou());
  SetDuty(id, b->GetDuty());
  SetAmbition(id, b->GetAmbition());
  SetCalm(id, b->GetCalm());
  SetBravery(id, b->GetBravery());
  SetLifespan(id, b->GetLifespan());
  SetGrowthType(id, b->GetGrowthType());
  SetStrategyTendency(id, b->GetStrategyTendency());
  SetPersonnelTendency(id, b->GetPersonnelTendency());
}

void CEditedBushouTable::Pack(BYTE* out) const {
  for (int i = 0; i < kEditedBushouCount; ++i) {
    BYTE* p = out + i * kEditedBushouRecordSize;
    const EditedBushouRecord& r = m_records[i];
    Put32(p, r.skills);
    Put16(p + 4, r.soubi);
    p[6] = r.flags;
    std::memcpy(p + kValueOffset, r.values.data(), r.values.size());
  }
}

void CEditedBushouTable::Unpack(const BYTE* in) {
  for (int i = 0; i < kEditedBushouCount; ++i) {
    const BYTE* p = in + i * kEditedBushouRecordSize;
    EditedBushouRecord& r = m_records[i];
    r.skills = Get32(p);
    r.soubi = static_cast<std::uint16_t>(p[4] | p[5] << 8);
    r.flags = p[6];
    std::memcpy(r.values.data(), p + kValueOffset, r.values.size());
  }
}

BOOL CEditedBushouTable::Load() {
  const std::string path = EditedBushouReadPath();
  return !path.empty() && LoadEditedBushouFile(*this, path.c_str());
}

BOOL CEditedBushouTable::Save(std::string* error) const {
  const std::string path = EditedBushouWritePath();
  // Only a file the loader would take is replaced: a damaged one was moved
  // aside when it was read, so one still here that cannot be loaded is one
  // that could not be kept, and the player's edits in it stay.
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    CEditedBushouTable probe;
    if (!LoadEditedBushouFile(probe, path.c_str())) {
      if (error) *error = path + ": it holds edits that could not be read; it is not written over";
      return FALSE;
    }
  }
  return SaveEditedBushouFile(*this, path.c_str(), error);
}

BOOL LoadEditedBushouFile(CEditedBushouTable& table, const char* path) {
  if (!path || !*path) return FALSE;
  std::FILE* f = tavo::sys::OpenRegularStream(path);
  if (!f) return FALSE;
  std::vector<BYTE> bytes(kEditedBushouFileSize);
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  if (got != bytes.size()) return FALSE;
  table.Unpack(bytes.data());
  return TRUE;
}

BOOL SaveEditedBushouFile(const CEditedBushouTable& table, const char* path, std::string* error) {
  if (!path || !*path) return FALSE;
  std::vector<BYTE> bytes(kEditedBushouFileSize);
  table.Pack(bytes.data());
  return tavo::sys::WriteFileAtomic(path, bytes, error) ? TRUE : FALSE;
}

std::string EditedBushouReadPath() {
  // Only the user folder: the game wrote this file, no data set holds it.
  return tavo::sys::FindFileNoCase(tavo::sys::UserFolder(), kEditedBushouFileName).value_or(std::string());
}

std::string EditedBushouWritePath() { return tavo::sys::UserFilePath(kEditedBushouFileName); }

void ApplyEditedBushouRecords(CGameData& data) {
  CEditedBushouTable table;
  LoadPlayersEdits(table);
  for (int id = 0; id < kEditedBushouCount; ++id) {
    CBushou* b = data.GetBushou(id);
    // Any flag bit counts: a record someone marked otherwise is still his edit.
    if (IsValidBushou(b) && table.GetFlags(id) != 0) table.ApplyTo(id, b);
  }
}

CEditedBushouFiles& GameEditedBushouFiles() {
  class CFiles final : public CEditedBushouFiles {
   public:
    std::unique_ptr<CEditedBushouFile> MakeTable() override { return std::make_unique<CHistoricalEditTable>(); }
    void Apply(CGameData* data) override {
      if (data) ApplyEditedBushouRecords(*data);
    }
  };
  static CFiles files;
  return files;
}
