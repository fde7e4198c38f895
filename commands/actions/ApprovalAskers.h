#pragma once
// How a human approver answers a proposal put to him: the game shows the
// command's own dialog with the proposal in it, read-only; a run without
// windows asks the Yes/No question the action would ask. Each answers 1 to
// approve. The actions reach it as CommandServices().approvals.
class CChouheiAction;
class CChouteiAction;
class CDiplomacyAction;
class CDomesticAction;
class CIdouAction;
class CKunrenAction;
class CMarketAction;
class CRokuyouAction;
class CSeisanAction;
class CShoushuuAction;
class CSousakuAction;
class CStratagemAction;
class CString;
class CYusouAction;

class CApprovalAskers {
 public:
  virtual ~CApprovalAskers() = default;
  // `proposal` is what the proposer said, the question a run without
  // windows asks.
  virtual int AskDomestic(CDomesticAction& action, const CString& proposal) = 0;
  virtual int AskMarket(CMarketAction& action, const CString& proposal) = 0;
  virtual int AskProduction(CSeisanAction& action, const CString& proposal) = 0;
  virtual int AskKunren(CKunrenAction& action, const CString& proposal) = 0;
  virtual int AskChouhei(CChouheiAction& action, const CString& proposal) = 0;
  virtual int AskStratagem(CStratagemAction& action, const CString& proposal) = 0;
  virtual int AskCourt(CChouteiAction& action, const CString& proposal) = 0;
  virtual int AskDiplomacy(CDiplomacyAction& action, const CString& proposal) = 0;
  // The personnel commands: 移動, 召集, 輸送, 搜索, 錄用.
  virtual int AskMove(CIdouAction& action, const CString& proposal) = 0;
  virtual int AskSummon(CShoushuuAction& action, const CString& proposal) = 0;
  virtual int AskTransport(CYusouAction& action, const CString& proposal) = 0;
  virtual int AskSearch(CSousakuAction& action, const CString& proposal) = 0;
  virtual int AskRecruit(CRokuyouAction& action, const CString& proposal) = 0;
};

// The approver of a run without windows: the domestic, military, stratagem
// and court proposals ask their proposal as a Yes/No question; the trade,
// production, diplomacy and personnel ones the group action's own question.
CApprovalAskers& HeadlessApprovalAskers();
