/*
 * Turns the game's tables into the fixed byte layouts of save and scenario bodies and back, and
 * builds and reads the header that stands before a save's body. kShapes gives the place of each
 * table and kConverters the CGameData method that moves one record, so both are indexed by
 * SaveTable and must keep its order. Reading knows three layouts, writing only the extended one.
 * CheckBody and the table readers work on plain bytes: a scrambled body has to go through
 * UnscrambleBody first, and ScrambleBody comes after WriteWholeBody.
 */
#include "world/SaveFile.h"

#include <array>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/GameFile.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/SaveSchema.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

// Each array is exactly its text plus the NUL, here 14 + 1 = 15, and the header code copies and
// compares by sizeof. A longer text needs a larger bound.
const char kMagicExtended[15] = "TAVOPVERSION10";
const char kMagicBase[15] = "TAVO VERSION10";
const char kScenarioInfoMagic[24] = "Tavo Scenario Version01";
// Writers and readers must agree on these; any text would do.
const char* const kBodyKeyText = "Tavo";

namespace {

// Records per table and their sizes in the three layouts; absent tables 0.
struct TableShape {
  // Both arrays are indexed by L(layout), in the order base, extended, scenario.
  int count[3];
  int size[3];
};
constexpr int L(BodyLayout l) { return static_cast<int>(l); }
// The rows follow SaveTable and also the order of the tables in a body. GetBodyTable adds up the
// rows in front of a table, so a row moved, or a count or size changed, relocates everything
// behind it.
constexpr TableShape kShapes[kSaveTableCount] = {
    {{0, 0, 1}, {0, 0, kScenarioInfoSize}},
    {{kShuuCount, kShuuCount, kShuuCount}, {kShuuSaveRecordSize, kShuuSaveRecordSize, kShuuScenarioRecordSize}},
    {{kBushouCount, kBushouCount, kBushouCount}, {kBushouRecordSize, kBushouRecordSize, kBushouRecordSize}},
    {{1, 1, 1}, {kKouteiRecordSize, kKouteiRecordSize, kKouteiRecordSize}},
    {{kItemBaseCount, kItemCount, kItemBaseCount}, {kItemRecordSize, kItemRecordSize, kItemRecordSize}},
    {{kKunshuCount, kKunshuCount, kKunshuCount}, {kKunshuRecordSize, kKunshuRecordSize, kKunshuRecordSize}},
    {{kRankCount, kRankCount, kRankCount}, {kRankSaveRecordSize, kRankSaveRecordSize, kRankScenarioRecordSize}},
    {{0, 0, kSpotCount}, {0, 0, kSpotRecordSize}},
    {{kShougunCount, kShougunCount, kShougunCount},
     {kShougunSaveRecordSize, kShougunSaveRecordSize, kShougunScenarioRecordSize}},
    {{kToshiCount, kToshiCount, kToshiCount}, {kToshiSaveRecordSize, kToshiSaveRecordSize, kToshiScenarioRecordSize}},
    {{kPlayerCount, kPlayerCount, kPlayerCount}, {kPlayerRecordSize, kPlayerRecordExSize, kPlayerRecordSize}},
    {{1, 1, 1}, {kGameRecordSize, kGameRecordSize, kGameRecordSize}},
    {{0, kNewBushouCount, 0}, {0, kNewBushouRecordSize, 0}},
    {{0, kNewItemCount, 0}, {0, kNewItemRecordSize, 0}},
    {{0, kHistoryCount, 0}, {0, kHistoryRecordSize, 0}},
};

const char* const kTableNames[kSaveTableCount] = {
    "scenario_information", "provinces",     "officers",        "emperor", "treasures",    "forces",
    "court_ranks",          "places",        "general_titles",  "cities",  "player_slots", "game_record",
    "new_officers",         "new_treasures", "history_entries",
};

using ReadFn = BOOL (CGameData::*)(const BYTE*, int);
using WriteFn = BOOL (CGameData::*)(BYTE*, int);

// Converter families by table: base read (A), scenario read (B), extended
// read (D), extended write (E).
struct Converters {
  ReadFn base, scenario, extended;
  WriteFn write;
};
// ReadBodyTable skips a table whose reader is null, but WriteBodyTable calls the writer without a
// test. That holds because only the information row has no writer and WriteBodyTable turns that
// table away; a new row needs one.
const Converters kConverters[kSaveTableCount] = {
    {.base = nullptr, .scenario = nullptr, .extended = nullptr, .write = nullptr},
    {.base = &CGameData::ReadShuuSave,
     .scenario = &CGameData::ReadShuuScenario,
     .extended = &CGameData::ReadShuuSaveEx,
     .write = &CGameData::WriteShuuSaveEx},
    {.base = &CGameData::ReadBushouSave,
     .scenario = &CGameData::ReadBushouScenario,
     .extended = &CGameData::ReadBushouSaveEx,
     .write = &CGameData::WriteBushouSaveEx},
    {.base = &CGameData::ReadKouteiSave,
     .scenario = &CGameData::ReadKouteiScenario,
     .extended = &CGameData::ReadKouteiSaveEx,
     .write = &CGameData::WriteKouteiSaveEx},
    {.base = &CGameData::ReadItemSave,
     .scenario = &CGameData::ReadItemScenario,
     .extended = &CGameData::ReadItemSaveEx,
     .write = &CGameData::WriteItemSaveEx},
    {.base = &CGameData::ReadKunshuSave,
     .scenario = &CGameData::ReadKunshuScenario,
     .extended = &CGameData::ReadKunshuSaveEx,
     .write = &CGameData::WriteKunshuSaveEx},
    {.base = &CGameData::ReadRankSave,
     .scenario = &CGameData::ReadRankScenario,
     .extended = &CGameData::ReadRankSaveEx,
     .write = &CGameData::WriteRankSaveEx},
    {.base = &CGameData::ReadSpotSave,
     .scenario = &CGameData::ReadSpotScenario,
     .extended = &CGameData::ReadSpotSaveEx,
     .write = &CGameData::WriteSpotSaveEx},
    {.base = &CGameData::ReadShougunSave,
     .scenario = &CGameData::ReadShougunScenario,
     .extended = &CGameData::ReadShougunSaveEx,
     .write = &CGameData::WriteShougunSaveEx},
    {.base = &CGameData::ReadToshiSave,
     .scenario = &CGameData::ReadToshiScenario,
     .extended = &CGameData::ReadToshiSaveEx,
     .write = &CGameData::WriteToshiSaveEx},
    {.base = &CGameData::ReadPlayerSave,
     .scenario = &CGameData::ReadPlayerScenario,
     .extended = &CGameData::ReadPlayerSaveEx,
     .write = &CGameData::WritePlayerSaveEx},
    {.base = &CGameData::ReadGameRecordSave,
     .scenario = &CGameData::ReadGameRecordScenario,
     .extended = &CGameData::ReadGameRecordSaveEx,
     .write = &CGameData::WriteGameRecordSaveEx},
    {.base = nullptr,
     .scenario = nullptr,
     .extended = &CGameData::ReadNewBushouSaveEx,
     .write = &CGameData::WriteNewBushouSaveEx},
    {.base = nullptr,
     .scenario = nullptr,
     .extended = &CGameData::ReadNewItemSaveEx,
     .write = &CGameData::WriteNewItemSaveEx},
    {.base = nullptr,
     .scenario = nullptr,
     .extended = &CGameData::ReadHistorySaveEx,
     .write = &CGameData::WriteHistorySaveEx},
};

// The four substitution tables: permutations drawn once from a fixed
// generator, kept here and nowhere else.
struct ScrambleTables {
  // forward scrambles and inverse undoes it: if forward[t][5] is 200, inverse[t][200] is 5. This
  // needs every forward table to stay a permutation, which swapping entries guarantees.
  std::array<std::array<BYTE, 256>, 4> forward{};
  std::array<std::array<BYTE, 256>, 4> inverse{};
  ScrambleTables() {
    // One seed runs on through all four tables, so each gets its own shuffle. The constants, the
    // loop direction and the table order are part of the file format: with any of them changed,
    // bodies scrambled earlier no longer unscramble.
    std::uint32_t seed = 0x7A5C31u;
    for (int t = 0; t < 4; ++t) {
      for (int i = 0; i < 256; ++i) forward[t][i] = static_cast<BYTE>(i);
      for (int i = 255; i > 0; --i) {
        seed = seed * 1103515245u + 12345u;
        // The low eight bits are dropped because the low bits of such a generator repeat after
        // short periods. The remainder keeps j within 0 to i, so entries already placed above i
        // are not moved again.
        int j = static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(i + 1));
        std::swap(forward[t][i], forward[t][j]);
      }
      for (int i = 0; i < 256; ++i) inverse[t][forward[t][i]] = static_cast<BYTE>(i);
    }
  }
};
// The tables are built on the first call and shared from then on; C++ runs the initialisation of a
// local static once even when threads race for it.
const ScrambleTables& Tables() {
  static const ScrambleTables tables;
  return tables;
}
// The untouched window: bytes w to w + 42.
constexpr unsigned kWindowStart = 100;
constexpr unsigned kWindowLength = 43;

