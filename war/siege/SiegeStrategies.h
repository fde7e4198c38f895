#pragma once
// The siege's front-ends of the thirteen strategies both battles know
// (kinds 35-47). The shared rule classes speak and apply the effects; here
// are the siege's own targets, plain chance tests on the sides' strategists,
// the scenes on the siege view, and the finish that spends the record and
// the side's strategy of the day.
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarStrategyCommands.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeStrategyFrame.h"

template <class Rule>
class CWarKoujousenStrategy : public Rule, public CSiegeLogged {
 public:
  // A strategy starts here; 0-2 end it.
  static constexpr int kStart = 1000;

  CWarKoujousenStrategy(CTask* parent, CWarButai* unit, int show, CString* log)
      : Rule(parent, unit), m_show(show), m_log(log) {
    siegecmd::Begin(this, show, log);
  }
  void SetSiegeLog(int show, CString* log) override {
    m_show = show, m_log = log;
    siegecmd::Begin(this, show, log);
  }
  // Not for a confused unit, nor once its side used its strategy of the day.
  bool Check(int arg) override {
    const CWarManager* war = GetWarManager();
    CWarButai* u = this->m_unit;
    if (!war || !u || !u->HasBushou() || u->IsConfused() || war->IsSideStrategyUsed(u)) return false;
    return Rule::Check(arg);
  }
  void Run() override {
    if (m_state <= 2) {
      siegecmd::End(this, m_log);
      return;
    }
    Step();
  }

 protected:
  virtual void Step() = 0;
  int Side() const { return siegestrat::SideOf(this->m_unit); }
  int EnemySide() const { return Side() == 0 ? 3 : 0; }
  int OwnInt() const { return siegestrat::StrategistInt(Side()); }
  int EnemyInt() const { return siegestrat::StrategistInt(EnemySide()); }
  bool Shown() const { return siegecmd::IsShown(this); }
  // Plays the scene and goes to `wait` when it played, else to `next`.
  void PlayThen(int scene, CWarButai* a, const CWarButaiList* list, int flag, int wait, int next) {
    m_state = siegecmd::Play(this, scene, a, nullptr, list, flag) ? wait : next;
  }
  // In a waiting state: on to `next` once the scenes ended.
  void WaitThen(int next) {
    if (siegecmd::AnimationsDone(this)) m_state = next;
  }
  void Reward(int merit) {
    if (!this->m_unit) return;
    this->m_unit->AddMerit(merit);
    this->RaiseButaiChiryoku(this->m_unit, 1, 0);
  }
  void Finish() {
    siegestrat::CountUse(this->m_kind);
    this->ConsumeStrategyRecord(this->m_kind - 28, this->m_unit);
    this->SettleResult();
    m_state = 2;
  }

  int m_state = kStart;
  int m_show;
  CString* m_log;
};

class CWarKoujousenZouyouCommand : public CWarKoujousenStrategy<CWarZouyouCommand> {
 public:
  static constexpr int kEffectPlaying = 1001;
  static constexpr int kDesertion = 1002;

  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  // The first of the enemy's main army by 110 - INT (a ruler 0), or of its
  // later armies when that is the ruler; null when the enemy has no unit.
  CWarButai* PickTarget() const;
  int GetChance(const CWarButai* target) const;

 protected:
  void Step() override;

 private:
  CWarButai* m_target = nullptr;
};

class CWarKoujousenManbaCommand : public CWarKoujousenStrategy<CWarManbaCommand> {
 public:
  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  int GetChance() const { return 2 * OwnInt() - 2 * EnemyInt() + 20; }
  void OnInsult1() override { Reward(GetStrategyMerit(8) * 5); }
  void OnInsult2() override { Reward(GetStrategyMerit(8) * 10); }
  void OnInsult3() override { Reward(GetStrategyMerit(8) * 15); }

 protected:
  void Step() override;
};

class CWarKoujousenKobuCommand : public CWarKoujousenStrategy<CWarKobuCommand> {
 public:
  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  int GetChance() const;
  void OnInspire1() override { Reward(GetStrategyMerit(9) * 5); }
  void OnInspire2() override { Reward(GetStrategyMerit(9) * 10); }
  void OnInspire3() override { Reward(GetStrategyMerit(9) * 15); }

 protected:
  void Step() override;
};

