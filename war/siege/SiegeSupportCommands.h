#pragma once
// The siege commands other than fighting: retreat (31), stand by (30),
// summoning (29), divination (28), healing (27), wall repair (26),
// recovery (24), the sleeper ambush (23), defection (22) and confusion
// (15). The targeted ones take the unit's opponent as their target.
#include "platform/mfc/String.h"
#include "war/WarCommand.h"
#include "war/WarButaiList.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarTargetStratagems.h"

class CItem;
class CToshi;

class CWarKoujousenTettaiCommand : public CWarCommand {
 public:
  CWarKoujousenTettaiCommand(CTask* parent, CWarButai* unit, CToshi* city, int show, CString* log);
  bool Check(int) override;
  void Run() override;
  void Retreat();

 private:
  int m_state = 1000;
  CToshi* m_city;
  int m_show;
  CString* m_log;
};

class CWarKoujousenTaimeiCommand : public CWarCommand {
 public:
  CWarKoujousenTaimeiCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenShuufukuCommand : public CWarCommand {
 public:
  static constexpr std::uint32_t kSkillShuufuku = 1u << 12;
  static constexpr int kCost = 20;
  CWarKoujousenShuufukuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override;
  void Run() override;
  // Answers the points repaired.
  int Repair();
  void Finish();

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenChiryouCommand : public CWarChiryouCommand {
 public:
  CWarKoujousenChiryouCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenKaifukuCommand : public CWarKaifukuCommand {
 public:
  CWarKoujousenKaifukuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenMaifukuCommand : public CWarMaifukuCommand {
 public:
  CWarKoujousenMaifukuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  // Sleepers of the caster's officer's force in the enemy's two first
  // armies, as the command's availability looks at them.
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenHanpenCommand : public CWarHanpenCommand {
 public:
  CWarKoujousenHanpenCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  void MarkDefected();
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenKonranCommand : public CWarKonranCommand {
 public:
  CWarKoujousenKonranCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  static int ListTargets(CWarButaiList& list, const CWarButai* caster);
  static bool HasTarget(const CWarButai* caster);
  void Succeed();
  // The target sees through it: only an officer with 反計 who is not
  // confused.
  bool RollCounter();
  void CounterConfuse();
  void Fail();

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenSenbokuCommand : public CWarSenbokuCommand {
 public:
  CWarKoujousenSenbokuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  void Run() override;
  // The omen's first state for a draw of 0-99.
  static int OmenState(int r);
  int DrawOmen();
  CWarButai* PickEnemyButai();
  CWarButai* PickOwnButai();
  void ShiftWeather();
  int GetState() const { return m_state; }

 private:
  // The omen of the state, when its condition holds; false for the
  // weather shift.
  bool RunOmen(int state);

  int m_state = 1000;
  CWarButai* m_chosen = nullptr;
  int m_show;
  CString* m_log;
};

class CWarKoujousenShoukanCommand : public CWarShoukanCommand {
 public:
  CWarKoujousenShoukanCommand(CTask* parent, CWarButai* unit, int treasureId, int show, CString* log);
  bool Check(int) override;
  void Run() override;
  void Finish();
  int GetEffectCount() const { return m_effects; }
  int GetTargetCount() const { return m_targetCount; }

 private:
  int Storm(int state);
  int Blessing(int state);
  int Fire(int state);
  int Calm(int state);
  // Player's side: the beast's message with the treasure.
  void Tell(int id, int wait = -1);
  void TellCount(int id, int count);

  int m_state = 1000;
  int m_treasureId;
  CItem* m_item;
  int m_effects = 0;
  CWarButai* m_current = nullptr;
  int m_targetCount = 0;
  CWarButaiList m_targets;
  int m_show;
  CString* m_log;
};
