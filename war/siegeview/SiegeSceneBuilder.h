#pragma once
// The siege screen shows no single units but a scene: for every kind of
// troop the two sides have on the field a fixed crowd of the siege
// animation members, all playing one scene id. The scene builder turns the
// war state and a scene id into that crowd: which troop groups are
// present, which members each group brings (in a fixed order) and which
// scene id each member gets. Each member then decides for itself whether it
// animates, stands still or stays away.
//
// Every member is made through one factory, so that a test can stand in
// for the animation family and record what a scene asks for.
#include "platform/win/Types.h"

class CVisualObject;
class CWarButai;
class CWarButaiList;

// One request for a member: the member's class name, the scene id, the
// variant (0 for the members that do not shoot) and, for the fires, the
// place (-1, -1 for every other member: it stands where its row says).
struct SiegeMemberCall {
  const char* member;
  int scene;
  int variant;
  int x;
  int y;
};

class CSiegeMemberFactory {
 public:
  virtual ~CSiegeMemberFactory() = default;
  // The member's object for the scene, or null when it has nothing for it.
  virtual CVisualObject* Create(const SiegeMemberCall& call) = 0;
};
// The animation family's own factory.
CSiegeMemberFactory& GetSiegeAnimationFactory();

// Scene ids with a meaning of their own.
enum : int {
  kSiegeSceneIdleId = 0,
  kSiegeSceneDefaultPrompt = 1,
  kSiegeSceneDigging = 180,
  kSiegeSceneUnrest = 182,
  kSiegeSceneRestId = 193,
  kSiegeScenePlaysNothing = 194,
};

class CSiegeSceneBuilder {
 public:
  // A unit not shown in any scene (a defender's cavalry or siege tower, no
  // unit, an unknown troop kind).
  static constexpr int kHiddenGroup = 16;
  // The member sets of a group that the composite scenes spawn apart.
  enum MemberSet { kSetAll = 0, kSet1, kSet2, kSet2a, kSet2a1, kSet2a2, kSet2b, kSet3 };

  CSiegeSceneBuilder() = default;
  virtual ~CSiegeSceneBuilder() = default;

  // The group (0-16) of a unit by its side now, whether it changed sides
  // and its troop kind.
  static int GetSceneGroup(const CWarButai* unit);
  // 0 infantry, 1 cavalry, 2 crossbow, 3 catapult, 4 siege tower; other
  // troop kinds count as infantry.
  static int GetTroopIndex(int troopKind);
  // The attack tables (row: acting unit, column: target; +5 when that unit
  // changed sides); 194 outside them.
  static int AttackerTableScene(int row, int column);
  static int DefenderTableScene(int row, int column);
  // Effect set 0 (A), 1 (B) or 2 (C) for a target; 194 when none.
  static int EffectScene(int set, const CWarButai* unit);

  // The factory every member is made through (null: the animation family's).
  void SetMemberFactory(CSiegeMemberFactory* factory) { m_factory = factory; }

  bool HasUnitGroup(int group) const;
  static bool ListHasUnitGroup(const CWarButaiList& list, int group);

  // ---- scenes that replace the one on screen ----
  int PlayScene(int scene, int variant = 0);
  int PlayIdleScene() { return PlayScene(kSiegeSceneIdleId, 0); }
  int PlayRestScene() { return PlayScene(kSiegeSceneRestId, 0); }
  int PlayAttackScene(const CWarButai* acting, const CWarButai* target, int variant);
  int PlayGateBreakScene(const CWarButai* unit);
  int PlayKishuuSceneA() { return PlayKishuu(183); }
  int PlayKishuuSceneB() { return PlayKishuu(188); }
  int PlayAssaultScene1();
  int PlayAssaultScene2();
  int PlayAssaultScene3();
  int PlayAssaultScene4();
  int PlayAssaultScene5();
  int PlayAssaultScene6();
  int PlayAssaultScene7();
  int PlayAssaultScene8();
  int PlayDefenceScene1();
  int PlayDefenceScene2();
  int PlayDefenceScene3();
  int PlayDefenceScene4();
  int PlayDefenceScene5();
  int PlayDefenceScene6();
  int PlayDefenceScene7();
  int PlayGateRushScene1();
  int PlayGateRushScene2();
  int PlayGateRushScene3();
  int PlayFeintScene1();
  int PlayFeintScene2();
  int PlayFeintScene3();
  int PlayFeintScene4();
  int PlayUnrestSceneOff() { return PlayUnrest(true); }
  int PlayUnrestSceneDef() { return PlayUnrest(false); }
  int PlayKuujouScene1();
  int PlayKuujouScene2();
  int PlayFloodScene();
  int PlayDiggingScene();

  // ---- additions to the scene on screen ----
  int PlayEffectOnButai(const CWarButai* unit) { return PlayEffect(0, unit); }
  int PlayEffectOnButaiB(const CWarButai* unit) { return PlayEffect(1, unit); }
  int PlayEffectOnButaiC(const CWarButai* unit) { return PlayEffect(2, unit); }
  int PlayEffectOnList(const CWarButaiList& list) { return PlayEffectList(list, false); }
  int PlayEffectOnListC(const CWarButaiList& list) { return PlayEffectList(list, true); }
  int PlayLightningOnButai(const CWarButai* unit);
  // Scene 172-176: the monster with its frame interval.
  int PlayMonsterScene(int scene);

  // Switches of the picture; the view reads them when it builds a scene.
  int m_developerMode = 0;
  int m_fireSetA = 0;
  int m_fireSetB = 0;
  int m_veil = 0;

 protected:
  // The view's side: the list the objects go to, the deferred update
  // around a scene, the veil and whether the city still has a gate.
  virtual void AddSceneObject(CVisualObject* object) = 0;
  virtual void RemoveAnimations() = 0;
  virtual void BeginSceneUpdate() {}
  virtual void EndSceneUpdate() {}
  virtual void RefreshVeil() {}
  virtual bool HasGate() const;
  virtual void PlaySound(int effect);

  // Spawns one set of a group (or the whole group) with a scene id.
  void Spawn(int group, int set, int scene, int variant = 0);
  void SpawnIf(int group, int scene) {
    if (m_present[group]) Spawn(group, kSetAll, scene);
  }
  void AddMember(const char* member, int scene, int variant = 0, int x = -1, int y = -1);
  void AddGate(int scene);
  void AddLadders(int scene);
  // Groups 11, 12, 13, 15, 14, 8, 9, 10 at 0, each when present.
  void PlayDefectedGroups();

 private:
  void TakePresence();
  // Starts a composite: the deferred update and the old scene removed.
  void Open();
  int Close();
  int PlayKishuu(int firstScene);
  int PlayUnrest(bool attackersRestless);
  int PlayEffect(int set, const CWarButai* unit);
  int PlayEffectList(const CWarButaiList& list, bool setC);
  void CavalryAndGateAsScene2();
  void GateRushAttackers();

  CSiegeMemberFactory* m_factory = nullptr;
  bool m_present[17] = {};
  int m_added = 0;  // objects added since the count was last cleared
};
