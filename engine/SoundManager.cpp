/*
 * Routes music and effect requests from free functions through one global manager to a CD-audio or
 * wave device, which calls the outside libraries through a table of function pointers. InitSound
 * must come first, since the free functions only give their idle answer while no manager exists.
 * The manager records the current and queued music apart from the device, so switching music off
 * and on can bring it back. Effects are not recorded: one asked for while they are off is lost.
 */
#include "engine/SoundManager.h"

#include <cstdio>
#include <string>

#include "engine/EngineServices.h"
#include "lurnsnd/LurnSnd.h"
#include "platform/media/CDAudio.h"
#include "platform/media/MediaPath.h"

namespace {

const SoundLibraryCalls kLibraries = {
    CDAudioInitialize, CDAudioOpen,      CDAudioPlayTrack,      CDAudioNextPlayTrack,
    CDAudioStop,       CDAudioIsPlaying, CDAudioGetDriveLetter, CDAudioClose,
    CDAudioTerminate,  WaveDeviceCheck,  WaveInitialize,        WaveIsPlaying,
    WaveStart,         WaveStop,         WaveTerminate,
};

CSoundManager* g_manager = nullptr;

// The table is fetched anew at each call, so a replacement in the services takes effect at once,
// even for devices already open.
const SoundLibraryCalls& Lib() { return *EngineServices().soundLibraries; }

}  // namespace

const SoundLibraryCalls& SoundLibraries() { return kLibraries; }

// Id 0 is track 2 and id 25 is track 27. Any id outside the range gives 0, which callers pass on
// as a track number.
int GetBGMTrack(int bgmId) { return bgmId >= 0 && bgmId < kBGMCount ? bgmId + 2 : 0; }

const char* GetSEFileName(int effectIndex) {
  struct Names {
    char name[kSECount][12];
    Names() {
      for (int i = 0; i < kSECount; ++i) {
        if (i < 83) {
          std::snprintf(name[i], sizeof name[i], "se%02d.wav", i);
        } else {
          std::snprintf(name[i], sizeof name[i], "seex%02d.wav", i - 83);
        }
      }
    }
  };
  // The names are built once, on the first call, and live until the program ends, so callers may
  // keep the pointer. Index 82 gives "se82.wav" and index 83 starts the second series at
  // "seex00.wav".
  static const Names names;
  return effectIndex >= 0 && effectIndex < kSECount ? names.name[effectIndex] : nullptr;
}

std::unique_ptr<CSoundDevice> CreateSoundDevice(int kind) {
  switch (kind) {
    case 0:
      return std::make_unique<CCDAudioDevice>();
    case 1:
      return std::make_unique<CWaveDevice>();
    default:
      return nullptr;
  }
}

// CD audio.

BOOL CCDAudioDevice::Open(void*) {
  // Opening again first gives back the old handle, which the assignment below would otherwise
  // lose.
  if (IsOpen()) Close();
  if (!Lib().CDAudioInitialize()) return FALSE;
  m_handle = Lib().CDAudioOpen(kMusicDiscId);
  return IsOpen();
}

// Undoes Open in reverse: playback stops, the handle is closed, then the library is terminated.
// The handle set to -1 makes a second call, such as the destructor's, do nothing.
void CCDAudioDevice::Close() {
  if (!IsOpen()) return;
  if (Lib().CDAudioIsPlaying(m_handle)) Lib().CDAudioStop(m_handle, 0);
  Lib().CDAudioClose(m_handle);
  m_handle = -1;
  Lib().CDAudioTerminate();
}

BOOL CCDAudioDevice::Play(int bgmId, UINT flags) {
  if (!IsOpen()) return FALSE;
  const int track = GetBGMTrack(bgmId);
  const BOOL repeat = (flags & SOUND_LOOP) ? TRUE : FALSE;
  // A queued track goes to the library without the stop below, which would cut off the piece it is
  // meant to follow.
  if (flags & SOUND_QUEUE) return Lib().CDAudioNextPlayTrack(m_handle, track, repeat);
  Lib().CDAudioStop(m_handle, 0);
  return Lib().CDAudioPlayTrack(m_handle, track, repeat);
}

void CCDAudioDevice::Stop(int argument) {
  if (IsOpen()) Lib().CDAudioStop(m_handle, argument);
}

BOOL CCDAudioDevice::IsPlaying() { return IsOpen() ? Lib().CDAudioIsPlaying(m_handle) : FALSE; }

