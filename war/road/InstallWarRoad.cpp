/*
 * Binds the maker interfaces of the war road to the free functions that build the actual tasks. A
 * war sequence asks for its phases one at a time, while an expedition asks for the whole war. Both
 * accessors hand out a single shared object that holds no data, built on the first call.
 */
#include "war/road/InstallWarRoad.h"

#include "turn/ExpeditionAction.h"
#include "war/field/YasenMainProcess.h"
#include "war/operations/SakusenLoop.h"
#include "war/road/WarAftermathProcess.h"
#include "war/road/WarDecisionProcess.h"
#include "war/road/WarOpeningProcess.h"
#include "war/road/WarPhaseMakers.h"
#include "war/road/WarSequenceProcess.h"
#include "war/road/WarSiegeFlowProcess.h"

namespace {
class CWarRoadPhaseMakers final : public CWarPhaseMakers {
 public:
  CTask* MakeOperations(CTask* parent) override { return MakeOperationsPhase(parent); }
  CTask* MakeShownField(CTask* parent) override { return MakeShownFieldBattle(parent); }
  // The leading :: is needed: without it the name finds this member, which would call itself
  // endlessly.
  CTask* MakeFieldDecision(CTask* parent) override { return ::MakeFieldDecision(parent); }
  CTask* MakeSiege(CTask* parent, int automatic) override { return MakeKoujousenFlow(parent, automatic); }
  CTask* MakeSiegeDecision(CTask* parent) override { return ::MakeSiegeDecision(parent); }
  CTask* MakeAftermath(CTask* parent, const WarResultBlock& block) override { return MakeWarAftermath(parent, block); }
};

class CWarSequenceMaker final : public CExpeditionWar {
 public:
  CTask* MakeWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) override {
    return MakeWarSequence(parent, attack, support, target);
  }
};
}  // namespace

CWarPhaseMakers& WarRoadPhaseMakers() {
  static CWarRoadPhaseMakers makers;
  return makers;
}

CExpeditionWar& GameExpeditionWar() {
  static CWarSequenceMaker war;
  return war;
}
