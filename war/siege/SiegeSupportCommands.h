/*
 * Models the siege commands a unit can carry out besides fighting, each as a state machine:
 * m_state holds one of the class's numbered steps and Run works from it. An effect or message can
 * therefore span several steps, and whatever a later step needs is kept in a field, not a local.
 * Healing, recovery, ambush, defection and confusion answer FindsTarget through a static
 * HasTarget, so one test serves both a built command and a bare unit. The others override Check or
 * leave it to their base. No destructor declared here frees the log or the city, so both must stay
 * valid while the command uses them.
 */
#pragma once
// The siege commands other than fighting: retreat (31), stand by (30),
// summoning (29), divination (28), healing (27), wall repair (26),
// recovery (24), the sleeper ambush (23), defection (22) and confusion
// (15). The targeted ones take the unit's opponent as their target.
#include <vector>

#include "platform/mfc/String.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarTargetStratagems.h"
#include "war/siege/SiegeStrategyFrame.h"
#include "world/Skills.h"

class CItem;
class CToshi;

// A single state is enough for a retreat: m_state begins at kRetreat, and there is no separate
// start or finish step as in the commands below.
class CWarKoujousenTettaiCommand : public CWarCommand {
 public:
  static constexpr int kRetreat = 1000;

  CWarKoujousenTettaiCommand(CTask* parent, CWarButai* unit, CToshi* city, int show, CString* log);
  bool Check(int) override;
  void Run() override;
  void Retreat();

 private:
  int m_state = kRetreat;
  // Has no default, so the constructor must set it. The type is only forward declared here; code
  // that looks inside the city needs its full definition.
  CToshi* m_city;
  CString* m_log;
};

class CWarKoujousenTaimeiCommand : public CWarCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kSpeak = 1001;
  static constexpr int kFinish = 1002;

  CWarKoujousenTaimeiCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  // Standing by has no precondition: the argument is ignored and the answer is true whatever the
  // unit's condition.
  bool Check(int) override { return true; }
  void Run() override;

 private:
  int m_state = kStart;
  CString* m_log;
};

class CWarKoujousenShuufukuCommand : public CWarCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kRepair = 1001;
  static constexpr int kFinish = 1002;

  // Public and constexpr, so a test of whether the unit can afford the repair and the charge
  // itself can share one figure.
  static constexpr int kCost = 20;
  CWarKoujousenShuufukuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override;
  void Run() override;
  // Answers the points repaired.
  int Repair();
  void Finish();

 private:
  int m_state = kStart;
  CString* m_log;
};

class CWarKoujousenChiryouCommand : public CWarChiryouCommand {
 public:
  // The caster's effect, then the target's, each played and waited for.
  static constexpr int kStart = 1000;
  static constexpr int kCasterEffect = 1001;
  static constexpr int kCasterEffectPlaying = 1002;
  static constexpr int kCasterEffectDone = 1003;
  static constexpr int kTargetEffect = 1004;
  static constexpr int kTargetEffectPlaying = 1005;
  static constexpr int kTargetEffectDone = 1006;
  // Numbered after both effects (1001 to 1003 for the caster, 1004 to 1006 for the target), so the
  // healing belongs after the animations, with payment last.
  static constexpr int kApplyHealing = 1007;
  static constexpr int kPay = 1008;

  CWarKoujousenChiryouCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  // The result goes into the caller's list, and the const caster is not changed through this
  // pointer. Being static, it can be asked about a unit before any command exists.
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);
  // Joins the static test to the base class's virtual question; the command contributes nothing
  // but m_unit.
  bool FindsTarget() const override { return HasTarget(m_unit); }

 private:
  int m_state = kStart;
  CString* m_log;
};

class CWarKoujousenKaifukuCommand : public CWarKaifukuCommand {
 public:
  static constexpr int kStart = 1000;
  // The roll divides the path: success has the steps from 1002 to 1004, failure has 1005, and kPay
  // is numbered after both.
  static constexpr int kRoll = 1001;
  static constexpr int kApplyRecovery = 1002;
  // Here the target's effect is numbered after the change is applied (1003 after 1002), the
  // reverse of healing, so the two commands' steps can't be swapped for one another.
  static constexpr int kTargetEffect = 1003;
  static constexpr int kTargetEffectPlaying = 1004;
  static constexpr int kRecoveryFailed = 1005;
  static constexpr int kPay = 1006;

  CWarKoujousenKaifukuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);
  bool FindsTarget() const override { return HasTarget(m_unit); }

 private:
  int m_state = kStart;
  CString* m_log;
};

