#include "platform/media/CDAudio.h"

#include <cerrno>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "platform/media/MMSystem.h"
#include "platform/media/MediaPath.h"
#include "platform/media/WaveData.h"
#include "platform/sys/Files.h"

namespace {

struct TrackBuffer {
  WAVEHDR header;
  WaveData wave;
};

struct CDState {
  bool initialized = false;
  int handle = -1;
  int nextHandle = 1;
  HWAVEOUT device = nullptr;
  WAVEFORMATEX format;
  std::deque<std::unique_ptr<TrackBuffer>> buffers;  // written to the device, in order
  std::unique_ptr<TrackBuffer> pending;              // next track of another format
};

CDState& State() {
  static CDState s;
  return s;
}

std::string TrackPath(int track) {
  char name[32];
  std::snprintf(name, sizeof name, "Music/Track%02d.wav", track);
  return ResolveMediaPath(name);
}

bool AnyTrackFile() {
  for (int t = 1; t <= 99; ++t) {
    if (std::FILE* f = tavo::sys::OpenRegularStream(TrackPath(t))) {
      std::fclose(f);
      return true;
    }
  }
  return false;
}

// A track that cannot be played is said once, with its file and why: the
// music is asked for again and again, and a silent failure tells nobody
// that one file of the disc is missing or broken.
void SayTrackFailure(const std::string& path, const std::string& why) {
  static std::set<std::string> told;
  if (told.insert(path).second)
    std::fprintf(stderr, "%s: the music track %s cannot be played: %s\n", program_invocation_short_name, path.c_str(),
                 why.c_str());
}

std::unique_ptr<TrackBuffer> LoadTrack(int track, BOOL repeat) {
  if (track < 1 || track > 99) return nullptr;
  const std::string path = TrackPath(track);
  std::string error;
  std::FILE* file = tavo::sys::OpenRegularStream(path, &error);
  if (!file) {
    // The file layer names the file first.
    if (error.rfind(path + ": ", 0) == 0) error.erase(0, path.size() + 2);
    SayTrackFailure(path, error);
    return nullptr;
  }
  std::fclose(file);
  auto b = std::make_unique<TrackBuffer>();
  error = LoadWaveData(path.c_str(), nullptr, b->wave);
  if (!error.empty()) {
    SayTrackFailure(path, error);
    return nullptr;
  }
  b->header.lpData = reinterpret_cast<LPSTR>(b->wave.samples.data());
  b->header.dwBufferLength = static_cast<DWORD>(b->wave.samples.size());
  if (repeat) {
    b->header.dwLoops = 0x7FFFFFFF;
    b->header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  }
  return b;
}

void StopAll(CDState& s) {
  s.pending.reset();
  if (!s.device) return;
  waveOutReset(s.device);
  for (auto& b : s.buffers) waveOutUnprepareHeader(s.device, &b->header, sizeof(WAVEHDR));
  s.buffers.clear();
  waveOutClose(s.device);
  s.device = nullptr;
}

bool Write(CDState& s, std::unique_ptr<TrackBuffer> b) {
  if (waveOutPrepareHeader(s.device, &b->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return false;
  if (waveOutWrite(s.device, &b->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
    waveOutUnprepareHeader(s.device, &b->header, sizeof(WAVEHDR));
    return false;
  }
  s.buffers.push_back(std::move(b));
  return true;
}

bool Start(CDState& s, std::unique_ptr<TrackBuffer> b) {
  StopAll(s);
  if (waveOutOpen(&s.device, WAVE_MAPPER, &b->wave.format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    s.device = nullptr;
    return false;
  }
  s.format = b->wave.format;
  if (!Write(s, std::move(b))) {
    StopAll(s);
    return false;
  }
  return true;
}

// Frees the tracks that have played out and starts a queued track of another
// format once the device has run dry.
void ServiceDevice(CDState& s) {
  if (!s.device) return;
  MediaPollDevices();
  while (!s.buffers.empty() && (s.buffers.front()->header.dwFlags & WHDR_DONE)) {
    waveOutUnprepareHeader(s.device, &s.buffers.front()->header, sizeof(WAVEHDR));
    s.buffers.pop_front();
  }
  if (!s.buffers.empty()) return;
  if (s.pending) {
    Start(s, std::move(s.pending));
  } else {
    StopAll(s);
  }
}

bool IsOpenHandle(const CDState& s, int handle) { return s.initialized && handle != -1 && handle == s.handle; }

}  // namespace

// Whether the machine can play sound at all.
static bool HasAudioOutput() {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = 2;
  f.nSamplesPerSec = 22050;
  f.wBitsPerSample = 16;
  f.nBlockAlign = 4;
  f.nAvgBytesPerSec = 22050 * 4;
  f.cbSize = 0;
  return waveOutOpen(nullptr, WAVE_MAPPER, &f, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR;
}

// The disc is there when its track files are, whether or not the machine has
// a sound output: a machine without one has a drive that plays to nowhere,
// and says so by failing to play, not by losing the disc.
BOOL CDAudioInitialize() {
  State().initialized = true;
  return TRUE;
}

int CDAudioOpen(LPCSTR) {
  CDState& s = State();
  if (!s.initialized || s.handle != -1 || !AnyTrackFile()) return -1;
  s.handle = s.nextHandle++;
  return s.handle;
}

BOOL CDAudioPlayTrack(int handle, int track, BOOL repeat) {
  CDState& s = State();
  if (!IsOpenHandle(s, handle)) return FALSE;
  auto b = HasAudioOutput() ? LoadTrack(track, repeat) : nullptr;
  if (!b) {
    StopAll(s);
    return FALSE;
  }
  return Start(s, std::move(b)) ? TRUE : FALSE;
}

BOOL CDAudioNextPlayTrack(int handle, int track, BOOL repeat) {
  CDState& s = State();
  if (!IsOpenHandle(s, handle)) return FALSE;
  ServiceDevice(s);
  if (!s.device) return CDAudioPlayTrack(handle, track, repeat);
  auto b = LoadTrack(track, repeat);
  if (!b) return FALSE;
  // A track already waits in the device: the new one follows it.
  if (s.buffers.size() > 1 || s.pending) {
    s.pending = std::move(b);
    return TRUE;
  }
  waveOutBreakLoop(s.device);
  if (b->wave.format == s.format) return Write(s, std::move(b)) ? TRUE : FALSE;
  s.pending = std::move(b);
  return TRUE;
}

BOOL CDAudioStop(int handle, int) {
  CDState& s = State();
  if (!IsOpenHandle(s, handle)) return FALSE;
  StopAll(s);
  return TRUE;
}

BOOL CDAudioIsPlaying(int handle) {
  CDState& s = State();
  if (!IsOpenHandle(s, handle)) return FALSE;
  ServiceDevice(s);
  return s.device && !s.buffers.empty() ? TRUE : FALSE;
}

char CDAudioGetDriveLetter(int) { return 0; }

BOOL CDAudioClose(int handle) {
  CDState& s = State();
  if (!IsOpenHandle(s, handle)) return FALSE;
  StopAll(s);
  s.handle = -1;
  return TRUE;
}

BOOL CDAudioTerminate() {
  CDState& s = State();
  StopAll(s);
  s.handle = -1;
  s.initialized = false;
  return TRUE;
}
