#pragma once
// Background music and sound effects. Music comes from the CD-audio library
// (BGM id n is track n + 2), effects from the wave library (effect index n is
// "se%02d.wav" for 0-82, "seex%02d.wav" for 83-86). One process-wide manager
// holds both devices and remembers which music should play, also while music
// is switched off.
#include <memory>

#include "platform/win/Types.h"

// The two outside libraries as the sound code calls them, through the
// engine's part of the services: tests put their own table in place.
struct SoundLibraryCalls {
  BOOL (*CDAudioInitialize)();
  int (*CDAudioOpen)(LPCSTR discId);
  BOOL (*CDAudioPlayTrack)(int handle, int track, BOOL repeat);
  BOOL (*CDAudioNextPlayTrack)(int handle, int track, BOOL repeat);
  BOOL (*CDAudioStop)(int handle, int how);
  BOOL (*CDAudioIsPlaying)(int handle);
  char (*CDAudioGetDriveLetter)(int handle);
  BOOL (*CDAudioClose)(int handle);
  BOOL (*CDAudioTerminate)();
  BOOL (*WaveDeviceCheck)();
  BOOL (*WaveInitialize)();
  BOOL (*WaveIsPlaying)();
  BOOL (*WaveStart)(LPCSTR path, int loops);
  void (*WaveStop)();
  void (*WaveTerminate)();
};
// The real libraries.
const SoundLibraryCalls& SoundLibraries();

// The disc identifier handed to the CD-audio library.
inline constexpr const char* kMusicDiscId = "TAVO";

// Play flags.
constexpr UINT SOUND_LOOP = 0x1;   // repeat
constexpr UINT SOUND_QUEUE = 0x2;  // music: follow the current track
constexpr UINT SOUND_KEEP = 0x4;   // music: the same BGM id does not restart

constexpr int kBGMCount = 26;
constexpr int kSECount = 87;

class CSoundDevice {
 public:
  explicit CSoundDevice(int kind) : m_kind(kind) {}
  virtual ~CSoundDevice() = default;
  virtual BOOL Open(void* ownerWindow) = 0;
  virtual void Close() = 0;
  virtual BOOL Play(int number, UINT flags) = 0;
  virtual void Stop(int argument) = 0;
  virtual BOOL IsPlaying() = 0;
  virtual BOOL IsOpen() = 0;

  int GetKind() const { return m_kind; }

 private:
  int m_kind;  // 0 CD audio, 1 wave
};

class CCDAudioDevice : public CSoundDevice {
 public:
  CCDAudioDevice() : CSoundDevice(0) {}
  ~CCDAudioDevice() override { Close(); }
  BOOL Open(void* ownerWindow) override;
  void Close() override;
  BOOL Play(int bgmId, UINT flags) override;
  void Stop(int argument) override;
  BOOL IsPlaying() override;
  BOOL IsOpen() override { return m_handle != -1; }
  char GetDriveLetter();

 private:
  int m_handle = -1;
};

class CWaveDevice : public CSoundDevice {
 public:
  CWaveDevice() : CSoundDevice(1) {}
  ~CWaveDevice() override { Close(); }
  BOOL Open(void* ownerWindow) override;
  void Close() override;
  BOOL Play(int effectIndex, UINT flags) override;
  void Stop(int argument) override;
  BOOL IsPlaying() override;
  BOOL IsOpen() override { return m_open ? TRUE : FALSE; }

 private:
  bool m_open = false;
};

class CSoundManager {
 public:
  ~CSoundManager() { Close(); }
  // TRUE only when both devices exist; a device that cannot be made or opened
  // is left out and its part of the sound stays silent.
  BOOL Open(void* ownerWindow, int musicKind, int effectKind);
  void Close();

  BOOL PlayBGM(int bgmId, UINT flags);
  void StopBGM(int argument);
  BOOL IsBGMPlaying();
  BOOL EnableBGM(BOOL on);
  BOOL IsBGMEnabled() const { return m_musicEnabled ? TRUE : FALSE; }
  BOOL HasBGMDevice() const { return m_music ? TRUE : FALSE; }
  int GetCurrentBGM() const { return m_currentBGM; }
  int GetQueuedBGM() const { return m_queuedBGM; }

  BOOL PlaySE(int effectIndex, UINT flags);
  void StopSE(int argument);
  BOOL IsSEPlaying();
  BOOL EnableSE(BOOL on);
  BOOL IsSEEnabled() const { return m_effectsEnabled ? TRUE : FALSE; }
  BOOL HasSEDevice() const { return m_effects ? TRUE : FALSE; }

  char GetCDDriveLetter();

 private:
  std::unique_ptr<CSoundDevice> m_music;
  std::unique_ptr<CSoundDevice> m_effects;
  bool m_musicEnabled = false;
  bool m_effectsEnabled = false;
  int m_currentBGM = -1;
  bool m_currentLoops = false;
  int m_queuedBGM = -1;
  bool m_queuedLoops = false;
};

// Creates the device of a kind (0 CD audio, 1 wave); nullptr for another kind.
std::unique_ptr<CSoundDevice> CreateSoundDevice(int kind);

CSoundManager* GetSoundManager();

// The free functions the game calls; without a manager they do nothing and
// answer 0 (-1 where a BGM id is returned).
BOOL InitSound(void* ownerWindow);
void TermSound();
BOOL PlayBGM(int bgmId, UINT flags);
int ChangeBGM(int bgmId, UINT flags);
void StopBGM(int argument);
BOOL IsBGMPlaying();
BOOL EnableBGM(BOOL on);
BOOL IsBGMEnabled();
BOOL HasBGMDevice();
BOOL PlaySE(int effectIndex, UINT flags);
void StopSE(int argument);
BOOL IsSEPlaying();
BOOL EnableSE(BOOL on);
BOOL IsSEEnabled();
BOOL HasSEDevice();
char GetCDDriveLetter();
int GetBGMTrack(int bgmId);
const char* GetSEFileName(int effectIndex);

// The stored switches: music follows bit 1 and effects bit 2 of the profile
// value "ConfigFlag". The application reads the value and calls this after
// its main window exists.
void ApplySoundConfigFlag(UINT configFlag);
