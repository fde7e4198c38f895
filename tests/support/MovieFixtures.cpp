/*
 * Makes movie files as byte vectors: a kit movie by name, and a set of files cut short, without
 * pictures, with odd header values or filled with noise. The set is built on the first call of
 * BrokenMovies and kept for the program. Its noise starts from a fixed seed, so it repeats from
 * run to run.
 */
#include "tests/support/MovieFixtures.h"

#include <cstring>

#include "tools/AviWriter.h"

namespace tavo::test {

std::vector<std::uint8_t> KitMovieBytes(const std::string& name) {
  return tavo::tool::WriteAvi(tavo::tool::MakeKitMovie(name, 4, 1));
}

namespace {

std::vector<BrokenMovie> MakeBrokenMovies() {
  std::vector<BrokenMovie> out;
  const auto whole = KitMovieBytes("broken");
  out.push_back({"truncated.avi", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 3), 1});

  // Sound alone: a plain wave file.
  std::vector<std::uint8_t> wave = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                    1,   0,   1,   0,   0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0,
                                    'd', 'a', 't', 'a', 0x10, 0x27, 0, 0};
  // The 44 header bytes already state 10000 bytes of data (0x2710), so the length added here must
  // match; the RIFF size then comes to 10044 - 8 = 10036.
  wave.resize(wave.size() + 10000, 0);
  const auto riffSize = static_cast<std::uint32_t>(wave.size() - 8);
  std::memcpy(&wave[4], &riffSize, 4);
  out.push_back({"novideo.avi", wave, 0});

  tavo::tool::AviMovie still = tavo::tool::MakeKitMovie("rate", 1, 1);
  still.framesPerSecond = 0;
  // FFmpeg reads a zero AVI rate as 25 a second: such a file plays and ends.
  out.push_back({"zerorate.avi", tavo::tool::WriteAvi(still), -1});

  tavo::tool::AviMovie huge;
  huge.width = 2048;
  huge.height = 1536;
  huge.frames.assign(2, std::vector<std::uint8_t>(static_cast<std::size_t>(huge.width) * huge.height, 3));
  out.push_back({"huge.avi", tavo::tool::WriteAvi(huge), 0});

  // A sound header and index left whole, every picture's bytes scrambled.
  std::vector<std::uint8_t> scrambled = whole;
  std::uint32_t x = 12345;
  const std::size_t movi = 2048;  // well past the headers
  for (std::size_t i = movi; i < scrambled.size(); ++i) {
    // Unsigned overflow wraps, which the generator relies on; the upper half of x picks about one
    // byte in three, and its top eight bits give the new value.
    x = x * 1103515245u + 12345u;
    if ((x >> 16) % 3 == 0) scrambled[i] = static_cast<std::uint8_t>(x >> 24);
  }
  out.push_back({"scrambled.avi", scrambled, -1});

  std::vector<std::uint8_t> garbage(50000);
  // x runs on from the loop above, so a change in the kit movie's length changes these bytes too.
  for (auto& b : garbage) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  out.push_back({"garbage.avi", garbage, 0});
  return out;
}

}  // namespace

const std::vector<BrokenMovie>& BrokenMovies() {
  static const std::vector<BrokenMovie> movies = MakeBrokenMovies();
  return movies;
}

const std::vector<std::string>& BrokenMovieNames() {
  // Kept by hand in the order of MakeBrokenMovies: a file added there needs its name here. Asking
  // for the names builds no movie.
  static const std::vector<std::string> names = {"truncated.avi", "novideo.avi",   "zerorate.avi",
                                                 "huge.avi",      "scrambled.avi", "garbage.avi"};
  return names;
}

}  // namespace tavo::test
