#pragma once
// Where the siege animations' scripts send the sounds they ask for. The war
// reaches it as WarServices().siegeSound; a run with windows and one without
// play through the game's sound manager, GameSiegeSound().
class CSiegeSound {
 public:
  virtual ~CSiegeSound() = default;
  virtual void Play(int effect) = 0;
};

// The game's sound effects.
CSiegeSound& GameSiegeSound();
