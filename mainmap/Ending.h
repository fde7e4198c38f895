#pragma once
// The ending: when one force holds every city, the game tells how the realm
// and each player's officer fare, scene by scene, over a darkened picture of
// the last screen, then plays the ending movie when a player served the
// unifier. The evaluation decides the classes, kinds and the verdict.
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/TavoView.h"

class CBushou;
class CKunshu;
class CGameData;
class CMessageObject;

// The 35 ending scenes, reached as MainMapServices().endingScenes.
class CEndingScenes {
 public:
  virtual ~CEndingScenes() = default;
  virtual void PlayScene(int scene, const std::vector<CBushou*>& cast) = 0;
  // Each step of the ending besides its scenes, as it comes: "message N",
  // "bgm N", "chronicle ID" (a player's last entry) and "movie". The
  // screen shows these steps itself and keeps nothing; a recorder may.
  virtual void Note(const std::string& step) { (void)step; }
};
// A run without windows: the scenes are not played.
CEndingScenes& UnplayedEndingScenes();

class CEndingProcess : public CMainMapProcess {
 public:
  // The ending, one stage per step.
  static constexpr int kFindUnifier = 1000;
  static constexpr int kUnificationMessage = 1001;  // the unifier's message and the chronicle
  static constexpr int kSwitchToEnding = 1002;      // the last screen's picture, darkened
  static constexpr int kEvaluate = 1003;
  static constexpr int kEndingMusic = 1004;
  static constexpr int kRulerScene = 1005;
  static constexpr int kStrategistScene = 1006;
  static constexpr int kGeneralScene = 1007;
  static constexpr int kPlayerScenes = 1008;
  static constexpr int kPlayerFates = 1009;
  static constexpr int kVerdictScene = 1010;  // how the land judges the ruler
  static constexpr int kEndingMovie = 1011;

  enum Figure {
    YOUNG_EMPEROR, SOLDIER1, SOLDIER2, GENERAL1, GENERAL2, ENVOY, CHILD,
    COMMONER1, COMMONER2, COMMONER3, COMMONER4, NEW_EMPEROR, EMPEROR, FIGURE_COUNT
  };

  explicit CEndingProcess(CTask* parent);
  bool Check(int arg) override;
  void Run() override;
  bool IsBusy() override { return false; }
  void DoShowMessage(const char* text, int sound) override;

  // ---- evaluation ----
  CKunshu* FindUnifier();
  void SetupFigures();
  void Evaluate();
  void ClassifyRuler();
  void ClassifyStrategist();
  void ChooseGeneral();
  void ClassifyPlayerOfficer(CBushou* officer, int index);
  void ClassifyFate(int index);
  void DecideVerdict();
  bool HasServingPlayer() const;
  bool IsRulerUnloved(CBushou* officer);
  bool IsAmongMostFamous(CBushou* officer, int n);
  bool IsAmongTopVassals(CBushou* officer, int n);
  bool IsDistant(CBushou* officer);
  bool IsIsolated(CBushou* officer, int limit);
  bool IsRealmAtPeace();

  CBushou* PickStatesman(int flag);
  CBushou* PickVeteran(CBushou* excluded, int flag);
  CBushou* PickAdvisor(CBushou* excluded1, CBushou* excluded2);
  CBushou* PickStrategistFriend();
  CBushou* PickGeneralFriend();
  CBushou* PickLoyalPillar(int flag);
  CBushou* PickStrategistRival();
  CBushou* PickFriendOf(CBushou* officer, int flag);
  CBushou* PickElder(CBushou* officer, CBushou* other, int flag);
  CBushou* PickCompanionOf(CBushou* officer);
  CBushou* PickPeerOf(CBushou* officer);
  CBushou* PickPeerOrEnvoyOf(CBushou* officer);

  void WriteFinalChronicle();
  void TakeSnapshotAndSwitch();

  int GetState() const { return m_state; }
  void SetForce(CKunshu* force) { m_force = force; }

  CKunshu* m_force;
  CBushou* m_ruler;
  CBushou* m_strategist;
  CBushou* m_general;
  int m_playerCount = 0;
  int m_rulerClass = 0;
  int m_strategistClass = 0;
  int m_generalClass = 0;
  int m_firstKinds[8] = {};
  int m_secondKinds[8] = {};
  int m_verdict = 0;
  CBushou* m_players[8] = {};
  CBushou* m_figures[FIGURE_COUNT] = {};

 private:
  using Key = long long (*)(CEndingProcess& self, CBushou* candidate, CBushou* arg);
  CBushou* Pick(Key key, CBushou* arg, CBushou* ex1, CBushou* ex2, int flag, Figure fallback);
  void RunFate(int index);
  void Message(int id, std::initializer_list<CBushou*> persons, std::initializer_list<const CMessageObject*> params);
  void Scene(int scene, std::initializer_list<CBushou*> cast);
  void Officers(std::vector<CBushou*>& out, bool withRuler);
  void TopFive(std::vector<CBushou*>& out);
  CGameData* Data() const;

  int m_state = kFindUnifier;
};

// The screen the ending plays on: the darkened picture of the last screen.
class CEndingView : public CTavoView {
  DECLARE_DYNCREATE(CEndingView)
 public:
  void OnSwitchView(int active) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void TakeOverSnapshot();
};

// The document's background key the snapshot waits under.
constexpr int kEndingSnapshotKey = 4599;

// Makes the picture the document holds under `key` the view's background
// (0xE900), taking it off `key`; nothing when there is none. The endings'
// views open on the still that their process left there.
void TakeOverViewSnapshot(CGameDoc* doc, int key);

// Adds the ending phase and the check after each month's commands.
class CSequencePhases;
void AddEndingPhase(CSequencePhases& phases);