// Substitutes the bytes in place and returns the length, or 0 for a null body or a length not
// above 0. The key text only chooses the table, by its byte sum modulo 4: a sum of 10 takes table
// 2. Both directions must get the same key text to meet in the same table.
int Transform(const char* keyText, BYTE* body, int length, bool scramble) {
  if (!body || length <= 0) return 0;
  unsigned sum = 0;
  for (const char* p = keyText; p && *p; ++p) sum += static_cast<unsigned char>(*p);
  const auto& t = scramble ? Tables().forward[sum % 4] : Tables().inverse[sum % 4];
  // The unsigned subtraction tests both ends of the window at once. Index 99 wraps to a huge
  // number and is substituted, 100 to 142 give 0 to 42 and are left alone, and 143 gives 43 and is
  // substituted again.
  for (unsigned i = 0; i < static_cast<unsigned>(length); ++i)
    if (i - kWindowStart >= kWindowLength) body[i] = t[body[i]];
  return length;
}

// Any width other than 1 or 2 reads four bytes.
unsigned ReadField(const BYTE* rec, int offset, int width) {
  switch (width) {
    case 1:
      return GetU8(rec, offset);
    case 2:
      return GetU16(rec, offset);
    default:
      return GetU32(rec, offset);
  }
}

// Follows the links of one kind of chain from every owner and checks that
// no chain loops, no member lies in two chains and every member names its
// owner. `next` answers a member's link, -1 at the end or a bad id.
template <class Next, class Owner>
bool CheckChains(int ownerCount, int memberCount, const std::vector<int>& heads, Next next, Owner ownerOf,
                 const char* what, std::string* reason) {
  // Holds the owner whose chain reached each member, or -1. One array serves all owners, so a
  // single test finds both a loop and a member shared by two chains. It also bounds the walk,
  // since every step must reach a fresh member.
  std::vector<int> seenBy(static_cast<std::size_t>(memberCount), -1);
  for (int owner = 0; owner < ownerCount; ++owner) {
    for (int m = heads[static_cast<std::size_t>(owner)]; m >= 0; m = next(m)) {
      // The range test has to stay first: the other two index seenBy and the member's record with
      // m.
      if (m >= memberCount || seenBy[static_cast<std::size_t>(m)] >= 0 || ownerOf(m) != owner) {
        if (reason)
          *reason = std::string(what) + " chain of " + std::to_string(owner) + " is broken at " + std::to_string(m);
        return false;
      }
      seenBy[static_cast<std::size_t>(m)] = owner;
    }
  }
  return true;
}

}  // namespace

