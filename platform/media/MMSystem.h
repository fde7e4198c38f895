#pragma once
// The multimedia calls the sound code is written against: wave-out devices
// and RIFF file access. The wave-out device plays through the audio backend
// (SDL, or the null device with a virtual clock when headless).
#include <cstdint>

#include "platform/win/Types.h"

using DWORD_PTR = std::uintptr_t;
using MMRESULT = UINT;
using FOURCC = DWORD;
using HPSTR = char*;

struct HWAVEOUT__;
using HWAVEOUT = HWAVEOUT__*;
struct HMMIO__;
using HMMIO = HMMIO__*;

constexpr FOURCC mmioFOURCC(char a, char b, char c, char d) {
  return static_cast<FOURCC>(static_cast<BYTE>(a)) | (static_cast<FOURCC>(static_cast<BYTE>(b)) << 8) |
         (static_cast<FOURCC>(static_cast<BYTE>(c)) << 16) | (static_cast<FOURCC>(static_cast<BYTE>(d)) << 24);
}

// Results.
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_NOMEM = 7;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT WAVERR_BADFORMAT = 32;
constexpr MMRESULT WAVERR_STILLPLAYING = 33;
constexpr MMRESULT WAVERR_UNPREPARED = 34;

// Wave formats and buffers.
constexpr WORD WAVE_FORMAT_PCM = 1;
constexpr UINT WAVE_MAPPER = 0xFFFFFFFFu;
constexpr DWORD WAVE_FORMAT_QUERY = 0x1;
constexpr DWORD CALLBACK_NULL = 0x00000;
constexpr DWORD CALLBACK_WINDOW = 0x10000;
constexpr DWORD CALLBACK_FUNCTION = 0x30000;
constexpr DWORD CALLBACK_TYPEMASK = 0x70000;

constexpr UINT WOM_OPEN = 0x3BB;
constexpr UINT WOM_CLOSE = 0x3BC;
constexpr UINT WOM_DONE = 0x3BD;
constexpr UINT MM_WOM_OPEN = WOM_OPEN;
constexpr UINT MM_WOM_CLOSE = WOM_CLOSE;
constexpr UINT MM_WOM_DONE = WOM_DONE;

constexpr DWORD WHDR_DONE = 0x1;
constexpr DWORD WHDR_PREPARED = 0x2;
constexpr DWORD WHDR_BEGINLOOP = 0x4;
constexpr DWORD WHDR_ENDLOOP = 0x8;
constexpr DWORD WHDR_INQUEUE = 0x10;

// The 18 bytes of a stored PCM format record (the struct itself may be padded).
constexpr UINT kWaveFormatRecordSize = 18;

struct WAVEFORMATEX {
  WORD wFormatTag = 0;
  WORD nChannels = 0;
  DWORD nSamplesPerSec = 0;
  DWORD nAvgBytesPerSec = 0;
  WORD nBlockAlign = 0;
  WORD wBitsPerSample = 0;
  WORD cbSize = 0;
  friend bool operator==(const WAVEFORMATEX&, const WAVEFORMATEX&) = default;
};

struct WAVEHDR {
  LPSTR lpData = nullptr;
  DWORD dwBufferLength = 0;
  DWORD dwBytesRecorded = 0;
  DWORD_PTR dwUser = 0;
  DWORD dwFlags = 0;
  DWORD dwLoops = 0;
  WAVEHDR* lpNext = nullptr;
  DWORD_PTR reserved = 0;
};

// Called for WOM_OPEN, WOM_DONE (dwParam1 = the WAVEHDR*) and WOM_CLOSE. As with
// Win32's waveOut it may run on another thread and must not call back into the
// waveOut functions; post the report somewhere and handle it later.
using LPWAVECALLBACK = void (*)(HWAVEOUT hwo, UINT uMsg, DWORD_PTR dwInstance, DWORD_PTR dwParam1, DWORD_PTR dwParam2);

