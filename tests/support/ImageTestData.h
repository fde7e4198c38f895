#pragma once
// An in-memory data folder with every palette and image file, served to the
// graphics manager through the data-file hook. Pictures are 4 x 1 patterns
// unless given; palettes are those of the data kit.
#include <map>
#include <string>
#include <vector>

#include "engine/GraphicFile.h"

namespace imagetest {

BYTE Pixel(int id, std::size_t i);  // the pattern pictures' pixel i
GraphicFilePicture Pattern(int id, int width, int height);

// Builds the folder (replacing any earlier one) and installs the hook.
void BuildDataFolder(const std::map<int, GraphicFilePicture>& pictures = {});
std::map<std::string, std::vector<BYTE>>& Files();
void RemoveDataFolder();
int& Reads();  // reads from the folder's files so far

}  // namespace imagetest
