#pragma once
// The fixed tables of the duel: the moves and their combinations, the
// animation index of each action, the frame sequences of the figures and
// of the effect overlays with their sound marks, and the pictures and
// sounds the frame and sound codes stand for.
#include <cstdint>

class CIkkiBushou;

// One move: a basic move (0-7) or a combination (8-23) of basic moves.
struct IkkiMove {
  int code;
  const char* name;    // Big5; not shown by the duel itself
  int pattern[4];      // basic moves, ended by -1
  int chance;          // percent
  int length;          // exchanges the move occupies
  int damage;          // damage factor, 0 for none
  int speech;          // message the attacker says when it strikes, -1 for none
};
constexpr int kIkkiMoveCount = 24;
constexpr int kIkkiNothing = 7;  // the filler of the exchanges a combination holds
const IkkiMove& GetIkkiMove(int code);  // out of range: move 7
const IkkiMove* IkkiMoveTable();

// Animation indexes the duel view plays.
constexpr int kIkkiActionCount = 34;
enum IkkiAction : int {
  kIkkiActWords = 0,     // opening words (speaker, listener)
  kIkkiActEnd = 2,       // end of the duel (winner, loser)
  kIkkiActWalk = 5,      // the walk towards the opponent (column = side)
  kIkkiActStrike = 6,    // + 3 x basic attack: it strikes
  kIkkiActDodged = 7,    // + 3 x basic attack: dodged
  kIkkiActCountered = 8, // + 3 x basic attack: dodged and countered
  kIkkiActCry = 15,      // moves 4, 5, 6: 15, 16, 17
  kIkkiActCombo = 10,    // combination code + 10
};

// Sequence codes.
constexpr std::uint16_t kIkkiSoundMark = 0xFF30;
constexpr std::uint16_t kIkkiEndMark = 0xFFFF;
constexpr int kIkkiSequenceCount = 67;
constexpr int kIkkiMaxFrames = 49;
constexpr int kIkkiFrameCodes = 285;
constexpr int kIkkiEffectFirst = 0x6000;
constexpr int kIkkiEffectCodes = 30;

// The figure and the effect sequence of an action's column (0 acting,
// 1 reacting); -1 outside the table.
int IkkiActionSequence(int action, int column);
// A sequence: its codes up to and including the end mark. Null out of range.
const std::uint16_t* IkkiFigureSequence(int number);
const std::uint16_t* IkkiEffectSequence(int number);
// The picture of a frame code in a picture column (0 A, 1 B, 2 the beast);
// -1 for a code without one.
int IkkiFramePicture(int code, int column);
// The sound-effect index of a sound code for an officer (female: the female
// cry where there is one) or the beast; -1 for none.
int IkkiSoundEffect(int code, bool beast, bool female);
// Whether a sound code is one the duel knows.
bool IsIkkiSoundCode(int code);

// The pictures of a duelist's action, at most 49, and per frame the sound
// to play when it shows (-1 for none). The caller's arrays hold 50 entries
// filled with -1. Answers the number of frames (0 for an action or column
// out of range, or an action without frames).
int GetIkkiActionFrames(const CIkkiBushou* duelist, int action, int column, int* frames, int* sounds);
// The same for the effect overlay, without sounds.
int GetIkkiEffectFrames(const CIkkiBushou* duelist, int action, int column, int* frames);
// The same from any sequence, for the tests of the tables.
int ReadIkkiSequence(const std::uint16_t* seq, int pictureColumn, bool beast, bool female, int* frames, int* sounds);