// Accepted formats: PCM, 1 or 2 channels, 8 or 16 bits, 1,000–192,000 Hz, with
// a consistent block alignment and byte rate. Anything else is WAVERR_BADFORMAT.
// Only CALLBACK_NULL and CALLBACK_FUNCTION are supported.
MMRESULT waveOutOpen(HWAVEOUT* phwo, UINT uDeviceID, const WAVEFORMATEX* pwfx, DWORD_PTR dwCallback,
                     DWORD_PTR dwInstance, DWORD fdwOpen);
MMRESULT waveOutClose(HWAVEOUT hwo);
MMRESULT waveOutPrepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh);
MMRESULT waveOutUnprepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh);
// Buffers play in the order written. A buffer with both WHDR_BEGINLOOP and
// WHDR_ENDLOOP plays dwLoops times; loops spanning several buffers are not kept.
MMRESULT waveOutWrite(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh);
MMRESULT waveOutPause(HWAVEOUT hwo);
MMRESULT waveOutRestart(HWAVEOUT hwo);
// Returns every queued buffer (WOM_DONE for each, before it returns).
MMRESULT waveOutReset(HWAVEOUT hwo);
// The current loop ends after its pass; playing goes on with the next buffer.
MMRESULT waveOutBreakLoop(HWAVEOUT hwo);

// The devices report finished buffers when polled: each waveOut call, the
// null device's clock and the libraries that pump their reports poll them.
// The window system's message loop is to call it once per pass as well.
void MediaPollDevices();

// Multimedia file I/O (read only): plain files, or memory when the info names
// FOURCC_MEM with pchBuffer/cchBuffer.
constexpr FOURCC FOURCC_RIFF = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC FOURCC_LIST = mmioFOURCC('L', 'I', 'S', 'T');
constexpr FOURCC FOURCC_MEM = mmioFOURCC('M', 'E', 'M', ' ');
constexpr DWORD MMIO_READ = 0x0;
constexpr DWORD MMIO_ALLOCBUF = 0x00010000;
constexpr UINT MMIO_FINDCHUNK = 0x0010;
constexpr UINT MMIO_FINDRIFF = 0x0020;
constexpr UINT MMIO_FINDLIST = 0x0040;
constexpr MMRESULT MMIOERR_CANNOTOPEN = 257;
constexpr MMRESULT MMIOERR_CANNOTREAD = 259;
constexpr MMRESULT MMIOERR_CANNOTSEEK = 261;
constexpr MMRESULT MMIOERR_CHUNKNOTFOUND = 265;
constexpr DWORD MMIO_DIRTY = 0x10000000;

struct MMIOINFO {
  DWORD dwFlags = 0;
  FOURCC fccIOProc = 0;
  UINT wErrorRet = 0;
  LONG cchBuffer = 0;
  HPSTR pchBuffer = nullptr;
};

struct MMCKINFO {
  FOURCC ckid = 0;
  DWORD cksize = 0;
  FOURCC fccType = 0;
  DWORD dwDataOffset = 0;
  DWORD dwFlags = 0;
};

HMMIO mmioOpenA(LPCSTR pszFileName, MMIOINFO* pmmioinfo, DWORD fdwOpen);
MMRESULT mmioClose(HMMIO hmmio, UINT fuClose);
LONG mmioRead(HMMIO hmmio, HPSTR pch, LONG cch);
// origin: SEEK_SET, SEEK_CUR or SEEK_END; -1 on failure.
LONG mmioSeek(HMMIO hmmio, LONG lOffset, int iOrigin);
// Searches only inside the parent chunk (or the whole file), never past the
// end of the file; chunk sizes are never trusted to fit.
MMRESULT mmioDescend(HMMIO hmmio, MMCKINFO* pmmcki, const MMCKINFO* pmmckiParent, UINT fuDescend);
MMRESULT mmioAscend(HMMIO hmmio, MMCKINFO* pmmcki, UINT fuAscend);
// Stand-in helper: the size of the open file or memory block in bytes.
LONG mmioSize(HMMIO hmmio);
