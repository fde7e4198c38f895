/*
 * Fills the siege part of a maker table, so that a unit command can be created from its kind
 * alone, and provides the object through which a unit's siege turn is made and a conscription
 * confirmed. The table holds plain function pointers of one shape: parent, unit and an int whose
 * meaning depends on the kind. A template serves the kinds that ignore the int, while retreat and
 * summoning have functions of their own that use it.
 */
#include "war/siege/InstallSiegeCommands.h"

#include "war/WarCommand.h"
#include "war/siege/SiegeButaiTurn.h"
#include "war/siege/SiegeCombatCommands.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeMakers.h"
#include "war/siege/SiegeStratagems.h"
#include "war/siege/SiegeStrategies.h"
#include "war/siege/SiegeSupportCommands.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {

// Commands made by kind are the panels' and the dialogs' own: shown, and
// without a log. The retreat's flag is the city's id, the summoning's the
// treasure's.
template <class Command>
CWarCommand* Make(CTask* p, CWarButai* u, int) {
  return new Command(p, u, 1, nullptr);
}
// The city is looked up when the command is made; without game data the command receives a null
// city.
CWarCommand* MakeRetreat(CTask* p, CWarButai* u, int city) {
  CGameData* data = GetGameDataOfDoc();
  return new CWarKoujousenTettaiCommand(p, u, data ? data->GetToshi(city) : nullptr, 1, nullptr);
}
CWarCommand* MakeSummon(CTask* p, CWarButai* u, int treasure) {
  return new CWarKoujousenShoukanCommand(p, u, treasure, 1, nullptr);
}

class CSiegeCommandMakers final : public CSiegeMakers {
 public:
  // Unlike the makers by kind, this passes the caller's show flag and log on to the turn.
  CTask* MakeUnitTurn(CTask* parent, CWarButai* unit, bool player, int show, CString* log) override {
    return MakeSiegeButaiTurn(parent, unit, player, show, log);
  }
  bool ConfirmConscription(CWarButai*) override { return CWarKoujousenChouheiCommand::ConfirmConscription(); }
};

}  // namespace

// The one instance is built on the first call and lives until the program ends, so callers may
// keep the reference.
CSiegeMakers& SiegeCommandMakers() {
  static CSiegeCommandMakers makers;
  return makers;
}

void AddSiegeCommandMakers(CWarCommandMakers& makers) {
  makers.Set(kWarBattleSiege, kSiegeAttack, &Make<CWarKoujousenKougekiCommand>);
  makers.Set(kWarBattleSiege, kSiegeMelee, &Make<CWarKoujousenChokusetsuCommand>);
  makers.Set(kWarBattleSiege, kSiegeDuel, &Make<CWarKoujousenIkkiCommand>);
  makers.Set(kWarBattleSiege, kSiegeGate, &Make<CWarKoujousenHamonCommand>);
  makers.Set(kWarBattleSiege, kSiegeKonran, &Make<CWarKoujousenKonranCommand>);
  makers.Set(kWarBattleSiege, kSiegeHanpen, &Make<CWarKoujousenHanpenCommand>);
  makers.Set(kWarBattleSiege, kSiegeMaifuku, &Make<CWarKoujousenMaifukuCommand>);
  makers.Set(kWarBattleSiege, kSiegeKaifuku, &Make<CWarKoujousenKaifukuCommand>);
  makers.Set(kWarBattleSiege, kSiegeShuufuku, &Make<CWarKoujousenShuufukuCommand>);
  makers.Set(kWarBattleSiege, kSiegeChiryou, &Make<CWarKoujousenChiryouCommand>);
  makers.Set(kWarBattleSiege, kSiegeSenboku, &Make<CWarKoujousenSenbokuCommand>);
  makers.Set(kWarBattleSiege, kSiegeShoukan, &MakeSummon);
  makers.Set(kWarBattleSiege, kSiegeStandBy, &Make<CWarKoujousenTaimeiCommand>);
  makers.Set(kWarBattleSiege, kSiegeRetreat, &MakeRetreat);
}
