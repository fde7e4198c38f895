#pragma once
// A bare stage for the siege animations: it builds scenes from the unit
// group table as the siege view does, steps them one script tick per 100 ms
// of virtual time, answers whether they are done and draws them into an
// 8-bit picture. The tool's render command, the tests and the benchmark use
// it; the game's siege view does the same work inside its window.
#include <vector>

#include "war/siegeanim/SiegeMembers.h"

class CDIB;

class CSiegeStage {
 public:
  CSiegeStage() = default;
  ~CSiegeStage();
  CSiegeStage(const CSiegeStage&) = delete;
  CSiegeStage& operator=(const CSiegeStage&) = delete;

  // Which unit groups are on the field (ids 0-15), whether the defended
  // city has a wall (the gate), and the two fire flags.
  void SetGroups(std::vector<int> groups) { m_groups = std::move(groups); }
  void SetWall(bool wall) { m_wall = wall; }
  void SetFire(int set, bool on) { m_fire[set == 2 ? 1 : 0] = on; }

  // Removes the last scene's objects and builds the scene.
  void PlayScene(int sceneId, int variant = 0);
  // A monster routine: the monster member with its frame interval.
  void PlayMonster(int sceneId);
  void Clear();
  // The scene's objects move on by `ms` of virtual time (one tick per 100 ms).
  void Advance(int ms);
  bool AreAnimationsDone() const;

  CAnimationVOList& GetList() { return m_list; }
  int GetObjectCount() const { return static_cast<int>(m_list.GetCount()); }
  // The stage at its screen size (1024x768 or 800x600) as an 8-bit picture
  // with the field's palette; the caller holds one reference.
  CDIB* Render(int width, int height);
  // Draws the field and the objects onto a picture made by Render.
  void DrawInto(CDIB* target);

 private:
  void Add(CVisualObject* object);

  mutable CAnimationVOList m_list;
  std::vector<int> m_groups;
  bool m_wall = true;
  bool m_fire[2] = {false, false};
  int m_elapsed = 0;  // virtual time not yet turned into ticks
};