class CWarKoujousenMaifukuCommand : public CWarMaifukuCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1001;
  static constexpr int kRoll = 1002;
  // No effect has to be played and waited for here, so the two outcomes of the roll are one state
  // each.
  static constexpr int kApplyAmbush = 1003;
  static constexpr int kAmbushFailed = 1004;
  static constexpr int kPay = 1005;

  CWarKoujousenMaifukuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  // Sleepers of the caster's officer's force in the enemy's two first
  // armies, as the command's availability looks at them.
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);
  bool FindsTarget() const override { return HasTarget(m_unit); }

 private:
  int m_state = kStart;
  CString* m_log;
};

// Unlike the ambush and confusion commands, this one has no state for a roll or for a failure.
class CWarKoujousenHanpenCommand : public CWarHanpenCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kConfirm = 1001;
  static constexpr int kDefect = 1002;
  static constexpr int kAnnounceAcceptance = 1003;
  static constexpr int kPay = 1004;

  CWarKoujousenHanpenCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  void MarkDefected();
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);
  bool FindsTarget() const override { return HasTarget(m_unit); }

 private:
  int m_state = kStart;
  CString* m_log;
};

class CWarKoujousenKonranCommand : public CWarKonranCommand {
 public:
  // A failed confusion may turn back on the caster.
  static constexpr int kStart = 1000;
  static constexpr int kRoll = 1001;
  static constexpr int kTargetEffect = 1002;
  static constexpr int kTargetEffectPlaying = 1003;
  static constexpr int kConfuseTarget = 1004;
  static constexpr int kNotConfused = 1005;
  // Failure has a chain of its own: 1006 tests for a counter, 1007 to 1009 show and apply the
  // confusion turned on the caster, and 1010 is the plain failure.
  static constexpr int kRollCounter = 1006;
  static constexpr int kCounterEffect = 1007;
  static constexpr int kCounterEffectPlaying = 1008;
  static constexpr int kCounterConfuse = 1009;
  static constexpr int kFail = 1010;
  static constexpr int kPay = 1011;

  CWarKoujousenKonranCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);
  bool FindsTarget() const override { return HasTarget(m_unit); }
  void Succeed();
  // The target sees through it: only an officer with 反計 who is not
  // confused.
  bool RollCounter();
  void CounterConfuse();
  void Fail();

 private:
  int m_state = kStart;
  CString* m_log;
};

class CWarKoujousenSenbokuCommand : public CWarSenbokuCommand {
 public:
  // The omen drawn is a state from kOmenDesertion to kOmenCastleFire; one whose
  // condition fails, or that finds no unit, shifts the weather instead.
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1001;
  static constexpr int kCasterEffect = 1002;
  static constexpr int kCasterEffectPlaying = 1003;
  static constexpr int kDrawOmen = 1004;
  static constexpr int kOmenDesertion = 1005;
  static constexpr int kOmenFamine = 1006;
  static constexpr int kOmenSickness = 1007;
  static constexpr int kOmenRaiseSpirits = 1008;
  static constexpr int kOmenLowerSpirits = 1009;
  // Omen states are not consecutive, because an omen with an effect keeps its follow-up steps
  // beside it: refresh is 1010 with steps 1011 to 1013, and the next omen, cure, is 1014. A draw
  // therefore can't be turned into a state by adding an index to kOmenDesertion.
  static constexpr int kOmenRefresh = 1010;
  static constexpr int kRefreshEffect = 1011;
  static constexpr int kRefreshEffectPlaying = 1012;
  static constexpr int kRefresh = 1013;
  static constexpr int kOmenCure = 1014;
  static constexpr int kCureEffect = 1015;
  static constexpr int kCureEffectPlaying = 1016;
  static constexpr int kCure = 1017;
  static constexpr int kOmenGrowth = 1018;
  static constexpr int kOmenLongerLife = 1019;
  static constexpr int kOmenShorterLife = 1020;
  static constexpr int kOmenFlood = 1021;
  static constexpr int kLightning = 1022;
  static constexpr int kLightningPlaying = 1023;
  static constexpr int kFlood = 1024;
  static constexpr int kOmenWeather = 1025;  // the weather shift itself
  static constexpr int kOmenCastleFire = 1026;
  static constexpr int kCastleFire = 1027;
  static constexpr int kCastleFirePlaying = 1028;
  static constexpr int kWallCrumbles = 1029;
  static constexpr int kShiftWeather = 1030;
  static constexpr int kFinish = 1031;

  CWarKoujousenSenbokuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  // The omen's first state for a draw of 0-99.
  static int OmenState(int r);
  int DrawOmen();
  // An omen may find no unit, so the result has to be tested before it is used.
  CWarButai* PickEnemyButai();
  CWarButai* PickOwnButai();
  void ShiftWeather();

