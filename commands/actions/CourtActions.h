#pragma once
// 朝廷: an envoy takes a gift of gold to the imperial court. The gift raises
// the force's standing at court; when it can then afford a higher free
// rank, the court grants it — to a force of computer officers for another
// 1000 gold, otherwise only after the ruler has accepted one of the court's
// requests.
#include "commands/actions/BushouEvent.h"
#include "turn/CommandAction.h"

class CCourtRequestDialogue;
class CItem;
class CKunshu;
class CRank;

// The contribution an envoy's gift brings: max(politics, 70) / 5 + gift /
// 1000 - 10, doubled for a force that shelters the emperor.
int GetCourtGain(const CBushou* envoy, const CKunshu* force, int gift);
// The contribution rank `r` costs: 10 × max(19 - r, 0) + 30.
int CourtRankCost(int rankId);
// The rank the force asks for: the nearest free rank one to three steps
// above its own (3-19) that its contribution affords; the none rank.
CRank* ChooseCourtRank(const CKunshu* force);

class CChouteiAction : public CGroupCommandAction {
 public:
  // The gift step; the rewards follow it.
  static constexpr int kGift = 1000;

  CChouteiAction(CTask* parent, CBushou* leader, CBushou* envoy, int gift);
  CChouteiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, int gift);

  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void OnParticipantRefused(CBushou* officer) override;
  virtual CTask* MakeRequestRunner();

  int GetGift() const { return m_gift; }

 private:
  int GiftStep();
  void RewardStep();
  CKunshu* GetForce() const;
  CBushou* GetForceRuler() const;

  int m_step = kGift;
  int m_gift;
  CRank* m_rank;
};

// Tries the court's requests 45-51 in order; the first that holds is made.
class CCourtRequestRunner : public CEventListProcess {
 public:
  CCourtRequestRunner(CTask* parent, CBushou* envoy, CRank* rank);
  CEvent* MakeEvent(int number) override;

 private:
  CBushou* m_envoy;
  CRank* m_rank;
};

class CCourtRequest : public CBushouEvent {
 public:
  CCourtRequest(CTask* parent, int number, CBushou* envoy, CRank* rank);
  const char* GetName() override;
  CRank* GetRequestedRank() const { return m_rank; }
  // Plays the request before the envoy's ruler and strategist; an accepted
  // request grants the rank. 1 when accepted.
  int AskEmperor(CCourtRequestDialogue& dialogue);
  // Where the envoy's ruler stands.
  CToshi* GetCity() const { return GetRulerToshi(); }

 protected:
  // The plain percent and the further condition of requests 45-50.
  bool CheckRequest(int arg, int percent, bool condition);

 private:
  CRank* m_rank;
};

class CCourtRankRequest : public CCourtRequest {
 public:
  CCourtRankRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 45, envoy, rank) {}
  bool Check(int arg) override;
  CTask* Execute() override;
};
class CCourtFoodRequest : public CCourtRequest {
 public:
  CCourtFoodRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 46, envoy, rank) {}
  bool Check(int arg) override;
  CTask* Execute() override;
  int GetAmount() const;
};
class CCourtTroopsRequest : public CCourtRequest {
 public:
  CCourtTroopsRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 47, envoy, rank) {}
  bool Check(int arg) override;
  CTask* Execute() override;
  int GetAmount() const;
};
class CCourtTreasureRequest : public CCourtRequest {
 public:
  CCourtTreasureRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 48, envoy, rank) {}
  bool Check(int arg) override;
  bool Start() override;
  CTask* Execute() override;

 private:
  CItem* m_treasure = nullptr;
};
class CCourtSalaryRequest : public CCourtRequest {
 public:
  CCourtSalaryRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 49, envoy, rank) {}
  bool Check(int arg) override;
  bool Start() override;
  CTask* Execute() override;

 private:
  CBushou* m_named = nullptr;
};
class CCourtAllianceRequest : public CCourtRequest {
 public:
  CCourtAllianceRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 50, envoy, rank) {}
  bool Check(int arg) override;
  bool Start() override;
  CTask* Execute() override;
  CKunshu* GetPartner() const { return m_partner; }

 private:
  CKunshu* m_partner = nullptr;
};
class CCourtGoldRequest : public CCourtRequest {
 public:
  CCourtGoldRequest(CTask* parent, CBushou* envoy, CRank* rank) : CCourtRequest(parent, 51, envoy, rank) {}
  CTask* Execute() override;
  int GetAmount() const;
};
