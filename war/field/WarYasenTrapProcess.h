#pragma once
// The defender's traps going off on the field: fire, water, rocks, pits and
// poison. A trap shows itself, spreads to neighbouring cells by chance,
// hurts the units there, destroys other traps it reaches, leaves the map
// and, for fire and poison, sets off further traps of its kind.
#include "war/WarMapNode.h"
#include "war/WarMapPos.h"
#include "war/WarProcess.h"

class CWarButai;

enum TrapKind { kTrapFire, kTrapWater, kTrapRock, kTrapPit, kTrapPoison };

// The base of the five trap processes and of the trap check.
class CWarYasenTrapProcess : public CWarProcess {
 public:
  // The unit entered the trap: the trap cell is its cell.
  CWarYasenTrapProcess(CTask* parent, CWarButai* unit);
  // Set off without a unit (by fire or by another trap).
  CWarYasenTrapProcess(CTask* parent, int x, int y);
  void Run() override { CTask::SetNext(GetParent(), 0); }

 protected:
  CWarButai* m_unit = nullptr;
  CWarMapPos m_cell;
  int m_chained = 0;
  CWarMapNodeList m_chain{50};
};

// One trap of a kind; the five classes below only name the kind.
class CWarYasenKindTrapProcess : public CWarYasenTrapProcess {
 public:
  CWarYasenKindTrapProcess(CTask* parent, CWarButai* unit, int kind);
  CWarYasenKindTrapProcess(CTask* parent, int x, int y, int kind);
  bool Check(int arg) override;
  void Run() override;
  // The spread chance of a neighbour in percent.
  static int SpreadChance(int kind, int x, int y);

  // The trap goes off, its effect plays and it strikes; a kind that
  // spreads goes off again on each cell of its chain (kAfterApply) before
  // the end (kChainDone), any other kind ends at kAfterApply.
  static constexpr int kStart = 1000;
  static constexpr int kGoOff = 1001;
  static constexpr int kEffectPlaying = 1002;
  static constexpr int kApply = 1003;
  static constexpr int kAfterApply = 1004;
  static constexpr int kChainDone = 1005;

 private:
  void GoOff();
  void Apply();
  void Finish();
  int m_kind;
  CWarMapNodeList m_area{50};
  int m_state = kStart;
};

#define TAVO_TRAP_CLASS(Name, Kind)                                                             \
  class Name : public CWarYasenKindTrapProcess {                                                \
   public:                                                                                      \
    Name(CTask* parent, CWarButai* unit) : CWarYasenKindTrapProcess(parent, unit, Kind) {}      \
    Name(CTask* parent, int x, int y) : CWarYasenKindTrapProcess(parent, x, y, Kind) {}         \
  };
TAVO_TRAP_CLASS(CWarYasenKakeiTrapProcess, kTrapFire)
TAVO_TRAP_CLASS(CWarYasenSuikeiTrapProcess, kTrapWater)
TAVO_TRAP_CLASS(CWarYasenRakusekiTrapProcess, kTrapRock)
TAVO_TRAP_CLASS(CWarYasenKanseiTrapProcess, kTrapPit)
TAVO_TRAP_CLASS(CWarYasenDokukeiTrapProcess, kTrapPoison)
#undef TAVO_TRAP_CLASS
