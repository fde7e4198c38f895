#pragma once
// The sample sounds: effects "se00.wav"-"se82.wav" and "seex00.wav"-"seex03.wav",
// each a short generated sound of its own, and the music tracks
// Music/Track02.wav-Track27.wav (BGM 0-25) as short generated tunes.
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavo::tool {

constexpr int kSoundKitFirstTrack = 2;
constexpr int kSoundKitLastTrack = 27;

std::string WriteSoundKit(const std::filesystem::path& dir, std::uint32_t seed);

}  // namespace tavo::tool