int BodySize(BodyLayout layout) {
  switch (layout) {
    case BodyLayout::Base:
      return kBaseBodySize;
    case BodyLayout::Extended:
      return kExtendedBodySize;
    default:
      return kScenarioBodySize;
  }
}

// Finds a table by adding count * size of all rows before it to the reserved bytes at the start.
// Tables absent from the layout add 0. A table out of range returns a default BodyTable.
BodyTable GetBodyTable(BodyLayout layout, SaveTable table) {
  BodyTable out;
  if (table < 0 || table >= kSaveTableCount) return out;
  int offset = kBodyReservedSize;
  for (int t = 0; t < table; ++t) offset += kShapes[t].count[L(layout)] * kShapes[t].size[L(layout)];
  out.count = kShapes[table].count[L(layout)];
  out.size = kShapes[table].size[L(layout)];
  out.offset = offset;
  return out;
}

const char* SaveTableName(SaveTable table) { return (table >= 0 && table < kSaveTableCount) ? kTableNames[table] : ""; }

// Picks the reader for the layout and hands it each record with its index. A table without records
// in this layout runs no reader and still returns TRUE; FALSE means a null body, the information
// table or a table out of range.
BOOL ReadBodyTable(CGameData& data, BodyLayout layout, SaveTable table, const BYTE* body) {
  if (!body || table <= SAVE_TABLE_INFO || table >= kSaveTableCount) return FALSE;
  const BodyTable where = GetBodyTable(layout, table);
  const Converters& c = kConverters[table];
  ReadFn read = layout == BodyLayout::Base ? c.base : layout == BodyLayout::Scenario ? c.scenario : c.extended;
  if (read) {
    const BYTE* rec = body + where.offset;
    for (int i = 0; i < where.count; ++i, rec += where.size) (data.*read)(rec, i);
  }
  // A layout may store fewer treasures than the game holds. The rest are reset so that those of
  // the game loaded before do not linger; with all kItemCount stored the loop does nothing.
  if (table == SAVE_TABLE_ITEM)
    for (int i = where.count; i < kItemCount; ++i) data.ResetItem(i);
  return TRUE;
}

