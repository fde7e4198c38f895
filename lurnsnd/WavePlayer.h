#pragma once
// The library's one player: the current device, the hidden window that
// receives the device's reports, and the mutex that keeps a start and a stop
// from overlapping.
#include <mutex>

#include "platform/media/MMSystem.h"

constexpr int kWavePathSize = 260;  // bytes, terminator included

class CWavePlayer {
 public:
  // path is the current file path (already copied).
  BOOL Start(int loops);
  void Stop();
  BOOL IsPlaying() const { return m_playing ? TRUE : FALSE; }

  char m_path[kWavePathSize] = {};
  HWAVEOUT m_device = nullptr;
  bool m_playing = false;
};

CWavePlayer& GetWavePlayer();

// The pieces the exports are built from.
BOOL IsWaveFormatSupported(DWORD rate, WORD bits, WORD channels);
// Loads the whole data chunk into a new[] buffer of `size` bytes.
BOOL LoadWaveData(LPCSTR path, WAVEFORMATEX* format, BYTE** data, DWORD* size);
// Opens the device and starts the buffer; on failure the buffer is freed.
HWAVEOUT OpenWaveOut(const WAVEFORMATEX& format, BYTE* data, DWORD size, int loops);
// Handles at most one pending report of the hidden window; TRUE when it did.
BOOL PumpWaveMessages();
BOOL RegisterWaveOutClass();
LRESULT WaveOutWndProc(UINT message, WPARAM wParam, LPARAM lParam);
bool CreateWaveOutWindow();
bool DestroyWaveOutWindow();
void UnregisterWaveOutClass();
// The module-wide mutex (tests hold it to see the bounded wait).
std::recursive_timed_mutex& WaveModuleMutex();
