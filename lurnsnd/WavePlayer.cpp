// The player behind the exports. The device reports (open, buffer done, close)
// go to a hidden window, here a queue owned by the library; the library pumps
// it one report at a time. The sample data and its header are freed only here,
// on the caller's thread, when the device hands the buffer back.
#include "lurnsnd/WavePlayer.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <new>

#include "lurnsnd/WaveFileReader.h"

namespace {

using namespace std::chrono_literals;

struct WaveMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

using WaveWndProc = LRESULT (*)(UINT, WPARAM, LPARAM);

struct WaveOutWindow {
  std::mutex mutex;
  std::deque<WaveMessage> queue;
};

// The window class "WaveOut": registered once, by its procedure.
struct WaveOutClass {
  bool registered = false;
  WaveWndProc proc = nullptr;
};

WaveOutClass g_class;
std::mutex g_windowMutex;  // guards g_window against the device's reports
WaveOutWindow* g_window = nullptr;

// Created when the library is loaded; at unload it is closed only when it can
// be taken within 100 ms, else it is left alone.
struct ModuleMutex {
  std::recursive_timed_mutex* mutex = new std::recursive_timed_mutex;
  ~ModuleMutex() {
    if (mutex->try_lock_for(100ms)) {
      mutex->unlock();
      delete mutex;
    }
  }
};

ModuleMutex g_module;

// The device's reports, posted to the hidden window.
void WaveOutCallback(HWAVEOUT hwo, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
  std::lock_guard lock(g_windowMutex);
  if (!g_window || reinterpret_cast<DWORD_PTR>(g_window) != instance) return;
  std::lock_guard queueLock(g_window->mutex);
  g_window->queue.push_back(
      {message, reinterpret_cast<WPARAM>(hwo), static_cast<LPARAM>(static_cast<std::intptr_t>(param1))});
}

bool TakeMessage(WaveMessage& out) {
  std::lock_guard lock(g_windowMutex);
  if (!g_window) return false;
  std::lock_guard queueLock(g_window->mutex);
  if (g_window->queue.empty()) return false;
  out = g_window->queue.front();
  g_window->queue.pop_front();
  return true;
}

void FreeBuffer(WAVEHDR* header) {
  delete[] reinterpret_cast<BYTE*>(header->lpData);
  delete header;
}

// Reports are delivered on this thread when the devices are polled, so once
// the queue is empty nothing more is coming: the loop never waits.
template <typename Pred>
void PumpWhile(Pred pred) {
  while (pred() && PumpWaveMessages()) {
  }
}

}  // namespace

CWavePlayer& GetWavePlayer() {
  static CWavePlayer player;
  return player;
}

BOOL IsWaveFormatSupported(DWORD rate, WORD bits, WORD channels) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
  f.nAvgBytesPerSec = rate * bits / 8 * channels;
  f.cbSize = 0;
  return waveOutOpen(nullptr, WAVE_MAPPER, &f, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR ? TRUE : FALSE;
}

BOOL LoadWaveData(LPCSTR path, WAVEFORMATEX* format, BYTE** data, DWORD* size) {
  *data = nullptr;
  *size = 0;
  CWaveFileReader reader;
  if (!reader.OpenFile(path, nullptr) || !reader.GetFormat(format, sizeof(WAVEFORMATEX))) return FALSE;
  const DWORD bytes = reader.GetDataSize();
  BYTE* buffer = new (std::nothrow) BYTE[bytes];
  if (!buffer) return FALSE;
  if (reader.Read(buffer, static_cast<LONG>(bytes)) != static_cast<LONG>(bytes)) {
    delete[] buffer;
    return FALSE;
  }
  *data = buffer;
  *size = bytes;
  return TRUE;
}