BOOL WriteBodyTable(CGameData& data, SaveTable table, BYTE* body) {
  if (!body || table <= SAVE_TABLE_INFO || table >= kSaveTableCount) return FALSE;
  const BodyTable where = GetBodyTable(BodyLayout::Extended, table);
  WriteFn write = kConverters[table].write;
  BYTE* rec = body + where.offset;
  for (int i = 0; i < where.count; ++i, rec += where.size) (data.*write)(rec, i);
  return TRUE;
}

// All tables are read between BeginRecordLoad and EndRecordLoad, and the rebuild comes last so
// that it sees every table filled. The results of the single reads are not looked at, so body must
// be non-null and span the whole layout.
void ReadWholeBody(CGameData& data, BodyLayout layout, const BYTE* body) {
  BeginRecordLoad();
  for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t) ReadBodyTable(data, layout, static_cast<SaveTable>(t), body);
  EndRecordLoad();
  data.RebuildAfterLoad();
}

// Fills only the table records. The reserved bytes at the start of the body are not touched, so
// the caller has to set them.
void WriteWholeBody(CGameData& data, BYTE* extendedBody) {
  for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t) WriteBodyTable(data, static_cast<SaveTable>(t), extendedBody);
}

// Checks an unscrambled body in two passes: first each field against its limit, then the three
// kinds of linked chain. No length is passed, so body must hold BodySize(layout) bytes. It stops
// at the first fault and describes it in reason, if given; a null body fails without a text.
bool CheckBody(BodyLayout layout, const BYTE* body, std::string* reason) {
  if (!body) return false;
  auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  // Every reference in range, every bounded number within its bound.
  for (int t = SAVE_TABLE_INFO; t < kSaveTableCount; ++t) {
    const auto table = static_cast<SaveTable>(t);
    const BodyTable where = GetBodyTable(layout, table);
    for (const SaveField& f : GetSaveFields(layout, table)) {
      const bool ref = f.kind == FieldKind::Reference || f.kind == FieldKind::Reference1;
      // Numbers with a negative limit are unbounded, and other kinds of field have nothing to
      // compare.
      if (!ref && (f.kind != FieldKind::Number || f.limit < 0)) continue;
      const int limit = ref && f.target != kSaveTableCount ? ReferenceLimit(layout, f.target) : f.limit;
      const unsigned none = f.width == 1 ? 0xFFu : 0xFFFFu;
      for (int i = 0; i < where.count; ++i) {
        const BYTE* rec = body + where.offset + i * where.size;
        for (int k = 0; k < f.repeat; ++k) {
          unsigned v = ReadField(rec, f.offset + k * f.width, f.width);
          // With a limit of 50, Reference takes 0 to 49 or the all-ones value that means none,
          // while Reference1 and Number take 0 to 50 inclusive.
          bool ok = f.kind == FieldKind::Reference    ? (v == none || v < static_cast<unsigned>(limit))
                    : f.kind == FieldKind::Reference1 ? v <= static_cast<unsigned>(limit)
                                                      : v <= static_cast<unsigned>(limit);
          if (!ok)
            return fail(std::string(SaveTableName(table)) + "[" + std::to_string(i) + "]." + f.name + " = " +
                        std::to_string(v));
        }
      }
    }
  }

  auto rec = [&](SaveTable table, int i) {
    const BodyTable where = GetBodyTable(layout, table);
    return body + where.offset + i * where.size;
  };
  // Turns the stored "none" into -1, which ends the walk in CheckChains.
  auto byteRef = [](unsigned v) { return v == 0xFF ? -1 : static_cast<int>(v); };
  auto wordRef = [](unsigned v) { return v == 0xFFFF ? -1 : static_cast<int>(v); };
  // The owner byte of a city moves with the layout, and the link to the next city follows five
  // bytes on: 73 in a scenario, 41 in a save.
  const int toshiOwner = layout == BodyLayout::Scenario ? 68 : 36;

  // A city's officers: linked through the officers, each staying there.
  std::vector<int> heads(kToshiCount);
  for (int c = 0; c < kToshiCount; ++c)
    heads[static_cast<std::size_t>(c)] = wordRef(GetU16(rec(SAVE_TABLE_TOSHI, c), 12));
  if (!CheckChains(
          kToshiCount, kBushouCount, heads, [&](int b) { return wordRef(GetU16(rec(SAVE_TABLE_BUSHOU, b), 32)); },
          [&](int b) { return byteRef(GetU8(rec(SAVE_TABLE_BUSHOU, b), 78)); }, "officer", reason))
    return false;
  // A force's cities: linked through the cities, each owned by it.
  heads.assign(kKunshuCount, -1);
  for (int k = 0; k < kKunshuCount; ++k)
    heads[static_cast<std::size_t>(k)] = byteRef(GetU8(rec(SAVE_TABLE_KUNSHU, k), 145));
  if (!CheckChains(
          kKunshuCount, kToshiCount, heads,
          [&](int c) { return byteRef(GetU8(rec(SAVE_TABLE_TOSHI, c), toshiOwner + 5)); },
          [&](int c) { return byteRef(GetU8(rec(SAVE_TABLE_TOSHI, c), toshiOwner)); }, "city", reason))
    return false;
  // An officer's treasures: linked through the treasures, each held by him.
  const int items = GetBodyTable(layout, SAVE_TABLE_ITEM).count;
  // The item count is that of this layout, so a head or link to a treasure the body does not store
  // is reported as a broken chain.
  heads.assign(kBushouCount, -1);
  for (int b = 0; b < kBushouCount; ++b)
    heads[static_cast<std::size_t>(b)] = byteRef(GetU8(rec(SAVE_TABLE_BUSHOU, b), 98));
  if (!CheckChains(
          kBushouCount, items, heads, [&](int i) { return byteRef(GetU8(rec(SAVE_TABLE_ITEM, i), 28)); },
          [&](int i) { return wordRef(GetU16(rec(SAVE_TABLE_ITEM, i), 4)); }, "treasure", reason))
    return false;
  return true;
}

