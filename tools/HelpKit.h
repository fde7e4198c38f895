#pragma once
// The help part of the data kit: two small HTML books, "Help/Tavo_ttr/" (how
// to play) and "Help/Tavo_trb/" (when something goes wrong), each with its
// contents page "index.html" and one page "<n>.html" per context number.
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavo::tool {

std::string WriteHelpBooks(const std::filesystem::path& dir, std::uint32_t seed);

}  // namespace tavo::tool
