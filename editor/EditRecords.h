#pragma once
// The edits the start-up editor carries across a chooser: an edit dialog
// fills one when the player asks for a portrait or a picture, its step task
// keeps a copy while the chooser runs, and the dialog is made again from it
// with the choice put in.
#include <cstdint>

#include "platform/mfc/String.h"

// A new or registered officer in the new-officer edit dialog.
struct NewBushouEditRecord {
  CString sei, mei, azana, reading;
  std::int32_t faceImage = -1;
  std::int32_t startGender = 0;
  std::int32_t gender = 0;  // 0 male, 1 female
  std::int32_t growthType = 0;
  std::int32_t startGrowthType = 0;
  std::int32_t filled = 0;
  std::int32_t reserved = 1;
  std::int32_t isNew = 0;
  std::int32_t officer = -1;  // -1 for a new officer
  std::int32_t birthYear = 0;
  std::int32_t ability[4] = {};  // war, intelligence, politics, charisma
  std::int32_t lowest[4] = {};
  std::int32_t highest[4] = {};
  std::int32_t freePoints = 0;
  std::int32_t pool = 0;
  std::int32_t skills = 0;
};

// A new treasure in the new-treasure edit dialog.
struct NewItemEditRecord {
  std::int32_t filled = 0;
  std::int32_t isNew = 0;
  CString name;
  std::int32_t item = -1;  // -1 for a new treasure
  std::int32_t picture = 0;
  std::int32_t kind = 0;
  std::int32_t loyalty = 0;
  std::int32_t effect = 0;
  std::int32_t skills = 0;
  std::int32_t holder = 620;  // 620 for none
  CString description;
};

// A registered officer in the historical editor's registered-officer dialog.
struct RegisteredBushouEditRecord {
  CString sei, mei, azana, reading;
  std::int32_t faceImage = -1;
  std::int32_t female = 0;
  std::int32_t growthType = 0;
  std::int32_t filled = 0;
  std::int32_t isNew = 0;
  std::int32_t officer = -1;
  std::int32_t birthYear = 0;
  std::int32_t ability[4] = {};
  std::int32_t compatibility = 0;
  std::int32_t duty = 0;
  std::int32_t ambition = 0;
  std::int32_t calm = 0;
  std::int32_t bravery = 0;
  std::int32_t lifespan = 0;
  std::int32_t skills = 0;
  std::int32_t equipment = 0;
  std::int32_t strategyTendency = 0;
  std::int32_t personnelTendency = 0;
  CString biography;
};
