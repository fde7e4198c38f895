#pragma once
// The words of the command scenes: an officer sent by his lord speaks, a
// foreign ruler and his strategist answer (negotiation), or the court's
// messenger puts a demand to the officer's own ruler and strategist
// (consultation). The scene asks the provider for each line and, at its two
// decision points, for the strategist's advice and the ruler's answer, which
// the provider keeps in its answer word: low half the advice (0 accept,
// 1 refuse, 2 none), high half the answer (1 accepted, 0 refused).
#include <initializer_list>

#include "app/Scene.h"

class CBushou;
class CGameObject;
class CKunshu;
class CRank;
class CToshi;

constexpr int kSceneDecisionAdviser = 13;
constexpr int kSceneDecisionDecider = 14;

// The answer word's halves.
inline int AnswerAdvice(int word) { return word & 0xFFFF; }
inline int AnswerDecision(int word) { return (word >> 16) & 0xFFFF; }
inline int MakeAnswerWord(int decision, int advice) { return (decision << 16) | (advice & 0xFFFF); }

class CCommandDialogue : public CSceneDialogue {
 public:
  explicit CCommandDialogue(CBushou* speaker);

  CBushou* GetSpeaker() const { return m_speaker; }
  void SpeakerLine(CString& name, int& face) const;
  // The ruler of the speaker's force.
  void RulerLine(CString& name, int& face) const;
  // The strategist of the speaker's force; the none officer without a force.
  CBushou* GetGunshi() const;
  void GunshiLine(CString& name, int& face) const;
  // Where the ruler of the speaker's force stands; the none city without one.
  CToshi* GetRulerToshi() const;

  // Keeps 0 and 1, turns anything else into 2; answers the stored advice.
  int StoreAdvice(int advice);
  // Answers the branch: 0 when accepted, 1 when refused.
  int StoreDecision(int decision);
  int GetStoredAdvice() const { return AnswerAdvice(m_result); }

 protected:
  // A line said by `speaker` (no line when he is not valid); `numbers` are
  // formatted into the text after the entities.
  static int Say(CBushou* speaker, int side, int message, std::initializer_list<const CGameObject*> params,
                 std::initializer_list<LONG> numbers, CString& name, int& face, CString& text, int& style);
  static void OfficerLine(const CBushou* officer, CString& name, int& face);

  CBushou* m_speaker;
};

class CNegotiationDialogue : public CCommandDialogue {
 public:
  CNegotiationDialogue(CBushou* speaker, CBushou* targetRuler, CBushou* targetGunshi);
  CNegotiationDialogue(CBushou* speaker, CKunshu* target);

  int SelectBranch(int code) override;
  virtual int GetAdvice() = 0;
  virtual int GetDecision() = 0;

  void TargetRulerLine(CString& name, int& face) const;
  // Only a valid strategist changes the name and face.
  void TargetGunshiLine(CString& name, int& face) const;
  CBushou* GetTargetRuler() const { return m_targetRuler; }
  CBushou* GetTargetGunshi() const { return m_targetGunshi; }

 protected:
  CBushou* m_targetRuler;
  CBushou* m_targetGunshi;
};

class CConsultDialogue : public CCommandDialogue {
 public:
  CConsultDialogue(CBushou* speaker, CRank* rank);

  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int SelectBranch(int code) override;
  virtual int AskHumanAdviser() = 0;
  virtual int AskHumanDecider() = 0;

  static void MessengerLine(CString& name, int& face);
  // The three answers of a strategist to the court's demand; a cancelled
  // choice is no advice (2).
  static int AskThreeAnswers(const char* prompt);

 protected:
  CRank* m_rank;
};

// A Yes/No question to a human ruler: 1 only for Yes, so a closed box
// refuses.
int AskDialogueYesNo(const char* text);
