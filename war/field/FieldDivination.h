#pragma once
// Divination (占卜, kind 28) and summoning (召喚, kind 29) in the field
// battle. A divination draws one of thirteen omens, which help the user's
// side, harm the enemy or change the weather; a summoning calls one of
// four beasts through a treasure the officer holds.
#include "war/WarSenbokuCommand.h"
#include "war/field/FieldStratagemList.h"

class CWarYasenSenbokuCommand : public CWarSenbokuCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1004;
  static constexpr int kDrawOmen = 1005;
  static constexpr int kOmenEffectPlaying = 1020;  // the omen's effect on its unit plays
  static constexpr int kFinish = 1031;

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

 private:
  CWarButaiList m_units{50};
  CWarButai* m_chosen = nullptr;
  int m_omen = -1;
  int m_state = kStart;
};

class CWarYasenShoukanCommand : public CWarShoukanCommand {
 public:
  // The beast shows itself and does its work (Storm, Blessing, Fire or Calm,
  // each from its first state on).
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1004;
  static constexpr int kBeastShowing = 1005;
  static constexpr int kStormRain = 1006;
  static constexpr int kStormNextTarget = 1007;
  static constexpr int kStormStrike = 1008;
  static constexpr int kBlessWits = 1016;
  static constexpr int kBlessWitsPlaying = 1017;
  static constexpr int kBlessNumbers = 1019;
  static constexpr int kBlessNumbersPlaying = 1020;
  static constexpr int kFireRestore = 1027;
  static constexpr int kFireRestorePlaying = 1028;
  static constexpr int kFireFlames = 1030;
  static constexpr int kFireFlamesPlaying = 1031;
  static constexpr int kFireTraps = 1033;  // the burning traps are sprung
  static constexpr int kCalm = 1040;
  static constexpr int kCalmPlaying = 1041;
  static constexpr int kFinish = 1048;

  CWarYasenShoukanCommand(CTask* parent, CWarButai* unit);
  void Run() override;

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
  int m_state = kStart;
};

// The computer's forms: tried one time in twenty.
class CWarYasenAutoSenbokuCommand : public CWarYasenSenbokuCommand {
 public:
  static constexpr int kPushCommand = 1000;  // the divination runs as the child

  using CWarYasenSenbokuCommand::CWarYasenSenbokuCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = kPushCommand;
};

class CWarYasenAutoShoukanCommand : public CWarYasenShoukanCommand {
 public:
  static constexpr int kPushCommand = 1000;  // the summoning runs as the child

  using CWarYasenShoukanCommand::CWarYasenShoukanCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = kPushCommand;
};