 private:
  // The omen of the state, when its condition holds; false for the
  // weather shift.
  bool RunOmen(int state);

  int m_state = kStart;
  // Carries the picked unit from the omen's first state to the one that applies it, such as 1010
  // to 1013. Picking again at the end could give a unit other than the one the effect was shown
  // on. Null until a pick is made.
  CWarButai* m_chosen = nullptr;
  CString* m_log;
};

class CWarKoujousenShoukanCommand : public CWarShoukanCommand {
 public:
  // The beast enters (its entrance, the veil and the beast's scene in the next
  // two states) and does its work: the yellow dragon's storm, the qilin's
  // blessing, the phoenix's fire or the roc's calm.
  static constexpr int kStart = 1000;
  static constexpr int kSpeak = 1001;
  static constexpr int kCasterEffect = 1002;
  static constexpr int kCasterEffectPlaying = 1003;
  static constexpr int kSummon = 1004;
  // Lies below the beasts' own states, which run from 1012 to 1050, so a comparison such as state
  // >= kFinish does not mean the command is over.
  static constexpr int kFinish = 1011;
  // The values 1013 and 1014 are taken by the rest of the entrance though they have no names, so a
  // new state must not use them. The other beasts leave the same gap: 1022 to 1025, 1033 to 1036
  // and 1043 to 1046.
  static constexpr int kStormEntrance = 1012;
  static constexpr int kStormRain = 1015;
  static constexpr int kStormTargets = 1016;
  // Targets are struck one at a time through the steps 1017 to 1020; the report at 1021 needs the
  // losses gathered over all of them.
  static constexpr int kStormNextTarget = 1017;
  static constexpr int kStormLightning = 1018;
  static constexpr int kStormLightningPlaying = 1019;
  static constexpr int kStormStrike = 1020;
  static constexpr int kStormReport = 1021;
  static constexpr int kBlessingEntrance = 1022;
  static constexpr int kBlessWitsTargets = 1025;
  static constexpr int kBlessWitsEffect = 1026;
  static constexpr int kBlessWitsPlaying = 1027;
  static constexpr int kBlessWits = 1028;
  // The blessing makes two passes, each with its own target step: wits from 1025 to 1028, then
  // numbers from 1029 to 1032.
  static constexpr int kBlessNumbersTargets = 1029;
  static constexpr int kBlessNumbersEffect = 1030;
  static constexpr int kBlessNumbersPlaying = 1031;
  static constexpr int kBlessNumbers = 1032;
  static constexpr int kFireEntrance = 1033;
  static constexpr int kFireTargets = 1036;
  static constexpr int kFireRestoreEffect = 1037;
  static constexpr int kFireRestorePlaying = 1038;
  static constexpr int kFireRestore = 1039;
  // Second half of the phoenix's work: 1036 to 1039 restore, while 1040 to 1042 burn the enemy.
  static constexpr int kFireFlames = 1040;
  static constexpr int kFireFlamesPlaying = 1041;
  static constexpr int kFireBurnEnemy = 1042;
  static constexpr int kCalmEntrance = 1043;
  static constexpr int kCalmWind = 1046;
  static constexpr int kCalmTargets = 1047;
  static constexpr int kCalmEffect = 1048;
  static constexpr int kCalmEffectPlaying = 1049;
  static constexpr int kCalmConfuse = 1050;

  CWarKoujousenShoukanCommand(CTask* parent, CWarButai* unit, int treasureId, int show, CString* log);
  bool Check(int) override;
  void Run() override;
  void Finish();

 private:
  // The four methods split the states by beast: Storm has 1012 to 1021, Blessing 1022 to 1032,
  // Fire 1033 to 1042 and Calm 1043 to 1050. A state added to one beast must not run into the next
  // one's range.
  int Storm(int state);
  int Blessing(int state);
  int Fire(int state);
  int Calm(int state);
  // Player's side: the beast's message with the treasure.
  void Tell(int id, int wait = -1);
  void TellCount(int id, int count);

  int m_state = kStart;
  // Neither this nor m_item has a default, so the constructor must set both.
  int m_treasureId;
  CItem* m_item;
  int m_effects = 0;
  CWarButai* m_current = nullptr;
  int m_targetCount = 0;
  // Held by value, so the targets gathered in one state are still there in the later states that
  // work through them.
  CWarButaiList m_targets;
  // The units the storm struck, their soldiers before and after.
  std::vector<siegestrat::Loss> m_struck;
  CString* m_log;
};
