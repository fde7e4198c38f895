#pragma once
// What a player-run unit's turn of a field battle asks through its dialogs,
// and what a test watches of the computer's choices. The war reaches them
// as WarServices().fieldDialogs and WarServices().fieldWatch.
class CWarButai;

// The field battle's player dialogs: each answers the dialog's result.
class CFieldDialogs {
 public:
  virtual ~CFieldDialogs() = default;
  // The unit's command palette: 100-108 a command, 2 on cancel.
  virtual int ChooseCommand(CWarButai* unit, int cancelFlag) = 0;
  // The attack-type dialog: 100-105 for melee, arrows, fire arrows,
  // volley, charge and duel; 2 on cancel.
  virtual int ChooseAttackKind(CWarButai* unit) = 0;
  // The stratagem dialog: 100-113 for the stratagems in the dialog's
  // order, 2 on cancel.
  virtual int ChooseStratagem(CWarButai* unit) = 0;
  // The staff officer's strategy list: 100 + i for kind 33 + i, 2 on cancel.
  virtual int ChooseStrategy(CWarButai* unit) = 0;
  // The weather and wind choices of 變天 and 風向: 100 + the button's row,
  // 2 on cancel.
  virtual int ChooseWeather(CWarButai* unit) = 0;
  virtual int ChooseWind(CWarButai* unit) = 0;
};

// The dialogs themselves: the game's, and a headless run's (shown without
// a screen, they answer from its script).
CFieldDialogs& GameFieldDialogs();

// What the computer's units try in a field battle, told as it happens. The
// game keeps no account of it; tests count it.
class CFieldWatch {
 public:
  virtual ~CFieldWatch() = default;
  // One of the attacks acted: the command kind (6 arrows, 7 fire arrows,
  // 8 volley, 9 charge, 10 duel challenge; -6 a shot back; a challenge
  // acts whether it is fought or refused; a duel fought also tells 110).
  virtual void OnAttack(const CWarButai* unit, int kind) = 0;
  // A stratagem the computer's try list started, and whether the unit
  // carried it out.
  virtual void OnStratagem(const CWarButai* unit, int kind, bool acted) = 0;
  // A command the computer's turn asked for, and whether a maker gave one.
  virtual void OnAction(const CWarButai* unit, int kind, bool made) = 0;
};

// The game's: told, it does nothing.
CFieldWatch& UnwatchedField();
