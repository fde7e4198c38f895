#pragma once
// Sound effects and message waits that the field and siege commands share,
// so each number is written once.

namespace war_cue {

// Sound effect numbers.
inline constexpr int kSoundStrike = 18;
inline constexpr int kSoundFire = 23;
inline constexpr int kSoundConfusion = 32;
inline constexpr int kSoundLightning = 39;

// How long a message stays up: a short notice, and a picture with speech.
inline constexpr int kWaitNotice = 32;
inline constexpr int kWaitSpeech = 87;

// The history a duel's winner and loser each write (the mask of its views).
inline constexpr int kDuelHistoryMask = 15;

}  // namespace war_cue
