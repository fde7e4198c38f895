#pragma once
// The members of the siege animation family are rows of one descriptor
// table, not classes: the picture, place and layer of a member, what it does
// in each scene (animate, stand still or be absent) and the script and frame
// list it plays there. The siege view builds a scene by asking the members
// of every unit group present, in the group's spawn order.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "war/siegeanim/SiegeAnimation.h"

// What a member is in a scene.
enum SiegeCreateMode { kSiegeAnimate = 0, kSiegeStill = 1, kSiegeAbsent = 2 };
enum SiegePlacement { kSiegePlaceInit, kSiegePlaceAtStart };

struct SiegeScript {
  const SiegeMotionStep* steps = nullptr;
  int length = 0;
};
struct SiegeFrameList {
  const int* ids = nullptr;
  int count = 0;
};

// The member tables name a compiled script and a list of pictures by these.
template <std::size_t N>
constexpr SiegeScript Sc(const std::array<SiegeMotionStep, N>& steps) {
  return {steps.data(), static_cast<int>(N)};
}
template <std::size_t N>
constexpr SiegeFrameList Fl(const int (&ids)[N]) {
  return {ids, static_cast<int>(N)};
}

// The script and frames a member plays for the scene ids first..last (and
// the variant, -1 = either).
struct SiegeSceneChoice {
  int firstScene;
  int lastScene;
  int variant;
  SiegeScript script;
  SiegeFrameList frames;
};

// The state of the siege that the gate and the wall pieces show. The war
// reaches it as WarServices().siegeCastle; a run with windows and one
// without show the running war's, RunningWarCastle().
class CSiegeCastleState {
 public:
  // 0 up to 300 castle defence, 1 up to 600, 2 above.
  virtual int GetCastleDefenceBand() const = 0;
  // The defended city's castle kind.
  virtual int GetCastleKind() const = 0;

 protected:
  ~CSiegeCastleState() = default;
};
// The running war's castle; a siege without a war shows the weakest gate.
const CSiegeCastleState& RunningWarCastle();

struct SiegeMemberRow {
  const char* name;
  int pictureId;  // the still picture; -1 = none shown
  int startX;
  int startY;
  int layer;
  SiegePlacement placement;
  bool hasVariant;
  // Create mode by scene id.
  SiegeCreateMode (*createMode)(int sceneId);
  std::span<const SiegeSceneChoice> choices;
  // Members whose pictures follow the siege: the still picture and the frame
  // list for the current state (null for the others).
  int (*stillBySiege)() = nullptr;
  SiegeFrameList (*framesBySiege)(int sceneId) = nullptr;
  // Picture ids the member's lists may hold (inclusive ranges).
  std::span<const std::pair<int, int>> pictureRanges = {};

  SiegeCreateMode GetCreateMode(int sceneId) const;
  int GetGraphicId() const { return stillBySiege ? stillBySiege() : pictureId; }
  POINT GetStartPos() const { return {startX, startY}; }
  // Null when the member has nothing for the scene.
  const SiegeSceneChoice* Choose(int sceneId, int variant) const;
};

// The defending side's rows: wall infantry, crossbowmen, catapults, their
// arrows and stones, and the turncoats who fight for the defenders.
std::span<const SiegeMemberRow* const> GetSiegeDefenceRows();

// Every member row built so far, and one by its row name.
std::span<const SiegeMemberRow* const> GetSiegeMemberRows();
// The attacking side's rows (troops, engines, missiles, both siege towers).
std::span<const SiegeMemberRow* const> GetSiegeAttackRows();
const SiegeMemberRow* FindSiegeMember(std::string_view name);

// The factories: the object the view adds for the scene, or null. Fires
// take the point the view gives; they animate in every scene.
CVisualObject* CreateSiegeMember(const SiegeMemberRow& row, int sceneId, int variant = 0);
CVisualObject* CreateSiegeFire(const SiegeMemberRow& row, int sceneId, int x, int y);

// The 16 unit groups of the siege field, in the view's order, each with its
// members in spawn order (names of rows; a name whose row is not built yet
// spawns nothing).
struct SiegeUnitGroup {
  int id;
  const char* name;
  bool attacking;
  bool changedSides;
  std::vector<std::string> members;
};
const std::vector<SiegeUnitGroup>& GetSiegeUnitGroups();
// The group of a unit: side (attacking or not), changed-sides mark and troop
// kind; -1 for a unit the siege field does not show.
int GetSiegeUnitGroup(bool attacking, bool changedSides, int troopKind);

// The fire points of the two fire sets (1024x768 space).
struct SiegeFirePoints {
  std::span<const POINT> large;
  std::span<const POINT> small;
};
SiegeFirePoints GetSiegeFirePoints(int set);
