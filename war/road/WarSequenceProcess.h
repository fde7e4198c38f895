#pragma once
// CWarSequenceProcess: one war from the moment the army sets out until the
// game is back on the main map. It owns the war manager and the field map
// for the war's length, runs each phase as a child task in turn (opening,
// operations, field battle, decision, siege, decision, aftermath), lets any
// task below it redirect the road by a request, and at the end builds the
// war-result block for the aftermath.
#include "app/GameProcess.h"
#include "turn/ExpeditionAction.h"
#include "world/GameObjectList.h"

class CBushou;
class CToshi;
struct CRuntimeClass;
struct WarResultBlock;

class CWarSequenceProcess : public CGameProcess {
 public:
  // The war's stages in order; a request above jumps to one (kStateOf).
  static constexpr int kStart = 1000;
  static constexpr int kOpening = 1001;
  static constexpr int kUnownedCity = 1002;  // the war for a city nobody holds
  static constexpr int kOperations = 1003;
  static constexpr int kShownField = 1004;
  static constexpr int kAutoField = 1005;
  static constexpr int kFieldDecision = 1006;
  static constexpr int kFieldDecided = 1007;
  static constexpr int kShownSiege = 1008;
  static constexpr int kAutoSiege = 1009;
  static constexpr int kSiegeDecision = 1010;
  static constexpr int kEndOfWar = 1011;

  static constexpr int kTypeCode = 36769;

  // Requests a task below the sequence may post to redirect it.
  static constexpr int kRequestOpening = 1001, kRequestOperations = 1002, kRequestShownField = 1003,
                       kRequestAutoField = 1004, kRequestFieldDecision = 1005, kRequestShownSiege = 1006,
                       kRequestAutoSiege = 1007, kRequestUnownedCity = 1008, kRequestEndOfWar = 1009;

  // The reinforcement may be null: the war then has no army kind 1.
  CWarSequenceProcess(CTask* parent, const WarArmy* attack, const WarArmy* reinforcement, CToshi* target);
  ~CWarSequenceProcess() override;

  int GetTypeCode() const override { return kTypeCode; }
  bool Start() override;
  void Run() override;
  int OnEnd() override;

  // Reads and clears the pending request; 1001-1009 set the state.
  void TakeRequest();
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }

  const CBushouList& GetReinforcementOfficers() const { return m_reinforcement; }
  CBushou* GetReinforcementLeader() const { return m_reinforcementLeader; }

  // The information windows stop looking at the war, its units and its
  // stratagem records (the campaign makes its wars anew as well).
  static void ResetWarFocus(CGameDoc* doc);

 private:
  void Step();
  void Push(CTask* child, int next);
  void EndWar();
  static void DestroySingletons();

  CBushouList m_attack{50};
  CBushou* m_attackLeader;
  CBushouList m_reinforcement{50};
  CBushou* m_reinforcementLeader;
  CToshi* m_target;
  int m_state = kStart;
};

// Switches the frame to a screen of the war. Leaving the main map, the war
// keeps how the map looked (panels, scroll), and its end hands the map back
// so, for the rest of the command that led to the war.
bool SwitchToWarScreen(CRuntimeClass* screen);

// The war sequence of an expedition (GameExpeditionWar() makes it).
CTask* MakeWarSequence(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target);
