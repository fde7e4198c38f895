/*
 * Answers approval requests when there are no windows to show, by reducing each to one Yes/No
 * question. Commands whose proposal text is complete in itself pass it to AskYesNo; the others
 * drop it and let the group action base phrase the question. The one object behind this has no
 * data of its own, and callers get it by reference.
 */
#include "commands/actions/ApprovalAskers.h"

#include "commands/actions/CourtActions.h"
#include "commands/actions/DiplomacyActions.h"
#include "commands/actions/DomesticActions.h"
#include "commands/actions/MarketActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/ProductionAction.h"
#include "commands/actions/StratagemActions.h"

namespace {

class CHeadlessApprovalAskers final : public CApprovalAskers {
 public:
  int AskDomestic(CDomesticAction& action, const CString& proposal) override { return action.AskYesNo(proposal); }
  // The proposal goes unused here. GroupQuestion names the base class in its call, which bypasses
  // an override of AskApproval; a virtual call could land in an override that asks this object
  // again, as the court action's does, and never return.
  int AskMarket(CMarketAction& action, const CString&) override { return GroupQuestion(action); }
  int AskProduction(CSeisanAction& action, const CString&) override { return GroupQuestion(action); }
  int AskKunren(CKunrenAction& action, const CString& proposal) override { return action.AskYesNo(proposal); }
  int AskChouhei(CChouheiAction& action, const CString& proposal) override { return action.AskYesNo(proposal); }
  int AskStratagem(CStratagemAction& action, const CString& proposal) override { return action.AskYesNo(proposal); }
  int AskCourt(CChouteiAction& action, const CString& proposal) override { return action.AskYesNo(proposal); }
  int AskDiplomacy(CDiplomacyAction& action, const CString&) override { return GroupQuestion(action); }
  int AskMove(CIdouAction& action, const CString&) override { return GroupQuestion(action); }
  int AskSummon(CShoushuuAction& action, const CString&) override { return GroupQuestion(action); }
  int AskTransport(CYusouAction& action, const CString&) override { return GroupQuestion(action); }
  int AskSearch(CSousakuAction& action, const CString&) override { return GroupQuestion(action); }
  int AskRecruit(CRokuyouAction& action, const CString&) override { return GroupQuestion(action); }

 private:
  // The group action's own question, which names the proposer and the
  // command.
  static int GroupQuestion(CGroupCommandAction& action) { return action.CGroupCommandAction::AskApproval(); }
};

}  // namespace

CApprovalAskers& HeadlessApprovalAskers() {
  // Built on the first call and kept until the program ends, so callers may hold the reference but
  // must not delete it.
  static CHeadlessApprovalAskers askers;
  return askers;
}
