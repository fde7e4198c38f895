// The six exports. Each one catches everything: no exception leaves the library.
#include "lurnsnd/LurnSnd.h"

#include <cstring>

#include "lurnsnd/WavePlayer.h"

extern "C" {

BOOL WaveDeviceCheck(void) {
  try {
    return IsWaveFormatSupported(22050, 16, 2);
  } catch (...) {
    return 0;
  }
}

BOOL WaveInitialize(void) {
  try {
    if (!RegisterWaveOutClass()) return 0;
    return CreateWaveOutWindow() ? TRUE : FALSE;
  } catch (...) {
    return 0;
  }
}

BOOL WaveIsPlaying(void) {
  try {
    PumpWaveMessages();
    return GetWavePlayer().IsPlaying();
  } catch (...) {
    return 0;
  }
}

BOOL WaveStart(LPCSTR path, int loops) {
  try {
    CWavePlayer& player = GetWavePlayer();
    const char* text = path ? path : "";
    // A longer path is refused rather than cut, which could name another file.
    const std::size_t length = std::strlen(text);
    if (length >= sizeof player.m_path) {
      player.m_path[0] = '\0';
      return 0;
    }
    std::memcpy(player.m_path, text, length + 1);
    if (loops < 0) return 0;
    return player.Start(loops);
  } catch (...) {
    return 0;
  }
}

void WaveStop(void) {
  try {
    GetWavePlayer().Stop();
  } catch (...) {
  }
}

void WaveTerminate(void) {
  try {
    // A sound still playing would keep its buffer with nobody left to free it.
    GetWavePlayer().Stop();
    if (DestroyWaveOutWindow()) UnregisterWaveOutClass();
  } catch (...) {
  }
}

}  // extern "C"
