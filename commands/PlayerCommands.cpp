#include "commands/PlayerCommands.h"

#include "commands/player/AppointCommands.h"
#include "commands/player/ChouheiCommand.h"
#include "commands/player/CommandMenuGroups.h"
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

template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

}  // namespace

void InstallPlayerCommands() {
  RegisterPlayerCommand(33500, &Make<CNaiseiMenuGroup>);
  RegisterPlayerCommand(33501, &Make<CKaikonCommand>);
  RegisterPlayerCommand(33502, &Make<CShougyouCommand>);
  RegisterPlayerCommand(33503, &Make<CChianCommand>);
  RegisterPlayerCommand(33504, &Make<CSeisanCommand>);
  RegisterPlayerCommand(33505, &Make<CShuuhoCommand>);
  RegisterPlayerCommand(33506, &Make<CGijutsuCommand>);
  RegisterPlayerCommand(33520, &Make<CGunjiMenuGroup>);
  RegisterPlayerCommand(33525, &Make<CMarketSellCommand>);
  RegisterPlayerCommand(33526, &Make<CMarketBuyCommand>);
  RegisterPlayerCommand(33521, &Make<CShutsuseiCommand>);
  RegisterPlayerCommand(33522, &Make<CChouheiCommand>);
  RegisterPlayerCommand(33524, &Make<CKunrenCommand>);
  RegisterPlayerCommand(33540, &Make<CKeiryakuMenuGroup>);
  RegisterPlayerCommand(33560, &Make<CJinjiMenuGroup>);
  RegisterPlayerCommand(33580, &Make<CNinmenMenuGroup>);
  RegisterPlayerCommand(33600, &Make<CGaikouMenuGroup>);
  RegisterPlayerCommand(33700, &Make<CZaisanMenuGroup>);
  RegisterPlayerCommand(33720, &Make<CKouyuuMenuGroup>);
  RegisterPlayerCommand(33740, &Make<CJikoMenuGroup>);
  InstallAppointCommands();
  InstallPersonalCommands();
  InstallStratagemCommands();
  InstallDiplomacyCommands();
  InstallPersonnelCommands();
  InstallInteractionCommands();
  InstallServiceCommands();
}
