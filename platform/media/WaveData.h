#pragma once
// Loads a whole PCM WAVE file: the "fmt " record and the "data" chunk.
#include <string>
#include <vector>

#include "platform/media/MMSystem.h"

struct WaveData {
  WAVEFORMATEX format;
  std::vector<BYTE> samples;
};

// Empty string on success, else the reason. info may name a memory block
// (FOURCC_MEM). The data chunk must be non-empty and lie wholly in the file.
std::string LoadWaveData(const char* path, MMIOINFO* info, WaveData& out);