int ScrambleBody(const char* keyText, BYTE* body, int length) { return Transform(keyText, body, length, true); }
int UnscrambleBody(const char* keyText, BYTE* body, int length) { return Transform(keyText, body, length, false); }

// The C library counts years from 1900 and months from 0, hence the two corrections.
SaveClock MachineClock() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

CSaveHeader::CSaveHeader() {
  std::memset(m_magic, 0, sizeof m_magic);
  std::memset(m_slot, 0, sizeof m_slot);
}

// Rebuilds the magic and the slot fields from the running game, with placeholder values where no
// valid game record or player officer exists. The comment at bytes 26 to 46 is not touched, so a
// text set before Write survives it.
void CSaveHeader::Fill() {
  std::memset(m_magic, 0, sizeof m_magic);
  const char* name = "未設定";
  int scenario = 0, year = 1, month = 1, status = 0;
  BYTE missions = 0, hidden = 0, eventsOff = 0;
  CGameData* data = GetGameDataOfDoc();
  CGameRecord* record = data ? data->GetGameRecord() : NoneGameRecord();
  if (IsValidGameRecord(record)) {
    CBushou* b = data->GetCurrentPlayerBushou();
    if (IsValidBushou(b)) {
      name = b->GetName();
      status = b->GetStatusRaw();
    }
    scenario = record->GetScenarioNumber();
    year = record->GetYear();
    month = record->GetMonth();
    missions = record->IsStateFlag8() ? 1 : 0;
    hidden = record->IsValuesHidden() ? 1 : 0;
    eventsOff = record->IsEventsOff() ? 1 : 0;
  }
  const SaveClock now = WorldServices().shell->Now();
  // Stored one higher than the scenario number, so scenario 0 is written as 1.
  PutU16(m_slot, 0, static_cast<std::uint32_t>(scenario + 1));
  PutU16(m_slot, 2, static_cast<std::uint32_t>(year));
  const int clock[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
  for (int i = 0; i < 6; ++i) PutU16(m_slot, 4 + 2 * i, static_cast<std::uint32_t>(clock[i]));
  // StoreBig5 needs a tenth byte for its terminator, while the slot keeps nine and gets its zero
  // at byte 25. A name of five double-byte characters is cut to four, 8 bytes, as the fifth would
  // be split.
  char field[10] = {};
  StoreBig5(field, 9, name);
  std::memcpy(m_slot + 16, field, 9);
  m_slot[25] = 0;
  m_slot[47] = missions;
  m_slot[48] = hidden;
  m_slot[49] = eventsOff;
  m_slot[50] = static_cast<BYTE>(month);
  m_slot[51] = static_cast<BYTE>(status);
  std::memcpy(m_magic, kMagicExtended, sizeof kMagicExtended);
}

BOOL CSaveHeader::Write(CGameFile& file) {
  Fill();
  UINT n = file.WriteBytes(m_magic, kMagicBlockSize);
  n += file.WriteBytes(m_slot, kSlotBlockSize);
  return n == kSaveHeaderSize && !file.HasError();
}

BOOL CSaveHeader::Read(CGameFile& file) {
  BYTE bytes[kSaveHeaderSize] = {};
  UINT n = file.ReadAt(0, bytes, kSaveHeaderSize);
  return ReadFrom(bytes, static_cast<int>(n));
}

// Both blocks are cleared first, so input that is null or too short leaves an all-zero header,
// which then fails the magic test. Bytes beyond the header are ignored.
BOOL CSaveHeader::ReadFrom(const BYTE* bytes, int length) {
  std::memset(m_magic, 0, sizeof m_magic);
  std::memset(m_slot, 0, sizeof m_slot);
  m_read = true;
  if (bytes && length >= kSaveHeaderSize) {
    std::memcpy(m_magic, bytes, kMagicBlockSize);
    std::memcpy(m_slot, bytes + kMagicBlockSize, kSlotBlockSize);
  }
  return IsMagicOk();
}

BOOL CSaveHeader::IsMagicOk() const {
  // The magic is a terminated text followed by zero bytes.
  auto is = [&](const char* magic) { return std::memcmp(m_magic, magic, std::strlen(magic) + 1) == 0; };
  return is(kMagicExtended) || is(kMagicBase);
}

BOOL CSaveHeader::IsExtended() const { return std::memcmp(m_magic, kMagicExtended, sizeof kMagicExtended) == 0; }

// Clears all 21 bytes before storing at most 20, so no tail of a longer earlier comment remains
// and a null text leaves it blank.
void CSaveHeader::SetComment(const char* text) {
  std::memset(m_slot + 26, 0, 21);
  if (text) StoreBig5(reinterpret_cast<char*>(m_slot + 26), 20, text);
}

void CSaveHeader::GetComment(CString& text) const {
  // One byte larger than the 21 copied, so the text ends even if the stored field is full.
  char field[22] = {};
  std::memcpy(field, m_slot + 26, 21);
  text = field;
}

void CSaveHeader::GetSlotInfo(SaveSlotInfo& info) const {
  // Read as signed 16 bits, so a stored 0xFFFF comes out as -1. The value is still the scenario
  // number plus one.
  info.scenarioValue = static_cast<std::int16_t>(GetU16(m_slot, 0));
  info.gameYear = static_cast<int>(GetU16(m_slot, 2));
  int* clock[6] = {&info.year, &info.month, &info.day, &info.hour, &info.minute, &info.second};
  for (int i = 0; i < 6; ++i) *clock[i] = static_cast<int>(GetU16(m_slot, 4 + 2 * i));
  std::memset(info.name, 0, sizeof info.name);
  std::memcpy(info.name, m_slot + 16, 9);
  std::memset(info.comment, 0, sizeof info.comment);
  std::memcpy(info.comment, m_slot + 26, 21);
  info.missionsOn = m_slot[47];
  info.valuesHidden = m_slot[48];
  info.eventsOff = m_slot[49];
  info.gameMonth = m_slot[50];
  info.status = m_slot[51];
}

// Slots count from 0 and file names from 1: slot 0 is D_Save01.gd.
CString FormatSaveFileName(int slot) {
  CString name;
  name.Format("D_Save%02d.gd", slot + 1);
  return name;
}

// Likewise shifted by one: scenario 0 is D_Sn001.gd.
CString FormatScenarioFileName(int scenario) {
  CString name;
  name.Format("D_Sn%03d.gd", scenario + 1);
  return name;
}

// Takes the stored form, as GetSlotInfo returns it, not the scenario number itself.
bool IsAcceptedScenarioValue(int storedValue) {
  return (storedValue >= 0 && storedValue <= 7) || (storedValue >= 101 && storedValue <= 105);
}

BOOL GetSaveSlotText(CString& text, int slot) {
  CGameFile file;
  // A file that cannot be opened counts as an unused slot, and no header is read.
  if (!file.Open(FormatSaveFileName(slot), CGameFile::modeRead)) {
    text = "未使用";
    return FALSE;
  }
  CSaveHeader header;
  BOOL ok = header.Read(file);
  text = "該儲存數據無法使用。";
  return ok;
}
