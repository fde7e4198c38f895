#pragma once
// Our own AVI writer for the data kit's movies: RIFF AVI 1.0 with an index,
// one video stream of 8-bit pictures compressed with Microsoft's run-length
// scheme (each frame a key frame) and one stream of 16-bit PCM sound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavo::tool {

struct AviMovie {
  int width = 0;
  int height = 0;
  int framesPerSecond = 15;
  std::uint8_t palette[256][3] = {};        // r, g, b
  std::vector<std::vector<std::uint8_t>> frames;  // 8-bit pixels, top row first
  int sampleRate = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved
};

// The run-length code of one 8-bit picture (rows bottom first, as bitmaps
// store them), ending with the end-of-picture mark.
std::vector<std::uint8_t> EncodeRle8(const std::uint8_t* pixels, int width, int height);
std::vector<std::uint8_t> WriteAvi(const AviMovie& movie);

// A kit movie: `seconds` long at 320 x 240 and 15 frames a second, each frame
// showing the movie's name and its number over moving colour bands, with a
// soft tone under it.
AviMovie MakeKitMovie(const std::string& name, int seconds, std::uint32_t seed);
// Movie/opening.avi and Movie/ending.avi.
std::string WriteMovieKit(const std::filesystem::path& dir, std::uint32_t seed);

}  // namespace tavo::tool
