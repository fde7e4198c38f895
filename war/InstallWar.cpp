#include "war/InstallWar.h"

#include "ui/UnitOfficers.h"
#include "war/WarButai.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarSakuryaku.h"
#include "war/campaign/SenjutsuEventProcess.h"
#include "war/field/FieldStratagemList.h"
#include "war/field/InstallFieldCommands.h"
#include "war/siege/InstallSiegeCommands.h"
#include "war/siege/SiegeProcess.h"
#include "war/siege/SiegeStratagems.h"
#include "war/siege/SiegeStrategies.h"
#include "world/Bushou.h"

namespace {
// The none unit: no officer, army kind -1 (fails every filter of the war).
CWarButai& TheNoneButai() {
  static CWarButai none(-1);
  return none;
}
CWarSakuryaku& TheNoneSakuryaku() {
  static CWarSakuryaku none(-1);
  return none;
}
CWarManager& TheNoneManager() {
  static CWarManager none;
  return none;
}

// The type code is tested before the static_cast: a null or an object of another type answers the
// none officer or 0.
class CWarUnitOfficers : public CUnitOfficers {
 public:
  CBushou* OfficerOf(CGameObject* unit) override {
    if (!unit || unit->GetTypeCode() != TYPE_WARBUTAI) return NoneBushou();
    return static_cast<CWarButai*>(unit)->GetBushou();
  }
  int MobilityOf(CGameObject* unit) override {
    if (!unit || unit->GetTypeCode() != TYPE_WARBUTAI) return 0;
    return static_cast<CWarButai*>(unit)->GetMobility();
  }
};
}  // namespace

CUnitOfficers& WarUnitOfficers() {
  static CWarUnitOfficers officers;
  return officers;
}

CWarManager* NoneWarManager() { return &TheNoneManager(); }
CWarButai* NoneWarButai() { return &TheNoneButai(); }
CWarSakuryaku* NoneWarSakuryaku() { return &TheNoneSakuryaku(); }
// The address test comes before IsValid, so the none unit is refused whatever its own state says.
bool IsValidWarButai(const CWarButai* p) { return p && p != NoneWarButai() && p->IsValid(); }

const CWarCommandMakers& WarCommandMakers() {
  // The lambda runs once, on the first call; later calls get the same filled table.
  static const CWarCommandMakers makers = [] {
    CWarCommandMakers m;
    AddFieldCommandMakers(m);
    AddFieldStratagemMakers(m);
    AddSiegeAllOrderMakers(m);
    AddSiegeCommandMakers(m);
    AddSiegeStrategyMakers(m);
    AddSiegeStratagemMakers(m);
    return m;
  }();
  return makers;
}
