#pragma once
// The scenes of the twenty campaign battles as one table, a row per scene
// in the order each battle tests them.
//
// Trigger terms, separated by ';' (a leading '!' negates one):
//   m0 m1 m2      the check's mode (no mode term: any mode)
//   A:a,b,...     each officer's unit is active
//   J:a,b         the two units are active and adjacent
//   D:a,b         the duel pair: a player-run a challenges b (mode 1), or a
//                 computer-run a stands next to b, neither on water (mode 0)
//   E:a,b         the same, but the computer's branch holds in any mode
//   d:n           scene flag n is set
//   T=n T<n T<=n  the days left
//   MDA           the defender's morale is below the attacker's
//   MAD           the attacker's morale is below the defender's
//   L:o           the last attack is set and o's unit took part in it
//   R:o,r         o serves a force whose ruler is r
//   W:a,...       the units stand on water
//   P:o           o's unit takes the player's orders
//   G:o           o's unit has left the battle
//   V:o,p         o's unit is seen by p's army
//   I:o           no other active unit stands next to o's unit
//   X             the row's own test
// Every trigger also needs the scene's own flag clear.
//
// Sequence items, separated by ';':
//   80/2:41251    officer 80 says message 41251 with placement 2 (1, 0)
//   s4248/2:41261 a labelled speaker with a face picture: s 士兵, a 士兵１,
//                 b 士兵２, e 使者, w 武將, o 老人
//   N:41267       narration
//   P11           a picture; Q7701 a picture message
//
// Effects, separated by ';': att+n att-n def+n def-n, sw:o (changes side),
// wd:o (withdraws), dc:o (leaves for the defence city), beat:a,b (a's unit
// takes b's), cf:o (confused), unc:o (uncontrolled for good),
// duel:a,b,t (a scripted duel, t 0 a cannot fall, 1 b, 2 neither; the
// after part follows it), then the row's own effect.
#include <span>

class CWarSenjutsuEventProcess;

struct CampaignSceneRow {
  int battle;
  int flag;
  const char* trigger;
  bool (*test)(const CWarSenjutsuEventProcess&);  // the X term
  const char* sequence;
  bool sound;  // sound 86 before the first item
  const char* effects;
  void (*effect)(CWarSenjutsuEventProcess&);
  // Only the scenes with a scripted duel have an after part.
  const char* after = nullptr;  // shown after the scripted duel
  const char* afterEffects = nullptr;
  void (*afterEffect)(CWarSenjutsuEventProcess&) = nullptr;
  int next;  // 2, kScriptedDuel (a duel follows) or kFireGatherUnits (a fire follows)
  // A scene plays once unless its trigger leaves its own flag out (it then
  // plays whenever its trigger holds).
  bool ownFlagIgnored = false;
};

std::span<const CampaignSceneRow> CampaignSceneRows();
// The label of a labelled speaker by its letter (Big5); empty when unknown.
const char* CampaignSceneLabel(char letter);
