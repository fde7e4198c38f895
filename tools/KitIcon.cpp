// `tavo-tool kiticon DIR [--seed N]`: the game's icon for the desktop, drawn
// from the title's art at the two sizes a menu asks for, laid out as an
// icon theme folder (DIR/48x48/apps/tavo.png, DIR/256x256/apps/tavo.png).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/Png.h"
#include "tools/KitArt.h"
#include "tools/Tool.h"

namespace kit_icon {
namespace {

int KitIconCommand(std::span<const std::string> args) {
  std::uint32_t seed = 1;
  if (!tavo::tool::ParseDirAndSeed(args, "kiticon", seed)) return 2;
  for (const int size : {48, 256}) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size, 0);
    tavo::tool::art::Canvas canvas{pixels.data(), size, size, size};
    tavo::tool::art::DrawGameIcon(canvas, seed);
    tavo::sys::RgbImage image;
    image.width = image.height = size;
    image.pixels.reserve(pixels.size() * 3);
    for (const std::uint8_t index : pixels) {
      int rgb[3] = {0, 0, 0};
      if (index >= tavo::tool::art::kFirstRampIndex) {
        const int ramp = (index - tavo::tool::art::kFirstRampIndex) / 10;
        tavo::tool::art::RampColour(ramp, (index - tavo::tool::art::kFirstRampIndex) % 10, 0, rgb);
      }
      for (const int v : rgb) image.pixels.push_back(static_cast<std::uint8_t>(v));
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(args[0]) / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (ec || !tavo::sys::WritePng((folder / "tavo.png").string(), image, &error)) {
      std::fprintf(stderr, "kiticon: cannot write %s: %s\n", (folder / "tavo.png").c_str(),
                   ec ? ec.message().c_str() : error.c_str());
      return 1;
    }
  }
  return 0;
}

TAVO_TOOL_COMMAND("kiticon", "DIR [--seed N]", KitIconCommand);

}  // namespace
}  // namespace kit_icon
