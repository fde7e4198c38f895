#pragma once
// Dialogue providers of the command scenes: an officer leaving service
// before his colleagues, an officer joining a force, the strategist and
// governor appointments and an officer entering service.
#include <initializer_list>
#include <span>

#include "app/Scene.h"
#include "engine/MessageFormat.h"
#include "world/GameObjectList.h"

class CBushou;
class CGameObject;

// Fills a line of `speaker` with a numbered message (its own %s, %d from
// args); 0 (no line) when the speaker is not a valid officer.
int SpeakSceneLine(CBushou* speaker, int messageId, std::initializer_list<const CGameObject*> params, int side,
                   CString& name, int& face, CString& text, int& style, std::initializer_list<MessageArg> args = {});
// The game's Yes/No question with a numbered message.
bool AskSceneQuestion(int messageId, std::initializer_list<const CGameObject*> params);

class CResignSceneDialogue : public CSceneDialogue {
 public:
  CResignSceneDialogue(const CBushouList& first, const CBushouList& second, const CBushouList& third, CBushou* leaving);

  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int SelectBranch(int code) override;

  // Candidate i (0-4) over the three lists in order; the none officer past them.
  CBushou* GetCandidate(int i) const;
  // 0, 1, 2: the list the candidate comes from; -1 none.
  int GetCandidateList(int i) const;
  CBushou* GetSuccessor(bool allLists) const;
  // The successor's key against the leaving officer.
  static int SuccessorKey(const CBushou* candidate, const CBushou* leaving);

 private:
  CBushouList m_lists[3];
  CBushou* m_leaving;
};

// A scene of three officers: A the officer, B his lord, C the lord's
// strategist (present on the stage, silent).
class CCommandSceneDialogue : public CSceneDialogue {
 public:
  CCommandSceneDialogue(CBushou* a, CBushou* b, CBushou* c) : m_a(a), m_b(b), m_c(c) {}

 protected:
  // A line of the scene: its code, whether the lord says it, its message
  // (0: no line). The speaker and the other officer are its parameters,
  // then the officer's city where the scene names it.
  struct CommandLine {
    int code;
    bool byLord;
    int message;
  };
  int Speak(int code, std::span<const CommandLine> lines, bool withCity, CString& name, int& face, CString& text,
            int& style);

  CBushou* m_a;
  CBushou* m_b;
  CBushou* m_c;
};

class CJoinSceneDialogue : public CCommandSceneDialogue {
 public:
  using CCommandSceneDialogue::CCommandSceneDialogue;
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
};

class CStrategistSceneDialogue : public CCommandSceneDialogue {
 public:
  using CCommandSceneDialogue::CCommandSceneDialogue;
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
};

class CGovernorSceneDialogue : public CCommandSceneDialogue {
 public:
  using CCommandSceneDialogue::CCommandSceneDialogue;
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
};

class CEnterServiceSceneDialogue : public CCommandSceneDialogue {
 public:
  using CCommandSceneDialogue::CCommandSceneDialogue;
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
};

// The grade promotion: A the promoted officer, B his ruler, C the ruler's
// strategist (on the stage, silent).
class CPromotionSceneDialogue : public CCommandSceneDialogue {
 public:
  using CCommandSceneDialogue::CCommandSceneDialogue;
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
};

class CRank;

// The accession: A the ruler, N his new court rank, k the kind of his
// advancement (0-5), f whether the ceremonial treasure is granted. The
// emperor, the people and the soldiers speak too.
class CAccessionSceneDialogue : public CSceneDialogue {
 public:
  CAccessionSceneDialogue(CBushou* a, CRank* rank, int kind, int grant)
      : m_a(a), m_rank(rank), m_kind(kind), m_grant(grant) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int SelectBranch(int code) override;

 private:
  CBushou* m_a;
  CRank* m_rank;
  int m_kind;
  int m_grant;
};

class CItem;

// The prize of a contest: A the winner, B the host, an amount of salary n
// and a treasure T (none, or when n is given).
class CPrizeSceneDialogue : public CSceneDialogue {
 public:
  CPrizeSceneDialogue(CBushou* a, CBushou* b, int amount, CItem* treasure)
      : m_a(a), m_b(b), m_amount(amount), m_treasure(treasure) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int SelectBranch(int code) override;

 private:
  CBushou* m_a;
  CBushou* m_b;
  int m_amount;
  CItem* m_treasure;
};
