#pragma once
// The player's commands by id: the maker of the command object a player
// command id runs as a child of the officer's turn. The commands build the
// game's table (PlayerCommandMakers()); the player's turn reaches it as
// MainMapServices().playerCommands.
#include <initializer_list>
#include <map>
#include <span>

class CBushou;
class CTask;
class CToshi;

using PlayerCommandMaker = CTask* (*)(CTask* strategy, CBushou* officer, CToshi* city);

struct PlayerCommandEntry {
  int id;
  PlayerCommandMaker make;
};

class CPlayerCommandMakers {
 public:
  virtual ~CPlayerCommandMakers() = default;
  // The maker of the id; null when the id makes nothing.
  virtual PlayerCommandMaker Find(int id) const = 0;
};

// The commands of several lists; an id that is no player command id is
// left out, and the last list's maker of an id holds.
class CPlayerCommandTable final : public CPlayerCommandMakers {
 public:
  CPlayerCommandTable(std::initializer_list<std::span<const PlayerCommandEntry>> lists);
  PlayerCommandMaker Find(int id) const override;

 private:
  std::map<int, PlayerCommandMaker> m_makers;
};

// No command at all: every command id makes nothing (a run without the
// player's windows, and the tests' default).
const CPlayerCommandMakers& NoPlayerCommands();
