#pragma once
// Movie files for the tests: the kit's movie and a table of broken ones.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo::test {

struct BrokenMovie {
  std::string name;  // a file name without folders
  std::vector<std::uint8_t> bytes;
  int opens;  // 1 the movie device accepts it, 0 it refuses it, -1 either
};

// The kit's 4-second movie under `name`.
std::vector<std::uint8_t> KitMovieBytes(const std::string& name);
// Truncated, no video, zero frame rate, frames larger than 1024 x 768,
// garbage behind an AVI header, and plain garbage; made on the first call.
const std::vector<BrokenMovie>& BrokenMovies();
// Their names, in the same order, without making them (for registering
// the cases of a test).
const std::vector<std::string>& BrokenMovieNames();

}  // namespace tavo::test
