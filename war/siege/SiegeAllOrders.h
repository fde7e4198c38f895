#pragma once
// The four all-unit orders a siege side's commander gives for the day:
// all-out attack, break the gate, stand by and retreat. Each hands the
// side's order to its units, fights what the order asks, marks the side's
// order given and hands its log to the order phase.
#include <cstddef>
#include <vector>

#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/siege/SiegeProcess.h"

class CToshi;

// Whether the unit gets away from the siege: a famous horse always does;
// otherwise it is caught with min(max((200 - max(int, war)) / d, 0), 100)
// percent, d 4 inside the castle and 8 outside. Draws once without a horse.
bool CanRetreatSafely(const CWarButai* unit);

class CWarKoujousenOrderCommand : public CWarCommand {
 public:
  static constexpr int kStart = 1000;

  CWarKoujousenOrderCommand(CTask* parent, int kind, CWarButai* unit, int show, CString* log);
  bool Start() override;
  void Run() override;

 protected:
  virtual void Step() = 0;
  // Hands the side's order to its units; the number that took it.
  int GiveOrder();
  // Marks the units acted and raises each officer's war by 1.
  void MarkActed(const CWarButaiList& units);
  // A random unit of the list whose officer is not a player's speaks the
  // message with the chance (percent).
  void FollowerSpeaks(const CWarButaiList& units, int message, bool inverse);
  // Ends the command: the order given (when marked), the log, the parent.
  void Finish(bool orderGiven);
  bool IsAttackerSide() const;

  // One scene of an order's chain on the siege view: the scene's code and
  // number, and the sound that goes with it, before it plays or once it has.
  struct ChainScene {
    int scene;
    int number;
    int sound;
    bool soundFirst;
  };
  // Plays the chain one scene per step; a scene that played is waited for
  // and followed by the idle scene, one whose troops are not on the field
  // is passed. True once the chain is through.
  bool StepScenes();

  CString* m_logTarget;
  int m_state = kStart;
  std::vector<ChainScene> m_scenes;
  std::size_t m_sceneStep = 0;
  bool m_sceneWaiting = false;
};

// 總攻擊
class CWarKoujousenSoukougekiCommand : public CWarKoujousenOrderCommand {
 public:
  // The order and the speeches; the scenes (or, in developer mode, the one
  // asked-for scene and nothing more); the gate force's blow at the wall; then
  // the exchange with the enemy's front.
  static constexpr int kGiveOrder = 1001;
  static constexpr int kBuildLists = 1002;
  static constexpr int kCommanderSpeaks = 1003;
  static constexpr int kFollowersSpeak = 1004;
  static constexpr int kDeveloperScene = 1005;
  static constexpr int kDeveloperScenePlaying = 1006;
  static constexpr int kChooseScenes = 1008;
  static constexpr int kPlayScenes = 1009;
  static constexpr int kAfterScenes = 1054;
  static constexpr int kAttackGate = 1055;
  static constexpr int kAfterGate = 1056;
  static constexpr int kExchangeLosses = 1057;
  static constexpr int kStrikeEnemy = 1058;
  static constexpr int kStrikeBack = 1059;
  static constexpr int kDone = 1060;

  CWarKoujousenSoukougekiCommand(CTask* parent, CWarButai* unit, int show, CString* log)
      : CWarKoujousenOrderCommand(parent, 64, unit, show, log) {}

 protected:
  void Step() override;

 private:
  void BuildLists();
  void ChooseScenes();
  CWarButaiList m_followers, m_front, m_gate, m_gateExposed, m_engaged, m_close, m_missile, m_sally;
  std::int64_t m_toEnemy = 0, m_toOwn = 0;
};

// 總破門
class CWarKoujousenSouhamonCommand : public CWarKoujousenOrderCommand {
 public:
  static constexpr int kGiveOrder = 1001;
  static constexpr int kGatherUnits = 1002;
  static constexpr int kCommanderSpeaks = 1003;
  static constexpr int kFollowersSpeak = 1004;
  static constexpr int kPlayScenes = 1005;
  static constexpr int kAttackGate = 1014;
  static constexpr int kDone = 1015;

  CWarKoujousenSouhamonCommand(CTask* parent, CWarButai* unit, int show, CString* log)
      : CWarKoujousenOrderCommand(parent, 65, unit, show, log) {}

 protected:
  void Step() override;

 private:
  CWarButaiList m_gate, m_gateExposed, m_sally;
};

// 全待命
class CWarKoujousenZentaimeiCommand : public CWarKoujousenOrderCommand {
 public:
  static constexpr int kGiveOrder = 1001;
  static constexpr int kCommanderSpeaks = 1002;
  static constexpr int kFollowersSpeak = 1003;
  static constexpr int kDone = 1004;

  CWarKoujousenZentaimeiCommand(CTask* parent, CWarButai* unit, int show, CString* log)
      : CWarKoujousenOrderCommand(parent, 66, unit, show, log) {}

 protected:
  void Step() override;
};

// 全撤退: the defender's main army goes to the destination city, every other
// unit to its own army's city.
class CWarKoujousenZentettaiCommand : public CWarKoujousenOrderCommand {
 public:
  CWarKoujousenZentettaiCommand(CTask* parent, CWarButai* unit, CToshi* city, int show, CString* log)
      : CWarKoujousenOrderCommand(parent, 67, unit, show, log), m_city(city) {}
  bool Check(int arg) override;

 protected:
  void Step() override;

 private:
  CToshi* m_city;
};
