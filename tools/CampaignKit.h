#pragma once
// The set-up scripts of the twenty campaign battles, "D_Camp00.txt" ...
// "D_Camp19.txt", written for the kit's one world, and their bytecode, each
// compiled by the game's own compiler into the file its battle names.
//
// Each battle is fought between two neighbouring cities on the battlefield
// of the place between them; the officers its opening, its scenes and its
// changes to the world name stand with the side they belong to, the others
// are drawn from the world's officers. Main-army units stand on free,
// passable cells (the defenders by the defended ground, the attackers by
// their camp), traps lie between the armies on cells that can take them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavo::tool {

// A cell of a place's battlefield that a campaign battle fought there names
// in its scenes: passable land, with a stronghold (an objective of 0-5 on a
// pass, castle or fort) on it when asked. A pin with x = -1 names no cell
// but the defenders' base, objective 5, which then stands on a stronghold
// at their own end of the field.
struct CampaignPin {
  int x, y;
  bool objective;
};
std::vector<CampaignPin> GetCampaignPins(std::uint32_t seed, int place);

// The script text (Big5 comments) of battle 0-19; empty outside.
std::string BuildCampaignScript(int battle, std::uint32_t seed);
// Writes every battle's text and compiled file into dir.
std::string WriteCampaignScripts(const std::filesystem::path& dir, std::uint32_t seed);

}  // namespace tavo::tool
