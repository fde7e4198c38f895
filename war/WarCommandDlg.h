#pragma once
// CWarCommandDlg: the base of the small picture-button dialogs in which a
// player picks a battle command for the acting unit. Whether a button is
// offered is asked of the command itself: QueryAvailable makes the command
// through the registry of command makers, asks its availability test for
// any target and throws it away, so that a button shows exactly when the
// command would run.
#include "ui/GameDlg.h"

class CWarButai;

class CWarCommandDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CWarCommandDlg)
 public:
  static constexpr int kFrameImage = 4316;
  static constexpr int kStyle = 0x2009;

  // fieldMode 1: a field battle (the unit commands are asked of their
  // makers); 0: a siege, where each dialog runs its own tests.
  // attackerSide: the operations-phase side (non-zero attacker).
  CWarCommandDlg(int frameImage, int titleImage, int style, UINT idd, CWarButai* unit, int fieldMode, int attackerSide,
                 CWnd* parent, int cancelAllowed);

  // 1 when the command id can be chosen now, else 0.
  int QueryAvailable(int id);
  // The staff officer of a player lays traps while the defender's plan
  // is to intercept or to ambush.
  bool IsStaffTrapTime() const;

 protected:
  // The trap ids' gate: the staff officer's time outside a campaign
  // battle, the campaign's trap mark inside one.
  bool TrapGate() const;
  // A command of a kind made for the question only; false without maker.
  bool AskCommand(int kind);
  bool AnyAvailable(int first, int last);

  CWarButai* m_unit;
  int m_fieldMode;
  int m_attackerSide;
  int m_cancelAllowed;
};
