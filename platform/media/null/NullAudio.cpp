/*
 * Plays sound to no device, on a clock that moves only when NullAudioAdvance is called. Each call
 * works out how many frames every open stream owes by then, has the render callback produce them
 * and, for logged streams, keeps the bytes. The backend object and the free functions share one
 * static state, so NullAudioReset(true) must come before OpenStream for a stream to be logged.
 */
#include "platform/media/NullAudio.h"

#include <cstdint>
#include <memory>

#include "platform/media/AudioBackend.h"

namespace {

struct NullStreamState {
  WAVEFORMATEX format{};
  DWORD openedAt = 0;
  std::size_t logIndex = SIZE_MAX;  // none while nothing is logged
  AudioRenderFn render = nullptr;
  void* context = nullptr;
  std::uint64_t framesPlayed = 0;
};

struct NullState {
  bool present = true;
  bool logging = false;  // only once a reset asks for it
  DWORD now = 0;
  std::vector<NullAudioStream> log;
  // Held by pointer because the raw address is the handle given to callers; it must stay put while
  // this vector grows.
  std::vector<std::unique_ptr<NullStreamState>> open;
};

NullState& NullAudioState() {
  static NullState s;
  return s;
}

class CNullAudioBackend final : public CAudioBackend {
 public:
  bool IsPresent() override { return NullAudioState().present; }

  void* OpenStream(const WAVEFORMATEX& format, AudioRenderFn render, void* context) override {
    NullState& s = NullAudioState();
    if (!s.present) return nullptr;
    auto stream = std::make_unique<NullStreamState>();
    stream->format = format;
    stream->openedAt = s.now;
    if (s.logging) {
      NullAudioStream entry;
      entry.format = format;
      entry.openedAt = s.now;
      s.log.push_back(std::move(entry));
      stream->logIndex = s.log.size() - 1;
    }
    stream->render = render;
    stream->context = context;
    s.open.push_back(std::move(stream));
    return s.open.back().get();
  }

  // A handle that isn't in the open list, null included, changes nothing.
  void CloseStream(void* stream) override {
    NullState& s = NullAudioState();
    for (auto it = s.open.begin(); it != s.open.end(); ++it) {
      if (it->get() == stream) {
        if ((*it)->logIndex < s.log.size()) s.log[(*it)->logIndex].closedAt = s.now;
        s.open.erase(it);
        return;
      }
    }
  }

  // Rendering happens only inside NullAudioAdvance, on its caller's thread, so there is no audio
  // thread to hold off.
  void Lock(void*) override {}
  void Unlock(void*) override {}
};

}  // namespace

CAudioBackend& GetNullAudioBackend() {
  static CNullAudioBackend backend;
  return backend;
}

void NullAudioAdvance(DWORD ms) {
  NullState& s = NullAudioState();
  s.now += ms;
  std::vector<BYTE> buffer;
  for (auto& stream : s.open) {
    const WAVEFORMATEX& f = stream->format;
    // Counted from the opening time, not per step, so rounding never adds up: at 22050 Hz, three 1
    // ms steps reach 22, 44 and 66 frames.
    const std::uint64_t target = std::uint64_t{s.now - stream->openedAt} * f.nSamplesPerSec / 1000;
    if (target <= stream->framesPlayed) continue;
    buffer.resize(static_cast<std::size_t>((target - stream->framesPlayed) * f.nBlockAlign));
    // Counts the full request even if render returns less, so a shortfall isn't asked for again.
    stream->framesPlayed = target;
    const std::size_t real = stream->render(stream->context, buffer.data(), buffer.size());
    if (stream->logIndex < s.log.size()) {
      std::vector<BYTE>& heard = s.log[stream->logIndex].heard;
      heard.insert(heard.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(real));
    }
  }
  MediaPollDevices();
}

DWORD NullAudioTime() { return NullAudioState().now; }

void NullAudioSetPresent(bool present) { NullAudioState().present = present; }

const std::vector<NullAudioStream>& NullAudioLog() { return NullAudioState().log; }

int NullAudioOpenStreams() { return static_cast<int>(NullAudioState().open.size()); }

void NullAudioReset(bool log) {
  NullState& s = NullAudioState();
  s.present = true;
  s.logging = log;
  s.now = 0;
  s.log.clear();
  // Streams still open keep playing, from the new clock's start, but are no
  // longer logged.
  for (auto& stream : s.open) {
    // The log was just emptied; an old index would write into a later stream's entry.
    stream->logIndex = SIZE_MAX;
    stream->openedAt = 0;
    stream->framesPlayed = 0;
  }
}
