#pragma once
// The words of the diplomacy scenes: the envoy's greeting, the ruler's
// reply, the proposal, the strategist's advice and the ruler's answer. The
// alliance, joint-attack and surrender scenes ask an equal action for the
// advice and the answer, so the scene ends as the action's own keyed draw.
#include "commands/dialogue/CommandDialogue.h"

class CShishaDialogue : public CNegotiationDialogue {
 public:
  CShishaDialogue(CBushou* envoy, CKunshu* target) : CNegotiationDialogue(envoy, target) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetAdvice() override { return 2; }
  int GetDecision() override { return 1; }
};

class CKiyakuDialogue : public CNegotiationDialogue {
 public:
  CKiyakuDialogue(CBushou* envoy, CKunshu* target) : CNegotiationDialogue(envoy, target) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetAdvice() override { return 2; }
  int GetDecision() override { return 1; }
};

class CKankokuDialogue : public CNegotiationDialogue {
 public:
  CKankokuDialogue(CBushou* leader, CBushou* envoy, CKunshu* target);
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetAdvice() override;
  int GetDecision() override;

 private:
  CBushou* m_leader;
};

class CKyoudouDialogue : public CNegotiationDialogue {
 public:
  CKyoudouDialogue(CBushou* leader, CBushou* envoy, CKunshu* target, CToshi* city, int gold);
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetAdvice() override;
  int GetDecision() override;

 private:
  CBushou* m_leader;
  CToshi* m_city;
  int m_gold;
};

class CDoumeiDialogue : public CNegotiationDialogue {
 public:
  CDoumeiDialogue(CBushou* leader, CBushou* envoy, CKunshu* target, int gold, int period);
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetAdvice() override;
  int GetDecision() override;

 private:
  CBushou* m_leader;
  int m_gold;
  int m_period;
};
