#pragma once
// What an officer's portrait shows, taken from its picture id.
#include <cstdint>

#include "tools/KitArt.h"

namespace tavo::tool::art {

struct PortraitFeatures {
  int face = 0;      // oval, round, long, square
  int skin = 0;      // one of six tones
  int beard = 0;     // none, moustache, goatee, short, long, sideburns
  int headwear = 0;  // topknot, cap, helmet, court hat, headscarf, headband
  int robe = 0;      // one of eight colours
  bool grey = false;
  int brows = 0;
  bool female = false;  // long hair, no beard, a hairpin
  int hairstyle = 0;    // a woman's: how far and how wide her hair falls (0-5)
};
PortraitFeatures GetPortraitFeatures(int id);
void DrawPortrait(Canvas& c, const PortraitFeatures& features, std::uint32_t seed);

}  // namespace tavo::tool::art
