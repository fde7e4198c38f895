/*
 * Gathers the player's menu entries into one table that pairs a menu id with a function building
 * the matching task; the menu groups and some of the commands are listed here, while the rest come
 * from the tables that the command families supply.
 */
#include "commands/PlayerCommands.h"

#include "commands/player/AppointCommands.h"
#include "commands/player/ChouheiCommand.h"
#include "commands/player/CommandMenuGroups.h"
#include "commands/player/CourtCommand.h"
#include "commands/player/DiplomacyCommands.h"
#include "commands/player/DomesticCommands.h"
#include "commands/player/InteractionCommands.h"
#include "commands/player/KunrenCommand.h"
#include "commands/player/MarketCommands.h"
#include "commands/player/PersonalCommands.h"
#include "commands/player/PersonnelCommands.h"
#include "commands/player/ProductionCommand.h"
#include "commands/player/ServiceCommands.h"
#include "commands/player/ShutsuseiCommand.h"
#include "commands/player/StratagemCommands.h"
#include "mainmap/PlayerStrategy.h"

namespace {

// A constructor has no address to put in a table, so each command class gets a plain function of
// one common signature instead. The task is made with new and handed over as a bare pointer.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

}  // namespace

const CPlayerCommandMakers& PlayerCommandMakers() {
  static constexpr PlayerCommandEntry kMenus[] = {
      {33500, &Make<CNaiseiMenuGroup>},  {33501, &Make<CKaikonCommand>},     {33502, &Make<CShougyouCommand>},
      {33503, &Make<CChianCommand>},     {33504, &Make<CSeisanCommand>},     {33505, &Make<CShuuhoCommand>},
      {33506, &Make<CGijutsuCommand>},   {33520, &Make<CGunjiMenuGroup>},    {33525, &Make<CMarketSellCommand>},
      {33526, &Make<CMarketBuyCommand>}, {33521, &Make<CShutsuseiCommand>},  {33522, &Make<CChouheiCommand>},
      {33524, &Make<CKunrenCommand>},    {33540, &Make<CKeiryakuMenuGroup>}, {33560, &Make<CJinjiMenuGroup>},
      {33580, &Make<CNinmenMenuGroup>},  {33600, &Make<CGaikouMenuGroup>},   {33700, &Make<CZaisanMenuGroup>},
      {33720, &Make<CKouyuuMenuGroup>},  {33740, &Make<CJikoMenuGroup>},
  };
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. kMenus is static as well and outlives the call.
  static const CPlayerCommandTable commands{
      kMenus,           AppointCommands(),   PersonalCommands(),  StratagemCommands(),
      CourtCommands(),  DiplomacyCommands(), PersonnelCommands(), InteractionCommands(),
      ServiceCommands()};
  return commands;
}