char CCDAudioDevice::GetDriveLetter() { return IsOpen() ? Lib().CDAudioGetDriveLetter(m_handle) : 0; }

// Wave effects.

BOOL CWaveDevice::Open(void*) {
  // The library is initialised only if the device check succeeds, and m_open records whether both
  // did, so Close terminates only what was started.
  m_open = Lib().WaveDeviceCheck() && Lib().WaveInitialize();
  return IsOpen();
}

void CWaveDevice::Close() {
  if (m_open) Lib().WaveTerminate();
  m_open = false;
}

BOOL CWaveDevice::Play(int effectIndex, UINT flags) {
  const char* name = GetSEFileName(effectIndex);
  // The library plays nothing for a missing name.
  const std::string path = name ? ResolveMediaPath(name) : std::string();
  // WaveStart takes a loop count, not a flag, so looping is asked for as the largest int. The path
  // string is a local that must stay alive through this call.
  return Lib().WaveStart(name ? path.c_str() : nullptr, (flags & SOUND_LOOP) ? 0x7FFFFFFF : 0);
}

void CWaveDevice::Stop(int) { Lib().WaveStop(); }

BOOL CWaveDevice::IsPlaying() { return Lib().WaveIsPlaying(); }

// The manager.

BOOL CSoundManager::Open(void* ownerWindow, int musicKind, int effectKind) {
  // Old devices are closed before new ones are made, which also clears the switches and the
  // remembered music.
  if (m_music || m_effects) Close();
  // A device that cannot be made or opened is dropped; the game runs without it.
  m_music = CreateSoundDevice(musicKind);
  if (m_music && !m_music->Open(ownerWindow)) m_music.reset();
  if (m_music) {
    // A device that opens starts switched on with nothing remembered. Without one the switch keeps
    // the value it had, which is off after Close.
    m_musicEnabled = true;
    m_currentBGM = m_queuedBGM = -1;
    m_currentLoops = m_queuedLoops = false;
  }
  m_effects = CreateSoundDevice(effectKind);
  if (m_effects && !m_effects->Open(ownerWindow)) m_effects.reset();
  if (m_effects) m_effectsEnabled = true;
  return m_music && m_effects ? TRUE : FALSE;
}

void CSoundManager::Close() {
  if (m_music) m_music->Close();
  m_music.reset();
  if (m_effects) m_effects->Close();
  m_effects.reset();
  m_musicEnabled = m_effectsEnabled = false;
  m_currentBGM = m_queuedBGM = -1;
  m_currentLoops = m_queuedLoops = false;
}

// The request is recorded before the device and the switch are looked at, so a piece asked for
// while music is off can start later. A queued request leaves the current id alone; a direct one
// drops the queued id first, even when SOUND_KEEP then finds the same piece and returns early.
BOOL CSoundManager::PlayBGM(int bgmId, UINT flags) {
  if (flags & SOUND_QUEUE) {
    m_queuedBGM = bgmId;
    m_queuedLoops = (flags & SOUND_LOOP) != 0;
  } else {
    m_queuedBGM = -1;
    m_queuedLoops = false;
    if ((flags & SOUND_KEEP) && bgmId == m_currentBGM) return TRUE;
    m_currentBGM = bgmId;
    m_currentLoops = (flags & SOUND_LOOP) != 0;
  }
  if (!m_music) return FALSE;
  if (!m_musicEnabled) return TRUE;  // only remembered
  return m_music->Play(bgmId, flags);
}

// Besides stopping the device this forgets both pieces, so switching music on later does not bring
// them back.
void CSoundManager::StopBGM(int argument) {
  if (m_music) m_music->Stop(argument);
  m_currentBGM = m_queuedBGM = -1;
  m_currentLoops = m_queuedLoops = false;
}

BOOL CSoundManager::IsBGMPlaying() { return m_musicEnabled && m_music ? m_music->IsPlaying() : FALSE; }

// Switches music and returns the previous state. The device is touched only on a real change, so
// enabling twice does not restart the piece. The new state is stored even without a device.
BOOL CSoundManager::EnableBGM(BOOL on) {
  const BOOL previous = IsBGMEnabled();
  const bool want = on != 0;
  if (m_music && want != m_musicEnabled) {
    if (want) {
      // With nothing remembered the device is still asked, for track 0,
      // which no disc holds: the drive falls silent until a queued track.
      m_music->Play(m_currentBGM, m_currentLoops ? SOUND_LOOP : 0);
      // The queued piece must follow the current one, because a Play without SOUND_QUEUE stops the
      // drive first.
      if (m_queuedBGM != -1) m_music->Play(m_queuedBGM, SOUND_QUEUE | (m_queuedLoops ? SOUND_LOOP : 0));
    } else {
      // The device is stopped directly. The manager's own StopBGM would also clear the ids needed
      // to resume.
      m_music->Stop(0);
    }
  }
  m_musicEnabled = want;
  return previous;
}

