// The wave-out devices over the audio backend. Buffers written to a device are
// played by the backend's render callback, which only copies; finished buffers
// are handed back to the owner (WHDR_DONE and WOM_DONE) on the caller's thread
// when the devices are polled.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/AudioBackend.h"
#include "platform/media/MMSystem.h"

namespace {

constexpr int kQueueSlots = 8;

// The queue is a ring: from head, the first finished entries have played and the rest are playing
// or waiting. With head 6, count 4 and finished 1, slots 6, 7, 0 and 1 are in use, slot 7 is
// playing and the next write goes to slot 2. The backend keeps a pointer to this object, so it is
// held by unique_ptr and does not move when the list grows.
struct WaveOutDevice {
  std::uintptr_t id = 0;
  WAVEFORMATEX format;
  DWORD callbackType = CALLBACK_NULL;
  DWORD_PTR callback = 0;
  DWORD_PTR instance = 0;
  CAudioBackend* backend = nullptr;
  void* stream = nullptr;
  // Shared with the render callback; changed only under the backend lock.
  WAVEHDR* queue[kQueueSlots] = {};
  // Passes still to play for each slot, the current one included.
  DWORD loopsLeft[kQueueSlots] = {};
  int head = 0;        // oldest queued buffer
  int count = 0;       // queued buffers, finished ones included
  int finished = 0;    // of those, how many at the front have played out
  DWORD position = 0;  // byte offset in the playing buffer
  bool paused = false;
};

// Recursive because owner callbacks run with this lock held and may call wave-out functions on the
// same thread.
std::recursive_mutex& DevicesMutex() {
  static std::recursive_mutex m;
  return m;
}

std::vector<std::unique_ptr<WaveOutDevice>>& Devices() {
  static std::vector<std::unique_ptr<WaveOutDevice>> devices;
  return devices;
}

// Handles are these numbers, not addresses, so a closed handle is simply not found. Starting at 1
// keeps a null handle from matching a device.
std::uintptr_t g_nextId = 1;
bool g_kindChosen = false;
AudioBackendKind g_kind = AudioBackendKind::Sdl;

// The caller must hold DevicesMutex, and the pointer is good only until the device is closed.
WaveOutDevice* Find(HWAVEOUT h) {
  const auto id = reinterpret_cast<std::uintptr_t>(h);
  for (auto& d : Devices())
    if (d->id == id) return d.get();
  return nullptr;
}

HWAVEOUT HandleOf(const WaveOutDevice& d) { return reinterpret_cast<HWAVEOUT>(d.id); }

bool IsPlayableFormat(const WAVEFORMATEX& f) {
  if (f.wFormatTag != WAVE_FORMAT_PCM) return false;
  if (f.nChannels != 1 && f.nChannels != 2) return false;
  if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) return false;
  if (f.nSamplesPerSec < 1000 || f.nSamplesPerSec > 192000) return false;
  if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
  // The derived fields must agree with the basic ones: stereo 16-bit at 44100 Hz needs a block of
  // 4 and 176400 bytes a second.
  return f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

DWORD LoopsOf(const WAVEHDR& h) {
  const DWORD both = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  // Only a buffer that both begins and ends a loop repeats: dwLoops of 3 plays it three times,
  // while 0 or 1 plays it once. A loop spread over several buffers plays each of them once.
  return (h.dwFlags & both) == both && h.dwLoops > 1 ? h.dwLoops : 1;
}

// Fills the whole request and returns how many bytes came from buffers. With 40 bytes left in one
// buffer and 64 wanted, it copies 40, marks that buffer finished and takes 24 from the next. It
// only counts finished buffers; headers and owner callbacks are left to ReturnFinished.
std::size_t Render(void* context, BYTE* out, std::size_t bytes) {
  auto* d = static_cast<WaveOutDevice*>(context);
  std::size_t real = 0;
  while (real < bytes && !d->paused && d->finished < d->count) {
    const int slot = (d->head + d->finished) % kQueueSlots;
    const WAVEHDR* h = d->queue[slot];
    const DWORD length = h->dwBufferLength;
    if (d->position < length) {
      const std::size_t n = std::min<std::size_t>(length - d->position, bytes - real);
      std::memcpy(out + real, h->lpData + d->position, n);
      d->position += static_cast<DWORD>(n);
      real += n;
    }
    if (d->position >= length) {
      d->position = 0;
      // An empty buffer is finished at once whatever its loop count, as repeating it would yield
      // nothing.
      if (length > 0 && d->loopsLeft[slot] > 1) {
        --d->loopsLeft[slot];
      } else {
        ++d->finished;
      }
    }
  }
  // Silence is 0x80 for unsigned 8-bit samples and 0 for signed 16-bit ones.
  std::memset(out + real, d->format.wBitsPerSample == 8 ? 0x80 : 0, bytes - real);
  return real;
}

void Notify(const WaveOutDevice& d, UINT msg, DWORD_PTR p1) {
  if (d.callbackType == CALLBACK_FUNCTION && d.callback)
    reinterpret_cast<LPWAVECALLBACK>(d.callback)(HandleOf(d), msg, d.instance, p1, 0);
}

// Hands finished buffers back to the owner.
void ReturnFinished(WaveOutDevice& d) {
  // The headers are collected under the backend lock and reported after it is released, so
  // rendering is not held up by owner code. The local copy also leaves the ring slots free for a
  // callback that writes a new buffer.
  WAVEHDR* done[kQueueSlots];
  int n = 0;
  d.backend->Lock(d.stream);
  while (d.finished > 0) {
    done[n++] = d.queue[d.head];
    d.queue[d.head] = nullptr;
    d.head = (d.head + 1) % kQueueSlots;
    --d.count;
    --d.finished;
  }
  d.backend->Unlock(d.stream);
  for (int i = 0; i < n; ++i) {
    // The flags change before the callback, so the owner already sees the header as done and may
    // queue it again from there.
    done[i]->dwFlags = (done[i]->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    Notify(d, WOM_DONE, reinterpret_cast<DWORD_PTR>(done[i]));
  }
}

}  // namespace

bool SetAudioBackend(AudioBackendKind kind) {
  std::lock_guard lock(DevicesMutex());
  // Each open device holds a pointer to its backend, so the kind can change only when none is
  // open.
  if (!Devices().empty()) return false;
  g_kind = kind;
  g_kindChosen = true;
  return true;
}

AudioBackendKind GetAudioBackendKind() {
  std::lock_guard lock(DevicesMutex());
  // The environment is read only if no kind was set before, and the choice then stays until
  // SetAudioBackend changes it.
  if (!g_kindChosen) {
    const char* env = std::getenv("TAVO_BACKEND");
    g_kind = env && std::strcmp(env, "null") == 0 ? AudioBackendKind::Null : AudioBackendKind::Sdl;
    g_kindChosen = true;
  }
  return g_kind;
}

CAudioBackend& GetAudioBackend() {
  return GetAudioBackendKind() == AudioBackendKind::Null ? GetNullAudioBackend() : GetSdlAudioBackend();
}

int CountOpenWaveDevices() {
  std::lock_guard lock(DevicesMutex());
  return static_cast<int>(Devices().size());
}

void MediaPollDevices() {
  std::lock_guard lock(DevicesMutex());
  // A callback may not close devices, so the list stays put while we walk it.
  for (auto& d : Devices()) ReturnFinished(*d);
}

MMRESULT waveOutOpen(HWAVEOUT* phwo, UINT uDeviceID, const WAVEFORMATEX* pwfx, DWORD_PTR dwCallback,
                     DWORD_PTR dwInstance, DWORD fdwOpen) {
  if (!pwfx) return MMSYSERR_INVALPARAM;
  if (uDeviceID != WAVE_MAPPER && uDeviceID != 0) return MMSYSERR_BADDEVICEID;
  const DWORD type = fdwOpen & CALLBACK_TYPEMASK;
  if (type != CALLBACK_NULL && type != CALLBACK_FUNCTION) return MMSYSERR_INVALFLAG;
  CAudioBackend& backend = GetAudioBackend();
  if (!backend.IsPresent()) return MMSYSERR_NODRIVER;
  if (!IsPlayableFormat(*pwfx)) return WAVERR_BADFORMAT;
  // A format query ends here, before phwo is needed, and opens nothing.
  if (fdwOpen & WAVE_FORMAT_QUERY) return MMSYSERR_NOERROR;
  if (!phwo) return MMSYSERR_INVALPARAM;

  std::lock_guard lock(DevicesMutex());
  auto d = std::make_unique<WaveOutDevice>();
  d->id = g_nextId++;
  d->format = *pwfx;
  d->format.cbSize = 0;
  d->callbackType = type;
  d->callback = dwCallback;
  d->instance = dwInstance;
  d->backend = &backend;
  // Rendering may start before this call returns. The queue is still empty then, so Render gives
  // silence.
  d->stream = backend.OpenStream(d->format, Render, d.get());
  if (!d->stream) return MMSYSERR_NOMEM;
  *phwo = HandleOf(*d);
  Devices().push_back(std::move(d));
  // The handle is stored and the device listed before WOM_OPEN, so the callback can already use
  // the handle.
  Notify(*Devices().back(), WOM_OPEN, 0);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT hwo) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  // Buffers that have played but were not yet polled are returned first, so only unplayed ones
  // block the close. To close early, the owner calls waveOutReset before this.
  ReturnFinished(*d);
  if (d->count > 0) return WAVERR_STILLPLAYING;
  // The stream is closed before the device is erased, because Render uses the device as its
  // context.
  d->backend->CloseStream(d->stream);
  d->stream = nullptr;
  Notify(*d, WOM_CLOSE, 0);
  auto& list = Devices();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == d) {
      list.erase(it);
      break;
    }
  }
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh) {
  std::lock_guard lock(DevicesMutex());
  if (!Find(hwo)) return MMSYSERR_INVALHANDLE;
  if (!pwh || cbwh < sizeof(WAVEHDR) || (!pwh->lpData && pwh->dwBufferLength)) return MMSYSERR_INVALPARAM;
  // A queued header belongs to the device until it is returned, so it cannot be prepared again.
  if (pwh->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  pwh->dwFlags |= WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  if (!pwh || cbwh < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  // Returns played buffers first, so a header whose sound has ended can be unprepared without
  // waiting for a poll.
  ReturnFinished(*d);
  if (pwh->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  pwh->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  if (!pwh || cbwh < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  if (!(pwh->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
  if (pwh->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  // Frees the slots of played buffers before the queue is tested for room. A refusal for a full
  // queue leaves the header unchanged, so the same call can be repeated later, which the movie
  // device relies on.
  ReturnFinished(*d);
  if (d->count == kQueueSlots) return MMSYSERR_NOMEM;
  pwh->dwFlags = (pwh->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  d->backend->Lock(d->stream);
  // The first free slot follows the last queued one: head 6 with 3 queued gives (6 + 3) % 8 = 1.
  const int slot = (d->head + d->count) % kQueueSlots;
  d->queue[slot] = pwh;
  d->loopsLeft[slot] = LoopsOf(*pwh);
  ++d->count;
  d->backend->Unlock(d->stream);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT hwo) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->backend->Lock(d->stream);
  // Render gives silence while this is set and keeps its place in the buffer, so waveOutRestart
  // goes on from the same byte.
  d->paused = true;
  d->backend->Unlock(d->stream);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT hwo) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->backend->Lock(d->stream);
  d->paused = false;
  d->backend->Unlock(d->stream);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT hwo) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->backend->Lock(d->stream);
  // Counts every queued buffer as finished, played or not, so ReturnFinished hands them all back
  // with WOM_DONE before this call returns. The position goes to 0 so that the next buffer written
  // starts at its beginning.
  d->finished = d->count;
  d->position = 0;
  d->paused = false;
  d->backend->Unlock(d->stream);
  ReturnFinished(*d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutBreakLoop(HWAVEOUT hwo) {
  std::lock_guard lock(DevicesMutex());
  WaveOutDevice* d = Find(hwo);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->backend->Lock(d->stream);
  // The buffer now playing gets one last pass: it runs to its end and then counts as finished.
  // Loops of buffers still waiting are untouched.
  if (d->finished < d->count) d->loopsLeft[(d->head + d->finished) % kQueueSlots] = 1;
  d->backend->Unlock(d->stream);
  return MMSYSERR_NOERROR;
}
