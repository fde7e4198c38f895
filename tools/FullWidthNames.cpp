#include "tools/FullWidthNames.h"

#include <cstring>
#include <string_view>

#include "world/RecordIo.h"
#include "world/SaveSchema.h"

namespace tavo::tool {

namespace {

// Double-byte characters dense with strokes: each takes the font's full
// advance. The records' names are told apart by their characters, so that
// lists sort and choose as they would with real names. The reading's
// widest letter is W.
constexpr char kWide[] = "國龍體鬱聽議讓觀";
static_assert(sizeof kWide == 8 * 2 + 1, "the build writes these as Big5 characters of two bytes");
constexpr std::uint8_t kWideLetter = 'W';

enum class Fill { None, Name, Reading };

Fill FillOf(const SaveField& f) {
  if (f.kind != FieldKind::Text) return Fill::None;
  const std::string_view name = f.name;
  if (name == "reading") return Fill::Reading;
  if (name == "name" || name == "family_name" || name == "given_name" || name == "style_name" ||
      name == "custom_name" || name == "title")
    return Fill::Name;
  return Fill::None;
}

// A force's own name is filled for a force that has a ruler: the others
// are records no game reaches.
bool HasRuler(std::span<const SaveField> fields, const std::uint8_t* rec) {
  for (const SaveField& f : fields)
    if (std::string_view(f.name) == "ruler") return GetU16(rec, f.offset) != 0xFFFF;
  return true;
}

void FillField(const SaveField& f, Fill fill, int index, std::uint8_t* rec) {
  std::uint8_t* at = rec + f.offset;
  // The last byte of a field is its terminator.
  const int room = f.width - 1;
  std::memset(at, 0, static_cast<std::size_t>(f.width));
  if (fill == Fill::Reading) {
    std::memset(at, kWideLetter, static_cast<std::size_t>(room));
    return;
  }
  // The record's index in base 8, its lowest digit first.
  for (int i = 0, digits = index; i + 1 < room; i += 2, digits /= 8) {
    at[i] = static_cast<std::uint8_t>(kWide[digits % 8 * 2]);
    at[i + 1] = static_cast<std::uint8_t>(kWide[digits % 8 * 2 + 1]);
  }
}

}  // namespace

void FillNamesToTheirWidth(BodyLayout layout, std::uint8_t* body) {
  for (int t = 0; t < kSaveTableCount; ++t) {
    const SaveTable table = static_cast<SaveTable>(t);
    // Histories and the registration records hold texts, not names.
    if (table == SAVE_TABLE_HISTORY || table == SAVE_TABLE_NEWBUSHOU || table == SAVE_TABLE_NEWITEM) continue;
    const BodyTable where = GetBodyTable(layout, table);
    const std::span<const SaveField> fields = GetSaveFields(layout, table);
    for (int i = 0; i < where.count; ++i) {
      std::uint8_t* rec = body + where.offset + static_cast<std::ptrdiff_t>(i) * where.size;
      for (const SaveField& f : fields) {
        const Fill fill = FillOf(f);
        if (fill == Fill::None) continue;
        // An empty name is a record not in use, or a name the world leaves
        // out (a style name he has none of); a force's own name is empty
        // wherever the force goes by its ruler's.
        const bool own = std::string_view(f.name) == "custom_name";
        if (own ? !HasRuler(fields, rec) : rec[f.offset] == 0) continue;
        FillField(f, fill, i, rec);
      }
    }
  }
}

}  // namespace tavo::tool
