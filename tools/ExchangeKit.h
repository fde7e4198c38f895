#pragma once
// The sample exchange files: twelve registered officers in two families,
// the five new treasures they hold, their biographies and descriptions.
// Encoded here from the record layouts, not through the game's writers, so
// the tests can hold the readers and writers against an independent copy.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavo::tool {

// File name ("NBData.gd", "NBText.gd", "NIData.gd", "NIText.gd") to bytes.
std::map<std::string, std::vector<std::uint8_t>> BuildExchangeSample();

}  // namespace tavo::tool
