#pragma once
// Drawn art of the command dialogs: their frames, the troop-kind button
// (a row per troop kind, a column per state), the army-kind banners, the
// delegation and role badges and the city command pictures.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakeCommandArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetCommandArtShape(int id);

// A word written on a command dialog's frame, naming the bare figure beside
// it (UTF-8; a null text is skipped).
struct FrameCaption {
  int x, y;
  const char* text;
};
// Writes the words in the frames' caption ink, each with its dark edge.
void DrawFrameCaptions(GraphicFilePicture& pic, const FrameCaption* words, std::size_t count);

}  // namespace tavo::tool
