#pragma once
// What every command of a siege unit's turn shares: the kinds it is
// registered under, the scenes it asks of the siege view, whether the
// battle is shown, and how a command hands its log up when it ends.
#include "platform/mfc/String.h"
#include "war/WarProcess.h"

class CWarButai;
class CWarButaiList;

enum SiegeCommandKind : int {
  kSiegeAttack = 4,
  kSiegeMelee = 5,
  kSiegeMissile = 6,
  kSiegeDuel = 10,
  kSiegeKonran = 15,
  kSiegeHanpen = 22,
  kSiegeMaifuku = 23,
  kSiegeKaifuku = 24,
  kSiegeShuufuku = 26,
  kSiegeChiryou = 27,
  kSiegeSenboku = 28,
  kSiegeShoukan = 29,
  kSiegeStandBy = 30,
  kSiegeRetreat = 31,
  kSiegeGate = 63,
};

// The scenes the unit commands play on the siege view.
enum SiegeCommandScene : int {
  kSiegeSceneAttack = 0,      // a, b: shooter or striker and target; flag: fire
  kSiegeSceneRest = 1,        // the rest scene after a fight
  kSiegeSceneGateBreak = 2,   // a: the unit at the gate
  kSiegeSceneEffect = 3,      // a: the unit the effect plays on; flag 0, 1 (B) or 2 (C)
  kSiegeSceneEffectList = 4,  // list: the units; flag as above
  kSiegeSceneLightning = 5,   // a: the unit struck
  kSiegeSceneMonster = 6,     // flag: the beast's scene
  kSiegeSceneIdle = 7,
  kSiegeSceneFireA = 8,         // flag: on or off
  kSiegeSceneFireB = 9,         // flag: on or off
  kSiegeSceneVeil = 10,         // flag: on or off
  kSiegeSceneSky = 11,          // the weather and the wind changed
  kSiegeSceneDig = 12,          // the digging under the wall
  kSiegeSceneFloodAttack = 13,  // the flood against the wall
  kSiegeSceneFeint = 14,        // flag: the feint's scene 1-4
  kSiegeSceneEmptyFort = 15,    // flag: the empty fort's scene 1 or 2
  kSiegeSceneSally = 16,        // flag: 0 the sally that works, 1 the one beaten back
  kSiegeSceneRestless = 17,     // flag: 1 the attackers' camp in unrest, 0 the castle's
  kSiegeSceneAssault = 18,      // flag: the attackers' all-out scene 1-8
  kSiegeSceneDefence = 19,      // flag: the defenders' all-out scene 1-7
  kSiegeSceneGateRush = 20,     // flag: the rush on the gate 1-3
  kSiegeSceneAskId = 21,        // the developer's prompt for a scene id
};

namespace siegecmd {

// The din of a fight and the blows on the gate.
inline constexpr int kSoundFight = 30;
inline constexpr int kSoundGate = 31;

// The message switch from the show flag; the log is kept when a target is
// given for it.
void Begin(CWarProcess* task, int show, CString* logTarget);
// The command's log is handed to the target (it replaces what was there)
// and the parent resumes.
void End(CWarProcess* task, CString* logTarget);
// The log a task hands to the commands it starts.
CString* OwnLog(CWarProcess* task);
// The message switch is on and the siege view is current.
bool IsShown(const CWarProcess* task);
// Shown, and the game settings do not switch battle animations off.
bool IsAnimated(const CWarProcess* task);
void Refresh(const CWarProcess* task);
// Shown: the scene plays. Answers whether it did (unshown: false).
bool Play(const CWarProcess* task, int scene, CWarButai* a = nullptr, CWarButai* b = nullptr,
          const CWarButaiList* list = nullptr, int flag = 0);
// Shown: whether the scenes ended; unshown at once.
bool AnimationsDone(const CWarProcess* task);
// Shown and the view in its developer mode.
bool IsDeveloperMode(const CWarProcess* task);

bool IsLoyalAttacker(const CWarButai* u);
bool IsLoyalDefender(const CWarButai* u);
// The active units of the other side (enemies) or of the unit's own side,
// in slot order.
int CollectSide(CWarButaiList& list, const CWarButai* unit, bool enemies);

}  // namespace siegecmd
