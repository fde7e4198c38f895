#pragma once
// The four exchange files of registered officers (520-619) and new
// treasures (72-121). Each is read from the user folder when the player has
// his own copy there, else from the copy the data set ships; it is always
// written to the user folder. Players trade these files, so a reader checks
// the whole file before it touches any table, and a copy of the player's
// that it refuses is kept beside it as "<name>.bad".
#include <cstdint>
#include <string>
#include <vector>

#include "editor/NewBushouRules.h"
#include "platform/mfc/String.h"
#include "platform/win/Types.h"

class CBushou;

namespace exchange {

constexpr const char* kNBData = "NBData.gd";
constexpr const char* kNBText = "NBText.gd";
constexpr const char* kNIData = "NIData.gd";
constexpr const char* kNIText = "NIText.gd";

using ::kFirstNewBushou;
constexpr int kFirstNewItem = 72;
// Bytes per line of a treasure's description (nine characters); a
// description fills at most four lines.
constexpr int kDescriptionLineBytes = 18;
constexpr int kDescriptionLines = 4;

// Results the start-up controllers turn into messages. A missing file
// (12) is no failure: a player who never registered anyone has none, so
// the callers take it as read with nothing to change, and only 13 and 14
// make them reset the table the file fills.
enum Result { kDone = 11, kMissing = 12, kFailed = 13, kRefused = 14 };

// The size of an exchange file, 0 for an unknown name.
std::size_t FileSize(const char* name);

// Whether the bytes are a file the game accepts (right size, every record
// in use sound). Touches nothing.
bool CheckFile(const char* name, const std::vector<BYTE>& bytes);

// Reads one file (the user folder's copy, else the data set's) into the
// document's tables; 11, 12 (no copy, nothing changed), 13 or 14 (refused,
// nothing changed). A damaged copy of the player's is refused, not passed
// over for the shipped one.
int ReadFile(const char* name);
// What the last read of `name` did with the player's copy it could not
// use: the message to tell it (kept aside, left as it is, a link leading
// nowhere or round to itself) with the path it names in `path`, or 0.
constexpr int kKeptAsideMessage = 4180;
constexpr int kLeftAsItIsMessage = 4181;
constexpr int kDanglingLinkMessage = 4182;
constexpr int kLinkLoopMessage = 4183;
int KeptNote(const char* name, std::string& path);
// Writes one table to its file in the user folder; 11, or 13 with the old
// file kept.
int WriteFile(const char* name);
// The bytes a writer would write.
std::vector<BYTE> PackFile(const char* name);

// Character rules shared with the editors' dialogs. An officer's name part
// is at most two double-byte characters from the name range; a treasure's
// name or text is double-byte characters from the text range (texts may
// also hold ASCII and line breaks).
bool IsBushouNamePart(const char* text);
bool IsItemName(const char* text);
bool IsItemText(const char* text);
bool IsBiographyText(const char* text);

// Lays a typed description out as the treasure window shows it: lines of
// at most nine characters, each ended by "\n"; "\r\n" and "\n" end a
// line. Any single byte but a line end is invalid. The editor stores what
// it lays out, and the exchange reader accepts what it could have stored.
enum class Reflow { Ok, Invalid, TooManyLines };
Reflow ReflowDescription(const char* typed, CString& out);

// The picture at `index` of the list a treasure kind allows, -1 past its
// end; and whether a picture is in a kind's list.
int NewItemPictureAt(int kind, int index);
bool IsNewItemPicture(int kind, int picture);

// Clears parent links of registered officers that loop or name a free slot
// (each such officer starts a bloodline of his own), then gives every child
// his root's bloodline, parents first.
void RepairNewBushouFamilies();

}  // namespace exchange

// The readers and writers the start-up steps use in the game.
class CExchangeFiles;
CExchangeFiles& GameExchangeFiles();
