/*
 * Connects actions that need approval to the dialogs that show them. GameApprovalAskers hands out
 * one object whose methods each receive a proposed action, open a dialog on it and return the
 * dialog's answer. Drill, conscription and the domestic commands have their dialogs built here
 * from the action's own data, and the other kinds are forwarded to functions that live with their
 * commands.
 */
#include "commands/player/ApprovalDialogs.h"

#include "commands/actions/ApprovalAskers.h"
#include "commands/actions/CourtActions.h"
#include "commands/actions/DiplomacyActions.h"
#include "commands/actions/DomesticActions.h"
#include "commands/actions/MarketActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/ProductionAction.h"
#include "commands/actions/StratagemActions.h"
#include "commands/player/ChouheiCommand.h"
#include "commands/player/CourtCommand.h"
#include "commands/player/DiplomacyCommands.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/KunrenCommand.h"
#include "commands/player/MarketCommands.h"
#include "commands/player/PersonnelCommands.h"
#include "commands/player/ProductionCommand.h"
#include "commands/player/StratagemCommands.h"

namespace {

// The approver of a proposal sees the dialog with everyone chosen.
int AskDomesticInDialog(CDomesticAction& action) {
  // The participants are read back from the action into a local list, so the dialog shows the
  // people named in the proposal and not a fresh selection.
  CBushouList all(50);
  action.GetParticipants(all);
  CDomesticCommandDlg dlg(action.GetCommandIndex(), action.GetLeader(), action.GetExecutingToshi(), all, nullptr);
  return RunApproverDialog(dlg);
}

// The approver of a proposed drill sees everyone chosen, read-only.
int AskKunrenInDialog(CKunrenAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CKunrenDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, nullptr);
  return RunApproverDialog(dlg);
}

// ... and of a proposed conscription sees the proposal's numbers.
int AskChouheiInDialog(CChouheiAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  // Uses the constructor that takes recruits and pool as numbers, since the pool left over is what
  // the proposer ended with and cannot be read from the city. The troop list holds only the
  // officers whose soldiers the proposal changes, so the rows show just those.
  CChouheiDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, action.GetEdited(), action.GetRecruits(),
                  action.GetPool(), nullptr);
  return RunApproverDialog(dlg);
}

// The text argument is left unnamed in each override because the dialog presents the proposal
// itself. The class has no data members, so a single instance can serve all requests. A new kind
// of proposal needs an override here that passes back its dialog's result unchanged.
class CGameApprovalAskers final : public CApprovalAskers {
 public:
  int AskDomestic(CDomesticAction& action, const CString&) override { return AskDomesticInDialog(action); }
  int AskMarket(CMarketAction& action, const CString&) override { return AskMarketApprovalInDialog(action); }
  int AskProduction(CSeisanAction& action, const CString&) override { return AskProductionApprovalInDialog(action); }
  int AskKunren(CKunrenAction& action, const CString&) override { return AskKunrenInDialog(action); }
  int AskChouhei(CChouheiAction& action, const CString&) override { return AskChouheiInDialog(action); }
  int AskStratagem(CStratagemAction& action, const CString&) override { return AskStratagemApprovalInDialog(action); }
  int AskCourt(CChouteiAction& action, const CString&) override { return AskCourtApprovalInDialog(action); }
  int AskDiplomacy(CDiplomacyAction& action, const CString&) override { return AskDiplomacyInDialog(action); }
  int AskMove(CIdouAction& action, const CString&) override { return AskMoveApprovalInDialog(action); }
  int AskSummon(CShoushuuAction& action, const CString&) override { return AskSummonApprovalInDialog(action); }
  int AskTransport(CYusouAction& action, const CString&) override { return AskTransportApprovalInDialog(action); }
  int AskSearch(CSousakuAction& action, const CString&) override { return AskSearchApprovalInDialog(action); }
  int AskRecruit(CRokuyouAction& action, const CString&) override { return AskRecruitApprovalInDialog(action); }
};

}  // namespace

CApprovalAskers& GameApprovalAskers() {
  // Created on the first call and kept until the program ends. Callers get a reference to this
  // shared object and must not delete it.
  static CGameApprovalAskers askers;
  return askers;
}
