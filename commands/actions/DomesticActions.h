#pragma once
// The work of the domestic commands: every participant spends 10 gold of
// the city and raises one of its values by an amount that grows with his
// ability and his standing with the people. The player's commands and the
// computer's plans build the same actions; speeches and reports appear only
// when a player's officer takes part.
#include "turn/CommandAction.h"

// How a domestic command's dialog looks.
struct DomesticDialogLook {
  int frame;         // frame picture
  int title;         // title picture
  int chooserTitle;  // message of the officer chooser's title
  int dialogHelp, buttonHelp;
  int valueWidth;  // digits of the city value and of its cap
};

// Everything that tells the five apart, one row each: the numbers of the
// work, the speeches, the limit reason of the command and its dialog.
struct DomesticWork {
  int index;
  int (CBushou::*ability)() const;  // the ability that does the work
  int abilityColumn;                // officer list column of that ability
  int experienceCode;               // ability code of the experience gained
  int cityColumn;                   // city list column raised
  int (CToshi::*value)() const;     // the city value raised …
  int (CToshi::*raise)(int);        // … and how it is set
  int (CToshi::*cap)() const;       // its cap; nullptr: fixedCap
  int fixedCap;
  bool ordersDown;  // public order falls with the work
  int marks;        // 0 none, 1 0x4000, 2 0x1000 and 0x4000
  int limitReason;  // why the command is refused at the cap
  int proposalMessage;
  int requestMessage, questionMessage, acceptMessage;
  int refuseMessage, replyMessage;
  int helperMessage;
  const char* townsperson;
  int townspersonFace;  // -1: one of the commoners by a draw
  int townspersonMessage;
  bool townspersonNamesLeader;
  int closingMessage;
  CTask* (*make)(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& list);
  DomesticDialogLook look;
};
// The row of a domestic command; nullptr for any other command.
const DomesticWork* FindDomesticWork(int index);
// The same for an index that must be a domestic command: any other throws
// std::out_of_range, as nothing could stand in for the missing row.
const DomesticWork& GetDomesticWork(int index);

// The city value of a domestic command and its cap.
int DomesticCityValue(int index, const CToshi* city);
int DomesticCityCap(int index, const CToshi* city);
// Whether the city may still be worked on (below the cap, gold above 9).
bool IsDomesticWorkPossible(int index, const CToshi* city);
// The amount one participant works: 2 × (⌊a × (b + 100) × 2 ÷ 1300⌋ + r + 5),
// a the ability clamped to 10..110, b the standing capped at 100, r 0..4.
int DomesticAmount(int ability, int standing, int r);

class CDomesticAction : public CGroupCommandAction {
 public:
  CDomesticAction(CTask* parent, int index, CBushou* leader, const CBushouList& participants);
  CDomesticAction(CTask* parent, int index, CBushou* leader, CBushou* approver, const CBushouList& participants);

  bool Check(int arg) override;
  void Begin() override;
  void Finish() override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  const DomesticWork& Work() const { return GetDomesticWork(GetCommandIndex()); }
  bool IsHumanInvolved() const;

 private:
  int m_before[2] = {-1, -1};
};

// Each action: a direct form (parent, leader, participants) and a proposal
// form with the approver before the participants.
#define TAVO_DOMESTIC_ACTION(Name, Index)                                                                    \
  class Name : public CDomesticAction {                                                                      \
   public:                                                                                                    \
    Name(CTask* p, CBushou* l, const CBushouList& list) : CDomesticAction(p, Index, l, list) {}              \
    Name(CTask* p, CBushou* l, CBushou* a, const CBushouList& list) : CDomesticAction(p, Index, l, a, list) {} \
  };
TAVO_DOMESTIC_ACTION(CKaikonAction, CMD_CULTIVATE)
TAVO_DOMESTIC_ACTION(CShougyouAction, CMD_COMMERCE)
TAVO_DOMESTIC_ACTION(CChianAction, CMD_PUBLIC_ORDER)
TAVO_DOMESTIC_ACTION(CShuuhoAction, CMD_REPAIR)
TAVO_DOMESTIC_ACTION(CGijutsuAction, CMD_TECHNOLOGY)
#undef TAVO_DOMESTIC_ACTION
