#pragma once
// The sample scenarios: a generated world of fictional officers, 54 cities
// on a connected map, provinces, forces, treasures, ranks, titles and places,
// written in the scenario file format. Deterministic for a seed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavo::tool {

// Every scenario number the game asks for: the seven built-in scenarios, the
// five added ones and those the campaign battles name.
std::vector<int> KitScenarioNumbers();
// The unscrambled body of scenario `number` (108,982 bytes).
std::vector<std::uint8_t> BuildScenarioBody(int number, std::uint32_t seed);
// The whole file: magic, slot block and scrambled body (109,060 bytes);
// with `fullNames`, every name at the full width of its field
// (tools/FullWidthNames.h).
std::vector<std::uint8_t> BuildScenarioFile(int number, std::uint32_t seed, bool fullNames = false);
// Writes "D_Sn%03d.gd" for every kit scenario into dir.
std::string WriteScenarioFiles(const std::filesystem::path& dir, std::uint32_t seed);

}  // namespace tavo::tool
