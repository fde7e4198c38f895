#pragma once
// The sound output under the wave-out devices: SDL audio, or the null device
// that plays on a virtual clock and records what would be heard.
#include <cstddef>

#include "platform/media/MMSystem.h"

// Fills `bytes` of output: copies sample bytes and pads with silence. Returns
// how many bytes at the front were real samples. Runs on the backend's audio
// thread, so it copies and never allocates or frees.
using AudioRenderFn = std::size_t (*)(void* context, BYTE* out, std::size_t bytes);

class CAudioBackend {
 public:
  virtual ~CAudioBackend() = default;
  // Whether the machine has an output at all (nothing is opened).
  virtual bool IsPresent() = 0;
  // A stream that calls render until closed; nullptr when it cannot be opened.
  virtual void* OpenStream(const WAVEFORMATEX& format, AudioRenderFn render, void* context) = 0;
  // After this returns render is never called again for the stream.
  virtual void CloseStream(void* stream) = 0;
  // Keeps render from running while the device state changes.
  virtual void Lock(void* stream) = 0;
  virtual void Unlock(void* stream) = 0;
};

enum class AudioBackendKind { Sdl, Null };

// Default: the null device when TAVO_BACKEND is "null", else SDL. Changing it
// while devices are open is refused (returns false).
bool SetAudioBackend(AudioBackendKind kind);
AudioBackendKind GetAudioBackendKind();
CAudioBackend& GetAudioBackend();

CAudioBackend& GetSdlAudioBackend();
CAudioBackend& GetNullAudioBackend();
// Open waveOut devices (the backend may not change while any is open).
int CountOpenWaveDevices();
