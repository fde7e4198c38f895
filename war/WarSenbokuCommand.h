#pragma once
// The summon (kind 29) and divination (kind 28) stratagems: their
// availability and every effect. The field battle's and the siege's own
// commands derive from these, pick the targets, play the animations and
// call the effects in their own order.
#include <initializer_list>

#include "war/WarCommand.h"
#include "world/Skills.h"

class CItem;
class CBushou;
class CGameObject;
class CKunshu;
class CToshi;
class CWarButaiList;

constexpr int kWarCommandDivination = 28;
constexpr int kWarCommandSummon = 29;

class CWarShoukanCommand : public CWarCommand {
 public:
  static constexpr int kBeasts = 4;
  static constexpr int kFirstBeastTreasure = 68;
  static constexpr int kCost = 100;

  CWarShoukanCommand(CTask* parent, CWarButai* unit, int beast, CItem* treasure);
  bool Check(int target) override;

  // Whether the unit could summon beast 0-3 now (field 1 the field battle,
  // 0 the siege). The siege's summon is asked as a child of `asker`, whose
  // document it needs to know its treasure: a probe with no parent has none.
  static bool CanSummonBeast(CTask* asker, CWarButai* unit, int field, int beast);
  // The beasts this command's unit could summon now, bit b for beast b:
  // what the summon dialog offers.
  int OfferedBeasts(int field);
  // The summon dialog for a player-run actor (field 1 the field battle,
  // 0 the siege): its results 100-103 choose beast 0-3.
  void ChooseBeast(int field);
  bool ConfirmSummon();
  void AnnounceSummon();
  void FinishSummon();

  int GetBeast() const { return m_beast; }
  CItem* GetTreasure() const { return m_treasure; }
  void SetLoseTreasure(bool on) { m_loseTreasure = on ? 1 : 0; }

 protected:
  int m_beast;
  CItem* m_treasure;
  int m_loseTreasure = 0;
};

class CWarSenbokuCommand : public CWarCommand {
 public:
  static constexpr int kCost = 20;

  CWarSenbokuCommand(CTask* parent, CWarButai* unit);
  bool Check(int target) override;

  bool ConfirmDivination();
  void AnnounceDivination();
  void FinishDivination();

  // The fortunes: each a condition and its effect.
  bool CanDesert(const CWarButai* target) const;
  void Desert(CWarButai* target);
  bool CanFamine() const;
  void Famine();
  bool CanSicken(const CWarButai* target) const;
  void Sicken(CWarButai* target);
  bool CanRaiseSpirits() const;
  void RaiseSpirits();
  bool CanLowerSpirits() const;
  void LowerSpirits();
  bool CanRefresh(const CWarButai* target) const;
  void SpeakRefresh(CWarButai* target);
  void Refresh(CWarButai* target);
  bool CanCure(const CWarButai* target) const;
  void SpeakCure(CWarButai* target);
  void Cure(CWarButai* target);
  bool CanGrow(const CWarButai* target) const;
  void Grow(CWarButai* target);
  bool CanLengthenLife(const CWarButai* target) const;
  void LengthenLife(CWarButai* target);
  bool CanShortenLife(const CWarButai* target) const;
  void ShortenLife(CWarButai* target);
  bool CanFlood() const;
  void SpeakFlood(CWarButai* target);
  void Flood(CWarButai* target);
  void SpeakPlague();
  void Plague(const CWarButaiList& units);
  bool CanCrumbleWall() const;
  // The speech and the fall of the wall apart, as for the flood, so that the
  // siege can play the castle's fire between them.
  void SpeakCrumbleWall();
  void CrumbleWall();

 private:
  CBushou* Actor() const;
  CKunshu* EnemyForce() const;
  CToshi* EnemyCity() const;
  // The officer speaks, or the message window shows, the message.
  void Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params);
  void Tell(int id, std::initializer_list<const CGameObject*> params);
};
