#pragma once
// The frame of save and scenario files: the magic and slot blocks, the three
// body layouts and their tables, the byte-substitution transform of bodies,
// the checks a body passes before it may touch the world, and the slot and
// scenario file names.
#include <cstdint>
#include <string>

#include "platform/mfc/String.h"
#include "platform/win/Types.h"

class CGameData;
class CGameFile;

constexpr int kMagicBlockSize = 26;
constexpr int kSlotBlockSize = 52;
constexpr int kSaveHeaderSize = kMagicBlockSize + kSlotBlockSize;
constexpr int kBodyReservedSize = 42;
constexpr int kScenarioInfoSize = 258;
constexpr int kBaseBodySize = 104164;
constexpr int kExtendedBodySize = 189896;
constexpr int kScenarioBodySize = 108982;
constexpr int kSaveSlotCount = 9;

// The magic texts, padded with zero bytes to 26.
extern const char kMagicExtended[15];      // "TAVOPVERSION10"
extern const char kMagicBase[15];          // "TAVO VERSION10"
extern const char kScenarioInfoMagic[24];  // "Tavo Scenario Version01"

enum class BodyLayout { Base, Extended, Scenario };
int BodySize(BodyLayout layout);

// The tables of a body in container order.
enum SaveTable {
  SAVE_TABLE_INFO,
  SAVE_TABLE_SHUU,
  SAVE_TABLE_BUSHOU,
  SAVE_TABLE_KOUTEI,
  SAVE_TABLE_ITEM,
  SAVE_TABLE_KUNSHU,
  SAVE_TABLE_RANK,
  SAVE_TABLE_SPOT,
  SAVE_TABLE_SHOUGUN,
  SAVE_TABLE_TOSHI,
  SAVE_TABLE_PLAYER,
  SAVE_TABLE_GAMERECORD,
  SAVE_TABLE_NEWBUSHOU,
  SAVE_TABLE_NEWITEM,
  SAVE_TABLE_HISTORY,
  kSaveTableCount
};

// Where a table lies in a body: count 0 when the layout does not hold it.
struct BodyTable {
  int count = 0;
  int size = 0;
  int offset = 0;
};
BodyTable GetBodyTable(BodyLayout layout, SaveTable table);
const char* SaveTableName(SaveTable table);

// Hands every stored record of one table to the container's converters of
// the layout; treasures the layout lacks are cleared. Places of a save hold
// nothing. FALSE only for a missing body.
BOOL ReadBodyTable(CGameData& data, BodyLayout layout, SaveTable table, const BYTE* body);
// Writes one table of an extended-layout body.
BOOL WriteBodyTable(CGameData& data, SaveTable table, BYTE* body);
// Every table at once, for tools and tests: the read under the record-load
// flag and followed by the rebuild after a load.
void ReadWholeBody(CGameData& data, BodyLayout layout, const BYTE* body);
void WriteWholeBody(CGameData& data, BYTE* extendedBody);

// Checks a whole unscrambled body before any of it is read: references in
// range, statuses, chains without loops that agree with their owners, the
// history ring. Answers false with a short reason (for logs and tests; the
// player sees the loader's own message).
bool CheckBody(BodyLayout layout, const BYTE* body, std::string* reason = nullptr);

// The byte-substitution transform. Bytes of the window are left as they are.
int ScrambleBody(const char* keyText, BYTE* body, int length);
int UnscrambleBody(const char* keyText, BYTE* body, int length);
// What writers and readers of this program pass to the transform.
extern const char* const kBodyKeyText;

// The slot block as a record.
struct SaveSlotInfo {
  int scenarioValue = 0;  // scenario number + 1
  int gameYear = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char name[10] = {};
  char comment[22] = {};  // the 21-byte field, always terminated
  BYTE missionsOn = 0, valuesHidden = 0, eventsOff = 0;
  BYTE gameMonth = 0;
  BYTE status = 0;
};

// The local date and time of writing (the world's shell gives it: tests
// fix it).
struct SaveClock {
  int year, month, day, hour, minute, second;
};
// The machine's local date and time.
SaveClock MachineClock();

class CSaveHeader {
 public:
  CSaveHeader();
  // Fills both blocks from the current game and writes them at the file's
  // position; FALSE when the write failed.
  BOOL Write(CGameFile& file);
  // Fills both blocks from the current game without writing.
  void Fill();
  BOOL Read(CGameFile& file);
  // The same from bytes in memory (at least 78 bytes, else nothing is read).
  BOOL ReadFrom(const BYTE* bytes, int length);
  BOOL IsMagicOk() const;
  BOOL IsExtended() const;
  void SetComment(const char* text);
  void GetComment(CString& text) const;
  void GetSlotInfo(SaveSlotInfo& info) const;
  const BYTE* GetMagicBlock() const { return m_magic; }
  const BYTE* GetSlotBlock() const { return m_slot; }

 private:
  BYTE m_magic[kMagicBlockSize];
  BYTE m_slot[kSlotBlockSize];
  bool m_read = false;
};

// "D_Save%02d.gd" with slot + 1; "D_Sn%03d.gd" with scenario + 1.
CString FormatSaveFileName(int slot);
CString FormatScenarioFileName(int scenario);
// The slot block's scenario value (a signed 16-bit number) that the loaders
// accept: 0-7 or 101-105.
bool IsAcceptedScenarioValue(int storedValue);

// The slot probe of the load and save dialogs: TRUE when slot n holds a
// usable save; otherwise the text tells why ("未使用" for a missing file).
BOOL GetSaveSlotText(CString& text, int slot);
