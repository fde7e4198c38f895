#pragma once
// The biographies of the sample world's historical officers (persons 0-519),
// written into the officer-message file at the ids the game reads them from.
// The world's officers differ from scenario to scenario, so a biography
// tells of a life (origins, temper, a deed, an aim) and never of numbers or
// allegiances a scenario could contradict.
#include <string>

namespace tavo::tool {

constexpr int kBiographyPersons = 520;

// The officer-message id (without its high bit) of a person's biography:
// 1000, 2000 … 11000 for each group of 50 persons, plus the place in the group.
int BiographyMessageId(int person);

// The biography of a person, UTF-8, four lines, short enough for the
// game's 149 bytes in Big5 and for the biography window's box.
std::string KitBiography(int person);

}  // namespace tavo::tool