class CWarKoujousenSenninCommand : public CWarKoujousenStrategy<CWarSenninCommand> {
 public:
  static constexpr int kCasterEffectPlaying = 1001;
  static constexpr int kAlliesEffect = 1002;
  static constexpr int kAlliesEffectPlaying = 1003;
  static constexpr int kHealAllies = 1004;

  using CWarKoujousenStrategy::CWarKoujousenStrategy;

 protected:
  void Step() override;

 private:
  CWarButaiList m_list{50};
};

class CWarKoujousenHentenCommand : public CWarKoujousenStrategy<CWarHentenCommand> {
 public:
  static constexpr int kCasterEffectPlaying = 1001;
  static constexpr int kChangeWeather = 1002;

  CWarKoujousenHentenCommand(CTask* parent, CWarButai* unit, int weather, int show, CString* log)
      : CWarKoujousenStrategy(parent, unit, show, log), m_weather(weather) {}

 protected:
  void Step() override;

 private:
  int m_weather;
};

class CWarKoujousenFuukouCommand : public CWarKoujousenStrategy<CWarFuukouCommand> {
 public:
  static constexpr int kCasterEffectPlaying = 1001;
  static constexpr int kChangeWind = 1002;

  CWarKoujousenFuukouCommand(CTask* parent, CWarButai* unit, int wind, int show, CString* log)
      : CWarKoujousenStrategy(parent, unit, show, log), m_wind(wind) {}

 protected:
  void Step() override;

 private:
  int m_wind;
};

class CWarKoujousenRakuraiCommand : public CWarKoujousenStrategy<CWarRakuraiCommand> {
 public:
  static constexpr int kCasterEffectPlaying = 1001;
  static constexpr int kRollStrikes = 1002;
  static constexpr int kNextStrike = 1003;
  static constexpr int kLightningPlaying = 1004;
  static constexpr int kStrike = 1005;

  using CWarKoujousenStrategy::CWarKoujousenStrategy;

 protected:
  void Step() override;

 private:
  CWarButai* m_current = nullptr;
};

class CWarKoujousenGenjutsuCommand : public CWarKoujousenStrategy<CWarGenjutsuCommand> {
 public:
  static constexpr int kCasterEffectPlaying = 1001;
  static constexpr int kMonster = 1002;  // the illusion's monster scene
  static constexpr int kMonsterPlaying = 1003;
  static constexpr int kConfuseEffect = 1004;
  static constexpr int kConfuseEffectPlaying = 1005;
  static constexpr int kConfuse = 1006;

  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  int GetChance(const CWarButai* target) const;
  // What a confused target loses: never all of its soldiers.
  static int IllusionLoss(int soldiers, int draw);

 protected:
  void Step() override;

 private:
  CWarButaiList m_list{50};
};

class CWarKoujousenHankanCommand : public CWarKoujousenStrategy<CWarHankanCommand> {
 public:
  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  int GetChance() const;

 protected:
  void Step() override;
};

class CWarKoujousenKyuuenCommand : public CWarKoujousenStrategy<CWarKyuuenCommand> {
 public:
  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  // The call chance for an army whose first unit arrives on `arrival`.
  int GetCallChance(int arrival) const;
  // The arrival day of the army's first unit, 30 when it has none.
  static int ArmyArrival(int armyKind);

 protected:
  void Step() override;

 private:
  int m_success = 0;
};

class CWarKoujousenAnsatsuCommand : public CWarKoujousenStrategy<CWarAnsatsuCommand> {
 public:
  using CWarKoujousenStrategy::CWarKoujousenStrategy;
  CWarButai* PickTarget() const;
  int GetChance(const CWarButai* target) const;

 protected:
  void Step() override;

 private:
  CWarButai* m_target = nullptr;
};

class CWarKoujousenZoukeiCommand : public CWarKoujousenStrategy<CWarZoukeiCommand> {
 public:
  static constexpr int kEffectPlaying = 1001;
  static constexpr int kGainPoints = 1002;

  using CWarKoujousenStrategy::CWarKoujousenStrategy;

 protected:
  void Step() override;

 private:
  CWarButaiList m_list{50};
};

class CWarKoujousenSeishiCommand : public CWarKoujousenStrategy<CWarSeishiCommand> {
 public:
  using CWarKoujousenStrategy::CWarKoujousenStrategy;

 protected:
  void Step() override;
};

// Puts kinds 35-47 in the war's table of makers.
void AddSiegeStrategyMakers(CWarCommandMakers& makers);
