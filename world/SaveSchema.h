#pragma once
// The fields of every record of the save and scenario bodies by name,
// offset and width: what the body checks test and what the dump prints. The
// records read and write themselves; this only describes their bytes.
#include <span>

#include "world/SaveFile.h"

enum class FieldKind {
  Number,      // unsigned little-endian, 1, 2 or 4 bytes
  Text,        // Big5, NUL-padded
  Bytes,       // raw bytes
  Reference,   // an id of `target`, all ones for none
  Reference1,  // an id + 1 of `target`, 0 for none
};

struct SaveField {
  const char* name;
  int offset;
  int width;
  FieldKind kind = FieldKind::Number;
  SaveTable target = kSaveTableCount;  // for references
  int limit = -1;                      // numbers: largest value allowed, -1 any
  int repeat = 1;                      // a run of `repeat` like fields, `width` apart
};

std::span<const SaveField> GetSaveFields(BodyLayout layout, SaveTable table);

// The records a reference to `table` may name: the container's table size
// (treasures: those the layout stores).
int ReferenceLimit(BodyLayout layout, SaveTable table);
