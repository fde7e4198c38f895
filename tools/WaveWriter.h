#pragma once
// Encodes PCM WAVE files: a RIFF "WAVE" with a 16-byte "fmt " and a "data"
// chunk, little-endian throughout.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/MMSystem.h"

namespace tavo::tool {

WAVEFORMATEX PcmFormat(WORD channels, DWORD rate, WORD bits);
std::vector<std::uint8_t> EncodeWave(const WAVEFORMATEX& format, const std::vector<std::uint8_t>& samples);
// 16-bit samples, interleaved by channel.
std::vector<std::uint8_t> Pcm16Bytes(const std::vector<std::int16_t>& samples);
// Writes through a temporary file renamed over the target; empty string or the reason.
std::string WriteWaveFile(const std::filesystem::path& path, const WAVEFORMATEX& format,
                          const std::vector<std::uint8_t>& samples);

}  // namespace tavo::tool
