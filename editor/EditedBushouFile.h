#pragma once
// The edited-officer file "MDBUSHOU.gd" in the user folder: fifteen values
// of each of the 520 historical officers as the player set them in the
// historical-officer editor, with a flag byte that says which records a new
// game applies. 20 bytes per officer, little-endian, no header.
#include <array>
#include <cstdint>
#include <string>

#include "platform/win/Types.h"

class CBushou;
class CGameData;

constexpr const char* kEditedBushouFileName = "MDBUSHOU.gd";
constexpr int kEditedBushouCount = 520;
constexpr int kEditedBushouRecordSize = 20;
constexpr int kEditedBushouFileSize = kEditedBushouCount * kEditedBushouRecordSize;  // 10,400

struct EditedBushouRecord {
  std::uint32_t skills = 0;
  std::uint16_t soubi = 0;
  std::uint8_t flags = 0;  // bit 0: edited; the other bits are kept as read
  // base war, intelligence, politics, charisma, compatibility, duty,
  // ambition, calm, bravery, lifespan, growth type, strategy tendency,
  // personnel tendency: the file's order from offset 7.
  std::array<std::uint8_t, 13> values{};
};

class CEditedBushouTable {
 public:
  enum Value {
    kBaseWar,
    kBaseIntelligence,
    kBasePolitics,
    kBaseCharisma,
    kAishou,
    kDuty,
    kAmbition,
    kCalm,
    kBravery,
    kLifespan,
    kGrowthType,
    kStrategyTendency,
    kPersonnelTendency,
    kValueCount
  };

  CEditedBushouTable() = default;
  void Clear() { m_records.fill(EditedBushouRecord{}); }
  // The file in the user folder.
  BOOL Load();
  BOOL Save(std::string* error = nullptr) const;

  // Ids outside 0-519: getters answer 0, setters do nothing.
  std::uint32_t GetSkillBits(int id) const;
  void SetSkillBits(int id, std::uint32_t bits);
  std::uint16_t GetSoubiBits(int id) const;
  void SetSoubiBits(int id, unsigned bits);
  int GetFlags(int id) const;
  void MarkEdited(int id);
  void UnmarkEdited(int id);
  int GetValue(int id, Value v) const;
  void SetValue(int id, Value v, int value);
  int GetBaseWar(int id) const { return GetValue(id, kBaseWar); }
  int GetBaseIntelligence(int id) const { return GetValue(id, kBaseIntelligence); }
  int GetBasePolitics(int id) const { return GetValue(id, kBasePolitics); }
  int GetBaseCharisma(int id) const { return GetValue(id, kBaseCharisma); }
  int GetAishou(int id) const { return GetValue(id, kAishou); }
  int GetDuty(int id) const { return GetValue(id, kDuty); }
  int GetAmbition(int id) const { return GetValue(id, kAmbition); }
  int GetCalm(int id) const { return GetValue(id, kCalm); }
  int GetBravery(int id) const { return GetValue(id, kBravery); }
  int GetLifespan(int id) const { return GetValue(id, kLifespan); }
  int GetGrowthType(int id) const { return GetValue(id, kGrowthType); }
  int GetStrategyTendency(int id) const { return GetValue(id, kStrategyTendency); }
  int GetPersonnelTendency(int id) const { return GetValue(id, kPersonnelTendency); }
  void SetBaseWar(int id, int v) { SetValue(id, kBaseWar, v); }
  void SetBaseIntelligence(int id, int v) { SetValue(id, kBaseIntelligence, v); }
  void SetBasePolitics(int id, int v) { SetValue(id, kBasePolitics, v); }
  void SetBaseCharisma(int id, int v) { SetValue(id, kBaseCharisma, v); }
  void SetAishou(int id, int v) { SetValue(id, kAishou, v); }
  void SetDuty(int id, int v) { SetValue(id, kDuty, v); }
  void SetAmbition(int id, int v) { SetValue(id, kAmbition, v); }
  void SetCalm(int id, int v) { SetValue(id, kCalm, v); }
  void SetBravery(int id, int v) { SetValue(id, kBravery, v); }
  void SetLifespan(int id, int v) { SetValue(id, kLifespan, v); }
  void SetGrowthType(int id, int v) { SetValue(id, kGrowthType, v); }
  void SetStrategyTendency(int id, int v) { SetValue(id, kStrategyTendency, v); }
  void SetPersonnelTendency(int id, int v) { SetValue(id, kPersonnelTendency, v); }

  // Record `id` onto the officer: every skill and equipment bit replaced,
  // each value through the officer's own setter (which applies its range).
  void ApplyTo(int id, CBushou* b) const;
  // The officer's fifteen values into record `id`; the flag byte stays.
  void CaptureFrom(int id, const CBushou* b);

  // The file's bytes and back (the whole table, flag bytes included).
  void Pack(BYTE* out) const;
  void Unpack(const BYTE* in);

 private:
  EditedBushouRecord* At(int id) { return id >= 0 && id < kEditedBushouCount ? &m_records[id] : nullptr; }
  const EditedBushouRecord* At(int id) const {
    return id >= 0 && id < kEditedBushouCount ? &m_records[id] : nullptr;
  }
  std::array<EditedBushouRecord, kEditedBushouCount> m_records{};
};

// The table changes only when the first 10,400 bytes of the file were all
// read; later bytes are ignored. FALSE (table unchanged) otherwise.
BOOL LoadEditedBushouFile(CEditedBushouTable& table, const char* path);
// Writes a temporary file and renames it over the path: a failed save
// leaves the previous file as it was. FALSE with a reason on failure.
BOOL SaveEditedBushouFile(const CEditedBushouTable& table, const char* path, std::string* error = nullptr);
// Where the game keeps the file: for reading (empty when there is none) and
// for writing.
std::string EditedBushouReadPath();
std::string EditedBushouWritePath();

// At the start of a new game: the file's flagged records onto the valid
// historical officers. Nothing is written.
void ApplyEditedBushouRecords(CGameData& data);

// The historical-officer editor's table (its start-up step keeps it for the
// editor's run) and the new game's application, as the game has them.
class CEditedBushouFiles;
CEditedBushouFiles& GameEditedBushouFiles();
