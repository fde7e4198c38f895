#include "commands/PlayerCommands.h"

#include "commands/actions/DomesticActions.h"
#include "commands/player/CommandMenuGroups.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/DomesticCommands.h"
#include "commands/player/MarketCommands.h"
#include "commands/player/ProductionCommand.h"
#include "commands/actions/ProductionAction.h"
#include "commands/actions/MarketActions.h"
#include "commands/player/ChouheiCommand.h"
#include "commands/player/KunrenCommand.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/player/InteractionCommands.h"
#include "commands/player/PersonalCommands.h"
#include "commands/player/ServiceCommands.h"
#include "commands/player/ShutsuseiCommand.h"
#include "commands/player/StratagemCommands.h"
#include "commands/player/DiplomacyCommands.h"
#include "commands/player/PersonnelCommands.h"
#include "commands/player/AppointCommands.h"
#include "mainmap/PlayerStrategy.h"

namespace {

template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

// The approver of a proposal sees the dialog with everyone chosen.
int AskInDialog(CDomesticAction& action) {
  CBushouList all(50);
  action.GetParticipants(all);
  CDomesticCommandDlg dlg(action.GetCommandIndex(), action.GetLeader(), action.GetExecutingToshi(), all, nullptr);
  dlg.SetMode(2);
  return RunCommandDialog(dlg) == 1 ? 1 : 0;
}

// The approver of a proposed drill sees everyone chosen, read-only.
int AskKunrenInDialog(CKunrenAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CKunrenDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, nullptr);
  dlg.SetMode(2);
  return RunCommandDialog(dlg) == 1 ? 1 : 0;
}

// ... and of a proposed conscription sees the proposal's numbers.
int AskChouheiInDialog(CChouheiAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CChouheiDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, action.GetEdited(), action.GetRecruits(),
                  action.GetPool(), nullptr);
  dlg.SetMode(2);
  return RunCommandDialog(dlg) == 1 ? 1 : 0;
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
  SetDomesticApprovalAsker(&AskInDialog);
  SetMarketApprovalAsker(&AskMarketApprovalInDialog);
  SetProductionApprovalAsker(&AskProductionApprovalInDialog);
  SetKunrenApprovalAsker(&AskKunrenInDialog);
  SetChouheiApprovalAsker(&AskChouheiInDialog);
  InstallStratagemCommands();
  InstallDiplomacyCommands();
  InstallPersonnelCommands();
  InstallInteractionCommands();
  InstallServiceCommands();
}