BOOL CSoundManager::PlaySE(int effectIndex, UINT flags) {
  if (!m_effects || !m_effectsEnabled) return FALSE;
  return m_effects->Play(effectIndex, flags);
}

void CSoundManager::StopSE(int argument) {
  if (m_effects) m_effects->Stop(argument);
}

BOOL CSoundManager::IsSEPlaying() { return m_effectsEnabled && m_effects ? m_effects->IsPlaying() : FALSE; }

BOOL CSoundManager::EnableSE(BOOL on) {
  const BOOL previous = IsSEEnabled();
  m_effectsEnabled = on != 0;  // a playing effect goes on until stopped
  return previous;
}

char CSoundManager::GetCDDriveLetter() {
  // The cast gives null both for a missing music device and for one of another kind, and the
  // answer is then 0.
  auto* cd = dynamic_cast<CCDAudioDevice*>(m_music.get());
  return cd ? cd->GetDriveLetter() : 0;
}

// Free functions.

CSoundManager* GetSoundManager() { return g_manager; }

BOOL InitSound(void* ownerWindow) {
  if (!g_manager) g_manager = new CSoundManager;
  // Kind 0 is CD audio for music and kind 1 is wave for effects. The manager stays in place even
  // when this returns FALSE, so a single working device can still be used.
  return g_manager->Open(ownerWindow, 0, 1);
}

void TermSound() {
  if (!g_manager) return;
  g_manager->Close();
  delete g_manager;
  g_manager = nullptr;
}

BOOL PlayBGM(int bgmId, UINT flags) { return g_manager ? g_manager->PlayBGM(bgmId, flags) : FALSE; }

// Flag bit 0 (SOUND_LOOP) repeats the piece; bit 2 (SOUND_KEEP) is always
// added, so asking for the piece already playing never restarts it. Callers
// pass 1 for looping music: the no-restart is this function's, not theirs.
int ChangeBGM(int bgmId, UINT flags) {
  if (!g_manager) return -1;
  const int previous = g_manager->GetCurrentBGM();
  // Id -1 asks for silence. A failed start also ends in StopBGM, so the failed id is not left
  // recorded as current. With music switched off PlayBGM returns TRUE, and the id stays
  // remembered. The caller gets the id that was current before, which it can pass back later.
  if (bgmId == -1 || !g_manager->PlayBGM(bgmId, flags | SOUND_KEEP)) g_manager->StopBGM(0);
  return previous;
}

void StopBGM(int argument) {
  if (g_manager) g_manager->StopBGM(argument);
}

BOOL IsBGMPlaying() { return g_manager ? g_manager->IsBGMPlaying() : FALSE; }
BOOL EnableBGM(BOOL on) { return g_manager ? g_manager->EnableBGM(on) : FALSE; }
BOOL IsBGMEnabled() { return g_manager ? g_manager->IsBGMEnabled() : FALSE; }
BOOL HasBGMDevice() { return g_manager ? g_manager->HasBGMDevice() : FALSE; }
BOOL PlaySE(int effectIndex, UINT flags) { return g_manager ? g_manager->PlaySE(effectIndex, flags) : FALSE; }

void StopSE(int argument) {
  if (g_manager) g_manager->StopSE(argument);
}

BOOL IsSEPlaying() { return g_manager ? g_manager->IsSEPlaying() : FALSE; }
BOOL EnableSE(BOOL on) { return g_manager ? g_manager->EnableSE(on) : FALSE; }
BOOL IsSEEnabled() { return g_manager ? g_manager->IsSEEnabled() : FALSE; }
BOOL HasSEDevice() { return g_manager ? g_manager->HasSEDevice() : FALSE; }
char GetCDDriveLetter() { return g_manager ? g_manager->GetCDDriveLetter() : 0; }

// Call it after InitSound, because without a manager both switches are dropped. A value of 2 turns
// music off and effects on; 3 turns both on.
void ApplySoundConfigFlag(UINT configFlag) {
  EnableBGM((configFlag & 1) ? TRUE : FALSE);
  EnableSE((configFlag & 2) ? TRUE : FALSE);
}
