#pragma once
// Divination (占卜, kind 28) and summoning (召喚, kind 29) in the field
// battle. A divination draws one of thirteen omens, which help the user's
// side, harm the enemy or change the weather; a summoning calls one of
// four beasts through a treasure the officer holds.
#include "war/WarSenbokuCommand.h"
#include "war/field/FieldStratagemList.h"

class CWarYasenSenbokuCommand : public CWarSenbokuCommand {
 public:
  CWarYasenSenbokuCommand(CTask* parent, CWarButai* unit) : CWarSenbokuCommand(parent, unit) {}
  void Run() override;
  // The omen draw, 0-99.
  static int DrawOmen();
  // Runs the omen of draw r; false when its condition fails (the weather
  // omen runs instead). Omens that play an effect set the waiting state.
  bool StartOmen(int r);
  // New weather and wind, both different from today's.
  void ChangeWeather();
  // What an omen with an effect does once its picture has played.
  void FinishOmen();
  int GetState() const { return m_state; }
  int GetOmen() const { return m_omen; }

 private:
  CWarButaiList m_units{50};
  CWarButai* m_chosen = nullptr;
  int m_omen = -1;
  int m_state = 1000;
};

class CWarYasenShoukanCommand : public CWarShoukanCommand {
 public:
  CWarYasenShoukanCommand(CTask* parent, CWarButai* unit);
  void Run() override;
  int GetEffects() const { return m_effects; }
  int GetStruck() const { return m_struck; }

  // The beast of a unit not run by the player: the first summoning treasure
  // its officer holds (-1 none).
  static int ComputerBeast(const CWarButai* unit);

 private:
  // Each answers the next state.
  int Storm(int state);
  int Blessing(int state);
  int Fire(int state);
  int Calm(int state);
  void Tell(int id, int wait = -1);

  CWarMapNodeList m_cells{50};
  CWarButai* m_current = nullptr;
  int m_struck = 0;
  CWarButaiList m_units{50};
  CWarMapNodeList m_trapCells{50};
  int m_effects = 0;
  int m_state = 1000;
};

// The computer's forms: tried one time in twenty.
class CWarYasenAutoSenbokuCommand : public CWarYasenSenbokuCommand {
 public:
  using CWarYasenSenbokuCommand::CWarYasenSenbokuCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = 1000;
};

class CWarYasenAutoShoukanCommand : public CWarYasenShoukanCommand {
 public:
  using CWarYasenShoukanCommand::CWarYasenShoukanCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = 1000;
};
