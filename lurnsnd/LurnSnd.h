#pragma once
// The wave-sound library liblurnsnd.so: plays one PCM WAVE file at a time.
// All calls are made on one thread, the one that called WaveInitialize; the
// device's reports are handled when the library pumps them (start, stop and
// WaveIsPlaying). Every result is non-zero on success; nothing throws.
#include "platform/win/Types.h"

extern "C" {
// Whether the output takes PCM 22,050 Hz, 16 bits, stereo (nothing is opened).
BOOL WaveDeviceCheck(void);
// Creates the hidden report window; TRUE when it exists.
BOOL WaveInitialize(void);
// The playing flag, after handling at most one pending device report.
BOOL WaveIsPlaying(void);
// Stops what plays, loads the whole file and plays it: loops 0 or 1 once,
// n > 1 n times, 0x7FFFFFFF until stopped. FALSE for a negative count, a
// missing or unusable file, a path of 260 bytes or more, a format the device
// refuses, or no WaveInitialize.
BOOL WaveStart(LPCSTR path, int loops);
// Ends the repetition, stops the sound and waits (bounded) until the device
// has closed.
void WaveStop(void);
// Stops any sound, destroys the hidden window and unregisters its class.
void WaveTerminate(void);
}
