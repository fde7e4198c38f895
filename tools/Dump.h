#pragma once
// A save or scenario file as JSON: the slot block, the game record and every
// record of every table with its fields by name (texts in UTF-8).
#include <string>

namespace tavo::tool {

// False with a reason for a file that is no save or scenario file.
bool DumpSaveFile(const std::string& path, std::string& json, std::string& error);

}  // namespace tavo::tool
