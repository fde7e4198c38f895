#pragma once
// A data folder with every palette and image file, written to a temporary
// folder that the game's file name resolver points at. Pictures are 4 x 1
// patterns unless given; palettes are those of the data kit.
#include <map>
#include <string>
#include <vector>

#include "engine/GraphicFile.h"

namespace imagetest {

BYTE Pixel(int id, std::size_t i);  // the pattern pictures' pixel i
GraphicFilePicture Pattern(int id, int width, int height);

// Builds the folder (replacing any earlier one) and installs the resolver.
void BuildDataFolder(const std::map<int, GraphicFilePicture>& pictures = {});
// The folder's files by name; after changing them, WriteDataFolder puts the
// folder in step (files no longer listed are removed).
std::map<std::string, std::vector<BYTE>>& Files();
void WriteDataFolder();
// Path of a file of the folder.
std::string DataPath(const std::string& name);
void RemoveDataFolder();

}  // namespace imagetest
