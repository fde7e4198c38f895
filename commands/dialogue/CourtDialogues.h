#pragma once
// The words of the court scenes: an officer's audience with the emperor,
// and the court's messenger bringing a demand to the officer's ruler, whose
// strategist advises him. The court command and the court requests play
// them; each request states its demand in its own line and questions.
#include <vector>

#include "commands/dialogue/CommandDialogue.h"

class CItem;

class CChouteiDialogue : public CCommandDialogue {
 public:
  explicit CChouteiDialogue(CBushou* officer) : CCommandDialogue(officer) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  // The emperor's name, "皇帝" when the record is not valid.
  static CString EmperorName();
};

// A court request: the messenger's demand (line 72), the prompt of the
// strategist's three answers (followed by his strategist value) and the
// ruler's Yes/No question, each a message with up to two entities and the
// request's numbers.
class CCourtRequestDialogue : public CConsultDialogue {
 public:
  struct Text {
    int message;
    const CGameObject* first;
    const CGameObject* second;
    std::vector<LONG> numbers;
  };
  CCourtRequestDialogue(CBushou* officer, CRank* rank);
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int AskHumanAdviser() override;
  int AskHumanDecider() override;
  static CString Format(const Text& t);

 protected:
  Text m_demand{};
  Text m_advice{};
  Text m_question{};
};

class CCourtRankDialogue : public CCourtRequestDialogue {
 public:
  CCourtRankDialogue(CBushou* officer, CRank* rank);
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;

 private:
  CRank* m_held;
};

class CCourtFoodDialogue : public CCourtRequestDialogue {
 public:
  CCourtFoodDialogue(CBushou* officer, CRank* rank, int amount);
};

class CCourtTroopsDialogue : public CCourtRequestDialogue {
 public:
  CCourtTroopsDialogue(CBushou* officer, CRank* rank, int amount);
};

class CCourtTreasureDialogue : public CCourtRequestDialogue {
 public:
  CCourtTreasureDialogue(CBushou* officer, CRank* rank, CItem* treasure);
};

class CCourtBushouDialogue : public CCourtRequestDialogue {
 public:
  CCourtBushouDialogue(CBushou* officer, CRank* rank, CBushou* named);
};

class CCourtAllianceDialogue : public CCourtRequestDialogue {
 public:
  CCourtAllianceDialogue(CBushou* officer, CRank* rank, CKunshu* force, int months);
};

class CCourtGoldDialogue : public CCourtRequestDialogue {
 public:
  CCourtGoldDialogue(CBushou* officer, CRank* rank, int amount);
};
