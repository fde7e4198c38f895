// The real sound output: one SDL audio device per open stream, in the
// stream's own format (SDL converts to what the hardware takes). Only the
// SDL audio subsystem is initialised here.
#include <memory>

#include "platform/backend/sdl/SdlApi.h"
#include "platform/media/AudioBackend.h"

namespace {

// SDL's functions; every entry below opens the library before it calls one.
const tavo::backend::sdl::Api& Sdl() { return *tavo::backend::sdl::Open(); }

struct SdlStream {
  SDL_AudioDeviceID device = 0;
  AudioRenderFn render = nullptr;
  void* context = nullptr;
};

void SDLCALL AudioCallback(void* userdata, Uint8* out, int len) {
  auto* s = static_cast<SdlStream*>(userdata);
  s->render(s->context, out, static_cast<std::size_t>(len));
}

class CSdlAudioBackend final : public CAudioBackend {
 public:
  bool IsPresent() override {
    if (!tavo::backend::sdl::Open()) return false;
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // -1 means the driver cannot count its devices; opening may still work.
    const bool present = Sdl().SDL_GetNumAudioDevices(0) != 0;
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return present;
  }

  void* OpenStream(const WAVEFORMATEX& format, AudioRenderFn render, void* context) override {
    if (!tavo::backend::sdl::Open()) return nullptr;
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto stream = std::make_unique<SdlStream>();
    stream->render = render;
    stream->context = context;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(format.nSamplesPerSec);
    want.format = format.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(format.nChannels);
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = stream.get();
    SDL_AudioSpec have{};
    stream->device = Sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (stream->device == 0) {
      Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Sdl().SDL_PauseAudioDevice(stream->device, 0);
    return stream.release();
  }

  void CloseStream(void* stream) override {
    auto* s = static_cast<SdlStream*>(stream);
    if (!s) return;
    Sdl().SDL_CloseAudioDevice(s->device);  // waits for a running callback
    delete s;
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Lock(void* stream) override {
    if (stream) Sdl().SDL_LockAudioDevice(static_cast<SdlStream*>(stream)->device);
  }
  void Unlock(void* stream) override {
    if (stream) Sdl().SDL_UnlockAudioDevice(static_cast<SdlStream*>(stream)->device);
  }
};

}  // namespace

CAudioBackend& GetSdlAudioBackend() {
  static CSdlAudioBackend backend;
  return backend;
}
