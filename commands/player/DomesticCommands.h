#pragma once
// The five domestic commands that send officers to work in the city.
#include "commands/player/PlayerCommand.h"

class CDomesticCommand : public CCityCommand {
 public:
  CDomesticCommand(CTask* parent, int index, CBushou* officer, CToshi* city) : CCityCommand(parent, index, officer, city) {}
  bool Check(int arg) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  CTask* MakeProposal(CBushouList& participants) override;

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
};

#define TAVO_DOMESTIC_COMMAND(Name, Index)                                                                   \
  class Name : public CDomesticCommand {                                                                    \
   public:                                                                                                   \
    Name(CTask* parent, CBushou* officer, CToshi* city) : CDomesticCommand(parent, Index, officer, city) {} \
  };
TAVO_DOMESTIC_COMMAND(CKaikonCommand, CMD_CULTIVATE)
TAVO_DOMESTIC_COMMAND(CShougyouCommand, CMD_COMMERCE)
TAVO_DOMESTIC_COMMAND(CChianCommand, CMD_PUBLIC_ORDER)
TAVO_DOMESTIC_COMMAND(CShuuhoCommand, CMD_REPAIR)
TAVO_DOMESTIC_COMMAND(CGijutsuCommand, CMD_TECHNOLOGY)
#undef TAVO_DOMESTIC_COMMAND

// The action of a domestic command index: direct without an approver. Any
// other index throws std::out_of_range.
CTask* MakeDomesticAction(CTask* parent, int index, CBushou* leader, CBushou* approver, const CBushouList& list);
