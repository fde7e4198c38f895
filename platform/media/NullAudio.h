#pragma once
// The null sound output: no sound, a virtual clock that the caller advances,
// and a log of every stream with the sample bytes that would have been heard.
#include <vector>

#include "platform/media/MMSystem.h"

struct NullAudioStream {
  WAVEFORMATEX format;
  DWORD openedAt = 0;            // virtual milliseconds
  DWORD closedAt = 0xFFFFFFFFu;  // still open
  std::vector<BYTE> heard;       // sample bytes played, in order, silence left out
};

// Plays `ms` milliseconds on every open stream, then lets the devices report
// finished buffers (MediaPollDevices).
void NullAudioAdvance(DWORD ms);
DWORD NullAudioTime();
// false: behave like a machine without sound output (nothing opens).
void NullAudioSetPresent(bool present);
// Every stream opened since the last reset that asked for a log, in
// opening order.
const std::vector<NullAudioStream>& NullAudioLog();
int NullAudioOpenStreams();
// Clears the log and the clock and makes the output present again; keeps a
// log from now on when `log` is set. Nothing is kept until a reset asks for
// it: a program playing for hours on the null output would otherwise hold
// every byte it played.
void NullAudioReset(bool log = true);
