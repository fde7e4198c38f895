// `tavo-tool dump FILE`: a save or scenario file as JSON — the slot block,
// the game record and every record of every table with its fields by name.
#include "tools/Dump.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tools/Big5.h"
#include "tools/Tool.h"
#include "world/RecordIo.h"
#include "world/SaveSchema.h"

namespace tavo::tool {

namespace {

std::string Json(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A text ends at its first zero byte, or fills the whole width when there is none. The cut comes
// before the conversion, so leftover bytes behind the terminator never reach the output.
std::string TextAt(const std::uint8_t* p, int width) {
  std::string big5(reinterpret_cast<const char*>(p), static_cast<std::size_t>(width));
  big5.resize(big5.find('\0') == std::string::npos ? big5.size() : big5.find('\0'));
  return Json(Big5ToUtf8(big5));
}

// Gives element k of a field as a finished JSON value. The width is that of one element and
// elements lie side by side: offset 44, width 2 and k = 3 read from byte 50.
std::string ValueOf(const SaveField& f, const std::uint8_t* rec, int k) {
  const int off = f.offset + k * f.width;
  switch (f.kind) {
    case FieldKind::Text:
      return TextAt(rec + off, f.width);
    case FieldKind::Bytes: {
      std::string hex = "\"";
      char b[3];
      for (int i = 0; i < f.width; ++i) {
        std::snprintf(b, sizeof b, "%02x", rec[off + i]);
        hex += b;
      }
      return hex + "\"";
    }
    default: {
      // Numbers are one, two or four bytes wide; a width other than 1 or 2 is read as four.
      unsigned v = f.width == 1 ? GetU8(rec, off) : f.width == 2 ? GetU16(rec, off) : GetU32(rec, off);
      // "No record" is 0xFF in a one-byte reference and 0xFFFF in a wider one, so 255 in a
      // two-byte field is still a real index.
      if (f.kind == FieldKind::Reference && v == (f.width == 1 ? 0xFFu : 0xFFFFu)) return "null";
      // This kind counts from 1 with 0 for none. A stored 5 prints as 4, so both reference kinds
      // come out as indexes from 0.
      if (f.kind == FieldKind::Reference1) return v == 0 ? "null" : std::to_string(v - 1);
      return std::to_string(v);
    }
  }
}

// Fields follow the schema's order for this layout. A repeat count other than 1 gives an array, so
// readers of the JSON can tell the shape from the schema alone.
std::string RecordJson(BodyLayout layout, SaveTable table, const std::uint8_t* rec) {
  std::string out = "{";
  bool first = true;
  for (const SaveField& f : GetSaveFields(layout, table)) {
    out += first ? "" : ", ";
    first = false;
    out += Json(f.name) + ": ";
    if (f.repeat == 1) {
      out += ValueOf(f, rec, 0);
    } else {
      out += "[";
      for (int k = 0; k < f.repeat; ++k) out += (k ? ", " : "") + ValueOf(f, rec, k);
      out += "]";
    }
  }
  return out + "}";
}

}  // namespace

// Settles the layout before anything is written to out, so a refused file leaves out untouched and
// puts the reason in error. The body is unscrambled in memory; the file itself is not changed.
bool DumpSaveFile(const std::string& path, std::string& out, std::string& error) {
  // Only three sizes are saves or scenarios: a file larger than the largest
  // is refused before any of it is read.
  constexpr std::uint64_t kLargest =
      kSaveHeaderSize + static_cast<std::uint64_t>(std::max({kBaseBodySize, kExtendedBodySize, kScenarioBodySize}));
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  // When the size can't be had, ec is set and this test is skipped; the read below then reports
  // the reason, under the same limit.
  if (!ec && size > kLargest) {
    error = path + " has " + std::to_string(size) + " bytes, more than any save or scenario file";
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!tavo::sys::ReadWholeFile(path, bytes, &error, kLargest)) return false;
  CSaveHeader header;
  if (!header.ReadFrom(bytes.data(), static_cast<int>(bytes.size()))) {
    error = path + " is no save or scenario file";
    return false;
  }
  // Needs at least a full header in the buffer, since an unsigned subtraction would wrap.
  const std::size_t body = bytes.size() - kSaveHeaderSize;
  BodyLayout layout;
  // The scenario size is tried first, whatever the header's extended flag says. Otherwise size and
  // flag must agree: an extended header with a base-sized body is refused.
  if (body == static_cast<std::size_t>(kScenarioBodySize)) {
    layout = BodyLayout::Scenario;
  } else if (body == static_cast<std::size_t>(header.IsExtended() ? kExtendedBodySize : kBaseBodySize)) {
    layout = header.IsExtended() ? BodyLayout::Extended : BodyLayout::Base;
  } else {
    error = path + " has a body of " + std::to_string(body) + " bytes";
    return false;
  }
  std::uint8_t* b = bytes.data() + kSaveHeaderSize;
  // Must come before the check and the table reads below, which all go through b and expect the
  // plain body.
  UnscrambleBody(kBodyKeyText, b, static_cast<int>(body));

  SaveSlotInfo slot;
  header.GetSlotInfo(slot);
  const char* layoutName = layout == BodyLayout::Scenario   ? "scenario"
                           : layout == BodyLayout::Extended ? "extended"
                                                            : "base";
  out = "{\n  \"layout\": " + Json(layoutName) + ",\n";
  out += "  \"magic\": " + TextAt(header.GetMagicBlock(), kMagicBlockSize) + ",\n";
  out += "  \"slot\": {\"scenario_value\": " + std::to_string(slot.scenarioValue) +
         ", \"game_year\": " + std::to_string(slot.gameYear) + ", \"saved\": [" + std::to_string(slot.year) + ", " +
         std::to_string(slot.month) + ", " + std::to_string(slot.day) + ", " + std::to_string(slot.hour) + ", " +
         std::to_string(slot.minute) + ", " + std::to_string(slot.second) +
         "], \"name\": " + TextAt(reinterpret_cast<const std::uint8_t*>(slot.name), 9) +
         ", \"comment\": " + TextAt(reinterpret_cast<const std::uint8_t*>(slot.comment), 21) +
         ", \"missions_on\": " + std::to_string(slot.missionsOn) +
         ", \"values_hidden\": " + std::to_string(slot.valuesHidden) +
         ", \"events_off\": " + std::to_string(slot.eventsOff) + ", \"game_month\": " + std::to_string(slot.gameMonth) +
         ", \"status\": " + std::to_string(slot.status) + "},\n";
  // A failed check doesn't end the dump: its reason becomes the value here and the tables still
  // follow, so a damaged body can be looked at.
  std::string reason;
  out += "  \"body_check\": " + std::string(CheckBody(layout, b, &reason) ? "\"ok\"" : Json(reason)) + ",\n";
  // Written as a single object of its own, which is why the table loop passes over it.
  const BodyTable record = GetBodyTable(layout, SAVE_TABLE_GAMERECORD);
  out += "  \"game_record\": " + RecordJson(layout, SAVE_TABLE_GAMERECORD, b + record.offset) + ",\n";
  out += "  \"tables\": {";
  bool firstTable = true;
  for (int t = SAVE_TABLE_INFO; t < kSaveTableCount; ++t) {
    const auto table = static_cast<SaveTable>(t);
    const BodyTable where = GetBodyTable(layout, table);
    // A table with no records in this layout is left out altogether, not written as an empty
    // array.
    if (where.count == 0 || table == SAVE_TABLE_GAMERECORD) continue;
    // The comma goes before each table but the first, as JSON allows none after the last.
    out += std::string(firstTable ? "\n" : ",\n") + "    " + Json(SaveTableName(table)) + ": [";
    firstTable = false;
    for (int i = 0; i < where.count; ++i)
      out += std::string(i ? ",\n      " : "\n      ") + RecordJson(layout, table, b + where.offset + i * where.size);
    out += "\n    ]";
  }
  out += "\n  }\n}\n";
  return true;
}

namespace {

// Returns 2 for wrong usage and 1 for a file that can't be dumped. The JSON is complete in memory
// before printing starts, so a refused file leaves standard output empty.
int DumpCommand(std::span<const std::string> args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: tavo-tool dump FILE\n");
    return 2;
  }
  std::string out, error;
  if (!DumpSaveFile(args[0], out, error)) {
    std::fprintf(stderr, "dump: %s\n", error.c_str());
    return 1;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

TAVO_TOOL_COMMAND("dump", "FILE", DumpCommand);

}  // namespace

}  // namespace tavo::tool