HWAVEOUT OpenWaveOut(const WAVEFORMATEX& format, BYTE* data, DWORD size, int loops) {
  WaveOutWindow* window = nullptr;
  {
    std::lock_guard lock(g_windowMutex);
    window = g_window;
  }
  HWAVEOUT device = nullptr;
  // Without the window nobody would hand the buffer back, so nothing starts.
  if (!window || waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&WaveOutCallback),
                             reinterpret_cast<DWORD_PTR>(window), CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
    delete[] data;
    return nullptr;
  }
  auto* header = new (std::nothrow) WAVEHDR{};
  if (!header) {
    delete[] data;
    waveOutClose(device);
    PumpWhile([] { return true; });
    return nullptr;
  }
  header->lpData = reinterpret_cast<LPSTR>(data);
  header->dwBufferLength = size;
  if (static_cast<unsigned>(loops) > 1) {
    header->dwLoops = static_cast<DWORD>(loops);
    header->dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  }
  bool written = false;
  MMRESULT r = waveOutPrepareHeader(device, header, sizeof(WAVEHDR));
  if (r == MMSYSERR_NOERROR) r = waveOutPause(device);
  if (r == MMSYSERR_NOERROR) {
    r = waveOutWrite(device, header, sizeof(WAVEHDR));
    written = r == MMSYSERR_NOERROR;
  }
  if (r == MMSYSERR_NOERROR) r = waveOutRestart(device);
  if (r != MMSYSERR_NOERROR) {
    if (written) {
      // The device holds the buffer: let it come back and be freed the usual way.
      waveOutReset(device);
    } else {
      waveOutUnprepareHeader(device, header, sizeof(WAVEHDR));
      FreeBuffer(header);
      waveOutClose(device);
    }
    PumpWhile([] { return true; });
    return nullptr;
  }
  CWavePlayer& player = GetWavePlayer();
  PumpWhile([&] { return !player.m_playing; });
  return device;
}

BOOL PumpWaveMessages() {
  MediaPollDevices();
  WaveMessage m;
  if (!TakeMessage(m)) return FALSE;
  WaveOutWndProc(m.message, m.wParam, m.lParam);
  return TRUE;
}

LRESULT WaveOutWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  CWavePlayer& player = GetWavePlayer();
  switch (message) {
    case MM_WOM_OPEN:
      player.m_playing = true;
      break;
    case MM_WOM_CLOSE:
      player.m_playing = false;
      break;
    case MM_WOM_DONE: {
      auto device = reinterpret_cast<HWAVEOUT>(wParam);
      auto* header = reinterpret_cast<WAVEHDR*>(lParam);
      if (device && header && waveOutReset(device) == MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(device, header, sizeof(WAVEHDR));
        waveOutClose(device);
        if (player.m_device == device) player.m_device = nullptr;
        FreeBuffer(header);
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

BOOL RegisterWaveOutClass() {
  if (g_class.registered) return g_class.proc == &WaveOutWndProc ? TRUE : FALSE;
  g_class.registered = true;
  g_class.proc = &WaveOutWndProc;
  return TRUE;
}

void UnregisterWaveOutClass() { g_class = WaveOutClass{}; }

bool CreateWaveOutWindow() {
  std::lock_guard lock(g_windowMutex);
  if (!g_window) g_window = new (std::nothrow) WaveOutWindow;
  return g_window != nullptr;
}

bool DestroyWaveOutWindow() {
  std::lock_guard lock(g_windowMutex);
  if (!g_window) return false;
  delete g_window;
  g_window = nullptr;
  return true;
}

BOOL CWavePlayer::Start(int loops) {
  if (IsPlaying()) Stop();
  std::unique_lock lock(*g_module.mutex, std::defer_lock);
  if (!lock.try_lock_for(100ms)) return FALSE;
  WAVEFORMATEX format;
  BYTE* data = nullptr;
  DWORD size = 0;
  if (!LoadWaveData(m_path, &format, &data, &size)) return FALSE;
  HWAVEOUT device = OpenWaveOut(format, data, size, loops);
  if (!device) return FALSE;
  m_device = device;
  return TRUE;
}

void CWavePlayer::Stop() {
  std::unique_lock lock(*g_module.mutex, std::defer_lock);
  if (!lock.try_lock_for(100ms)) return;
  if (m_device) {
    waveOutBreakLoop(m_device);
    waveOutReset(m_device);
  }
  // No pause after: the device's reports come in through the polling on
  // this thread, not from a thread that needs a moment to run.
  PumpWhile([this] { return m_playing; });
}

// For the tests: the module mutex, so that a test can hold it.
std::recursive_timed_mutex& WaveModuleMutex() { return *g_module.mutex; }
