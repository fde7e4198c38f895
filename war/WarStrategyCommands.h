#pragma once
// The strategies (kinds 35-47): battle commands a side can use only when it
// prepared them before the battle, each backed by a stratagem record of
// kind = command kind - 28 owned by the acting unit's army kind. Each class
// holds the availability, the speeches and the effects; the front-ends of
// both battles choose targets, animate, pay the record and call these in
// their own order.
#include <initializer_list>

#include "war/WarButaiList.h"
#include "war/WarCommand.h"

class CBushou;
class CGameObject;
class CKoutei;
class CKunshu;

class CWarStrategyCommand : public CWarCommand {
 public:
  CWarStrategyCommand(CTask* parent, int kind, CWarButai* unit) : CWarCommand(parent, kind, unit) {}
  // The record test, then the strategy's own condition.
  bool Check(int target) override;
  bool HasRecord() const;

 protected:
  virtual bool IsAvailable() const { return true; }
  int OwnKind() const;
  int EnemyKind() const { return OwnKind() == 0 ? 3 : 0; }
  CBushou* Actor() const;
  CBushou* Leader(int kind) const;
  CKunshu* Force(int kind) const;
  CBushou* Ruler(int kind) const;
  void Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params);
  void Tell(int id, std::initializer_list<const CGameObject*> params, int wait = -1);
  void TellFormatted(int id, std::initializer_list<const CGameObject*> params, const char* word);
  // The messenger, the soldier and the assassin speak under their labels.
  void Messenger(int id, std::initializer_list<const CGameObject*> params, const char* word = nullptr);
  void Soldier(int id, std::initializer_list<const CGameObject*> params);
  void Assassin(int id, std::initializer_list<const CGameObject*> params);
  // A unit loses 9/10 of its men (a tenth of the loss is the actor's merit
  // against an enemy), keeps a tenth of its wounded and its officer's
  // health worsens.
  void Devastate(CWarButai* target);
};

class CWarZouyouCommand : public CWarStrategyCommand {
 public:
  CWarZouyouCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 35, unit) {}
  void AnnounceRumour(CWarButai* target);
  void RumourWeakens(CWarButai* target);
  void RumourDesertion(CWarButai* target);
};

class CWarManbaCommand : public CWarStrategyCommand {
 public:
  CWarManbaCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 36, unit) {}
  virtual void OnInsult1() {}
  virtual void OnInsult2() {}
  virtual void OnInsult3() {}
  void AnnounceInsult();
  int Insult();
  int InsultStrong();

 private:
  int LowerEnemyMorale(int d);
};

class CWarKobuCommand : public CWarStrategyCommand {
 public:
  CWarKobuCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 37, unit) {}
  virtual void OnInspire1() {}
  virtual void OnInspire2() {}
  virtual void OnInspire3() {}
  void AnnounceInspire();
  int Inspire();
  int InspireStrong();
  virtual int RestoreOrder(int chance);
  int CollectRestorable(CWarButaiList& list, int chance);
  void RestoreUnits(const CWarButaiList& list);

 private:
  int RaiseOwnMorale(int d);
};

class CWarSenninCommand : public CWarStrategyCommand {
 public:
  CWarSenninCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 38, unit) {}
  virtual void OnHealed(CWarButai* unit, int amount) { (void)unit, (void)amount; }
  void AnnounceHermitArts();
  void AnnounceHermitArtsEnd();
  int CollectWoundedAllies(CWarButaiList& list) const;
  void HealAll(const CWarButaiList& list);

 protected:
  bool IsAvailable() const override;
};

class CWarHentenCommand : public CWarStrategyCommand {
 public:
  CWarHentenCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 39, unit) {}
  void AnnounceWeather(int weather);
  void AnnounceWeatherEnd();
};

class CWarFuukouCommand : public CWarStrategyCommand {
 public:
  CWarFuukouCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 40, unit) {}
  void AnnounceWind();
  void AnnounceWindEnd();
  void SetWind(int wind);
};

class CWarRakuraiCommand : public CWarStrategyCommand {
 public:
  CWarRakuraiCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 41, unit) {}
  void AnnounceLightning();
  void AnnounceLightningEnd();
  int RollStrikes();
  int GetStrikesLeft() const { return m_strikesLeft; }
  CWarButai* NextStrikeTarget();
  CWarButai* PickStrikeTarget();
  void Strike(CWarButai* target);

 protected:
  bool IsAvailable() const override;

 private:
  int m_strikesLeft = 0;
};

class CWarGenjutsuCommand : public CWarStrategyCommand {
 public:
  CWarGenjutsuCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 42, unit) {}
  void AnnounceIllusion();

 protected:
  bool IsAvailable() const override;
};

class CWarHankanCommand : public CWarStrategyCommand {
 public:
  CWarHankanCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 43, unit) {}
  void AnnounceDiscord();
  void DiscordRefused();
  void DiscordWorks();

 protected:
  bool IsAvailable() const override;

 private:
  int AllyKind() const { return OwnKind() == 0 ? 5 : 2; }
};

class CWarKyuuenCommand : public CWarStrategyCommand {
 public:
  CWarKyuuenCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 44, unit) {}
  void PlanHurry();
  void AnnounceArrival(int armyKind);
  void HurryArmy(int armyKind);
  bool IsReinforcementHastened() const;
  bool IsAllyHastened() const;

 protected:
  bool IsAvailable() const override;

 private:
  CWarButaiList m_reinforcements{50};
  CWarButaiList m_allies{50};
  int m_reinforcementDay = 30;
  int m_allyDay = 30;
  int m_hastened[4] = {0, 0, 0, 0};
};

class CWarAnsatsuCommand : public CWarStrategyCommand {
 public:
  CWarAnsatsuCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 45, unit) {}
  void AnnounceAssassination(CWarButai* target);
  void AssassinationFails(CWarButai* target);
  void AssassinationWorks(CWarButai* target);

 protected:
  bool IsAvailable() const override;
};

class CWarZoukeiCommand : public CWarStrategyCommand {
 public:
  CWarZoukeiCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 46, unit) {}
  void AnnounceExtraPoints();
  void ExtraPointsDone();

 private:
  int CountOwnActive() const;
};

class CWarSeishiCommand : public CWarStrategyCommand {
 public:
  CWarSeishiCommand(CTask* parent, CWarButai* unit) : CWarStrategyCommand(parent, 47, unit) {}
  // The emperor when the defender holds his city, else the none emperor.
  static CKoutei* EdictEmperor();
  static int EdictChance(const CWarButai* unit);
  void AnnounceEdict();
  void AnnounceEdictArrival();
  // 0 ignored, 1 works, 2 fails.
  int ApplyEdict();
  void EdictIgnored();
  void EdictWorks();
  void EdictFails();
};
