#pragma once
// The siege's own stratagems (kinds 48-59): the attacker's six against the
// wall, the men and the countryside of the city under attack, the
// defender's five and civil unrest, which either side can stir. Each one
// spends a record prepared before the battle and the side's strategy of
// the day, whether it works or not.
#include <initializer_list>
#include <vector>

#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeStrategyFrame.h"

class CBushou;
class CGameObject;
class CKunshu;
class CToshi;

class CWarKoujousenStratagem : public CWarCommand, public CSiegeLogged {
 public:
  // A stratagem starts here and goes on to its announcement; 0-2 end it.
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1002;

  // side: 0 the attacker's stratagem, 3 the defender's, -1 either side's.
  CWarKoujousenStratagem(CTask* parent, int kind, CWarButai* unit, int side, int show, CString* log);
  void SetSiegeLog(int show, CString* log) override;
  bool Check(int arg) override;
  void Run() override;
  int GetState() const { return m_state; }
  int RecordKind() const { return m_kind - 28; }

 protected:
  // The stratagem's own condition besides record, side and the day's mark.
  virtual bool IsAvailable() const { return true; }
  // One of the stratagem's own states, 1002 and on.
  virtual void Step() = 0;
  // The record and the side's strategy of the day go, the result is tested.
  void Consume();
  void Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params);
  void Named(const char* speaker, int face, int id, std::initializer_list<const CGameObject*> params);
  // Merit, and the officer's intelligence grows as after every success.
  void Reward(long long merit);
  // Damages the wall and tells the defence before and after.
  void DamageWall(int damage);
  bool Shown() const { return siegecmd::IsShown(this); }
  bool Animated() const { return siegecmd::IsAnimated(this); }

  CBushou* Staff(int side) const;
  CBushou* Chief(int side) const;
  CBushou* Leader(int side) const;
  CKunshu* Ruler(int side) const;
  CBushou* RulerOfficer(int side) const;
  CToshi* DefenceCity() const;
  CToshi* AttackCity() const;
  int Own() const { return siegestrat::SideOf(m_unit); }
  int Enemy() const { return Own() == 0 ? 3 : 0; }
  CBushou* Acting() const { return siegestrat::OfficerOf(m_unit); }
  int ActingInt() const;

  int m_state = kStart;
  int m_side;
  int m_show;
  CString* m_log;
};

// ---- the attacker's ----

class CWarKoujousenWashouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kDigScene = 1003;
  static constexpr int kDigScenePlaying = 1004;
  static constexpr int kRoll = 1006;
  static constexpr int kSucceed = 1007;
  static constexpr int kFail = 1008;

  CWarKoujousenWashouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 48, u, 0, show, log) {}
  // The wall's damage at a success level, from a draw already made.
  static int WallDamage(int level, int draw);

 protected:
  void Step() override;
};

class CWarKoujousenSuikouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kResolve = 1003;

  CWarKoujousenSuikouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 49, u, 0, show, log) {}
  static int GetChance(int weather, int a, int d);
  // The attacker's strategist, else the cleverest of its main army.
  static int AttackerInt();

 protected:
  bool IsAvailable() const override;
  void Step() override;
};

class CWarKoujousenSendouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kResolve = 1003;

  CWarKoujousenSendouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 50, u, 0, show, log) {}
  // order: the city's public order; standing: the staff officer's standing
  // with its people when he is a player's officer, else 0.
  static long long GetChance(int a, int d, int order, int standing);

 protected:
  void Step() override;
};

class CWarKoujousenRyakudatsuCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kResolve = 1003;

  CWarKoujousenRyakudatsuCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 51, u, 0, show, log) {}
  // The plunder's factor 1, 2 or 4 (draws once unless the city is empty).
  static int RollFactor(int population, long long soldiers, int intelligence);

 protected:
  void Step() override;

 private:
  int m_gold = 0;
  int m_food = 0;
};

class CWarKoujousenChidouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kDigScene = 1003;
  static constexpr int kDigScenePlaying = 1004;
  static constexpr int kRoll = 1006;
  static constexpr int kSucceed = 1007;
  static constexpr int kFail = 1008;

  CWarKoujousenChidouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 52, u, 0, show, log) {}
  static long long GetChance(int a, int wall, int d) { return siegestrat::Clamp(3LL * a / 2 - wall / 50 - d); }

 protected:
  void Step() override;
};

class CWarKoujousenSeigekiCommand : public CWarKoujousenStratagem {
 public:
  // Three feint scenes, then the wall takes the blow.
  static constexpr int kRoll = 1003;
  static constexpr int kFeint = 1004;
  static constexpr int kRollStrength = 1005;  // how hard the feint strikes
  static constexpr int kFail = 1006;
  static constexpr int kFeintScenes = 1010;
  static constexpr int kFeintScenePlaying = 1011;
  static constexpr int kDamageWall = 1017;

  CWarKoujousenSeigekiCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 53, u, 0, show, log) {}
  static long long GetChance(int a, int days, int d) { return siegestrat::Clamp(static_cast<long long>(a) + 3LL * days - d); }

 protected:
  void Step() override;

 private:
  int m_damage = 0;
  int m_level = 0;
  int m_feint = 2;
};

// ---- the defender's and civil unrest ----

class CWarKoujousenKuujouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kResolve = 1003;

  CWarKoujousenKuujouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 54, u, 3, show, log) {}
  // units: the defender's main army's active units.
  static long long GetChance(int a, int d, int units);
  // The days a successful empty fort leaves.
  static int ShortenedDays(int days) { return days * 2 / 3 < 1 ? 1 : days * 2 / 3; }

 protected:
  void Step() override;
};

class CWarKoujousenGihouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kResolve = 1003;

  CWarKoujousenGihouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 55, u, 3, show, log) {}
  static long long GetChance(int a, int d) { return siegestrat::Clamp((static_cast<long long>(a) - d) / 2); }

 protected:
  void Step() override;
};

class CWarKoujousenShouryouCommand : public CWarKoujousenStratagem {
 public:
  static constexpr int kRoll = 1003;
  static constexpr int kFireScene = 1004;
  static constexpr int kFireScenePlaying = 1006;
  static constexpr int kBurnFood = 1007;
  static constexpr int kFail = 1008;

  CWarKoujousenShouryouCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 56, u, 3, show, log) {}
  // Before clamping; units: the attackers' active units.
  static long long RawChance(int weather, int a, int units, int d);

 protected:
  bool IsAvailable() const override;
  void Step() override;
};

class CWarKoujousenKishuuCommand : public CWarKoujousenStratagem {
 public:
  // A sally that strikes, or one the attackers throw back.
  static constexpr int kRoll = 1003;
  static constexpr int kSally = 1004;
  static constexpr int kSallyPlaying = 1005;
  static constexpr int kStrike = 1008;
  static constexpr int kFailedSally = 1009;
  static constexpr int kFailedSallyPlaying = 1010;
  static constexpr int kFailedSallyLosses = 1013;

  CWarKoujousenKishuuCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 57, u, 3, show, log) {}

 protected:
  void Step() override;
};

class CWarKoujousenChouheiCommand : public CWarKoujousenStratagem {
 public:
  CWarKoujousenChouheiCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 58, u, 3, show, log) {}
  // The soldiers the city under attack can raise now; 0 or less: none.
  static int ConscriptionCapacity();
  static int ConscriptFoodPerSoldier() { return 3; }
  static int ConscriptionFoodCost() { return ConscriptionCapacity() * ConscriptFoodPerSoldier(); }
  // The yes/no question on the food the conscripts cost.
  static bool ConfirmConscription();
  // b comes before a in the order the conscripts are handed out.
  static bool ConscriptOrderBefore(const CWarButai* a, const CWarButai* b);
  // Spreads n conscripts over the receiving units; answers those placed.
  static int Distribute(int n);

 protected:
  bool IsAvailable() const override { return ConscriptionCapacity() > 0; }
  void Step() override;
};

class CWarKoujousenNairanCommand : public CWarKoujousenStratagem {
 public:
  // The plot revealed, the enemy's units and camp shaken, then its losses.
  static constexpr int kRoll = 1003;
  static constexpr int kEnemiesEffect = 1004;
  static constexpr int kEnemiesEffectPlaying = 1005;
  static constexpr int kRestlessScene = 1006;
  static constexpr int kRestlessScenePlaying = 1007;
  static constexpr int kRevealPlot = 1010;
  static constexpr int kLosses = 1011;
  static constexpr int kFail = 1012;

  CWarKoujousenNairanCommand(CTask* p, CWarButai* u, int show, CString* log)
      : CWarKoujousenStratagem(p, 59, u, -1, show, log) {}
  // calm: that of the enemy's strategist, 0 without one.
  static long long GetChance(int b, int e, int calm);
  CBushou* GetFirstTarget() const { return m_first; }
  CBushou* GetSecondTarget() const { return m_second; }

 protected:
  void Step() override;

 private:
  void PickTargets();
  bool BothTargets() const;
  CBushou* m_first = nullptr;
  CBushou* m_second = nullptr;
  CWarButaiList m_enemies{50};
};

// Puts kinds 48-59 in the war's table of makers.
void AddSiegeStratagemMakers(CWarCommandMakers& makers);
