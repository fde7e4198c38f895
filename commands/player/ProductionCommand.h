/*
 * Turns a player's choice of receiver, equipment kind and producer into a production action. The
 * command checks and keeps the candidates, and the dialog holds the picks until the command reads
 * them through the getters. The dialog keeps full lists beside the narrowed ones it offers, so a
 * new receiver can bring back kinds that the last one ruled out.
 */
#pragma once
// 生產: the player picks who makes which equipment for whom in the city.
#include "commands/player/PlayerCommand.h"
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/DIBButton.h"

class CSeisanAction;

class CSeisanCommand : public CCityCommand {
 public:
  CSeisanCommand(CTask* parent, CBushou* officer, CToshi* city) : CCityCommand(parent, CMD_PRODUCE, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int CollectParticipants(CBushouList& list, int& reason) override;
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 private:
  // Runs the dialog and builds either form of the action; Check must have filled the two lists
  // below.
  CTask* MakeWith(CBushouList& participants, bool proposal);
  CBushouList m_receivers{50};
  CSoubiList m_soubi{10};
};

class CSeisanDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 301;
  static constexpr int kProducerButtonId = 5420, kReceiverButtonId = 5421, kSoubiButtonId = 5422,
                       kProducerNameId = 5423, kReceiverNameId = 5424, kSoubiNameId = 5425, kDescriptionId = 5426,
                       kPictureId = 5427, kPriceId = 5428;
  // Bits to be combined: a new receiver that also changes the kind and the producer requests 2 | 4
  // | 1 = 7.
  static constexpr int kUpdateProducer = 1, kUpdateReceiver = 2, kUpdateSoubi = 4;

  CSeisanDlg(CBushou* officer, CToshi* city, const CBushouList& producers, const CBushouList& receivers,
             const CSoubiList& soubi, CWnd* parent);

  // The opening's choices: receivers sorted, a single receiver, kind and
  // producer taken at once.
  void InitChoice();
  // The player's picks (ignored unless offered); each narrows what follows.
  void SetReceiver(CBushou* officer);
  void SetSoubi(CSoubi* soubi);
  void SetProducer(CBushou* officer);
  CBushou* GetProducer() const { return m_producer; }
  CBushou* GetReceiver() const { return m_receiver; }
  CSoubi* GetSoubi() const { return m_chosenSoubi; }
  const CBushouList& GetShownProducers() const { return m_shownProducers; }
  const CSoubiList& GetShownSoubi() const { return m_shownSoubi; }
  bool CanExecute() const;

  // The equipment chooser (a list dialog of the kinds shown).
  virtual CSoubi* ChooseSoubi(const CSoubiList& shown, const char* caption);

  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  // Both return true only when the current pick had to change, which tells the caller whether to
  // go on.
  bool UpdateKinds();
  bool UpdateProducers();
  void ReceiverChosen(CBushou* officer);
  void SoubiChosen(CSoubi* soubi);
  // The three picks start as none objects, not null, and return to them on cancel.
  CBushou* m_producer;
  CBushou* m_receiver;
  CSoubi* m_chosenSoubi;
  // The shown lists are rebuilt from the full ones and never the other way round.
  CBushouList m_producers{50}, m_receivers{50}, m_shownProducers{50};
  CSoubiList m_soubiCandidates{10}, m_shownSoubi{10};
  CDIBButton m_producerButton, m_receiverButton, m_soubiButton;
  CColorStatic m_producerName, m_receiverName, m_soubiName, m_description, m_price;
  CDIBStatic m_picture;
};

// The production dialog read-only for a human approver.
int AskProductionApprovalInDialog(CSeisanAction& action);
